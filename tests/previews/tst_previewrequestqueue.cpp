#include "previews/previewrequestqueue.h"

#include <QMutex>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

namespace {

using Request = PreviewRequestQueue::Request;

const QString folder = QStringLiteral("/previews/");

QByteArray enqueue(PreviewRequestQueue &queue, const QByteArray &key, int size = 0)
{
    const PreviewRequestQueue::EnqueueResult result =
        queue.enqueue(key, folder, QStringLiteral("/designs/") + QString::fromLatin1(key), size);
    return result.dropped ? result.droppedKey : QByteArray();
}

Request request(const QByteArray &key)
{
    return {key, folder, QStringLiteral("/designs/") + QString::fromLatin1(key), 0};
}

// Runs the action on a thread of its own once a worker waits for room at the
// writer (or after a busy machine's 30 s); the caller joins it.
std::thread onceWaitingForRoom(PreviewRequestQueue &queue, std::function<void()> action)
{
    return std::thread([&queue, action = std::move(action)] {
        QDeadlineTimer deadline(30000);
        while (queue.waitingForRoomCount() == 0 && !deadline.hasExpired())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        action();
    });
}

// The keys in the order the workers would get them; each lease is finished
// before the next take, so nothing stays active.
QList<QByteArray> drain(PreviewRequestQueue &queue)
{
    QList<QByteArray> keys;
    while (queue.pendingCount() > 0)
        keys.append(queue.take().request().key);
    return keys;
}

} // namespace

class TestPreviewRequestQueue : public QObject
{
    Q_OBJECT

private slots:
    void limitIsAtLeastOne_data();
    void limitIsAtLeastOne();
    void newestFirstAndOldestDropped();
    void refreshKeepsOneEntryWithNewValues();
    void digestKeyRefreshesThePathEntry();
    void refreshByAnotherRecordKeepsTheEarlierOnes();
    void activeKeyIsNotQueued();
    void sweepBatchWaitsBehindInteractiveRequests();
    void batchAbsorbsAndReleasesInteractiveEntries();
    void leaseSaysWhetherItFillsAPlace();
    void sweepRequestsWaitForRoomAtTheWriter();
    void takeTellsTheCallerOnceBeforeItWaits();
    void batchRefusesFailedAndSkipsActiveKeys();
    void clearForgetsFailuresButNotActiveKeys();
    void unopenedFilesAreForgottenByTheirDesign();
    void unopenedRecordFiledAgainGoesWithItsNewDesign();
    void fillLeavesDesignsNoneOfWhoseFilesOpen();
    void leaseFinishesItsKeyOnce();
    void closeReleasesBlockedWorkers();
    void claimTakesTheQueuedRequestsOfItsDesign();
    void claimWaitsForAWorkersReadOfItsDesign_data();
    void claimWaitsForAWorkersReadOfItsDesign();
};

void TestPreviewRequestQueue::limitIsAtLeastOne_data()
{
    QTest::addColumn<int>("limit");
    QTest::newRow("zero") << 0;
    QTest::newRow("one") << 1;
    QTest::newRow("negative") << -5;
}

void TestPreviewRequestQueue::limitIsAtLeastOne()
{
    QFETCH(int, limit);
    PreviewRequestQueue queue(limit);
    QCOMPARE(enqueue(queue, "A"), QByteArray());
    QCOMPARE(enqueue(queue, "B"), QByteArray("A"));
    QCOMPARE(queue.pendingCount(), 1);

    PreviewRequestQueue wide(10);
    enqueue(wide, "A");
    enqueue(wide, "B");
    enqueue(wide, "C");
    QCOMPARE(wide.setLimit(limit), QList<QByteArray>({"A", "B"}));
    QCOMPARE(drain(wide), QList<QByteArray>({"C"}));
}

void TestPreviewRequestQueue::newestFirstAndOldestDropped()
{
    PreviewRequestQueue queue(2);
    QCOMPARE(enqueue(queue, "A"), QByteArray());
    QCOMPARE(enqueue(queue, "B"), QByteArray());
    QCOMPARE(enqueue(queue, "C"), QByteArray("A"));
    QCOMPARE(drain(queue), QList<QByteArray>({"C", "B"}));
}

