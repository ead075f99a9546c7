/*
 * Shows the library in one window and turns the user's actions into calls on the project
 * controller. Scans share one path: bracketed shows progress, the controller begins, and
 * confirmAndFinishScan asks about vanished files before the scan is finished. The filter model's
 * directory is the current folder for the whole window: operations set it at their end, and
 * removal reads it. Saving happens when the program loses the focus and on closing, while a
 * listener keeps the warning in the status bar. If the library cannot be loaded, the constructor
 * stops early, and the window has no controller.
 */
#include "app/mainwindow.h"

#include "app/programconstants.h"
#include "export/catalogexportcontroller.h"
#include "export/exportdialog.h"
#include "framework/app/gapplication.h"
#include "framework/core/desktopinteraction.h"
#include "framework/core/error.h"
#include "framework/core/eventpass.h"
#include "framework/core/glogstream.h"
#include "framework/core/gsettings.h"
#include "framework/gui/documentfilters.h"
#include "framework/gui/gaction.h"
#include "framework/gui/gfiledialog.h"
#include "framework/gui/gsvgiconengine.h"
#include "framework/gui/gtoolbar.h"
#include "framework/gui/messagebox.h"
#include "framework/gui/progressdialog.h"
#include "framework/gui/stylesheets.h"
#include "framework/gui/theme.h"
#include "library/globalsettings.h"
#include "library/ifile.h"
#include "library/ifiltermodel.h"
#include "library/iselectionmodel.h"
#include "library/pathhelpers.h"
#include "library/project.h"
#include "library/projectcontroller.h"
#include "library/projectmodels.h"
#include "library/userannotations.h"
#include "previews/previewcache.h"
#include "previews/previewprojectservices.h"
#include "tracking/bucketlabel.h"
#include "tracking/gui/onboardingtracker.h"
#include "tracking/metrics.h"
#include "ui/browser/centerview.h"
#include "ui/browser/previewbrowser.h"
#include "ui/browser/statusbar.h"
#include "ui/panels/directoriesbox.h"
#include "ui/panels/dropcontroller.h"
#include "ui/panels/leftsidebar.h"
#include "ui/panels/propertiesbox.h"
#include "ui/panels/rightsidebar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QShortcut>
#include <QSplashScreen>
#include <QSplitter>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <cstdlib>

namespace {

const QString MainSplitterKey = QStringLiteral("mainWindowSplitter");
const QString BackupSuffix = QStringLiteral(".hlmb");
// Milliseconds between two looks for missing folders that have come back.
const int ReturnedFoldersInterval = 3000;

// A static inside the function is built at its first use, so no other file's static setup can meet
// it unbuilt. While it is empty, the real file dialogs are used.
MainWindow::Chooser &installedChooser()
{
    static MainWindow::Chooser chooser;
    return chooser;
}

DocumentFilters backupFilters()
{
    DocumentFilters filters;
    filters.suffixes = {BackupSuffix};
    filters.descriptions.insert(BackupSuffix, MainWindow::tr("hemloomZidididaz Backup files"));
    return filters;
}

QString runChooser(QWidget *parent, MainWindow::Choice choice, const QString &title, const QString &start)
{
    // An installed chooser answers every choice in place of the dialogs, so callers need not know
    // which of the two replied.
    if (installedChooser())
        return installedChooser()(choice, title, start);
    switch (choice) {
    case MainWindow::Choice::ImportFolder:
    case MainWindow::Choice::NewLocation:
        return GFileDialog::getExistingDirectory(parent, title, start, QFileDialog::ShowDirsOnly);
    case MainWindow::Choice::BackupToCreate:
    case MainWindow::Choice::BackupToSave:
        return GFileDialog::getSaveFileName(parent, title, start, backupFilters());
    case MainWindow::Choice::BackupToRestore:
        return GFileDialog::getOpenFileName(parent, title, start, backupFilters());
    }
    // Reached only by a value outside the enumeration; callers take the empty string as a
    // cancelled choice.
    return QString();
}

QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// A folder setting, or the Documents folder when it was never set.
QString orDocumentsFolder(const QString &folderSetting)
{
    return folderSetting.isEmpty() ? documentsFolder() : folderSetting;
}

QString lastImportPath()
{
    return orDocumentsFolder(GlobalSettings().lastImportPath());
}

QString lastBackupPath()
{
    return orDocumentsFolder(GlobalSettings().lastBackupPath());
}

// Asks where a new backup goes, proposing a dated name in the last backup
// folder, and remembers the folder chosen. Empty when the user cancels.
QString chooseNewBackupPath(QWidget *parent, MainWindow::Choice choice, const QString &title)
{
    const QString proposed = lastBackupPath() + QLatin1Char('/') + MainWindow::defaultBackupName(QDateTime::currentDateTime());
    const QString chosen = runChooser(parent, choice, title, proposed);
    // Remembered as soon as it is chosen, whether or not the backup is written afterwards.
    if (!chosen.isEmpty())
        GlobalSettings().setLastBackupPath(QFileInfo(chosen).absolutePath());
    return chosen;
}

// One row of the table below. The name becomes the action's object name, by which action() finds
// it for menus, toolbar and handlers. The text is only marked for translation here and translated
// in createActions, when the language is known.
struct ActionSpec
{
    const char *name;
    const char *text;
    const char *icon; // empty: built without an icon
};

// In the order the actions are created.
constexpr ActionSpec ActionSpecs[] = {
    {"add-folder", QT_TRANSLATE_NOOP("MainWindow", "&Add folder..."), ":vlm_icons/toolbar/add-folder.svg"},
    {"remove-folder", QT_TRANSLATE_NOOP("MainWindow", "&Remove folder"), ":vlm_icons/toolbar/remove-folder.svg"},
    {"select-all", QT_TRANSLATE_NOOP("MainWindow", "Select all"), ""},
    {"zoom-in", QT_TRANSLATE_NOOP("MainWindow", "&Zoom in"), ":vlm_icons/toolbar/zoom-in.svg"},
    {"zoom-out", QT_TRANSLATE_NOOP("MainWindow", "&Zoom out"), ":vlm_icons/toolbar/zoom-out.svg"},
    {"transfer-to-machine", QT_TRANSLATE_NOOP("MainWindow", "Copy to USB"), ":vlm_icons/toolbar/usb-stick.svg"},
    {"rescan", QT_TRANSLATE_NOOP("MainWindow", "Re&scan"), ":vlm_icons/toolbar/sync.svg"},
    {"reload-all-files", QT_TRANSLATE_NOOP("MainWindow", "Re&load all files"), ":vlm_icons/toolbar/sync.svg"},
    {"create-backup", QT_TRANSLATE_NOOP("MainWindow", "Create &Backup..."), ""},
    {"restore-backup", QT_TRANSLATE_NOOP("MainWindow", "Restore Bac&kup..."), ""},
    {"save-catalog-pdf", QT_TRANSLATE_NOOP("MainWindow", "Save as PDF..."), ":vlm_icons/toolbar/pdf.svg"},
    {"print-catalog", QT_TRANSLATE_NOOP("MainWindow", "Print catalog..."), ":vlm_icons/toolbar/print.svg"},
};

} // namespace

