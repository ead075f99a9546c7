#pragma once

#include "framework/app/applicationservices.h"

// The program's answers to the application object's service requests: the
// updater of the update feed, the crash report of an earlier run, and the
// usage statistics' start and first-start events and their network start.
class ProgramServices : public ApplicationServices
{
public:
    QSharedPointer<ApplicationUpdater> createUpdater() override;
    void showPendingCrashReport() override;
    void submitStartEvent() override;
    void submitFirstStart() override;
    void startStatisticsNetwork() override;
};
