/*
 * Runs the life of a GUI process from start-up to exit. The constructor prepares names,
 * translations, the window registry and the actions; the launch steps then run from the event
 * loop. Paths to open go through openFile, which opens them at once, queues them until
 * openQueuedFiles ends start-up, or holds them until a modal dialog hides. Windows report through
 * the registry, and the list they form decides when the loop ends. A quit closes them directly, or
 * polls with a timer until the delivery depth counted in notify shows that no handler is left
 * beneath.
 */
#include "framework/app/gapplication.h"

#include "framework/app/applicationservices.h"
#include "framework/app/applicationversion.h"
#include "framework/app/crashreporting.h"
#include "framework/app/dependencyregistry.h"
#include "framework/app/desktopfileassociationhandler.h"
#include "framework/app/gfileassociationhandler.h"
#include "framework/app/gurlprovider.h"
#include "framework/app/translations.h"
#include "framework/app/vlmwindows11style.h"
#include "framework/core/error.h"
#include "framework/core/eventpass.h"
#include "framework/core/glogstream.h"
#include "framework/core/gsettings.h"
#include "framework/gui/documenttype.h"
#include "framework/gui/gfiledialog.h"
#include "framework/gui/grecentfileprovider.h"
#include "framework/gui/messagebox.h"
#include "framework/help/gglobalignorelist.h"
#include "framework/help/issuesfromwebpagereceiver.h"
#include "platform/shutdownsignals.h"

#include <QDialog>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QIcon>
#include <QMenu>
#include <QMessageBox>
#include <QNetworkProxyFactory>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <cstdlib>
#include <exception>

namespace {

const QString reportCrashOption = QStringLiteral("--report-crash");
// How often a quit under way looks whether the stack has unwound.
constexpr int UnwindCheckIntervalMs = 20;

// Events being delivered on this thread at this moment: 1 while a handler
// runs straight from the outermost event loop. Each thread counts its own,
// as every thread's events pass through notify.
thread_local int deliveryDepth = 0;

void logCaught(const QString &text)
{
    gCritical("GApplication") << text.toUtf8().constData();
}

// An empty path means not worked out yet; resourcesDirectory fills it in and setResourcesDirectory
// overwrites it through this same reference.
QString &resourcesDirectoryPath()
{
    static QString path;
    return path;
}

} // namespace

// Windows report to the application object through the window base's seam.
class GApplication::WindowList : public DocumentWindowRegistry
{
public:
    explicit WindowList(GApplication *application)
        : m_application(application)
    {
    }
    void registerWindow(GMainWindow *window) override { m_application->registerWindow(window); }
    void unregisterWindow(GMainWindow *window) override { m_application->unregisterWindow(window); }

private:
    GApplication *m_application;
};

GApplicationAddons::GApplicationAddons(const QString &applicationName, const QString &shortId)
    : m_fileAssociationHandler(std::make_unique<DesktopFileAssociationHandler>())
    , m_shortId(shortId)
{
    m_urlProvider = DependencyRegistry::instance().resolve<GUrlProvider, QString>(
        QStringLiteral("GApplication::UrlProvider"), applicationName);
    // The notices feed lives below this layer and asks for its address here.
    IssuesFromWebpageReceiver::setNewsUrlSource(
        [provider = m_urlProvider.toWeakRef()](const QString &exporter, int api) {
            // The source stays set after this object is gone, hence the weak reference: the strong
            // one keeps the provider alive for this call, and an empty address is the answer once
            // it has been destroyed.
            const QSharedPointer<GUrlProvider> urls = provider.toStrongRef();
            return urls ? urls->newsUrl(exporter, api) : QUrl();
        });
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    GFileAssociationHandler *handler = m_fileAssociationHandler.get();
    // The registrar keeps a bare pointer to the handler, so it must not outlive this object; the
    // destructor takes it back.
    setDocumentTypeRegistrar([handler](const DocumentType &type) {
        handler->registerFileTypes(type.documentId, type.description, type.suffix, type.iconFile, 0, true,
                                   GFileAssociationHandler::Open);
    });
}

GApplicationAddons::~GApplicationAddons()
{
    setDocumentTypeRegistrar({});
}

