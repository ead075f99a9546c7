/*
 * Keeps one process-wide pointer to the installed services and falls back to a plain base object
 * while that pointer is null.
 */
#include "framework/app/applicationservices.h"

#include <utility>

namespace {

// Returned by reference so that replace can exchange the stored pointer itself.
ApplicationServices *&installed()
{
    static ApplicationServices *current = nullptr;
    return current;
}

} // namespace

ApplicationUpdater::~ApplicationUpdater() = default;

ApplicationServices::~ApplicationServices() = default;

QSharedPointer<ApplicationUpdater> ApplicationServices::createUpdater()
{
    return QSharedPointer<ApplicationUpdater>::create();
}

ApplicationServices &ApplicationServices::instance()
{
    static ApplicationServices doNothing;
    ApplicationServices *current = installed();
    return current ? *current : doNothing;
}

ApplicationServices *ApplicationServices::replace(ApplicationServices *services)
{
    return std::exchange(installed(), services);
}
