/*
 * Delivers change announcements from observables to observers, either at once or batched by nested
 * update brackets. A set of pairs says who is registered, and two hashes serve as lookup indexes
 * that may lag behind it, so what they yield is checked against the set before a call. While a
 * bracket is open, changes collect in a queue; the outermost close removes repeats and sends the
 * queue through the same notify path, which now delivers because the depth is back at zero.
 * Destruction bypasses the queue and withdraws the dying object from it.
 */
#include "framework/properties/changemanager.h"

#include "framework/core/glogstream.h"
#include "framework/properties/observable.h"
#include "framework/properties/observer.h"
#include "framework/properties/typename.h"

#include <algorithm>

namespace {

// Stale index entries are purged in bulk once this many removals piled up.
constexpr int compactionThreshold = 10000;

// A plain pointer can still be read during exit, after the static holder is gone.
ChangeManager *liveInstance = nullptr;

// The constructor body runs after the manager is built and the destructor body before it is
// destroyed, so liveInstance points to a complete manager or is null.
struct InstanceHolder
{
    InstanceHolder() { liveInstance = &manager; }
    ~InstanceHolder() { liveInstance = nullptr; }
    ChangeManager manager;
};

// Observers already called in one delivery. Deliveries usually reach a few
// observers, so a short array is searched until it grows long.
class CalledObservers
{
public:
    bool contains(Observer *observer) const
    {
        // A filled set has taken over from the list and knows every observer inserted so far.
        if (!m_set.isEmpty())
            return m_set.contains(observer);
        return std::find(m_list.cbegin(), m_list.cend(), observer) != m_list.cend();
    }

    void insert(Observer *observer)
    {
        if (!m_set.isEmpty()) {
            m_set.insert(observer);
            return;
        }
        m_list.append(observer);
        // The 17th observer moves all 17 into the set; from then on the list no longer grows.
        if (m_list.size() > 16)
            m_set = QSet<Observer *>(m_list.cbegin(), m_list.cend());
    }

private:
    QVarLengthArray<Observer *, 16> m_list;
    QSet<Observer *> m_set;
};

// Counts, per key, the entries of an index that belong to live registrations.
template<typename Key, typename Value, typename IsLive>
void logIndexStatistics(const QSet<Key> &keys, const QMultiHash<Key, Value> &index, IsLive isLive,
                        const char *keyWord, const char *valueWord, const char *largeLabel)
{
    static const int thresholds[] = {2, 10, 1000, 10000, 50000, 100000};
    int atLeast[std::size(thresholds)] = {};
    QSet<QString> largeClasses;
    qsizetype staleEntries = 0;
    for (Key key : keys) {
        qsizetype live = 0;
        qsizetype all = 0;
        for (auto [it, end] = index.equal_range(key); it != end; ++it) {
            ++all;
            if (isLive(key, it.value()))
                ++live;
        }
        staleEntries += all - live;
        // The counts are cumulative: a key with 15 live entries counts under 2 and under 10.
        for (size_t i = 0; i < std::size(thresholds); ++i) {
            if (live >= thresholds[i])
                ++atLeast[i];
        }
        if (live >= 100)
            largeClasses.insert(typeName(typeid(*key)));
    }
    gWarning("ChangeManager") << int(keys.size()) << keyWord;
    for (size_t i = 0; i < std::size(thresholds); ++i)
        gWarning("ChangeManager") << atLeast[i] << keyWord << "with at least" << thresholds[i] << valueWord;
    gWarning("ChangeManager") << largeLabel
                              << QStringList(largeClasses.cbegin(), largeClasses.cend()).join(QLatin1String(", "));
    gWarning("ChangeManager") << "deleted entries:" << qint64(staleEntries);
}

} // namespace

ChangeManager::~ChangeManager() = default;

ChangeManager *ChangeManager::instance()
{
    static InstanceHolder holder;
    return &holder.manager;
}

ChangeManager *ChangeManager::instanceIfAlive()
{
    return liveInstance;
}

void ChangeManager::addObserver(Observer *observer, Observable *observable)
{
    const qsizetype before = m_registrations.size();
    m_registrations.insert(Registration(observer, observable));
    if (m_registrations.size() == before)
        return; // one removal ends any number of registrations of a pair
    // A pair removed and added again before compaction gets a second index entry beside the stale
    // one, and both then pass the registration check. CalledObservers keeps that observer from
    // being called twice.
    m_observersByObservable.insert(observable, observer);
    m_observablesByObserver.insert(observer, observable);
}

void ChangeManager::removeObserver(Observer *observer, Observable *observable)
{
    // The index entries stay behind; the counter tells endUpdate when purging them is due.
    m_registrations.remove(Registration(observer, observable));
    ++m_removalCount;
}

void ChangeManager::removeAllObservations(Observer *observer)
{
    const QList<Observable *> observables = m_observablesByObserver.values(observer);
    for (Observable *observable : observables)
        removeObserver(observer, observable);
}

void ChangeManager::removeAllObservers(Observable *observable)
{
    const QList<Observer *> observers = m_observersByObservable.values(observable);
    for (Observer *observer : observers)
        removeObserver(observer, observable);
}

void ChangeManager::removeObservable(Observable *observable)
{
    // Telling comes first, since observers already unregistered would be skipped.
    notifyDestroyed(observable);
    removeAllObservers(observable);
}

// The walk works on a copy, so callbacks may register or unregister freely.
ChangeManager::ObserverArray ChangeManager::collectObservers(Observable *observable) const
{
    ObserverArray observers;
    for (auto [it, end] = m_observersByObservable.equal_range(observable); it != end; ++it)
        observers.append(it.value());
    return observers;
}

