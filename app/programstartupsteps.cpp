#include "app/programstartupsteps.h"

#include "app/mainwindow.h"
#include "app/statisticsconsentdialog.h"
#include "app/verificationdialog.h"
#include "framework/core/glogstream.h"
#include "library/ifile.h"
#include "library/project.h"
#include "platform/shellnotifier.h"
#include "previews/previewcache.h"
#include "previews/rendercrashuploader.h"
#include "app/shellextensionregistration.h"
#include "previews/verificationscancontroller.h"
#include "tracking/gpumetrics.h"
#include "tracking/gpuprobe.h"
#include "tracking/gui/onboardingtracker.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSet>
#include <QTimer>

namespace {

QStringList culpritPaths(const VerificationScanController &controller)
{
    QStringList paths;
    for (const VerificationScanState::Culprit &culprit : controller.scanState().snapshot().culprits)
        paths.append(culprit.path);
    return paths;
}

} // namespace

// The start-up flow's view of the main window, which deletes itself when closed.
class ProgramStartupSteps::Window : public StartupWindow
{
public:
    MainWindow *window() const { return m_window; }
    void open() { m_window = new MainWindow; }

    void show() override
    {
        if (!m_window)
            return;
        m_window->show();
        // Kept in the log: the moment the program is ready for its user.
        gInfo("HemloomApplication") << "main window shown";
    }

    QList<Design> designs() const override
    {
        QList<Design> designs;
        if (!m_window)
            return designs;
        for (const QSharedPointer<IFile> &file : m_window->project()->files())
            designs.append({file->path(), file->contentHash(), file->fileSize(), file->modificationDate(),
                            file->hasStitches()});
        return designs;
    }

private:
    QPointer<MainWindow> m_window;
};

ProgramStartupSteps::ProgramStartupSteps()
    : m_window(std::make_unique<Window>())
{
}

ProgramStartupSteps::~ProgramStartupSteps() = default;

StartupWindow *ProgramStartupSteps::createMainWindow()
{
    m_window->open();
    return m_window.get();
}

void ProgramStartupSteps::startSweep(const QStringList &paths)
{
    MainWindow *window = m_window->window();
    if (!window)
        return;
    const QSet<QString> wanted(paths.cbegin(), paths.cend());
    QList<QSharedPointer<IFile>> files;
    for (const QSharedPointer<IFile> &file : window->project()->files()) {
        if (wanted.contains(file->path()))
            files.append(file);
    }
    PreviewCache::instance().startSweep(files);
}

StartupSteps::Registration ProgramStartupSteps::registerShellExtension(const QString &nativePath)
{
    // The flow itself logs an incomplete registration and notifies the shell.
    const ShellExtensionRegistrationResult result = registerShellExtensionWithThumbnailer(nativePath);
    return {result.success, result.changed};
}

void ProgramStartupSteps::notifyAssociationsChanged()
{
    Platform::shellNotifier().associationsChanged();
}

void ProgramStartupSteps::setPreviewsPaused(bool paused)
{
    PreviewCache::instance().setPaused(paused);
    // Kept in the log: a pause explains missing previews.
    gInfo("HemloomApplication") << (paused ? "previews paused" : "previews resumed");
}

VerificationOutcome ProgramStartupSteps::runVerification(const QStringList &suspects,
                                                         const std::function<void(const QStringList &)> &submit)
{
    VerificationScanController controller(suspects);
    if (!m_verificationProgram.isEmpty())
        controller.setProgramPath(m_verificationProgram);
    VerificationDialog dialog(&controller, int(suspects.size()));

    // With culprits the dialog stays open for the offer to send them;
    // otherwise it closes by itself.
    QObject::connect(&controller, &VerificationScanController::finished, &dialog, [&controller, &dialog] {
        if (verificationOutcome(controller.scanState().snapshot()).showCulprits)
            dialog.showCulprits(culpritPaths(controller));
        else
            dialog.accept();
    });
    QObject::connect(&dialog, &VerificationDialog::submitRequested, &dialog,
                     [&controller, &submit] { submit(culpritPaths(controller)); });

    // Started from the dialog's own loop, so that no signal of the scan
    // comes before the dialog runs.
    QTimer::singleShot(0, &controller, &VerificationScanController::start);
    dialog.exec();
    return verificationOutcome(controller.scanState().snapshot());
}

void ProgramStartupSteps::uploadCrashFiles(const QStringList &paths, const QString &version, const QString &system)
{
    // Works on by itself and deletes itself when done.
    auto *uploader = new RenderCrashUploader(paths, version, system, QCoreApplication::instance());
    uploader->start();
}

bool ProgramStartupSteps::askStatisticsConsent()
{
    // Without a parent: the main window may go (and with it its children)
    // while the dialog waits for an answer.
    return ::askStatisticsConsent();
}

void ProgramStartupSteps::startNetworkServices()
{
    GpuMetrics::instance().start(&probeGpu);
    OnboardingTracker::startup();
}

void ProgramStartupSteps::flushUsageRecords()
{
    OnboardingTracker::flush();
}
