#pragma once

#include "app/startupsteps.h"

// The application's start-up flow without extension, previews, network,
// consent dialog or window of its own, for tests that build their windows
// themselves. Stands in for the program's steps while it lives.
class QuietStartup : public StartupSteps, public StartupWindow
{
public:
    QuietStartup();
    ~QuietStartup() override;

    Registration registerShellExtension(const QString &) override { return {}; }
    void notifyAssociationsChanged() override {}
    void setPreviewsPaused(bool) override {}
    void startSweep(const QStringList &) override {}
    StartupWindow *createMainWindow() override { return this; }
    // Nothing is cleared: previews stay paused and verification is offered
    // again at the next start.
    VerificationOutcome runVerification(const QStringList &,
                                        const std::function<void(const QStringList &)> &) override;
    void uploadCrashFiles(const QStringList &, const QString &, const QString &) override {}
    bool askStatisticsConsent() override { return false; }
    void startNetworkServices() override {}
    void flushUsageRecords() override {}
    void show() override {}
    QList<Design> designs() const override { return {}; }

private:
    StartupSteps *m_previous = nullptr;
};
