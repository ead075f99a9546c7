/*
 * Runs library scans against real temporary folders and checks what they do to the records of a
 * project. A scan has two phases: scanSmartFolders or scanFolders walks the disk and sorts paths
 * into new, present and missing, then applyScanResult edits the library. The tests look at the
 * counts and path sets after the first phase, and at the records, undo stack, progress steps and
 * metrics after the second. Recorders for log, metrics and messages are local objects created
 * before the scan they observe. Much of the checking concerns records that must survive because
 * their folder is empty, gone, unlistable or was not scanned.
 */
#include "framework/properties/gundostack.h"
#include "library/folderstate.h"
#include "library/ifile.h"
#include "library/project.h"
#include "library/projectsynchronizer.h"
#include "tests/support/fileaccessrestriction.h"
#include "tests/support/libraryfixture.h"
#include "tests/support/recordinglogsink.h"
#include "tests/support/recordingcriticalmessages.h"
#include "tests/support/recordingmetricssink.h"
#include "tests/support/recordingprogresslistener.h"
#include "tests/support/temporarytree.h"

#include <QUndoStack>
#include <QtTest>

namespace {

// No zip here: statisticsAfterApply depends on .zip being a file type that is not a design. The
// patterns are lower case, yet names such as drawing.PES are expected to match.
const QStringList DesignPatterns{"*.pes", "*.pec", "*.dst", "*.xxx", "*.exp", "*.sew", "*.jef",
                                 "*.hus", "*.vp3", "*.vip", "*.pcs", "*.shv", "*.emd"};
// Time and Seconds are the same instant, once for writing files and once for records. Change one
// without the other and unchanged files would look touched.
const QDateTime Time = QDateTime::fromSecsSinceEpoch(1600000000);
const quint64 Seconds = 1600000000;
// Stands for a hash computed earlier. A scan that rewrites a record empties its hash, so finding
// Digest still there shows the record was left alone.
const QByteArray Digest = QByteArray(16, 'd');

// Turns paths relative to the tree into full ones. A set is returned because the scan reports
// sets, so the tests do not depend on the order of the walk.
QSet<QString> pathSet(const TemporaryTree &tree, const QStringList &relative)
{
    QSet<QString> paths;
    for (const QString &path : relative)
        paths.insert(tree.path(path));
    return paths;
}

} // namespace

class TestProjectSynchronizer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scanClassifiesAndApplies();
    void libraryFolderWithoutDesignsKeepsItsRecords_data();
    void libraryFolderWithoutDesignsKeepsItsRecords();
    void designMovedOutOfAFolderLeftWithoutDesigns_data();
    void designMovedOutOfAFolderLeftWithoutDesigns();
    void recordsOutsideEveryFolderAreMissing();
    void presentRecordsRewritten_data();
    void presentRecordsRewritten();
    void pathsDifferingInCaseAreMissingAndNew();
    void partialScanNeverReportsMissing();
    void cancelDuringWalkLeavesLibraryUntouched();
    void cancelDuringApplyKeepsWhatWasAdded();
    void applyStepsCountNewAndPresent();
    void rescanWithNothingChangedChangesNothing();
    void emptyNewFileFromEpochIsAdded();
    void errorDuringApplyIsShownAndEarlierEditsStay();
    void undoAfterRemovingScanTouchesNothingGone();
    void unlistableFolderKeepsItsRecords();
    void statisticsAfterApply();
    void constructorCreatesPreviewsFolder();
    void folderTests_data();
    void folderTests();
};

