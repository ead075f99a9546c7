/*
 * Checks the pool that holds a project's threads and numbers them. findOrAddThread() looks a
 * thread up by colour, name and chart, and adds one under the next id when there is none. Threads
 * put straight into the list are found only after rebuildIndex(), which also refuses ids it can't
 * use, so the tests that start from stored threads call appendStored() first and rebuildIndex()
 * next. Dropping threads with retainThreads() keeps the numbering going, while clear() starts it
 * again at 0.
 */
#include "framework/core/error.h"
#include "framework/properties/gundostack.h"
#include "library/file.h"
#include "library/project.h"
#include "library/threadpool.h"
#include "tests/support/changecounter.h"
#include "tests/support/errortext.h"

#include <QtTest>

#include <limits>

namespace {

// Appends a thread the way the library readers do: straight into the list,
// not through the pool's tables.
void appendStored(Project &project, int id, const QColor &color = Qt::red, const QString &name = "Red",
                  const QString &chart = QString())
{
    auto *thread = new Thread(&project);
    thread->setColor(color);
    thread->setColorName(name);
    thread->setChart(chart);
    thread->setId(id);
    project.threadPool()->append(thread);
}

} // namespace

class TestThreadPool : public QObject
{
    Q_OBJECT

private slots:
    void findOrAddKeepsOneThreadPerKey();
    void alphaIsNoPartOfTheKey();
    void newThreadsAreNumberedAndNotUndoable();
    void rebuildIndexContinuesAfterHighestId();
    void rebuildIndexRejectsBadIds_data();
    void rebuildIndexRejectsBadIds();
    void lastIdLeavesNoRoomForAnother();
    void sameKeyTwiceFindsFirstInList();
    void retainThreadsKeepsNumbering();
    void clearStartsNumberingAgain();
    void onlyThreadsAreAccepted();
    void lookupsByIdAfterReading();
};

void TestThreadPool::findOrAddKeepsOneThreadPerKey()
{
    Project project;
    ThreadPool *pool = project.threadPool();
    const QSharedPointer<Thread> first = pool->findOrAddThread(QColor(255, 0, 0), "Red", "Madeira");
    const QSharedPointer<Thread> again = pool->findOrAddThread(QColor(255, 0, 0), "Red", "Madeira");
    const QSharedPointer<Thread> otherChart = pool->findOrAddThread(QColor(255, 0, 0), "Red", "Isacord");
    // The name is compared case-sensitively. With the other chart that makes three different keys
    // in four calls, hence the count of 3.
    const QSharedPointer<Thread> otherCase = pool->findOrAddThread(QColor(255, 0, 0), "red", "Madeira");
    QCOMPARE(again, first);
    QVERIFY(otherChart != first);
    QVERIFY(otherCase != first);
    QCOMPARE(pool->count(), 3);
    QCOMPARE(otherChart->chart(), QString("Isacord"));
}

void TestThreadPool::alphaIsNoPartOfTheKey()
{
    Project project;
    ThreadPool *pool = project.threadPool();
    const QSharedPointer<Thread> opaque = pool->findOrAddThread(QColor(1, 2, 3, 255), "Ink", "");
    const QSharedPointer<Thread> translucent = pool->findOrAddThread(QColor(1, 2, 3, 40), "Ink", "");
    QCOMPARE(translucent, opaque);
    // The key is the colour as #rrggbb, the name and the chart, parted by the character 0x1f. The
    // literal is split before "C" because C is a hex digit and would otherwise be read as part of
    // the \x1f escape.
    QCOMPARE(ThreadPool::threadKey(QColor(1, 2, 3), "Ink", "C"), QString("#010203\x1fInk\x1f" "C"));
}

void TestThreadPool::newThreadsAreNumberedAndNotUndoable()
{
    Project project;
    ThreadPool *pool = project.threadPool();
    ChangeCounter counter({pool});
    QCOMPARE(pool->findOrAddThread(Qt::red, "a", "")->id(), 0);
    QCOMPARE(pool->findOrAddThread(Qt::green, "b", "")->id(), 1);
    QCOMPARE(pool->findOrAddThread(Qt::blue, "c", "")->id(), 2);
    QCOMPARE(pool->nextId(), 3);
    QCOMPARE(project.undoStack()->count(), 0);
    // Each added thread changes the pool once, though none of them reaches the undo stack.
    QCOMPARE(counter.changes(pool), 3);
    QCOMPARE(pool->at(1)->colorName(), QString("b"));
}

void TestThreadPool::rebuildIndexContinuesAfterHighestId()
{
    Project project;
    appendStored(project, 3, Qt::red);
    appendStored(project, 7, Qt::green);
    ThreadPool *pool = project.threadPool();
    QVERIFY(!pool->containsId(3)); // reading does not index
    pool->rebuildIndex();
    QVERIFY(pool->containsId(3));
    QVERIFY(pool->containsId(7));
    // The gap between 3 and 7 is not filled: the next id is the highest one plus one.
    QCOMPARE(pool->nextId(), 8);
    QCOMPARE(pool->findOrAddThread(Qt::blue, "Blue", "")->id(), 8);
    // appendStored() names its threads "Red" unless told otherwise, so green with "Red" is the key
    // of the stored thread 7 and nothing is added.
    QCOMPARE(pool->findOrAddThread(Qt::green, "Red", "")->id(), 7);
}

