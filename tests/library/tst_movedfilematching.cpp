/*
 * Checks how library records are paired again with design files that were moved, renamed or
 * copied, both when the library's folders are scanned and when one folder is relocated. The tests
 * build real files in a temporary tree and records in a library fixture, let a synchronizer
 * compare the two, then check paths, counts and record fields. Cheap evidence comes first: the
 * same place below the folder for a relocation, then file size and time. Content digests settle
 * what is left. A scan reconnects records at once and leaves the rest to an apply step, while a
 * relocation is first planned without touching the library and then applied from that plan.
 */
#include "framework/properties/gundostack.h"
#include "library/ifile.h"
#include "library/project.h"
#include "library/projectsynchronizer.h"
#include "library/thread.h"
#include "library/threadpool.h"
#include "tests/support/fileaccessrestriction.h"
#include "tests/support/libraryfixture.h"
#include "tests/support/recordingcriticalmessages.h"
#include "tests/support/recordingprogresslistener.h"
#include "tests/support/temporarytree.h"

#include <QCryptographicHash>
#include <QtTest>

namespace {

// Handed to the scans and relocation plans here as the name filter, so a test file needs one of
// these suffixes to count as a design.
const QStringList DesignPatterns{"*.pes", "*.pec", "*.dst", "*.xxx", "*.exp", "*.sew", "*.jef",
                                 "*.hus", "*.vp3", "*.vip", "*.pcs", "*.shv", "*.emd"};
// The same instant as Seconds below, in the form the file helpers take. The two must change
// together: records made with Seconds match files made with Time only because both give
// 1600000000.
const QDateTime Time = QDateTime::fromSecsSinceEpoch(1600000000);
const quint64 Seconds = 1600000000;

// Gives the raw 16 bytes, not hexadecimal text, which is the form compared with a record's
// contentHash().
QByteArray md5(const QByteArray &content)
{
    return QCryptographicHash::hash(content, QCryptographicHash::Md5);
}

// Turns names relative to the tree into full paths. A set fits newPaths(), missingPaths() and
// presentPaths(), where order carries no meaning.
QSet<QString> pathSet(const TemporaryTree &tree, const QStringList &relative)
{
    QSet<QString> paths;
    for (const QString &path : relative)
        paths.insert(tree.path(path));
    return paths;
}

// Like pathSet(), but keeps the order given, so a comparison also checks the order of the result.
// The expected lists are therefore written sorted, as in old/a.pes before old/b.pes, even where
// the records were added the other way round.
QStringList pathList(const TemporaryTree &tree, const QStringList &relative)
{
    QStringList paths;
    for (const QString &path : relative)
        paths.append(tree.path(path));
    return paths;
}

// A full scan of the library's folders, not applied.
void scan(ProjectSynchronizer &synchronizer)
{
    synchronizer.scanSmartFolders(DesignPatterns);
}

// Gives the owner full access again after a test has taken it away. The execute bit matters for
// folders: without it the folder could not be entered, and the temporary tree could not be
// removed.
void unlock(const QString &path)
{
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace

// Qt Test calls a slot ending in _data before the slot of the same name, which then runs once for
// each row. The class has no fields: each test builds what it needs itself, so the tests can run
// alone and in any order.
class TestMovedFileMatching : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void commonTrailingComponents_data();
    void commonTrailingComponents();
    void sizeDateSignature();
    void movedDesignKeepsItsFields();
    void sharedSignatureIsLeftToTheContent();
    void renamedDesignMatchedByContent();
    void nearestCopyTakesTheRecord_data();
    void nearestCopyTakesTheRecord();
    void fileOfAnotherSizeIsNotMatched();
    void unreadableCandidateIsSkipped();
    void cancelDuringMatchingKeepsCheapPairs();
    void relocationWithSameLayoutOnlyMoves();
    void relocationOfFileInAnotherSubfolder_data();
    void relocationOfFileInAnotherSubfolder();
    void relocationToMissingFolderRemovesEverything();
    void relocationTakesGoneRecordsFromElsewhere();
    void relocationFollowsIntoUnlistableFolder();
    void relocationCancelledDuringMatchingIsAborted();
    void designMatchingARecordOutOfReachGetsItsNotes_data();
    void designMatchingARecordOutOfReachGetsItsNotes();
    void copyChangedBeforeTheApplyGetsNoDigest();
    void applyRelocationCountsAndReportsErrors();
};

// Rows for counting equal path parts from the end backwards, split at the slashes, stopping at the
// first difference. C:/a/x.pes against D:/b/a/x.pes gives 2: x.pes and a agree, then C: meets b.
void TestMovedFileMatching::commonTrailingComponents_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("count");
    QTest::newRow("identical drive paths") << "C:/a/x.pes" << "C:/a/x.pes" << 3;
    QTest::newRow("moved to another drive") << "C:/a/x.pes" << "D:/b/a/x.pes" << 2;
    // Counting starts at the file name, so the shared C: and a before it are never reached and the
    // result is 0.
    QTest::newRow("other file name") << "C:/a/x.pes" << "C:/a/y.pes" << 0;
    QTest::newRow("file name differs in case") << "C:/a/X.pes" << "C:/a/x.pes" << 0;
    QTest::newRow("unix paths count the empty first part") << "/a/x.pes" << "/a/x.pes" << 3;
    QTest::newRow("unix path against a longer one") << "/a/x.pes" << "/b/a/x.pes" << 2;
    QTest::newRow("bare names") << "x.pes" << "x.pes" << 1;
    // An empty path still splits into one empty part, and two empty parts are equal, hence 1 and
    // not 0.
    QTest::newRow("empty paths") << "" << "" << 1;
}