// Takes one library through both phases with a file of each kind: unchanged, touched, new, gone
// and ignored.
void TestProjectSynchronizer::scanClassifiesAndApplies()
{
    TemporaryTree tree;
    // Of the twelve files five count as designs. The .bak and .txt names match no pattern, names
    // starting with a dot are skipped, and so is anything below .git, __MACOSX, .svn or _vti_cnf,
    // however deep that folder lies.
    tree.file(QStringLiteral("lib/same.pes"), 10, Time)
        .file(QStringLiteral("lib/touched.dst"), 10, Time.addSecs(60))
        .file(QStringLiteral("lib/sub/new.jef"), 5, Time)
        .file(QStringLiteral("lib/drawing.PES"), 7, Time)
        .file(QStringLiteral("lib/drawing.pes.bak"))
        .file(QStringLiteral("lib/readme.txt"))
        .file(QStringLiteral("lib/.hidden.pes"))
        .file(QStringLiteral("lib/.git/a.pes"))
        .file(QStringLiteral("lib/deep/__MACOSX/b.pes"))
        .file(QStringLiteral("lib/x/y/.svn/c.pes"))
        .file(QStringLiteral("lib/_vti_cnf/d.pes"))
        .file(QStringLiteral("lib/__macosx/e.pes")); // folder names compare exactly
    LibraryFixture library;
    library.project->setSmartFolders({tree.path(QStringLiteral("lib"))}, QStringLiteral("add directory"));
    library.addRecord(tree.path(QStringLiteral("lib/same.pes")), 10, Seconds, Digest)->setNotes(QStringLiteral("kept"));
    library.addRecord(tree.path(QStringLiteral("lib/touched.dst")), 10, Seconds, Digest);
    library.addRecord(tree.path(QStringLiteral("lib/gone.pes")), 3, Seconds);

    RecordingProgressListener listener;
    ProjectSynchronizer synchronizer(library.project, &listener, false);
    synchronizer.scanSmartFolders(DesignPatterns);

    QVERIFY(synchronizer.walkCompleted());
    // Only the walk has run, so the first range announced is the walk's. value(0) gives 0 when
    // nothing was announced, which fails the comparison instead of reading past the end.
    QCOMPARE(listener.starts.value(0), 10000);
    QCOMPARE(synchronizer.newPaths(), pathSet(tree, {"lib/sub/new.jef", "lib/drawing.PES", "lib/__macosx/e.pes"}));
    QCOMPARE(synchronizer.presentPaths(), pathSet(tree, {"lib/same.pes", "lib/touched.dst"}));
    QCOMPARE(synchronizer.missingPaths(), pathSet(tree, {"lib/gone.pes"}));
    QCOMPARE(synchronizer.missingFileCount(), qint64(1));
    QVERIFY(synchronizer.missingFolders().isEmpty());
    QCOMPARE(library.paths().size(), 3); // nothing applied yet

    synchronizer.applyScanResult(true);
    QCOMPARE(synchronizer.removedCount(), 1);
    QCOMPARE(synchronizer.addedCount(), 3);
    QCOMPARE(synchronizer.changedCount(), 1);
    // The total is 1 removed + 3 added + 1 changed.
    QCOMPARE(synchronizer.changeCount(), 5);
    QStringList paths = library.paths();
    // Plain string order compares character codes, so "_" (95) comes before "d" (100) and __macosx
    // leads the expected list.
    std::sort(paths.begin(), paths.end());
    QCOMPARE(paths, QStringList(tree.path(QStringLiteral("lib/__macosx/e.pes")))
                        << tree.path(QStringLiteral("lib/drawing.PES")) << tree.path(QStringLiteral("lib/same.pes"))
                        << tree.path(QStringLiteral("lib/sub/new.jef")) << tree.path(QStringLiteral("lib/touched.dst")));

    const QSharedPointer<IFile> same = library.record(tree.path(QStringLiteral("lib/same.pes")));
    // Size and time match the record, so neither the hash nor the user's notes may be touched.
    QCOMPARE(same->contentHash(), Digest);
    QCOMPARE(same->notes(), QStringLiteral("kept"));
    const QSharedPointer<IFile> touched = library.record(tree.path(QStringLiteral("lib/touched.dst")));
    QCOMPARE(touched->modificationDate(), Seconds + 60);
    // The file is 60 seconds newer than its record, so the old hash may no longer fit the content
    // and is emptied along with the new time being stored.
    QVERIFY(touched->contentHash().isEmpty());
    const QSharedPointer<IFile> added = library.record(tree.path(QStringLiteral("lib/drawing.PES")));
    QCOMPARE(added->fileSize(), quint64(7));
    QCOMPARE(added->modificationDate(), Seconds);
    QVERIFY(added->contentHash().isEmpty());
    QVERIFY(added->notes().isEmpty());
    QCOMPARE(library.project->undoStack()->count(), 2); // the folder edit and the notes only
}

void TestProjectSynchronizer::libraryFolderWithoutDesignsKeepsItsRecords_data()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("folder without designs") << "empty";
    QTest::newRow("folder that does not exist") << "gone";
    QTest::newRow("folder that is a file") << "file";
}

// A library folder in which no design is found is reported as missing itself, and its records are
// kept instead of being counted as missing files.
void TestProjectSynchronizer::libraryFolderWithoutDesignsKeepsItsRecords()
{
    QFETCH(QString, state);
    TemporaryTree tree;
    tree.file(QStringLiteral("good/a.pes"), 4, Time);
    // For "gone" neither branch runs, so the path is listed as a library folder but never created.
    if (state == QLatin1String("empty"))
        tree.file(QStringLiteral("bad/readme.txt"));
    else if (state == QLatin1String("file"))
        tree.file(QStringLiteral("bad"));
    const QString bad = tree.path(QStringLiteral("bad"));
    LibraryFixture library;
    library.project->setSmartFolders({tree.path(QStringLiteral("good")), bad}, QString());
    library.addRecordOf(tree.path(QStringLiteral("good/a.pes")));
    library.addRecord(bad + QStringLiteral("/x.pes"));
    // One record sits directly in the folder and one in a subfolder, since the protection has to
    // reach every depth.
    library.addRecord(bad + QStringLiteral("/sub/y.pes"));

    ProjectSynchronizer synchronizer(library.project, nullptr, false);
    synchronizer.scanSmartFolders(DesignPatterns);
    QCOMPARE(synchronizer.missingFolders(), QStringList{bad});
    QCOMPARE(synchronizer.missingFileCount(), qint64(0));
    synchronizer.applyScanResult(true);
    // One record from the good folder and two from the bad one: all three stay, and nothing counts
    // as a change.
    QCOMPARE(library.paths().size(), 3);
    QCOMPARE(synchronizer.changeCount(), 0);
}