GApplication::GApplication(int &argc, char **argv, const char *applicationName, const char *organizationName,
                           const QString &shortId, bool singleWindow)
    : QApplication(argc, argv)
    , GApplicationAddons(QString::fromUtf8(applicationName), shortId)
    , m_singleWindow(singleWindow)
    , m_windowList(std::make_unique<WindowList>(this))
{
    setApplicationName(QString::fromUtf8(applicationName));
    setApplicationVersion(QString::fromLatin1(Hemloom::ApplicationVersion));
    setApplicationDisplayName(QString::fromUtf8(applicationName));
    setOrganizationName(QString::fromUtf8(organizationName));
    setEffectEnabled(Qt::UI_AnimateTooltip, false);
    loadTranslations(translationState(), this);
    setWindowIcon(QIcon(QStringLiteral(":/full@2x.png")));
    // This object is the context of the connection: when notify catches an exception on another
    // thread, the slot is queued to the application's thread, where a message box may run.
    connect(this, &GApplication::criticalError, this, &GApplication::displayCriticalError);

    // The crash handler starts the program this way after a crash: show the
    // report and end before anything else exists.
    if (arguments().contains(reportCrashOption)) {
        // Nothing of this role would deliver a close request of the session
        // caught early: it ends this run as it ends any program.
        Platform::ShutdownSignals::release();
        ApplicationServices::instance().showPendingCrashReport();
        // Leaves without unwinding, so the destructor does not run and the open-file list already
        // in the settings is not overwritten.
        std::exit(1);
    }

    installCrashReporting();
    VlmWindows11Style::installIfWanted(this);
    // The validation messages of the GUI framework read the ignore list
    // through the seam of their own layer.
    GGlobalIgnoreList::instance();
    m_updater = ApplicationServices::instance().createUpdater();
    const QStringList documents = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty())
        QDir::setCurrent(documents.first());
    // The process ends by the window list's rules, not Qt's.
    setQuitOnLastWindowClosed(false);
    // Has to precede the first window, which would otherwise be missing from m_windows and not
    // count towards the quit.
    GMainWindow::setRegistry(m_windowList.get());
    createApplicationActions();
    if (!m_singleWindow) {
        GRecentFileProvider *recentFiles = GRecentFileProvider::instance();
        connect(recentFiles, &GRecentFileProvider::loadFile, this, &GApplication::openFile);
        connect(recentFiles, &GRecentFileProvider::fileListRefreshed, this, &GApplication::recentFileListRefreshed);
        m_windowMenu = std::make_unique<QMenu>(tr("&Window"));
        connect(m_windowMenu.get(), &QMenu::aboutToShow, this, &GApplication::updateWindowMenu);
    }
    m_firstStart = GSettings().isFirstStart();
}

GApplication::~GApplication()
{
    if (GMainWindow::setRegistry(nullptr) != m_windowList.get())
        gWarning("GApplication") << "another window registry was installed meanwhile";
    m_windowMenu.reset();
    // An untitled last window leaves an empty name in the list, so {""} is saved as an empty list.
    QStringList openFiles = m_openFileList;
    openFiles.removeAll(QString());
    GSettings().setOpenFileList(openFiles);
}

void GApplication::registerWindow(GMainWindow *window)
{
    m_windows.append(window);
    updateWindowMenu();
    m_openFileList.clear();
    // Armed by the first window: until then an empty window list is normal and must not end the
    // program.
    m_quitOnLastWindow = true;
}

void GApplication::unregisterWindow(GMainWindow *window)
{
    m_windows.removeAll(window);
    // Keeps the last window's file for the destructor to save. With a.x and b.x closed one by one,
    // the list stays empty after a.x and becomes {b.x} after b.x. Names that closeWindows has
    // already recorded are kept instead. The window must still know its file name here.
    if (m_windows.isEmpty() && m_openFileList.isEmpty())
        m_openFileList = QStringList{window->currentFileName()};
    if (m_quitOnLastWindow && m_windows.isEmpty())
        endEventLoop();
}

bool GApplication::closeAllWindowsAndQuit()
{
    m_quitting = true;
    if (loopRunsBeneath()) {
        endModalWindows();
        closeWindowsOnceUnwound();
        return false;
    }
    const bool closed = closeWindows();
    emit closeAllWindowsFinished(closed);
    return closed;
}

void GApplication::endEventLoop()
{
    // A plain quit goes through Qt's Quit event, which others may watch.
    if (m_exitCode == 0)
        QCoreApplication::quit();
    else
        QCoreApplication::exit(m_exitCode);
}

void GApplication::closeAllWindowsAndExit(int exitCode)
{
    m_exitCode = exitCode;
    closeAllWindowsAndQuit();
}

bool GApplication::loopRunsBeneath() const
{
    // loopLevel() is 1 in a handler of the outermost loop and 2 once a dialog's exec runs inside
    // such a handler. The launch steps start at level 1 and need their own flag; events processed
    // without a loop's exec do not raise the level, hence the question to EventPass.
    return m_launching || QThread::currentThread()->loopLevel() > 1 || EventPass::isRunning();
}