// The leading :: picks the library's free function, as the slot of the same name would hide it
// here. Both argument orders are tried because the count must not depend on which path belongs to
// the record.
void TestMovedFileMatching::commonTrailingComponents()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, count);
    QCOMPARE(::commonTrailingComponents(a, b), count);
    QCOMPARE(::commonTrailingComponents(b, a), count);
}

// The signature is the size, a colon and the time in seconds. Zero values are written out like
// others, giving 0:0 and not an empty text.
void TestMovedFileMatching::sizeDateSignature()
{
    QCOMPARE(::sizeDateSignature(1234, Seconds), QStringLiteral("1234:1600000000"));
    QCOMPARE(::sizeDateSignature(0, 0), QStringLiteral("0:0"));
}

// The record carries no digest, so only name, size and time can reconnect it. File and record both
// come to the signature 12:1600000000, and the notes, tags and favourite flag must survive the
// move.
void TestMovedFileMatching::movedDesignKeepsItsFields()
{
    TemporaryTree tree;
    tree.file(QStringLiteral("lib/new/rose.pes"), 12, Time);
    LibraryFixture library;
    library.project->setSmartFolders({tree.path(QStringLiteral("lib"))}, QString());
    const QSharedPointer<IFile> record = library.addRecord(tree.path(QStringLiteral("lib/old/rose.pes")), 12, Seconds);
    record->setNotes(QStringLiteral("for Anna"));
    record->setTags({QStringLiteral("flowers")});
    record->setFavorite(true);

    ProjectSynchronizer synchronizer(library.project, nullptr, false);
    scan(synchronizer);
    // Reconnected at once, before the apply step.
    QCOMPARE(synchronizer.movedCount(), 1);
    QCOMPARE(record->path(), tree.path(QStringLiteral("lib/new/rose.pes")));
    QCOMPARE(synchronizer.presentPaths(), pathSet(tree, {"lib/new/rose.pes"}));
    QVERIFY(synchronizer.newPaths().isEmpty());
    QVERIFY(synchronizer.missingPaths().isEmpty());

    // Nothing is left to add or remove by now, so the one change counted is the move the scan
    // already made.
    synchronizer.applyScanResult(true);
    QCOMPARE(synchronizer.changeCount(), 1);
    QCOMPARE(library.project->files().size(), 1);
    // Compares the pointers: the library must still hold the same record object with a new path,
    // not a fresh record that took its place.
    QVERIFY(library.project->files().first() == record);
    QCOMPARE(record->notes(), QStringLiteral("for Anna"));
    QCOMPARE(record->tags(), QStringList{QStringLiteral("flowers")});
    QVERIFY(record->isFavorite());
}

// Two records share name, size and time, so the signature 10:1600000000 cannot tell which of them
// the file belongs to. The cheap step has to leave both alone, and the digest then decides.
void TestMovedFileMatching::sharedSignatureIsLeftToTheContent()
{
    const QByteArray content("ten bytes!");
    TemporaryTree tree;
    tree.file(QStringLiteral("lib/c/two.pes"), content, Time);
    LibraryFixture library;
    library.project->setSmartFolders({tree.path(QStringLiteral("lib"))}, QString());
    // Same size and time as the other record but the digest of other bytes, so this one must stay
    // missing at its old path.
    const QSharedPointer<IFile> one =
        library.addRecord(tree.path(QStringLiteral("lib/a/two.pes")), 10, Seconds, md5("other text"));
    const QSharedPointer<IFile> two =
        library.addRecord(tree.path(QStringLiteral("lib/b/two.pes")), 10, Seconds, md5(content));

    ProjectSynchronizer synchronizer(library.project, nullptr, false);
    // Calls the cheap step directly, before any scan, to show that it finds no pair and leaves
    // both missing paths in the set for the content step.
    QSet<QString> newPaths = pathSet(tree, {"lib/c/two.pes"});
    QSet<QString> missing = pathSet(tree, {"lib/a/two.pes", "lib/b/two.pes"});
    QVERIFY(synchronizer.matchBySizeAndDate(newPaths, missing).isEmpty());
    QCOMPARE(missing.size(), 2);

    // The full scan goes on to compare digests: the file's ten bytes hash to the digest of the
    // second record, so exactly one record moves.
    scan(synchronizer);
    QCOMPARE(synchronizer.movedCount(), 1);
    QCOMPARE(two->path(), tree.path(QStringLiteral("lib/c/two.pes")));
    QCOMPARE(one->path(), tree.path(QStringLiteral("lib/a/two.pes")));
    QCOMPARE(synchronizer.missingPaths(), pathSet(tree, {"lib/a/two.pes"}));
}

