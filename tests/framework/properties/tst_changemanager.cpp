/*
 * Exercises ChangeManager through observables and observers that write each callback into one
 * shared event list, which the tests compare, order included. Outside a bracket notifyChanged
 * calls the observers at once; between beginUpdate and endUpdate changes are queued and delivered
 * when the outermost bracket closes. Destruction is reported immediately in both cases and removes
 * the object from what is still to be delivered. Removed registrations leave stale entries behind
 * that a later bracket close purges, and the log report makes them visible. The manager and the
 * event list outlive a test, so init resets both.
 */
#include "framework/properties/changemanager.h"
#include "framework/properties/observable.h"
#include "framework/properties/observer.h"
#include "tests/support/recordinglogsink.h"

#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Written by every Watcher and cleared by init; several tests also clear it between phases to
// compare each phase alone.
QStringList events;

class Named : public Observable
{
public:
    explicit Named(const QString &name)
        : name(name)
    {
    }
    QString name;
};

// Records "<observer>:<event>:<observable>" for every call it gets; the hooks
// let a test act inside the callbacks.
class Watcher : public Observer
{
public:
    explicit Watcher(const QString &name)
        : name(name)
    {
    }

    void observableChanged(Observable *observable) override
    {
        // The cast holds because the tests register watchers with Named objects only. The entry is
        // written before the hook runs, so events caused by the hook come after it.
        events << name + QLatin1String(":changed:") + static_cast<Named *>(observable)->name;
        if (onChanged)
            onChanged(observable);
    }
    void observableDestroyed(Observable *observable) override
    {
        // Only the identity may be used here: the derived part is gone.
        events << name + QLatin1String(":destroyed");
        if (onDestroyed)
            onDestroyed(observable);
    }

    QString name;
    // An empty hook means the callback is only recorded. Tests set one to change registrations,
    // destroy objects or throw in the middle of a delivery.
    std::function<void(Observable *)> onChanged;
    std::function<void(Observable *)> onDestroyed;
};

// Asks for the instance on every call, so no pointer is kept across the reset in init.
ChangeManager *manager()
{
    return ChangeManager::instance();
}

// The number after a label in the statistics report, e.g. "deleted entries:".
QList<int> statistic(const QString &label)
{
    RecordingLogSink sink;
    manager()->dumpStatistics();
    QList<int> values;
    for (const QString &record : sink.recordsContaining(label)) {
        // The message starts after the third separator, and its last word is the number: "deleted
        // entries: 1" gives 1. That label occurs in the observable half and again in the observer
        // half of the report, so the list then holds two values in that order.
        const QString text = record.section(QStringLiteral(" | "), 3).trimmed();
        values << text.section(QLatin1Char(' '), -1).toInt();
    }
    return values;
}

} // namespace

class TestChangeManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        ChangeManager::reset();
        events.clear();
    }

    void changeOutsideBracketIsDeliveredNewestObserverFirst();
    void unobservedChangeIsNeitherDeliveredNorQueued();
    void doubleRegistrationCallsOnceAndOneRemovalEndsIt();
    void bracketDeliversOncePerObservableInOrderOfLastChange();
    void nestedBracketsDeliverAtOutermostClose();
    void destructionInsideBracketIsImmediateAndDropsQueuedChange();
    void callbacksMayChangeRegistrations();
    void destroyedReachesEachObserverOnceAndUnregisters();
    void callbacksMayDestroyObservables();
    void compactionPurgesStaleEntriesAfterThreshold();
    void bracketInsideDeliveryDeliversWholeQueue();
    void ignoredObserverMissesQueuedChangesOnly();
    void observerExceptionLeavesManagerIdle();
    void unmatchedEndUpdateIsLoggedAndIgnored();
    void statisticsReport();
};

void TestChangeManager::changeOutsideBracketIsDeliveredNewestObserverFirst()
{
    Named a(QStringLiteral("A"));
    Watcher x(QStringLiteral("X")), y(QStringLiteral("Y")), z(QStringLiteral("Z"));
    a.addObserver(&x);
    a.addObserver(&y);
    a.addObserver(&z);
    a.notifyChanged();
    QCOMPARE(events, QStringList({"Z:changed:A", "Y:changed:A", "X:changed:A"}));

    // Registering again after a removal moves the observer to the front.
    events.clear();
    a.removeObserver(&x);
    a.addObserver(&x);
    a.notifyChanged();
    QCOMPARE(events, QStringList({"X:changed:A", "Z:changed:A", "Y:changed:A"}));
}

