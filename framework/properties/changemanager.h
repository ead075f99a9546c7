#pragma once

#include <QList>
#include <QMultiHash>
#include <QPair>
#include <QSet>
#include <QVarLengthArray>

class Observable;
class Observer;

// Routes change announcements of observables to their observers, for the
// whole process (GUI thread only, no locks). Outside an update bracket a
// change is delivered at once, the most recently registered observer first;
// inside nested brackets changes are queued and each changed observable that
// still exists is delivered once, in the order of its last change, when the
// outermost bracket closes. Destructions are always delivered at once.
class ChangeManager
{
public:
    ChangeManager() = default;
    ChangeManager(const ChangeManager &) = default;
    ChangeManager &operator=(const ChangeManager &) = default;
    virtual ~ChangeManager();

    static ChangeManager *instance();
    // The process-wide instance, or null before its first use and after its
    // destruction at exit (for destructors of objects that may outlive it).
    static ChangeManager *instanceIfAlive();

    void addObserver(Observer *observer, Observable *observable);
    void removeObserver(Observer *observer, Observable *observable);
    void removeAllObservations(Observer *observer);
    // Unregisters every observer of the observable without telling anyone.
    void removeAllObservers(Observable *observable);
    // The observable is dying: tells its observers, then unregisters them.
    void removeObservable(Observable *observable);
    void notify(Observable *observable);

    void beginUpdate();
    void endUpdate();

    void ignorePendingChanges(Observer *observer);
    // Registration statistics to the log (category "ChangeManager").
    void dumpStatistics() const;
    // Gives the instance the state of a newly built manager; tells nobody.
    static void reset();

private:
    using ObserverArray = QVarLengthArray<Observer *, 8>;
    using Registration = QPair<Observer *, Observable *>;

    ObserverArray collectObservers(Observable *observable) const;
    void queuePending(Observable *observable);
    void dropPending(Observable *observable);
    void compactPending();
    void deliverPending();
    void clearPending();
    void notifyDestroyed(Observable *observable);
    void compactIndexes();

    // Both indexes keep the entries of removed registrations (stale entries)
    // until compaction; m_registrations alone decides what is registered.
    QMultiHash<Observable *, Observer *> m_observersByObservable;
    QMultiHash<Observer *, Observable *> m_observablesByObserver;
    QSet<Registration> m_registrations;
    int m_removalCount = 0;
    int m_updateDepth = 0;
    QList<Observable *> m_pendingQueue;
    QSet<Observable *> m_pendingSet;
    QSet<Observer *> m_ignoredObservers;
};
