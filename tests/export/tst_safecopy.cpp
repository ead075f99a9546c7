/*
 * Tests copying design files onto a volume under a temporary name first, singly and in batches,
 * and the checks that explain why a copy failed. The file tests build a fresh folder tree, run the
 * copy, then compare the content and the complete listing of the target folder, so a stray
 * temporary file fails a test just as wrong bytes do. Failures are provoked by a process-wide hook
 * that is asked at each step and returns true to make that step fail; it has to be cleared again
 * before the next test. The later tests feed plain values to the classifying and counting
 * functions, and the last one replaces the system's volumes with fake ones.
 */
#include "export/safecopy.h"
#include "tests/support/childprocess.h"
#include "tests/support/fakevolumes.h"
#include "tests/support/temporarytree.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <sys/resource.h>

#include <csignal>
#include <cstdio>

// Makes the enum usable as the type of a test data column, so that addColumn and QFETCH can store
// and fetch it.
Q_DECLARE_METATYPE(SafeCopyStep)
Q_DECLARE_METATYPE(CopyFailureReason)

namespace {

// Gives an empty array both for an empty file and for one that cannot be opened. A test that
// expects empty content must therefore also show that the file exists, for example through
// entriesOf.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every entry of the folder, hidden ones included.
QStringList entriesOf(const QString &folder)
{
    // The hidden filter matters because the temporary names begin with a dot, and the system
    // filter also lists dangling links. A missing folder yields an empty list as well. The sort
    // gives a plain string order that the expected lists can rely on.
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

// Installs a failure hook for the lifetime of the object. The destructor also runs when a failed
// QVERIFY or QCOMPARE returns early from a test, so the hook cannot leak into the next one. It
// resets to no hook instead of restoring an earlier one, so scopes must not be nested. Whatever
// the lambda captures by reference must be declared before the scope.
struct FailureHookScope
{
    explicit FailureHookScope(std::function<bool(SafeCopyStep)> hook) { setSafeCopyFailureHook(std::move(hook)); }
    ~FailureHookScope() { setSafeCopyFailureHook({}); }
};

} // namespace

// Qt Test runs the private slots in the order declared here. A slot whose name ends in _data is
// not a test itself: it fills the table of rows for the slot of the same name, which then runs
// once for each row.
class SafeCopyTest : public QObject
{
    Q_OBJECT

private slots:
    void copiesContent_data();
    void copiesContent();
    void replacesExistingTarget();
    void keepsSourcePermissions();
    void failureAtEveryStepLeavesNoPartialFile_data();
    void failureAtEveryStepLeavesNoPartialFile();
    void shortWriteOnFullMediumKeepsOldTarget();
    void unremovableTargetStaysUnchanged();
    void missingSourceOrFolder();
    void linkAtTargetIsReplacedNotWrittenThrough();
    void batchPutsEveryFileInPlaceWithOneFlush();
    void failureInBatchKeepsOtherFiles_data();
    void failureInBatchKeepsOtherFiles();
    void uncommittedBatchLeavesNothing();
    void probeLeavesNothing();
    void probeFailures_data();
    void probeFailures();
    void isSameFile_data();
    void isSameFile();
    void classifyCopyFailure_data();
    void classifyCopyFailure();
    void copyFailureReasonText_data();
    void copyFailureReasonText();
    void netBytesNeeded_data();
    void netBytesNeeded();
    void snapshotReadsTheVolumeOfThePath();
};

void SafeCopyTest::copiesContent_data()
{
    // The sizes sit around the 65536-byte chunk: nothing to read, less than one chunk, a read that
    // ends exactly on the boundary, and 3 * 65536 + 17 = 196625 bytes, where a short last chunk
    // follows full ones.
    QTest::addColumn<qint64>("size");
    QTest::newRow("zero-byte source") << qint64(0);
    QTest::newRow("smaller than one chunk") << qint64(1000);
    QTest::newRow("exactly one chunk") << qint64(65536);
    QTest::newRow("several chunks and a remainder") << qint64(3 * 65536 + 17);
}

void SafeCopyTest::copiesContent()
{
    QFETCH(qint64, size);
    TemporaryTree tree;
    tree.file("source/design.pes", size).folder("stick");
    // Both texts start out filled, so the checks below prove that a successful copy clears them
    // and does not merely leave them alone.
    QString errorText = "stale";
    QString leftover = "stale";
    QVERIFY(copyFileViaTemporary(tree.path("source/design.pes"), tree.path("stick/design.pes"), &errorText, &leftover));
    QVERIFY(errorText.isEmpty());
    QVERIFY(leftover.isEmpty());
    // A file created by size alone holds the bytes of patternBytes for that size, so the expected
    // content can be computed again here without reading the source.
    QCOMPARE(contentOf(tree.path("stick/design.pes")), TemporaryTree::patternBytes(size));
    QCOMPARE(entriesOf(tree.path("stick")), QStringList{"design.pes"});
}

void SafeCopyTest::replacesExistingTarget()
{
    TemporaryTree tree;
    // The old file is far longer than the 11 new bytes. Writing over it without truncating would
    // leave a tail of 'o' behind and fail the comparison.
    tree.file("source/design.pes", "new content").file("stick/design.pes", QByteArray(5000, 'o'));
    QVERIFY(copyFileViaTemporary(tree.path("source/design.pes"), tree.path("stick/design.pes")));
    QCOMPARE(contentOf(tree.path("stick/design.pes")), QByteArray("new content"));
    QCOMPARE(entriesOf(tree.path("stick")), QStringList{"design.pes"});
}

void SafeCopyTest::keepsSourcePermissions()
{
    TemporaryTree tree;
    tree.file("source/design.pes", 10).folder("stick");
    // On Unix, QFile::permissions reports the rights of the owner and also those of the current
    // user. Both sets have to be named, or the comparison below would fail for a file owned by the
    // user running the test.
    const QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    QVERIFY(QFile::setPermissions(tree.path("source/design.pes"), permissions));
    QVERIFY(copyFileViaTemporary(tree.path("source/design.pes"), tree.path("stick/design.pes")));
    QCOMPARE(QFile::permissions(tree.path("stick/design.pes")), permissions);
}

void SafeCopyTest::failureAtEveryStepLeavesNoPartialFile_data()
{
    QTest::addColumn<SafeCopyStep>("step");
    QTest::addColumn<bool>("targetExisted");
    // Nine steps give 17 rows: eight run with and without an old target, and removing the target
    // runs only with one. SyncVolume is absent because it belongs to the batch tests further down.
    const QList<QPair<const char *, SafeCopyStep>> steps = {
        {"create temporary", SafeCopyStep::CreateTemporary}, {"open source", SafeCopyStep::OpenSource},
        {"read", SafeCopyStep::Read},       {"write", SafeCopyStep::Write},
        {"flush", SafeCopyStep::Flush},     {"sync file", SafeCopyStep::SyncFile},
        {"remove target", SafeCopyStep::RemoveTarget}, {"rename", SafeCopyStep::Rename},
        {"sync folder", SafeCopyStep::SyncFolder},
    };
    for (const auto &[name, step] : steps) {
        // Only an existing target is removed.
        if (step != SafeCopyStep::RemoveTarget)
            QTest::addRow("%s, new target", name) << step << false;
        QTest::addRow("%s, existing target", name) << step << true;
    }
}

// Whatever step fails, the design's name on the volume holds either the old
// file, the complete new one, or nothing: never a part of a file.
void SafeCopyTest::failureAtEveryStepLeavesNoPartialFile()
{
    QFETCH(SafeCopyStep, step);
    QFETCH(bool, targetExisted);
    TemporaryTree tree;
    // The new content has 196613 bytes and differs from the run of 'o' in the old one, so a
    // truncated or mixed file matches neither.
    const QByteArray newContent = TemporaryTree::patternBytes(3 * 65536 + 5);
    const QByteArray oldContent(70000, 'o');
    tree.file("source/design.pes", newContent).folder("stick");
    if (targetExisted)
        tree.file("stick/design.pes", oldContent);

    QString errorText;
    QString leftover;
    {
        // Fail the step the second time it comes, so that reads and writes
        // fail in the middle of the file.
        int seen = 0;
        // The counter rises only when the step under test is asked for. Reads and writes pass once
        // and fail on the second call, which 196613 bytes are enough to reach; the other steps
        // fail at their first call.
        FailureHookScope hook([&](SafeCopyStep asked) {
            if (asked != step)
                return false;
            ++seen;
            return (step == SafeCopyStep::Read || step == SafeCopyStep::Write) ? seen == 2 : true;
        });
        // The copy runs inside the inner block, so the hook is already cleared when the folder is
        // examined.
        QVERIFY(!copyFileViaTemporary(tree.path("source/design.pes"), tree.path("stick/design.pes"), &errorText,
                                      &leftover));
    }
    QVERIFY(!errorText.isEmpty());

    const QStringList entries = entriesOf(tree.path("stick"));
    const QByteArray atTarget = contentOf(tree.path("stick/design.pes"));
    if (step == SafeCopyStep::SyncFolder) {
        // The complete copy is in place; only its durability is unconfirmed.
        QCOMPARE(entries, QStringList{"design.pes"});
        QCOMPARE(atTarget, newContent);
        QVERIFY(leftover.isEmpty());
    } else if (step == SafeCopyStep::Rename && targetExisted) {
        // The old file is gone; the complete copy stays under its temporary name.
        QCOMPARE(entries.size(), 1);
        // The name is only known by its fixed start and six further characters, so the test checks
        // the prefix and the length and takes the rest from the folder listing.
        QVERIFY2(entries.first().startsWith(".hemloomZidididaz-copy-"), qPrintable(entries.first()));
        QCOMPARE(entries.first().size(), int(strlen(".hemloomZidididaz-copy-")) + 6);
        // The reported leftover must be the full path of that one entry, since it is how a caller
        // can find the only remaining copy of the design.
        QCOMPARE(leftover, tree.path("stick/" + entries.first()));
        QCOMPARE(contentOf(leftover), newContent);
    } else if (targetExisted) {
        // Steps up to and including the removal fail while the old file is still there, so it must
        // survive whole and the temporary file must be cleaned up.
        QCOMPARE(entries, QStringList{"design.pes"});
        QCOMPARE(atTarget, oldContent);
        QVERIFY(leftover.isEmpty());
    } else {
        // With no old file nothing has been lost, so even a failed rename removes the temporary
        // copy here, unlike the case with an existing target above.
        QCOMPARE(entries, QStringList());
        QVERIFY(leftover.isEmpty());
    }
}

// A medium that fills up part-way: the write comes up short for real
// (a file size limit in a child process stands in for the full stick).
void SafeCopyTest::shortWriteOnFullMediumKeepsOldTarget()
{
    TemporaryTree tree;
    tree.file("source/design.pes", 400000).file("stick/design.pes", "old design");
    const QString source = tree.path("source/design.pes");
    const QString target = tree.path("stick/design.pes");
    // The size limit and the signal setting apply to a whole process and a lowered hard limit
    // cannot normally be raised again, so they are confined to a child. Its variables are out of
    // reach for the test, which is why the result comes back as an exit code and the error text
    // through standard error.
    const ChildResult child = runInChild([&] {
        // Going over the file size limit raises SIGXFSZ, which would end the process by default.
        // When it is ignored, the write returns an error instead and the copy has to handle it.
        std::signal(SIGXFSZ, SIG_IGN);
        // The limit of 150000 bytes lies well inside the 400000-byte source, so part of the data
        // is written before the failure.
        const rlimit limit{150000, 150000};
        setrlimit(RLIMIT_FSIZE, &limit);
        QString errorText;
        QString leftover;
        const bool copied = copyFileViaTemporary(source, target, &errorText, &leftover);
        std::fprintf(stderr, "%s", qPrintable(errorText));
        // Exit code 0 means the copy was refused and left nothing over, 1 that it wrongly reported
        // success, and 2 that it failed but reported a leftover file.
        std::_Exit(copied ? 1 : leftover.isEmpty() ? 0 : 2);
    });
    QVERIFY(child.exitedNormally);
    QCOMPARE(child.exitCode, 0);
    QVERIFY2(!child.standardError.isEmpty(), "no error text");
    QCOMPARE(contentOf(target), QByteArray("old design"));
    QCOMPARE(entriesOf(tree.path("stick")), QStringList{"design.pes"});
}

void SafeCopyTest::unremovableTargetStaysUnchanged()
{
    // A folder with something in it where the design would go cannot be
    // removed, like a file held open by another program.
    TemporaryTree tree;
    tree.file("source/design.pes", 100).file("stick/design.pes/inside.txt", "kept");
    QString errorText;
    QString leftover;
    QVERIFY(!copyFileViaTemporary(tree.path("source/design.pes"), tree.path("stick/design.pes"), &errorText, &leftover));
    QVERIFY(!errorText.isEmpty());
    QVERIFY(leftover.isEmpty());
    QCOMPARE(contentOf(tree.path("stick/design.pes/inside.txt")), QByteArray("kept"));
    // The single entry is the folder itself; a temporary file left beside it would make a second
    // one.
    QCOMPARE(entriesOf(tree.path("stick")), QStringList{"design.pes"});
}

void SafeCopyTest::missingSourceOrFolder()
{
    TemporaryTree tree;
    // Here "stick" is a plain file, so nothing can be created below it, while "empty" is a real
    // folder in which a missing source must leave no trace.
    tree.file("source/design.pes", 100).file("stick", "a file where the folder should be").folder("empty");
    QString errorText;
    QVERIFY(!copyFileViaTemporary(tree.path("source/gone.pes"), tree.path("empty/gone.pes"), &errorText));
    QVERIFY(!errorText.isEmpty());
    QCOMPARE(entriesOf(tree.path("empty")), QStringList());

    // Without clearing it, the text from the first failure would satisfy the check after the
    // second.
    errorText.clear();
    QVERIFY(!copyFileViaTemporary(tree.path("source/design.pes"), tree.path("stick/design.pes"), &errorText));
    QVERIFY(!errorText.isEmpty());
}

void SafeCopyTest::linkAtTargetIsReplacedNotWrittenThrough()
{
    TemporaryTree tree;
    // Link targets are relative to the folder holding the link, hence the "../". The second link
    // points at a file that does not exist, and an existence check that follows links would report
    // nothing there although the name is taken.
    tree.file("source/design.pes", "new").file("elsewhere/precious.txt", "precious").link("stick/design.pes",
                                                                                      "../elsewhere/precious.txt");
    tree.link("stick/dangling.pes", "../elsewhere/nothing.txt");
    QVERIFY(copyFileViaTemporary(tree.path("source/design.pes"), tree.path("stick/design.pes")));
    QVERIFY(copyFileViaTemporary(tree.path("source/design.pes"), tree.path("stick/dangling.pes")));
    QCOMPARE(contentOf(tree.path("elsewhere/precious.txt")), QByteArray("precious"));
    QVERIFY(!QFileInfo(tree.path("stick/design.pes")).isSymLink());
    QCOMPARE(contentOf(tree.path("stick/design.pes")), QByteArray("new"));
    // Had the copy written through the dangling link, it would have created this file.
    QVERIFY(!QFileInfo::exists(tree.path("elsewhere/nothing.txt")));
    QCOMPARE(contentOf(tree.path("stick/dangling.pes")), QByteArray("new"));
}

void SafeCopyTest::batchPutsEveryFileInPlaceWithOneFlush()
{
    TemporaryTree tree;
    tree.file("source/a.pes", 70000).file("source/b.pes", 0).file("source/c.pes", "new c");
    tree.file("stick/c.pes", QByteArray(9000, 'o'));
    QList<SafeCopyStep> asked;
    // This hook injects nothing: it always returns false and just records the order of steps, so
    // that the flushes can be counted at the end.
    FailureHookScope hook([&](SafeCopyStep step) {
        asked.append(step);
        return false;
    });
    VolumeCopyBatch batch(tree.path("stick"));
    // The first argument is the caller's own tag, which comes back in the outcome. Starting at 7
    // keeps tags distinct from list positions.
    QVERIFY(batch.stage(7, tree.path("source/a.pes"), "a.pes"));
    QVERIFY(batch.stage(8, tree.path("source/b.pes"), "b.pes"));
    QVERIFY(batch.stage(9, tree.path("source/c.pes"), "c.pes"));
    QCOMPARE(batch.stagedCount(), 3);
    // Staged bytes are the sizes of the new files: 70000 + 0 + 5. The 9000 bytes of the old c.pes
    // are not subtracted.
    QCOMPARE(batch.stagedBytes(), qint64(70000 + 5));
    // Nothing takes its name before the batch is flushed.
    QCOMPARE(contentOf(tree.path("stick/c.pes")), QByteArray(9000, 'o'));
    // The four entries are the old c.pes and one temporary file for each of the three staged
    // designs.
    QCOMPARE(entriesOf(tree.path("stick")).size(), 4);

    const std::vector<VolumeCopyBatch::Outcome> outcomes = batch.commit();
    QCOMPARE(outcomes.size(), size_t(3));
    for (size_t i = 0; i < outcomes.size(); ++i) {
        // Outcomes come in the order of staging, so the tags read 7, 8, 9.
        QCOMPARE(outcomes[i].tag, int(7 + i));
        QVERIFY2(outcomes[i].copied, qPrintable(outcomes[i].errorText));
    }
    QCOMPARE(entriesOf(tree.path("stick")), (QStringList{"a.pes", "b.pes", "c.pes"}));
    QCOMPARE(contentOf(tree.path("stick/a.pes")), TemporaryTree::patternBytes(70000));
    // An empty result alone would not prove that b.pes exists; the folder listing above does.
    QCOMPARE(contentOf(tree.path("stick/b.pes")), QByteArray());
    QCOMPARE(contentOf(tree.path("stick/c.pes")), QByteArray("new c"));
    // One flush of the volume takes the place of a flush for each file, and the folder is flushed
    // once for all the renames.
    QCOMPARE(asked.count(SafeCopyStep::SyncVolume), 1);
    QCOMPARE(asked.count(SafeCopyStep::SyncFile), 0);
    QCOMPARE(asked.count(SafeCopyStep::SyncFolder), 1);
    QCOMPARE(batch.stagedCount(), 0);
    QCOMPARE(batch.stagedBytes(), qint64(0));
}

void SafeCopyTest::failureInBatchKeepsOtherFiles_data()
{
    QTest::addColumn<SafeCopyStep>("step");
    // The call of the step, counted from 1 over the whole batch, that is made to fail. The sources
    // are only a few bytes long, so the second call of a file's step belongs to b.pes.
    QTest::addColumn<int>("failingTime");
    QTest::addColumn<bool>("onlySecondFails");
    // True only where the old b.pes is already removed when the failure comes, so that its
    // complete copy stays under the temporary name.
    QTest::addColumn<bool>("secondLeftOver");
    // The volume flush fails, and the second file's own flush then tells
    // that its data is the one that did not reach the medium.
    QTest::newRow("data of the second file") << SafeCopyStep::SyncFile << 2 << true << false;
    QTest::newRow("removing the second old file") << SafeCopyStep::RemoveTarget << 2 << true << false;
    QTest::newRow("renaming the second file") << SafeCopyStep::Rename << 2 << true << true;
    QTest::newRow("writing the second file") << SafeCopyStep::Write << 2 << true << false;
    // The names are in place but not confirmed on the medium: no design of
    // the batch counts as copied.
    QTest::newRow("folder flush") << SafeCopyStep::SyncFolder << 1 << false << false;
}

// A failure in the middle of a batch costs the design it hit, and never
// leaves a design's name holding something other than a whole file.
void SafeCopyTest::failureInBatchKeepsOtherFiles()
{
    QFETCH(SafeCopyStep, step);
    QFETCH(int, failingTime);
    QFETCH(bool, onlySecondFails);
    QFETCH(bool, secondLeftOver);
    TemporaryTree tree;
    const QStringList names{"a.pes", "b.pes", "c.pes"};
    for (const QString &name : names) {
        tree.file("source/" + name, "new " + name.toUtf8());
        tree.file("stick/" + name, "old " + name.toUtf8());
    }
    int seen = 0;
    FailureHookScope hook([&](SafeCopyStep asked) {
        // A failed volume flush makes the batch flush its files one by one, and only then does
        // SyncFile come up at all. This return does not touch the counter, which counts SyncFile
        // calls alone.
        if (asked == SafeCopyStep::SyncVolume && step == SafeCopyStep::SyncFile)
            return true;
        // The count goes up only if the step matches, because && stops at the first false. Just
        // the one call fails: a third call gives 3 == 2, so c.pes goes through.
        return asked == step && ++seen == failingTime;
    });
    VolumeCopyBatch batch(tree.path("stick"));
    QList<int> staged;
    for (int i = 0; i < names.size(); ++i) {
        if (batch.stage(i, tree.path("source/" + names.at(i)), names.at(i)))
            staged.append(i);
    }
    std::vector<VolumeCopyBatch::Outcome> outcomes = batch.commit();
    if (step == SafeCopyStep::Write) {
        // Refused while written: never staged.
        QCOMPARE(staged, (QList<int>{0, 2}));
        // A refused file has no outcome of its own, so commit returns just tags 0 and 2. Adding a
        // made-up failure for tag 1 lines the list up with the names, and the loop below can treat
        // all rows alike.
        outcomes.insert(outcomes.begin() + 1, VolumeCopyBatch::Outcome{1, false, "Injected failure", {}});
    }
    QCOMPARE(outcomes.size(), size_t(3));

    for (int i = 0; i < names.size(); ++i) {
        const VolumeCopyBatch::Outcome &outcome = outcomes[size_t(i)];
        // In the folder flush row all three designs count as failed; in the other rows only index
        // 1, b.pes, does.
        const bool failed = onlySecondFails ? i == 1 : true;
        QCOMPARE(outcome.tag, i);
        QCOMPARE(outcome.copied, !failed);
        QCOMPARE(outcome.errorText.isEmpty(), !failed);
        const QByteArray atName = contentOf(tree.path("stick/" + names.at(i)));
        if (i == 1 && secondLeftOver) {
            QVERIFY(!QFileInfo::exists(tree.path("stick/b.pes")));
            QCOMPARE(contentOf(outcome.leftoverPath), QByteArray("new b.pes"));
        } else {
            QVERIFY(outcome.leftoverPath.isEmpty());
            // Old or new, but whole.
            const bool keepsOld = failed && onlySecondFails;
            // A design reported as failed may still hold its new content. In the folder flush row
            // failed is true but onlySecondFails is false, so keepsOld is false and "new a.pes" is
            // expected. When removing the second old file fails, b.pes must still read "old
            // b.pes".
            QCOMPARE(atName, (keepsOld ? "old " : "new ") + names.at(i).toUtf8());
        }
    }
    QStringList expected = names;
    if (secondLeftOver)
        expected = QStringList{"a.pes", "c.pes", QFileInfo(outcomes[1].leftoverPath).fileName()};
    // The leftover's name begins with a dot and sorts ahead of "a.pes", so the list needs the same
    // sort as entriesOf applies.
    expected.sort();
    QCOMPARE(entriesOf(tree.path("stick")), expected);
}

// A run that stops before its batch is committed (the batch simply goes
// away) leaves no temporary file and touches no design.
void SafeCopyTest::uncommittedBatchLeavesNothing()
{
    TemporaryTree tree;
    tree.file("source/a.pes", 100000).file("source/b.pes", 10).file("stick/b.pes", "old");
    {
        // The batch lives in a block of its own so that its destructor, which has to delete the
        // staged temporary files, runs before the folder is checked.
        VolumeCopyBatch batch(tree.path("stick"));
        QVERIFY(batch.stage(0, tree.path("source/a.pes"), "a.pes"));
        QVERIFY(batch.stage(1, tree.path("source/b.pes"), "b.pes"));
        // Two temporary files and the old b.pes show that there really was something to clean up.
        QCOMPARE(entriesOf(tree.path("stick")).size(), 3);
    }
    QCOMPARE(entriesOf(tree.path("stick")), QStringList{"b.pes"});
    QCOMPARE(contentOf(tree.path("stick/b.pes")), QByteArray("old"));
}

void SafeCopyTest::probeLeavesNothing()
{
    TemporaryTree tree;
    tree.folder("stick");
    QString errorText = "stale";
    QVERIFY(probeVolumeWritable(tree.path("stick"), &errorText));
    QVERIFY(errorText.isEmpty());
    QCOMPARE(entriesOf(tree.path("stick")), QStringList());
}

void SafeCopyTest::probeFailures_data()
{
    QTest::addColumn<QString>("folder");
    // The step is held as an int so that -1 can mark the rows in which no step is injected and the
    // folder itself is the cause of the failure.
    QTest::addColumn<int>("failingStep");
    QTest::newRow("folder is a file") << "file" << -1;
    QTest::newRow("folder missing") << "missing" << -1;
    QTest::newRow("create refused") << "stick" << int(SafeCopyStep::CreateTemporary);
    QTest::newRow("write refused") << "stick" << int(SafeCopyStep::Write);
    QTest::newRow("flush refused") << "stick" << int(SafeCopyStep::Flush);
}

void SafeCopyTest::probeFailures()
{
    QFETCH(QString, folder);
    QFETCH(int, failingStep);
    TemporaryTree tree;
    tree.folder("stick").file("file", "x");
    FailureHookScope hook([&](SafeCopyStep step) { return int(step) == failingStep; });
    QString errorText;
    QVERIFY(!probeVolumeWritable(tree.path(folder), &errorText));
    QVERIFY(!errorText.isEmpty());
    // The listing is taken from "stick" in all rows. In the injected ones it proves that a probe
    // failing after its file was created still removes that file.
    QCOMPARE(entriesOf(tree.path("stick")), QStringList());
}

void SafeCopyTest::isSameFile_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("same");
    QTest::newRow("one path twice") << "stick/a.pes" << "stick/a.pes" << true;
    QTest::newRow("dot and dot-dot resolved") << "stick/./sub/../a.pes" << "stick/a.pes" << true;
    QTest::newRow("link to the file") << "link.pes" << "stick/a.pes" << true;
    QTest::newRow("two files") << "stick/a.pes" << "stick/b.pes" << false;
    // Equal paths are not enough: with no file behind them the answer is false.
    QTest::newRow("missing file named twice") << "stick/none.pes" << "stick/none.pes" << false;
    QTest::newRow("differing in letter case") << "stick/a.pes" << "stick/A.pes" << false;
}

