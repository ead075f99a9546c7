#pragma once

#include "framework/app/applicationservices.h"

// The program's answers to the application object's service requests: the
// usage statistics' start and first-start events and their network start.
class ProgramServices : public ApplicationServices
{
public:
    void submitStartEvent() override;
    void submitFirstStart() override;
    void startStatisticsNetwork() override;
};