// Both the name and the time differ, the file being an hour newer than the record says, so size
// and date cannot pair them. The size still agrees, and the equal digest makes the match.
void TestMovedFileMatching::renamedDesignMatchedByContent()
{
    const QByteArray content("the design");
    TemporaryTree tree;
    tree.file(QStringLiteral("lib/renamed.pes"), content, Time.addSecs(3600));
    LibraryFixture library;
    library.project->setSmartFolders({tree.path(QStringLiteral("lib"))}, QString());
    const QSharedPointer<IFile> record =
        library.addRecord(tree.path(QStringLiteral("lib/old name.pes")), quint64(content.size()), Seconds, md5(content));

    RecordingProgressListener listener;
    ProjectSynchronizer synchronizer(library.project, &listener, false);
    scan(synchronizer);
    QCOMPARE(record->path(), tree.path(QStringLiteral("lib/renamed.pes")));
    // The digest must still be there after the reconnection, or a later rename could not be
    // matched by content.
    QCOMPARE(record->contentHash(), md5(content));
    // The two labels mark separate phases: Matching for the search by content, Reconnecting for
    // giving the record its new path.
    QVERIFY(listener.steps.contains(QStringLiteral("Matching renamed.pes")));
    QVERIFY(listener.steps.contains(QStringLiteral("Reconnecting renamed.pes")));
}

// Rows for choosing between several files with the record's content. The choice follows the count
// of shared trailing path parts, then the sort order of the paths.
void TestMovedFileMatching::nearestCopyTakesTheRecord_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QStringList>("copies");
    QTest::addColumn<QString>("winner");
    // Against lib/a/b/rose.pes the first copy shares only the file name, a count of 1, while the
    // second shares b as well, a count of 2. The winner is listed last, so taking the first copy
    // found would fail the row.
    QTest::newRow("more shared trailing folders")
        << "lib/a/b/rose.pes" << QStringList{"lib/y/z/rose.pes", "lib/x/b/rose.pes"} << "lib/x/b/rose.pes";
    // Both copies share only rose.pes with the record, a count of 1 each, so lib/p wins by sorting
    // before lib/q. Without such a rule the result could change from run to run.
    QTest::newRow("tie goes to the path that sorts first")
        << "lib/r/rose.pes" << QStringList{"lib/q/rose.pes", "lib/p/rose.pes"} << "lib/p/rose.pes";
    // The names differ, so the count is 0, yet the only copy is taken: nearness ranks the
    // candidates and does not rule them out.
    QTest::newRow("identical content is enough")
        << "lib/r/rose.pes" << QStringList{"lib/q/tulip.pes"} << "lib/q/tulip.pes";
}

void TestMovedFileMatching::nearestCopyTakesTheRecord()
{
    QFETCH(QString, record);
    QFETCH(QStringList, copies);
    QFETCH(QString, winner);

    const QByteArray content("rose design");
    TemporaryTree tree;
    // The copies are five seconds newer than the record, which keeps the size and date step from
    // settling the match before content is compared.
    for (const QString &copy : std::as_const(copies))
        tree.file(copy, content, Time.addSecs(5));
    LibraryFixture library;
    library.project->setSmartFolders({tree.path(QStringLiteral("lib"))}, QString());
    const QSharedPointer<IFile> file =
        library.addRecord(tree.path(record), quint64(content.size()), Seconds, md5(content));

    ProjectSynchronizer synchronizer(library.project, nullptr, false);
    scan(synchronizer);
    QCOMPARE(file->path(), tree.path(winner));
    // One record can take only one file, so the copies that lost must still be reported as new
    // designs.
    copies.removeOne(winner);
    QCOMPARE(synchronizer.newPaths(), pathSet(tree, copies));
}

// Name and time agree, but the file has 19 bytes and the record says 11. An edited design is not
// the recorded one, so the record stays missing and nothing is reconnected.
void TestMovedFileMatching::fileOfAnotherSizeIsNotMatched()
{
    TemporaryTree tree;
    tree.file(QStringLiteral("lib/rose.pes"), QByteArray("rose design, edited"), Time);
    LibraryFixture library;
    library.project->setSmartFolders({tree.path(QStringLiteral("lib"))}, QString());
    library.addRecord(tree.path(QStringLiteral("lib/old/rose.pes")), 11, Seconds, md5("rose design"));

    RecordingProgressListener listener;
    ProjectSynchronizer synchronizer(library.project, &listener, false);
    scan(synchronizer);
    QCOMPARE(synchronizer.movedCount(), 0);
    QCOMPARE(synchronizer.missingPaths(), pathSet(tree, {"lib/old/rose.pes"}));
    QCOMPARE(listener.steps.filter(QStringLiteral("Reconnecting")), QStringList());
}

