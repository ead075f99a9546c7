#include "app/programservices.h"

#include "framework/gui/widgethelpers.h"
#include "tracking/metrics.h"

void ProgramServices::submitStartEvent()
{
    Metrics::submitStartEvent(isDarkColorScheme());
}

void ProgramServices::submitFirstStart()
{
    Metrics::submitFirstStart();
}

void ProgramServices::startStatisticsNetwork()
{
    if (Metrics *metrics = Metrics::instance())
        metrics->startNetwork();
}