// The order of construction carries weight. The library is loaded before the panels, which take
// the project and its models; the panels exist before the actions that work on them; the actions
// exist before menus and toolbar look them up. Saved window settings are restored after the
// default sizes, so that they win.
MainWindow::MainWindow()
    : GMainWindow(nullptr)
{
    // Owned by a local pointer, so the splash screen goes when the constructor ends, on the normal
    // way as on an exception.
    std::unique_ptr<QSplashScreen> splash;
    {
        const QPixmap image(QStringLiteral(":/SplashScreen@2x.png"));
        splash = std::make_unique<QSplashScreen>(image);
        splash->show();
        splash->showMessage(tr("Loading ..."), Qt::AlignHCenter | Qt::AlignBottom, Qt::black);
        // Loading the library below keeps the event loop from running; this pass lets the splash
        // screen be painted first.
        EventPass::run();
    }

    // The controller keeps working with these services, so they must outlive it. The destructor
    // deletes the controller by hand while this member still exists.
    m_services = std::make_unique<PreviewProjectServices>(PreviewCache::instance());
    m_controller = new ProjectController(m_services.get());
    try {
        m_project = m_controller->loadOrCreateProject();
    } catch (const Error &error) {
        // The splash screen is taken down first, so it does not lie over the error message.
        splash.reset();
        failToLoad(error.text());
        // Everything from here on stays unbuilt, including the timer and the connection to the
        // application's state, whose handlers rely on a controller.
        return;
    }
    m_controller->updateMissingFolders();
    m_models = m_controller->models();

    m_progressDialog = new ProgressDialog(this);
    m_controller->setProgressListener(m_progressDialog);

    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setChildrenCollapsible(false);
    setThemedStyleSheet(m_splitter, [] { return splitterStyleSheet(); });
    setCentralContent(m_splitter, 1);

    m_leftSidebar = new LeftSidebar(this, m_project, filterModel());
    // The order of the addWidget calls gives the splitter's indexes: left 0, centre 1, right 2.
    // The stretch factors and sizes further down depend on it.
    m_splitter->addWidget(m_leftSidebar);
    connect(m_leftSidebar, &LeftSidebar::removeSelectedDirectory, this, &MainWindow::removeSelectedDirectory);

    m_dropController = new DropController(this, m_project, m_models);
    connect(m_dropController, &DropController::addFoldersRequested, this, &MainWindow::addFolders);
    connect(m_dropController, &DropController::rescanRequested, this, &MainWindow::rescanDirectories);
    connect(m_dropController, &DropController::relocationRequested, this, &MainWindow::relocateFolder);

    m_catalogExport = new CatalogExportController(this, m_project, m_models, m_controller, m_progressDialog);
    connect(m_catalogExport, &CatalogExportController::showProgressRequested, m_progressDialog,
            &ProgressDialog::showProgress);
    connect(m_catalogExport, &CatalogExportController::hideProgressRequested, m_progressDialog,
            &ProgressDialog::hideProgress);

    m_centerView = new CenterView(this, m_project, m_models);
    m_splitter->addWidget(m_centerView);
    m_rightSidebar = new RightSidebar(this, m_project, selectionModel());
    m_splitter->addWidget(m_rightSidebar);

    m_statusBar = new StatusBar(this);
    setStatusBar(m_statusBar);
    updateStatusBarVisibility();
    // Every save says how it went, whoever started it: a failure is shown at
    // once and stays until a save succeeds.
    m_controller->setSaveListener([this](bool saved) { saved ? clearSaveWarning() : showSaveWarning(); });
    // Needs the status bar and the right sidebar, so both are created above.
    connectPreviewWork();

    createActions();
    createMenus();
    createToolBar();

    m_centerView->setCopyToUsbAction(action(QStringLiteral("transfer-to-machine")));
    GAction *addFolder = action(QStringLiteral("add-folder"));
    connect(m_centerView, &CenterView::copyToUsbRequested, this, &MainWindow::exportFiles);
    // The panels trigger the action itself, so their requests take the same way as the menu entry
    // and do nothing while the action is disabled.
    connect(m_centerView, &CenterView::addFolderRequested, addFolder, &QAction::trigger);
    connect(m_centerView, &CenterView::selectNewLocationRequested, this, &MainWindow::selectNewLocation);
    connect(m_centerView, &CenterView::removeFolderRequested, this, &MainWindow::removeSelectedDirectory);
    connect(m_leftSidebar, &LeftSidebar::addFolderRequested, addFolder, &QAction::trigger);

    // Both sides get the wider of the two preferred widths: 180 and 220 would make each 220.
    const int sideWidth = qMax(m_leftSidebar->preferredWidth(), m_rightSidebar->preferredWidth());
    m_leftSidebar->setMinimumWidth(sideWidth);
    m_rightSidebar->setMinimumWidth(sideWidth);
    resize(1024, 700);
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 100);
    m_splitter->setStretchFactor(2, 0);
    // The side values lie below the minimum widths set above, so the splitter raises them to those
    // minimums and leaves the rest to the centre.
    m_splitter->setSizes({1, 1000, 1});

    restoreWindowSettings(QString());

    connect(qApp, &QGuiApplication::applicationStateChanged, this, &MainWindow::applicationStateChanged);
    m_returnedFoldersTimer = new QTimer(this);
    m_returnedFoldersTimer->setInterval(ReturnedFoldersInterval);
    connect(m_returnedFoldersTimer, &QTimer::timeout, this, &MainWindow::checkReturnedFolders);
    m_returnedFoldersTimer->start();
    connect(filterModel(), &IFilterModel::directoryFilterChanged, this, [this] { updateFolderActions(); });

    const QStringList folders = m_project->smartFolders();
    // Starts on the first top-level folder unless it is selected already.
    if (!folders.isEmpty() && filterModel()->directory() != folders.first())
        filterModel()->setDirectory(folders.first());
    // Called outright because directoryFilterChanged need not have been sent: the folder may have
    // been right already, or the list empty.
    updateFolderActions();
}