// One candidate that cannot be read must not stop the matching: the next best readable copy takes
// the record. The record's time is 1, so the signature cannot match and the files' content has to
// be read.
void TestMovedFileMatching::unreadableCandidateIsSkipped()
{
    const QByteArray content("rose design");
    TemporaryTree tree;
    tree.file(QStringLiteral("lib/x/b/rose.pes"), content, Time).file(QStringLiteral("lib/y/z/rose.pes"), content, Time);
    const QString unreadable = tree.path(QStringLiteral("lib/x/b/rose.pes"));
    LibraryFixture library;
    library.project->setSmartFolders({tree.path(QStringLiteral("lib"))}, QString());
    const QSharedPointer<IFile> record =
        library.addRecord(tree.path(QStringLiteral("lib/a/b/rose.pes")), quint64(content.size()), 1, md5(content));

    // Taken away only after the file was written. The guard on the next line comes before the
    // possible skip, so the permissions return on that way out too, and before the tree, declared
    // earlier, is destroyed.
    QVERIFY(QFile::setPermissions(unreadable, QFileDevice::Permissions()));
    const auto restore = qScopeGuard([&unreadable] { unlock(unreadable); });
    // Some processes can read files whatever their permissions say. The test would then prove
    // nothing, so it is skipped unless the restriction really holds.
    FileAccessRestriction restriction;
    if (!restriction.isActive())
        QSKIP("file permissions cannot be made to bind this process");

    ProjectSynchronizer synchronizer(library.project, nullptr, false);
    scan(synchronizer);
    // The nearer copy would have won had it been readable.
    QCOMPARE(record->path(), tree.path(QStringLiteral("lib/y/z/rose.pes")));
    // The file that could not be read was paired with no record, so it is still listed as new and
    // not dropped.
    QCOMPARE(synchronizer.newPaths(), QSet<QString>{unreadable});
}

// Cancelling during the slow content step must not undo what the cheap step found. The first
// record pairs by its signature 6:1600000000; the second has time 1 and would need its content
// compared.
void TestMovedFileMatching::cancelDuringMatchingKeepsCheapPairs()
{
    const QByteArray content("renamed design");
    TemporaryTree tree;
    tree.file(QStringLiteral("lib/new/moved.pes"), 6, Time).file(QStringLiteral("lib/renamed.pes"), content, Time);
    LibraryFixture library;
    library.project->setSmartFolders({tree.path(QStringLiteral("lib"))}, QString());
    const QSharedPointer<IFile> moved = library.addRecord(tree.path(QStringLiteral("lib/old/moved.pes")), 6, Seconds);
    const QSharedPointer<IFile> renamed =
        library.addRecord(tree.path(QStringLiteral("lib/old.pes")), quint64(content.size()), 1, md5(content));

    RecordingProgressListener listener;
    listener.cancelAfterLabel(QStringLiteral("Matching"));
    ProjectSynchronizer synchronizer(library.project, &listener, false);
    scan(synchronizer);
    QCOMPARE(synchronizer.movedCount(), 1);
    QCOMPARE(moved->path(), tree.path(QStringLiteral("lib/new/moved.pes")));
    QCOMPARE(renamed->path(), tree.path(QStringLiteral("lib/old.pes")));
    // A single Matching step shows that the work stopped at the cancel and did not go on to other
    // files.
    QCOMPARE(listener.steps.filter(QStringLiteral("Matching")).size(), 1);
}

// Sizes and times in the records disagree with the files on purpose, 1 and 2 against 3 and 4
// bytes. What pairs them is the same place below the folder: old/sub/b.pes goes to new/sub/b.pes.
void TestMovedFileMatching::relocationWithSameLayoutOnlyMoves()
{
    TemporaryTree tree;
    tree.file(QStringLiteral("new/a.pes"), 3, Time).file(QStringLiteral("new/sub/b.pes"), 4, Time.addSecs(9));
    LibraryFixture library;
    library.project->setSmartFolders({tree.path(QStringLiteral("old"))}, QString());
    library.addRecord(tree.path(QStringLiteral("old/a.pes")), 1, 1)->setNotes(QStringLiteral("first"));
    library.addRecord(tree.path(QStringLiteral("old/sub/b.pes")), 2, 2)->setTags({QStringLiteral("second")});

    // The plan is a plain value declared outside the block, so it outlives the synchronizer that
    // made it and can be handed to another.
    RelocationPlan plan;
    {
        ProjectSynchronizer planner(library.project, nullptr, false);
        plan = planner.planRelocation(tree.path(QStringLiteral("old")), tree.path(QStringLiteral("new")),
                                      DesignPatterns);
    }
    QVERIFY(!plan.aborted);
    QCOMPARE(plan.oldFolder, tree.path(QStringLiteral("old")));
    QCOMPARE(plan.newFolder, tree.path(QStringLiteral("new")));
    QCOMPARE(plan.moves.size(), 2);
    QCOMPARE(plan.moves.value(tree.path(QStringLiteral("old/sub/b.pes"))), tree.path(QStringLiteral("new/sub/b.pes")));
    QVERIFY(plan.designsToAdd.isEmpty());
    QVERIFY(plan.designsToRemove.isEmpty());
    QCOMPARE(library.paths(), pathList(tree, {"old/a.pes", "old/sub/b.pes"})); // planning changes nothing

    // A fresh synchronizer starts without counts from the planning, so the two moves counted here
    // come from applying the plan.
    ProjectSynchronizer applier(library.project, nullptr, false);
    applier.applyRelocation(plan);
    QCOMPARE(applier.movedCount(), 2);
    QCOMPARE(applier.changeCount(), 2);
    QCOMPARE(library.paths(), pathList(tree, {"new/a.pes", "new/sub/b.pes"}));
    QCOMPARE(library.record(tree.path(QStringLiteral("new/a.pes")))->notes(), QStringLiteral("first"));
    QCOMPARE(library.record(tree.path(QStringLiteral("new/sub/b.pes")))->tags(), QStringList{QStringLiteral("second")});
}

