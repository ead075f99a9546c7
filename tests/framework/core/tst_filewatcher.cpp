#include "framework/core/filewatcher.h"
#include "framework/core/iabortcheck.h"
#include "tests/support/fileaccessrestriction.h"
#include "tests/support/temporarytree.h"

#include <QtTest>

#include <QSemaphore>
#include <QThread>

#include <atomic>
#include <thread>

namespace {

// A fixed moment given to files written at different points of a test, so that a rewrite can leave
// the modification time equal and change the size alone.
const QDateTime Noon(QDate(2024, 3, 1), QTime(12, 0), Qt::UTC);

// Holds a background refresh at its first question until released, and
// notes the thread it was asked from.
class GateCheck : public IAbortCheck
{
public:
    int abortState() override
    {
        // exchange returns the old value, so exactly one call sees false and blocks; later
        // questions, from whichever thread, pass straight through.
        if (!m_passed.exchange(true)) {
            // Stored before m_entered is released, so a test that got past waitUntilHeld reads a
            // pointer that is already set.
            m_thread = QThread::currentThread();
            m_entered.release();
            m_gate.acquire();
        }
        return 0;
    }
    void waitUntilHeld() { QVERIFY(m_entered.tryAcquire(1, 5000)); }
    // A semaphore keeps its permits, so the gate stays open even if this runs before the acquire.
    // One permit would free the single blocked call.
    void open() { m_gate.release(1000); }
    QThread *askedFrom() const { return m_thread; }

private:
    std::atomic<bool> m_passed{false};
    std::atomic<QThread *> m_thread{nullptr};
    QSemaphore m_entered;
    QSemaphore m_gate;
};

// Answers with whatever value the test last stored. Zero lets a refresh run through; the abort
// test stores 2 and gets a refresh that reports itself aborted.
class SwitchCheck : public IAbortCheck
{
public:
    int abortState() override { return state.load(); }
    std::atomic<int> state{0};
};

// The changes of the one refresh that `run` causes.
FileWatcher::FileChanges refreshed(FileWatcher &watcher)
{
    // The spy has to be connected before the refresh. The size is checked without an event loop
    // turn in between, so refresh must have emitted by the time it returns.
    QSignalSpy spy(&watcher, &FileWatcher::filesChanged);
    watcher.refresh();
    // QVERIFY contains a bare return and cannot stand in a function that returns a value, hence
    // qFatal, which ends the whole test program.
    if (spy.size() != 1)
        qFatal("a refresh emitted %d times", int(spy.size()));
    return spy.at(0).at(0).value<FileWatcher::FileChanges>();
}

// The changes of one background refresh.
FileWatcher::FileChanges refreshedInBackground(FileWatcher &watcher)
{
    QSignalSpy spy(&watcher, &FileWatcher::filesChanged);
    watcher.refreshAsync();
    // wait runs the event loop until an emission or five seconds have passed. It counts new
    // emissions only, so the signal must come after refreshAsync has returned, not from within it.
    if (!spy.wait(5000) || spy.size() != 1)
        qFatal("a background refresh emitted %d times", int(spy.size()));
    return spy.at(0).at(0).value<FileWatcher::FileChanges>();
}

// Works on its own copy, for comparisons where the order of the paths is not part of the
// expectation.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

} // namespace

class TestFileWatcher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstRefreshAddsEverythingThenNothingChanges();
    void changes_data();
    void changes();
    void moveBetweenWatchedFoldersIsRemovedAndAdded();
    void folderGivenTwiceListsItsFilesTwice();
    void removedWatchedFolderIsReportedAndOthersGoOn();
    void unlistableFolderIsReported();
    void filtersApply();
    void abortKeepsThePreviousSnapshot();
    void backgroundRequestsMergeIntoOneFollowUp();
    void destructionDropsARunningRefresh();
};

