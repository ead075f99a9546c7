#pragma once

#include <QMap>
#include <QString>
#include <QUrl>

// Every web address of the program and its local documents. Web pages go
// through the maker's redirect service, which receives the page's name and
// the application's. The operations build on one another through virtual
// calls, so overriding a base address or the redirect changes them all.
class GUrlProvider
{
public:
    explicit GUrlProvider(const QString &applicationName);
    virtual ~GUrlProvider();

    virtual QUrl redirectUrl(const QString &target, const QMap<QString, QString> &parameters) const;
    virtual QUrl downloadUrl() const;
    virtual QUrl feedbackUrl() const;
    virtual QUrl updateCheckUrl(bool includeBeta) const;
    virtual QUrl documentationUrl() const;
    virtual QUrl supportUrl() const;
    virtual QUrl tutorialsUrl(bool gettingStarted, const QString &exporter) const;
    virtual QUrl shareUrl(const QString &service) const;
    virtual QUrl newsUrl(const QString &exporter, int apiVersion) const;
    virtual QUrl licenseAgreementUrl() const;
    virtual QUrl acknowledgementsUrl() const;
    // Scheme and host, without a trailing "/": the settings' addresses of
    // the update and web services (built-in placeholders by default).
    virtual QString updateBaseUrl() const;
    virtual QString serviceBaseUrl() const;

    QString applicationName() const { return m_applicationName; }

private:
    // "exporter" = the given text, else the active window's document name.
    QMap<QString, QString> exporterEntry(const QString &exporter) const;

    QString m_applicationName;
};
