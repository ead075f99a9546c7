#pragma once

#include "framework/gui/gmainwindow.h"

#include <QApplication>
#include <QDir>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <memory>

class ApplicationUpdater;
class GFileAssociationHandler;
class GAction;
class GUrlProvider;
class QMenu;

// The application's shell services, built before the rest of the application
// object.
class GApplicationAddons
{
public:
    // The web-address service comes from the service registry, else is built
    // for the application name.
    GApplicationAddons(const QString &applicationName, const QString &shortId);
    virtual ~GApplicationAddons();

    QSharedPointer<GUrlProvider> urlProvider() const { return m_urlProvider; }

    // The short product id ("hlm").
    QString shortId() const { return m_shortId; }
    // The usage statistics offer their consent text only while this is set.
    bool statisticsSupported() const { return m_statisticsSupported; }
    void setStatisticsSupported(bool supported) { m_statisticsSupported = supported; }
    bool crashReportShown() const { return m_crashReportShown; }
    void setCrashReportShown(bool shown) { m_crashReportShown = shown; }
    // Owned for the add-ons' whole life; never null.
    GFileAssociationHandler *fileAssociationHandler() const { return m_fileAssociationHandler.get(); }

private:
    std::unique_ptr<GFileAssociationHandler> m_fileAssociationHandler;
    QSharedPointer<GUrlProvider> m_urlProvider;
    bool m_crashReportShown = false;
    QString m_shortId;
    bool m_statisticsSupported = true;
};

// The one application object of the interactive program, base of the
// program's own. It keeps the open document windows and decides when the
// process quits, opens files from anywhere (holding them back while start-up
// runs or a modal dialog is open), runs the launch steps from the event loop,
// and turns exceptions that escape event handlers into a message instead of
// the end of the process.
//
// A quit may be asked for at any moment, also from inside the event loop of
// a modal dialog or menu (a shutdown signal arrives whenever it likes).
// Closing the windows there would delete what the code beneath still uses
// (the dialog on its caller's stack, the menu that triggered it): such a
// quit ends the modal windows by their own way out and closes the windows
// only once the stack has unwound to the outermost event loop; notify, which
// every event passes, counts how deeply deliveries nest to tell when.
class GApplication : public QApplication, public GApplicationAddons
{
    Q_OBJECT

public:
    // Ends the process with code 1 when the arguments hold "--report-crash",
    // after the pending crash report has been shown.
    GApplication(int &argc, char **argv, const char *applicationName, const char *organizationName,
                 const QString &shortId, bool singleWindow);
    ~GApplication() override;

    static GApplication *instance() { return qobject_cast<GApplication *>(QCoreApplication::instance()); }

    bool isFirstStart() const { return m_firstStart; }
    bool isQuitting() const { return m_quitting; }
    bool isStartupPending() const { return m_startupPending; }
    int windowCount() const { return m_windows.size(); }
    GMainWindow *lastWindow() const { return m_windows.isEmpty() ? nullptr : m_windows.last(); }
    QList<GMainWindow *> windows() const { return m_windows; }
    QStringList queuedFiles() const { return m_queuedFiles; }
    QStringList openFileList() const { return m_openFileList; }
    QSharedPointer<ApplicationUpdater> updater() const { return m_updater; }

    // The application-level actions, for windows to place in their menus and
    // tool bars; a new list on every call.
    virtual QList<QAction *> fileMenuActions();
    virtual QList<QAction *> editMenuActions();
    virtual QList<QAction *> helpMenuActions();
    virtual QList<QAction *> windowMenuActions();
    GAction *newAction() const { return m_newAction; }
    GAction *openAction() const { return m_openAction; }
    GAction *tutorialsAction() const { return m_tutorialsAction; }
    GAction *feedbackAction() const { return m_feedbackAction; }
    // Null in a single-window application.
    QMenu *windowMenu() const { return m_windowMenu.get(); }

    void registerWindow(GMainWindow *window);
    void unregisterWindow(GMainWindow *window);
    // Removes every window without quitting.
    void deleteKeptWidgets();
    // A second start of the program: bring the windows forward, or open a
    // new document when there is none.
    void activateMainWindows();
    // Ends start-up: files sent meanwhile are opened in arrival order.
    void openQueuedFiles();
    // Posts the first-start usage event when this is the first start.
    void reportFirstStart();
    // The user accepted usage statistics: in the program's first run the
    // first-start records go out.
    void onTrackingAccepted();