MainWindow::~MainWindow()
{
    // The project is null when loading failed, and there are no tags to count.
    if (m_project)
        reportTagCount();
    PreviewCache::instance().clear();
    // The panels observe the library; they go before it.
    delete m_leftSidebar;
    // Left to the base class, child widgets would be deleted only after this class's members are
    // gone. They are deleted here instead, while the project they use is still alive, with the
    // controller after them and this window's hold on the project released last.
    delete m_centerView;
    delete m_rightSidebar;
    delete m_dropController;
    delete m_catalogExport;
    delete m_controller;
    m_project.reset();
}

// The controller is kept until the message has been answered, since the file's path comes from it.
void MainWindow::failToLoad(const QString &errorText)
{
    // The reason is shown to the user, in the interface's language; the log
    // keeps to English.
    gWarning("MainWindow") << "the library could not be loaded:" << m_controller->projectFilePath();
    std::unique_ptr<QMessageBox> box = createMessageBox(MessageBoxKind::Critical);
    // No standard buttons: the two added below are told apart by their roles. Any way out other
    // than the reveal button counts as quitting.
    setMessageBoxButtons(*box, QMessageBox::NoButton, QMessageBox::NoButton);
    setMessageBoxTexts(*box, tr("Failed to load configuration:"),
                       errorText + QStringLiteral("\n\n") + QDir::toNativeSeparators(m_controller->projectFilePath())
                           + QStringLiteral("\n\n")
                           + tr("To start fresh, delete this file and restart the application.\n"
                                "This will remove your folder list, tags, and favorites."));
    addMessageBoxButton(*box, tr("Quit"), QMessageBox::RejectRole);
    addMessageBoxButton(*box, DesktopInteraction::revealInExplorerText(), QMessageBox::ActionRole);
    execMessageBox(*box);
    if (messageBoxClickedRole(*box) == QMessageBox::ActionRole)
        reportNotOpened(DesktopInteraction::revealFileInExplorer(nullptr, m_controller->projectFilePath()));
    delete m_controller;
    // closeEvent takes the null as the sign that there is nothing to save, and the destructor's
    // delete does nothing on it.
    m_controller = nullptr;
    // Ended at once, the process took the font objects of the splash screen
    // with it half torn down. The window, never shown, closes once the
    // start's steps have returned, and the program ends in order.
    if (GApplication *application = GApplication::instance())
        application->closeAllWindowsAndExit(1);
}

// Gives null for an unknown name. Callers in this class use the result without checking, so a name
// they pass must stand in the ActionSpecs table and createActions must have run.
GAction *MainWindow::action(const QString &objectName) const
{
    for (GAction *candidate : m_actions) {
        if (candidate->objectName() == objectName)
            return candidate;
    }
    return nullptr;
}

// The window edits one library through the controller rather than documents chosen by path, so the
// framework's load and save requests are declined.
bool MainWindow::loadFile(const QString &)
{
    return false;
}

bool MainWindow::saveFile(const QString &)
{
    return false;
}

bool MainWindow::isModified() const
{
    // Unsaved library changes are not reported through this method; closeEvent asks the controller
    // about them directly.
    return false;
}

MainWindow::Chooser MainWindow::setChooser(Chooser chooser)
{
    // Returns the chooser installed before, so that a caller can put it back afterwards. An empty
    // one brings the file dialogs back.
    return std::exchange(installedChooser(), std::move(chooser));
}

QString MainWindow::defaultBackupName(const QDateTime &now)
{
    // The parts run from year to second, so the names sort by time. The time 14:07:09 becomes
    // 140709, without colons, which some file systems refuse.
    return QStringLiteral("hemloom-backup-%1.hlmb").arg(now.toString(QStringLiteral("yyyy-MM-dd-HHmmss")));
}