// Sizes are equal in both rows, so only the time decides. It is 1600000000 in the first, as on the
// file, and 1599999900 in the second; with no digest to fall back on, that record cannot be
// matched.
void TestMovedFileMatching::relocationOfFileInAnotherSubfolder_data()
{
    QTest::addColumn<qint64>("recordSeconds");
    QTest::addColumn<bool>("moved");
    QTest::newRow("same name, size and time: moved") << qint64(Seconds) << true;
    QTest::newRow("other time, no digest: removed and added") << qint64(Seconds - 100) << false;
}

// The file sits in subfolder b and the record in a, so the place below the folder does not pair
// them and the signature has to. An unmatched file and record become one design to add and one to
// remove.
void TestMovedFileMatching::relocationOfFileInAnotherSubfolder()
{
    QFETCH(qint64, recordSeconds);
    QFETCH(bool, moved);

    TemporaryTree tree;
    tree.file(QStringLiteral("new/b/x.pes"), 8, Time);
    LibraryFixture library;
    library.addRecord(tree.path(QStringLiteral("old/a/x.pes")), 8, quint64(recordSeconds));

    ProjectSynchronizer planner(library.project, nullptr, false);
    const RelocationPlan plan =
        planner.planRelocation(tree.path(QStringLiteral("old")), tree.path(QStringLiteral("new")), DesignPatterns);
    if (moved) {
        QCOMPARE(plan.moves.value(tree.path(QStringLiteral("old/a/x.pes"))), tree.path(QStringLiteral("new/b/x.pes")));
        QVERIFY(plan.designsToAdd.isEmpty());
        QVERIFY(plan.designsToRemove.isEmpty());
    } else {
        QVERIFY(plan.moves.isEmpty());
        QCOMPARE(plan.designsToAdd, pathList(tree, {"new/b/x.pes"}));
        QCOMPARE(plan.designsToRemove, pathList(tree, {"old/a/x.pes"}));
    }
}

// The new folder does not exist, so nothing can be moved or added. The plan lists the records
// below the old folder only: other/c.pes has no file either, but lies outside the folder being
// relocated.
void TestMovedFileMatching::relocationToMissingFolderRemovesEverything()
{
    // Records under the old folder count as gone even where their files still are.
    TemporaryTree tree;
    tree.file(QStringLiteral("old/b.pes"), 2, Time);
    LibraryFixture library;
    library.addRecordOf(tree.path(QStringLiteral("old/b.pes")));
    library.addRecord(tree.path(QStringLiteral("old/a.pes")));
    library.addRecord(tree.path(QStringLiteral("other/c.pes")));

    ProjectSynchronizer planner(library.project, nullptr, false);
    const RelocationPlan plan =
        planner.planRelocation(tree.path(QStringLiteral("old")), tree.path(QStringLiteral("new")), DesignPatterns);
    QVERIFY(plan.moves.isEmpty());
    QVERIFY(plan.designsToAdd.isEmpty());
    QCOMPARE(plan.designsToRemove, pathList(tree, {"old/a.pes", "old/b.pes"}));
}

// Files in the new folder may also belong to records outside the old one, provided those records'
// own files are gone. Three cases meet here: a move by place, a move by signature from elsewhere,
// and a file that matches no record and is added.
void TestMovedFileMatching::relocationTakesGoneRecordsFromElsewhere()
{
    TemporaryTree tree;
    tree.file(QStringLiteral("new/a.pes"), 3, Time)
        .file(QStringLiteral("new/stray/c.pes"), 5, Time)
        .file(QStringLiteral("new/added.pes"), 6, Time)
        .file(QStringLiteral("present/d.pes"), 5, Time);
    LibraryFixture library;
    library.addRecord(tree.path(QStringLiteral("old/a.pes")));
    library.addRecord(tree.path(QStringLiteral("elsewhere/c.pes")), 5, Seconds);
    // Same signature as the stray file, but its own file is still there.
    library.addRecordOf(tree.path(QStringLiteral("present/d.pes")));

    ProjectSynchronizer planner(library.project, nullptr, false);
    const RelocationPlan plan =
        planner.planRelocation(tree.path(QStringLiteral("old")), tree.path(QStringLiteral("new")), DesignPatterns);
    // Two moves and no third: the record of present/d.pes is no candidate while its file exists,
    // or relocating would pull it away from a design still in use.
    QCOMPARE(plan.moves.size(), 2);
    QCOMPARE(plan.moves.value(tree.path(QStringLiteral("elsewhere/c.pes"))),
             tree.path(QStringLiteral("new/stray/c.pes")));
    QCOMPARE(plan.designsToAdd, pathList(tree, {"new/added.pes"}));
    QVERIFY(plan.designsToRemove.isEmpty());
}

