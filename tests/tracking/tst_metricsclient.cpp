/*
 * Drives the process-wide Metrics client from a report to the HTTP request that a loopback server
 * receives. Settings are fresh for each test, and most tests create the client through
 * ClientFixture. Reports made while statistics are on wait in a queue until startNetwork() and are
 * then posted as one JSON record per request. Posting needs the event loop, so the tests poll with
 * the QTRY macros and check absence after a short wait. The client, the event observer and the
 * link opener are process-wide state that has to be put back after use.
 */
#include "framework/core/gsettings.h"
#include "tests/support/loopbackhttpserver.h"
#include "tests/support/openedlinks.h"
#include "tests/support/recordinglogsink.h"
#include "tests/support/settingssandbox.h"
#include "tracking/filetypestatistics.h"
#include "tracking/metrics.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QThread>
#include <QtTest>

namespace {

// The process-wide client for one test, talking to a loopback server.
class ClientFixture
{
public:
    // The consent is stored before the client is created, so the client finds it in the settings
    // from its first moment. The address can only be set afterwards, on the instance. The network
    // stays unstarted on purpose: a test calls startNetwork() when it wants the queue to go out.
    explicit ClientFixture(bool enabled, const QString &client = QStringLiteral("12345678"))
    {
        GSettings().setSendStatisticsEnabled(enabled);
        Metrics::createInstance(client);
        metrics()->setServiceAddress(server.url(QStringLiteral("/p")));
    }
    // The body runs before the members are destroyed, so the client is gone before the server it
    // talks to.
    ~ClientFixture() { Metrics::destroyInstance(); }

    Metrics *metrics() const { return Metrics::instance(); }
    // The records the server received, parsed.
    QList<QJsonObject> records() const
    {
        QList<QJsonObject> result;
        // One entry per request: a body that is no JSON object gives an empty QJsonObject instead
        // of being left out, so indexes match those of requests().
        for (const LoopbackHttpServer::Request &request : server.requests())
            result.append(QJsonDocument::fromJson(request.body).object());
        return result;
    }
    // Records in the order the client stamped them.
    QList<QJsonObject> recordsInTimestampOrder() const
    {
        QList<QJsonObject> result = records();
        // Requests can overtake each other on the way, so their order of arrival proves nothing.
        // std::sort is not stable: records with equal stamps could come out in either order, and
        // the callers that index the result rely on distinct stamps.
        std::sort(result.begin(), result.end(), [](const QJsonObject &a, const QJsonObject &b) {
            return a.value(QStringLiteral("ts")).toDouble() < b.value(QStringLiteral("ts")).toDouble();
        });
        return result;
    }

    LoopbackHttpServer server;
};

} // namespace

class TestMetricsClient : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void nothingIsPostedWhileStatisticsAreOff();
    void eventsFromThreadsArriveAsRecordsAfterTheNetworkStarts();
    void requestCarriesTheServiceHeaders();
    void emptyEventIsStillARecord();
    void stalledServiceDoesNotHoldUpTheQuit();
    void waitReturnsAtOnceWithNothingPending();
    void timestampsOfOneSecondRise();
    void optRecords();
    void disablingDropsWhatWaits();
    void firstRunStoresAnIdAndKeepsIt();
    void decoratedLinks_data();
    void decoratedLinks();
    void openedLinksGoThroughTheOpener();
    void observerSeesAcceptedEventsOnly();
    void onlySafeServiceAddresses_data();
    void onlySafeServiceAddresses();
    void consentPresentationIsRememberedForItsText();
    void scanStatisticsArriveAsRangeLabels();

private:
    SettingsSandbox *m_sandbox = nullptr;
};

void TestMetricsClient::init()
{
    // QtTest calls init() before each test function and, for a data-driven one, before each row,
    // so no row sees the settings of another.
    m_sandbox = new SettingsSandbox;
}

void TestMetricsClient::cleanup()
{
    // The observer is set through a static function and does not go away with the client.
    // observerSeesAcceptedEventsOnly() installs one that refers to a local list, so it has to be
    // removed before anything else is submitted.
    Metrics::setEventObserver({});
    delete m_sandbox;
    m_sandbox = nullptr;
}