// Climbs one level at a time. With only "/a" present, "/a/b/c" goes to "/a/b" and then to "/a",
// which is returned. At a root the parent equals the path itself; the loop stops there and returns
// the root even if it does not exist. An empty path comes back empty.
QString MainWindow::nearestExistingFolder(const QString &folder)
{
    QString start = folder;
    while (!start.isEmpty() && !QFileInfo(start).isDir()) {
        const QString parent = QFileInfo(start).path();
        if (parent == start)
            break;
        start = parent;
    }
    return start;
}

IFilterModel *MainWindow::filterModel() const
{
    return m_models->filterModel();
}

ISelectionModel *MainWindow::selectionModel() const
{
    return m_models->selectionModel();
}

void MainWindow::reportTagCount()
{
    const int tags = int(m_project->allTags().size());
    // Sends a range instead of the exact number: 12 tags fall between the limits 9 and 49.
    Metrics::submitProperty(QStringLiteral("num tags"), bucketLabel(tags, {0, 9, 49, 99, 499, 999}));
}

// Construction helpers.

void MainWindow::connectPreviewWork()
{
    // The cache is a single instance that is not owned by this window. With the window as the
    // connections' context, they end when it is destroyed.
    PreviewCache &cache = PreviewCache::instance();
    connect(&cache, &PreviewCache::previewWorkStarted, this, [this] {
        m_statusBar->showPreparing();
        updateStatusBarVisibility();
    });
    connect(&cache, &PreviewCache::previewRenderTotal, this, [this](int total) {
        // Shows the bar at zero as soon as the total is known, without waiting for the first
        // finished preview.
        m_statusBar->showImportProgress(0, total);
        updateStatusBarVisibility();
    });
    connect(&cache, &PreviewCache::previewRenderProgress, this,
            [this](int done, int total) { m_statusBar->showImportProgress(done, total); });
    connect(&cache, &PreviewCache::previewWorkFinished, this, [this] {
        m_statusBar->clearProgress();
        updateStatusBarVisibility();
    });
    // The Properties panel says why the selected design shows the error tile.
    PropertiesBox *properties = m_rightSidebar->propertiesBox();
    // The panel asks for the reason through this function whenever it needs it. The two signals
    // below only tell it that an answer may have changed.
    properties->setProblemSource(
        [](const QSharedPointer<IFile> &file) { return PreviewCache::instance().failure(file).text(); });
    connect(&cache, &PreviewCache::designFailed, properties, &PropertiesBox::refreshProblem);
    connect(&cache, &PreviewCache::accessFailuresForgotten, properties, &PropertiesBox::refreshProblem);
    // Work begun before these connections were made has already sent its signals, so its present
    // state is read once here. Without that, the bar would stay hidden until the next signal.
    const PreviewCache::FillProgress &fill = cache.fillProgress();
    if (fill.active) {
        if (fill.totalKnown)
            m_statusBar->showImportProgress(fill.done, fill.total);
        else
            m_statusBar->showPreparing();
    }
    updateStatusBarVisibility();
}

void MainWindow::updateStatusBarVisibility()
{
    // A save warning keeps the bar up: hidden, it would tell nobody.
    m_statusBar->setVisible(PreviewCache::instance().isFillActive() || m_saveWarningShown);
}

// Builds all actions from the table, then attaches handlers by name. The lambdas take no
// arguments, which drops the checked flag that the triggered signal carries.
void MainWindow::createActions()
{
    for (const ActionSpec &spec : ActionSpecs) {
        const QString text = tr(spec.text);
        // An empty icon string starts with its NUL, so the test is false and the action is made
        // without an icon.
        GAction *created = *spec.icon ? new GAction(createSvgIcon(QString::fromLatin1(spec.icon)), text, this)
                                      : new GAction(text, this);
        created->setObjectName(QString::fromLatin1(spec.name));
        m_actions.append(created);
    }
    // The receiver is also the context of the connection: when the centre view is destroyed, the
    // handlers calling it are disconnected.
    const auto on = [this](const char *name, auto receiver, auto slot) {
        connect(action(QString::fromLatin1(name)), &QAction::triggered, receiver, slot);
    };
    on("add-folder", this, [this] { addDirectory(); });
    on("remove-folder", this, [this] { removeSelectedDirectory(); });
    on("select-all", m_centerView, [this] { m_centerView->selectAll(); });
    on("zoom-in", m_centerView, [this] { m_centerView->zoomIn(); });
    on("zoom-out", m_centerView, [this] { m_centerView->zoomOut(); });
    connect(m_centerView->previewBrowserWidget(), &PreviewBrowser::scaleChanged, this, [this] { updateZoomActions(); });
    // The signal reports only later changes of scale, so the first state is set by hand.
    updateZoomActions();
    on("transfer-to-machine", this, [this] { exportSelectedFiles(); });
    on("rescan", this, [this] { rescanDirectories(); });
    on("reload-all-files", this, [this] { reloadAllFiles(); });
    on("create-backup", this, [this] { backupProject(); });
    on("restore-backup", this, [this] { restoreProject(); });
    on("save-catalog-pdf", this, [this] { saveCatalogPdf(); });
    on("print-catalog", this, [this] { printCatalog(); });

    action(QStringLiteral("select-all"))->setShortcut(QKeySequence::SelectAll);
    action(QStringLiteral("rescan"))->setShortcut(QKeySequence::Refresh);
    action(QStringLiteral("reload-all-files"))->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F5));

    // Closing has no action in the table; the key is a shortcut of its own that works only while
    // this window is the active one.
    m_closeShortcut = new QShortcut(QKeySequence::Close, this);
    m_closeShortcut->setContext(Qt::WindowShortcut);
    connect(m_closeShortcut, &QShortcut::activated, this, [this] { closeWindow(); });

    // The action belongs to the application and may be absent; only its icon is given here, before
    // the toolbar takes it up.
    if (GApplication *application = GApplication::instance()) {
        if (GAction *tutorials = application->tutorialsAction())
            tutorials->setIcon(createSvgIcon(QStringLiteral(":vlm_icons/toolbar/tutorials.svg")));
    }
}

