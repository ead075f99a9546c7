#include "ui/browser/newsarea.h"

#include "framework/core/organization.h"
#include "framework/gui/colorschemesource.h"
#include "library/ifile.h"
#include "previews/previewcache.h"
#include "tests/support/libraryfixture.h"
#include "tests/support/loopbackhttpserver.h"
#include "ui/browser/backgroundimporthelpprovider.h"
#include "ui/browser/noticesource.h"

#include <QDesktopServices>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

// A notices feed in its simplest form: fetches a JSON list of notices from
// the test's loopback server and keeps the ignored and postponed ones out.
class LoopbackFeed : public NoticeSource
{
public:
    explicit LoopbackFeed(QUrl url)
        : m_url(std::move(url))
    {
    }

    QList<Notice> notices() const override
    {
        QList<Notice> shown;
        for (const Notice &notice : m_items) {
            if (!m_hidden.contains(notice.id))
                shown.append(notice);
        }
        return shown;
    }
    void fetch() override
    {
        QNetworkReply *reply = m_network.get(QNetworkRequest(m_url));
        connect(reply, &QNetworkReply::finished, this, [this, reply] {
            reply->deleteLater();
            const QJsonDocument document = QJsonDocument::fromJson(reply->readAll());
            if (reply->error() != QNetworkReply::NoError || !document.isArray())
                return; // a failed fetch keeps what was shown
            m_items.clear();
            for (const QJsonValue &value : document.array()) {
                const QJsonObject object = value.toObject();
                Notice notice;
                notice.id = object.value("id").toString();
                notice.type = object.value("type").toInt();
                notice.message = object.value("message").toString();
                notice.link = QUrl(object.value("link").toString());
                m_items.append(notice);
            }
            emit noticesChanged();
        });
    }
    void ignore(const QString &id) override
    {
        ignored.append(id);
        m_hidden.insert(id);
        emit noticesChanged();
    }
    void postpone(const QString &id) override
    {
        postponed.append(id);
        m_hidden.insert(id);
        emit noticesChanged();
    }

    QStringList ignored;
    QStringList postponed;

private:
    QUrl m_url;
    QNetworkAccessManager m_network;
    QList<Notice> m_items;
    QSet<QString> m_hidden;
};

class OpenedLinks : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls.append(url); }
};

QByteArray feedBody(const QJsonArray &items)
{
    return QJsonDocument(items).toJson();
}

} // namespace

class TestNewsArea : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void staysHiddenWithNothingToShow_data();
    void staysHiddenWithNothingToShow();
    void showsFeedNoticesAsPlainText();
    void opensOnlyEncryptedLinks();
    void ignoreAndPostponeHideTheBox();
    void backgroundImportNoticeFollowsThePreviewWork();
    void sweepAlreadyRunningIsAnnouncedAtOnce();

private:
    void makeArea();
    QList<QWidget *> boxes() const;

    std::unique_ptr<LibraryFixture> m_library;
    std::unique_ptr<LoopbackHttpServer> m_server;
    std::unique_ptr<LoopbackFeed> m_feed;
    std::unique_ptr<QWidget> m_window;
    NewsArea *m_area = nullptr;
    OpenedLinks m_opened;
};

void TestNewsArea::initTestCase()
{
    QCoreApplication::setOrganizationName(QString::fromLatin1(Hemloom::OrganizationName));
    QCoreApplication::setApplicationName(QStringLiteral("hemloomZidididaz"));
    m_library = std::make_unique<LibraryFixture>();
    ColorSchemeSource::instance().setOverride(ColorScheme::Light);
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_opened, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_opened, "open");
}

void TestNewsArea::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    PreviewCache::shutdownInstance();
    m_library.reset();
}

void TestNewsArea::init()
{
    m_server = std::make_unique<LoopbackHttpServer>();
    m_feed = std::make_unique<LoopbackFeed>(m_server->url(QStringLiteral("/api/2/news")));
    m_opened.urls.clear();
}

void TestNewsArea::cleanup()
{
    m_window.reset();
    m_feed.reset();
    m_server.reset();
}

void TestNewsArea::makeArea()
{
    m_window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(m_window.get());
    m_area = new NewsArea(m_window.get(), m_feed.get());
    layout->addWidget(m_area);
    m_window->show();
}

QList<QWidget *> TestNewsArea::boxes() const
{
    return m_area->findChildren<QWidget *>(QStringLiteral("noticeBox"), Qt::FindDirectChildrenOnly);
}

void TestNewsArea::staysHiddenWithNothingToShow_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");

    QTest::newRow("empty feed") << 200 << feedBody({});
    QTest::newRow("server error") << 500 << QByteArray("oops");
    QTest::newRow("not json") << 200 << QByteArray("<html>");
}

void TestNewsArea::staysHiddenWithNothingToShow()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    m_server->setReplies({{status, body, false}});
    makeArea();
    QVERIFY(m_area->isHidden());
    // The first fetch goes out once the event loop runs, without waiting
    // for the four-hour period.
    QTRY_COMPARE(m_server->requests().size(), 1);
    QCOMPARE(m_server->requests().first().path, QByteArray("/api/2/news"));
    QTest::qWait(50);
    QVERIFY(m_area->isHidden());
    auto *timer = m_area->findChild<QTimer *>();
    QVERIFY(timer->isActive());
    QVERIFY(!timer->isSingleShot());
    QCOMPARE(timer->interval(), 4 * 60 * 60 * 1000);
}

