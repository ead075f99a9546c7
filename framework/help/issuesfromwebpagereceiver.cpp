/*
 * Fetches the notices feed and announces it as one category of help items. fetch() asks the
 * installed source for the address and starts the request; replyFinished() parses the JSON, drops
 * notices outside their range of days, lets the optional filter change the list and emits the
 * rest. A failed request or unreadable JSON emits nothing, so what was announced earlier stays in
 * place.
 */
#include "framework/help/issuesfromwebpagereceiver.h"

#include "framework/core/glogstream.h"
#include "framework/help/noticetext.h"
#include "framework/help/splittests.h"

#include <QJsonParseError>
#include <QMap>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <cmath>
#include <limits>

namespace {

const char logCategory[] = "IssuesFromWebpageReceiver";
const QByteArray userAgent = QByteArrayLiteral("hemloomZidididaz");
// The log keeps the start of an unreadable body, enough to tell what came.
constexpr int loggedBodyLength = 2000;

// A static inside a function is built on first use, so the source can be set whatever the order in
// which static objects are initialised.
IssuesFromWebpageReceiver::NewsUrlSource &newsUrlSource()
{
    static IssuesFromWebpageReceiver::NewsUrlSource source;
    return source;
}

// Unknown text gets the same result as a missing entry, so a new word in the feed does not cost
// the notice.
int ignoreActionOf(const QString &text)
{
    if (text == QLatin1String("IgnoreGlobally"))
        return GHelpItem::IgnoreGlobally;
    if (text == QLatin1String("IgnoreGloballyOrRemindMeLater"))
        return GHelpItem::IgnoreGloballyOrRemindMeLater;
    return GHelpItem::IgnoreGloballyOrInProject;
}

// A whole number within the signed 32-bit range, else the default.
int dayBound(const QJsonValue &value, int defaultValue)
{
    if (!value.isDouble())
        return defaultValue;
    const double number = value.toDouble();
    // The range is checked before the cast, because converting a double that does not fit an int
    // is undefined. 7.0 gives 7, while 7.5 and 3000000000 give the default.
    if (std::trunc(number) != number || number < std::numeric_limits<int>::min()
        || number > std::numeric_limits<int>::max())
        return defaultValue;
    return int(number);
}

} // namespace

IssuesFromWebpageReceiver::IssuesFromWebpageReceiver()
    : m_networkAccessManager(this)
{
    // One connection serves the replies of all fetches, which is why replyFinished() has to
    // compare with m_currentReply.
    connect(&m_networkAccessManager, &QNetworkAccessManager::finished, this,
            &IssuesFromWebpageReceiver::replyFinished);
}

IssuesFromWebpageReceiver::~IssuesFromWebpageReceiver() = default;

void IssuesFromWebpageReceiver::setNewsUrlSource(NewsUrlSource source)
{
    newsUrlSource() = std::move(source);
}

void IssuesFromWebpageReceiver::fetch(const QString &exporter, int api)
{
    const NewsUrlSource &source = newsUrlSource();
    // With no source installed the address is an empty QUrl, which is not valid and ends in the
    // warning below.
    const QUrl url = source ? source(exporter, api) : QUrl();
    if (!url.isValid()) {
        gWarning(logCategory) << "no address for the notices feed";
        return;
    }
    QNetworkRequest request(url);
    request.setRawHeader("User-Agent", userAgent);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // When the time runs out Qt aborts the request, which then arrives in replyFinished() as an
    // error.
    request.setTransferTimeout(m_transferTimeout);
    // An earlier reply still under way just stops being current.
    m_currentReply = m_networkAccessManager.get(request);
}

