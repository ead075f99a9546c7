// The program, whose start sends the process itself a shutdown signal at
// one moment, so that the tests can reach each moment of the start in a real
// process: HLM_SIGNAL_AT names it, HLM_SIGNAL the signal ("TERM" or "HUP").
// The moments:
//   application   while the application object is being built
//   window        as the window is built, before its splash screen runs events
//   built         once the window is built, before it is shown
//   verification  as the scan after a render crash opens its dialog
//   consent       as the first start's consent dialog opens
// The program's own start-up steps do all the work.
#include "app/program.h"
#include "app/programstartupsteps.h"

#include <QCoreApplication>

#include <csignal>

namespace {

const QByteArray Moment = qgetenv("HLM_SIGNAL_AT");

void signalAt(const char *moment)
{
    if (Moment == moment)
        std::raise(qgetenv("HLM_SIGNAL") == "HUP" ? SIGHUP : SIGTERM);
}

void signalWhileTheApplicationIsBuilt()
{
    signalAt("application");
}

class SignallingSteps : public StartupSteps
{
public:
    Registration registerShellExtension(const QString &nativePath) override
    {
        return m_steps.registerShellExtension(nativePath);
    }
    void notifyAssociationsChanged() override { m_steps.notifyAssociationsChanged(); }
    void setPreviewsPaused(bool paused) override { m_steps.setPreviewsPaused(paused); }
    void startSweep(const QStringList &paths) override { m_steps.startSweep(paths); }
    StartupWindow *createMainWindow() override
    {
        signalAt("window");
        StartupWindow *window = m_steps.createMainWindow();
        signalAt("built");
        return window;
    }
    VerificationOutcome runVerification(const QStringList &suspects,
                                        const std::function<void(const QStringList &)> &submit) override
    {
        signalAt("verification");
        return m_steps.runVerification(suspects, submit);
    }
    void uploadCrashFiles(const QStringList &paths, const QString &version, const QString &system) override
    {
        m_steps.uploadCrashFiles(paths, version, system);
    }
    bool askStatisticsConsent() override
    {
        signalAt("consent");
        return m_steps.askStatisticsConsent();
    }
    void startNetworkServices() override { m_steps.startNetworkServices(); }
    void flushUsageRecords() override { m_steps.flushUsageRecords(); }

private:
    ProgramStartupSteps m_steps;
};

} // namespace

Q_COREAPP_STARTUP_FUNCTION(signalWhileTheApplicationIsBuilt)

int main(int argc, char **argv)
{
    // Kept to the end of the process, as the program's own steps are.
    StartupSteps::replace(new SignallingSteps);
    return runProgram(argc, argv);
}