void SafeCopyTest::isSameFile()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, same);
    TemporaryTree tree;
    // The sub folder has to exist, because a Unix system resolves "sub/.." only through a real
    // folder. No A.pes is created, so the row on letter case compares a.pes with a name that has
    // no file on a case-sensitive file system.
    tree.file("stick/a.pes", 1).file("stick/b.pes", 1).folder("stick/sub").link("link.pes", "stick/a.pes");
    // Inside the class the test method hides the free function of the same name, so the leading ::
    // is required. The same holds for the three tests of free functions below.
    QCOMPARE(::isSameFile(tree.path(a), tree.path(b)), same);
}

void SafeCopyTest::classifyCopyFailure_data()
{
    // The rows fix the order in which causes are ruled out: volume gone, read-only, too little
    // space, and last the result of the probe. The "gone before read-only" row has all four
    // problems at once and must still report VolumeGone.
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("ready");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<qint64>("available");
    QTest::addColumn<qint64>("needed");
    QTest::addColumn<bool>("probe");
    QTest::addColumn<CopyFailureReason>("reason");
    using R = CopyFailureReason;
    QTest::newRow("not valid") << false << true << false << qint64(100) << qint64(0) << true << R::VolumeGone;
    QTest::newRow("not ready") << true << false << false << qint64(100) << qint64(0) << true << R::VolumeGone;
    QTest::newRow("gone before read-only") << false << false << true << qint64(0) << qint64(10) << false
                                           << R::VolumeGone;
    QTest::newRow("read-only") << true << true << true << qint64(100) << qint64(10) << true << R::VolumeReadOnly;
    QTest::newRow("too little space despite a good probe")
        << true << true << false << qint64(100) << qint64(101) << true << R::InsufficientSpace;
    // The limit is inclusive: 100 bytes needed with 100 available fits, while 101 in the row above
    // does not.
    QTest::newRow("fits, probe good") << true << true << false << qint64(100) << qint64(100) << true << R::NoFailure;
    // This row and the next need 0 bytes and differ only in the space left. With 1 byte free a
    // failed probe means WriteBlocked, with 0 free it is put down to space.
    QTest::newRow("probe failed with space left") << true << true << false << qint64(1) << qint64(0) << false
                                                  << R::WriteBlocked;
    QTest::newRow("probe failed on a full volume") << true << true << false << qint64(0) << qint64(0) << false
                                                   << R::InsufficientSpace;
}

