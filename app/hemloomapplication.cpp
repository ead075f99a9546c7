/*
 * Surrounds the framework's application object with the program's own start, crash recovery and
 * exit. The constructor sets file suffixes, carries old settings over and the style, then asks for
 * the launch, whose steps run later from the event loop. launchAsync goes from extension
 * registration through queued files, the last run's crash state, the window and the notices to the
 * network tasks, and asks isQuitting between them because a dialog's nested event loop can bring a
 * quit. RenderCrashGuard holds the marker and count that carry the crash state from run to run.
 * Exceptions escaping an event handler end in deliverEvent as a message, a signal or a log entry.
 */
#include "app/hemloomapplication.h"

#include "app/preferencesdialog.h"
#include "app/programconstants.h"
#include "app/rendercrashsuspects.h"
#include "app/startupsteps.h"
#include "framework/app/applicationservices.h"
#include "framework/app/desktopfileassociationhandler.h"
#include "framework/core/desktopinteraction.h"
#include "framework/core/error.h"
#include "framework/core/glogstream.h"
#include "framework/core/gsettingsbase.h"
#include "framework/core/systeminquiry.h"
#include "framework/feedback/feedbackdialog.h"
#include "framework/gui/gsvgiconengine.h"
#include "framework/gui/messagebox.h"
#include "framework/gui/stylesheets.h"
#include "framework/gui/theme.h"
#include "interop/designsuffixes.h"
#include "interop/organization.h"
#include "library/globalsettings.h"
#include "previews/rendercrashguard.h"
#include "tracking/gui/onboardingtracker.h"
#include "tracking/metrics.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>

#include <exception>

namespace {

// The same key is read in the old and the current store. A non-empty value in the current one
// tells migrateLegacySettings that there is nothing to carry over.
const QString ApplicationDataPathKey = QStringLiteral("applicationDataPath");
// Compared with the verification's reason in runRenderRecovery, where it selects the text that
// promises another verification. Reasons also go to the log and the metrics, so they stay
// untranslated.
const QString CancelledReason = QStringLiteral("cancelled");
const QString UnexplainedReason = QStringLiteral("unexplained");

// Where the file-manager extension lies when it is installed with the program.
const QString ShellExtensionFileName = QStringLiteral("hemloomShellExt.so");

} // namespace

// The settings are migrated before the launch is asked for, so the start-up steps find the data
// folder's path already settled.
HemloomApplication::HemloomApplication(int &argc, char **argv)
    : GApplication(argc, argv, "hemloomZidididaz", Interop::organizationName, QStringLiteral("hlm"), true)
{
    // The cast gives null when there is no handler or one of another type; the suffix list is then
    // not set.
    if (auto *associations = dynamic_cast<DesktopFileAssociationHandler *>(fileAssociationHandler())) {
        // Open commands from outside may name designs and library files only.
        QStringList suffixes{QStringLiteral("hlml")};
        // A string_view need not end in a NUL, so its length is passed along with the pointer.
        for (std::string_view suffix : Interop::designSuffixes)
            suffixes.append(QString::fromLatin1(suffix.data(), qsizetype(suffix.size())));
        associations->setAcceptedSuffixes(suffixes);
    }
    if (migrateLegacySettings() == Migration::MoveFailed) {
        // Read now and captured by value, since the message is built only after the constructor
        // has returned.
        const QString oldPath = GlobalSettings().applicationDataPath();
        // Shown from the event loop, on this thread, once there is one.
        QMetaObject::invokeMethod(
            this,
            [oldPath] {
                showMessage(QMessageBox::Warning, tr("Data folder"),
                            tr("Your data folder could not be moved to the program's new name.\n"
                               "The program keeps using %1.")
                                .arg(QDir::toNativeSeparators(oldPath)));
            },
            Qt::QueuedConnection);
    }
    applyApplicationStyle();
    GSvgIconEngine::setAccentColor("#003d7b");

    // Must exist before the main window builds its Help menu, which takes the action from
    // helpMenuActions.
    m_revealLogAction = new QAction(tr("Reveal Diagnostic Log"), this);
    connect(m_revealLogAction, &QAction::triggered, this, [] { revealDiagnosticLog(); });

    delayedLaunchAsync();
}

