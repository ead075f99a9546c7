/*
 * Forwards the requests of the application object and of the help notices to the updater, the
 * feedback dialog and the usage statistics, keeping no state of its own.
 */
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
    // There may be no metrics object; the request is then dropped without a report to the caller.
    if (Metrics *metrics = Metrics::instance())
        metrics->startNetwork();
}

void ProgramHelpUsage::submitEvent(const QString &event, const QVariantHash &properties)
{
    Metrics::submitEvent(event, properties);
}

void ProgramHelpUsage::submitProperty(const QString &key, const QJsonValue &value)
{
    Metrics::submitProperty(key, value);
}
