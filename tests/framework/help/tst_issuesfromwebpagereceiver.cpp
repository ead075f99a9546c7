/*
 * Runs the receiver that downloads the news feed against a loopback HTTP server and checks what it
 * announces, logs and requests. useAddress installs the address through a static source function,
 * serveFeed adds the reply, and fetch starts the request; the outcome arrives through the event
 * loop as an updateHelpItems signal or a logged warning. Settings, server, log and receiver are
 * built anew for each test, while the static source has to be taken back in cleanup. Failed
 * downloads must leave the items from an earlier feed standing.
 */
#include "framework/core/gsettings.h"
#include "framework/help/ghelpbox.h"
#include "framework/help/ghelpzone.h"
#include "framework/help/issuesfromwebpagereceiver.h"
#include "framework/help/splittests.h"
#include "tests/framework/help/recordinghelpusage.h"
#include "tests/support/loopbackhttpserver.h"
#include "tests/support/recordinglogsink.h"
#include "tests/support/settingssandbox.h"

#include <QDate>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

#include <memory>
#include <optional>

// Lets a QSignalSpy store the item list in a QVariant, from which itemsOf reads it back.
Q_DECLARE_METATYPE(QList<GHelpItem>)

namespace {

// The wait for a server that never answers. Only requests meant to run out of
// time get it: on a busy machine a healthy one can be still for longer.
constexpr int shortTransferTimeout = 300;
// A request replaced by a newer one must still be running when the newer one
// starts, however long the test is held up in between.
constexpr int replacedRequestTimeout = 3000;

// "id:type:ignoreAction" per item.
QStringList describe(const QList<GHelpItem> &items)
{
    // The numbers are the enum values: "n:0:1" is an info item with id n that may be ignored
    // globally or in the project.
    QStringList lines;
    for (const GHelpItem &item : items)
        lines.append(QStringLiteral("%1:%2:%3").arg(item.id()).arg(item.type()).arg(item.ignoreAction()));
    return lines;
}

// Argument 0 of updateHelpItems is the category and argument 1 the list; index selects the
// emission and must be smaller than the spy's size.
QList<GHelpItem> itemsOf(const QSignalSpy &spy, int index)
{
    return spy.at(index).at(1).value<QList<GHelpItem>>();
}

} // namespace

class TestIssuesFromWebpageReceiver : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void feedEntries_data();
    void feedEntries();
    void feedShowsInZoneWithProductHeaders();
    void failedFeedKeepsWhatWasShown_data();
    void failedFeedKeepsWhatWasShown();
    void onlyTheLatestFetchCounts();
    void splitTestVariantIsStoredOnlyOnceShown();
    void malformedSplitTestDrawsNothing();
    void withoutAddressNothingIsFetched();

private:
    // Points the feed at the test's server.
    void serveFeed(const QByteArray &body);
    void useAddress(const QUrl &url);

    std::optional<SettingsSandbox> m_settings;
    std::unique_ptr<LoopbackHttpServer> m_server;
    std::unique_ptr<RecordingLogSink> m_log;
    // Must not be added to a zone, which would delete it a second time. Tests with a zone create
    // their own receiver with new.
    std::unique_ptr<IssuesFromWebpageReceiver> m_receiver;
};

void TestIssuesFromWebpageReceiver::init()
{
    qRegisterMetaType<QList<GHelpItem>>();
    m_settings.emplace();
    // With the first start set to today, the day count is 0. The day windows in the feeds below
    // are worked out from that.
    GSettings().setValue(QStringLiteral("firstStartDate"), QDate::currentDate());
    m_server = std::make_unique<LoopbackHttpServer>();
    m_log = std::make_unique<RecordingLogSink>();
    m_receiver = std::make_unique<IssuesFromWebpageReceiver>();
    m_receiver->setTransferTimeout(5000);
}