// Five states of folder a, each tried with a full rescan and with a scan of b alone, give ten
// rows. The record moves only where a still holds some design, recorded or not, because that shows
// the folder is really there.
void TestProjectSynchronizer::designMovedOutOfAFolderLeftWithoutDesigns_data()
{
    QTest::addColumn<bool>("rescan"); // else a scan of the other folder only
    QTest::addColumn<QString>("leftInA");
    QTest::addColumn<bool>("recordMoves");
    for (const bool rescan : {true, false}) {
        const char *kind = rescan ? "rescan" : "scan of b";
        QTest::addRow("%s, a keeps another file", kind) << rescan << "readme.txt" << false;
        // The slash at the end tells the test to create a folder instead of a file.
        QTest::addRow("%s, a keeps an empty folder", kind) << rescan << "sub/" << false;
        QTest::addRow("%s, a keeps nothing", kind) << rescan << "" << false;
        QTest::addRow("%s, a keeps a recorded design", kind) << rescan << "tulip.pes" << true;
        QTest::addRow("%s, a keeps a design not recorded yet", kind) << rescan << "lily.pes" << true;
    }
}

// a/rose.pes, with a note, a tag and the favourite flag, is moved into b. A
// folder left without designs may be an unplugged stick's mount point, so its
// record stays; the design in b used to come without the notes.
void TestProjectSynchronizer::designMovedOutOfAFolderLeftWithoutDesigns()
{
    QFETCH(bool, rescan);
    QFETCH(QString, leftInA);
    QFETCH(bool, recordMoves);
    TemporaryTree tree;
    // b/rose.pes has the 12 bytes and the time that the record of a/rose.pes holds, which is what
    // lets the two be matched. other.pes is recorded below, leaving rose.pes as the only new
    // design in b.
    tree.file(QStringLiteral("b/rose.pes"), 12, Time).file(QStringLiteral("b/other.pes"), 7, Time).folder("a");
    if (leftInA.endsWith(QLatin1Char('/')))
        tree.folder(QStringLiteral("a/") + leftInA);
    else if (!leftInA.isEmpty())
        tree.file(QStringLiteral("a/") + leftInA, 3, Time);
    const QString a = tree.path(QStringLiteral("a"));
    const QString b = tree.path(QStringLiteral("b"));
    LibraryFixture library;
    library.project->setSmartFolders({a, b}, QString());
    library.addRecordOf(tree.path(QStringLiteral("b/other.pes")));
    // Only tulip.pes gets a record; lily.pes stays unrecorded, so that row shows that the design
    // on disk counts, not the record.
    if (leftInA == QLatin1String("tulip.pes"))
        library.addRecordOf(tree.path(QStringLiteral("a/tulip.pes")));
    const QSharedPointer<IFile> record = library.addRecord(tree.path(QStringLiteral("a/rose.pes")), 12, Seconds);
    record->setNotes(QStringLiteral("for Anna"));
    record->setTags({QStringLiteral("flowers")});
    record->setFavorite(true);

    ProjectSynchronizer synchronizer(library.project, nullptr, false);
    if (rescan)
        synchronizer.scanSmartFolders(DesignPatterns);
    else
        synchronizer.scanFolders({b}, DesignPatterns);
    synchronizer.applyScanResult(true);

    const QSharedPointer<IFile> inB = library.record(tree.path(QStringLiteral("b/rose.pes")));
    QVERIFY(inB);
    QCOMPARE(inB->notes(), QStringLiteral("for Anna"));
    QCOMPARE(inB->tags(), QStringList{QStringLiteral("flowers")});
    QVERIFY(inB->isFavorite());
    // On a move the very same object now carries the new path. Otherwise b gets a record of its
    // own with the notes, tags and favourite flag copied into it.
    QCOMPARE(inB == record, recordMoves);
    QCOMPARE(synchronizer.movedCount(), recordMoves ? 1 : 0);
    // Out of reach, the record waits for the folder as it was.
    QCOMPARE(library.record(tree.path(QStringLiteral("a/rose.pes"))) == record, !recordMoves);
    QCOMPARE(record->notes(), QStringLiteral("for Anna"));
}

