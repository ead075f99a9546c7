#pragma once

#include "framework/properties/observable.h"
#include "framework/properties/observer.h"

#include <QHash>
#include <QList>

// Counts the change and destruction calls an observer receives, per
// observable. Header-only: only tests that link the property model use it.
class ChangeCounter : public Observer
{
public:
    explicit ChangeCounter(QList<Observable *> watched = {})
    {
        for (Observable *observable : watched)
            watch(observable);
    }

    void watch(Observable *observable) { observable->addObserver(this); }

    void observableChanged(Observable *observable) override
    {
        ++m_changes[observable];
        m_order.append(observable);
    }
    void observableDestroyed(Observable *observable) override { ++m_destroyed[observable]; }

    int changes(Observable *observable) const { return m_changes.value(observable); }
    int destroyed(Observable *observable) const { return m_destroyed.value(observable); }
    int total() const { return int(m_order.size()); }
    // Observables in the order their changes arrived.
    QList<Observable *> order() const { return m_order; }
    void clear()
    {
        m_changes.clear();
        m_destroyed.clear();
        m_order.clear();
    }

private:
    QHash<Observable *, int> m_changes;
    QHash<Observable *, int> m_destroyed;
    QList<Observable *> m_order;
};