void ChangeManager::notify(Observable *observable)
{
    if (m_updateDepth != 0) {
        queuePending(observable);
        return;
    }
    const ObserverArray observers = collectObservers(observable);
    CalledObservers called;
    for (Observer *observer : observers) {
        // Checked right before each call, because an earlier callback may have unregistered or
        // destroyed this observer. Until the check passes, the pointer is compared but not
        // followed. Observers registered during the walk are not in the copy and miss this change.
        if (!m_registrations.contains(Registration(observer, observable)) || called.contains(observer)
            || m_ignoredObservers.contains(observer))
            continue;
        called.insert(observer);
        observer->observableChanged(observable);
    }
}

void ChangeManager::notifyDestroyed(Observable *observable)
{
    // Withdrawn before the callbacks run, so that a bracket closing inside one of them cannot
    // announce the dying object as changed.
    dropPending(observable);
    const ObserverArray observers = collectObservers(observable);
    CalledObservers called;
    for (Observer *observer : observers) {
        // Ignored observers are told too: ignoring covers pending changes, not destruction.
        if (!m_registrations.contains(Registration(observer, observable)) || called.contains(observer))
            continue;
        called.insert(observer);
        observer->observableDestroyed(observable);
    }
}

void ChangeManager::beginUpdate()
{
    ++m_updateDepth;
}

void ChangeManager::endUpdate()
{
    // Checked at nested closes too; the 10001st removal is the first to make the purge due.
    if (m_removalCount > compactionThreshold)
        compactIndexes();
    if (m_updateDepth <= 0) {
        // Closing more brackets than were opened would keep every later
        // change queued forever.
        gCritical("ChangeManager") << "endUpdate without a matching beginUpdate";
        return;
    }
    // The depth has to be zero before delivery, or notify would put the changes back into the
    // queue.
    if (--m_updateDepth != 0)
        return;
    compactPending();
    // The queue is emptied however the delivery ends: after an observer's
    // exception the manager is idle again instead of carrying the rest of
    // this queue into the next bracket.
    struct ClearAfterDelivery
    {
        ChangeManager *manager;
        ~ClearAfterDelivery()
        {
            manager->clearPending();
            manager->m_ignoredObservers.clear();
        }
    } clearAfterDelivery{this};
    deliverPending();
}

void ChangeManager::compactIndexes()
{
    // Registrations are stored as observer, then observable; the second index has them the other
    // way round, so its key and value swap places in the lookup.
    m_observablesByObserver.removeIf([this](QMultiHash<Observer *, Observable *>::iterator it) {
        return !m_registrations.contains(Registration(it.key(), it.value()));
    });
    m_observersByObservable.removeIf([this](QMultiHash<Observable *, Observer *>::iterator it) {
        return !m_registrations.contains(Registration(it.value(), it.key()));
    });
    m_removalCount = 0;
}

void ChangeManager::queuePending(Observable *observable)
{
    // The queue may hold an observable several times, and its order matters; the set says which
    // ones are still due.
    m_pendingQueue.append(observable);
    m_pendingSet.insert(observable);
}

void ChangeManager::dropPending(Observable *observable)
{
    // The pointer stays in the queue, where the missing set entry makes it skipped.
    m_pendingSet.remove(observable);
}

// Keeps each queued observable that still exists once, at the place of its
// last announcement: A, B, A, C, B becomes A, C, B.
void ChangeManager::compactPending()
{
    QSet<Observable *> remaining = m_pendingSet;
    QList<Observable *> kept;
    kept.reserve(remaining.size());
    // Walking A, B, A, C, B backwards meets B, C, A first and then repeats, which remove()
    // refuses; reversing gives A, C, B.
    for (auto it = m_pendingQueue.crbegin(); it != m_pendingQueue.crend(); ++it) {
        if (remaining.remove(*it))
            kept.append(*it);
    }
    std::reverse(kept.begin(), kept.end());
    m_pendingQueue = kept;
}

void ChangeManager::deliverPending()
{
    // A copy, because a bracket closing inside a callback replaces and clears m_pendingQueue.
    const QList<Observable *> queue = m_pendingQueue;
    for (Observable *observable : queue) {
        // Looked up anew: an earlier callback may have destroyed it, or a
        // bracket closed inside a callback may have delivered everything.
        if (m_pendingSet.contains(observable))
            notify(observable);
    }
}

void ChangeManager::clearPending()
{
    m_pendingQueue.clear();
    m_pendingSet.clear();
}

// The observer is left out of the whole coming delivery, including changes queued after this call.
// With nothing pending the call does nothing; an entry made then would also silence direct
// notifications until the next outermost close.
void ChangeManager::ignorePendingChanges(Observer *observer)
{
    if (!m_pendingSet.isEmpty())
        m_ignoredObservers.insert(observer);
}

void ChangeManager::dumpStatistics() const
{
    QSet<Observable *> observables;
    QSet<Observer *> observers;
    // Keys come from registrations, not from the indexes, whose stale entries may point to
    // destroyed objects.
    for (const Registration &registration : m_registrations) {
        observers.insert(registration.first);
        observables.insert(registration.second);
    }
    logIndexStatistics(
        observables, m_observersByObservable,
        [this](Observable *observable, Observer *observer) {
            return m_registrations.contains(Registration(observer, observable));
        },
        "observables", "observers", "large observables:");
    logIndexStatistics(
        observers, m_observablesByObserver,
        [this](Observer *observer, Observable *observable) {
            return m_registrations.contains(Registration(observer, observable));
        },
        "observers", "observables", "large observers:");
    gWarning("ChangeManager");
}

// Assigning in place keeps the address, so pointers obtained from instance() stay valid. The
// bracket depth returns to zero as well.
void ChangeManager::reset()
{
    *instance() = ChangeManager();
}