void MainWindow::createMenus()
{
    // Looks each action up by its object name, so the menus share the objects, and with them the
    // shortcuts and enabled state, with the toolbar.
    const auto add = [this](QMenu *menu, const char *name) { menu->addAction(action(QString::fromLatin1(name))); };
    m_fileMenu = menuBar()->addMenu(tr("&File"));
    add(m_fileMenu, "add-folder");
    add(m_fileMenu, "remove-folder");
    add(m_fileMenu, "rescan");
    add(m_fileMenu, "reload-all-files");
    m_fileMenu->addSeparator();
    add(m_fileMenu, "create-backup");
    add(m_fileMenu, "restore-backup");
    m_fileMenu->addSeparator();
    add(m_fileMenu, "save-catalog-pdf");
    add(m_fileMenu, "print-catalog");
    m_fileMenu->addSeparator();

    m_editMenu = menuBar()->addMenu(tr("&Edit"));
    add(m_editMenu, "select-all");

    m_helpMenu = menuBar()->addMenu(tr("&Help"));
    GApplication *application = GApplication::instance();
    if (application)
        m_helpMenu->addActions(application->helpMenuActions());
    // Both menus must be filled by now, since the application's own entries are inserted into
    // them. Without an application object the list is empty.
    insertApplicationActions(m_fileMenu, m_helpMenu, application ? application->fileMenuActions() : QList<QAction *>());
}

void MainWindow::createToolBar()
{
    m_toolBar = std::make_unique<GToolBar>(tr("Toolbar"), this);
    const auto add = [this](const char *name) { m_toolBar->addToolAction(action(QString::fromLatin1(name))); };
    add("add-folder");
    add("remove-folder");
    add("rescan");
    m_toolBar->addFixedSpacer(false);
    add("zoom-out");
    add("zoom-in");
    m_toolBar->addFixedSpacer(false);
    add("transfer-to-machine");
    add("save-catalog-pdf");
    add("print-catalog");
    m_toolBar->addFixedSpacer(true);
    // The tutorials and feedback actions are optional, each on its own; the toolbar is attached to
    // the window in either case.
    if (GApplication *application = GApplication::instance()) {
        if (application->tutorialsAction())
            m_toolBar->addToolAction(application->tutorialsAction());
        if (application->feedbackAction())
            m_toolBar->addToolAction(application->feedbackAction());
    }
    m_toolBar->addToMainWindow(this);
}

void MainWindow::updateZoomActions()
{
    // At the largest or smallest step the button would do nothing.
    const PreviewBrowser *browser = m_centerView->previewBrowserWidget();
    action(QStringLiteral("zoom-in"))->setEnabled(browser->canZoomIn());
    action(QStringLiteral("zoom-out"))->setEnabled(browser->canZoomOut());
}

void MainWindow::updateFolderActions()
{
    const QString folder = filterModel()->directory();
    // Only a top-level folder can be removed. removeSelectedDirectory repeats the comparison
    // because the panels can call it without this action, so the two tests must stay alike.
    action(QStringLiteral("remove-folder"))
        ->setEnabled(!folder.isEmpty() && m_project->smartFolders().contains(folder, Qt::CaseSensitive));
}

// Window state.

void MainWindow::saveExtraState(GSettingsBase &settings)
{
    // Writes what restoreExtraState reads. A value added to one of them needs its counterpart in
    // the other.
    settings.setValue(MainSplitterKey, m_splitter->saveState());
    m_leftSidebar->saveState(settings);
    m_leftSidebar->saveExtraState(settings);
    m_rightSidebar->saveState(settings);
}

void MainWindow::restoreExtraState(GSettingsBase &settings)
{
    const QByteArray splitterState = settings.value(MainSplitterKey).toByteArray();
    // With no saved state, as in a first run, the sizes set in the constructor stay.
    if (!splitterState.isEmpty())
        m_splitter->restoreState(splitterState);
    m_leftSidebar->restoreState(settings);
    m_leftSidebar->restoreExtraState(settings);
    m_rightSidebar->restoreState(settings);
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // The window receives the drag events, but the drop controller alone decides on them and
    // answers with its signals.
    m_dropController->dragEnterEvent(event);
}

void MainWindow::dragMoveEvent(QDragMoveEvent *event)
{
    m_dropController->dragMoveEvent(event);
}

void MainWindow::dropEvent(QDropEvent *event)
{
    m_dropController->dropEvent(event);
}

// Library operations.

void MainWindow::bracketed(const std::function<void()> &operation)
{
    // Runs a lengthy operation with the progress dialog shown. The guard hides the dialog again
    // even when the operation throws, so an Error does not leave it standing.
    m_progressDialog->showProgress();
    const auto hide = qScopeGuard([this] { m_progressDialog->hideProgress(); });
    operation();
}

void MainWindow::addDirectory()
{
    const QString last = lastImportPath();
    const qsizetype slash = last.lastIndexOf(QLatin1Char('/'));
    // Opens the chooser one level above the last import, where its neighbours can be picked:
    // "/home/x/designs" starts at "/home/x". A path without a slash is used whole.
    const QString start = slash < 0 ? last : last.left(slash);
    const QString chosen =
        runChooser(this, Choice::ImportFolder, tr("Select the folder with your embroidery files"), start);
    if (chosen.isEmpty())
        return;
    // Brought to forward slashes without a trailing one, so it can be compared as text with the
    // folders of the library.
    const QString folder = QDir::cleanPath(QDir::fromNativeSeparators(chosen));
    GlobalSettings().setLastImportPath(folder);
    // A chosen folder takes the same way as a dropped one. The drop controller's signals lead back
    // to addFolders, rescanDirectories or relocateFolder.
    m_dropController->addFolderPaths({folder});
}

