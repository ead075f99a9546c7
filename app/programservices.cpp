#include "app/programservices.h"

#include "framework/feedback/feedbackdialog.h"
#include "framework/updater/autoupdater.h"

QSharedPointer<ApplicationUpdater> ProgramServices::createUpdater()
{
    return QSharedPointer<AutoUpdater>::create();
}

void ProgramServices::showPendingCrashReport()
{
    FeedbackDialog::showPendingCrashReport();
}