void TestChangeManager::unobservedChangeIsNeitherDeliveredNorQueued()
{
    Named a(QStringLiteral("A"));
    Watcher x(QStringLiteral("X"));
    manager()->beginUpdate();
    a.notifyChanged();
    // Whether anyone is listening is decided when the change is announced. X arrives before the
    // bracket closes but after the change, so it hears nothing.
    a.addObserver(&x);
    manager()->endUpdate();
    QVERIFY(events.isEmpty());
}

void TestChangeManager::doubleRegistrationCallsOnceAndOneRemovalEndsIt()
{
    Named a(QStringLiteral("A"));
    Watcher x(QStringLiteral("X"));
    a.addObserver(&x);
    a.addObserver(&x);
    a.notifyChanged();
    QCOMPARE(events, QStringList({"X:changed:A"}));
    // Registrations are not counted: one removal undoes both additions.
    a.removeObserver(&x);
    a.notifyChanged();
    QCOMPARE(events.size(), 1);

    // A pair removed and registered again has two index entries until
    // compaction, and is still called once.
    a.addObserver(&x);
    a.notifyChanged();
    QCOMPARE(events.size(), 2);
}

void TestChangeManager::bracketDeliversOncePerObservableInOrderOfLastChange()
{
    Named a(QStringLiteral("A")), b(QStringLiteral("B")), c(QStringLiteral("C"));
    Watcher x(QStringLiteral("X"));
    a.addObserver(&x);
    b.addObserver(&x);
    c.addObserver(&x);
    manager()->beginUpdate();
    // A repeated change moves to the end of the queue. From A, B, A, C, B the last occurrences are
    // A, C, B, which is the delivery order.
    a.notifyChanged();
    b.notifyChanged();
    a.notifyChanged();
    c.notifyChanged();
    b.notifyChanged();
    QVERIFY(events.isEmpty());
    manager()->endUpdate();
    QCOMPARE(events, QStringList({"X:changed:A", "X:changed:C", "X:changed:B"}));
}

void TestChangeManager::nestedBracketsDeliverAtOutermostClose()
{
    Named a(QStringLiteral("A"));
    Watcher x(QStringLiteral("X"));
    a.addObserver(&x);
    // Depth 3: after two closes one bracket is still open and the change stays queued.
    for (int i = 0; i < 3; ++i)
        manager()->beginUpdate();
    a.notifyChanged();
    manager()->endUpdate();
    manager()->endUpdate();
    QVERIFY(events.isEmpty());
    manager()->endUpdate();
    QCOMPARE(events, QStringList({"X:changed:A"}));
}

void TestChangeManager::destructionInsideBracketIsImmediateAndDropsQueuedChange()
{
    auto a = std::make_unique<Named>(QStringLiteral("A"));
    Named b(QStringLiteral("B"));
    Watcher x(QStringLiteral("X"));
    a->addObserver(&x);
    b.addObserver(&x);
    manager()->beginUpdate();
    a->notifyChanged();
    b.notifyChanged();
    // The queued change has to go with the object, otherwise endUpdate would pass a dangling
    // pointer to X.
    a.reset();
    QCOMPARE(events, QStringList({"X:destroyed"}));
    manager()->endUpdate();
    QCOMPARE(events, QStringList({"X:destroyed", "X:changed:B"}));
}

void TestChangeManager::callbacksMayChangeRegistrations()
{
    Named a(QStringLiteral("A"));
    auto x = std::make_unique<Watcher>(QStringLiteral("X"));
    Watcher y(QStringLiteral("Y")), z(QStringLiteral("Z")), w(QStringLiteral("W"));
    a.addObserver(x.get());
    a.addObserver(&y);
    a.addObserver(&z);
    // Z is called first as the newest observer. Y is removed and X destroyed before their turn, so
    // neither may be called, and W joins too late for the change under way.
    z.onChanged = [&](Observable *) {
        a.removeObserver(&y);
        a.addObserver(&w);
        x.reset();
    };
    a.notifyChanged();
    QCOMPARE(events, QStringList({"Z:changed:A"}));

    // The next change reaches the newcomer first.
    z.onChanged = nullptr;
    events.clear();
    a.notifyChanged();
    QCOMPARE(events, QStringList({"W:changed:A", "Z:changed:A"}));
}