void TestIssuesFromWebpageReceiver::cleanup()
{
    // The source outlives the receiver. Left in place, it would send the next test to a server
    // that no longer exists, and withoutAddressNothingIsFetched relies on there being none.
    IssuesFromWebpageReceiver::setNewsUrlSource({});
    // The receiver goes first, so a request still running ends while the log and the server exist.
    m_receiver.reset();
    m_log.reset();
    m_server.reset();
    m_settings.reset();
}

// The lambda keeps its own copy of the address, so a temporary may be passed in. The arguments of
// fetch end up in the query: "PES" and 2 give exporter=PES&api=2.
void TestIssuesFromWebpageReceiver::useAddress(const QUrl &url)
{
    IssuesFromWebpageReceiver::setNewsUrlSource([url](const QString &exporter, int api) {
        QUrl address = url;
        address.setQuery(QStringLiteral("exporter=%1&api=%2").arg(exporter).arg(api));
        return address;
    });
}

void TestIssuesFromWebpageReceiver::serveFeed(const QByteArray &body)
{
    // One reply with status 200. The last field is false for a normal answer; the tests set it to
    // true for a server that stays silent.
    m_server->setReplies({{200, body, false}});
    useAddress(m_server->url(QStringLiteral("/api/hemloomzidididaz/news")));
}

void TestIssuesFromWebpageReceiver::feedEntries_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("logged");
    QTest::newRow("empty list: no notices") << QByteArray("[]") << QStringList() << QString();
    // Both list forms announce zero items, but only the empty one is an accepted feed; a list with
    // content leaves a warning.
    QTest::newRow("non-empty list: no notices, logged")
        << QByteArray("[1]") << QStringList() << "expected object or empty list";
    QTest::newRow("message only: information, ignore in project")
        << QByteArray(R"({"n": {"message": "Hi"}})") << QStringList{"n:0:1"} << QString();
    // The second "b" replaces the first, so b comes out as a warning with ignore action 0, and a
    // moves in front of it by name.
    QTest::newRow("sorted by member name, later duplicate counts")
        << QByteArray(R"({"b": {"message": "B", "type": "warning"}, "a": {"message": "A"},
                         "b": {"message": "B2", "type": "warning", "ignoreAction": "IgnoreGlobally"}})")
        << QStringList{"a:0:1", "b:1:0"} << QString();
    // A type given as text must match exactly, or the item is dropped: "Warning" and "error" both
    // go. The number in c is not text and falls back to info.
    QTest::newRow("unknown or capitalised type dropped, type of another JSON kind is info")
        << QByteArray(R"({"a": {"message": "A", "type": "Warning"}, "b": {"message": "B", "type": "error"},
                         "c": {"message": "C", "type": 1}})")
        << QStringList{"c:0:1"} << QString();
    // A misspelt ignore action does not cost the item its place, unlike a misspelt type: c falls
    // back to the default, 1.
    QTest::newRow("ignore actions, exact spelling only")
        << QByteArray(R"({"a": {"message": "A", "ignoreAction": "IgnoreGlobally"},
                         "b": {"message": "B", "ignoreAction": "IgnoreGloballyOrRemindMeLater"},
                         "c": {"message": "C", "ignoreAction": "ignoreGlobally"}})")
        << QStringList{"a:0:0", "b:0:2", "c:0:1"} << QString();
    // Today is day 0, so a minimum of 3 or 1e12 taken at its word would drop the item. Counted as
    // 0, each bound lets its item through.
    QTest::newRow("day bounds that are no whole number count as 0")
        << QByteArray(R"({"a": {"message": "A", "minDaysSinceFirstStart": 2.5},
                         "b": {"message": "B", "minDaysSinceFirstStart": "3"},
                         "c": {"message": "C", "minDaysSinceFirstStart": 1e12}})")
        << QStringList{"a:0:1", "b:0:1", "c:0:1"} << QString();
    // The bounds are inclusive. On day 0, "later" needs at least 1 and "over" allows at most -1,
    // so both go, while 0 to 0 fits exactly.
    QTest::newRow("outside the day window dropped")
        << QByteArray(R"({"later": {"message": "L", "minDaysSinceFirstStart": 1},
                         "over": {"message": "O", "maxDaysSinceFirstStart": -1},
                         "today": {"message": "T", "minDaysSinceFirstStart": 0, "maxDaysSinceFirstStart": 0}})")
        << QStringList{"today:0:1"} << QString();
    // Unusable entries are dropped one by one without a warning, and the good entry d is still
    // announced.
    QTest::newRow("empty message and other values dropped")
        << QByteArray(R"({"a": {"message": ""}, "b": 5, "c": "text", "d": {"message": "D"}})")
        << QStringList{"d:0:1"} << QString();
    QTest::newRow("empty split test gives nothing") << QByteArray(R"({"e": []})") << QStringList() << QString();
}