void TestFileWatcher::firstRefreshAddsEverythingThenNothingChanges()
{
    TemporaryTree tree;
    tree.file("a/one.pes", 10).file("a/sub/two.dst", 20).file("a/three.jef", 30);
    FileWatcher watcher;
    watcher.setPaths({tree.path("a")});

    const FileWatcher::FileChanges first = refreshed(watcher);
    QVERIFY(!first.aborted);
    // The order is part of the check: a folder's own files come first, by name, then those of its
    // subfolders. So a/three.jef stands before a/sub/two.dst.
    const QStringList expected{tree.path("a/one.pes"), tree.path("a/three.jef"), tree.path("a/sub/two.dst")};
    QCOMPARE(first.files, expected);
    QCOMPARE(first.added, expected);
    QVERIFY(first.modified.isEmpty());
    QVERIFY(first.removed.isEmpty());

    const FileWatcher::FileChanges second = refreshed(watcher);
    QVERIFY(!second.aborted);
    QCOMPARE(second.files, expected);
    QVERIFY(second.added.isEmpty());
    QVERIFY(second.modified.isEmpty());
    QVERIFY(second.removed.isEmpty());
    QVERIFY(second.unlistedFolders.isEmpty());
}

// The edit a data row makes between the baseline and the next refresh. Each one but Add acts on
// f/x.pes, while f/y.pes stays untouched and must not turn up in a list.
enum class Change { Grow, Touch, ReplaceAlike, Add, Remove };

void TestFileWatcher::changes_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("modified");
    QTest::addColumn<QStringList>("removed");

    QTest::newRow("size changed, time kept") << Change::Grow << QStringList() << QStringList{"f/x.pes"}
                                             << QStringList();
    QTest::newRow("time changed, size kept") << Change::Touch << QStringList() << QStringList{"f/x.pes"}
                                             << QStringList();
    // Pins down that size and time decide, not content: the new file holds 100 bytes of 'z' dated
    // Noon, just as long and old as the first, and no list may name it.
    QTest::newRow("replaced by one of same size and time")
        << Change::ReplaceAlike << QStringList() << QStringList() << QStringList();
    QTest::newRow("new file") << Change::Add << QStringList{"f/new.pes"} << QStringList() << QStringList();
    QTest::newRow("deleted file") << Change::Remove << QStringList() << QStringList() << QStringList{"f/x.pes"};
}

void TestFileWatcher::changes()
{
    QFETCH(Change, change);
    QFETCH(QStringList, added);
    QFETCH(QStringList, modified);
    QFETCH(QStringList, removed);

    TemporaryTree tree;
    tree.file("f/x.pes", 100, Noon).file("f/y.pes", 50, Noon);
    FileWatcher watcher;
    watcher.setPaths({tree.path("f")});
    // The baseline is taken in this thread and the comparison below in the background, so both
    // kinds of refresh must work on the same snapshot.
    refreshed(watcher);

    switch (change) {
    case Change::Grow:
        // One byte more than the 100 at the baseline, with the time still Noon, so size alone must
        // be enough to report a modification.
        tree.file("f/x.pes", 101, Noon);
        break;
    case Change::Touch:
        tree.setModified("f/x.pes", Noon.addSecs(60));
        break;
    case Change::ReplaceAlike:
        QVERIFY(QFile::remove(tree.path("f/x.pes")));
        tree.file("f/x.pes", QByteArray(100, 'z'), Noon);
        break;
    case Change::Add:
        tree.file("f/new.pes", 5);
        break;
    case Change::Remove:
        QVERIFY(QFile::remove(tree.path("f/x.pes")));
        break;
    }

    // The rows hold relative paths because the temporary tree does not exist yet when the data
    // table is built.
    const auto absolute = [&tree](const QStringList &relative) {
        QStringList paths;
        for (const QString &path : relative)
            paths.append(tree.path(path));
        return paths;
    };
    const FileWatcher::FileChanges changes = refreshedInBackground(watcher);
    QCOMPARE(changes.added, absolute(added));
    QCOMPARE(changes.modified, absolute(modified));
    QCOMPARE(changes.removed, absolute(removed));
    // Reported once: the next look finds nothing new.
    const FileWatcher::FileChanges after = refreshedInBackground(watcher);
    QVERIFY(after.added.isEmpty() && after.modified.isEmpty() && after.removed.isEmpty());
}

void TestFileWatcher::moveBetweenWatchedFoldersIsRemovedAndAdded()
{
    TemporaryTree tree;
    tree.file("a/m.pes", 10).folder("b");
    FileWatcher watcher;
    watcher.setPaths({tree.path("a"), tree.path("b")});
    refreshed(watcher);

    // The file keeps its size and time, yet a rename is not recognised as such: the old path
    // counts as removed and the new one as added.
    QVERIFY(QFile::rename(tree.path("a/m.pes"), tree.path("b/m.pes")));
    const FileWatcher::FileChanges changes = refreshed(watcher);
    QCOMPARE(changes.removed, QStringList{tree.path("a/m.pes")});
    QCOMPARE(changes.added, QStringList{tree.path("b/m.pes")});
    QVERIFY(changes.modified.isEmpty());
}