void HemloomApplication::applyApplicationStyle()
{
    // The tool tip style is passed as a function rather than as text, so it can be worked out anew
    // when the colour scheme switches.
    installApplicationStyle(this, [] { return toolTipStyleSheet(); });
}

HemloomApplication::~HemloomApplication()
{
    // The quit event is submitted before the wait, so its own reply is among those waited for.
    // Without a Metrics instance there is nothing to wait for.
    const int gridScale = GlobalSettings().gridScaleFactor();
    Metrics::submitEvent(QStringLiteral("hlm quit"), {{QStringLiteral("grid scale factor"), gridScale}});
    if (Metrics *metrics = Metrics::instance())
        metrics->waitForPendingReplies();
}

HemloomApplication *HemloomApplication::instance()
{
    return qobject_cast<HemloomApplication *>(GApplication::instance());
}

// The icon arrives as an int, so the header needs no QMessageBox type. The cast checks nothing:
// callers must pass QMessageBox::Icon values.
void HemloomApplication::showMessage(int icon, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Icon(icon), title, text, QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::NoButton);
    execMessageBox(box);
}

// Qt does not support exceptions thrown through its event loop, so each one is stopped here, at
// the delivery of the event that raised it. The handlers are tried in order: Error comes first so
// that its own text is shown even if it is a std::exception too.
bool HemloomApplication::deliverEvent(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const Error &error) {
        showMessage(QMessageBox::Critical, tr("Error"), error.text());
    } catch (const std::exception &exception) {
        // The failure's text is shown as text: a file name must not turn into markup.
        emit criticalError(tr("Caught unhandled exception:<br/>%1<br/>Please report to %2")
                               .arg(QString::fromUtf8(exception.what()).toHtmlEscaped(),
                                    QStringLiteral("<a href=\"mailto:%1\">%1</a>").arg(supportEmailAddress())));
    } catch (...) {
        // Only logged: the log stays in English.
        const QString text = QStringLiteral("Caught unhandled exception of unknown type. Please report to %1")
                                 .arg(supportEmailAddress());
        gCritical("GApplication") << text.toUtf8().constData();
    }
    // Reached only after an exception; the event counts as not handled.
    return false;
}

QList<QAction *> HemloomApplication::helpMenuActions()
{
    return programHelpActions(GApplication::helpMenuActions(), m_revealLogAction);
}

QList<QAction *> HemloomApplication::programHelpActions(const QList<QAction *> &frameworkActions, QAction *revealLog)
{
    QList<QAction *> actions;
    for (QAction *action : frameworkActions) {
        // The action is recognised by its object name because its visible text changes with the
        // language. The other actions keep their order.
        if (action->objectName() != QLatin1String("documentation"))
            actions.append(action);
    }
    actions.append(revealLog);
    return actions;
}

