#include "ui/browser/plaintextnoticefilter.h"

#include "framework/gui/glinkdispatcher.h"

#include <QCoreApplication>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace {

struct NoticeLink
{
    QUrl url;
    QString text;
};

struct ReadNotice
{
    QString text;
    QList<NoticeLink> links;
};

// What a reader of the rendered notice sees, and its openable links in the
// order they appear (each address once; an anchor split over several
// formats keeps its whole text).
ReadNotice readNotice(const QString &richText)
{
    QTextDocument document;
    document.setHtml(richText);
    ReadNotice notice{document.toPlainText().trimmed(), {}};
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QUrl previous;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            const QUrl url(format.anchorHref(), QUrl::StrictMode);
            if (!format.isAnchor() || !PlainTextNoticeFilter::isOpenableLink(url)) {
                previous.clear();
                continue;
            }
            if (url == previous) {
                notice.links.last().text += it.fragment().text();
                continue;
            }
            previous = url;
            const bool known = std::any_of(notice.links.cbegin(), notice.links.cend(),
                                           [&url](const NoticeLink &link) { return link.url == url; });
            if (known)
                previous.clear();
            else
                notice.links.append({url, it.fragment().text()});
        }
    }
    return notice;
}

// The help box renders its message as rich text: escaped, the plain text
// shows as it stands.
QString asShownText(const QString &plainText)
{
    QString escaped = plainText.toHtmlEscaped();
    escaped.replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
    return escaped;
}

GHelpItem::Solution openLinkSolution(const NoticeLink &link)
{
    const QString text = link.text.simplified();
    const QString title = text.isEmpty() ? QCoreApplication::translate("NewsArea", "Learn more") : text;
    const QUrl url = link.url;
    return GHelpItem::Solution(title, [url] { GLinkDispatcher::openLink(url); });
}

} // namespace

bool PlainTextNoticeFilter::isOpenableLink(const QUrl &url)
{
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

void PlainTextNoticeFilter::filterIssues(QList<WebpageIssue> &issues)
{
    for (WebpageIssue &issue : issues) {
        const ReadNotice notice = readNotice(issue.message());
        QList<GHelpItem::Solution> solutions = issue.solutions();
        for (const NoticeLink &link : notice.links)
            solutions.append(openLinkSolution(link));
        // Only the help-item part changes; the day window and the split-test
        // flag stay as read.
        static_cast<GHelpItem &>(issue) =
            GHelpItem(issue.type(), issue.id(), asShownText(notice.text), solutions, issue.ignoreAction());
    }
    // A notice whose markup held no text has nothing left to show.
    issues.removeIf([](const WebpageIssue &issue) { return !issue.isValid(); });
}