bool GApplication::closeWindows()
{
    // Recorded before anything closes, because closing takes windows off m_windows. Windows with
    // a.x, no name and b.x give {a.x, b.x}.
    m_openFileList.clear();
    for (const GMainWindow *window : std::as_const(m_windows)) {
        if (!window->currentFileName().isEmpty())
            m_openFileList.append(window->currentFileName());
    }
    // Closing one window can unregister or delete others while this runs, so the loop walks a
    // copy, and the guarded pointers turn null for windows already gone.
    const QList<QPointer<GMainWindow>> snapshot(m_windows.cbegin(), m_windows.cend());
    for (const QPointer<GMainWindow> &window : snapshot) {
        if (window && !window->closeWindow()) {
            // The first refusal stops the round and cancels the quit; windows closed before it
            // stay closed.
            m_quitting = false;
            return false;
        }
    }
    // Needed for windows that unregister only after closeWindow has returned: the last of them
    // then ends the loop through unregisterWindow. With the list already empty the loop is ended
    // here.
    m_quitOnLastWindow = true;
    if (m_windows.isEmpty())
        endEventLoop();
    return true;
}

void GApplication::closeWindowsOnceUnwound()
{
    // One timer at a time: a second request while it is pending joins it, and both get a single
    // closeAllWindowsFinished.
    if (std::exchange(m_closeScheduled, true))
        return;
    // Not at once: the loop beneath is to return first, not to spin on this.
    QTimer::singleShot(UnwindCheckIntervalMs, this, [this] {
        // Reset before the depth check, or the call below would take the timer for pending and
        // never start the next one.
        m_closeScheduled = false;
        // What the code beneath opened after its dialog ended goes too.
        endModalWindows();
        // This timer's own delivery counts as 1. Fired from the loop of a dialog that a click
        // handler opened, it finds 2, the click and itself, and tries again after 20 ms.
        if (deliveryDepth > 1) {
            closeWindowsOnceUnwound();
            return;
        }
        // Not quitting any more: a close meanwhile was refused.
        emit closeAllWindowsFinished(m_quitting && closeWindows());
    });
}

void GApplication::deleteKeptWidgets()
{
    // Off until the next registerWindow, or the last window deleted would end the event loop.
    m_quitOnLastWindow = false;
    const QList<QPointer<GMainWindow>> snapshot(m_windows.cbegin(), m_windows.cend());
    for (const QPointer<GMainWindow> &window : snapshot)
        delete window.data();
    m_windows.clear();
}

void GApplication::activateMainWindows()
{
    if (m_startupPending)
        return;
    bool found = false;
    for (QWidget *widget : topLevelWidgets()) {
        if (auto *window = qobject_cast<GMainWindow *>(widget)) {
            window->showRaiseActivateWindow();
            found = true;
        }
    }
    if (!found)
        newDocument();
}

void GApplication::openFile(const QString &path)
{
    // Forward slashes, the form compared with currentFileName below: on Windows C:\docs\a.x
    // becomes C:/docs/a.x.
    const QString file = QDir::fromNativeSeparators(path);
    if (m_startupPending) {
        m_queuedFiles.append(file);
        return;
    }
    // A window opened now would get no input while the modal dialog blocks it, so the file waits
    // in m_heldFiles.
    if (QWidget *modal = activeModalWidget()) {
        holdUntilModalCloses(file, modal);
        return;
    }

    // An unused window is taken over rather than left empty beside a new one. The active window
    // has first claim; others are tried after the search for a window already showing the file.
    GMainWindow *candidate = nullptr;
    GMainWindow *active = activeMainWindow();
    if (active && !active->isInUse() && isDocumentWindowFor(active, file))
        candidate = active;

    const QList<QPointer<GMainWindow>> snapshot(m_windows.cbegin(), m_windows.cend());
    for (const QPointer<GMainWindow> &window : snapshot) {
        if (window && window->currentFileName() == file) {
            window->show();
            window->showRaiseActivateWindow();
            if (candidate && candidate != window)
                candidate->closeWindow();
            return;
        }
    }

    if (!candidate) {
        for (GMainWindow *window : std::as_const(m_windows)) {
            if (!window->isInUse() && isDocumentWindowFor(window, file)) {
                candidate = window;
                break;
            }
        }
    }
    bool created = false;
    if (!candidate) {
        DocumentType *type = findDocumentType(file);
        if (!type)
            type = defaultDocumentType();
        if (!type)
            return;
        candidate = type->createWindow();
        if (!candidate)
            return;
        created = true;
    }

    candidate->raise();
    emit fileOpenRequest();
    // On failure a window made for this file is closed again, while one that was there before
    // stays and only has its settings restored.
    if (candidate->loadFile(file)) {
        candidate->setCurrentFile(file);
        candidate->restoreWindowSettings(QString());
        candidate->show();
        candidate->raise();
    } else if (created) {
        candidate->closeWindow();
    } else {
        candidate->restoreWindowSettings(QString());
    }
}

