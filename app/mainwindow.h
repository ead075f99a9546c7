#pragma once

#include "framework/gui/gmainwindow.h"
#include "library/ifile.h"

#include <QDateTime>
#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class CatalogExportController;
class CenterView;
class DropController;
class GAction;
class GToolBar;
class IFilterModel;
class ISelectionModel;
class LeftSidebar;
class PreviewProjectServices;
class ProgressDialog;
class Project;
class ProjectController;
class ProjectModels;
class QMenu;
class QShortcut;
class QSplitter;
class QTimer;
class RightSidebar;
class StatusBar;

// The program's document window: the folders and tags side bar, the design
// browser and the properties side bar around the one library, with the menus,
// tool bar and status bar. It owns the library controller, runs the library
// operations the user asks for, saves the library when the program loses the
// foreground and on close, and rescans library folders that come back.
class MainWindow : public GMainWindow
{
    Q_OBJECT

public:
    // Loads the library; a library file that cannot be read ends the process
    // after the user was told. The window is not shown.
    MainWindow();
    ~MainWindow() override;

    QSharedPointer<Project> project() const { return m_project; }
    ProjectController *controller() const { return m_controller; }
    CenterView *centerView() const { return m_centerView; }
    LeftSidebar *leftSidebar() const { return m_leftSidebar; }
    RightSidebar *rightSidebar() const { return m_rightSidebar; }
    StatusBar *windowStatusBar() const { return m_statusBar; }
    ProgressDialog *progressDialog() const { return m_progressDialog; }
    QSplitter *mainSplitter() const { return m_splitter; }
    GToolBar *windowToolBar() const { return m_toolBar.get(); }
    QMenu *fileMenu() const { return m_fileMenu; }
    QMenu *helpMenu() const { return m_helpMenu; }
    // The window's action with the object name, or null.
    GAction *action(const QString &objectName) const;

    bool loadFile(const QString &path) override;
    bool saveFile(const QString &path) override;
    bool isModified() const override;

    // What the user is asked to choose a folder or file for.
    enum class Choice { ImportFolder, NewLocation, BackupToCreate, BackupToSave, BackupToRestore };
    // Asks for a folder or file: title, start folder or proposed path; the
    // answer is empty when the user cancelled. The default runs the file
    // dialogs; tests install one that answers at once.
    using Chooser = std::function<QString(Choice choice, const QString &title, const QString &start)>;
    // An empty function restores the dialogs. Returns the previous one.
    static Chooser setChooser(Chooser chooser);

    // "hemloom-backup-<date and time>.hlmb".
    static QString defaultBackupName(const QDateTime &now);
    // The nearest existing ancestor of a folder (the folder itself when it
    // exists, its root when nothing of it does).
    static QString nearestExistingFolder(const QString &folder);

public slots:
    void addDirectory();
    void removeSelectedDirectory();
    void rescanDirectories();
    void reloadAllFiles();
    void exportSelectedFiles();
    void exportFiles(const QList<QSharedPointer<IFile>> &files);
    void backupProject();
    void restoreProject();
    void saveCatalogPdf();
    void printCatalog();
    void addFolders(const QStringList &folders);
    void selectNewLocation(const QString &missingFolder);
    void relocateFolder(const QString &oldFolder, const QString &newFolder, bool offerAddAsNew);
    void applicationStateChanged(Qt::ApplicationState state);
    void checkReturnedFolders();
    void saveLibraryBackup();

protected:
    void saveExtraState(GSettingsBase &settings) override;
    void restoreExtraState(GSettingsBase &settings) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void failToLoad(const QString &errorText);
    void createActions();
    void createMenus();
    void createToolBar();
    void connectPreviewWork();
    void updateStatusBarVisibility();
    void updateFolderActions();
    void updateZoomActions();
    void confirmAndFinishScan();
    void showSaveWarning();
    void clearSaveWarning();
    // Runs a controller operation between showing and hiding the progress dialog.
    void bracketed(const std::function<void()> &operation);
    IFilterModel *filterModel() const;
    ISelectionModel *selectionModel() const;
    void reportTagCount();

    std::unique_ptr<PreviewProjectServices> m_services;
    ProjectController *m_controller = nullptr;
    QSharedPointer<Project> m_project;
    ProjectModels *m_models = nullptr;
    ProgressDialog *m_progressDialog = nullptr;
    QSplitter *m_splitter = nullptr;
    LeftSidebar *m_leftSidebar = nullptr;
    CenterView *m_centerView = nullptr;
    RightSidebar *m_rightSidebar = nullptr;
    DropController *m_dropController = nullptr;
    CatalogExportController *m_catalogExport = nullptr;
    StatusBar *m_statusBar = nullptr;
    std::unique_ptr<GToolBar> m_toolBar;
    QList<GAction *> m_actions;
    QShortcut *m_closeShortcut = nullptr;
    QMenu *m_fileMenu = nullptr;
    QMenu *m_editMenu = nullptr;
    QMenu *m_helpMenu = nullptr;
    QTimer *m_returnedFoldersTimer = nullptr;
    bool m_closing = false;
    // A save failed, none has succeeded since, and its message stands in the
    // status bar.
    bool m_saveWarningShown = false;
    // The library file's time that the user was told about while unsaved
    // edits kept it from being reloaded.
    QDateTime m_changedFileToldAbout;
};
