#pragma once

class Observable;

// Interface of everything that watches observables. The manager keys on the
// address of this sub-object; the destructor removes every registration left.
class Observer
{
public:
    Observer() = default;
    Observer(const Observer &) = delete;
    Observer &operator=(const Observer &) = delete;
    virtual ~Observer();

    virtual void observableChanged(Observable *observable);
    // Called from the observable's base destructor: use the pointer only as
    // an identity, never call into the object.
    virtual void observableDestroyed(Observable *observable);

    // Skip the changes queued so far (until the outermost bracket closes).
    void ignorePendingChanges();
};