void TestMetricsClient::nothingIsPostedWhileStatisticsAreOff()
{
    ClientFixture fixture(false);
    Metrics::submitEvent(QStringLiteral("hlm quit"), {{QStringLiteral("grid scale factor"), 100}});
    Metrics::submitProperty(QStringLiteral("num files"), QStringLiteral("1-9"));
    fixture.metrics()->startNetwork();
    // Enabling later does not send what was reported while off.
    fixture.metrics()->setEnabled(true);
    // The one request is the record of switching on. Had the two earlier reports been kept, they
    // would be posted as well.
    QTRY_COMPARE(fixture.server.requests().size(), 1);
    fixture.metrics()->waitForPendingReplies();
    QCOMPARE(fixture.records().first().value(QStringLiteral("opt")).toString(), QStringLiteral("in"));
    // An event carries its name in "e"; a record of the opt-in choice has "opt" instead.
    QVERIFY(!fixture.records().first().contains(QStringLiteral("e")));
}

void TestMetricsClient::eventsFromThreadsArriveAsRecordsAfterTheNetworkStarts()
{
    ClientFixture fixture(true);
    constexpr int Threads = 3;
    constexpr int PerThread = 5;
    QList<QThread *> threads;
    for (int t = 0; t < Threads; ++t) {
        // Only t is captured; PerThread is a constexpr constant and can be used in the lambda
        // without a capture.
        threads.append(QThread::create([t] {
            for (int n = 0; n < PerThread; ++n)
                Metrics::submitEvent(QStringLiteral("worker"), {{QStringLiteral("thread"), t}, {QStringLiteral("n"), n}});
        }));
        threads.last()->start();
    }
    for (QThread *thread : std::as_const(threads)) {
        QVERIFY(thread->wait(10000));
        delete thread;
    }
    // Queued to the GUI thread, then queued again until the network starts.
    QTRY_COMPARE(fixture.metrics()->queuedRecordCount(), Threads * PerThread);
    // Time for a premature request to show itself. A count of zero taken at once would also hold
    // for a client that posts too early.
    QTest::qWait(50);
    QCOMPARE(fixture.server.requests().size(), 0);

    fixture.metrics()->startNetwork();
    // 3 threads with 5 events give 15 requests, because records are posted singly and not in
    // batches.
    QTRY_COMPARE(fixture.server.requests().size(), Threads * PerThread);
    QTRY_COMPARE(fixture.metrics()->pendingReplyCount(), 0);

    // The index is the thread and the value is the n expected from it next. Thread 1 has to show
    // 0, 1, 2, 3, 4 in this order, while records of the other threads may lie in between.
    QList<int> nextOfThread(Threads, 0);
    const QString userId = GSettings().statisticsUUID();
    for (const QJsonObject &record : fixture.recordsInTimestampOrder()) {
        // QJsonObject::keys() is sorted, so the list is alphabetical, and a surplus member fails
        // the test just as a missing one does.
        QCOMPARE(record.keys(), (QStringList{"c", "e", "p", "ts", "u"}));
        QCOMPARE(record.value("c").toString(), QStringLiteral("12345678"));
        QCOMPARE(record.value("u").toString(), userId);
        QCOMPARE(record.value("e").toString(), QStringLiteral("worker"));
        const QJsonObject properties = record.value("p").toObject();
        const int thread = properties.value("thread").toInt();
        // Each thread's events keep the order in which it reported them.
        QCOMPARE(properties.value("n").toInt(), nextOfThread[thread]++);
    }
    // Ending at 5 for each thread shows that no event was lost or sent twice.
    QCOMPARE(nextOfThread, QList<int>(Threads, PerThread));
}

void TestMetricsClient::requestCarriesTheServiceHeaders()
{
    ClientFixture fixture(true);
    fixture.metrics()->startNetwork();
    Metrics::submitEvent(QStringLiteral("save as pdf"), {{QStringLiteral("count"), QStringLiteral("2-9")}});
    QTRY_COMPARE(fixture.server.requests().size(), 1);
    const LoopbackHttpServer::Request request = fixture.server.requests().first();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.path, QByteArray("/p"));
    QCOMPARE(request.headers.value("user-agent"), QByteArray("mm-qt"));
    QCOMPARE(request.headers.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
    // Compact JSON: no blanks between the members.
    QVERIFY(request.body.startsWith("{\"c\":\"12345678\",\"e\":\"save as pdf\",\"p\":{\"count\":\"2-9\"},\"ts\":"));
}

