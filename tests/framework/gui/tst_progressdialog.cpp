/*
 * Drives a ProgressDialog the way a long operation does: start() with a total, step() with
 * messages, a poll of abortState(), and showProgress() or hideProgress() around it. Each test
 * builds its own dialog and reads the bar, labels and button through child lookups. Cancel is
 * treated as a flag that Escape, the button, close() and reject() raise, that outlives
 * hideProgress() and that showProgress() lowers. Two tests replace the dialog's clock with a
 * shared counter, so that the pace of event processing doesn't depend on the machine's speed.
 */
#include "framework/gui/progressdialog.h"
#include "tests/support/showntext.h"

#include <QAtomicInt>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>

namespace {

// Milliseconds handed to the dialog by fakeClock(). Nothing resets it between tests, so a test
// that depends on the time must set it first.
qint64 fakeNow = 0;
qint64 fakeClock()
{
    return fakeNow;
}

QProgressBar *barOf(ProgressDialog &dialog)
{
    return dialog.findChild<QProgressBar *>();
}

// The message label is the plain progress window's own, made first.
QLabel *messageLabelOf(ProgressDialog &dialog)
{
    // findChildren() lists direct children in the order they were added, so both label helpers
    // depend on the order in which the dialog makes its labels.
    return dialog.findChildren<QLabel *>().at(0);
}

QLabel *headingLabelOf(ProgressDialog &dialog)
{
    return dialog.findChildren<QLabel *>().at(1);
}

// Whether a step let the event loop deliver a zero timer posted before it.
bool stepProcessedEvents(ProgressDialog &dialog)
{
    bool delivered = false;
    // The timer is due at once but fires only when the event loop runs, so the flag turns true
    // during step() only if step() itself processes events.
    QTimer::singleShot(0, &dialog, [&delivered] { delivered = true; });
    dialog.step(QString());
    // Drop what was not delivered, so the next probe starts clean.
    const bool result = delivered;
    // The result is copied before this call, which would set the flag in either case. The call
    // must come before the return because the lambda refers to a local variable that ends with
    // this function.
    QCoreApplication::processEvents();
    return result;
}

} // namespace

class TestProgressDialog : public QObject
{
    Q_OBJECT

private slots:
    void barFollowsStepsAndStopsAtItsMaximum_data();
    void barFollowsStepsAndStopsAtItsMaximum();
    void messagesNullKeepsEmptyClears();
    void cancelKeysAndCloseOnlyRaiseTheFlag();
    void showProgressClearsAnEarlierCancel();
    void eventsAreProcessedAtMostEveryHundredMilliseconds();
    void hideEmptiesTheHeading();
    void namesShowAsWritten_data();
    void namesShowAsWritten();
    void workerOnAnotherThreadSeesCancel();
};

void TestProgressDialog::barFollowsStepsAndStopsAtItsMaximum_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("value");

    QTest::newRow("steps within total") << 5 << 3 << 3;
    QTest::newRow("more steps than total stop at maximum") << 2 << 5 << 2;
    QTest::newRow("total zero is a busy bar at zero") << 0 << 3 << 0;
}

void TestProgressDialog::barFollowsStepsAndStopsAtItsMaximum()
{
    QFETCH(int, total);
    QFETCH(int, steps);
    QFETCH(int, value);

    ProgressDialog dialog;
    dialog.start(total);
    for (int i = 0; i < steps; ++i)
        dialog.step(QStringLiteral("file %1").arg(i));
    // With a total of 2 and 5 steps the bar must end at 2, and with a total of 0 the maximum must
    // stay 0, which Qt draws as a busy bar.
    QCOMPARE(barOf(dialog)->maximum(), total);
    QCOMPARE(barOf(dialog)->value(), value);
}

void TestProgressDialog::messagesNullKeepsEmptyClears()
{
    ProgressDialog dialog;
    dialog.start(3);
    dialog.step(QStringLiteral("rose.pes"));
    dialog.step(QString());
    QCOMPARE(messageLabelOf(dialog)->text(), QStringLiteral("rose.pes"));
    // This string is empty but not null, which is the difference step() has to notice. The
    // comparison below can't tell them apart, as QString counts null and empty as equal.
    dialog.step(QLatin1String(""));
    QCOMPARE(messageLabelOf(dialog)->text(), QString());

    dialog.step(QStringLiteral("tulip.dst"));
    // A new start() must also drop the message left by the previous run.
    dialog.start(4);
    QCOMPARE(messageLabelOf(dialog)->text(), QString());
}