// Copies the keys first, then empties the old store, and only then looks at the folder. The copied
// path therefore still names the old folder until the move has worked. A path such as "/x/hemloom
// Zuzivavur/lib" becomes "/x/", the current application name and "/lib".
HemloomApplication::Migration HemloomApplication::migrateLegacySettings()
{
    // Built from QCoreApplication's organization and application names, which must be set by the
    // time this runs.
    QSettings current;
    if (!current.value(ApplicationDataPathKey).toString().isEmpty())
        return Migration::Nothing;
    QSettings old(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                  legacyApplicationName());
    // With fallbacks on, allKeys would also list organization-wide and system-wide keys; these
    // would be copied as if the older program had written them, and the old store would not look
    // empty.
    old.setFallbacksEnabled(false);
    const QStringList keys = old.allKeys();
    if (keys.isEmpty())
        return Migration::Nothing;
    for (const QString &key : keys)
        current.setValue(key, old.value(key));
    // An emptied old store makes a later call return Nothing even when the copied data path was
    // empty.
    old.clear();
    old.sync();

    const QString oldPath = current.value(ApplicationDataPathKey).toString();
    // A folder whose path lacks the old name needs no renaming. An empty path ends here as well.
    if (!oldPath.contains(legacyApplicationName()))
        return Migration::Copied;
    QString newPath = oldPath;
    newPath.replace(legacyApplicationName(), QCoreApplication::applicationName());
    // Both states are read before anything is moved. An existing new folder blocks the move, so
    // its contents are not mixed with the old ones. If the old folder does not exist, no move is
    // tried and only the stored path is renamed.
    const bool oldExists = QFileInfo::exists(oldPath);
    const bool newExists = QFileInfo::exists(newPath);
    // The stored path follows the folder: a library left under the old name
    // must stay the one the program opens.
    if (oldExists && (newExists || !QDir().mkpath(QFileInfo(newPath).path()) || !QDir().rename(oldPath, newPath))) {
        gWarning("HemloomApplication") << "data folder not moved from" << oldPath << "to" << newPath
                                       << (newExists ? "(the new folder exists)" : "(the move failed)")
                                       << "; it stays in use";
        return Migration::MoveFailed;
    }
    // Written only once the folder lies under the new name or there was none to move; a failed
    // move has returned above with the old path still stored.
    current.setValue(ApplicationDataPathKey, newPath);
    current.sync();
    return oldExists ? Migration::Moved : Migration::Copied;
}

void HemloomApplication::revealDiagnosticLog()
{
    reportNotOpened(DesktopInteraction::revealFileInExplorer(
        nullptr, GlobalSettings().applicationDataPath() + QStringLiteral("/render-diagnostic.log")));
}

void HemloomApplication::newDocument()
{
    // With a window open the request does nothing, so repeated calls do not build a second main
    // window.
    if (windowCount() != 0)
        return;
    if (StartupWindow *window = StartupSteps::instance().createMainWindow())
        window->show();
}

void HemloomApplication::showFeedbackDialog()
{
    FeedbackDialog dialog(activeMainWindow());
    dialog.exec();
}

void HemloomApplication::showPreferences()
{
    // Recorded before exec, which returns only when the dialog is closed.
    OnboardingTracker::record(ProgramConstants::TrackingContext::Application, QStringLiteral("preferences dialog opened"));
    PreferencesDialog dialog(activeMainWindow());
    dialog.exec();
}

void HemloomApplication::updateCheck()
{
    if (updater())
        updater()->checkForUpdates();
}

// The framework's launch comes first and may already end in a quit. From the queued files to the
// consent question an Error ends the start: it is shown, then the program quits. The steps depend
// on their order, above all the pause before the window and the consent before the network tasks.
void HemloomApplication::launchAsync()
{
    GApplication::launchAsync();
    if (isQuitting())
        return;
    checkShellExtensionRegistration();
    StartupSteps &steps = StartupSteps::instance();
    try {
        openQueuedFiles();
        // The mode follows from whether the last run crashed and how many crashes no verification
        // has explained. Verify runs the scan, Paused only shows the notice, and Normal does
        // neither.
        const RenderCrashGuard::RecoveryMode mode = RenderCrashGuard::recoveryMode(
            RenderCrashGuard::previousSessionCrashed(), RenderCrashGuard::unexplainedCrashCount());
        // Set before the window is created, so that previews are already paused while it is being
        // built.
        if (mode != RenderCrashGuard::Normal)
            steps.setPreviewsPaused(true);
        StartupWindow *window = steps.createMainWindow();
        // A quit asked for while the window was built, or while the scan's
        // dialog ran, closes the window once these steps have returned.
        if (isQuitting())
            return;
        // Runs while the window is still hidden: the scan needs the window's designs, not its
        // display, and can lift the pause before the user sees anything.
        if (mode == RenderCrashGuard::Verify)
            runRenderRecovery(*window);
        if (isQuitting())
            return;
        window->show();
        showSettingsKeptApartNotice();
        if (mode == RenderCrashGuard::Paused)
            showRenderPausedNotice(UnexplainedReason, keepsCrashingText());
        // Before the network tasks: the onboarding records decide at their
        // start whether this run may be recorded.
        askStatisticsConsentOnFirstStart();
        if (isQuitting())
            return;
        // The short delay returns control to the event loop, so the window can be painted before
        // the network work begins. Bound to this object, the timer's call is dropped if the object
        // goes first.
        QTimer::singleShot(100, this, [this] { launchAsyncNetworkTasks(); });
    } catch (const Error &error) {
        showMessage(QMessageBox::Critical, tr("Error"), error.text());
        closeAllWindowsAndQuit();
    }
}