void TestIssuesFromWebpageReceiver::feedEntries()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, items);
    QFETCH(QString, logged);
    serveFeed(body);
    // Attached before fetch, so that no announcement can be missed.
    QSignalSpy announced(m_receiver.get(), &GHelpItemProvider::updateHelpItems);
    m_receiver->fetch(QString(), 2);
    QTRY_COMPARE(announced.size(), 1);
    QCOMPARE(announced.first().first().toString(), QStringLiteral("server feed"));
    QCOMPARE(describe(itemsOf(announced, 0)), items);
    const QStringList warnings = m_log->messages(QStringLiteral("IssuesFromWebpageReceiver"));
    // Rows without expected text must log nothing at all; on failure the unexpected warnings are
    // printed.
    if (logged.isEmpty())
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    else
        QVERIFY(warnings.join('\n').contains(logged));
}

void TestIssuesFromWebpageReceiver::feedShowsInZoneWithProductHeaders()
{
    // Mixes markup that stays with markup that must go: the bold text and the https link are kept,
    // the image disappears, and the script link keeps its text but loses its target.
    serveFeed(R"({"news": {"message": "New <b>release</b><img src='file:///etc/x'> <a href='javascript:x()'>now</a>
                  <a href='https://example.com/r'>notes</a>", "type": "warning"}})");
    QWidget window;
    auto *zone = new GHelpZone(&window);
    // Created without a parent because the zone deletes its providers, including this one.
    auto *receiver = new IssuesFromWebpageReceiver;
    zone->addProvider(receiver);
    receiver->fetch(QStringLiteral("PES"), 2);
    QTRY_VERIFY(!zone->isEmpty());

    const GHelpItem shown = zone->boxes().first()->item();
    QCOMPARE(shown.id(), QStringLiteral("news"));
    QCOMPARE(shown.type(), int(GHelpItem::Warning));
    // Markup that could load or run something is gone.
    QCOMPARE(shown.message(), QStringLiteral("New <b>release</b> <a>now</a>\n                  "
                                             "<a href=\"https://example.com/r\">notes</a>"));

    const QList<LoopbackHttpServer::Request> requests = m_server->requests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().method, QByteArray("GET"));
    QCOMPARE(requests.first().path, QByteArray("/api/hemloomzidididaz/news?exporter=PES&api=2"));
    // The header is looked up under its lower-case name.
    QCOMPARE(requests.first().headers.value("user-agent"), QByteArray("hemloomZidididaz"));
}

void TestIssuesFromWebpageReceiver::failedFeedKeepsWhatWasShown_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("logged");
    QTest::newRow("unreachable") << "unreachable" << "connection error:";
    QTest::newRow("slow") << "slow" << "connection error:";
    QTest::newRow("server error") << "status 500" << "connection error:";
    QTest::newRow("HTML page") << "html" << "JSON parser error:";
    QTest::newRow("bare number") << "number" << "JSON parser error:";
}

