/*
 * Removes an observer's registrations when it dies, and gives both notifications empty defaults so
 * that subclasses override just what they need.
 */
#include "framework/properties/observer.h"

#include "framework/properties/changemanager.h"

Observer::~Observer()
{
    if (ChangeManager *manager = ChangeManager::instanceIfAlive())
        manager->removeAllObservations(this);
}

void Observer::observableChanged(Observable *)
{
}

void Observer::observableDestroyed(Observable *)
{
}

void Observer::ignorePendingChanges()
{
    ChangeManager::instance()->ignorePendingChanges(this);
}