    bool event(QEvent *event) override;
    // Counts how deeply event deliveries nest, then hands the event to
    // deliverEvent.
    bool notify(QObject *receiver, QEvent *event) final;
    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    void activate();
    void fileOpenRequest();
    void syncSettings();
    void paletteChanged();
    void criticalError(const QString &message);
    // The outcome of closeAllWindowsAndQuit: whether every window closed.
    void closeAllWindowsFinished(bool everyWindowClosed);

public Q_SLOTS:
    void openFile(const QString &path);
    void queueOpenFile(const QString &path);
    // Closes every window and quits; true only when every window has closed
    // by the time it returns. A refusal cancels the quit. While a nested
    // event loop runs (a modal dialog, a menu, a progress window's steps) or
    // the launch steps do (they may be building a window, which cannot close
    // half-built), the modal windows end at once and the windows close only
    // once the stack has unwound: false then, as none has closed yet.
    // closeAllWindowsFinished follows every call with the outcome, at once
    // or after that wait (once for the calls that joined one close).
    bool closeAllWindowsAndQuit();
    // The same, and the event loop then returns the code: a start that
    // cannot go on ends in order, with the code it reports.
    void closeAllWindowsAndExit(int exitCode);
    virtual void newDocument();
    virtual void openDocument();
    virtual void showFeedbackDialog() = 0;
    void emitSyncSettings();
    // Runs launchAsync from the first pass of the event loop, as the
    // launch steps (see closeAllWindowsAndQuit).
    void delayedLaunchAsync();
    virtual void launchAsync();
    virtual void launchAsyncNetworkTasks();
    void recentFileListRefreshed();
    void updateWindowMenu();
    virtual void showPreferences() = 0;
    virtual void updateCheck() = 0;
    virtual void showAbout();
    virtual void showDocumentation();
    virtual void showTutorials();
    virtual void showLicenseAgreements();
    virtual void showAcknowledgements();
    void createApplicationLevelMenuBar();
    // A modal critical box without parent.
    static void displayCriticalError(const QString &message);

protected:
    // Delivers one event; an exception that escapes its handler becomes a
    // message instead of the end of the process.
    virtual bool deliverEvent(QObject *receiver, QEvent *event);

private:
    class WindowList;

    void runLaunchSteps();
    // Quits the event loop with the exit code closeAllWindowsAndExit gave.
    void endEventLoop();
    // Something beneath this call runs an event loop of its own, or the
    // launch steps run.
    bool loopRunsBeneath() const;
    bool closeWindows();
    // Checks from the event loop until nothing is left beneath, then closes
    // the windows.
    void closeWindowsOnceUnwound();
    // Closes the open menus and modal dialogs, and ends the dialogs that
    // stay open.
    void endModalWindows();
    void openHeldFiles();
    void holdUntilModalCloses(const QString &path, QWidget *modal);
    QString caughtMessage(const QString &format, const QString &what) const;
    void createApplicationActions();
    void retranslateApplicationActions();

    QStringList m_queuedFiles;
    QSharedPointer<ApplicationUpdater> m_updater;
    bool m_singleWindow;
    bool m_startupPending = true;
    GAction *m_newAction = nullptr;
    GAction *m_openAction = nullptr;
    GAction *m_preferencesAction = nullptr;
    GAction *m_exitAction = nullptr;
    GAction *m_aboutAction = nullptr;
    GAction *m_documentationAction = nullptr;
    GAction *m_tutorialsAction = nullptr;
    GAction *m_licenseAgreementsAction = nullptr;
    GAction *m_acknowledgementsAction = nullptr;
    GAction *m_feedbackAction = nullptr;
    GAction *m_checkForUpdatesAction = nullptr;
    QList<QAction *> m_windowMenuEntries;
    std::unique_ptr<QMenu> m_windowMenu;
    bool m_quitOnLastWindow = false;
    QList<GMainWindow *> m_windows;
    QStringList m_openFileList;
    bool m_firstStart = true;
    bool m_quitting = false;
    int m_exitCode = 0; // what the event loop returns once the windows have closed
    bool m_launching = false;
    bool m_closeScheduled = false;
    // Files that arrived while a modal dialog ran, opened once it closes.
    QStringList m_heldFiles;
    QList<QPointer<QWidget>> m_watchedModals;
    std::unique_ptr<WindowList> m_windowList;
};

// Places the actions of GApplication::fileMenuActions in a window's menus:
// About first in the Help menu, Quit last in the File menu after a separator
// of its own, the others at the end of the File menu above Quit.
void insertApplicationActions(QMenu *fileMenu, QMenu *helpMenu, const QList<QAction *> &actions);
// The active window when it is a document window, else null.
GMainWindow *activeMainWindow();
QPixmap applicationPixmap();
// "<folder of the executable>/../resources", canonical, unless replaced.
QDir resourcesDirectory();
void setResourcesDirectory(const QString &path);
// The application name ends with "unit_tests".
bool isUnitTestRun();
// The address users are asked to report unexpected failures to.
QString supportEmailAddress();