// A record counts as missing when no library folder covers it, even if its file is still on disk.
void TestProjectSynchronizer::recordsOutsideEveryFolderAreMissing()
{
    TemporaryTree tree;
    tree.file(QStringLiteral("lib/a.pes"), 4, Time).file(QStringLiteral("elsewhere/b.pes"), 5, Time);
    LibraryFixture library;
    library.project->setSmartFolders({tree.path(QStringLiteral("lib"))}, QString());
    library.addRecordOf(tree.path(QStringLiteral("lib/a.pes")));
    // This file exists and matches its record in size and time; only its place outside lib makes
    // it missing.
    library.addRecordOf(tree.path(QStringLiteral("elsewhere/b.pes")));

    ProjectSynchronizer synchronizer(library.project, nullptr, false);
    synchronizer.scanSmartFolders(DesignPatterns);
    QCOMPARE(synchronizer.missingPaths(), pathSet(tree, {"elsewhere/b.pes"}));
    synchronizer.applyScanResult(true);
    QCOMPARE(library.paths(), QStringList{tree.path(QStringLiteral("lib/a.pes"))});

    // With no library folders at all, every record is missing.
    library.project->setSmartFolders({}, QString());
    ProjectSynchronizer again(library.project, nullptr, false);
    again.scanSmartFolders(DesignPatterns);
    QCOMPARE(again.missingPaths(), pathSet(tree, {"lib/a.pes"}));
    // An empty folder list has no folder that could be reported, so nothing protects the last
    // record.
    QVERIFY(again.missingFolders().isEmpty());
}

// A plain scan rewrites a record when size or time differs in either direction; one second or one
// byte is enough. With reload set, the record is rewritten even if both agree.
void TestProjectSynchronizer::presentRecordsRewritten_data()
{
    QTest::addColumn<bool>("reload");
    QTest::addColumn<qint64>("recordSize");
    QTest::addColumn<qint64>("recordSeconds");
    QTest::addColumn<bool>("rewritten");
    QTest::newRow("unchanged, scan") << false << qint64(10) << qint64(Seconds) << false;
    QTest::newRow("touched, scan") << false << qint64(10) << qint64(Seconds - 1) << true;
    QTest::newRow("other size, scan") << false << qint64(11) << qint64(Seconds) << true;
    QTest::newRow("unchanged, reload") << true << qint64(10) << qint64(Seconds) << true;
}

void TestProjectSynchronizer::presentRecordsRewritten()
{
    QFETCH(bool, reload);
    QFETCH(qint64, recordSize);
    QFETCH(qint64, recordSeconds);
    QFETCH(bool, rewritten);

    TemporaryTree tree;
    // Sub-second parts of the file time do not count.
    tree.file(QStringLiteral("lib/a.pes"), 10, Time.addMSecs(700));
    LibraryFixture library;
    library.project->setSmartFolders({tree.path(QStringLiteral("lib"))}, QString());
    const QSharedPointer<IFile> record =
        library.addRecord(tree.path(QStringLiteral("lib/a.pes")), quint64(recordSize), quint64(recordSeconds), Digest);

    ProjectSynchronizer synchronizer(library.project, nullptr, reload);
    synchronizer.scanSmartFolders(DesignPatterns);
    synchronizer.applyScanResult(true);
    QCOMPARE(synchronizer.changedCount(), rewritten ? 1 : 0);
    // An emptied hash is the visible sign of a rewrite.
    QCOMPARE(record->contentHash().isEmpty(), rewritten);
    QCOMPARE(record->fileSize(), quint64(10));
    // The file's time is 1600000000.7 and is stored as 1600000000. Rounding up would give
    // 1600000001 and make the unchanged row look touched. Size and time end the same in all rows,
    // since they either matched already or were corrected.
    QCOMPARE(record->modificationDate(), Seconds);
}

void TestProjectSynchronizer::pathsDifferingInCaseAreMissingAndNew()
{
    TemporaryTree tree;
    tree.file(QStringLiteral("lib/rose.pes"), 10, Time);
    LibraryFixture library;
    library.project->setSmartFolders({tree.path(QStringLiteral("lib"))}, QString());
    // Size and time agree with the file and only the R differs. Paths are compared exactly, and
    // the pair is not joined as a move either, so the scan reports one missing and one new path.
    library.addRecord(tree.path(QStringLiteral("lib/Rose.pes")), 10, Seconds);

    ProjectSynchronizer synchronizer(library.project, nullptr, false);
    synchronizer.scanSmartFolders(DesignPatterns);
    QCOMPARE(synchronizer.missingPaths(), pathSet(tree, {"lib/Rose.pes"}));
    QCOMPARE(synchronizer.newPaths(), pathSet(tree, {"lib/rose.pes"}));
    QCOMPARE(synchronizer.movedCount(), 0);
}

