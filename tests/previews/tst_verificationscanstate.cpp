/*
 * Checks the decisions of a verification scan without processes, timers or files. Short scripts of
 * child events are played into a VerificationScanState, and the last returned action, the
 * snapshot, the remaining files and the completed count are compared with the expected values. A
 * second table feeds hand-made snapshots to verificationOutcome() to see what a finished scan
 * leads to, and the last test covers the properties sent with a metrics event. The state keeps
 * everything between calls, so one script can also be played in pieces on the same object.
 */
#include "previews/verificationoutcome.h"
#include "previews/verificationscanstate.h"

#include <QtTest>

namespace {

// Plays a script of what the current child does, one token per step:
// F (a "FILE" line), H<digest>, O, S, E (the "OK", "SKIP", "ERR" lines),
// X (the child crashed), N (it exited normally), T (per-file timeout),
// A (advance), C (cancel), Q (scan time limit). Returns the last action.
int play(VerificationScanState &state, const QString &script)
{
    // Stays -1 if the script has no event that returns an action. A and C leave it alone, so "F C
    // X" gives the action for X.
    int action = -1;
    for (const QString &token : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        switch (token.at(0).toLatin1()) {
        // The text after FILE is deliberately not a listed path. The state must take the name from
        // its own list, by position, so the culprit in "F Hd1 X" is "a".
        case 'F': action = state.handleLine("FILE whatever the child says"); break;
        // The rest of the token is the digest: "Hd1" becomes the line "HASH d1".
        case 'H': action = state.handleLine("HASH " + token.mid(1).toLatin1()); break;
        case 'O': action = state.handleLine("OK x"); break;
        case 'S': action = state.handleLine("SKIP x"); break;
        case 'E': action = state.handleLine("ERR x"); break;
        case 'X': action = state.handleChildFinished(true, 201); break;
        case 'N': action = state.handleChildFinished(false, 0); break;
        case 'T': action = state.handleFileTimeout(); break;
        case 'A': state.advance(); break;
        case 'C': state.cancel(); break;
        case 'Q': action = state.abortNoProgress(); break;
        // Ends the whole run, so that a typing error in a script cannot pass for a tested case.
        default: qFatal("bad token");
        }
    }
    return action;
}

// Gives each culprit as path:digest:kind, separated by spaces. A missing digest leaves its place
// empty, as in "a::crash", and no culprits give an empty text.
QString culpritsText(const VerificationScanState::Snapshot &snapshot)
{
    QStringList parts;
    for (const VerificationScanState::Culprit &c : snapshot.culprits)
        parts.append(c.path + QLatin1Char(':') + c.hash + QLatin1Char(':') + (c.timedOut ? "timeout" : "crash"));
    return parts.join(QLatin1Char(' '));
}

} // namespace

class TestVerificationScanState : public QObject
{
    Q_OBJECT

private slots:
    void scripts_data();
    void scripts();
    void runawayAfterCulpritLimit();
    void emptyListIsCompletedAtOnce();
    void currentFileFollowsTheList();
    void outcome_data();
    void outcome();
    void fileTypeProperties();
};