void TestPreviewRequestQueue::refreshKeepsOneEntryWithNewValues()
{
    PreviewRequestQueue queue(10);
    enqueue(queue, "A", 100);
    enqueue(queue, "B");
    queue.enqueue("A", QStringLiteral("/other/"), QStringLiteral("/moved/A.dst"), 200);
    QCOMPARE(queue.pendingCount(), 2);

    const PreviewRequestQueue::Lease lease = queue.take();
    QCOMPARE(lease.request().key, QByteArray("A"));
    QCOMPARE(lease.request().folder, QStringLiteral("/other/"));
    QCOMPARE(lease.request().path, QStringLiteral("/moved/A.dst"));
    QCOMPARE(lease.request().size, 200);
}

void TestPreviewRequestQueue::digestKeyRefreshesThePathEntry()
{
    PreviewRequestQueue queue(10);
    const QString path = QStringLiteral("/designs/rose.pes");
    const QByteArray pathKey = PreviewRequestQueue::pathKey(path);
    queue.enqueue(pathKey, folder, path, 0);
    enqueue(queue, "other");
    const QByteArray digest = QByteArray(16, '\x7f');
    queue.enqueue(digest, folder, path, 150);

    QCOMPARE(queue.pendingCount(), 2);
    const PreviewRequestQueue::Lease lease = queue.take();
    QCOMPARE(lease.request().key, pathKey);
    QCOMPARE(lease.request().size, 150);
}

// Copies of one design share a key. The copy a tile asks for is read first;
// the fill's copy, whose folder may be gone, stays for when it cannot be
// opened.
void TestPreviewRequestQueue::refreshByAnotherRecordKeepsTheEarlierOnes()
{
    PreviewRequestQueue queue(10);
    const QString gone = QStringLiteral("/m/ghost.pes");
    const QString copy = QStringLiteral("/p/ghost.pes");
    const QString third = QStringLiteral("/q/ghost.pes");
    queue.addBatch({{"K", folder, gone, 0, {copy}}});
    queue.enqueue("K", folder, copy, 100);
    QCOMPARE(queue.pendingCount(), 1);
    queue.enqueue("K", folder, third, 100);
    queue.enqueue("K", folder, third, 100);

    const PreviewRequestQueue::Lease lease = queue.take();
    QCOMPARE(lease.request().path, third);
    QCOMPARE(lease.request().otherPaths, QStringList({copy, gone}));
    QCOMPARE(lease.request().paths(), QStringList({third, copy, gone}));
}

void TestPreviewRequestQueue::activeKeyIsNotQueued()
{
    PreviewRequestQueue queue(1);
    enqueue(queue, "A");
    const PreviewRequestQueue::Lease lease = queue.take();
    enqueue(queue, "B");
    // A is being rendered: asking again neither queues it nor drops B.
    QCOMPARE(enqueue(queue, "A"), QByteArray());
    QCOMPARE(queue.pendingCount(), 1);
    QVERIFY(queue.isActive("A"));
}

void TestPreviewRequestQueue::sweepBatchWaitsBehindInteractiveRequests()
{
    PreviewRequestQueue queue(1);
    enqueue(queue, "A");
    queue.addBatch({request("S1"), request("S2"), request("S3")});
    enqueue(queue, "B"); // drops A, never a sweep entry
    QCOMPARE(queue.setLimit(1), QList<QByteArray>());
    QCOMPARE(drain(queue), QList<QByteArray>({"B", "S1", "S2", "S3"}));
}

void TestPreviewRequestQueue::batchAbsorbsAndReleasesInteractiveEntries()
{
    PreviewRequestQueue queue(2);
    enqueue(queue, "A");
    enqueue(queue, "B");
    queue.addBatch({request("S1"), request("A")});
    // A left the limit's count but kept its place: C and D fit beside it.
    QCOMPARE(enqueue(queue, "C"), QByteArray());
    QCOMPARE(enqueue(queue, "D"), QByteArray("B"));

    // The next batch drops S1 (nobody took it) and gives A back to the limit.
    queue.addBatch({request("S2")});
    QCOMPARE(queue.setLimit(2), QList<QByteArray>({"A"}));
    QCOMPARE(drain(queue), QList<QByteArray>({"D", "C", "S2"}));
}