// Scans a only, while b is a library folder too. Such a scan may add and move records but reports
// none as missing, not even those inside the scanned folder.
void TestProjectSynchronizer::partialScanNeverReportsMissing()
{
    TemporaryTree tree;
    tree.file(QStringLiteral("a/present.pes"), 4, Time)
        .file(QStringLiteral("a/moved.pes"), 6, Time)
        .file(QStringLiteral("a/new.pes"), 8, Time)
        .file(QStringLiteral("b/unscanned.pes"), 5, Time);
    LibraryFixture library;
    library.project->setSmartFolders({tree.path(QStringLiteral("a")), tree.path(QStringLiteral("b"))}, QString());
    library.addRecordOf(tree.path(QStringLiteral("a/present.pes")));
    library.addRecordOf(tree.path(QStringLiteral("b/unscanned.pes")));
    // No file exists at b/moved.pes, while a/moved.pes has the same name, size and time, so the
    // record is moved to a.
    library.addRecord(tree.path(QStringLiteral("b/moved.pes")), 6, Seconds);
    library.addRecord(tree.path(QStringLiteral("a/gone.pes")), 3, Seconds);

    ProjectSynchronizer synchronizer(library.project, nullptr, false);
    synchronizer.scanFolders({tree.path(QStringLiteral("a"))}, DesignPatterns);
    // a/gone.pes has no file, and its folder was scanned, but the count stays 0.
    QCOMPARE(synchronizer.missingFileCount(), qint64(0));
    QCOMPARE(synchronizer.movedCount(), 1);
    QCOMPARE(synchronizer.newPaths(), pathSet(tree, {"a/new.pes"}));
    // A moved design is listed as present under its new path, not as new.
    QCOMPARE(synchronizer.presentPaths(), pathSet(tree, {"a/present.pes", "a/moved.pes"}));

    synchronizer.applyScanResult(true);
    // Five records remain: b/moved.pes became a/moved.pes, a/new.pes was added, and a/gone.pes was
    // kept. They come back in path order, not in the order they were added.
    QCOMPARE(library.paths(), QStringList() << tree.path(QStringLiteral("a/gone.pes"))
                                            << tree.path(QStringLiteral("a/moved.pes"))
                                            << tree.path(QStringLiteral("a/new.pes"))
                                            << tree.path(QStringLiteral("a/present.pes"))
                                            << tree.path(QStringLiteral("b/unscanned.pes")));
}

// A walk that was cut short knows only part of the disk. Taking its result as complete would make
// designs not reached yet look gone, so it yields nothing at all.
void TestProjectSynchronizer::cancelDuringWalkLeavesLibraryUntouched()
{
    TemporaryTree tree;
    tree.file(QStringLiteral("lib/a.pes"), 4, Time).file(QStringLiteral("lib/sub/b.pes"), 4, Time);
    LibraryFixture library;
    library.project->setSmartFolders({tree.path(QStringLiteral("lib"))}, QString());
    library.addRecord(tree.path(QStringLiteral("lib/gone.pes")));
    // Size 1 and time 1 do not fit the file of 4 bytes, so a finished scan would rewrite this
    // record and empty its hash. The Digest check below would notice.
    library.addRecord(tree.path(QStringLiteral("lib/a.pes")), 1, 1, Digest);

    RecordingMetricsSink metrics;
    RecordingProgressListener listener;
    listener.cancelAfterSteps(1); // after the first folder
    ProjectSynchronizer synchronizer(library.project, &listener, false);
    synchronizer.scanSmartFolders(DesignPatterns);
    QVERIFY(!synchronizer.walkCompleted());
    QVERIFY(synchronizer.newPaths().isEmpty());
    QVERIFY(synchronizer.presentPaths().isEmpty());
    QVERIFY(synchronizer.missingPaths().isEmpty());
    QVERIFY(synchronizer.missingFolders().isEmpty());

    // Applying after a cancelled walk is allowed and changes no records.
    synchronizer.applyScanResult(true);
    QCOMPARE(synchronizer.changeCount(), 0);
    QCOMPARE(library.paths(), QStringList() << tree.path(QStringLiteral("lib/a.pes"))
                                            << tree.path(QStringLiteral("lib/gone.pes")));
    QCOMPARE(library.record(tree.path(QStringLiteral("lib/a.pes")))->contentHash(), Digest);
    // The project statistics are sent once even though the scan was cancelled.
    QCOMPARE(metrics.propertiesOf(QStringLiteral("hlm project info")).size(), 1);
}

