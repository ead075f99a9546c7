#include "ui/browser/newsarea.h"

#include "framework/gui/stylesheets.h"
#include "framework/gui/theme.h"
#include "previews/previewcache.h"
#include "ui/browser/backgroundimporthelpprovider.h"
#include "ui/browser/noticesource.h"

#include <QDesktopServices>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A notice may only send the user to an encrypted address.
bool isOpenableLink(const QUrl &url)
{
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

} // namespace

NewsArea::NewsArea(QWidget *parent, NoticeSource *feed)
    : QWidget(parent)
    , m_feed(feed)
{
    m_boxLayout = new QVBoxLayout(this);
    m_boxLayout->setContentsMargins(0, 0, 0, 0);
    m_boxLayout->setSpacing(0);

    if (m_feed) {
        addSource(m_feed);
        connect(m_feed, &QObject::destroyed, this, [this] {
            m_sources.removeAll(m_feed);
            m_feed = nullptr;
            rebuildBoxes();
            updateVisibility();
        });
    }
    m_backgroundImport = new BackgroundImportHelpProvider(PreviewCache::instance());
    m_backgroundImport->setParent(this);
    addSource(m_backgroundImport);

    fetchTimer = new QTimer(this);
    fetchTimer->setInterval(fetchIntervalMs);
    connect(fetchTimer, &QTimer::timeout, this, &NewsArea::fetchNews);
    fetchTimer->start();

    hide();
    m_backgroundImport->publishCurrentState();
    // The first fetch need not wait for the first period.
    QTimer::singleShot(0, this, &NewsArea::fetchNews);
}

NewsArea::~NewsArea() = default;

QList<Notice> NewsArea::shownNotices() const
{
    QList<Notice> shown;
    for (const NoticeSource *source : m_sources)
        shown += source->notices();
    return shown;
}

void NewsArea::fetchNews()
{
    if (m_feed)
        m_feed->fetch();
}

void NewsArea::updateVisibility()
{
    setVisible(m_boxLayout->count() > 0);
}

void NewsArea::addSource(NoticeSource *source)
{
    m_sources.append(source);
    connect(source, &NoticeSource::noticesChanged, this, [this] {
        rebuildBoxes();
        updateVisibility();
    });
}

void NewsArea::rebuildBoxes()
{
    while (QLayoutItem *item = m_boxLayout->takeAt(0)) {
        if (QWidget *box = item->widget()) {
            box->setObjectName(QString());
            box->hide();
            box->deleteLater();
        }
        delete item;
    }
    for (NoticeSource *source : std::as_const(m_sources)) {
        for (const Notice &notice : source->notices())
            m_boxLayout->addWidget(makeBox(source, notice));
    }
}

QWidget *NewsArea::makeBox(NoticeSource *source, const Notice &notice)
{
    auto *box = new QFrame(this);
    box->setObjectName(QStringLiteral("noticeBox"));
    box->setProperty("noticeId", notice.id);
    const int type = notice.type == Notice::Warning ? 1 : 0;
    setThemedStyleSheet(box, [type] { return helpBoxStyleSheet(type); });

    auto *layout = new QHBoxLayout(box);
    auto *text = new QLabel(notice.message, box);
    text->setObjectName(QStringLiteral("noticeText"));
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(text, 1);

    if (isOpenableLink(notice.link)) {
        auto *link = new QPushButton(notice.linkText.isEmpty() ? tr("Learn more") : notice.linkText, box);
        link->setObjectName(QStringLiteral("noticeLink"));
        const QUrl url = notice.link;
        connect(link, &QPushButton::clicked, box, [url] { QDesktopServices::openUrl(url); });
        layout->addWidget(link);
    }
    auto *later = new QPushButton(tr("Remind me later"), box);
    later->setObjectName(QStringLiteral("noticePostpone"));
    auto *ignore = new QPushButton(tr("Ignore"), box);
    ignore->setObjectName(QStringLiteral("noticeIgnore"));
    const QString id = notice.id;
    // Queued: the source's answer rebuilds the boxes, this one included.
    connect(later, &QPushButton::clicked, source, [source, id] { source->postpone(id); }, Qt::QueuedConnection);
    connect(ignore, &QPushButton::clicked, source, [source, id] { source->ignore(id); }, Qt::QueuedConnection);
    layout->addWidget(later);
    layout->addWidget(ignore);
    return box;
}