void TestThreadPool::rebuildIndexRejectsBadIds_data()
{
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<QString>("message");

    QTest::newRow("duplicate id") << QList<int>{5, 1, 5} << "Corrupt project: duplicate thread id 5 in pool";
    QTest::newRow("negative id") << QList<int>{0, -1} << "Corrupt project: invalid thread id -1 in pool";
    // The next id would be one above this one, which an int can't hold.
    QTest::newRow("id without successor")
        << QList<int>{std::numeric_limits<int>::max()} << "Corrupt project: invalid thread id 2147483647 in pool";
}

void TestThreadPool::rebuildIndexRejectsBadIds()
{
    QFETCH(QList<int>, ids);
    QFETCH(QString, message);
    Project project;
    // Each thread gets its own colour and so its own key, which leaves the ids as the only thing
    // to reject.
    for (int i = 0; i < ids.size(); ++i)
        appendStored(project, ids.at(i), QColor(i, i, i));
    QCOMPARE(errorText([&] { project.threadPool()->rebuildIndex(); }), message);
}

// The highest usable id is read back, but the pool then has no id to give.
void TestThreadPool::lastIdLeavesNoRoomForAnother()
{
    Project project;
    // With 2147483646 stored the next id is 2147483647, the value that rebuildIndex() refuses, so
    // it must not be given out.
    const int last = std::numeric_limits<int>::max() - 1;
    appendStored(project, last);
    ThreadPool *pool = project.threadPool();
    pool->rebuildIndex();
    QCOMPARE(pool->nextId(), std::numeric_limits<int>::max());
    // Finding a stored thread needs no new id and still works when the numbers have run out.
    QCOMPARE(pool->findOrAddThread(Qt::red, "Red", "")->id(), last);
    QCOMPARE(errorText([&] { pool->findOrAddThread(Qt::blue, "Blue", ""); }),
             QString("Corrupt project: no thread id left in pool"));
    // The failed call must leave no half-added thread in the list.
    QCOMPARE(pool->count(), 1);
}

void TestThreadPool::sameKeyTwiceFindsFirstInList()
{
    Project project;
    // Both threads get the default colour, name and chart and so share a key. List order decides,
    // not the lower id: 9 is found, and the second thread stays in the list, since rebuilding
    // merges nothing.
    appendStored(project, 9);
    appendStored(project, 2);
    ThreadPool *pool = project.threadPool();
    pool->rebuildIndex();
    QCOMPARE(pool->count(), 2);
    QCOMPARE(pool->findOrAddThread(Qt::red, "Red", "")->id(), 9);
    QCOMPARE(pool->count(), 2);
}

void TestThreadPool::retainThreadsKeepsNumbering()
{
    Project project;
    ThreadPool *pool = project.threadPool();
    const QSharedPointer<Thread> red = pool->findOrAddThread(Qt::red, "r", "");
    pool->findOrAddThread(Qt::green, "g", "");
    const QSharedPointer<Thread> blue = pool->findOrAddThread(Qt::blue, "b", "");
    // The set holds ids, not positions. Green, id 1, goes, and the other two must remain the very
    // same objects in their old order.
    pool->retainThreads({0, 2});
    QCOMPARE(pool->count(), 2);
    QCOMPARE(pool->sharedAt(0), red);
    QCOMPARE(pool->sharedAt(1), blue);
    QVERIFY(!pool->containsId(1));
    QCOMPARE(pool->threadById(1), QSharedPointer<Thread>());
    // The dropped key is free again but its id is not given out twice.
    QCOMPARE(pool->findOrAddThread(Qt::green, "g", "")->id(), 3);

    // An empty set keeps nothing, yet the next id stays at 4, one past the green thread added
    // again as 3.
    pool->retainThreads({});
    QCOMPARE(pool->count(), 0);
    QCOMPARE(pool->nextId(), 4);
    QCOMPARE(pool->findOrAddThread(Qt::red, "r", "")->id(), 4);
    QCOMPARE(project.undoStack()->count(), 0);
}

void TestThreadPool::clearStartsNumberingAgain()
{
    Project project;
    ThreadPool *pool = project.threadPool();
    pool->findOrAddThread(Qt::red, "r", "");
    pool->findOrAddThread(Qt::green, "g", "");
    pool->clear();
    QCOMPARE(pool->count(), 0);
    QVERIFY(!pool->containsId(0));
    // Green had id 1 before. Getting 0 shows that its old key was forgotten together with the
    // numbering.
    QCOMPARE(pool->findOrAddThread(Qt::green, "g", "")->id(), 0);
}

void TestThreadPool::onlyThreadsAreAccepted()
{
    Project project;
    auto *file = new File(&project);
    QCOMPARE(errorText([&] { project.threadPool()->append(file); }),
             QString("cannot add property to list (expected item tag 'thread'): wrong type"));
    // A refused item is not taken over by the list, so it is still the test's to delete.
    delete file;
    QCOMPARE(project.threadPool()->count(), 0);
}

void TestThreadPool::lookupsByIdAfterReading()
{
    Project project;
    appendStored(project, 4, Qt::yellow, "Sun");
    ThreadPool *pool = project.threadPool();
    pool->rebuildIndex();
    QCOMPARE(pool->threadById(4)->colorName(), QString("Sun"));
    // An id the pool doesn't have gives a null pointer, not an error.
    QVERIFY(pool->threadById(5).isNull());
    QVERIFY(!pool->containsId(5));
}

QTEST_GUILESS_MAIN(TestThreadPool)
#include "tst_threadpool.moc"
