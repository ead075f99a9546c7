#include "app/programservices.h"

#include "framework/updater/autoupdater.h"

QSharedPointer<ApplicationUpdater> ProgramServices::createUpdater()
{
    return QSharedPointer<AutoUpdater>::create();
}
