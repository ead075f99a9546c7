#pragma once

#include "framework/app/applicationservices.h"
#include "framework/help/helpusagesink.h"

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

// The help notices' usage reports, handed to the usage statistics.
class ProgramHelpUsage : public HelpUsageSink
{
public:
    void submitEvent(const QString &event, const QVariantHash &properties) override;
    void submitProperty(const QString &key, const QJsonValue &value) override;
};