// A folder that cannot be listed says nothing about its files. Records that would land in it are
// moved to the same place on trust, because removing them would lose their notes.
void TestMovedFileMatching::relocationFollowsIntoUnlistableFolder()
{
    TemporaryTree tree;
    tree.file(QStringLiteral("new/open/a.pes"), 3, Time).file(QStringLiteral("new/locked/b.pes"), 3, Time);
    const QString locked = tree.path(QStringLiteral("new/locked"));
    LibraryFixture library;
    library.addRecord(tree.path(QStringLiteral("old/open/a.pes")));
    library.addRecord(tree.path(QStringLiteral("old/locked/b.pes")))->setNotes(QStringLiteral("mine"));
    library.addRecord(tree.path(QStringLiteral("old/gone.pes")));

    QVERIFY(QFile::setPermissions(locked, QFileDevice::Permissions()));
    const auto restore = qScopeGuard([&locked] { unlock(locked); });
    FileAccessRestriction restriction;
    if (!restriction.isActive())
        QSKIP("file permissions cannot be made to bind this process");

    ProjectSynchronizer planner(library.project, nullptr, false);
    const RelocationPlan plan =
        planner.planRelocation(tree.path(QStringLiteral("old")), tree.path(QStringLiteral("new")), DesignPatterns);
    QCOMPARE(planner.unlistableFolders(), QStringList{locked});
    QCOMPARE(plan.moves.value(tree.path(QStringLiteral("old/locked/b.pes"))), tree.path(QStringLiteral("new/locked/b.pes")));
    QCOMPARE(plan.moves.size(), 2);
    // The place of this record would be directly in the new folder, which can be listed and does
    // not hold the file, so it does count as gone.
    QCOMPARE(plan.designsToRemove, pathList(tree, {"old/gone.pes"}));
}

// A relocation is all or nothing, unlike a scan, which keeps the pairs found before the cancel.
// The plan must come back marked as aborted, and callers have to look at that mark before using
// it.
void TestMovedFileMatching::relocationCancelledDuringMatchingIsAborted()
{
    const QByteArray content("renamed design");
    TemporaryTree tree;
    tree.file(QStringLiteral("new/renamed.pes"), content, Time);
    LibraryFixture library;
    library.addRecord(tree.path(QStringLiteral("old/first.pes")), quint64(content.size()), 1, md5(content));

    RecordingProgressListener listener;
    listener.cancelAfterLabel(QStringLiteral("Matching"));
    ProjectSynchronizer planner(library.project, &listener, false);
    const RelocationPlan plan =
        planner.planRelocation(tree.path(QStringLiteral("old")), tree.path(QStringLiteral("new")), DesignPatterns);
    QVERIFY(plan.aborted);
    QVERIFY(plan.moves.isEmpty());

    // Cancelled during the walk: aborted too, with nothing planned.
    RecordingProgressListener early;
    // Stops the walk before it has seen the folder. Had the unseen files counted as gone,
    // old/first.pes would be planned for removal, so the empty list is what protects the record.
    early.cancelAfterSteps(0);
    ProjectSynchronizer again(library.project, &early, false);
    const RelocationPlan nothing =
        again.planRelocation(tree.path(QStringLiteral("old")), tree.path(QStringLiteral("new")), DesignPatterns);
    QVERIFY(nothing.aborted);
    QVERIFY(nothing.designsToRemove.isEmpty());
}

// The plan is filled in by hand, so this covers the apply step alone, whatever the planning would
// have found.
void TestMovedFileMatching::applyRelocationCountsAndReportsErrors()
{
    TemporaryTree tree;
    tree.file(QStringLiteral("new/a.pes"), 3, Time).file(QStringLiteral("new/b.pes"), 3, Time).file(QStringLiteral("new/c.pes"), 3, Time);
    LibraryFixture library;
    library.addRecord(tree.path(QStringLiteral("old/a.pes")));
    library.addRecord(tree.path(QStringLiteral("old/x.pes")));
    RelocationPlan plan;
    plan.oldFolder = tree.path(QStringLiteral("old"));
    plan.newFolder = tree.path(QStringLiteral("new"));
    plan.moves.insert(tree.path(QStringLiteral("old/a.pes")), tree.path(QStringLiteral("new/a.pes")));
    plan.designsToRemove = pathList(tree, {"old/x.pes"});
    plan.designsToAdd = pathList(tree, {"new/b.pes", "new/c.pes"});

    {
        RecordingProgressListener listener;
        ProjectSynchronizer applier(library.project, &listener, false);
        applier.applyRelocation(plan);
        QCOMPARE(applier.movedCount(), 1);
        QCOMPARE(applier.removedCount(), 1);
        QCOMPARE(applier.addedCount(), 2);
        // Progress runs over the two designs to add only; the move and the removal are not part of
        // the total.
        QCOMPARE(listener.starts, QList<int>{2});
        QCOMPARE(listener.steps, (QStringList{"Checking designs 1 of 2", "Checking designs 2 of 2"}));
        QCOMPARE(library.paths(), pathList(tree, {"new/a.pes", "new/b.pes", "new/c.pes"}));
    }

    // An error while adding is shown; the moves and removals made before stay.
    LibraryFixture second;
    second.addRecord(tree.path(QStringLiteral("old/a.pes")));
    second.addRecord(tree.path(QStringLiteral("old/x.pes")));
    // Set up before the apply, since it has to be in place when the error message is raised.
    RecordingCriticalMessages messages;
    RecordingProgressListener failing;
    failing.failAtStep(1, QStringLiteral("no more room"));
    ProjectSynchronizer applier(second.project, &failing, false);
    applier.applyRelocation(plan);
    QCOMPARE(messages.shown().size(), 1);
    QCOMPARE(messages.shown().first().text, QStringLiteral("Importer error:"));
    QCOMPARE(messages.shown().first().informativeText, QStringLiteral("no more room"));
    // The move to new/a.pes and the removal of old/x.pes stand, and neither of the two designs to
    // add is left in the library after the error.
    QCOMPARE(second.paths(), pathList(tree, {"new/a.pes"}));
}