void TestProgressDialog::cancelKeysAndCloseOnlyRaiseTheFlag()
{
    ProgressDialog dialog;
    dialog.showProgress();
    QCOMPARE(dialog.abortState(), 0);

    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(dialog.abortState(), 2);
    QVERIFY(dialog.isVisible());

    // Lowers the flag again, so that the 2 expected next can come only from the button and not
    // from the Escape before it.
    dialog.showProgress();
    dialog.findChild<QPushButton *>()->click();
    QCOMPARE(dialog.abortState(), 2);
    QVERIFY(dialog.isVisible());

    dialog.showProgress();
    // close() returns false when the close event is refused, so the window stays up while the
    // operation winds down.
    QVERIFY(!dialog.close());
    QCOMPARE(dialog.abortState(), 2);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), 0);
}

void TestProgressDialog::showProgressClearsAnEarlierCancel()
{
    ProgressDialog dialog;
    dialog.reject();
    dialog.hideProgress();
    // Without showProgress, the next operation still sees the old Cancel.
    QCOMPARE(dialog.abortState(), 2);
    dialog.showProgress();
    QCOMPARE(dialog.abortState(), 0);
}

void TestProgressDialog::eventsAreProcessedAtMostEveryHundredMilliseconds()
{
    ProgressDialog dialog;
    dialog.setClock(&fakeClock);
    dialog.start(10);

    // Processing happens here at 1000000. The steps at 1000050 and 1000100 are skipped and the one
    // at 1000101 is not, so the gap must exceed 100 ms and is measured from the last processing,
    // not from the last step.
    fakeNow = 1000000;
    QVERIFY(stepProcessedEvents(dialog)); // the first step always does
    fakeNow += 50;
    QVERIFY(!stepProcessedEvents(dialog));
    fakeNow += 50; // exactly 100 ms after the last processing
    QVERIFY(!stepProcessedEvents(dialog));
    fakeNow += 1;
    QVERIFY(stepProcessedEvents(dialog));
}

void TestProgressDialog::hideEmptiesTheHeading()
{
    ProgressDialog dialog;
    dialog.showProgress();
    dialog.setHeading(QStringLiteral("Scanning"));
    QVERIFY(headingLabelOf(dialog)->isVisible());
    QVERIFY(headingLabelOf(dialog)->font().bold());

    dialog.hideProgress();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(headingLabelOf(dialog)->text(), QString());
    // The dialog is shown again first, because a label in a hidden window is never visible and the
    // check below would then prove nothing.
    dialog.showProgress();
    dialog.setHeading(QString());
    QVERIFY(!headingLabelOf(dialog)->isVisible());
}

void TestProgressDialog::namesShowAsWritten_data()
{
    QTest::addColumn<QString>("name");
    for (const MarkupName &name : markupNames())
        QTest::newRow(name.row) << name.name;
}

// The steps name the designs they copy, load or match ("Copying file
// <b>tulip</b>.pes..."): read as markup, a name showed as a link or in bold.
void TestProgressDialog::namesShowAsWritten()
{
    QFETCH(QString, name);
    ProgressDialog dialog;
    dialog.setClock(&fakeClock);
    dialog.start(1);
    const QString message = name + QStringLiteral(" is being copied");
    dialog.step(message);
    // The markup characters must come out as text and produce no link, in the message as well as
    // in the heading.
    QCOMPARE(shownText(messageLabelOf(dialog)), message);
    QCOMPARE(shownLinks(messageLabelOf(dialog)), QStringList());
    dialog.setHeading(name);
    QCOMPARE(shownText(headingLabelOf(dialog)), name);
}

void TestProgressDialog::workerOnAnotherThreadSeesCancel()
{
    ProgressDialog dialog;
    dialog.showProgress();
    std::atomic<bool> sawCancel{false};
    std::atomic<int> polls{0};
    // The lambda holds references to the dialog and both atomics, so the thread has to end before
    // this function does; wait() below sees to that.
    QThread *worker = QThread::create([&] {
        // Bounded: a worker that never sees Cancel fails the test instead of hanging.
        for (int i = 0; i < 5000; ++i) {
            polls.fetch_add(1);
            if (dialog.abortState() != 0) {
                sawCancel = true;
                return;
            }
            QThread::msleep(1);
        }
    });
    worker->start();
    // Waits for a first poll, so that the click comes after the worker has started asking.
    QTRY_VERIFY(polls.load() > 0);
    dialog.findChild<QPushButton *>()->click();
    // 5000 polls with a 1 ms sleep take at least 5 s, so the 10 s limit leaves room for a worker
    // that never sees the flag.
    QVERIFY(worker->wait(10000));
    delete worker;
    QVERIFY(sawCancel.load());
}

QTEST_MAIN(TestProgressDialog)
#include "tst_progressdialog.moc"
