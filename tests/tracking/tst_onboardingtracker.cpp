/*
 * Follows recorded actions from OnboardingTracker into the recorder that exists between startup()
 * and shutdown(), and from there into the monitor window. Every test gets new sandboxed settings
 * from init(); startWith() then sets the environment variable, the statistics switch and the
 * metrics client before it starts the tracker. Tests read the result through recordedActions() or
 * the window's table. cleanup() undoes it all in the opposite direction, with the sandbox last.
 */
#include "framework/core/gsettings.h"
#include "framework/gui/gaction.h"
#include "tests/support/settingssandbox.h"
#include "tracking/gui/onboardingmonitorwindow.h"
#include "tracking/gui/onboardingtracker.h"
#include "tracking/metrics.h"
#include "tracking/onboardingrecorder.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QLabel>
#include <QtTest>

namespace {

// Holds a tracked action's three parts by value, so a list of them can still be compared after the
// recorder has gone.
struct Recorded
{
    QString context;
    QString action;
    QMap<QString, QString> details;
};

// Copies what the recorder holds at the moment of the call. Without a recorder the list is empty,
// so a size check fails instead of reading through a null pointer.
QList<Recorded> recordedActions()
{
    QList<Recorded> result;
    if (OnboardingRecorder *recorder = OnboardingRecorder::instance()) {
        for (const TrackedAction &action : recorder->actions())
            result.append({action.context, action.action, action.details});
    }
    return result;
}

} // namespace

class TestOnboardingTracker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void nothingIsKeptOutsideStartupAndShutdown();
    void statisticsRecordsBecomeMetricsActions();
    void namedActionsAreRecorded();
    void monitorShowsActionsLive();
    void monitorTellsWhyNothingIsRecorded();

private:
    void startWith(const QByteArray &transport, bool statistics);

    SettingsSandbox *m_sandbox = nullptr;
};

void TestOnboardingTracker::init()
{
    m_sandbox = new SettingsSandbox;
}

// Runs after each test, also after a failed check. A test may already have called shutdown()
// itself, so that call has to bear being repeated. The sandbox is deleted last, so the tracker and
// the metrics client end while it still exists.
void TestOnboardingTracker::cleanup()
{
    OnboardingTracker::shutdown();
    Metrics::destroyInstance();
    qunsetenv("HLM_ONBOARDING_LOG");
    delete m_sandbox;
}

// The transport and the statistics switch are written first, so both are in place when the metrics
// client is created and the tracker starts. A test calls this once, before it records anything it
// wants kept.
void TestOnboardingTracker::startWith(const QByteArray &transport, bool statistics)
{
    qputenv("HLM_ONBOARDING_LOG", transport);
    GSettings().setSendStatisticsEnabled(statistics);
    Metrics::createInstance(QStringLiteral("12345678"));
    OnboardingTracker::startup();
}

void TestOnboardingTracker::nothingIsKeptOutsideStartupAndShutdown()
{
    // Neither records nor touches a hook before startup.
    OnboardingTracker::record(QStringLiteral("Tags"), QStringLiteral("tag added"));
    // Shutting down what never started has to do no harm, and the record before it must not have
    // created a recorder.
    OnboardingTracker::shutdown();
    QVERIFY(!OnboardingRecorder::instance());

    // Statistics are off here, yet the action is kept: recording directly doesn't depend on that
    // switch.
    startWith("stdout", false);
    OnboardingTracker::record(QStringLiteral("Tags"), QStringLiteral("tag added"));
    QCOMPARE(recordedActions().size(), 1);
    OnboardingTracker::shutdown();
    QVERIFY(!OnboardingRecorder::instance());
    // A late record is dropped and must not bring the recorder back.
    OnboardingTracker::record(QStringLiteral("Tags"), QStringLiteral("tag removed"));
    QVERIFY(!OnboardingRecorder::instance());
}