void HemloomApplication::showSettingsKeptApartNotice()
{
    const QString file = GSettingsBase::irregularFileKeptApartFrom();
    if (file.isEmpty() || isQuitting())
        return;
    // Each text holds one %1, which is filled with the file's path after the switch. A new
    // KeptApartFor value needs its own case here, else the message has no text.
    QString told;
    switch (GSettingsBase::keptApartFor()) {
    case GSettingsBase::KeptApartFor::SettingsFile:
        told = tr("The settings file is not a regular file:\n%1\n\n"
                  "The program leaves it as it is and runs with the default settings and the "
                  "default data folder; changes to the settings are lost when it ends. Move that "
                  "file away to have your settings read and kept again.");
        break;
    case GSettingsBase::KeptApartFor::Lock:
        told = tr("A lock file of the settings is not a regular file that you can write:\n%1\n\n"
                  "The program leaves it as it is and runs with the default settings and the "
                  "default data folder; changes to the settings are lost when it ends. Move that "
                  "file away to have your settings read and kept again.");
        break;
    case GSettingsBase::KeptApartFor::LockInUnwritableFolder:
        told = tr("A lock file of the settings was left in a folder that you cannot write, so it cannot "
                  "be cleared:\n%1\n\n"
                  "The program leaves it as it is and runs with the default settings and the "
                  "default data folder; changes to the settings are lost when it ends. Make that "
                  "folder writable to have your settings read and kept again.");
        break;
    }
    showMessageBox(MessageBoxKind::Warning, tr("Your settings cannot be read or kept this time."),
                   told.arg(QDir::toNativeSeparators(file)));
}

void HemloomApplication::askStatisticsConsentOnFirstStart()
{
    // Each condition alone is enough to ask nothing: a later start, a build or system without
    // statistics, or a text already presented.
    if (!isFirstStart() || !statisticsSupported() || Metrics::isTrackingAgreementPresented())
        return;
    // A choice given on the command line is the user's answer already.
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.contains(QStringLiteral("--enable-tracking")) || arguments.contains(QStringLiteral("--disable-tracking")))
        return;
    // The question runs its own event loop, so a quit can arrive with the answer; in that case the
    // answer is not acted on.
    if (!StartupSteps::instance().askStatisticsConsent() || isQuitting())
        return;
    // Statistics already on are not switched on again. The first-start records below follow an
    // accepted question in either case.
    if (Metrics *metrics = Metrics::instance(); metrics && !metrics->isEnabled())
        metrics->setEnabled(true);
    onTrackingAccepted();
}

void HemloomApplication::launchAsyncNetworkTasks()
{
    GApplication::launchAsyncNetworkTasks();
    StartupSteps::instance().startNetworkServices();
    // Connected only here, after the network services have been started. Each change to a state
    // other than active, such as another program coming to the front, flushes the usage records.
    connect(this, &QGuiApplication::applicationStateChanged, this, [](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive)
            StartupSteps::instance().flushUsageRecords();
    });
}

// The extension is looked for beside the program's executable. An installation without it
// registers nothing.
void HemloomApplication::checkShellExtensionRegistration()
{
    const QString path = QCoreApplication::applicationDirPath() + QLatin1Char('/') + ShellExtensionFileName;
    if (!QFileInfo::exists(path))
        return;
    const StartupSteps::Registration result =
        StartupSteps::instance().registerShellExtension(QDir::toNativeSeparators(path));
    if (!result.complete)
        gWarning("HemloomApplication")
            << QStringLiteral("Explorer extension registration incomplete for \"%1\"").arg(path).toUtf8().constData();
    // Checked apart from completeness: a registration that succeeded only in part may still have
    // changed associations, and then that is announced too.
    if (result.changed)
        StartupSteps::instance().notifyAssociationsChanged();
}

