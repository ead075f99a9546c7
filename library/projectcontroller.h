#pragma once

#include "library/relocationplan.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class IFile;
class IMetaDataUpdater;
class IProgressAbortListener;
class Project;
class ProjectControllerServices;
class ProjectModels;
class ProjectSynchronizer;

// Owns the open library of the program: finds, loads, creates or migrates the
// library file at start, saves it when modified, reloads it when another
// program changed it, runs the folder operations and rescans, and writes and
// restores backups. Everything runs on the GUI thread; long operations report
// to the progress listener, whose steps may process events, so a guard keeps
// them from being entered twice.
class ProjectController
{
    Q_DECLARE_TR_FUNCTIONS(ProjectController)

public:
    // Null services: a library without screens and without previews.
    explicit ProjectController(ProjectControllerServices *services = nullptr);
    virtual ~ProjectController();
    ProjectController(const ProjectController &) = delete;
    ProjectController &operator=(const ProjectController &) = delete;

    // Creates the library with its models and updater, then fills it from
    // the library file, from the older XML file (which is migrated), or
    // writes a new empty one. Raises Error when an existing file cannot be
    // read; the new library is installed all the same.
    QSharedPointer<Project> loadOrCreateProject();
    // Saves unless nothing changed; false only when saving failed. The save
    // listener hears the outcome.
    bool saveIfModified();
    // Hears the outcome of every saveIfModified, whoever called it (an
    // operation, a fill, the window), so that a failure can be shown at once
    // and taken away by the next save that succeeds.
    void setSaveListener(std::function<void(bool saved)> listener) { m_saveListener = std::move(listener); }
    // Reloads the library when its file is newer than the last load or save
    // of this process. A file that fails to load leaves the open library as
    // it was and is not tried again until it changes.
    void reloadIfChangedOnDisk();
    // The library file is newer than the last load or save of this process.
    bool isChangedOnDisk() const;
    // The library holds edits that are not saved yet.
    bool hasUnsavedChanges() const;
    bool isSyncActive() const { return m_syncActive; }
    // Not owned; null reports nothing and never cancels.
    void setProgressListener(IProgressAbortListener *listener) { m_progressListener = listener; }
    ProjectModels *models() const { return m_models.get(); }
    QString projectFilePath() const { return m_filePath; }
    QSharedPointer<Project> project() const { return m_project; }

    // Library folders and scans.

    // Adds folders to the library's list (one undo step) and walks only them.
    void addDirectories(const QStringList &folders);
    // Removes the folder selected in the folder tree when it is a library
    // folder, with its designs, and saves. Undo gives back the folder entry only.
    void removeCurrentDirectory();
    // First half of a rescan of all folders: walks them and changes nothing.
    void beginScan();
    // Like beginScan, but every design is read again and every stored preview deleted.
    void beginReload();
    // Designs the open scan did not find; 0 without an open scan.
    qint64 missingFileCount() const;
    // The designs of the open scan that are no longer accessible, sorted.
    QStringList missingFilePaths() const;
    // Second half: applies the open scan, removing on request the designs
    // that are still not there.
    void finishScan(bool removeMissing);
    // Walks the given folders at once and applies what was found.
    void rescanFolders(const QStringList &folders);
    // Matches the designs of a missing folder with the files of its new
    // place. Changes nothing.
    RelocationPlan planRelocation(const QString &oldFolder, const QString &newFolder);
    void applyRelocation(const RelocationPlan &plan);
    // The missing list becomes the library folders that are no folders on disk.
    void updateMissingFolders();
    // Missing folders seen gone or empty before and holding something now,
    // each once. Seen by an earlier call, or by the scan or check that marked
    // the folder missing; one marked missing while it held something without
    // designs (a readme) is not taken until a call sees it emptied.
    QStringList takeReturnedFolders();
    // Reads the designs without a digest, and those lacking the details a
    // read gives whose files are there, so that a catalog can show them or
    // say why not; designs already found to hold nothing to draw are not
    // read again. True when cancelled. Saves the library afterwards, when
    // a read changed it.
    bool prepareFilesForExport(const QList<QSharedPointer<IFile>> &files);

    // Backups: a ZIP archive holding the library file.

    // Saves the library if needed, then writes the archive.
    bool createBackup(const QString &archivePath);
    // Writes the archive from the library in memory, without saving first.
    bool saveBackupAs(const QString &archivePath);
    // Replaces the library by the backup's and opens a rescan for the caller
    // to finish; empty on success, else the message for the user. A backup
    // that is damaged or newer than this program changes nothing.
    QString restoreBackup(const QString &archivePath);

    // Checks a backup's library before it replaces anything: the error
    // message, or empty when the form and version can be read.
    static QString validateBackupData(const QByteArray &payload);
    // The path moved from another user's home folder into `home`, or empty
    // when the path lies in no home folder.
    static QString rebasedFolderPath(const QString &path, const QString &home);
    // Moves missing library folders that lay in another user's home into
    // `home`, with their designs, where at least 90 % of the designs are there.
    void rebaseHomeFolders(const QString &home);

private:
    class SyncScope;
    class UpdateScope;

    // The library folders a walk or check covered, and those of them it saw
    // gone or empty as takeReturnedFolders tests them.
    struct FolderSightings
    {
        QStringList covered;
        QSet<QString> vacant;
        // Adds the covered folders that are gone or empty now.
        void look();
    };

    // The bodies of the guarded operations.
    void syncFolders(const QStringList &folders);
    // Clears the previews when the applied scan changed the library, else
    // has the designs it found that could not be opened read again.
    void afterScanApplied(const ProjectSynchronizer &synchronizer);
    bool writeBackupArchive(const QString &archivePath);
    bool migrateLegacyLibrary(const QString &legacyPath, const QString &retiredPath);
    void openScan(bool reloadMode);
    void trimPreviewsFolder();
    void afterChange();
    void markModified();
    void storeMissingFolders(const QStringList &folders);
    // After the missing list was stored: the covered folders are remembered
    // as seen gone exactly when the sightings saw them vacant and they are
    // marked missing now.
    void rememberSightings(const FolderSightings &sightings);
    void storeSmartFolders(const QStringList &folders);
    QDateTime libraryFileTime() const;
    bool isGuardSet(const char *operation) const;

    std::unique_ptr<ProjectControllerServices> m_ownServices;
    ProjectControllerServices *m_services;
    QSharedPointer<Project> m_project;
    IProgressAbortListener *m_progressListener = nullptr;
    std::function<void(bool)> m_saveListener;
    QDateTime m_fileTimeStamp;
    QString m_filePath;
    bool m_syncActive = false;
    std::unique_ptr<ProjectModels> m_models;
    std::unique_ptr<IMetaDataUpdater> m_metaDataUpdater;
    std::unique_ptr<ProjectSynchronizer> m_synchronizer;
    QSet<QString> m_rememberedMissingFolders;
    // Of the open scan's walk, until finishScan stores its missing folders.
    FolderSightings m_scanSightings;
};
