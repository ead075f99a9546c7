#include "app/hemloomapplication.h"

#include "framework/app/applicationservices.h"
#include "framework/core/organization.h"

#include <cstdio>

HemloomApplication::HemloomApplication(int &argc, char **argv)
    : GApplication(argc, argv, "hemloomZidididaz", Hemloom::OrganizationName, QStringLiteral("hlm"), true)
{
    delayedLaunchAsync();
}

HemloomApplication::~HemloomApplication() = default;

HemloomApplication *HemloomApplication::instance()
{
    return qobject_cast<HemloomApplication *>(GApplication::instance());
}

void HemloomApplication::showFeedbackDialog()
{
}

void HemloomApplication::showPreferences()
{
}

void HemloomApplication::updateCheck()
{
    if (updater())
        updater()->checkForUpdates();
}

void HemloomApplication::launchAsync()
{
    GApplication::launchAsync();
    if (isQuitting())
        return;
    openQueuedFiles();
    // The main window comes later; until then the process runs without one
    // and ends on a close request of the session.
    std::fputs("hemloomZidididaz: the program's window is not built yet; running without a window "
               "until ended (SIGTERM or SIGHUP).\n",
               stderr);
}
