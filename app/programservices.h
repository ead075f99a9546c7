#pragma once

#include "framework/app/applicationservices.h"

// The services the program's application object uses: the updater of the
// update feed and the crash report of an earlier run.
class ProgramServices : public ApplicationServices
{
public:
    QSharedPointer<ApplicationUpdater> createUpdater() override;
    void showPendingCrashReport() override;
};