// Works in two halves: the first fills an outcome, either by hand or through the verification
// scan, and the second carries out its flags one by one. With no suspects, for example, the crash
// count goes up by one, the marker is cleared and previews resume.
void HemloomApplication::runRenderRecovery(StartupWindow &window)
{
    StartupSteps &steps = StartupSteps::instance();
    const QList<StartupWindow::Design> designs = window.designs();
    const QStringList suspects = renderCrashSuspects(designs, GlobalSettings().previewFilePath(QByteArray()));
    VerificationOutcome outcome;
    if (suspects.isEmpty()) {
        // Nothing the crashed run may have read is there to verify: the
        // crash is counted as one that no verification explained, so that
        // crashes again lead to the pause instead of a crash at every start.
        outcome.clearCrashMarker = true;
        outcome.resumePreviews = true;
        outcome.countUnexplainedCrash = true;
    } else {
        Metrics::submitEvent(QStringLiteral("hlm render recovery"), {{QStringLiteral("suspect count"), suspects.size()}});
        // The scan decides when to call back and with which files; the upload itself stays in
        // submitCrashFiles.
        outcome = steps.runVerification(suspects, [this](const QStringList &culprits) { submitCrashFiles(culprits); });
    }
    // The count is updated before the marker is cleared, so a run ended in between leaves the
    // marker standing.
    if (outcome.countUnexplainedCrash)
        RenderCrashGuard::incrementUnexplainedCrashCount();
    if (outcome.resetCrashCount)
        RenderCrashGuard::resetUnexplainedCrashCount();
    if (outcome.clearCrashMarker)
        RenderCrashGuard::clearMarker();
    if (outcome.resumePreviews) {
        // The pause must be lifted before the sweep is started. The sweep takes in all the
        // designs, not just the suspects, because previews were paused for the whole library since
        // before the window was built.
        steps.setPreviewsPaused(false);
        QStringList all;
        for (const StartupWindow::Design &design : designs)
            all.append(design.path);
        steps.startSweep(all);
    }
    // A reason is given when previews are to stay paused. Cancelling gets the text that promises
    // another verification; any other reason gets the one with the support address.
    if (!outcome.reason.isEmpty()) {
        const QString text = outcome.reason == CancelledReason
            ? tr("Preview generation stays paused for this session.\nVerification will be offered again on the next launch.")
            : keepsCrashingText();
        showRenderPausedNotice(outcome.reason, text);
    }
}

void HemloomApplication::showRenderPausedNotice(const QString &reason, const QString &text)
{
    // Comes before the message, which waits for the user: the pause for the next start is settled
    // even if the program ends while the box is open.
    RenderCrashGuard::pinMarker();
    // Kept in the log: why previews are missing for the whole run.
    gInfo("HemloomApplication") << "previews stay paused for this run:" << reason.toUtf8().constData();
    Metrics::submitEvent(QStringLiteral("hlm render paused"), {{QStringLiteral("reason"), reason}});
    // The pause holds for the next start all the same; a program on its way
    // out shows nothing more.
    if (!isQuitting())
        showMessage(QMessageBox::Warning, tr("Preview generation paused"), text);
}

void HemloomApplication::submitCrashFiles(const QStringList &culprits)
{
    // The event carries only the number of files; the paths go to the upload alone.
    Metrics::submitEvent(QStringLiteral("hlm render submitted"), {{QStringLiteral("file count"), culprits.size()}});
    StartupSteps::instance().uploadCrashFiles(culprits, QCoreApplication::applicationVersion(),
                                              SystemInquiry::instance()->osNameAndVersion());
}

QString HemloomApplication::keepsCrashingText()
{
    return tr("Preview generation keeps crashing and has been paused.\nPlease contact %1.").arg(supportEmailAddress());
}