void TestVerificationScanState::scripts_data()
{
    // The enum values travel as int, so the table needs no metatype for them. "remaining" holds
    // the designs no child has begun yet, and "completed" counts the designs that are settled,
    // culprits included.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("culprits");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("unguarded");
    QTest::addColumn<QStringList>("remaining");
    QTest::addColumn<int>("completed");

    const QStringList ab{"a", "b"};
    using S = VerificationScanState;
    // F makes a the current design, Hd1 stores its digest and X blames it. b is still to do, so
    // the scan keeps running and asks for another child.
    QTest::newRow("crash after digest, designs follow") << ab << "F Hd1 X" << int(S::CulpritMoreToDo) << "a:d1:crash"
                                                         << int(S::Running) << "" << false << QStringList{"b"} << 1;
    // The same events with nothing left to read: the culprit is recorded and the scan is completed
    // in one step, with its own action for that.
    QTest::newRow("crash after digest on the last design") << QStringList{"a"} << "F Hd1 X" << int(S::CulpritScanDone)
                                                            << "a:d1:crash" << int(S::Completed) << "" << false
                                                            << QStringList{} << 1;
    // Without an H the culprit is known by path only. That sets unguarded, because a quarantine
    // entry needs a digest.
    QTest::newRow("crash while reading: no digest") << ab << "F X" << int(S::CulpritMoreToDo) << "a::crash"
                                                     << int(S::Running) << "" << true << QStringList{"b"} << 1;
    // O has closed a, so no design is current when the child crashes and nobody is blamed. The
    // next child starts with b.
    QTest::newRow("crash between designs relaunches after them") << ab << "F O X" << int(S::Relaunch) << ""
                                                                   << int(S::Running) << "" << false
                                                                   << QStringList{"b"} << 1;
    // ERR settles a design just as OK does. With both settled, even a crash at the end counts as a
    // completed scan.
    QTest::newRow("crash after the last design completes") << ab << "F O F E X" << int(S::Finish) << ""
                                                            << int(S::Completed) << "" << false << QStringList{} << 2;
    QTest::newRow("child without FILE is tried again") << ab << "X" << int(S::Relaunch) << "" << int(S::Running) << ""
                                                        << false << ab << 0;
    // One child without a FILE line is forgiven; the second in a row ends the scan, or it would
    // launch children for ever.
    QTest::newRow("second child without FILE aborts") << ab << "X A X" << int(S::Finish) << "" << int(S::Aborted)
                                                       << "no-progress" << false << ab << 0;
    // The first X is one failure. F O then settles a, so the next X does not count as a second,
    // and the last X is again the first of its kind. Without the reset the scan would abort here.
    QTest::newRow("progress resets the no-progress count") << QStringList{"a", "b", "c"} << "X A F O X A X" << int(S::Relaunch)
                                                            << "" << int(S::Running) << "" << false
                                                            << QStringList{"b", "c"} << 1;
    QTest::newRow("normal exit after every design") << ab << "F O F S N" << int(S::Finish) << "" << int(S::Completed)
                                                     << "" << false << QStringList{} << 2;
    // A child that exits normally with b unread is taken as cancelled: no relaunch and no culprit.
    QTest::newRow("normal exit before the end") << ab << "F O N" << int(S::Finish) << "" << int(S::Cancelled) << ""
                                                 << false << QStringList{"b"} << 1;
    QTest::newRow("timeout on a design") << ab << "F Hd1 T" << int(S::CulpritMoreToDo) << "a:d1:timeout"
                                          << int(S::Running) << "" << false << QStringList{"b"} << 1;
    // After a timeout the child's own end still arrives. It belongs to the culprit already
    // recorded, so it must neither blame a again nor count against b.
    QTest::newRow("late end after a timeout is ignored once") << ab << "F Hd1 T X" << int(S::NoAction)
                                                               << "a:d1:timeout" << int(S::Running) << "" << false
                                                               << QStringList{"b"} << 1;
    // A timeout before any FILE counts like an exit without one, so the second one aborts.
    QTest::newRow("timeout before any FILE twice aborts") << ab << "T A T" << int(S::Finish) << "" << int(S::Aborted)
                                                           << "no-progress" << false << ab << 0;
    // The list goes on across children: a is OK, b crashes with d2, and after A the next F means
    // c, not a. The normal exit then completes the scan with all three settled.
    QTest::newRow("next child works on the designs after the culprit")
        << QStringList{"a", "b", "c"} << "F O F Hd2 X A F O N" << int(S::Finish) << "b:d2:crash" << int(S::Completed)
        << "" << false << QStringList{} << 3;
    // a was begun, so it is no longer among the remaining, but it never ended, so completed stays
    // 0. The X after the cancel must not make it a culprit.
    QTest::newRow("cancel makes later events inert") << ab << "F C X" << int(S::NoAction) << "" << int(S::Cancelled)
                                                      << "" << false << ab.mid(1) << 0;
    // Running out of time for the whole scan says nothing about the current design, so a is not
    // blamed.
    QTest::newRow("scan time limit") << ab << "F Q" << int(S::Finish) << "" << int(S::Aborted) << "no-progress"
                                      << false << QStringList{"b"} << 0;
    // The second F finds no design in the list, so there is nothing to blame for the crash and the
    // count stays at 1.
    QTest::newRow("more FILE lines than listed blame nobody") << QStringList{"a"} << "F O F X" << int(S::Finish) << ""
                                                               << int(S::Completed) << "" << false << QStringList{}
                                                               << 1;
}

void TestVerificationScanState::scripts()
{
    QFETCH(QStringList, files);
    QFETCH(QString, script);
    // The limit of 20 culprits is far above what a row reaches, so no row can end as "runaway".
    VerificationScanState state(files, 20);
    QTEST(play(state, script), "action");
    const VerificationScanState::Snapshot snapshot = state.snapshot();
    QTEST(culpritsText(snapshot), "culprits");
    QTEST(int(snapshot.status), "status");
    QTEST(snapshot.reason, "reason");
    QTEST(snapshot.unguarded, "unguarded");
    QTEST(state.remainingFiles(), "remaining");
    QTEST(state.completedCount(), "completed");
}

void TestVerificationScanState::runawayAfterCulpritLimit()
{
    QStringList files;
    // 25 designs are more than the 21 crashes below, so the scan stops because of the limit and
    // not because the list has run out.
    for (int i = 0; i < 25; ++i)
        files.append(QString::number(i));
    VerificationScanState state(files, 20);
    for (int i = 0; i < 20; ++i) {
        QCOMPARE(play(state, "F Hd X"), int(VerificationScanState::CulpritMoreToDo));
        state.advance();
    }
    // The crash that goes over the limit is still recorded before the scan aborts: 20 crashes
    // pass, and the 21st, on the design named "20", ends it with 21 culprits.
    QCOMPARE(play(state, "F Hd X"), int(VerificationScanState::Finish));
    const VerificationScanState::Snapshot snapshot = state.snapshot();
    QCOMPARE(snapshot.status, VerificationScanState::Aborted);
    QCOMPARE(snapshot.reason, QStringLiteral("runaway"));
    QCOMPARE(snapshot.culprits.size(), 21);
    QCOMPARE(snapshot.culprits.last().path, QStringLiteral("20"));
}