void TestChangeManager::destroyedReachesEachObserverOnceAndUnregisters()
{
    auto a = std::make_unique<Named>(QStringLiteral("A"));
    Watcher x(QStringLiteral("X")), y(QStringLiteral("Y"));
    a->addObserver(&x);
    a->addObserver(&y);
    // A repeated registration neither adds a call nor moves X to the front: Y, registered later,
    // is still told first.
    a->addObserver(&x);
    // Unregistering inside the callback is harmless.
    Observable *dying = a.get();
    y.onDestroyed = [&](Observable *observable) { observable->removeObserver(&y); };
    a.reset();
    QCOMPARE(events, QStringList({"Y:destroyed", "X:destroyed"}));
    Q_UNUSED(dying);
    QCOMPARE(statistic(QStringLiteral("observables")).value(0), 0);
}

void TestChangeManager::callbacksMayDestroyObservables()
{
    // During the delivery of a bracket: B, queued after A, is destroyed by
    // A's observer and skipped.
    auto a = std::make_unique<Named>(QStringLiteral("A"));
    auto b = std::make_unique<Named>(QStringLiteral("B"));
    Watcher x(QStringLiteral("X")), y(QStringLiteral("Y"));
    a->addObserver(&x);
    b->addObserver(&x);
    // Destroying B here reports it at once, in the middle of the delivery, and takes its queued
    // change out of the running delivery.
    x.onChanged = [&](Observable *observable) {
        if (observable == a.get())
            b.reset();
    };
    manager()->beginUpdate();
    a->notifyChanged();
    b->notifyChanged();
    manager()->endUpdate();
    QCOMPARE(events, QStringList({"X:changed:A", "X:destroyed"}));

    // During an immediate delivery: the first observer destroys the
    // observable being delivered; the next one is not called with it.
    events.clear();
    a->addObserver(&y);
    // The observable is deleted while its own notifyChanged is still running, so that call must
    // not touch the object once the observers return.
    y.onChanged = [&](Observable *) { a.reset(); };
    x.onChanged = nullptr;
    a->notifyChanged();
    QCOMPARE(events, QStringList({"Y:changed:A", "Y:destroyed", "X:destroyed"}));
}

void TestChangeManager::compactionPurgesStaleEntriesAfterThreshold()
{
    Named a(QStringLiteral("A"));
    Watcher x(QStringLiteral("X")), y(QStringLiteral("Y"));
    a.addObserver(&x);
    a.addObserver(&y);
    a.removeObserver(&y);
    // One real removal and 9999 repeats make 10000.
    for (int i = 0; i < 9999; ++i)
        a.removeObserver(&y); // unregistered pairs count as well
    // 10000 removals: not yet over the threshold.
    manager()->beginUpdate();
    manager()->endUpdate();
    // Y is no live observer any more, so only the observable side shows it.
    QCOMPARE(statistic(QStringLiteral("deleted entries:")), QList<int>({1, 0}));

    // Removal 10001 crosses the threshold, and the next closing bracket compacts.
    a.removeObserver(&y);
    manager()->beginUpdate();
    manager()->beginUpdate();
    manager()->endUpdate(); // inner brackets compact as well
    // Read while the outer bracket is still open, so the inner close must have done the purge.
    QCOMPARE(statistic(QStringLiteral("deleted entries:")), QList<int>({0, 0}));
    manager()->endUpdate();

    a.notifyChanged();
    QCOMPARE(events, QStringList({"X:changed:A"}));
}

void TestChangeManager::bracketInsideDeliveryDeliversWholeQueue()
{
    Named a(QStringLiteral("A")), b(QStringLiteral("B")), c(QStringLiteral("C"));
    Watcher x(QStringLiteral("X"));
    a.addObserver(&x);
    b.addObserver(&x);
    c.addObserver(&x);
    // A is delivered a second time by the inner close. Without this guard the hook would open yet
    // another bracket for it and recurse.
    bool once = true;
    x.onChanged = [&](Observable *observable) {
        if (observable != &a || !once)
            return;
        once = false;
        manager()->beginUpdate();
        // The queue still holds A and B at this point, so C comes last.
        c.notifyChanged();
        manager()->endUpdate();
    };
    manager()->beginUpdate();
    a.notifyChanged();
    b.notifyChanged();
    manager()->endUpdate();
    // The inner close is outermost: it delivers A again, B, then C; the
    // running delivery then finds nothing left.
    QCOMPARE(events, QStringList({"X:changed:A", "X:changed:A", "X:changed:B", "X:changed:C"}));
}