void MainWindow::addFolders(const QStringList &folders)
{
    // An empty list has no first entry for the setting below.
    if (folders.isEmpty())
        return;
    bracketed([&] { m_controller->addDirectories(folders); });
    GlobalSettings().setLastImportPath(folders.first());
}

// Checks that the folder is top-level, counts what would be lost, asks, and then removes.
// removeCurrentDirectory is given no folder, so the current directory must not change between the
// question and the call.
void MainWindow::removeSelectedDirectory()
{
    const QString folder = filterModel()->directory();
    if (folder.isEmpty())
        return;
    if (!m_project->smartFolders().contains(folder, Qt::CaseSensitive)) {
        messageBoxInformation(tr("Subfolders cannot be removed"), tr("Select the top-level folder to remove it."));
        return;
    }
    // The records of the folder's designs go with it, the same ones that
    // removeCurrentDirectory drops.
    const int annotated = designsLosingAnnotations(
        m_project->files(), [&folder](const QString &path) { return isInsideFolder(path, folder); });
    const QString shownFolder = QDir::toNativeSeparators(folder);
    std::unique_ptr<QMessageBox> box = createMessageBox(MessageBoxKind::Question);
    // tr puts the number in for %n first, and arg then fills %1 with the folder. The path goes in
    // last, so a percent sign within it is not taken for a placeholder.
    setMessageBoxTexts(*box, tr("Remove selected folder from list?"),
                       annotated == 0 ? shownFolder
                                      : tr("%1\n\n%n design(s) in this folder have tags, notes, or favorites, which "
                                           "will be lost, even if you add the folder again.",
                                           nullptr, annotated)
                                            .arg(shownFolder));
    if (execMessageBox(*box) == QMessageBox::No)
        return;
    bracketed([this] { m_controller->removeCurrentDirectory(); });
    // Read again after the removal. The view moves to the first folder left, or to none when the
    // list is empty.
    const QStringList remaining = m_project->smartFolders();
    filterModel()->setDirectory(remaining.isEmpty() ? QString() : remaining.first());
}

void MainWindow::rescanDirectories()
{
    // Beginning and finishing lie in one bracket, so the progress dialog covers the whole scan,
    // including the question about missing files.
    bracketed([this] {
        m_controller->beginScan();
        confirmAndFinishScan();
    });
}

void MainWindow::reloadAllFiles()
{
    bracketed([this] {
        // Differs from a rescan only in this call; the question about missing files and the finish
        // are shared.
        m_controller->beginReload();
        confirmAndFinishScan();
    });
}

// Ends what beginScan, beginReload or a successful restore has started. Each way through calls
// finishScan exactly once: with true to drop the missing files from the library, with false to
// keep them.
void MainWindow::confirmAndFinishScan()
{
    const qint64 missing = m_controller->missingFileCount();
    if (missing <= 0) {
        // Nothing is missing, so true removes nothing and no question is needed.
        m_controller->finishScan(true);
        return;
    }
    QStringList paths = m_controller->missingFilePaths();
    for (QString &path : paths)
        path = QDir::toNativeSeparators(path);
    std::unique_ptr<QMessageBox> box = createMessageBox(MessageBoxKind::Question);
    // The second text has no %n; the number is passed along only to pick the singular or plural
    // translation.
    setMessageBoxTexts(*box, tr("%n file(s) are no longer accessible.", nullptr, int(missing)),
                       tr("%1\n\nRemove them from your hemloomZidididaz library? This will also remove "
                          "tags, notes, and favorites for these files.",
                          nullptr, int(missing))
                           .arg(messageBoxList(paths)));
    // Any answer but Yes, such as closing the box, keeps the files and what was written about
    // them.
    m_controller->finishScan(execMessageBox(*box) == QMessageBox::Yes);
}

void MainWindow::selectNewLocation(const QString &missingFolder)
{
    const QString chosen = runChooser(this, Choice::NewLocation, tr("Select New Location"),
                                      nearestExistingFolder(missingFolder));
    if (chosen.isEmpty())
        return;
    // The user asked for a new location here, so adding the folder as a separate one is not
    // offered.
    relocateFolder(missingFolder, QDir::cleanPath(QDir::fromNativeSeparators(chosen)), false);
}

