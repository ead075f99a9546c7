#pragma once

#include "framework/app/gapplication.h"

#include <QList>
#include <QString>
#include <QStringList>

class QAction;
class StartupWindow;

// The program's own application object: its identity, style and accent
// colour, the settings carried over from the program's older name, the
// catching of exceptions that escape event handlers, and the start-up flow
// run from the event loop (extension registration, the render-crash state
// of the previous run, the main window, then the network tasks).
class HemloomApplication : public GApplication
{
    Q_OBJECT

public:
    HemloomApplication(int &argc, char **argv);
    ~HemloomApplication() override;

    // The running application object when it is this program's, else null.
    static HemloomApplication *instance();

    // Installs the application-wide palette and style sheet; the theme then
    // re-applies them on every colour-scheme switch.
    void applyApplicationStyle();

    QAction *revealLogAction() const { return m_revealLogAction; }
    // The program's Help menu: see programHelpActions.
    QList<QAction *> helpMenuActions() override;
    // The framework's Help actions without the documentation, then the
    // reveal-log action.
    static QList<QAction *> programHelpActions(const QList<QAction *> &frameworkActions, QAction *revealLog);

    enum class Migration {
        Nothing, // the current store has a data folder, or the old store is empty
        Copied, // keys copied; the data folder stays where it was
        Moved, // keys copied and the data folder moved to the new name
        MoveFailed, // keys copied; the folder stays under the old name, and so does the stored path
    };
    // Carries the settings of the program's older name over into the current
    // store, once; moves the data folder when its path carries the old name.
    static Migration migrateLegacySettings();
    static QString legacyApplicationName() { return QStringLiteral("hemloom Zuzivavur"); }

    // Shows the log of the last verification scan in the file manager.
    static void revealDiagnosticLog();

    void checkShellExtensionRegistration();
    void runRenderRecovery(StartupWindow &window);
    void showRenderPausedNotice(const QString &reason, const QString &text);
    void submitCrashFiles(const QStringList &culprits);
    // In the program's first run, until the consent text has been shown and
    // unless the command line switched statistics on or off: asks whether
    // usage statistics may be sent; accepting switches them on and sends the
    // first-start records.
    void askStatisticsConsentOnFirstStart();
    // "Preview generation keeps crashing..." with the support address.
    static QString keepsCrashingText();

Q_SIGNALS:
    // The unit setting changed: views that show sizes refresh their texts.
    void syncGlobalSettings();

public Q_SLOTS:
    void newDocument() override;
    void showFeedbackDialog() override;
    void showPreferences() override;
    void updateCheck() override;
    void launchAsync() override;
    void launchAsyncNetworkTasks() override;

protected:
    // An error escaping a handler is shown with its own text.
    bool deliverEvent(QObject *receiver, QEvent *event) override;

private:
    static void showMessage(int icon, const QString &title, const QString &text);
    // Once the window shows: a settings file that is no regular file keeps
    // this run from the user's settings, which the user is to know.
    void showSettingsKeptApartNotice();

    QAction *m_revealLogAction = nullptr;
};
