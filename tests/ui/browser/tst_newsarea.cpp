/*
 * Runs the news area against a local HTTPS server that plays the notice feed, and checks when the
 * area shows itself, what its boxes contain and how notices are ignored or postponed. A test first
 * sets the server's replies with serveFeed() and then calls makeArea(), because the area fetches
 * on its own as soon as the event loop runs. Further fetches are started by hand with fetchNews().
 * Signals and sweeps of the shared preview cache drive the separate notice about the background
 * import.
 */
#include "ui/browser/newsarea.h"

#include "framework/help/gglobalignorelist.h"
#include "framework/help/ghelpbox.h"
#include "framework/help/ghelpzone.h"
#include "framework/help/issuesfromwebpagereceiver.h"
#include "library/ifile.h"
#include "previews/previewcache.h"
#include "tests/support/loopbackhttpserver.h"
#include "tests/support/openedlinks.h"
#include "tests/support/recordingmessageboxes.h"
#include "tests/ui/browser/browsertestrun.h"
#include "ui/browser/backgroundimporthelpprovider.h"

#include <QDesktopServices>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {


// Reads the label as a rich text display would: entities become characters and <br/> becomes a
// newline, so tests compare what the user sees rather than the source.
QString renderedText(const QLabel *label)
{
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

// Keeps the order of the boxes, so comparisons check their position as well.
QStringList ids(const QList<GHelpBox *> &boxes)
{
    QStringList result;
    for (const GHelpBox *box : boxes)
        result.append(box->item().id());
    return result;
}

} // namespace

class TestNewsArea : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void staysHiddenWithNothingToShow_data();
    void staysHiddenWithNothingToShow();
    void showsFeedNoticesAsPlainText_data();
    void showsFeedNoticesAsPlainText();
    void linkButtonThatNothingOpensIsTold();
    void ignoreAndPostponeNotices();
    void failedFetchKeepsWhatWasShown();
    void backgroundImportNoticeFollowsThePreviewWork();
    void sweepAlreadyRunningIsAnnouncedAtOnce();

private:
    // Has to run before makeArea(), or the first fetch may meet a server without the wanted reply.
    void serveFeed(int status, const QByteArray &body);
    void makeArea();
    QList<GHelpBox *> boxes() const { return m_area->helpZoneWidget()->boxes(); }

    std::unique_ptr<LibraryFixture> m_library;
    std::unique_ptr<LoopbackHttpServer> m_server;
    std::unique_ptr<QWidget> m_window;
    // Owned by m_window as its child and deleted with it in cleanup(), so it is usable only after
    // makeArea() in the same test.
    NewsArea *m_area = nullptr;
    // Takes the place of the desktop for these schemes and notes each address. http and mailto are
    // caught too, so that a link that should not be offered would show up in the list.
    OpenedLinks m_opened{{"https", "http", "mailto"}};
};

void TestNewsArea::initTestCase()
{
    m_library = startBrowserTestRun();
}

void TestNewsArea::cleanupTestCase()
{
    endBrowserTestRun(m_library);
}

void TestNewsArea::init()
{
    // The ignore list is shared by the whole process. Its entries are dropped, and its timer is
    // stopped and given its normal interval again, since one test starts it with an interval of 0.
    GGlobalIgnoreList::instance()->reset();
    GGlobalIgnoreList::instance()->resetTimer().stop();
    GGlobalIgnoreList::instance()->resetTimer().setInterval(GGlobalIgnoreList::remindLaterMilliseconds);
    m_server = std::make_unique<LoopbackHttpServer>(LoopbackHttpServer::Tls);
    m_server->trustInThisProcess();
    // The feed's address as the application's address service builds it.
    const LoopbackHttpServer *server = m_server.get();
    IssuesFromWebpageReceiver::setNewsUrlSource([server](const QString &exporter, int api) {
        QUrl url = server->url(QStringLiteral("/api/%1/news").arg(api));
        url.setQuery(QStringLiteral("exporter=%1").arg(exporter));
        return url;
    });
    m_opened.urls.clear();
}