void TestPreviewRequestQueue::leaseSaysWhetherItFillsAPlace()
{
    PreviewRequestQueue queue(10);
    QList<bool> askedOnScreen;
    queue.setFillAdmission([&askedOnScreen](bool onScreen) {
        askedOnScreen.append(onScreen);
        return true;
    });
    enqueue(queue, "A");
    enqueue(queue, "B");
    queue.addBatch({request("S"), request("B"), request("T")});
    enqueue(queue, "T"); // asked for on screen after the batch came
    QList<QPair<QByteArray, bool>> taken;
    while (queue.pendingCount() > 0) {
        PreviewRequestQueue::Lease lease = queue.take();
        const PreviewRequestQueue::Lease moved(std::move(lease)); // the mark moves along
        taken.append({moved.request().key, moved.isFill()});
    }
    // B and T are on screen and the sweep's: their previews take a place.
    QCOMPARE(taken, (QList<QPair<QByteArray, bool>>{{"T", true}, {"B", true}, {"A", false}, {"S", true}}));
    QCOMPARE(askedOnScreen, QList<bool>({true, true, false}));
}

// The fill waits for the disk writer where a worker takes its next request:
// a sweep request nobody asked for is handed out only with a place for its
// preview, while every request on screen is handed out at once, a sweep
// request somebody asked for too (without a place when none is left).
void TestPreviewRequestQueue::sweepRequestsWaitForRoomAtTheWriter()
{
    constexpr int waitMs = 30000; // two threads on a busy machine
    PreviewRequestQueue queue(10);
    std::atomic<int> room{2};
    queue.setFillAdmission([&room](bool) {
        if (room.load() == 0)
            return false;
        --room;
        return true;
    });
    QMutex mutex;
    QList<QPair<QByteArray, bool>> taken;
    std::vector<std::thread> workers;
    for (int i = 0; i < 2; ++i) {
        workers.emplace_back([&] {
            for (PreviewRequestQueue::Lease lease = queue.take(); !lease.isNull(); lease = queue.take()) {
                QMutexLocker lock(&mutex);
                taken.append({lease.request().key, lease.isFill()});
            }
        });
    }
    // In key order: two workers may record in either order.
    const auto takenNow = [&] {
        QMutexLocker lock(&mutex);
        QList<QPair<QByteArray, bool>> sorted = taken;
        std::sort(sorted.begin(), sorted.end());
        return sorted;
    };
    const auto joinOnExit = qScopeGuard([&] {
        queue.close();
        for (std::thread &worker : workers)
            worker.join();
    });

    queue.addBatch({request("S1"), request("S2"), request("S3"), request("S4"), request("S5")});
    QTRY_COMPARE_WITH_TIMEOUT(queue.waitingForRoomCount(), 2, waitMs);
    QCOMPARE(takenNow(), (QList<QPair<QByteArray, bool>>{{"S1", true}, {"S2", true}}));

    enqueue(queue, "A");
    enqueue(queue, "S4"); // joins the sweep's entry
    QTRY_COMPARE_WITH_TIMEOUT(takenNow().size(), 4, waitMs);
    QTRY_COMPARE_WITH_TIMEOUT(queue.waitingForRoomCount(), 2, waitMs);
    QCOMPARE(takenNow(), (QList<QPair<QByteArray, bool>>{{"A", false}, {"S1", true}, {"S2", true}, {"S4", false}}));
    QCOMPARE(queue.pendingCount(), 2);

    // Room at the writer lets one more through.
    ++room;
    queue.fillRoomFreed();
    QTRY_COMPARE_WITH_TIMEOUT(takenNow().size(), 5, waitMs);
    QVERIFY(takenNow().contains(QPair<QByteArray, bool>("S3", true)));
    QTRY_COMPARE_WITH_TIMEOUT(queue.waitingForRoomCount(), 2, waitMs);

    // Clear sends the workers back to waiting for work, close home.
    queue.clear();
    QTRY_COMPARE_WITH_TIMEOUT(queue.waitingForRoomCount(), 0, waitMs);
    queue.close();
    for (std::thread &worker : workers)
        worker.join();
    workers.clear();
    QCOMPARE(takenNow().size(), 5);
}

