/*
 * Passes registrations and change announcements on to the ChangeManager, skipping it for objects
 * that were never observed.
 */
#include "framework/properties/observable.h"

#include "framework/properties/changemanager.h"

Observable::~Observable()
{
    if (!m_registered)
        return;
    if (ChangeManager *manager = ChangeManager::instanceIfAlive())
        manager->removeObservable(this);
}

void Observable::addObserver(Observer *observer)
{
    // Stays set after removeObserver(), so the destructor still reports to the manager, if that is
    // still alive.
    m_registered = true;
    ChangeManager::instance()->addObserver(observer, this);
}

void Observable::removeObserver(Observer *observer)
{
    ChangeManager::instance()->removeObserver(observer, this);
}

void Observable::notifyChanged()
{
    if (m_registered)
        ChangeManager::instance()->notify(this);
}