void TestMetricsClient::emptyEventIsStillARecord()
{
    ClientFixture fixture(true);
    fixture.metrics()->startNetwork();
    Metrics::submitEvent(QString(), {});
    QTRY_COMPARE(fixture.server.requests().size(), 1);
    // An empty name and empty properties are left out, not sent as empty values, so "e" and "p"
    // are both missing.
    QCOMPARE(fixture.records().first().keys(), (QStringList{"c", "ts", "u"}));
}

void TestMetricsClient::stalledServiceDoesNotHoldUpTheQuit()
{
    ClientFixture fixture(true);
    // The third value makes the server take the request and withhold its reply, so the client's
    // reply object stays pending.
    fixture.server.setReplies({{200, QByteArray(), true}});
    // The deadline is in milliseconds and far below the 3000 allowed further down, so a slow
    // machine does not fail the test.
    fixture.metrics()->setFlushDeadline(300);
    fixture.metrics()->startNetwork();
    Metrics::submitEvent(QStringLiteral("hlm quit"), {});
    QTRY_COMPARE(fixture.server.requests().size(), 1);

    QElapsedTimer timer;
    timer.start();
    fixture.metrics()->waitForPendingReplies();
    // Generous bound: without the deadline the wait never ends.
    QVERIFY2(timer.elapsed() < 3000, qPrintable(QString::number(timer.elapsed())));
    // The wait gives up at the deadline but does not write the reply off: it still counts as
    // pending.
    QCOMPARE(fixture.metrics()->pendingReplyCount(), 1);
}

void TestMetricsClient::waitReturnsAtOnceWithNothingPending()
{
    ClientFixture fixture(true);
    // The long deadline makes the two outcomes easy to tell apart: a wait that ran it out would
    // take a full minute.
    fixture.metrics()->setFlushDeadline(60000);
    QElapsedTimer timer;
    timer.start();
    fixture.metrics()->waitForPendingReplies();
    // Half the deadline: busy cores stretch "at once", never to a minute.
    QVERIFY2(timer.elapsed() < 30000, qPrintable(QString::number(timer.elapsed())));
}

void TestMetricsClient::timestampsOfOneSecondRise()
{
    ClientFixture fixture(true);
    qint64 now = 1700000000;
    // The clock supplies whole seconds. It reads the local variable by reference, so changing now
    // moves the client's time without waiting.
    fixture.metrics()->setClock([&now] { return now; });
    QCOMPARE(fixture.metrics()->nextTimestamp(), 1700000000.0);
    QCOMPARE(fixture.metrics()->nextTimestamp(), 1700000000.001);
    QCOMPARE(fixture.metrics()->nextTimestamp(), 1700000000.002);
    now += 1;
    QCOMPARE(fixture.metrics()->nextTimestamp(), 1700000001.0);
}

void TestMetricsClient::optRecords()
{
    ClientFixture fixture(false);
    fixture.metrics()->startNetwork();
    // Switching on is recorded each time, even when statistics are on already, which gives the two
    // "in" records expected below.
    fixture.metrics()->setEnabled(true);
    fixture.metrics()->setEnabled(true);
    fixture.metrics()->setEnabled(false);
    QTRY_COMPARE(fixture.server.requests().size(), 3);
    QStringList opts;
    for (const QJsonObject &record : fixture.recordsInTimestampOrder()) {
        // Records of the choice carry neither an event name nor properties, so they cannot be
        // mistaken for a report.
        QVERIFY(!record.contains("e") && !record.contains("p"));
        opts.append(record.value("opt").toString());
    }
    QCOMPARE(opts, (QStringList{"in", "in", "out"}));
    // setEnabled() also writes the choice to the settings, where the next client will find it.
    QVERIFY(!GSettings().sendStatisticsEnabled());

    // Switching off again, never having been on since, sends nothing more.
    fixture.metrics()->setEnabled(false);
    // An unwanted fourth request would need the event loop to arrive, so it gets 100 ms before the
    // count is read again.
    QTest::qWait(100);
    QCOMPARE(fixture.server.requests().size(), 3);
}