// Gives a listed folder a new place on disk. The same folder again is only rescanned, and a folder
// the library already covers is refused. Otherwise a plan is made, put to the user if designs
// would come or go, and then applied.
void MainWindow::relocateFolder(const QString &oldFolder, const QString &newFolder, bool offerAddAsNew)
{
    // The folder chosen is the one already listed, perhaps present again, so a scan brings its
    // designs up to date.
    if (newFolder == oldFolder) {
        bracketed([this] {
            m_controller->beginScan();
            confirmAndFinishScan();
        });
        filterModel()->setDirectory(oldFolder);
        return;
    }
    for (const QString &folder : m_project->smartFolders()) {
        // Refuses a folder that is listed or lies inside a listed one, since its designs would be
        // in the library twice. The old folder is in the list too: "/a/b" cannot replace "/a".
        if (folder == newFolder || isInsideFolder(newFolder, folder)) {
            showMessageBox(MessageBoxKind::Information,
                           tr("'%1' is already in your library").arg(folderDisplayName(newFolder)), QString());
            return;
        }
    }
    RelocationPlan plan;
    // Planning and applying have separate brackets, so the progress dialog is hidden while the
    // question is open.
    bracketed([&] { plan = m_controller->planRelocation(oldFolder, newFolder); });
    if (plan.aborted)
        return;

    // If no design is added or removed, the records simply follow their files, and the plan is
    // applied without a question.
    if (!plan.designsToAdd.isEmpty() || !plan.designsToRemove.isEmpty()) {
        // A set, because the test below is run against the project's files one by one.
        const QSet<QString> removed(plan.designsToRemove.cbegin(), plan.designsToRemove.cend());
        const int annotatedRemoved = designsLosingAnnotations(
            m_project->files(), [&removed](const QString &path) { return removed.contains(path); });
        QStringList summary;
        QStringList details;
        // Writes one section into both texts: the summary gets only the lines, the details also
        // the paths, indented and relative to the given folder, and a blank line. Added designs
        // are shown relative to the new folder, removed ones relative to the old.
        const auto describe = [&](const QStringList &lines, const QStringList &paths, const QString &folder) {
            summary += lines;
            details += lines;
            for (const QString &path : paths)
                details.append(QStringLiteral("    ") + QDir::toNativeSeparators(pathRelativeToFolder(path, folder)));
            details.append(QString());
        };
        // The records that follow their files are named too: without them the
        // question reads as if every design not added were lost.
        if (!plan.moves.isEmpty())
            describe({tr("%n design(s) found in the new location will keep their tags, notes, and favorites.", nullptr,
                         int(plan.moves.size()))},
                     {}, QString());
        if (!plan.designsToAdd.isEmpty())
            describe({tr("%n new design(s) will be added.", nullptr, int(plan.designsToAdd.size()))},
                     plan.designsToAdd, newFolder);
        if (!plan.designsToRemove.isEmpty()) {
            QStringList lines{tr("%n missing design(s) will be removed.", nullptr, int(plan.designsToRemove.size()))};
            if (annotatedRemoved > 0)
                lines.append(
                    tr("%n of them have tags, notes, or favorites, which will be lost.", nullptr, annotatedRemoved));
            describe(lines, plan.designsToRemove, oldFolder);
        }

        QMessageBox box(this);
        box.setIcon(QMessageBox::Question);
        // The buttons are added by hand below, so that the one clicked can be recognised by its
        // pointer.
        box.setStandardButtons(QMessageBox::NoButton);
        box.setText(tr("Use '%1' as the new location of '%2'?")
                        .arg(folderDisplayPath(newFolder), folderDisplayPath(oldFolder)));
        box.setInformativeText(summary.join(QLatin1Char('\n')));
        // Trimming takes off the blank line that follows the last section.
        box.setDetailedText(details.join(QLatin1Char('\n')).trimmed());
        QPushButton *update = box.addButton(tr("Update"), QMessageBox::AcceptRole);
        QPushButton *addAsNew =
            offerAddAsNew ? box.addButton(tr("Add as New Folder"), QMessageBox::ActionRole) : nullptr;
        QPushButton *cancel = box.addButton(tr("Cancel"), QMessageBox::RejectRole);
        // Enter must not throw away what the user wrote about the designs
        // that would go.
        box.setDefaultButton(annotatedRemoved > 0 ? cancel : update);
        execMessageBox(box);
        QAbstractButton *clicked = box.clickedButton();
        // The pointer is tested first: when the button was not offered it is null, and a box
        // closed without a click could give null too, which would then pass for this choice.
        if (addAsNew && clicked == addAsNew) {
            bracketed([&] { m_controller->addDirectories({newFolder}); });
            GlobalSettings().setLastImportPath(newFolder);
            filterModel()->setDirectory(newFolder);
            return;
        }
        // Cancel, Escape and closing the box all end here with the plan not applied.
        if (clicked != update)
            return;
    }
    // Applies the very plan the user was shown; nothing is computed anew in between. The view then
    // moves to the new folder, as the old one is no longer the folder's place.
    bracketed([&] { m_controller->applyRelocation(plan); });
    filterModel()->setDirectory(newFolder);
}

void MainWindow::backupProject()
{
    const QString chosen = chooseNewBackupPath(this, Choice::BackupToCreate, tr("Create Backup"));
    if (chosen.isEmpty())
        return;
    if (!m_controller->createBackup(chosen))
        messageBoxWarning(tr("Backup failed"), tr("Could not create backup file."));
}

void MainWindow::restoreProject()
{
    const QString chosen = runChooser(this, Choice::BackupToRestore, tr("Restore Backup"), lastBackupPath());
    if (chosen.isEmpty())
        return;
    // Stored before the question, so the folder is remembered even if the user then declines the
    // restore.
    GlobalSettings().setLastBackupPath(QFileInfo(chosen).absolutePath());
    if (messageBoxQuestion(tr("Restore backup?"), tr("This will replace your current configuration with the backup."))
        == QMessageBox::No)
        return;
    QString error;
    bracketed([&] {
        error = m_controller->restoreBackup(chosen);
        // An empty text means success. Only then is there a restored library whose scan has to be
        // finished; after a failure the text is shown once the progress dialog is hidden.
        if (error.isEmpty())
            confirmAndFinishScan();
    });
    if (!error.isEmpty()) {
        messageBoxWarning(tr("Restore failed"), error);
        return;
    }
    const QStringList missing = m_project->missingFolders();
    // A backup may name folders that do not exist here. The first of them is selected, so the user
    // meets it at once.
    if (!missing.isEmpty())
        filterModel()->setDirectory(missing.first());
}