// Cancelling the second phase keeps the records added so far instead of rolling them back.
void TestProjectSynchronizer::cancelDuringApplyKeepsWhatWasAdded()
{
    TemporaryTree tree;
    for (int i = 0; i < 5; ++i)
        tree.file(QStringLiteral("lib/n%1.pes").arg(i), 4, Time);
    LibraryFixture library;
    library.project->setSmartFolders({tree.path(QStringLiteral("lib"))}, QString());

    RecordingProgressListener listener;
    ProjectSynchronizer synchronizer(library.project, &listener, false);
    synchronizer.scanSmartFolders(DesignPatterns);
    // Set only after the walk, so the cancel falls into the apply phase. The design of the step
    // that triggers it is still added, hence 3 records and not 2.
    listener.cancelAfterLabel(QStringLiteral("Checking designs 3 of 5"));
    synchronizer.applyScanResult(true);

    QCOMPARE(synchronizer.addedCount(), 3);
    QCOMPARE(library.paths().size(), 3);
    // The last two steps reported both carry the abort text.
    QCOMPARE(listener.steps.mid(listener.steps.size() - 2), QStringList(2, QStringLiteral("Aborting...")));
}

// Progress in the apply phase advances by one for each new or present design, whether or not its
// record needs a change.
void TestProjectSynchronizer::applyStepsCountNewAndPresent()
{
    TemporaryTree tree;
    LibraryFixture library;
    for (int i = 0; i < 500; ++i)
        tree.file(QStringLiteral("lib/d%1.pes").arg(i), 4, Time);
    library.project->setSmartFolders({tree.path(QStringLiteral("lib"))}, QString());
    // Files 100 to 499 get matching records, so 400 designs are present and 0 to 99 are new: 500
    // steps in total.
    for (int i = 100; i < 500; ++i)
        library.addRecordOf(tree.path(QStringLiteral("lib/d%1.pes").arg(i)));

    RecordingProgressListener listener;
    ProjectSynchronizer synchronizer(library.project, &listener, false);
    synchronizer.scanSmartFolders(DesignPatterns);
    // The walk has reported to the same listener, so its entries are dropped before the apply
    // phase is measured.
    listener.steps.clear();
    listener.starts.clear();
    synchronizer.applyScanResult(false);

    QCOMPARE(listener.starts, QList<int>{500});
    QStringList expected;
    for (int i = 1; i <= 500; ++i)
        expected.append(QStringLiteral("Checking designs %1 of 500").arg(i));
    QCOMPARE(listener.steps, expected);
    // The 400 present designs match their records, so only the 100 additions count.
    QCOMPARE(synchronizer.changeCount(), 100);
}

// The second scan compares the files with the records the first one wrote. If size or time were
// stored differently from how they are compared, each rescan would rewrite the library.
void TestProjectSynchronizer::rescanWithNothingChangedChangesNothing()
{
    TemporaryTree tree;
    tree.file(QStringLiteral("lib/a.pes"), 4, Time).file(QStringLiteral("lib/sub/b.dst"), 9, Time);
    LibraryFixture library;
    library.project->setSmartFolders({tree.path(QStringLiteral("lib"))}, QString());
    {
        ProjectSynchronizer first(library.project, nullptr, false);
        first.scanSmartFolders(DesignPatterns);
        first.applyScanResult(true);
        QCOMPARE(first.changeCount(), 2);
    }
    ProjectSynchronizer rescan(library.project, nullptr, false);
    rescan.scanSmartFolders(DesignPatterns);
    rescan.applyScanResult(true);
    QCOMPARE(rescan.changeCount(), 0);
    QCOMPARE(library.paths().size(), 2);
}

// A size of 0 and a time of 0 look like values that were never set. The design must be added
// regardless.
void TestProjectSynchronizer::emptyNewFileFromEpochIsAdded()
{
    TemporaryTree tree;
    tree.file(QStringLiteral("lib/empty.pes"), 0, QDateTime::fromSecsSinceEpoch(0));
    LibraryFixture library;
    library.project->setSmartFolders({tree.path(QStringLiteral("lib"))}, QString());

    ProjectSynchronizer synchronizer(library.project, nullptr, false);
    synchronizer.scanSmartFolders(DesignPatterns);
    synchronizer.applyScanResult(true);
    QCOMPARE(synchronizer.addedCount(), 1);
    QCOMPARE(library.paths(), QStringList{tree.path(QStringLiteral("lib/empty.pes"))});
}