void TestIssuesFromWebpageReceiver::failedFeedKeepsWhatWasShown()
{
    QFETCH(QString, failure);
    QFETCH(QString, logged);
    serveFeed(R"({"old": {"message": "Still here"}})");
    QWidget window;
    auto *zone = new GHelpZone(&window);
    auto *receiver = new IssuesFromWebpageReceiver;
    zone->addProvider(receiver);
    receiver->fetch(QString(), 2);
    QTRY_VERIFY(!zone->isEmpty());
    // Attached only after the good feed has arrived, so it counts nothing but announcements caused
    // by the failing fetch.
    QSignalSpy announced(receiver, &GHelpItemProvider::updateHelpItems);

    if (failure == QLatin1String("unreachable")) {
        // Listening and closing again yields a port that was free a moment ago, so the connection
        // should find nobody there.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        useAddress(QUrl(QStringLiteral("http://127.0.0.1:%1/news").arg(port)));
    } else if (failure == QLatin1String("slow")) {
        m_server->setReplies({{200, {}, true}});
    } else if (failure == QLatin1String("status 500")) {
        // The body is a valid feed on purpose: with status 500 its item must not be shown either.
        m_server->setReplies({{500, R"({"new": {"message": "x"}})", false}});
    } else if (failure == QLatin1String("html")) {
        m_server->setReplies({{200, "<html><body>Maintenance</body></html>", false}});
    } else {
        // A bare 42 is neither an object nor a list, and it is reported with the same prefix as
        // text that is no JSON at all.
        m_server->setReplies({{200, "42", false}});
    }
    if (failure == QLatin1String("slow"))
        receiver->setTransferTimeout(shortTransferTimeout);
    receiver->fetch(QString(), 2);
    // A failure sends no signal, so the log entry is the only sign that the fetch is over.
    QTRY_VERIFY(!m_log->messages(QStringLiteral("IssuesFromWebpageReceiver")).isEmpty());
    QVERIFY(m_log->messages(QStringLiteral("IssuesFromWebpageReceiver")).join('\n').contains(logged));
    QCOMPARE(announced.size(), 0);
    QCOMPARE(zone->boxes().first()->item().id(), QStringLiteral("old"));
}

void TestIssuesFromWebpageReceiver::onlyTheLatestFetchCounts()
{
    // Called for the address only; the next line replaces its reply.
    serveFeed({});
    // Replies are used up in order: the first request meets silence, the second gets the feed.
    m_server->setReplies({{200, {}, true}, {200, R"({"second": {"message": "2"}})", false}});
    QSignalSpy announced(m_receiver.get(), &GHelpItemProvider::updateHelpItems);
    QSignalSpy received(m_server.get(), &LoopbackHttpServer::requestReceived);
    m_receiver->setTransferTimeout(replacedRequestTimeout);
    // Started before the first fetch, so the wait at the end lasts until 500 ms past that
    // request's timeout. If 200 ms have gone by, it waits 3300 ms; after 3500 ms it does not wait
    // at all.
    QElapsedTimer sinceFirstFetch;
    sinceFirstFetch.start();
    m_receiver->fetch(QString(), 2);
    // The first request must have reached the server before the second starts, or the second could
    // be given the silent reply.
    QTRY_COMPARE(received.size(), 1);
    // The newer request gets more time, while the replaced one is still expected to end after its
    // own 3000 ms.
    m_receiver->setTransferTimeout(5000);
    m_receiver->fetch(QString(), 2);
    QTRY_COMPARE(announced.size(), 1);
    QCOMPARE(describe(itemsOf(announced, 0)), QStringList{"second:0:1"});

    // The replaced request runs out of time later: dropped without a word.
    QTest::qWait(int(qMax<qint64>(0, replacedRequestTimeout + 500 - sinceFirstFetch.elapsed())));
    QCOMPARE(announced.size(), 1);
    QVERIFY(m_log->messages(QStringLiteral("IssuesFromWebpageReceiver")).isEmpty());
}