// Three ways of finding the copy, each with three rows, and one more row for another suffix make
// ten. The kind is plain text that the test compares again, so a changed wording has to be changed
// there too.
void TestMovedFileMatching::designMatchingARecordOutOfReachGetsItsNotes_data()
{
    QTest::addColumn<QString>("scanKind");
    QTest::addColumn<QString>("copyName");
    QTest::addColumn<bool>("folderLeftEmpty");
    // A stick not plugged in: its folder is gone, or its mount point is left
    // empty. A copy under another name matches by content only.
    const QStringList kinds{"rescan", "scan of the present folder", "relocation of a third folder"};
    for (const QString &kind : kinds) {
        // Kept in a variable because addRow() formats like printf and needs a character pointer
        // that stays valid for all three rows.
        const QByteArray row = kind.toUtf8();
        QTest::addRow("%s, by content", row.constData()) << kind << "copy.pes" << false;
        QTest::addRow("%s, by name, size and time", row.constData()) << kind << "bird.pes" << false;
        QTest::addRow("%s, mount point left empty", row.constData()) << kind << "copy.pes" << true;
    }
    // The suffix picks the reader: the same bytes may read under one and
    // fail under the other, so the details are left to a read of the copy.
    QTest::newRow("rescan, by content under another suffix") << "rescan" << "copy.dst" << false;
}

// A design found elsewhere while its folder was out of reach took the record
// (when a copy), or came as a new design without the notes (when moved):
// nothing can tell which, so the record stays and the design gets a record
// of its own with the same notes, tags and favourite flag.
void TestMovedFileMatching::designMatchingARecordOutOfReachGetsItsNotes()
{
    QFETCH(QString, scanKind);
    QFETCH(QString, copyName);
    QFETCH(bool, folderLeftEmpty);
    const bool relocation = scanKind.startsWith(QLatin1String("relocation"));
    // Under the name bird.pes the copy agrees with the record in name, size and time, so it is
    // matched without being read and no digest becomes known. Any other name forces the match by
    // content.
    const bool byContent = copyName != QLatin1String("bird.pes");
    const bool sameSuffix = copyName.endsWith(QLatin1String(".pes"));
    const QByteArray content("the bird design");
    // The copy lands where the scan looks: the present folder, or the new
    // place of the folder being relocated.
    const QString copyFolder = relocation ? QStringLiteral("third-new") : QStringLiteral("a");
    TemporaryTree tree;
    tree.file(QStringLiteral("a/kept.pes"), 4, Time).file(copyFolder + QLatin1Char('/') + copyName, content, Time);
    // Without this the folder b does not exist at all. Both states must be treated alike: an empty
    // mount point is no proof that its designs were deleted.
    if (folderLeftEmpty)
        tree.folder(QStringLiteral("b"));
    // Gives the relocation an ordinary move from third to third-new beside the copy. In the other
    // kinds third-new is not a library folder and the file goes unseen.
    tree.file(QStringLiteral("third-new/x.pes"), 5, Time);
    const QString a = tree.path(QStringLiteral("a"));
    const QString b = tree.path(QStringLiteral("b"));
    const QString third = tree.path(QStringLiteral("third"));
    const QString bird = b + QStringLiteral("/bird.pes");
    const QString copy = tree.path(copyFolder + QLatin1Char('/') + copyName);

    LibraryFixture library;
    library.project->setSmartFolders({a, b, third}, QString());
    library.addRecordOf(tree.path(QStringLiteral("a/kept.pes")));
    const QSharedPointer<IFile> record = library.addRecord(bird, quint64(content.size()), Seconds, md5(content));
    record->setNotes(QStringLiteral("for Anna"));
    record->setTags({QStringLiteral("birds")});
    record->setFavorite(true);
    // What the read that found its digest told of the design.
    record->setName(QStringLiteral("Bird"));
    record->setDesignSize(QSizeF(52.5, 40));
    record->setStitchCount(1234);
    record->setThreads({library.project->threadPool()->findOrAddThread(Qt::red, QStringLiteral("Red"), QString())});
    library.addRecord(third + QStringLiteral("/x.pes"), 5, Seconds);
    // Taken after the edits that set up the record, so that the later comparison covers the
    // synchronizer's work alone.
    const int undoSteps = library.project->undoStack()->count();

    ProjectSynchronizer synchronizer(library.project, nullptr, false);
    if (relocation) {
        const RelocationPlan plan =
            synchronizer.planRelocation(third, tree.path(QStringLiteral("third-new")), DesignPatterns);
        // The bird's record must not be moved, as its file may return. The new file is planned as
        // an addition, with an entry in copies, keyed by the new path, that names the record to
        // take the notes from.
        QVERIFY(!plan.moves.contains(bird));
        QCOMPARE(plan.designsToAdd, QStringList{copy});
        QCOMPARE(plan.copies.keys(), QStringList{copy});
        QCOMPARE(plan.copies.value(copy).sourcePath, bird);
        synchronizer.applyRelocation(plan);
    } else {
        if (scanKind == QLatin1String("rescan"))
            synchronizer.scanSmartFolders(DesignPatterns);
        else
            synchronizer.scanFolders({a}, DesignPatterns);
        QCOMPARE(synchronizer.movedCount(), 0);
        QCOMPARE(synchronizer.newPaths(), QSet<QString>{copy});
        QCOMPARE(synchronizer.copies().keys(), QStringList{copy});
        // The records in b and in third have no file in reach either, yet they are not reported
        // missing, so the apply step has no cause to remove them.
        QVERIFY(synchronizer.missingPaths().isEmpty());
        synchronizer.applyScanResult(true);
    }

    // The record waits for its folder; the design found is one of its own
    // with the same notes, and the digest only where matching read the file.
    QCOMPARE(record->path(), bird);
    QCOMPARE(record->notes(), QStringLiteral("for Anna"));
    const QSharedPointer<IFile> added = library.record(copy);
    QVERIFY(added);
    // Two separate records are required: had the old one been given the copy's path, there would
    // be nothing left for the design in b to return to.
    QVERIFY(added != record);
    QCOMPARE(added->notes(), QStringLiteral("for Anna"));
    QCOMPARE(added->tags(), QStringList{QStringLiteral("birds")});
    QVERIFY(added->isFavorite());
    QCOMPARE(added->contentHash(), byContent ? md5(content) : QByteArray());
    QCOMPARE(added->fileSize(), quint64(content.size()));
    // With the digest the details come too, as the same bytes under the same
    // suffix read alike. Without it, or under another suffix, the fill's read
    // of the copy by its path gives them.
    if (byContent && sameSuffix) {
        QCOMPARE(added->name(), QStringLiteral("Bird"));
        QCOMPARE(added->designSize(), QSizeF(52.5, 40));
        QCOMPARE(added->stitchCount(), 1234);
        QCOMPARE(added->threads().size(), 1);
        QCOMPARE(added->threads().first()->color(), QColor(Qt::red));
    } else {
        QVERIFY(added->name().isEmpty() && added->designSize().isEmpty() && !added->hasStitches()
                && added->threads().isEmpty());
    }
    // Like every edit of a scan, without undo.
    QCOMPARE(library.project->undoStack()->count(), undoSteps);

    // When the folder comes back, its design is the record it always was.
    if (relocation)
        library.project->setSmartFolders({a, b, tree.path(QStringLiteral("third-new"))}, QString());
    // The same bytes and time at the old path, as if the stick were plugged in again. The record
    // is found by its path, so the design is present, not new.
    tree.file(QStringLiteral("b/bird.pes"), content, Time);
    // Counted after the copy has its own record: the rescan must neither add a second record for
    // the bird nor remove one.
    const qsizetype records = library.project->files().size();
    ProjectSynchronizer rescan(library.project, nullptr, false);
    rescan.scanSmartFolders(DesignPatterns);
    QVERIFY(rescan.presentPaths().contains(bird));
    QVERIFY(!rescan.newPaths().contains(bird));
    QVERIFY(rescan.copies().isEmpty());
    rescan.applyScanResult(false);
    QCOMPARE(library.project->files().size(), records);
    QCOMPARE(library.record(bird), record);
    QCOMPARE(record->notes(), QStringLiteral("for Anna"));
}