void TestOnboardingTracker::statisticsRecordsBecomeMetricsActions()
{
    startWith("stdout", true);
    // One call with two properties yields two actions, and the event adds a third, hence the size
    // of 3. Values arrive as text: the number 12 as "12" and the boolean as "true".
    Metrics::submitProperties({{QStringLiteral("k1"), 12}, {QStringLiteral("k2"), true}});
    Metrics::submitEvent(QStringLiteral("save as pdf"), {{QStringLiteral("count"), QStringLiteral("2-9")}});
    const QList<Recorded> actions = recordedActions();
    QCOMPARE(actions.size(), 3);
    QCOMPARE(actions[0].context, QStringLiteral("Metrics"));
    QCOMPARE(actions[0].action, QStringLiteral("property 'k1'"));
    QCOMPARE(actions[0].details, (QMap<QString, QString>{{"value", "12"}}));
    QCOMPARE(actions[1].action, QStringLiteral("property 'k2'"));
    QCOMPARE(actions[1].details, (QMap<QString, QString>{{"value", "true"}}));
    // An event keeps its bare name and its own details, while a property is named in quotes and
    // puts its value under "value".
    QCOMPARE(actions[2].action, QStringLiteral("save as pdf"));
    QCOMPARE(actions[2].details, (QMap<QString, QString>{{"count", "2-9"}}));

    // With statistics off the client calls no observer.
    Metrics::instance()->setEnabled(false);
    Metrics::submitEvent(QStringLiteral("while off"), {});
    QCOMPARE(recordedActions().size(), 3);
}

void TestOnboardingTracker::namedActionsAreRecorded()
{
    startWith("stdout", false);
    // Only the object name counts. The action without one leaves no record even though it has a
    // text, and the other is recorded as 'refresh', not by its text "Refresh".
    GAction unnamed(QStringLiteral("Unnamed"), nullptr);
    GAction refresh(QStringLiteral("Refresh"), nullptr);
    refresh.setObjectName(QStringLiteral("refresh"));
    unnamed.trigger();
    refresh.trigger();
    const QList<Recorded> actions = recordedActions();
    QCOMPARE(actions.size(), 1);
    QCOMPARE(actions[0].context, QStringLiteral("Action"));
    QCOMPARE(actions[0].action, QStringLiteral("clicked 'refresh'"));
    QVERIFY(actions[0].details.isEmpty());

    OnboardingTracker::shutdown();
    refresh.trigger(); // the hook is gone with the recorder
}

void TestOnboardingTracker::monitorShowsActionsLive()
{
    // Three actions exist before the window is built, so it must fill itself from the recorder.
    // The later ones must reach it while it is open.
    startWith("stdout", false);
    OnboardingTracker::record(QStringLiteral("Tags"), QStringLiteral("one"));
    OnboardingTracker::record(QStringLiteral("Metrics"), QStringLiteral("two"),
                              {{QStringLiteral("b"), QStringLiteral("2")}, {QStringLiteral("a"), QStringLiteral("1")}});
    OnboardingTracker::record(QStringLiteral("metrics"), QStringLiteral("three"));

    OnboardingMonitorWindow window;
    QTableWidget *table = window.table();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->item(1, 2)->text(), QStringLiteral("two"));
    // The details were given as b, a but are shown in the order of their keys.
    QCOMPARE(table->item(1, 3)->text(), QStringLiteral("a=1, b=2"));
    QCOMPARE(table->item(1, 0)->foreground().color(), QColor(136, 136, 136));
    // Only the exact context is grey.
    QVERIFY(table->item(2, 0)->foreground().color() != QColor(136, 136, 136));

    OnboardingTracker::record(QStringLiteral("Tags"), QStringLiteral("four"));
    // Retries while events are processed, so the row may also arrive after record() has returned.
    QTRY_COMPARE(table->rowCount(), 4);
    QCOMPARE(table->item(3, 2)->text(), QStringLiteral("four"));

    // The button empties the table only; recording goes on, and the next action takes row 0.
    window.findChild<QPushButton *>()->click();
    QCOMPARE(table->rowCount(), 0);
    OnboardingTracker::record(QStringLiteral("Tags"), QStringLiteral("five"));
    QTRY_COMPARE(table->rowCount(), 1);
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("five"));

    // Columns keep their minimum, or grow to their contents.
    OnboardingTracker::record(QStringLiteral("Tags"), QString(200, QLatin1Char('w')));
    // Two hundred letters need more than 350 pixels, so the action column grows. The short
    // contexts in column 0 leave it at 100.
    QTRY_VERIFY(table->columnWidth(2) > 350);
    QCOMPARE(table->columnWidth(0), 100);
}

void TestOnboardingTracker::monitorTellsWhyNothingIsRecorded()
{
    // The transport "off" alone disables tracking, though statistics are on. The window then has
    // no table, only a label with the reason.
    startWith("off", true);
    OnboardingMonitorWindow window;
    QVERIFY(!window.table());
    QLabel *label = window.findChild<QLabel *>();
    QVERIFY(label);
    QCOMPARE(label->text(),
             QStringLiteral("Onboarding tracking is disabled this session.\n\nReason: HLM_ONBOARDING_LOG=off"));
}

QTEST_MAIN(TestOnboardingTracker)
#include "tst_onboardingtracker.moc"