void TestMetricsClient::disablingDropsWhatWaits()
{
    ClientFixture fixture(true);
    Metrics::submitEvent(QStringLiteral("hlm start"), {});
    // The report reaches the queue through the event loop, so the test waits for it. Switching off
    // earlier would not show that a queued record is dropped.
    QTRY_COMPARE(fixture.metrics()->queuedRecordCount(), 1);
    // Empties the queue of reports but leaves a record of the opt-out, which itself waits for
    // startNetwork().
    fixture.metrics()->setEnabled(false);
    fixture.metrics()->startNetwork();
    QTRY_COMPARE(fixture.server.requests().size(), 1);
    QTest::qWait(100);
    QCOMPARE(fixture.server.requests().size(), 1);
    QCOMPARE(fixture.records().first().value("opt").toString(), QStringLiteral("out"));
}

void TestMetricsClient::firstRunStoresAnIdAndKeepsIt()
{
    // Created without ClientFixture, because the fixture stores a consent first and this test
    // needs settings that nobody has written yet.
    Metrics::createInstance(QStringLiteral("12345678"));
    const QString id = GSettings().statisticsUUID();
    // The stored form is 32 lower-case hex digits, without the braces and dashes of a usual UUID
    // text.
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(id).hasMatch());
    // The first run writes the setting explicitly, with statistics off, and does not just rely on
    // a default when reading.
    QVERIFY(GSettings().contains(QStringLiteral("sendStatisticsEnabled")));
    QVERIFY(!GSettings().sendStatisticsEnabled());
    // An id is stored already, but the client does not give it out while statistics are off.
    QCOMPARE(Metrics::instance()->userId(), QString());
    Metrics::destroyInstance();

    // The second client stands for a later start of the program: it has to take the id it finds
    // and not make a new one.
    Metrics::createInstance(QStringLiteral("12345678"));
    QCOMPARE(GSettings().statisticsUUID(), id);
    Metrics::instance()->setEnabled(true);
    QCOMPARE(Metrics::instance()->userId(), id);
    Metrics::destroyInstance();
}

void TestMetricsClient::decoratedLinks_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("expected");

    // "ID" marks where the user id belongs. The real one differs from run to run and does not
    // exist yet while the rows are built.
    QTest::newRow("link without query") << true << "https://example.org/help" << "https://example.org/help?_mm=ID";
    QTest::newRow("link with query") << true << "https://example.org/help?a=1" << "https://example.org/help?a=1&_mm=ID";
    QTest::newRow("disabled leaves the link") << false << "https://example.org/help" << "https://example.org/help";
}

void TestMetricsClient::decoratedLinks()
{
    QFETCH(bool, enabled);
    QFETCH(QString, link);
    QFETCH(QString, expected);

    ClientFixture fixture(enabled);
    // Has to follow the fixture, since creating the client is what stores the id. The row with
    // statistics off contains no "ID" and passes through unchanged.
    expected.replace(QStringLiteral("ID"), GSettings().statisticsUUID());
    QCOMPARE(fixture.metrics()->decorateLink(link), expected);
}

// Handed straight to the desktop, any scheme was opened and a link that
// nothing opens was only logged; the program's opener checks and tells.
void TestMetricsClient::openedLinksGoThroughTheOpener()
{
    ClientFixture fixture(true);
    // Covers both schemes used below, so its empty list at the end shows that neither link was
    // handed straight to the desktop.
    OpenedLinks desktop({QStringLiteral("https"), QStringLiteral("javascript")});
    RecordingLogSink log;
    fixture.metrics()->openDecoratedLink(QStringLiteral("javascript:alert(1)"));
    // With no opener set by the test, the program's default one handles the link. The script link
    // is not opened but named in the log.
    QVERIFY(log.contains(QStringLiteral("javascript:alert(1)")));

    QList<QUrl> handed;
    const Metrics::LinkOpener previous =
        Metrics::setLinkOpener([&handed](const QUrl &url) { handed.append(url); });
    fixture.metrics()->openDecoratedLink(QStringLiteral("https://example.org/help?a=1"));
    // Restored before the comparisons, because a failing QCOMPARE returns from the function and
    // would leave an opener that refers to the dead local list.
    Metrics::setLinkOpener(previous);
    QCOMPARE(handed, QList<QUrl>{QUrl(QStringLiteral("https://example.org/help?a=1&_mm=") + fixture.metrics()->userId())});
    QVERIFY(desktop.urls.isEmpty());
}

