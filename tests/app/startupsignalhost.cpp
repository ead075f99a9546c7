// The program, whose start sends the process itself a shutdown signal at
// one moment, so that the tests can reach each moment of the start in a real
// process: HLM_SIGNAL_AT names it, HLM_SIGNAL the signal ("TERM", "INT"
// or "HUP").
// The moments:
//   application   while the application object is being built
//   window        as the window is built, before its splash screen runs events
//   built         once the window is built, before it is shown
//   verification  as the scan after a render crash opens its dialog
//   consent       as the first start's consent dialog opens
//   message box   as the first message box opens; its texts are written to
//                 standard error after "message box shown:"
// The program's own start-up steps do all the work.
#include "app/program.h"
#include "app/programstartupsteps.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <csignal>
#include <cstdio>

namespace {

const QByteArray Moment = qgetenv("HLM_SIGNAL_AT");

void signalAt(const char *moment)
{
    if (Moment == moment)
        std::raise(qgetenv("HLM_SIGNAL") == "HUP" ? SIGHUP : qgetenv("HLM_SIGNAL") == "INT" ? SIGINT : SIGTERM);
}

class MessageBoxWatcher : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *box = qobject_cast<QMessageBox *>(watched);
        if (box && event->type() == QEvent::Show && !std::exchange(m_seen, true)) {
            std::fprintf(stderr, "message box shown: %s\n%s\n", qPrintable(box->text()),
                         qPrintable(box->informativeText()));
            signalAt("message box");
        }
        return false;
    }

private:
    bool m_seen = false;
};

void signalWhileTheApplicationIsBuilt()
{
    signalAt("application");
    if (Moment == "message box")
        QCoreApplication::instance()->installEventFilter(new MessageBoxWatcher(QCoreApplication::instance()));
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
