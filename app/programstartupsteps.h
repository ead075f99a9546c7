#pragma once

#include "app/startupsteps.h"

// The program's own start-up steps: the extension's registration in the
// user's registry, the shell notification, the preview cache's pause, the
// verification scan in child processes of this executable with its dialog,
// and the upload of the culprits. The main window and the network services
// keep their stand-ins until those parts exist.
class ProgramStartupSteps : public StartupSteps
{
public:
    Registration registerShellExtension(const QString &nativePath) override;
    void notifyAssociationsChanged() override;
    void setPreviewsPaused(bool paused) override;
    VerificationOutcome runVerification(const QStringList &suspects,
                                        const std::function<void(const QStringList &)> &submit) override;
    void uploadCrashFiles(const QStringList &paths, const QString &version, const QString &system) override;

    // The executable the scan starts as verification child; this program
    // when empty.
    void setVerificationProgram(const QString &path) { m_verificationProgram = path; }

private:
    QString m_verificationProgram;
};