// A worker lets go of what it holds while it waits for work (the crash
// marker) when take tells it so: once, before the first wait, and without the
// queue's lock, so that it may use the queue meanwhile. A fill that only
// waits for room at the writer goes on afterwards: told there, the worker
// wrote the marker twice for every preview a slow disk stored.
void TestPreviewRequestQueue::takeTellsTheCallerOnceBeforeItWaits()
{
    PreviewRequestQueue queue(10);
    std::atomic<bool> room = true;
    queue.setFillAdmission([&room](bool) { return room.load(); });
    int told = 0;

    // Work at hand: nothing to tell.
    enqueue(queue, "A");
    QCOMPARE(queue.take([&] { ++told; }).request().key, QByteArray("A"));
    QCOMPARE(told, 0);

    // Nothing queued: told before waiting; what comes meanwhile is taken.
    QCOMPARE(queue.take([&] {
                      ++told;
                      enqueue(queue, "B");
                  }).request().key,
             QByteArray("B"));
    QCOMPARE(told, 1);

    // A sweep request without room at the writer: waited for untold.
    room = false;
    queue.addBatch({request("S")});
    std::thread writer = onceWaitingForRoom(queue, [&] {
        room = true;
        queue.fillRoomFreed();
    });
    const PreviewRequestQueue::Lease filling = queue.take([&] { ++told; });
    writer.join();
    QCOMPARE(filling.request().key, QByteArray("S"));
    QVERIFY(filling.isFill());
    QCOMPARE(told, 1);

    // Cleared while it waits for room, the queue has no work left: told then.
    room = false;
    queue.addBatch({request("T")});
    std::thread clearing = onceWaitingForRoom(queue, [&queue] { queue.clear(); });
    const PreviewRequestQueue::Lease asked = queue.take([&] {
        ++told;
        enqueue(queue, "C");
    });
    clearing.join();
    QCOMPARE(asked.request().key, QByteArray("C"));
    QCOMPARE(told, 2);
}

void TestPreviewRequestQueue::batchRefusesFailedAndSkipsActiveKeys()
{
    PreviewRequestQueue queue(10);
    enqueue(queue, "R");
    const PreviewRequestQueue::Lease rendering = queue.take();
    queue.markFailed("F1");
    queue.markFailed("F2");

    const QList<QByteArray> refused =
        queue.addBatch({request("F2"), request("R"), request("S"), request("F1")});
    QCOMPARE(refused, QList<QByteArray>({"F2", "F1"}));
    QCOMPARE(queue.pendingCount(), 1);
}

void TestPreviewRequestQueue::clearForgetsFailuresButNotActiveKeys()
{
    PreviewRequestQueue queue(10);
    enqueue(queue, "R");
    PreviewRequestQueue::Lease lease = queue.take();
    enqueue(queue, "A");
    queue.markFailed("F");
    queue.clear();

    QVERIFY(!queue.isFailed("F"));
    QCOMPARE(queue.pendingCount(), 0);
    QVERIFY(queue.isActive("R"));
    lease = PreviewRequestQueue::Lease();
    QVERIFY(!queue.isActive("R"));
}

// A record whose file a request for the design could not open shows the
// design's picture once another record gives it: that failure, and only that
// one, goes with the design's digest.
void TestPreviewRequestQueue::unopenedFilesAreForgottenByTheirDesign()
{
    PreviewRequestQueue queue(10);
    const DesignFailure gone{DesignFailure::NotOpened, QStringLiteral("No such file or directory")};
    queue.markUnopened("path:/away/a.pes", gone, "D1");
    queue.markUnopened("path:/away/b.pes", gone, "D1");
    queue.markUnopened("path:/away/c.pes", gone, "D2");
    // Read by its path since, and failed for a reason of its own.
    queue.markFailed("path:/away/b.pes", gone);
    // Back with its folder, and away again before it was read.
    queue.markUnopened("path:/away/d.pes", gone, "D1");
    QCOMPARE(queue.forgetAccessFailures({"path:/away/d.pes"}), QList<QByteArray>{"path:/away/d.pes"});
    queue.markFailed("path:/away/d.pes", gone);
    // Replaced by another design while away, and met again by its request.
    queue.markUnopened("path:/away/e.pes", gone, "D1");
    queue.markUnopened("path:/away/e.pes", gone, "D2");

    QCOMPARE(queue.forgetUnopened("D1"), QList<QByteArray>{"path:/away/a.pes"});
    QVERIFY(!queue.isFailed("path:/away/a.pes"));
    // Its record shows the picture now; its file still does not open.
    QVERIFY(queue.isUnopened("path:/away/a.pes"));
    QVERIFY(queue.isFailed("path:/away/b.pes"));
    QVERIFY(queue.isFailed("path:/away/c.pes"));
    QVERIFY(queue.isFailed("path:/away/d.pes"));
    QVERIFY(queue.forgetUnopened("D1").isEmpty());
    QVERIFY(queue.isFailed("path:/away/e.pes"));

    queue.clear();
    QVERIFY(queue.forgetUnopened("D2").isEmpty());
    QVERIFY(!queue.isUnopened("path:/away/a.pes"));
}