// The digest a match by content read holds for those bytes only: a copy
// changed while the rescan's question is open gets none.
void TestMovedFileMatching::copyChangedBeforeTheApplyGetsNoDigest()
{
    // The folder b is never created, so its record is out of reach and the file in a is matched by
    // content as a copy of it.
    const QByteArray content("the bird design");
    TemporaryTree tree;
    tree.file(QStringLiteral("a/copy.pes"), content, Time);
    LibraryFixture library;
    library.project->setSmartFolders({tree.path(QStringLiteral("a")), tree.path(QStringLiteral("b"))}, QString());
    library.addRecord(tree.path(QStringLiteral("b/bird.pes")), quint64(content.size()), Seconds, md5(content))
        ->setNotes(QStringLiteral("for Anna"));

    ProjectSynchronizer synchronizer(library.project, nullptr, false);
    synchronizer.scanSmartFolders(DesignPatterns);
    // The digest is held from the scan on, before the apply step uses it, and the file can change
    // in between.
    QCOMPARE(synchronizer.copies().value(tree.path(QStringLiteral("a/copy.pes"))).digest, md5(content));
    // Grows the file from 15 to 23 bytes but keeps its time, so a check of the time alone would
    // not notice the change.
    tree.file(QStringLiteral("a/copy.pes"), QByteArray("the bird design, edited"), Time);
    synchronizer.applyScanResult(true);
    const QSharedPointer<IFile> copy = library.record(tree.path(QStringLiteral("a/copy.pes")));
    // The notes still come over, since they belong to the design as the user knows it. The digest
    // describes exact bytes, and storing the old one would let later matching pair the record with
    // the wrong content.
    QCOMPARE(copy->notes(), QStringLiteral("for Anna"));
    QVERIFY(copy->contentHash().isEmpty());
}

// Builds an application object with the GUI parts the program is linked with, where a guiless main
// would make only the core one.
QTEST_MAIN(TestMovedFileMatching)
#include "tst_movedfilematching.moc"