void TestNewsArea::cleanup()
{
    // The order matters: first the address source that points at the server, then the window with
    // the area that fetches from it, and the server last.
    IssuesFromWebpageReceiver::setNewsUrlSource({});
    m_window.reset();
    m_server.reset();
}

void TestNewsArea::serveFeed(int status, const QByteArray &body)
{
    m_server->setReplies({{status, body}});
}

void TestNewsArea::makeArea()
{
    m_window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(m_window.get());
    m_area = new NewsArea(m_window.get());
    layout->addWidget(m_area);
    // Showing the window does not show the area, which hides itself for as long as it has nothing
    // to say.
    m_window->show();
}

void TestNewsArea::staysHiddenWithNothingToShow_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");

    QTest::newRow("empty feed") << 200 << QByteArray("[]");
    QTest::newRow("no entries") << 200 << QByteArray("{}");
    // The entry is well formed but not due for 100000 days, so it counts as nothing to show.
    QTest::newRow("only entries for later days")
        << 200 << QByteArray(R"({"n": {"message": "Soon", "minDaysSinceFirstStart": 100000}})");
    // Once the markup is removed no text is left, and an empty box must not appear.
    QTest::newRow("markup without text") << 200 << QByteArray(R"({"n": {"message": "<img src='https://x'>"}})");
    QTest::newRow("server error") << 500 << QByteArray("oops");
    QTest::newRow("not json") << 200 << QByteArray("<html>");
}

void TestNewsArea::staysHiddenWithNothingToShow()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    serveFeed(status, body);
    makeArea();
    QVERIFY(m_area->isHidden());
    // The first fetch goes out once the event loop runs, without waiting
    // for the four-hour period.
    QTRY_COMPARE(m_server->requests().size(), 1);
    QCOMPARE(m_server->requests().first().path, QByteArray("/api/2/news?exporter="));
    // The request has reached the server, but the area may not have handled the reply yet. As a
    // correct result changes nothing that could be waited for, a short fixed wait has to do.
    QTest::qWait(50);
    QVERIFY(m_area->isHidden());
    QVERIFY(m_area->helpZoneWidget()->isEmpty());
    auto *timer = m_area->findChild<QTimer *>();
    QVERIFY(timer->isActive());
    // The timer repeats, so the feed is fetched again every four hours and not just once more.
    QVERIFY(!timer->isSingleShot());
    QCOMPARE(timer->interval(), 4 * 60 * 60 * 1000);
}

// Notices come from the network: their markup never reaches the screen, and
// only their https links can be opened, each through a button of its own.
void TestNewsArea::showsFeedNoticesAsPlainText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QList<QUrl>>("opened");

    QTest::newRow("markup stays out")
        << R"(<b>New</b> <span style="color:red">hoops</span> <img src="https://example.invalid/p.png">)"
        << "New hoops" << QStringList() << QList<QUrl>();
    // Only the escaped tag survives as text; the real <i> at the end is markup and goes.
    QTest::newRow("escaped markup shows as text")
        << "Use &lt;i&gt; for 2 &amp; 3 <i>" << "Use <i> for 2 & 3" << QStringList() << QList<QUrl>();
    QTest::newRow("line breaks kept") << "one<br/>two" << "one\ntwo" << QStringList() << QList<QUrl>();
    QTest::newRow("https link becomes a button")
        << R"(See <a href="https://example.invalid/more">the <b>news</b></a> now)" << "See the news now"
        << QStringList{"the news"} << QList<QUrl>{QUrl("https://example.invalid/more")};
    // The third link repeats the first address. Its text stays in the message, but it gets no
    // button, and the first link's text names the one they share.
    QTest::newRow("one button per address, in order")
        << R"(<a href="https://b.invalid/">B</a> <a href="https://a.invalid/">A</a> <a href="https://b.invalid/">again</a>)"
        << "B A again" << QStringList{"B", "A"}
        << QList<QUrl>{QUrl("https://b.invalid/"), QUrl("https://a.invalid/")};
    // The raw string needs a delimiter of its own: the script link contains a closing bracket
    // followed by a quote, which would end a plain raw string there.
    QTest::newRow("other schemes are not offered")
        << R"html(<a href="http://example.invalid/">a</a> <a href="javascript:alert(1)">b</a> <a href="mailto:x@example.invalid">c</a>)html"
        << "a b c" << QStringList() << QList<QUrl>();
}