// A record whose file was replaced by another design, then went away with
// its folder, is filed again under the new design's digest: the new design's
// picture releases it, and the old one's no longer does.
void TestPreviewRequestQueue::unopenedRecordFiledAgainGoesWithItsNewDesign()
{
    PreviewRequestQueue queue(10);
    const DesignFailure gone{DesignFailure::NotOpened, QStringLiteral("No such file or directory")};
    queue.markUnopened("path:/away/e.pes", gone, "D1");
    queue.markUnopened("path:/away/f.pes", gone, "D2");
    queue.markUnopened("path:/away/e.pes", gone, "D2");

    QVERIFY(queue.forgetUnopened("D1").isEmpty());
    QVERIFY(queue.isFailed("path:/away/e.pes"));
    QList<QByteArray> released = queue.forgetUnopened("D2");
    std::sort(released.begin(), released.end());
    QCOMPARE(released, (QList<QByteArray>{"path:/away/e.pes", "path:/away/f.pes"}));
    QVERIFY(!queue.isFailed("path:/away/e.pes"));
    QVERIFY(queue.isUnopened("path:/away/e.pes"));
    QVERIFY(queue.forgetUnopened("D2").isEmpty());
}

// The fill that follows every library operation read each design none of
// whose files could be opened, only to fail again. Such a design waits for a
// rescan or its folder's return to say that a file may open now.
void TestPreviewRequestQueue::fillLeavesDesignsNoneOfWhoseFilesOpen()
{
    PreviewRequestQueue queue(10);
    const DesignFailure gone{DesignFailure::NotOpened, QStringLiteral("No such file or directory")};
    queue.markUnopened("path:/away/a.dst", gone, "D1");
    queue.markUnopened("path:/away/b.dst", gone, "D2");
    queue.markUnopened("path:/away/c.dst", gone, "D3");
    // A copy elsewhere gave the picture, which b.dst's record shows.
    QCOMPARE(queue.forgetUnopened("D2"), QList<QByteArray>{"path:/away/b.dst"});
    const QString folder = QStringLiteral("/previews/");
    const QList<PreviewRequestQueue::Request> fill{
        {"D1.dst", folder, QStringLiteral("/away/a.dst")},
        {"D2.dst", folder, QStringLiteral("/away/b.dst")},
        {"D3.dst", folder, QStringLiteral("/away/c.dst"), 0, {QStringLiteral("/here/c.dst")}},
    };

    QCOMPARE(queue.addBatch(fill), (QList<QByteArray>{"D1.dst", "D2.dst"}));
    QCOMPARE(queue.pendingCount(), 1);

    QCOMPARE(queue.forgetAccessFailures({"path:/away/a.dst", "path:/away/b.dst"}),
             (QList<QByteArray>{"path:/away/a.dst", "path:/away/b.dst"}));
    QVERIFY(!queue.isUnopened("path:/away/b.dst"));
    QVERIFY(queue.addBatch(fill).isEmpty());
    QCOMPARE(queue.pendingCount(), 3);
}

void TestPreviewRequestQueue::leaseFinishesItsKeyOnce()
{
    PreviewRequestQueue queue(10);
    enqueue(queue, "A");
    enqueue(queue, "B");
    PreviewRequestQueue::Lease b = queue.take();
    PreviewRequestQueue::Lease a = queue.take();
    QVERIFY(queue.isActive("A") && queue.isActive("B"));

    PreviewRequestQueue::Lease moved(std::move(a));
    QVERIFY(a.isNull());
    QVERIFY(queue.isActive("A"));

    // Assigning finishes what the target held (B) and takes over A.
    b = std::move(moved);
    QVERIFY(!queue.isActive("B"));
    QVERIFY(queue.isActive("A"));
    // Moved-from leases finish nothing.
    { PreviewRequestQueue::Lease gone = std::move(moved); }
    QVERIFY(queue.isActive("A"));
    b = PreviewRequestQueue::Lease();
    QVERIFY(!queue.isActive("A"));
}

void TestPreviewRequestQueue::closeReleasesBlockedWorkers()
{
    PreviewRequestQueue queue(10);
    std::atomic<int> nullLeases{0};
    std::vector<std::thread> workers;
    for (int i = 0; i < 2; ++i) {
        workers.emplace_back([&] {
            if (queue.take().isNull())
                ++nullLeases;
        });
    }
    // Give both a moment to block in take.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    queue.close();
    for (std::thread &worker : workers)
        worker.join();
    QCOMPARE(nullLeases.load(), 2);

    // Entries queued after closing are kept but never served.
    enqueue(queue, "A");
    QVERIFY(queue.take().isNull());
    QCOMPARE(queue.pendingCount(), 1);
}

