/*
 * Builds the addresses the program opens or queries: service pages, update check, news and local
 * documents. Most page links go through redirectUrl, which names the wanted page in a query item
 * and adds the application name and language; feedback, news and the update check have paths of
 * their own. The two base addresses come from the settings, while the licence and acknowledgements
 * are files in the resources directory.
 */
#include "framework/app/gurlprovider.h"

#include "framework/app/gapplication.h"
#include "framework/app/translations.h"
#include "framework/core/gsettings.h"
#include "framework/core/systeminquiry.h"

#include <QCoreApplication>
#include <QUrlQuery>

namespace {

QString languageCode()
{
    return currentLanguage(translationState());
}

} // namespace

GUrlProvider::GUrlProvider(const QString &applicationName)
    : m_applicationName(applicationName)
{
}

GUrlProvider::~GUrlProvider() = default;

// The page is chosen by the item "s", not by the path: downloadUrl gives s=download, followed by
// the application name and language. Extra parameters are appended in key order and replace
// nothing, so a key such as "lang" would appear twice.
QUrl GUrlProvider::redirectUrl(const QString &target, const QMap<QString, QString> &parameters) const
{
    QUrl url(serviceBaseUrl() + QStringLiteral("/api/redirect"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("s"), target);
    query.addQueryItem(QStringLiteral("p"), m_applicationName);
    query.addQueryItem(QStringLiteral("utm_source"), m_applicationName);
    query.addQueryItem(QStringLiteral("lang"), languageCode());
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
        query.addQueryItem(it.key(), it.value());
    url.setQuery(query);
    return url;
}

QUrl GUrlProvider::downloadUrl() const
{
    return redirectUrl(QStringLiteral("download"), {});
}

QUrl GUrlProvider::feedbackUrl() const
{
    QUrl url(serviceBaseUrl() + QStringLiteral("/api/feedback"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("p"), m_applicationName);
    query.addQueryItem(QStringLiteral("utm_source"), m_applicationName);
    query.addQueryItem(QStringLiteral("lang"), languageCode());
    url.setQuery(query);
    return url;
}

QUrl GUrlProvider::updateCheckUrl(bool includeBeta) const
{
    // Both values go in with one arg call, so a percent sign and digit inside the address is not
    // taken for a placeholder. The name is lowered for the path: "Demo" becomes
    // "/releases/demo/updatecheck.php".
    QUrl url(QStringLiteral("%1/releases/%2/updatecheck.php").arg(updateBaseUrl(), m_applicationName.toLower()));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("v"), QCoreApplication::applicationVersion());
    query.addQueryItem(QStringLiteral("b"), includeBeta ? QStringLiteral("yes") : QStringLiteral("no"));
    query.addQueryItem(QStringLiteral("o"), QStringLiteral("win"));
    query.addQueryItem(QStringLiteral("ov"), SystemInquiry::instance()->osMainVersion());
    query.addQueryItem(QStringLiteral("lang"), languageCode());
    url.setQuery(query);
    return url;
}

QUrl GUrlProvider::documentationUrl() const
{
    return redirectUrl(QStringLiteral("documentation"), exporterEntry(QString()));
}

QUrl GUrlProvider::supportUrl() const
{
    return redirectUrl(QStringLiteral("support"), exporterEntry(QString()));
}

QUrl GUrlProvider::tutorialsUrl(bool gettingStarted, const QString &exporter) const
{
    return redirectUrl(gettingStarted ? QStringLiteral("getting-started") : QStringLiteral("tutorials"),
                       exporterEntry(exporter));
}

QUrl GUrlProvider::shareUrl(const QString &service) const
{
    QMap<QString, QString> parameters = exporterEntry(QString());
    parameters.insert(QStringLiteral("service"), service);
    return redirectUrl(QStringLiteral("share"), parameters);
}

// Unlike the links built with exporterEntry, the exporter is sent as given, even when it is empty.
QUrl GUrlProvider::newsUrl(const QString &exporter, int apiVersion) const
{
    QUrl url(QStringLiteral("%1/api/%2/news").arg(serviceBaseUrl(), m_applicationName.toLower()));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("version"), QCoreApplication::applicationVersion());
    query.addQueryItem(QStringLiteral("exporter"), exporter);
    query.addQueryItem(QStringLiteral("lang"), languageCode());
    query.addQueryItem(QStringLiteral("api"), QString::number(apiVersion));
    url.setQuery(query);
    return url;
}

QUrl GUrlProvider::licenseAgreementUrl() const
{
    const QString path = resourcesDirectory().filePath(QStringLiteral("documents/LicenseAgreement.html"));
    return QUrl::fromLocalFile(findTranslationFile(translationState(), path));
}

QUrl GUrlProvider::acknowledgementsUrl() const
{
    return QUrl::fromLocalFile(resourcesDirectory().filePath(QStringLiteral("documents/Acknowledgements.html")));
}

// The settings are asked on each call and nothing is kept here, so the next URL built uses
// whatever address they then return.
QString GUrlProvider::updateBaseUrl() const
{
    return GSettings().updateServiceAddress();
}

QString GUrlProvider::serviceBaseUrl() const
{
    return GSettings().webServiceAddress();
}

// An empty argument falls back to the document name of the active main window, which is how the
// documentation, support and share links get theirs. If there is no window or the name is empty,
// the map stays empty and the URL has no "exporter" item at all.
QMap<QString, QString> GUrlProvider::exporterEntry(const QString &exporter) const
{
    QMap<QString, QString> entry;
    QString name = exporter;
    if (name.isEmpty()) {
        if (const GMainWindow *window = activeMainWindow())
            name = window->documentName();
    }
    if (!name.isEmpty())
        entry.insert(QStringLiteral("exporter"), name);
    return entry;
}
