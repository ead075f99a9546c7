#pragma once

#include <QSharedPointer>

// The update check the application object starts and holds.
class ApplicationUpdater
{
public:
    virtual ~ApplicationUpdater();
    virtual void checkForUpdatesInBackground() {}
    // Asked for by the user: also says when there is no new version.
    virtual void checkForUpdates() {}
};

// What the application object asks of the services built above it: the
// updater, the crash report of an earlier run and the usage statistics. The
// program installs its own; until then every request does nothing.
class ApplicationServices
{
public:
    virtual ~ApplicationServices();

    virtual QSharedPointer<ApplicationUpdater> createUpdater();
    // Shows the crash report of dumps written since the last check, modally;
    // returns at once when there are none.
    virtual void showPendingCrashReport() {}
    virtual void submitStartEvent() {}
    virtual void submitFirstStart() {}
    virtual void startStatisticsNetwork() {}

    static ApplicationServices &instance();
    // Installs a replacement (not owned; null restores the default) and
    // returns the previous one.
    static ApplicationServices *replace(ApplicationServices *services);
};