void TestFileWatcher::folderGivenTwiceListsItsFilesTwice()
{
    TemporaryTree tree;
    tree.file("a/one.pes", 1);
    FileWatcher watcher;
    watcher.addPath(tree.path("a"));
    watcher.addPath(tree.path("a"));
    const FileWatcher::FileChanges changes = refreshed(watcher);
    // Duplicate watched paths are kept as separate entries, so the one file appears once for each
    // of them, in files as well as in added.
    QCOMPARE(changes.files, QStringList(2, tree.path("a/one.pes")));
    QCOMPARE(changes.added, QStringList(2, tree.path("a/one.pes")));

    // A single call drops both entries and returns how many there were.
    QCOMPARE(watcher.removePath(tree.path("a")), 2);
    QVERIFY(watcher.paths().isEmpty());
}

void TestFileWatcher::removedWatchedFolderIsReportedAndOthersGoOn()
{
    TemporaryTree tree;
    tree.file("gone/p.pes", 1).file("gone/deep/q.pes", 2).file("kept/r.pes", 3);
    FileWatcher watcher;
    watcher.setPaths({tree.path("gone"), tree.path("kept")});
    refreshed(watcher);

    QVERIFY(QDir(tree.path("gone")).removeRecursively());
    tree.file("kept/s.pes", 4);
    const FileWatcher::FileChanges changes = refreshed(watcher);
    QVERIFY(!changes.aborted);
    // The order in which files of a vanished folder are reported is left open, so both sides are
    // sorted.
    QCOMPARE(sorted(changes.removed), sorted({tree.path("gone/p.pes"), tree.path("gone/deep/q.pes")}));
    QCOMPARE(changes.added, QStringList{tree.path("kept/s.pes")});
    QCOMPARE(changes.files, QStringList({tree.path("kept/r.pes"), tree.path("kept/s.pes")}));
    // Only the watched folder itself is named; gone/deep, which vanished with it, gets no entry of
    // its own. The refresh still counts as complete and kept is listed as usual.
    QCOMPARE(changes.unlistedFolders, QStringList{tree.path("gone")});
}