void GApplication::queueOpenFile(const QString &path)
{
    m_queuedFiles.append(path);
}

void GApplication::openQueuedFiles()
{
    // Cleared first, or openFile would append each path to the queue again instead of opening it.
    m_startupPending = false;
    // A copy, as opening a file may run events, and a FileOpen event clears m_queuedFiles.
    const QStringList files = m_queuedFiles;
    for (const QString &file : files)
        openFile(file);
}

void GApplication::holdUntilModalCloses(const QString &path, QWidget *modal)
{
    m_heldFiles.append(path);
    // One filter per dialog is enough: two files arriving under the same dialog make two held
    // paths and one watched entry.
    for (const QPointer<QWidget> &watched : std::as_const(m_watchedModals)) {
        if (watched == modal)
            return;
    }
    m_watchedModals.append(modal);
    modal->installEventFilter(this);
    // For a dialog that is deleted without its Hide event reaching the filter; the files would
    // otherwise go on waiting.
    connect(modal, &QObject::destroyed, this, [this] { QTimer::singleShot(0, this, &GApplication::openHeldFiles); });
}

bool GApplication::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Hide) {
        for (qsizetype i = 0; i < m_watchedModals.size(); ++i) {
            if (m_watchedModals.at(i) != watched)
                continue;
            // Ends the watch completely: a later deletion must not schedule another round, and the
            // same dialog shown again is registered afresh.
            watched->removeEventFilter(this);
            disconnect(watched, &QObject::destroyed, this, nullptr);
            m_watchedModals.removeAt(i);
            // Once the dialog's own event loop has returned.
            QTimer::singleShot(0, this, &GApplication::openHeldFiles);
            break;
        }
    }
    return QApplication::eventFilter(watched, event);
}

void GApplication::openHeldFiles()
{
    m_watchedModals.removeAll(nullptr);
    // A file meets another modal dialog (or the same one shown again) and
    // waits on for that one.
    const QStringList files = std::exchange(m_heldFiles, {});
    for (const QString &file : files)
        openFile(file);
}

void GApplication::reportFirstStart()
{
    if (m_firstStart)
        ApplicationServices::instance().submitFirstStart();
}

void GApplication::onTrackingAccepted()
{
    reportFirstStart();
}

void GApplication::newDocument()
{
    DocumentType *type = findDocumentType(QString());
    if (!type)
        type = defaultDocumentType();
    if (!type)
        return;
    if (GMainWindow *window = type->createWindow())
        window->show();
}

void GApplication::openDocument()
{
    const QString recent = GSettings().recentFileList().value(0);
    const QString start = recent.isEmpty() ? QString() : QFileInfo(recent).absoluteFilePath();
    const QString chosen =
        GFileDialog::getOpenFileName(activeMainWindow(), tr("Open file"), start, openFileFilters(), false, true);
    if (!chosen.isEmpty())
        openFile(chosen);
}

void GApplication::emitSyncSettings()
{
    emit syncSettings();
}

void GApplication::delayedLaunchAsync()
{
    QTimer::singleShot(0, this, &GApplication::runLaunchSteps);
}

void GApplication::runLaunchSteps()
{
    // Makes loopRunsBeneath true, so a quit asked for inside a launch step waits for the steps to
    // finish. Left set, it would push every later quit onto the timer path.
    m_launching = true;
    // Also when a step throws.
    const auto ended = qScopeGuard([this] { m_launching = false; });
    launchAsync();
}

void GApplication::endModalWindows()
{
    // Menus first: one may be open above a dialog.
    while (QWidget *popup = activePopupWidget()) {
        popup->close();
        // A popup that refuses to close stays the active one; without this check the loop would
        // never end.
        if (activePopupWidget() == popup)
            break;
    }
    // Gathered first: ending one dialog may delete others.
    QList<QPointer<QDialog>> open;
    for (QWidget *widget : topLevelWidgets()) {
        auto *dialog = qobject_cast<QDialog *>(widget);
        if (dialog && dialog->isVisible() && dialog->isModal())
            open.append(dialog);
    }
    for (const QPointer<QDialog> &dialog : std::as_const(open)) {
        // The dialog's own way out first, as its close button takes it (a
        // question is answered as Escape answers it, a running scan is
        // cancelled); one that stays open to show what it has found, or a
        // message box without a way out, ends all the same.
        if (dialog)
            dialog->close();
        // Ends the dialog's exec even when its close event was ignored, so that its caller can go
        // on unwinding.
        if (dialog && dialog->isVisible())
            dialog->done(QDialog::Rejected);
    }
}

