#pragma once

#include "framework/app/applicationservices.h"

// The services the program's application object uses: the updater of the
// update feed.
class ProgramServices : public ApplicationServices
{
public:
    QSharedPointer<ApplicationUpdater> createUpdater() override;
};