void TestMetricsClient::observerSeesAcceptedEventsOnly()
{
    ClientFixture fixture(false);
    QStringList seen;
    Metrics::setEventObserver([&seen](const QString &event, const QJsonObject &) { seen.append(event); });
    Metrics::submitEvent(QStringLiteral("while off"), {});
    fixture.metrics()->setEnabled(true);
    Metrics::submitEvent(QStringLiteral("while on"), {});
    Metrics::submitProperty(QStringLiteral("k"), 1);
    // The property shows up with an empty event name. The record of switching on, which came
    // first, is not shown to the observer.
    QCOMPARE(seen, (QStringList{"while on", QString()}));
}

void TestMetricsClient::onlySafeServiceAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("https") << "https://stats.example.org/p" << true;
    QTest::newRow("http to loopback address") << "http://127.0.0.1:8080/p" << true;
    QTest::newRow("http to localhost") << "http://localhost:8080/p" << true;
    QTest::newRow("plain http elsewhere") << "http://stats.example.org/p" << false;
    QTest::newRow("http to a private address") << "http://192.168.1.2/p" << false;
    QTest::newRow("other scheme") << "ftp://stats.example.org/p" << false;
}

void TestMetricsClient::onlySafeServiceAddresses()
{
    QFETCH(QString, address);
    QFETCH(bool, accepted);
    QCOMPARE(isAcceptedStatisticsAddress(QUrl(address)), accepted);
}

void TestMetricsClient::consentPresentationIsRememberedForItsText()
{
    QVERIFY(Metrics::consentText().contains(QStringLiteral("<ul>")));
    QVERIFY(!Metrics::isTrackingAgreementPresented());
    Metrics::markTrackingAgreementPresented();
    Metrics::markTrackingAgreementPresented();
    QVERIFY(Metrics::isTrackingAgreementPresented());
    // The setting is a list of what was presented. Marking the same text twice must leave one
    // entry, or the list would grow with each presentation.
    QCOMPARE(GSettings().value(QStringLiteral("trackingAgreementPresented")).toStringList().size(), 1);
}

void TestMetricsClient::scanStatisticsArriveAsRangeLabels()
{
    ClientFixture fixture(true);
    FileTypeStatistics statistics;
    // Extensions come as wildcard patterns, while the event uses the bare suffix as its key:
    // "*.pes" is counted under "pes".
    statistics.setDesignExtensions({QStringLiteral("*.pes"), QStringLiteral("*.dst")});
    statistics.addFiles({QStringLiteral("/d/a.pes"), QStringLiteral("/d/b.PES"), QStringLiteral("/d/c.dst"),
                         QStringLiteral("/d/photo.jpg")});
    statistics.submit(12, 1000);
    fixture.metrics()->startNetwork();
    // Two events and two properties come from a single submit().
    QTRY_COMPARE(fixture.server.requests().size(), 4);

    const QList<QJsonObject> records = fixture.recordsInTimestampOrder();
    QCOMPARE(records[0].value("e").toString(), QStringLiteral("hlm project info"));
    const QJsonObject info = records[0].value("p").toObject();
    QCOMPARE(info.value("num smartfolders").toInt(), 12);
    // The event carries the exact numbers, 12 and 1000, whereas the properties further down carry
    // only a range for each.
    QCOMPARE(info.value("num files").toInt(), 1000);
    QVERIFY(info.value("sync time").isDouble());
    QCOMPARE(records[1].value("e").toString(), QStringLiteral("hlm found file types"));
    const QJsonObject types = records[1].value("p").toObject();
    // Four files of three types still give 53 members, so the event does not list just the types
    // it found.
    QCOMPARE(types.size(), 53);
    // a.pes and b.PES count together, so the case of a suffix does not matter.
    QCOMPARE(types.value("pes").toInt(), 2);
    QCOMPARE(types.value("dst").toInt(), 1);
    // The count of 12 falls into "10-49". The 1000 below is the lowest number of its range
    // "1000-4999", so a lower bound belongs to the range it opens.
    QCOMPARE(records[2].value("p").toObject(), (QJsonObject{{"num smartfolders", "10-49"}}));
    QCOMPARE(records[3].value("p").toObject(), (QJsonObject{{"num files", "1000-4999"}}));
    QVERIFY(!records[3].contains("e"));
}

QTEST_GUILESS_MAIN(TestMetricsClient)
#include "tst_metricsclient.moc"