void TestChangeManager::ignoredObserverMissesQueuedChangesOnly()
{
    auto a = std::make_unique<Named>(QStringLiteral("A"));
    Named b(QStringLiteral("B"));
    Watcher x(QStringLiteral("X")), y(QStringLiteral("Y"));
    a->addObserver(&x);
    b.addObserver(&x);
    b.addObserver(&y);

    x.ignorePendingChanges(); // nothing queued: no effect
    b.notifyChanged();
    QCOMPARE(events, QStringList({"Y:changed:B", "X:changed:B"}));

    events.clear();
    manager()->beginUpdate();
    b.notifyChanged();
    // X gives up B's queued change while Y still gets it. Destruction is not a queued change, so X
    // is told about A all the same.
    x.ignorePendingChanges();
    a.reset();
    manager()->endUpdate();
    QCOMPARE(events, QStringList({"X:destroyed", "Y:changed:B"}));

    events.clear();
    // Ignoring ends with the bracket: X hears the next change again.
    b.notifyChanged();
    QCOMPARE(events, QStringList({"Y:changed:B", "X:changed:B"}));
}

void TestChangeManager::observerExceptionLeavesManagerIdle()
{
    Named a(QStringLiteral("A")), b(QStringLiteral("B"));
    Watcher x(QStringLiteral("X"));
    a.addObserver(&x);
    b.addObserver(&x);
    x.onChanged = [](Observable *) { throw std::runtime_error("observer failed"); };
    manager()->beginUpdate();
    a.notifyChanged();
    // Queued behind A, so the exception from A's observer leaves it undelivered.
    b.notifyChanged();
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, manager()->endUpdate());
    QCOMPARE(events, QStringList({"X:changed:A"}));

    // B's change is not carried into the next bracket, and changes are
    // delivered at once again.
    x.onChanged = nullptr;
    manager()->beginUpdate();
    // Closing an empty bracket would deliver anything left over from the failed one.
    manager()->endUpdate();
    a.notifyChanged();
    QCOMPARE(events, QStringList({"X:changed:A", "X:changed:A"}));
}

void TestChangeManager::unmatchedEndUpdateIsLoggedAndIgnored()
{
    Named a(QStringLiteral("A"));
    Watcher x(QStringLiteral("X"));
    a.addObserver(&x);
    RecordingLogSink sink;
    manager()->endUpdate();
    QVERIFY(sink.contains(QStringLiteral("endUpdate without a matching beginUpdate")));
    // Immediate delivery shows that the stray close has not left a bracket counted as open.
    a.notifyChanged();
    QCOMPARE(events, QStringList({"X:changed:A"}));
}

void TestChangeManager::statisticsReport()
{
    std::vector<std::unique_ptr<Watcher>> watchers;
    Named a(QStringLiteral("A")), b(QStringLiteral("B"));
    // A gets 101 observers and loses the last one again: 100 live and one stale entry. The first
    // watcher also observes B, which makes it the one observer with at least 2 observables.
    for (int i = 0; i < 101; ++i) {
        watchers.push_back(std::make_unique<Watcher>(QString::number(i)));
        a.addObserver(watchers.back().get());
    }
    b.addObserver(watchers.front().get());
    // The observer is destroyed without being unregistered first. Its own record disappears with
    // it, while its entry under A stays behind as a deleted one.
    watchers.back().reset();

    RecordingLogSink sink;
    manager()->dumpStatistics();
    QStringList texts;
    for (const QString &record : sink.records()) {
        QVERIFY(record.contains(QLatin1String("WARN")));
        texts << record.section(QStringLiteral(" | "), 3).trimmed();
    }
    // The report is compared whole: the observable half, the observer half and an empty closing
    // record. The thresholds are cumulative, so A counts at 2 and at 10.
    QCOMPARE(texts, QStringList({
                        "2 observables",
                        "1 observables with at least 2 observers",
                        "1 observables with at least 10 observers",
                        "0 observables with at least 1000 observers",
                        "0 observables with at least 10000 observers",
                        "0 observables with at least 50000 observers",
                        "0 observables with at least 100000 observers",
                        "large observables: \"(anonymous namespace)::Named\"",
                        "deleted entries: 1",
                        "100 observers",
                        "1 observers with at least 2 observables",
                        "0 observers with at least 10 observables",
                        "0 observers with at least 1000 observables",
                        "0 observers with at least 10000 observables",
                        "0 observers with at least 50000 observables",
                        "0 observers with at least 100000 observables",
                        "large observers: \"\"",
                        "deleted entries: 0",
                        "",
                    }));
}

QTEST_GUILESS_MAIN(TestChangeManager)
#include "tst_changemanager.moc"
