// The application-level actions of GApplication, its Window menu and the
// slots behind the Help actions.

#include "framework/app/gapplication.h"

#include "framework/app/about.h"
#include "framework/app/gurlprovider.h"
#include "framework/gui/gaction.h"
#include "framework/gui/glinkdispatcher.h"
#include "framework/gui/gmainwindow.h"
#include "framework/gui/gsvgiconengine.h"
#include "framework/gui/messagebox.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>

namespace {

// Hands the address to the desktop's default program. A local document that
// is missing, or an address that no program takes, is reported to the user
// rather than ignored: the menu entry would otherwise seem to do nothing.
void openWithDesktop(const QUrl &url)
{
    // A folder in place of the document counts as missing too, as isFile is asked; addresses that
    // are not local skip the check.
    if (url.isLocalFile() && !QFileInfo(url.toLocalFile()).isFile()) {
        showMessageBox(MessageBoxKind::Warning, GApplication::tr("The document could not be found."),
                       QDir::toNativeSeparators(url.toLocalFile()));
        return;
    }
    GLinkDispatcher::openWithDesktop(url);
}

} // namespace

// Creates the actions without texts and lets retranslateApplicationActions fill them in, so the
// first texts and those after a language change come from one place. The actions are children of
// the application and shared by the windows that list them. The constructor calls this after
// loading the translations.
void GApplication::createApplicationActions()
{
    m_newAction = new GAction(createSvgIcon(QStringLiteral(":vlm_icons/toolbar/new.svg")), QString(), this);
    m_newAction->setShortcuts(QKeySequence::New);
    // The slot is virtual and looked up when the action is triggered, so an override in the
    // program's own class answers, although the connection is made while the base is still being
    // constructed.
    connect(m_newAction, &QAction::triggered, this, [this] { newDocument(); });

    m_openAction = new GAction(createSvgIcon(QStringLiteral(":vlm_icons/toolbar/open.svg")), QString(), this);
    m_openAction->setShortcuts(QKeySequence::Open);
    connect(m_openAction, &QAction::triggered, this, [this] { openDocument(); });

    m_preferencesAction = new GAction(this);
    connect(m_preferencesAction, &QAction::triggered, this, [this] { showPreferences(); });

    m_exitAction = new GAction(this);
    m_exitAction->setShortcuts(QKeySequence::Quit);
    // The result is dropped; code that needs the outcome listens to closeAllWindowsFinished.
    connect(m_exitAction, &QAction::triggered, this, [this] { GApplication::closeAllWindowsAndQuit(); });

    m_aboutAction = new GAction(this);
    connect(m_aboutAction, &QAction::triggered, this, [this] { showAbout(); });

    m_documentationAction = new GAction(this);
    m_documentationAction->setObjectName(QStringLiteral("documentation"));
    connect(m_documentationAction, &QAction::triggered, this, [this] { showDocumentation(); });

    m_tutorialsAction = new GAction(createSvgIcon(QStringLiteral(":vlm_icons/toolbar/tutorials.svg")), QString(), this);
    connect(m_tutorialsAction, &QAction::triggered, this, [this] { showTutorials(); });

    m_licenseAgreementsAction = new GAction(this);
    connect(m_licenseAgreementsAction, &QAction::triggered, this, [this] { showLicenseAgreements(); });

    m_acknowledgementsAction = new GAction(this);
    connect(m_acknowledgementsAction, &QAction::triggered, this, [this] { showAcknowledgements(); });

    m_feedbackAction = new GAction(createSvgIcon(QStringLiteral(":vlm_icons/toolbar/comments.svg")), QString(), this);
    m_feedbackAction->setObjectName(QStringLiteral("feedback"));
    connect(m_feedbackAction, &QAction::triggered, this, [this] { showFeedbackDialog(); });

    m_checkForUpdatesAction = new GAction(this);
    connect(m_checkForUpdatesAction, &QAction::triggered, this, [this] { updateCheck(); });

    retranslateApplicationActions();
    // Explicit roles let macOS move these entries into its application menu; by default Qt guesses
    // the role from the text, which can miss in translation.
    m_preferencesAction->setMenuRole(QAction::PreferencesRole);
    m_exitAction->setMenuRole(QAction::QuitRole);
    m_aboutAction->setMenuRole(QAction::AboutRole);
}