// An error thrown by a progress step does not leave applyScanResult: it is shown as one message,
// and the edits made before it stay.
void TestProjectSynchronizer::errorDuringApplyIsShownAndEarlierEditsStay()
{
    TemporaryTree tree;
    tree.file(QStringLiteral("lib/n1.pes"), 4, Time).file(QStringLiteral("lib/n2.pes"), 4, Time);
    LibraryFixture library;
    library.project->setSmartFolders({tree.path(QStringLiteral("lib"))}, QString());
    library.addRecord(tree.path(QStringLiteral("lib/gone.pes")));

    RecordingMetricsSink metrics;
    RecordingCriticalMessages messages;
    RecordingProgressListener listener;
    ProjectSynchronizer synchronizer(library.project, &listener, false);
    synchronizer.scanSmartFolders(DesignPatterns);
    // Steps are counted from the start of the listener's life, walk included, so the failing step
    // is given relative to those already recorded. The failure then falls into the apply phase.
    listener.failAtStep(int(listener.steps.size()) + 2, QStringLiteral("disk on fire"));
    synchronizer.applyScanResult(true);

    QCOMPARE(messages.shown().size(), 1);
    QCOMPARE(messages.shown().first().text, QStringLiteral("Importer error:"));
    QCOMPARE(messages.shown().first().informativeText, QStringLiteral("disk on fire"));
    QCOMPARE(synchronizer.removedCount(), 1);
    // The missing record was removed before the error, and neither n1 nor n2 made it into the
    // library.
    QVERIFY(library.paths().isEmpty());
    // Statistics are sent after a failure too.
    QCOMPARE(metrics.propertiesOf(QStringLiteral("hlm project info")).size(), 1);
}

void TestProjectSynchronizer::undoAfterRemovingScanTouchesNothingGone()
{
    TemporaryTree tree;
    tree.file(QStringLiteral("lib/kept.pes"), 4, Time);
    LibraryFixture library;
    library.project->setSmartFolders({tree.path(QStringLiteral("lib"))}, QString());
    library.addRecordOf(tree.path(QStringLiteral("lib/kept.pes")))->setNotes(QStringLiteral("kept notes"));
    library.addRecord(tree.path(QStringLiteral("lib/gone.pes")))->setNotes(QStringLiteral("gone notes"));
    QUndoStack *undo = library.project->undoStack();
    // Three entries: the folder edit, the notes on kept.pes and the notes on gone.pes. Adding a
    // record through the fixture leaves none.
    QCOMPARE(undo->count(), 3);

    {
        ProjectSynchronizer synchronizer(library.project, nullptr, false);
        synchronizer.scanSmartFolders(DesignPatterns);
        synchronizer.applyScanResult(true);
        QCOMPARE(synchronizer.removedCount(), 1);
    }
    // The scan neither adds an undo entry nor clears the stack, so an entry for the removed record
    // remains and must do no harm when it runs.
    QCOMPARE(undo->count(), 3);
    undo->undo(); // the removed record's notes: nothing to change
    QCOMPARE(library.paths(), QStringList{tree.path(QStringLiteral("lib/kept.pes"))});
    // Second step back, to the notes on kept.pes, which are emptied.
    undo->undo();
    QVERIFY(library.record(tree.path(QStringLiteral("lib/kept.pes")))->notes().isEmpty());
    undo->redo();
    // Redoes the notes of the removed record. This must not bring the record back, which the count
    // of 1 at the end confirms.
    undo->redo();
    QCOMPARE(library.record(tree.path(QStringLiteral("lib/kept.pes")))->notes(), QStringLiteral("kept notes"));
    QCOMPARE(library.paths().size(), 1);
}

// A folder that exists but cannot be listed says nothing about its designs, so records below it
// are neither missing nor moved.
void TestProjectSynchronizer::unlistableFolderKeepsItsRecords()
{
    TemporaryTree tree;
    // locked/b.pes and open/copy/b.pes share name, size and time. If the locked record were taken
    // for gone, the copy would look like its new place.
    tree.file(QStringLiteral("lib/open/a.pes"), 4, Time)
        .file(QStringLiteral("lib/open/copy/b.pes"), 5, Time)
        .file(QStringLiteral("lib/locked/b.pes"), 5, Time);
    const QString locked = tree.path(QStringLiteral("lib/locked"));
    LibraryFixture library;
    library.project->setSmartFolders({tree.path(QStringLiteral("lib"))}, QString());
    library.addRecordOf(tree.path(QStringLiteral("lib/open/a.pes")));
    library.addRecordOf(tree.path(QStringLiteral("lib/locked/b.pes")))->setNotes(QStringLiteral("mine"));
    // No file stands behind this record, but that cannot be seen while the folder is locked, so it
    // has to be kept as well.
    library.addRecord(tree.path(QStringLiteral("lib/locked/unknown.pes")));

    QVERIFY(QFile::setPermissions(locked, QFileDevice::Permissions()));
    // Gives the permissions back on each way out, including the skip and a failed check. Being
    // declared after the tree, the guard runs before the tree is destroyed, so the folder can be
    // opened again by then.
    const auto unlock = qScopeGuard([&locked] { QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner); });
    RecordingLogSink log;
    FileAccessRestriction restriction;
    // Some processes, such as those of root, can list the folder whatever its permissions say. The
    // test would then prove nothing, so it is skipped.
    if (!restriction.isActive())
        QSKIP("file permissions cannot be made to bind this process");

    ProjectSynchronizer synchronizer(library.project, nullptr, false);
    synchronizer.scanSmartFolders(DesignPatterns);
    QCOMPARE(synchronizer.unlistableFolders(), QStringList{locked});
    QVERIFY(log.contains(locked));
    QVERIFY(synchronizer.missingPaths().isEmpty());
    QVERIFY(synchronizer.missingFolders().isEmpty());
    // The copy of b elsewhere is a new design, not b's record moved away.
    QCOMPARE(synchronizer.movedCount(), 0);
    QCOMPARE(synchronizer.newPaths(), pathSet(tree, {"lib/open/copy/b.pes"}));

    synchronizer.applyScanResult(true);
    // Three records from before plus the new copy.
    QCOMPARE(library.paths().size(), 4);
    QCOMPARE(library.record(tree.path(QStringLiteral("lib/locked/b.pes")))->notes(), QStringLiteral("mine"));
}