void TestNewsArea::showsFeedNoticesAsPlainText()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QFETCH(QStringList, buttons);
    QFETCH(QList<QUrl>, opened);

    const QJsonObject entry{{QStringLiteral("message"), message}};
    // The key "n1" becomes the id of the notice, by which other tests find and ignore it.
    serveFeed(200, QJsonDocument(QJsonObject{{QStringLiteral("n1"), entry}}).toJson());
    makeArea();
    QTRY_COMPARE(boxes().size(), 1);
    QVERIFY(m_area->isVisible());

    GHelpBox *box = boxes().first();
    auto *label = box->findChild<QLabel *>();
    QCOMPARE(renderedText(label), shown);
    // The label renders rich text: nothing but escaped text and line breaks.
    QVERIFY2(!QString(label->text()).remove(QStringLiteral("<br/>")).contains(QLatin1Char('<')),
             qPrintable(label->text()));
    // The label must not open links by itself, or they would get round the buttons and their limit
    // to https.
    QVERIFY(!label->openExternalLinks());

    QStringList titles;
    for (QAbstractButton *button : box->solutionButtons()->buttons())
        titles.append(button->text());
    QCOMPARE(titles, buttons);
    // Clicks the buttons in order; where none are expected, the list of opened addresses has to
    // stay empty.
    for (QAbstractButton *button : box->solutionButtons()->buttons())
        button->click();
    QTRY_COMPARE(m_opened.urls, opened);
}

// Handed straight to the desktop, the button did nothing visible without a
// browser.
void TestNewsArea::linkButtonThatNothingOpensIsTold()
{
    // Without the handler the address goes on to the real desktop, which is expected to fail here.
    // The guard puts the handler back even after a failed check, since later tests rely on it.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    const auto restore =
        qScopeGuard([this] { QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_opened, "open"); });
    // Has to exist before the click, so that the message is recorded.
    RecordingMessageBoxes messages;
    serveFeed(200, R"({"n1": {"message": "See <a href=\"https://example.invalid/more\">more</a>"}})");
    makeArea();
    QTRY_COMPARE(boxes().size(), 1);
    const QList<QAbstractButton *> buttons = boxes().first()->solutionButtons()->buttons();
    QCOMPARE(buttons.size(), 1);
    buttons.first()->click();
    QTRY_COMPARE(messages.shown().size(), 1);
    QCOMPARE(messages.shown().first().text, QStringLiteral("No program on this computer is set up to open this:"));
    QCOMPARE(messages.shown().first().informativeText.trimmed(), QStringLiteral("https://example.invalid/more"));
}

void TestNewsArea::ignoreAndPostponeNotices()
{
    // The two notices differ in what their close button does: n1 is ignored at once, n2 offers a
    // menu first.
    serveFeed(200, R"({"n1": {"message": "one", "ignoreAction": "IgnoreGlobally"},
                       "n2": {"message": "two", "type": "warning", "ignoreAction": "IgnoreGloballyOrRemindMeLater"}})");
    makeArea();
    QTRY_COMPARE(ids(boxes()), QStringList({"n1", "n2"}));

    // Ignoring needs one click and lasts.
    boxes().at(0)->closeButton()->click();
    QVERIFY(boxes().at(0)->isHidden());
    QCOMPARE(GGlobalIgnoreList::instance()->ignoredWarnings(), QStringList({"n1"}));

    // Postponing is a choice of the close button's menu.
    GHelpBox *second = boxes().at(1);
    second->closeButton()->click();
    auto *menu = second->findChild<QMenu *>();
    QVERIFY(menu);
    QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("Remind me later"));
    menu->actions().at(0)->trigger();
    QVERIFY(second->isHidden());
    QTRY_VERIFY(GGlobalIgnoreList::instance()->isIgnored(QStringLiteral("n2")));
    // A postponed notice counts as ignored but is not listed among the lasting ones, so only n1 is
    // found here.
    QCOMPARE(GGlobalIgnoreList::instance()->ignoredWarnings(), QStringList({"n1"}));

    // A later fetch with the same notices brings neither back.
    m_area->fetchNews();
    QTRY_VERIFY(m_area->isHidden());
    QCOMPARE(m_server->requests().size(), 2);
    QVERIFY(boxes().isEmpty());

    // Once the postponement runs out, the next fetch shows the notice again.
    GGlobalIgnoreList::instance()->resetTimer().start(0);
    QTRY_VERIFY(!GGlobalIgnoreList::instance()->isIgnored(QStringLiteral("n2")));
    m_area->fetchNews();
    QTRY_COMPARE(ids(boxes()), QStringList({"n2"}));
    QVERIFY(m_area->isVisible());
}

