#include "app/programservices.h"

#include "framework/feedback/feedbackdialog.h"
#include "framework/gui/widgethelpers.h"
#include "framework/updater/autoupdater.h"
#include "tracking/metrics.h"

QSharedPointer<ApplicationUpdater> ProgramServices::createUpdater()
{
    return QSharedPointer<AutoUpdater>::create();
}

void ProgramServices::showPendingCrashReport()
{
    FeedbackDialog::showPendingCrashReport();
}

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