void TestIssuesFromWebpageReceiver::splitTestVariantIsStoredOnlyOnceShown()
{
    // Stored beforehand, so this test keeps variant B and nothing new is drawn for it.
    GSettings().setSplitTest(QStringLiteral("kept"), QStringLiteral("B"));
    serveFeed(R"({
        "drawn": [{"treatment": "A", "message": "a"}, {"treatment": "B", "message": "b"}],
        "kept": [{"treatment": "A", "message": "a"}, {"treatment": "B", "message": "b"}],
        "notYet": [{"treatment": "A", "message": "a", "minDaysSinceFirstStart": 5},
                   {"treatment": "B", "message": "b", "minDaysSinceFirstStart": 5}]})");
    RecordingHelpUsage usage;
    QSignalSpy announced(m_receiver.get(), &GHelpItemProvider::updateHelpItems);
    m_receiver->fetch(QString(), 2);
    QTRY_COMPARE(announced.size(), 1);

    const QList<GHelpItem> items = itemsOf(announced, 0);
    QCOMPARE(describe(items), (QStringList{"drawn:0:1", "kept:0:1"}));
    // Which variant was drawn is not known in advance, so the test asks for it and derives the
    // message: "A" goes with "a", "B" with "b".
    const QString drawn = splitTestTreatment(QStringLiteral("drawn"), true);
    QCOMPARE(items.at(0).message(), drawn.toLower());
    QCOMPARE(items.at(1).message(), QStringLiteral("b"));

    GSettings settings;
    QCOMPARE(settings.splitTest(QStringLiteral("drawn")), drawn);
    QCOMPARE(settings.splitTest(QStringLiteral("kept")), QStringLiteral("B"));
    // A variant was drawn for notYet, but its item needs day 5 and today is day 0. The choice
    // therefore exists without being written to the settings.
    QVERIFY(hasSplitTestTreatment(QStringLiteral("notYet")));
    QVERIFY(!settings.hasSplitTest(QStringLiteral("notYet")));
    const QList<RecordingHelpUsage::Report> reports = usage.reports();
    // Only the newly drawn and shown test is reported, neither the one kept from before nor the
    // one still waiting.
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports.first().properties, (QJsonObject{{QStringLiteral("split test drawn"), drawn}}));
}

void TestIssuesFromWebpageReceiver::malformedSplitTestDrawsNothing()
{
    // The second variant has no treatment name. One bad variant rejects the whole split test,
    // although the first is complete, and it does so before anything is drawn.
    const QJsonArray variants{QJsonObject{{"treatment", "A"}, {"message", "a"}}, QJsonObject{{"message", "b"}}};
    QVERIFY(!IssuesFromWebpageReceiver::parseTreatment(QStringLiteral("broken"), variants).isValid());
    QVERIFY(!hasSplitTestTreatment(QStringLiteral("broken")));
    // Here the second element is a number. A different id keeps this check independent of the one
    // above.
    const QJsonArray notObjects{QJsonObject{{"treatment", "A"}, {"message", "a"}}, 3};
    QVERIFY(!IssuesFromWebpageReceiver::parseTreatment(QStringLiteral("broken2"), notObjects).isValid());
    QVERIFY(!hasSplitTestTreatment(QStringLiteral("broken2")));
}

void TestIssuesFromWebpageReceiver::withoutAddressNothingIsFetched()
{
    // No test address has been set, so fetch logs its warning before it returns and no waiting is
    // needed.
    m_receiver->fetch(QString(), 2);
    QVERIFY(m_log->messages(QStringLiteral("IssuesFromWebpageReceiver")).join('\n').contains("no address"));
    QVERIFY(m_server->requests().isEmpty());
}

QTEST_MAIN(TestIssuesFromWebpageReceiver)
#include "tst_issuesfromwebpagereceiver.moc"