void MainWindow::exportSelectedFiles()
{
    const QList<QSharedPointer<IFile>> selected = selectionModel()->selection();
    // Without a selection the dialog would have nothing to copy, so the user is told what to do
    // instead.
    if (selected.isEmpty()) {
        messageBoxInformation(tr("No embroidery files selected!"),
                              tr("Please select the files you want to copy to your USB drive."));
        return;
    }
    exportFiles(selected);
}

void MainWindow::exportFiles(const QList<QSharedPointer<IFile>> &files)
{
    // Recorded before the dialog opens, so the record counts openings, not finished copies.
    OnboardingTracker::record(ProgramConstants::TrackingContext::Application, QStringLiteral("export dialog opened"),
                              {{QStringLiteral("designs"), QString::number(files.size())}});
    ExportDialog dialog(this, files);
    dialog.exec();
}

void MainWindow::saveCatalogPdf()
{
    m_catalogExport->saveCatalogPdf();
}

void MainWindow::printCatalog()
{
    m_catalogExport->printCatalog();
}

// Saving, closing and the application's state.

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The boxes below run their own event loops, so another close request can arrive while the
    // first is being handled. It is ignored, or a second set of questions would open.
    if (m_closing) {
        event->ignore();
        return;
    }
    m_closing = true;
    // Reset on every way out, so a close that was called off can be asked for again.
    const auto reset = qScopeGuard([this] { m_closing = false; });
    // No library was loaded: nothing to save.
    if (!m_controller) {
        GMainWindow::closeEvent(event);
        return;
    }

    bool saved = m_controller->saveIfModified();
    // A round ends in one of three ways: quitting without saving leaves the loop, dismissing the
    // box keeps the window open, and retry or backup leads to another save. Even after a written
    // backup the library itself is still unsaved, so the box returns until a save succeeds or the
    // user quits.
    while (!saved) {
        QMessageBox box(QMessageBox::Warning, tr("Couldn't save your library"), tr("Your library could not be saved."),
                        QMessageBox::NoButton, this);
        box.setInformativeText(tr("Your disk may be full. Free up some space and try again, or save a backup of your "
                                  "library to another location."));
        QPushButton *retry = box.addButton(tr("Retry"), QMessageBox::AcceptRole);
        QPushButton *backup = box.addButton(tr("Save a Backup\u2026"), QMessageBox::ActionRole);
        QPushButton *quit = box.addButton(tr("Quit Without Saving"), QMessageBox::DestructiveRole);
        box.setDefaultButton(retry);
        execMessageBox(box);
        QAbstractButton *clicked = box.clickedButton();
        if (clicked == quit)
            break;
        if (clicked == backup) {
            saveLibraryBackup();
        } else if (clicked != retry) {
            // The box was closed without one of its buttons, so the window stays open with its
            // changes.
            event->ignore();
            return;
        }
        saved = m_controller->saveIfModified();
    }
    GMainWindow::closeEvent(event);
}

void MainWindow::saveLibraryBackup()
{
    const QString chosen = chooseNewBackupPath(this, Choice::BackupToSave, tr("Save Library Backup"));
    // Cancelling returns to the loop in closeEvent, which tries the normal save again and asks
    // anew if that fails.
    if (chosen.isEmpty())
        return;
    if (!m_controller->saveBackupAs(chosen))
        messageBoxWarning(tr("Backup failed"), tr("Could not write the backup to that location."));
}

void MainWindow::applicationStateChanged(Qt::ApplicationState state)
{
    // On gaining the focus the library file is checked for changes from outside; on losing it,
    // unsaved changes are written. During a sync neither is done.
    if (state == Qt::ApplicationActive) {
        if (m_controller->isSyncActive())
            return;
        // Reloading now would throw the user's unsaved edits away: they are
        // kept, and the next save writes them over the other program's file.
        if (m_controller->hasUnsavedChanges() && m_controller->isChangedOnDisk()) {
            const QDateTime changed = QFileInfo(m_controller->projectFilePath()).lastModified();
            if (changed != m_changedFileToldAbout) {
                // Remembered before the box opens, since the box can itself change the
                // application's state and bring this method up again. The notice appears once for
                // each modification time: returning to the window does not repeat it, a further
                // change from outside does.
                m_changedFileToldAbout = changed;
                messageBoxInformation(tr("Your library file was changed by another program."),
                                      tr("Your unsaved changes are kept and will be saved over that file."));
            }
            return;
        }
        m_controller->reloadIfChangedOnDisk();
        return;
    }
    // While the window is closing, closeEvent does the saving and asks about failures itself.
    if (m_closing || m_controller->isSyncActive())
        return;
    // The result is not needed here: the save listener shows or clears the warning.
    m_controller->saveIfModified();
}

void MainWindow::showSaveWarning()
{
    // The flag must be set before updateStatusBarVisibility, which reads it to keep the bar
    // visible.
    m_saveWarningShown = true;
    m_statusBar->showMessage(tr("Couldn't save your library \u2014 will retry on the next change."));
    updateStatusBarVisibility();
}

void MainWindow::clearSaveWarning()
{
    // A successful save without a warning before it leaves the status bar alone, so other messages
    // are not wiped.
    if (!m_saveWarningShown)
        return;
    m_saveWarningShown = false;
    m_statusBar->clearMessage();
    updateStatusBarVisibility();
}

void MainWindow::checkReturnedFolders()
{
    // Called every three seconds, so the usual case, with no folder missing, leaves at once. An
    // open modal dialog holds the check back too: the library must not change under a question
    // already put to the user.
    if (m_project->missingFolders().isEmpty() || m_controller->isSyncActive() || QApplication::activeModalWidget())
        return;
    const QStringList returned = m_controller->takeReturnedFolders();
    if (returned.isEmpty())
        return;
    // Only the folders that came back are read again, not the whole library.
    bracketed([&] { m_controller->rescanFolders(returned); });
}