void TestNewsArea::failedFetchKeepsWhatWasShown()
{
    // The replies are used in order: the first fetch succeeds and the second gets the error.
    m_server->setReplies({{200, R"({"n1": {"message": "one"}})"}, {503, "busy"}});
    makeArea();
    QTRY_COMPARE(ids(boxes()), QStringList({"n1"}));
    m_area->fetchNews();
    QTRY_COMPARE(m_server->requests().size(), 2);
    QTest::qWait(50);
    QCOMPARE(ids(boxes()), QStringList({"n1"}));
    QVERIFY(m_area->isVisible());
}

void TestNewsArea::backgroundImportNoticeFollowsThePreviewWork()
{
    serveFeed(200, R"({"n1": {"message": "one"}})");
    makeArea();
    QVERIFY(m_area->isHidden());
    QTRY_COMPARE(ids(boxes()), QStringList({"n1"}));

    emit PreviewCache::instance().previewWorkStarted();
    // The start is signalled twice to show that it is not counted: there is a single notice, and
    // one finish removes it.
    emit PreviewCache::instance().previewWorkStarted();
    // The import notice stands above the feed's.
    QCOMPARE(ids(boxes()), QStringList({BackgroundImportHelpProvider::itemId, "n1"}));
    const QString text = renderedText(boxes().first()->findChild<QLabel *>());
    QVERIFY2(text.contains(QStringLiteral("the size filters switch on once all files are imported")), qPrintable(text));

    emit PreviewCache::instance().previewWorkFinished();
    QCOMPARE(ids(boxes()), QStringList({"n1"}));

    // Without a feed notice the area takes no room once the work is done.
    serveFeed(200, "{}");
    m_area->fetchNews();
    QTRY_VERIFY(m_area->isHidden());
    emit PreviewCache::instance().previewWorkFinished(); // clears nothing that was not there
    QVERIFY(m_area->isHidden());
    // The import notice alone is enough to bring the area back, without any notice from the feed.
    emit PreviewCache::instance().previewWorkStarted();
    QVERIFY(m_area->isVisible());
    emit PreviewCache::instance().previewWorkFinished();
    QVERIFY(m_area->isHidden());
}

void TestNewsArea::sweepAlreadyRunningIsAnnouncedAtOnce()
{
    serveFeed(200, "[]");
    const QSharedPointer<IFile> design = m_library->addRecord(QStringLiteral("/nowhere/rose.pes"));
    // The sweep starts before the area exists, so the area cannot have heard the start signal and
    // has to ask the cache when it is made.
    PreviewCache::instance().startSweep({design});
    QVERIFY(PreviewCache::instance().isFillActive());
    makeArea();
    // Before the event loop ran: before any feed reply.
    QVERIFY(!m_area->isHidden());
    QCOMPARE(ids(boxes()), QStringList({BackgroundImportHelpProvider::itemId}));
    // The sweep of a design that cannot be read ends, and the notice goes.
    QTRY_VERIFY(m_area->isHidden());
}

QTEST_MAIN(TestNewsArea)
#include "tst_newsarea.moc"