void SafeCopyTest::classifyCopyFailure()
{
    QFETCH(bool, valid);
    QFETCH(bool, ready);
    QFETCH(bool, readOnly);
    QFETCH(qint64, available);
    QFETCH(qint64, needed);
    QFETCH(bool, probe);
    QFETCH(CopyFailureReason, reason);
    StorageSnapshot snapshot;
    snapshot.valid = valid;
    snapshot.ready = ready;
    snapshot.readOnly = readOnly;
    snapshot.bytesAvailable = available;
    QCOMPARE(::classifyCopyFailure(snapshot, needed, probe), reason);
}

void SafeCopyTest::copyFailureReasonText_data()
{
    // Plain numbers allow a value outside the enum, such as 99, and also pin the numeric values:
    // reordering the enumerators would fail these rows. The values 0 and 6 share the text
    // "unknown" with the out-of-range one.
    QTest::addColumn<int>("reason");
    QTest::addColumn<QString>("text");
    QTest::newRow("no failure") << 0 << "unknown";
    QTest::newRow("source missing") << 1 << "source missing";
    QTest::newRow("volume gone") << 2 << "volume gone";
    QTest::newRow("read only") << 3 << "volume read only";
    QTest::newRow("space") << 4 << "insufficient space";
    QTest::newRow("blocked") << 5 << "write blocked";
    QTest::newRow("copy error") << 6 << "unknown";
    QTest::newRow("out of range") << 99 << "unknown";
}