// Notices come from the network: markup in them stays text.
void TestNewsArea::showsFeedNoticesAsPlainText()
{
    const QString message = QStringLiteral("<b>New</b> hoops <a href=\"https://example.invalid\">here</a>");
    m_server->setReplies({{200,
                           feedBody({QJsonObject{{"id", "n1"}, {"type", 0}, {"message", message}},
                                     QJsonObject{{"id", "n2"}, {"type", 1}, {"message", "Known issue"}}}),
                           false}});
    makeArea();
    QTRY_COMPARE(boxes().size(), 2);
    QVERIFY(m_area->isVisible());
    auto *text = boxes().first()->findChild<QLabel *>(QStringLiteral("noticeText"));
    QCOMPARE(text->text(), message);
    QCOMPARE(text->textFormat(), Qt::PlainText);
    QVERIFY(!text->openExternalLinks());
}

void TestNewsArea::opensOnlyEncryptedLinks()
{
    m_server->setReplies(
        {{200,
          feedBody({QJsonObject{{"id", "secure"}, {"message", "a"}, {"link", "https://example.invalid/news"}},
                    QJsonObject{{"id", "plain"}, {"message", "b"}, {"link", "http://example.invalid/news"}},
                    QJsonObject{{"id", "script"}, {"message", "c"}, {"link", "javascript:alert(1)"}}}),
          false}});
    makeArea();
    QTRY_COMPARE(boxes().size(), 3);
    QList<QPushButton *> links;
    for (QWidget *box : boxes()) {
        if (auto *link = box->findChild<QPushButton *>(QStringLiteral("noticeLink")))
            links.append(link);
    }
    QCOMPARE(links.size(), 1);
    links.first()->click();
    QCOMPARE(m_opened.urls, QList<QUrl>({QUrl(QStringLiteral("https://example.invalid/news"))}));
}

void TestNewsArea::ignoreAndPostponeHideTheBox()
{
    m_server->setReplies({{200,
                           feedBody({QJsonObject{{"id", "n1"}, {"message", "one"}},
                                     QJsonObject{{"id", "n2"}, {"message", "two"}}}),
                           false}});
    makeArea();
    QTRY_COMPARE(boxes().size(), 2);
    boxes().first()->findChild<QPushButton *>(QStringLiteral("noticeIgnore"))->click();
    QTRY_COMPARE(boxes().size(), 1);
    QCOMPARE(m_feed->ignored, QStringList({"n1"}));
    QVERIFY(m_area->isVisible());
    boxes().first()->findChild<QPushButton *>(QStringLiteral("noticePostpone"))->click();
    QTRY_VERIFY(m_area->isHidden());
    QCOMPARE(m_feed->postponed, QStringList({"n2"}));
    // A later fetch with the same notices brings neither back.
    m_area->fetchNews();
    QTRY_COMPARE(m_server->requests().size(), 2);
    QTest::qWait(50);
    QVERIFY(m_area->isHidden());
}

void TestNewsArea::backgroundImportNoticeFollowsThePreviewWork()
{
    m_server->setReplies({{200, feedBody({}), false}});
    makeArea();
    QVERIFY(m_area->isHidden());
    emit PreviewCache::instance().previewWorkFinished(); // clears nothing that was not there
    QVERIFY(m_area->isHidden());
    emit PreviewCache::instance().previewWorkStarted();
    emit PreviewCache::instance().previewWorkStarted();
    QCOMPARE(boxes().size(), 1);
    QVERIFY(m_area->isVisible());
    QCOMPARE(boxes().first()->findChild<QLabel *>(QStringLiteral("noticeText"))->text(),
             BackgroundImportHelpProvider::backgroundImportItem().message);
    QVERIFY(boxes().first()->findChild<QLabel *>()->text().contains(QStringLiteral("size filters switch on")));
    emit PreviewCache::instance().previewWorkFinished();
    QVERIFY(m_area->isHidden());
}

void TestNewsArea::sweepAlreadyRunningIsAnnouncedAtOnce()
{
    m_server->setReplies({{200, feedBody({}), false}});
    const QSharedPointer<IFile> design = m_library->addRecord(QStringLiteral("/nowhere/rose.pes"));
    PreviewCache::instance().startSweep({design});
    QVERIFY(PreviewCache::instance().isFillActive());
    makeArea();
    // Before the event loop ran: before any feed reply.
    QVERIFY(!m_area->isHidden());
    QCOMPARE(m_area->shownNotices().size(), 1);
    QCOMPARE(m_area->shownNotices().first().id, QStringLiteral("backgroundImportRunning"));
    // The sweep of a design that cannot be read ends, and the notice goes.
    QTRY_VERIFY(m_area->isHidden());
}

QTEST_MAIN(TestNewsArea)
#include "tst_newsarea.moc"
