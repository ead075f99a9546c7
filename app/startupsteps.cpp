#include "app/startupsteps.h"

#include "framework/core/glogstream.h"

#include <cstdio>
#include <utility>

namespace {

StartupSteps *&installed()
{
    static StartupSteps *current = nullptr;
    return current;
}

// Until the program's window exists: nothing to show, no library.
class WindowStandIn : public StartupWindow
{
public:
    void show() override
    {
        std::fputs("hemloomZidididaz: the program's window is not built yet; running without a window "
                   "until ended (SIGTERM or SIGHUP).\n",
                   stderr);
    }
    QList<Design> designs() const override { return {}; }
};

} // namespace

StartupWindow::~StartupWindow() = default;

StartupSteps::~StartupSteps() = default;

StartupSteps::Registration StartupSteps::registerShellExtension(const QString &nativePath)
{
    gInfo("HemloomApplication") << "extension registration not available yet for" << nativePath;
    return {};
}

void StartupSteps::notifyAssociationsChanged()
{
}

void StartupSteps::setPreviewsPaused(bool paused)
{
    gInfo("HemloomApplication") << (paused ? "previews paused" : "previews resumed");
}

void StartupSteps::startSweep(const QStringList &paths)
{
    gInfo("HemloomApplication") << "preview sweep over" << paths.size() << "designs";
}

StartupWindow *StartupSteps::createMainWindow()
{
    static WindowStandIn window;
    return &window;
}

VerificationOutcome StartupSteps::runVerification(const QStringList &suspects,
                                                  const std::function<void(const QStringList &)> &)
{
    // Without the scan nothing is cleared: previews stay paused for this run
    // and verification is offered again at the next start.
    gWarning("HemloomApplication") << "verification of" << suspects.size() << "designs is not available yet";
    VerificationOutcome outcome;
    outcome.reason = QStringLiteral("cancelled");
    return outcome;
}

void StartupSteps::uploadCrashFiles(const QStringList &, const QString &, const QString &)
{
}

void StartupSteps::startNetworkServices()
{
}

void StartupSteps::flushUsageRecords()
{
}

StartupSteps &StartupSteps::instance()
{
    static StartupSteps standIns;
    StartupSteps *current = installed();
    return current ? *current : standIns;
}

StartupSteps *StartupSteps::replace(StartupSteps *steps)
{
    return std::exchange(installed(), steps);
}
