#pragma once

#include "app/startupsteps.h"

// The application's start-up flow without extension, previews, network or
// window of its own, for tests that build their windows themselves. Stands in
// for the real steps while it lives.
class QuietStartup : public StartupSteps, public StartupWindow
{
public:
    QuietStartup();
    ~QuietStartup() override;

    Registration registerShellExtension(const QString &) override { return {}; }
    void setPreviewsPaused(bool) override {}
    void startSweep(const QStringList &) override {}
    StartupWindow *createMainWindow() override { return this; }
    void startNetworkServices() override {}
    void show() override {}
    QList<Design> designs() const override { return {}; }

private:
    StartupSteps *m_previous = nullptr;
};
