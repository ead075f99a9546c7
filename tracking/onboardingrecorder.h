#pragma once

#include "tracking/onboardingpayload.h"
#include "tracking/onboardingtransport.h"

#include <QElapsedTimer>
#include <QMap>
#include <QMutex>
#include <QObject>

#include <memory>

class Metrics;

// Whether this run may record onboarding for the web service.
struct OnboardingEligibility
{
    bool optedIn = false;
    bool agreementPresented = false;
    bool freshInstall = false;

    bool eligible() const { return optedIn && agreementPresented && freshInstall; }
    // Empty when eligible, else the first condition that fails.
    QString reason() const;
};

// Sends the actions not yet delivered, one batch at a time. GUI thread.
class OnboardingSubmitter
{
public:
    explicit OnboardingSubmitter(OnboardingTransport *transport);

    void submit(const OnboardingPayload::Header &header, const QList<TrackedAction> &actions);
    bool isBusy() const { return m_busy; }
    int delivered() const { return m_delivered; }

private:
    OnboardingTransport *m_transport;
    bool m_busy = false;
    int m_delivered = 0;
};

// Keeps the actions of one run of the GUI process, masked, and hands new
// ones in batches to the transport HLM_ONBOARDING_LOG chose, at the service
// of the "services/onboarding" setting. Whether the run records at all is
// decided once, at construction.
class OnboardingRecorder : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxActions = 10000;

    // firstStart: this run is the program's very first start for the user.
    static void createInstance(Metrics *metrics, bool firstStart);
    static void destroyInstance();
    static OnboardingRecorder *instance();
    // A recorder exists and records.
    static bool isEnabled();

    ~OnboardingRecorder() override;

    // Any thread.
    void record(const QString &context, const QString &action, const QMap<QString, QString> &details);
    // Offers what is new to the submitter; returns at once. GUI thread.
    void submit();
    // The last submission at exit, with bounded waits. GUI thread.
    void finish();
    QString disabledReason() const;
    QList<TrackedAction> actions() const;

    OnboardingTransportKind kind() const { return m_kind; }
    OnboardingEligibility eligibility() const { return m_eligibility; }
    bool isServerEnabled() const { return m_serverEnabled; }
    bool isEnabledQueryPending() const { return m_enabledQueryPending; }
    const OnboardingSubmitter *submitter() const { return m_submitter.get(); }

signals:
    void actionRecorded(const TrackedAction &action);

private:
    OnboardingRecorder(Metrics *metrics, bool firstStart);
    OnboardingPayload::Header header() const;
    void waitForSubmitter(int milliseconds);

    OnboardingEligibility m_eligibility;
    OnboardingTransportKind m_kind = OnboardingTransportKind::Off;
    QString m_path;
    bool m_enabled = false;
    std::unique_ptr<OnboardingTransport> m_transport;
    std::unique_ptr<OnboardingSubmitter> m_submitter;
    bool m_serverEnabled = false;
    bool m_enabledQueryPending = false;
    qint64 m_startedAt = 0;
    int m_startNumber = 0;
    QString m_userId;
    QElapsedTimer m_clock;
    mutable QMutex m_mutex;
    QList<TrackedAction> m_actions;
};
