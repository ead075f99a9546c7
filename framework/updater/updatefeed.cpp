/*
 * Posts an update check, parses the RSS answer and announces a version newer than the running one.
 * check() starts the request and returns; the manager's finished signal leads to replyFinished(),
 * which hands the body to parseXML(). The mode travels on the request, so overlapping checks keep
 * their own modes. parseXML() fills the result fields before it emits updateAvailable, so a
 * receiver can read them through the getters.
 */
#include "framework/updater/updatefeed.h"

#include "framework/app/gapplication.h"
#include "framework/app/gurlprovider.h"
#include "framework/core/glogstream.h"
#include "framework/core/gsettings.h"
#include "framework/gui/messagebox.h"

#include <QDomDocument>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>

namespace {

// Marks the mode of a check on its request, so the reply tells it back.
constexpr auto interactiveAttribute = QNetworkRequest::Attribute(QNetworkRequest::User + 1);

// Pre-release builds get a label at build time; release builds have none.
#ifdef HLM_PRERELEASE_LABEL
constexpr bool preRelease = true;
#else
constexpr bool preRelease = false;
#endif

void reportFailure(bool interactiveMode, const QString &reason)
{
    if (interactiveMode)
        messageBoxCritical(UpdateFeed::tr("Update check failed"), reason);
}

// Falls back to a provider built from the application name when no GApplication instance exists.
QSharedPointer<GUrlProvider> applicationUrlProvider()
{
    if (GApplication *application = GApplication::instance())
        return application->urlProvider();
    return QSharedPointer<GUrlProvider>::create(QCoreApplication::applicationName());
}

} // namespace

// A null provider stays null here and is resolved at each check, so the application object need
// not exist yet.
UpdateFeed::UpdateFeed(QSharedPointer<GUrlProvider> urlProvider)
    : m_manager(new QNetworkAccessManager(this))
    , m_urlProvider(std::move(urlProvider))
{
    connect(m_manager, &QNetworkAccessManager::finished, this, &UpdateFeed::replyFinished);
}

UpdateFeed::~UpdateFeed() = default;

void UpdateFeed::check(bool background)
{
    // A pre-release build asks for beta versions whatever the setting says.
    const bool beta = GSettings().enableBetaUpdates() || preRelease;
    const QSharedPointer<GUrlProvider> provider = m_urlProvider ? m_urlProvider : applicationUrlProvider();
    QNetworkRequest request(provider->updateCheckUrl(beta));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/xml"));
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setAttribute(interactiveAttribute, !background);
    m_manager->post(request, QByteArray());
}

void UpdateFeed::replyFinished(QNetworkReply *reply)
{
    // Deletion waits for the event loop, so the reply can still be read below.
    reply->deleteLater();
    // A request without the attribute counts as a background check.
    const bool interactive = reply->request().attribute(interactiveAttribute, false).toBool();
    parseXML(reply->readAll(), interactive);
}

void UpdateFeed::parseXML(const QByteArray &data, bool interactiveMode)
{
    QDomDocument document;
    // Namespace processing is off; prefixed names such as sparkle:version are looked up as
    // written.
    if (!document.setContent(data, false)) {
        if (interactiveMode) {
            reportFailure(true, tr("Can't read app cast feed. (No XML)"));
            gWarning("UpdateFeed") << QStringLiteral("Update check failed, can't parse XML: \"%1\"")
                                          .arg(QString::fromUtf8(data))
                                          .toUtf8()
                                          .constData();
        }
        return;
    }
    const QDomElement rss = document.firstChildElement(QStringLiteral("rss"));
    if (rss.isNull()) {
        reportFailure(interactiveMode, tr("Can't read app cast feed. (Not RSS)"));
        return;
    }
    const QDomElement channel = rss.firstChildElement(QStringLiteral("channel"));
    if (channel.isNull()) {
        reportFailure(interactiveMode, tr("Can't read app cast feed. (No channel found)"));
        return;
    }

    const QString running = QCoreApplication::applicationVersion();
    // The running version is the first value to beat. The returns above come before this reset, so
    // an unreadable feed leaves the previous check's results in place.
    m_version = running;
    m_downloadUrl.clear();
    m_releaseNotesLink.clear();
    m_downloadSignature.clear();
    // Element siblings only: a comment or text between items must not hide
    // the items after it.
    for (QDomElement item = channel.firstChildElement(QStringLiteral("item")); !item.isNull();
         item = item.nextSiblingElement()) {
        const QDomElement enclosure = item.firstChildElement(QStringLiteral("enclosure"));
        const QString itemVersion = enclosure.attribute(QStringLiteral("sparkle:version"));
        // Only a strictly newer item replaces the best so far, so feed order does not matter and
        // the first of two equals wins. Running 1.2 with items 1.10 and 1.3 ends at 1.10, since 3
        // is below 10. An element without an enclosure has an empty version, which never wins.
        if (compareVersions(itemVersion, m_version) != 1)
            continue;
        m_version = itemVersion;
        m_releaseNotesLink = item.firstChildElement(QStringLiteral("sparkle:releaseNotesLink")).text();
        m_downloadUrl = enclosure.attribute(QStringLiteral("url"));
        m_downloadSignature = enclosure.attribute(QStringLiteral("sparkle:edSignature"));
    }

    // The text is unchanged exactly when no item won.
    if (m_version == running) {
        if (interactiveMode)
            messageBoxInformation(tr("No new updates available"),
                                  tr("There are no new updates available for %1")
                                      .arg(QGuiApplication::applicationDisplayName()));
        return;
    }
    if (interactiveMode || !GSettings().skippedVersions().contains(m_version))
        emit updateAvailable(interactiveMode);
}

// Splits at each run of non-digits, so "v1.2-b3" becomes 1, 2, 3. The first differing number
// decides; if the shared ones are equal, the longer list is newer. A text without digits has no
// parts and is older than one with a number.
int compareVersions(const QString &a, const QString &b)
{
    static const QRegularExpression separators(QStringLiteral("[^0-9]+"));
    const QStringList left = a.split(separators, Qt::SkipEmptyParts);
    const QStringList right = b.split(separators, Qt::SkipEmptyParts);
    const qsizetype common = qMin(left.size(), right.size());
    for (qsizetype i = 0; i < common; ++i) {
        // A part too large for an int counts as 0.
        const int l = left[i].toInt();
        const int r = right[i].toInt();
        if (l != r)
            return l > r ? 1 : -1;
    }
    if (left.size() == right.size())
        return 0;
    return left.size() > right.size() ? 1 : -1;
}
