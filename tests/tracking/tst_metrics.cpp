/*
 * Exercises the static reporting calls of Metrics with no client instance and no network. Each
 * test puts a RecordingMetricsSink on the stack, reports through submitEvent or submitProperty,
 * and reads back what the sink recorded. A sink receives reports from its construction until its
 * destruction, so its scope decides what a test can see.
 */
#include "tests/support/recordingmetricssink.h"
#include "tracking/metrics.h"

#include <QJsonArray>
#include <QThread>
#include <QtTest>

class TestMetrics : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eventPropertiesTakeTheirJsonForm();
    void propertyRecordHasNoEventName();
    void reportsWithoutSinkAreDropped();
    void reportsFromOtherThreadsArrive();
};

void TestMetrics::eventPropertiesTakeTheirJsonForm()
{
    RecordingMetricsSink sink;
    Metrics::submitEvent(QStringLiteral("something happened"),
                         {{QStringLiteral("text"), QStringLiteral("abc")},
                          {QStringLiteral("count"), 3},
                          {QStringLiteral("big"), qint64(1) << 40},
                          {QStringLiteral("ratio"), 0.5},
                          {QStringLiteral("flag"), true},
                          {QStringLiteral("list"), QStringList{QStringLiteral("x")}}});

    const QList<RecordingMetricsSink::Report> reports = sink.reports();
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports.first().event, QStringLiteral("something happened"));
    // 2^40 (1099511627776) lies below 2^53, so its double form is exact and the comparison does
    // not hang on rounding.
    const QJsonObject expected{{QStringLiteral("text"), QStringLiteral("abc")},
                               {QStringLiteral("count"), 3},
                               {QStringLiteral("big"), double(qint64(1) << 40)},
                               {QStringLiteral("ratio"), 0.5},
                               {QStringLiteral("flag"), true},
                               {QStringLiteral("list"), QJsonArray{QStringLiteral("x")}}};
    QCOMPARE(reports.first().properties, expected);
}

void TestMetrics::propertyRecordHasNoEventName()
{
    RecordingMetricsSink sink;
    Metrics::submitProperty(QStringLiteral("num files"), QStringLiteral("10-49"));
    // A property travels in the same report type as an event: the event name is empty and the
    // property's name is the only key of the object.
    QCOMPARE(sink.events(), QStringList{QString()});
    QCOMPARE(sink.reports().first().properties, (QJsonObject{{QStringLiteral("num files"), QStringLiteral("10-49")}}));
}

void TestMetrics::reportsWithoutSinkAreDropped()
{
    {
        RecordingMetricsSink sink;
    }
    // The recorder put the previous (empty) sink back: nothing may be delivered.
    Metrics::submitEvent(QStringLiteral("lost"), {});
    Metrics::submitProperty(QStringLiteral("lost"), 1);
    // Installed after both reports, so it would catch them if they had been kept for a later sink
    // instead of being dropped.
    RecordingMetricsSink later;
    QVERIFY(later.reports().isEmpty());
}

void TestMetrics::reportsFromOtherThreadsArrive()
{
    RecordingMetricsSink sink;
    QList<QThread *> threads;
    for (int i = 0; i < 4; ++i) {
        threads.append(QThread::create([] {
            for (int n = 0; n < 100; ++n)
                Metrics::submitEvent(QStringLiteral("worker"), {{QStringLiteral("n"), n}});
        }));
        threads.last()->start();
    }
    for (QThread *thread : std::as_const(threads)) {
        QVERIFY(thread->wait(10000));
        delete thread;
    }
    // Four threads with 100 reports each. All of them are joined by now, and the test runs no
    // event loop in between, so a report must not depend on one to reach the sink.
    QCOMPARE(sink.propertiesOf(QStringLiteral("worker")).size(), 400);
}

QTEST_GUILESS_MAIN(TestMetrics)
#include "tst_metrics.moc"
