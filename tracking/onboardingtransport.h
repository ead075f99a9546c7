#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QNetworkAccessManager;

// Where the onboarding payloads of a run go, as HLM_ONBOARDING_LOG chooses.
enum class OnboardingTransportKind { Submit, Stdout, File, Off };

struct OnboardingTransportSpec
{
    OnboardingTransportKind kind = OnboardingTransportKind::Submit;
    QString path; // for File only
};

// Trimmed and compared in lower case: unset or "submit" sends to the web
// service, "stdout" prints, "file:<path>" appends to a file, anything else
// switches onboarding off.
OnboardingTransportSpec parseOnboardingTransportSpec(const QString &text);
// The enabled query's address for a version of the program.
QString onboardingEnabledUrl(const QString &baseAddress, const QString &version);
// True only for a JSON object whose "enabled" is the value true.
bool parseOnboardingEnabledReply(const QByteArray &body);

// Takes one payload (compact JSON) at a time and reports exactly once
// whether it was delivered. GUI thread only.
class OnboardingTransport
{
public:
    virtual ~OnboardingTransport();
    virtual void postPayload(const QByteArray &payload, std::function<void(bool ok)> done) = 0;
};

// Posts the payload deflated to the onboarding web service. Deleting it ends
// the requests in flight without calling their callbacks.
class HttpOnboardingTransport : public QObject, public OnboardingTransport
{
    Q_OBJECT

public:
    explicit HttpOnboardingTransport(const QString &submitAddress, QObject *parent = nullptr);

    void postPayload(const QByteArray &payload, std::function<void(bool ok)> done) override;
    // Asks the service whether it collects onboarding for this version.
    void queryEnabled(const QString &address, std::function<void(bool enabled)> answer);

private:
    QNetworkAccessManager *m_network;
    QString m_submitAddress;
};

// Prints each payload indented, for developers.
class StdoutOnboardingTransport : public OnboardingTransport
{
public:
    void postPayload(const QByteArray &payload, std::function<void(bool ok)> done) override;
};

// Appends each payload indented to one file per run: the configured path,
// or its first free numbered variant. Only a regular file is written; the
// first payload that finds anything else there says so in a warning.
class FileOnboardingTransport : public OnboardingTransport
{
public:
    explicit FileOnboardingTransport(const QString &path);
    void postPayload(const QByteArray &payload, std::function<void(bool ok)> done) override;
    QString resolvedPath() const { return m_resolvedPath; }

private:
    QString m_configuredPath;
    QString m_resolvedPath;
    bool m_openFailureTold = false;
};

// A new transport for the kind, none for Off.
std::unique_ptr<OnboardingTransport> createOnboardingTransport(OnboardingTransportKind kind, const QString &path,
                                                               const QString &submitAddress);
// Only https addresses, or plain http to a loopback host (test servers).
bool isAcceptedOnboardingAddress(const QString &address);
