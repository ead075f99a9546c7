#pragma once

#include "framework/help/ghelpitemprovider.h"
#include "framework/help/webpageissue.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QUrl>

#include <functional>

class QNetworkReply;

// Last say over the entries of the notices feed before they are announced.
class WebpageIssueFilter
{
public:
    virtual ~WebpageIssueFilter() = default;
    virtual void filterIssues(QList<WebpageIssue> &issues) = 0;
};

// Downloads the maker's notices feed (a JSON object of entries keyed by id)
// and announces the entries that apply today under the category
// "server feed". A failed, late or unreadable download announces nothing, so
// what was shown stays, and says why in the log.
class IssuesFromWebpageReceiver : public GHelpItemProvider
{
    Q_OBJECT

public:
    using NewsUrlSource = std::function<QUrl(const QString &exporter, int api)>;

    static inline const QString category = QStringLiteral("server feed");
    static constexpr int defaultTransferTimeoutMilliseconds = 30000;

    IssuesFromWebpageReceiver();
    ~IssuesFromWebpageReceiver() override;

    // Where the feed lives; the application sets its web-address service
    // here at start-up. Without a source nothing is fetched.
    static void setNewsUrlSource(NewsUrlSource source);

    void fetch(const QString &exporter, int api);
    // Not owned; may be null.
    void setIssueFilter(WebpageIssueFilter *filter) { m_issueFilter = filter; }
    // A download that takes longer is given up and logged.
    void setTransferTimeout(int milliseconds) { m_transferTimeout = milliseconds; }

    static QList<WebpageIssue> parseWebpageIssues(const QJsonDocument &document);
    static WebpageIssue parseWebpageIssue(const QString &id, const QJsonObject &entry, bool splitTest);
    static WebpageIssue parseTreatment(const QString &id, const QJsonArray &variants);

public Q_SLOTS:
    void replyFinished(QNetworkReply *reply);

private:
    QNetworkAccessManager m_networkAccessManager;
    WebpageIssueFilter *m_issueFilter = nullptr;
    QPointer<QNetworkReply> m_currentReply;
    int m_transferTimeout = defaultTransferTimeoutMilliseconds;
};
