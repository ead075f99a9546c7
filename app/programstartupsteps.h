#pragma once

#include "app/startupsteps.h"

#include <memory>

// The program's own start-up steps: the extension's registration in the
// user's registry, the shell notification, the preview cache's pause, the
// verification scan in child processes of this executable with its dialog,
// the upload of the culprits, the usage-statistics consent dialog, the
// hardware probe and the onboarding records.
// The main window is the program's own, and sweeps after a recovery run over
// its library.
class ProgramStartupSteps : public StartupSteps
{
public:
    ProgramStartupSteps();
    ~ProgramStartupSteps() override;

    Registration registerShellExtension(const QString &nativePath) override;
    void notifyAssociationsChanged() override;
    void setPreviewsPaused(bool paused) override;
    // Over the designs of the window's library that have one of the paths.
    void startSweep(const QStringList &paths) override;
    StartupWindow *createMainWindow() override;
    VerificationOutcome runVerification(const QStringList &suspects,
                                        const std::function<void(const QStringList &)> &submit) override;
    void uploadCrashFiles(const QStringList &paths, const QString &version, const QString &system) override;
    bool askStatisticsConsent() override;
    // The one-time hardware probe, then the onboarding records.
    void startNetworkServices() override;
    void flushUsageRecords() override;

    // The executable the scan starts as verification child; this program
    // when empty.
    void setVerificationProgram(const QString &path) { m_verificationProgram = path; }

private:
    class Window;

    QString m_verificationProgram;
    std::unique_ptr<Window> m_window;
};