// The GUI thread's own read of a design takes what is queued for it, under
// its digest and under its path, with the other records of its copies; no
// worker reads it meanwhile.
void TestPreviewRequestQueue::claimTakesTheQueuedRequestsOfItsDesign()
{
    PreviewRequestQueue queue(10);
    const QString asked = QStringLiteral("/a/ghost.pes");
    const QString copy = QStringLiteral("/p/ghost.pes");
    const QString gone = QStringLiteral("/m/ghost.pes");
    const QByteArray digestKey = QByteArray(16, '\x7f') + "pes";
    queue.addBatch({{digestKey, folder, gone, 0, {copy}}, {PreviewRequestQueue::pathKey(asked), folder, asked, 0}});
    enqueue(queue, "other");

    PreviewRequestQueue::Claim claim = queue.claim({digestKey, folder, asked, 0});
    QVERIFY(!claim.readElsewhere);
    QVERIFY(claim.tookSweep);
    QCOMPARE(claim.takenKeys, QList<QByteArray>({digestKey, PreviewRequestQueue::pathKey(asked)}));
    QCOMPARE(claim.lease.request().key, digestKey);
    QCOMPARE(claim.lease.request().paths(), QStringList({asked, gone, copy}));
    QVERIFY(queue.isActive(digestKey));
    QCOMPARE(drain(queue), QList<QByteArray>{"other"});
    QCOMPARE(queue.enqueue(digestKey, folder, copy, 0).dropped, false);
    QCOMPARE(queue.pendingCount(), 0);

    claim = {};
    QVERIFY(!queue.isActive(digestKey));
    const PreviewRequestQueue::Claim nothingQueued = queue.claim(request("lone"));
    QVERIFY(nothingQueued.takenKeys.isEmpty() && !nothingQueued.tookSweep && !nothingQueued.readElsewhere);
}

void TestPreviewRequestQueue::claimWaitsForAWorkersReadOfItsDesign_data()
{
    QTest::addColumn<bool>("byPath"); // the worker reads the design by its path
    QTest::newRow("worker reads its key") << false;
    QTest::newRow("worker reads its path's key") << true;
}

// A worker reads the design: the claim waits until the read has ended and
// its result is posted and stored, and then reads nothing; the next claim,
// once the result has arrived, may read.
void TestPreviewRequestQueue::claimWaitsForAWorkersReadOfItsDesign()
{
    QFETCH(bool, byPath);
    PreviewRequestQueue queue(10);
    const QString path = QStringLiteral("/designs/rose.pes");
    const QByteArray digestKey = QByteArray(16, '\x7f') + "pes";
    const QByteArray read = byPath ? PreviewRequestQueue::pathKey(path) : digestKey;
    queue.enqueue(read, folder, path, 100);
    PreviewRequestQueue::Lease lease = queue.take();
    QCOMPARE(lease.request().key, read);

    std::atomic<int> answer{-1};
    std::thread gui([&] { answer = queue.claim({digestKey, folder, path, 0}).readElsewhere ? 1 : 0; });
    const auto claimWaits = [&queue] {
        QDeadlineTimer deadline(30000);
        while (queue.claimsWaitingCount() == 0 && !deadline.hasExpired())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return queue.claimsWaitingCount() == 1;
    };
    QVERIFY(claimWaits());
    // The read has ended, but its result is not stored yet.
    lease.handOver();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    QCOMPARE(answer.load(), -1);
    QCOMPARE(queue.claimsWaitingCount(), 1);
    queue.resultStored(read);
    gui.join();
    QCOMPARE(answer.load(), 1);

    // While the result is on its way, a claim takes it at once.
    QVERIFY(queue.claim({digestKey, folder, path, 0}).readElsewhere);
    queue.resultArrived(read);
    const PreviewRequestQueue::Claim claim = queue.claim({digestKey, folder, path, 0});
    QVERIFY(!claim.readElsewhere);
    QVERIFY(queue.isActive(digestKey));
}

QTEST_GUILESS_MAIN(TestPreviewRequestQueue)
#include "tst_previewrequestqueue.moc"
