#pragma once

class Observer;

// Base of everything that can be watched. Registrations live in the
// process-wide ChangeManager; an observable that never had an observer costs
// one flag test per change and nothing at destruction.
class Observable
{
public:
    Observable() = default;
    Observable(const Observable &) = delete;
    Observable &operator=(const Observable &) = delete;
    virtual ~Observable();

    void addObserver(Observer *observer);
    void removeObserver(Observer *observer);
    // Announces a change: delivered at once, or queued while an update
    // bracket is open.
    void notifyChanged();

private:
    bool m_registered = false;
};