void IssuesFromWebpageReceiver::replyFinished(QNetworkReply *reply)
{
    // The reply is still involved in the signal that led here, so it is deleted later; this covers
    // outdated replies too.
    reply->deleteLater();
    // After two quick fetches only the second reply counts. The first is dropped whether it ends
    // before the second or after it, when m_currentReply is already null.
    if (reply != m_currentReply)
        return;
    m_currentReply = nullptr;

    if (reply->error() != QNetworkReply::NoError) {
        // The status is 0 when no HTTP answer came at all, for example on a failed connection.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        gWarning(logCategory) << QStringLiteral("connection error: %1 (%2)").arg(reply->errorString()).arg(status);
        return;
    }

    const QByteArray body = reply->readAll();
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        gWarning(logCategory) << "JSON parser error:" << parseError.errorString()
                              << QString::fromUtf8(body.left(loggedBodyLength));
        return;
    }

    QList<WebpageIssue> issues = parseWebpageIssues(document);
    // Read once, so that all notices are judged against the same day.
    const qint64 day = WebpageIssue::daysSinceFirstStart();
    issues.removeIf([day](const WebpageIssue &issue) { return !issue.isApplicableOnDay(day); });
    if (m_issueFilter)
        m_issueFilter->filterIssues(issues);
    // Runs after the day check and the filter, so only split tests whose notice is really
    // announced get this call. parseTreatment() made its own call, with true, before either.
    for (const WebpageIssue &issue : std::as_const(issues)) {
        if (issue.isSplitTest())
            splitTestTreatment(issue.id(), false);
    }

    // The zone needs only the GHelpItem part of each issue; the range of days has done its work by
    // now.
    QList<GHelpItem> items;
    items.reserve(issues.size());
    for (const WebpageIssue &issue : std::as_const(issues))
        items.append(issue);
    // An empty list is sent as well: it withdraws the notices announced before.
    emit updateHelpItems(category, items);
}

QList<WebpageIssue> IssuesFromWebpageReceiver::parseWebpageIssues(const QJsonDocument &document)
{
    QList<WebpageIssue> issues;
    // An empty list is a regular way for the feed to say that there are no notices, so it passes
    // without a warning.
    if (document.isArray() && document.array().isEmpty())
        return issues;
    if (!document.isObject()) {
        gWarning(logCategory) << "expected object or empty list";
        return issues;
    }
    // QJsonObject keeps its members in sorted key order.
    const QJsonObject entries = document.object();
    // The key is the notice's id. An object is a plain notice, an array holds the variants of a
    // split test, and anything else leaves the issue empty. An entry that cannot be used is
    // skipped without affecting the others.
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        WebpageIssue issue;
        if (it.value().isObject())
            issue = parseWebpageIssue(it.key(), it.value().toObject(), false);
        else if (it.value().isArray())
            issue = parseTreatment(it.key(), it.value().toArray());
        if (issue.isValid())
            issues.append(issue);
    }
    return issues;
}

WebpageIssue IssuesFromWebpageReceiver::parseWebpageIssue(const QString &id, const QJsonObject &entry, bool splitTest)
{
    // Tested after sanitizing, so a message of which nothing remains is dropped too.
    const QString message = sanitizedNoticeText(entry.value(QLatin1String("message")).toString());
    if (message.isEmpty())
        return {};
    // A missing type means "info", but an unknown one drops the notice. "error" counts as unknown,
    // so the feed cannot produce a box without a close button.
    const QString typeText = entry.value(QLatin1String("type")).toString(QStringLiteral("info"));
    int type;
    if (typeText == QLatin1String("info"))
        type = GHelpItem::Info;
    else if (typeText == QLatin1String("warning"))
        type = GHelpItem::Warning;
    else
        return {};
    const int ignoreAction = ignoreActionOf(
        entry.value(QLatin1String("ignoreAction")).toString(QStringLiteral("IgnoreGloballyOrInProject")));
    // Without usable bounds the range runs from day 0 to the largest int.
    const int minimum = dayBound(entry.value(QLatin1String("minDaysSinceFirstStart")), 0);
    const int maximum =
        dayBound(entry.value(QLatin1String("maxDaysSinceFirstStart")), std::numeric_limits<int>::max());
    return WebpageIssue(type, id, message, ignoreAction, minimum, maximum, splitTest);
}

WebpageIssue IssuesFromWebpageReceiver::parseTreatment(const QString &id, const QJsonArray &variants)
{
    // Nothing to choose from: no variant, so no notice and no draw.
    if (variants.isEmpty())
        return {};
    // The map sorts the treatments by name, so the choice is offered in the same order however the
    // feed lists them. Of two variants with the same name the later one stays.
    QMap<QString, QJsonObject> byTreatment;
    for (const QJsonValue &variant : variants) {
        const QJsonObject object = variant.toObject();
        const QString treatment = object.value(QLatin1String("treatment")).toString();
        // One broken variant discards the whole test before anything is drawn, so no treatment is
        // chosen from an incomplete set. A variant that is not an object arrives here as an empty
        // one.
        if (object.isEmpty() || treatment.isEmpty())
            return {};
        byTreatment.insert(treatment, object);
    }
    // The choice has to be made before the next line reads it.
    chooseSplitTestTreatment(id, byTreatment.keys());
    const QString chosen = splitTestTreatment(id, true);
    // If the chosen name is not among the variants, value() gives an empty object, which has no
    // message.
    return parseWebpageIssue(id, byTreatment.value(chosen), true);
}