void GApplication::retranslateApplicationActions()
{
    // A LanguageChange event can arrive before createApplicationActions has run, for instance
    // while the constructor loads the translations. The actions are created together, so testing
    // the first stands for the rest.
    if (!m_newAction)
        return;
    m_newAction->setText(tr("&New project"));
    m_newAction->setStatusTip(tr("Create a new project"));
    m_openAction->setText(tr("&Open project..."));
    m_openAction->setStatusTip(tr("Open an existing project"));
    m_preferencesAction->setText(tr("Preferences..."));
    m_preferencesAction->setStatusTip(tr("Preferences"));
    m_exitAction->setText(tr("E&xit"));
    m_exitAction->setStatusTip(tr("Exit the application"));
    m_aboutAction->setText(tr("&About %1").arg(applicationName()));
    m_aboutAction->setStatusTip(tr("Show the application's About box"));
    m_documentationAction->setText(tr("Documentation..."));
    m_documentationAction->setStatusTip(tr("Documentation"));
    m_tutorialsAction->setText(tr("Tutorials..."));
    m_tutorialsAction->setStatusTip(tr("Tutorials"));
    m_licenseAgreementsAction->setText(tr("License Agreements..."));
    m_licenseAgreementsAction->setStatusTip(tr("License Agreements"));
    m_acknowledgementsAction->setText(tr("Acknowledgements..."));
    m_acknowledgementsAction->setStatusTip(tr("Acknowledgements"));
    m_feedbackAction->setText(tr("Send feedback ..."));
    m_feedbackAction->setIconText(tr("Feedback"));
    m_feedbackAction->setStatusTip(tr("Send feedback, feature requests, bug reports"));
    m_checkForUpdatesAction->setText(tr("Check for updates ..."));
    m_checkForUpdatesAction->setStatusTip(tr("Check for updates"));
    // Null during the first call, which comes before the constructor makes the menu, and for good
    // in a single-window application.
    if (m_windowMenu)
        m_windowMenu->setTitle(tr("&Window"));
}

QList<QAction *> GApplication::fileMenuActions()
{
    return {m_aboutAction, m_preferencesAction, m_exitAction};
}

QList<QAction *> GApplication::editMenuActions()
{
    // With a single window, New and Open are not offered, here and in windowMenuActions.
    if (m_singleWindow)
        return {};
    return {m_newAction, m_openAction};
}

QList<QAction *> GApplication::helpMenuActions()
{
    // About is not in this list, as it comes with fileMenuActions.
    return {m_documentationAction,     m_tutorialsAction, m_licenseAgreementsAction,
            m_acknowledgementsAction, m_feedbackAction,  m_checkForUpdatesAction};
}

QList<QAction *> GApplication::windowMenuActions()
{
    if (m_singleWindow)
        return {};
    return {m_newAction, m_openAction};
}

void GApplication::showAbout()
{
    // Lets the crash report be tried on purpose.
    if (qgetenv("vlm_trigger_crash") == "true") {
        // Read back, so the compiler cannot see the null and drop the write.
        volatile int *volatile nowhere = nullptr;
        *nowhere = 0;
    }
    // On the stack while exec runs a nested event loop: a quit arriving then closes this dialog
    // first and leaves the document windows until this function has returned.
    About about(nullptr);
    // The page's link opens the local document the way the Help entry does.
    about.links()->registerLink(About::acknowledgementsLink(), m_acknowledgementsAction);
    about.exec();
}

void GApplication::showDocumentation()
{
    openWithDesktop(urlProvider()->documentationUrl());
}

void GApplication::showTutorials()
{
    openWithDesktop(urlProvider()->tutorialsUrl(false, QString()));
}

void GApplication::showLicenseAgreements()
{
    openWithDesktop(urlProvider()->licenseAgreementUrl());
}

void GApplication::showAcknowledgements()
{
    openWithDesktop(urlProvider()->acknowledgementsUrl());
}

void GApplication::updateWindowMenu()
{
    if (!m_windowMenu)
        return;
    // The entries are rebuilt from scratch. Deleting an action also takes it out of the menu, and
    // the list must be cleared at once, or the next call would delete the same actions again.
    qDeleteAll(m_windowMenuEntries);
    m_windowMenuEntries.clear();
    // Null when no document window is active, and then no entry gets a check mark.
    const GMainWindow *active = activeMainWindow();
    for (GMainWindow *window : std::as_const(m_windows)) {
        // A copy, so the escaping below does not touch the window's own name: R&D.x becomes R&&D.x
        // in the entry and is displayed as R&D.x.
        QString title = window->currentFileName();
        if (title.isEmpty())
            title = tr("untitled document");
        // An "&" in a file name is a letter, not a mnemonic.
        auto *entry = new GAction(title.replace(QLatin1Char('&'), QStringLiteral("&&")), this);
        if (window == active) {
            entry->setCheckable(true);
            entry->setChecked(true);
        }
        // The window is the receiver, so the connection ends with it: unregisterWindow does not
        // rebuild the menu, and an entry left over from a deleted window does nothing until the
        // next rebuild removes it.
        connect(entry, &QAction::triggered, window, &GMainWindow::showRaiseActivateWindow);
        m_windowMenu->addAction(entry);
        m_windowMenuEntries.append(entry);
    }
}

void insertApplicationActions(QMenu *fileMenu, QMenu *helpMenu, const QList<QAction *> &actions)
{
    // The placing itself is done in the window class; this free function only forwards to it.
    GMainWindow::insertApplicationActions(fileMenu, helpMenu, actions);
}