// The project figures count designs only, while the table of file types covers other files found
// as well, such as the zip.
void TestProjectSynchronizer::statisticsAfterApply()
{
    TemporaryTree tree;
    tree.file(QStringLiteral("a/x.pes")).file(QStringLiteral("a/y.DST")).file(QStringLiteral("b/z.zip"));
    LibraryFixture library;
    library.project->setSmartFolders({tree.path(QStringLiteral("a")), tree.path(QStringLiteral("b"))}, QString());

    RecordingMetricsSink metrics;
    ProjectSynchronizer synchronizer(library.project, nullptr, false);
    synchronizer.scanSmartFolders(DesignPatterns);
    synchronizer.applyScanResult(true);

    // value(0) gives an empty object if no event was sent, so the checks fail on 0 instead of
    // reading past the end.
    const QJsonObject info = metrics.propertiesOf(QStringLiteral("hlm project info")).value(0);
    // b holds no design and still counts as a library folder.
    QCOMPARE(info.value(QStringLiteral("num smartfolders")).toInt(), 2);
    QCOMPARE(info.value(QStringLiteral("num files")).toInt(), 2);
    const QJsonObject types = metrics.propertiesOf(QStringLiteral("hlm found file types")).value(0);
    QCOMPARE(types.value(QStringLiteral("pes")).toInt(), 1);
    // The file is named y.DST; its type is counted under the lower-case ending.
    QCOMPARE(types.value(QStringLiteral("dst")).toInt(), 1);
    QCOMPARE(types.value(QStringLiteral("zip")).toInt(), 1);
}

// Constructing the synchronizer is enough to create the folder, no scan needed. The first check
// makes sure the fixture had not created it already.
void TestProjectSynchronizer::constructorCreatesPreviewsFolder()
{
    LibraryFixture library;
    QVERIFY(!QFileInfo(library.dataFolder() + QStringLiteral("/previews")).exists());
    ProjectSynchronizer synchronizer(library.project, nullptr, false);
    QVERIFY(QFileInfo(library.dataFolder() + QStringLiteral("/previews")).isDir());
}

// Missing means that no folder stands at the path, so a plain file there counts as missing.
// Non-empty means any entry at all, including hidden files and subfolders, which is wider than
// what a scan accepts as a design.
void TestProjectSynchronizer::folderTests_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("missing");
    QTest::addColumn<bool>("nonEmpty");
    QTest::newRow("empty folder") << "empty" << false << false;
    QTest::newRow("folder with a hidden file only") << "hidden" << false << true;
    QTest::newRow("folder with a subfolder only") << "nested" << false << true;
    QTest::newRow("path of a file") << "file.pes" << true << false;
    QTest::newRow("path that does not exist") << "gone" << true << false;
}

void TestProjectSynchronizer::folderTests()
{
    QFETCH(QString, entry);
    QFETCH(bool, missing);
    QFETCH(bool, nonEmpty);
    TemporaryTree tree;
    tree.folder(QStringLiteral("empty"))
        .file(QStringLiteral("hidden/.secret"))
        .folder(QStringLiteral("nested/inner"))
        .file(QStringLiteral("file.pes"));
    QCOMPARE(isMissingFolder(tree.path(entry)), missing);
    QCOMPARE(isNonEmptyFolder(tree.path(entry)), nonEmpty);
    // Holds for all five rows, even for the path that does not exist: being missing is a different
    // state from being unavailable.
    QVERIFY(!isFolderUnavailable(tree.path(entry)));
}

QTEST_MAIN(TestProjectSynchronizer)
#include "tst_projectsynchronizer.moc"