void SafeCopyTest::copyFailureReasonText()
{
    QFETCH(int, reason);
    QFETCH(QString, text);
    QCOMPARE(::copyFailureReasonText(CopyFailureReason(reason)), text);
}

void SafeCopyTest::netBytesNeeded_data()
{
    using Pairs = QList<QPair<qint64, qint64>>;
    // Each pair holds the size of the new file and then the size of the old file it replaces, 0 if
    // there is none.
    QTest::addColumn<Pairs>("pairs");
    QTest::addColumn<qint64>("needed");
    QTest::newRow("nothing") << Pairs() << qint64(0);
    // The sum is 10 - 0 + 5 - 40 = -25, which is raised to 0.
    QTest::newRow("replacing a larger file lowers the total, never below 0")
        << Pairs{{10, 0}, {5, 40}} << qint64(0);
    QTest::newRow("no pair clamped on its own") << Pairs{{10, 4}, {5, 0}} << qint64(11);
    // The sum is 100 + (5 - 40) = 65. Raising each pair to 0 on its own would give 100 and miss
    // the space that the smaller replacement frees.
    QTest::newRow("one smaller replacement among others") << Pairs{{100, 0}, {5, 40}} << qint64(65);
}

void SafeCopyTest::netBytesNeeded()
{
    using Pairs = QList<QPair<qint64, qint64>>;
    // The alias is needed because QFETCH is a macro: the comma inside the written-out pair type
    // would split its arguments.
    QFETCH(Pairs, pairs);
    QFETCH(qint64, needed);
    QCOMPARE(::netBytesNeeded(pairs), needed);
}

void SafeCopyTest::snapshotReadsTheVolumeOfThePath()
{
    FakeVolumes volumes;
    TemporaryTree tree;
    tree.folder("stick/sub");
    // The reference leads to the fake volume's own record, so setting readOnly afterwards changes
    // what the snapshot reports.
    Platform::VolumeInfo &stick = volumes.addStick(tree.path("stick"), "STICK", 1234);
    stick.readOnly = true;
    // The path lies below the mount point, so the volume has to be found from a folder inside it.
    const StorageSnapshot snapshot = takeStorageSnapshot(tree.path("stick/sub"));
    QVERIFY(snapshot.valid);
    QVERIFY(snapshot.ready);
    QVERIFY(snapshot.readOnly);
    QCOMPARE(snapshot.bytesAvailable, qint64(1234));

    volumes.remove(tree.path("stick"));
    // Once the fake volume is taken away, its folder still exists on disk but the snapshot must be
    // invalid.
    QVERIFY(!takeStorageSnapshot(tree.path("stick")).valid);
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file included after it
// is required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(SafeCopyTest)
#include "tst_safecopy.moc"