void TestFileWatcher::unlistableFolderIsReported()
{
    TemporaryTree tree;
    tree.file("w/a.pes", 1).file("w/locked/b.pes", 2).file("w/open/c.pes", 3);
    const QString locked = tree.path("w/locked");
    QVERIFY(QFile::setPermissions(locked, QFileDevice::Permissions()));
    // Declared after the tree, so it runs before the tree's destructor, also when a check returns
    // early. Without these rights the contents of the folder could not be deleted.
    const auto unlock = qScopeGuard([&locked] {
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
    FileWatcher watcher;
    watcher.setPaths({tree.path("w")});

    FileAccessRestriction restriction; // binds this thread, where `refresh` lists
    // A process with root rights ignores permission bits and would list the locked folder, so the
    // test has nothing to show there.
    if (!restriction.isActive())
        QSKIP("file permissions cannot be made to bind this process");
    const FileWatcher::FileChanges changes = refreshed(watcher);
    QCOMPARE(changes.files, QStringList({tree.path("w/a.pes"), tree.path("w/open/c.pes")}));
    QCOMPARE(changes.unlistedFolders, QStringList{locked});
}

void TestFileWatcher::filtersApply()
{
    TemporaryTree tree;
    tree.file("w/keep.pes", 1)
        .file("w/skip.txt", 1)
        .file("w/draft-1.pes", 1)
        .file("w/backup/old.pes", 1)
        .file("w/other/new.pes", 1);
    FileWatcher watcher;
    watcher.setPaths({tree.path("w")});
    // Each list drops one file: skip.txt does not match the first, draft-1.pes matches the second,
    // and old.pes lies in the folder named by the third. The second pattern contains a slash, so
    // the bare file name cannot be what it is matched against.
    watcher.setFilters({"*.pes"}, {"*/draft-*"}, {"backup"});
    const FileWatcher::FileChanges changes = refreshed(watcher);
    QCOMPARE(changes.files, QStringList({tree.path("w/keep.pes"), tree.path("w/other/new.pes")}));
}

void TestFileWatcher::abortKeepsThePreviousSnapshot()
{
    TemporaryTree tree;
    tree.file("a/one.pes", 1, Noon).file("a/two.pes", 2);
    // Declared before the watcher, which is given its address, so that it is destroyed after the
    // watcher.
    SwitchCheck check;
    FileWatcher watcher;
    watcher.setPaths({tree.path("a")});
    watcher.setAbortCheck(&check);
    refreshed(watcher);

    tree.file("a/one.pes", 5, Noon).file("a/three.pes", 3);
    QVERIFY(QFile::remove(tree.path("a/two.pes")));
    check.state = 2;
    const FileWatcher::FileChanges aborted = refreshed(watcher);
    QVERIFY(aborted.aborted);
    QVERIFY(aborted.files.isEmpty() && aborted.added.isEmpty() && aborted.modified.isEmpty()
            && aborted.removed.isEmpty());

    check.state = 0;
    // Compared with the baseline, not with the aborted attempt. Had the abort stored an empty
    // snapshot, one.pes would now be added instead of modified, and the removal of two.pes would
    // be lost.
    const FileWatcher::FileChanges changes = refreshed(watcher);
    QVERIFY(!changes.aborted);
    QCOMPARE(changes.added, QStringList{tree.path("a/three.pes")});
    QCOMPARE(changes.modified, QStringList{tree.path("a/one.pes")});
    QCOMPARE(changes.removed, QStringList{tree.path("a/two.pes")});
}

void TestFileWatcher::backgroundRequestsMergeIntoOneFollowUp()
{
    TemporaryTree tree;
    tree.file("a/one.pes", 1);
    GateCheck gate;
    FileWatcher watcher;
    watcher.setPaths({tree.path("a")});
    watcher.setAbortCheck(&gate);
    QSignalSpy spy(&watcher, &FileWatcher::filesChanged);

    watcher.refreshAsync();
    gate.waitUntilHeld();
    QVERIFY(gate.askedFrom() != QThread::currentThread());
    // Made while the first refresh runs: the follow-up reports it unless
    // the first one already listed it, never both.
    tree.file("a/two.pes", 2);
    // All five requests arrive while the first refresh is held at the gate, and together they may
    // cause just one more.
    for (int i = 0; i < 5; ++i)
        watcher.refreshAsync();
    gate.open();

    QTRY_COMPARE(spy.size(), 2);
    // Gives a surplus third refresh time to show itself, since the comparison above is satisfied
    // as soon as the count reaches two.
    QTest::qWait(50);
    QCOMPARE(spy.size(), 2);
    const auto first = spy.at(0).at(0).value<FileWatcher::FileChanges>();
    const auto second = spy.at(1).at(0).value<FileWatcher::FileChanges>();
    // Holds in both cases: either the first refresh adds one.pes and the second two.pes, or the
    // first adds both and the second none.
    QCOMPARE(first.added + second.added, QStringList({tree.path("a/one.pes"), tree.path("a/two.pes")}));
    QCOMPARE(second.files, QStringList({tree.path("a/one.pes"), tree.path("a/two.pes")}));
}

void TestFileWatcher::destructionDropsARunningRefresh()
{
    TemporaryTree tree;
    tree.file("a/one.pes", 1);
    GateCheck gate;
    int emitted = 0;
    // Lives outside the block, like the gate, because the watcher's destructor has to finish
    // before this thread can be joined.
    std::thread opener;
    {
        FileWatcher watcher;
        watcher.setPaths({tree.path("a")});
        watcher.setAbortCheck(&gate);
        connect(&watcher, &FileWatcher::filesChanged, this, [&emitted] { ++emitted; });
        watcher.refreshAsync();
        gate.waitUntilHeld();
        // The destructor blocks this thread, so the gate opens from another.
        opener = std::thread([&gate] {
            // Leaves the destructor time to begin, so the refresh is still held when the watcher
            // starts to go away.
            QThread::msleep(20);
            gate.open();
        });
    }
    opener.join();
    // Delivers whatever was still queued for this thread, so that a late emission would be counted
    // before the check.
    QCoreApplication::processEvents();
    QCOMPARE(emitted, 0);
}

QTEST_GUILESS_MAIN(TestFileWatcher)
#include "tst_filewatcher.moc"