void TestVerificationScanState::emptyListIsCompletedAtOnce()
{
    VerificationScanState state({}, 20);
    // The state is completed from the start, without any event. Later events are then inert and
    // cannot turn it into an abort.
    QCOMPARE(state.snapshot().status, VerificationScanState::Completed);
    QCOMPARE(play(state, "F"), int(VerificationScanState::NoAction));
    QCOMPARE(play(state, "X"), int(VerificationScanState::NoAction));
    QVERIFY(state.currentFile().isEmpty());
}

void TestVerificationScanState::currentFileFollowsTheList()
{
    VerificationScanState state({"a", "b"}, 20);
    // There is a current design only between its FILE line and the line or event that settles it,
    // which is what lets a crash between two designs blame nobody.
    QVERIFY(state.currentFile().isEmpty());
    play(state, "F");
    QCOMPARE(state.currentFile(), QStringLiteral("a"));
    play(state, "O");
    QVERIFY(state.currentFile().isEmpty());
    play(state, "F Hd X A F");
    QVERIFY(state.currentFile().isEmpty()); // b became the culprit; no design left
}

void TestVerificationScanState::outcome_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("unguarded");
    QTest::addColumn<int>("culprits");
    QTest::addColumn<QString>("flags"); // the set ones, in field order
    QTest::addColumn<QString>("reason");

    using S = VerificationScanState;
    // A culprit found before the cancel changes nothing: with no flag set, the crash marker stays
    // and previews are not resumed.
    QTest::newRow("cancelled") << int(S::Cancelled) << false << 1 << "" << "cancelled";
    QTest::newRow("aborted keeps its reason") << int(S::Aborted) << true << 2 << "" << "runaway";
    // The scan ran to its end, yet a culprit without a saved quarantine entry could crash the
    // program again, so this is treated like a failure.
    QTest::newRow("unguarded culprit") << int(S::Completed) << true << 1 << "" << "unguarded";
    // A completed scan resumes previews in both cases. Without a culprit the crash stays
    // unexplained and is counted; with culprits the count is reset and they are shown.
    QTest::newRow("completed without culprit") << int(S::Completed) << false << 0 << "clear resume count" << "";
    QTest::newRow("completed with culprits") << int(S::Completed) << false << 2 << "clear resume reset show" << "";
}

void TestVerificationScanState::outcome()
{
    QFETCH(int, status);
    QFETCH(bool, unguarded);
    QFETCH(int, culprits);
    VerificationScanState::Snapshot snapshot;
    snapshot.status = VerificationScanState::Status(status);
    snapshot.unguarded = unguarded;
    // Only an aborted snapshot brings its own reason. The texts "cancelled" and "unguarded"
    // expected in the table must come from verificationOutcome().
    snapshot.reason = status == VerificationScanState::Aborted ? QStringLiteral("runaway") : QString();
    for (int i = 0; i < culprits; ++i)
        snapshot.culprits.append({QStringLiteral("x.pes"), QStringLiteral("d"), false});

    const VerificationOutcome outcome = verificationOutcome(snapshot);
    // The words are added in a fixed order and compared as one text, so the flags in the table
    // must be written in the same order.
    QStringList flags;
    if (outcome.clearCrashMarker)
        flags << "clear";
    if (outcome.resumePreviews)
        flags << "resume";
    if (outcome.countUnexplainedCrash)
        flags << "count";
    if (outcome.resetCrashCount)
        flags << "reset";
    if (outcome.showCulprits)
        flags << "show";
    QTEST(flags.join(QLatin1Char(' ')), "flags");
    QTEST(outcome.reason, "reason");
}

void TestVerificationScanState::fileTypeProperties()
{
    // The suffix is put in lower case, so "Rose.PES" gives ".pes". Without a digest the md5 key is
    // left out altogether, not sent empty.
    const QHash<QString, QVariant> withoutDigest = fileTypeEventProperties(QStringLiteral("/d/Rose.PES"), QString());
    QCOMPARE(withoutDigest, (QHash<QString, QVariant>{{"file type", ".pes"}}));
    // The dot in the folder name "/d.x" must not be taken for a suffix; a file without one gives a
    // lone ".".
    const QHash<QString, QVariant> withDigest = fileTypeEventProperties(QStringLiteral("/d.x/rose"), QStringLiteral("ab"));
    QCOMPARE(withDigest, (QHash<QString, QVariant>{{"file type", "."}, {"md5", "ab"}}));
}

QTEST_GUILESS_MAIN(TestVerificationScanState)
#include "tst_verificationscanstate.moc"