void GApplication::launchAsync()
{
    GSettings().checkFirstStart();
    ApplicationServices::instance().submitStartEvent();
    ApplicationServices::instance().showPendingCrashReport();
}

void GApplication::launchAsyncNetworkTasks()
{
    if (GSettings().autoUpdatesEnabled() && m_updater)
        m_updater->checkForUpdatesInBackground();
    ApplicationServices::instance().startStatisticsNetwork();
}

void GApplication::recentFileListRefreshed()
{
}

void GApplication::createApplicationLevelMenuBar()
{
}

bool GApplication::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Close:
        closeAllWindowsAndQuit();
        event->setAccepted(false);
        return true;
    case QEvent::ApplicationPaletteChange:
        emit paletteChanged();
        break;
    case QEvent::FileOpen:
        m_queuedFiles.clear();
        openFile(static_cast<QFileOpenEvent *>(event)->file());
        return true;
    case QEvent::ApplicationActivate:
        emit activate();
        break;
    case QEvent::LanguageChange:
        retranslateApplicationActions();
        break;
    default:
        break;
    }
    return QApplication::event(event);
}

QString GApplication::caughtMessage(const QString &format, const QString &what) const
{
    // Both placeholders are filled by one arg call, so the failure's text is not searched again: a
    // "%2" inside it stays as it is, where chained calls would put the address there.
    const QString address = supportEmailAddress();
    // The failure's text is shown as text: a file name must not turn into markup.
    return format.arg(what.toHtmlEscaped(), QStringLiteral("<a href=\"mailto:%1\">%1</a>").arg(address));
}

bool GApplication::notify(QObject *receiver, QEvent *event)
{
    ++deliveryDepth;
    // A scope guard, so the count also drops when an exception leaves deliverEvent; a count left
    // too high would keep a waiting quit polling for ever.
    const auto delivered = qScopeGuard([] { --deliveryDepth; });
    return deliverEvent(receiver, event);
}

bool GApplication::deliverEvent(QObject *receiver, QEvent *event)
{
    // Undo macros left by the exception have rolled back their commands by
    // the time it arrives here, so no half-done edit stays recorded as done.
    try {
        return QApplication::notify(receiver, event);
    } catch (const Error &error) {
        // Logged before the signal, as the message box it leads to runs its own event loop and may
        // stay open for long.
        logCaught(QStringLiteral("Caught unhandled error: ") + error.text());
        emit criticalError(caughtMessage(tr("Caught unhandled error:<br/>%1<br/>Please report to %2"), error.text()));
    } catch (const std::exception &exception) {
        const QString what = QString::fromUtf8(exception.what());
        logCaught(QStringLiteral("Caught unhandled exception: ") + what);
        emit criticalError(caughtMessage(tr("Caught unhandled exception:<br/>%1<br/>Please report to %2"), what));
    } catch (...) {
        logCaught(QStringLiteral("Caught unhandled exception of unknown type. Please report to %1")
                      .arg(supportEmailAddress()));
    }
    return false;
}

void GApplication::displayCriticalError(const QString &message)
{
    QMessageBox box(QMessageBox::Critical, tr("Critical Exception"), message, QMessageBox::Ok);
    // The text is read as markup, for the mail link; callers must escape plain text first, as
    // caughtMessage does.
    box.setTextFormat(Qt::RichText);
    execMessageBox(box);
}

GMainWindow *activeMainWindow()
{
    return qobject_cast<GMainWindow *>(QApplication::activeWindow());
}

QPixmap applicationPixmap()
{
    return QPixmap(QStringLiteral(":/full@2x.png"));
}

QDir resourcesDirectory()
{
    QString &path = resourcesDirectoryPath();
    // With the executable in /opt/app/bin this gives /opt/app/resources. canonicalPath returns an
    // empty string for a folder that does not exist, so the lookup is then repeated on the next
    // call.
    if (path.isEmpty())
        path = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../resources")).canonicalPath();
    return QDir(path);
}

void setResourcesDirectory(const QString &path)
{
    resourcesDirectoryPath() = path;
}

bool isUnitTestRun()
{
    return QCoreApplication::applicationName().endsWith(QLatin1String("unit_tests"));
}

QString supportEmailAddress()
{
    return QStringLiteral("support@hemloom.example");
}
