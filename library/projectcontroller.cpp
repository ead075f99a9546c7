/*
 * Opens and saves the library, follows changes of its file, and runs the scans, relocations and
 * backups. A scan has two halves: begin walks the folders and keeps the synchronizer, finish
 * applies the result, so a question about missing files can be answered in between. Changing
 * operations typically set a shared re-entry flag, open the update brackets, store their results
 * and end in afterChange. Much is stored without undo, so markModified must follow or the save is
 * skipped. loadOrCreateProject has to run first: it creates the project, models and updater.
 */
#include "library/projectcontroller.h"

#include "embroidery/embroideryio.h"
#include "framework/core/error.h"
#include "framework/core/filetools.h"
#include "framework/core/glogstream.h"
#include "framework/core/iprogressabortlistener.h"
#include "framework/properties/changemanager.h"
#include "framework/properties/gundostack.h"
#include "framework/properties/propertyserializer.h"
#include "framework/properties/propertytextsourcebuffer.h"
#include "library/backuparchivereader.h"
#include "library/datamodelreader.h"
#include "library/datamodelwriter.h"
#include "library/folderlist.h"
#include "library/folderstate.h"
#include "library/globalsettings.h"
#include "library/ifile.h"
#include "library/ifiltermodel.h"
#include "library/imetadataupdater.h"
#include "library/libraryfilepaths.h"
#include "library/librarykeys.h"
#include "library/pathhelpers.h"
#include "library/project.h"
#include "library/projectcontrollerservices.h"
#include "library/projectmodels.h"
#include "library/projectsynchronizer.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QVersionNumber>
#include <QtGui/private/qzipwriter_p.h>

#include <new>

namespace {

const char *const LogCategory = "ProjectController";
const QString BackupEntry = QStringLiteral("hemloom-zidididaz.hlml");
const QString LegacyBackupEntry = QStringLiteral("hemloom-zidididaz.xml");
constexpr int PreviewsFolderLimitMiB = 250;
// Must rise together with LibraryKeys::TextSchema, or restoreBackup refuses the backups this
// program writes.
constexpr int HighestTextSchema = 1;
constexpr int XmlHeaderWindow = 512;

QStringList designPatterns()
{
    return Embroidery::EmbroideryIO::supportedFilePatterns();
}

// Parses a library held in memory into the project (the whole of it, so a
// damaged body shows here). Raises Error.
void loadLibraryData(Project &project, const QByteArray &data, const QString &name)
{
    QByteArray copy = data;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    DataModelReader reader;
    reader.load(&project, buffer, name);
}

// The change bracket: observers hear of each changed object once, when it ends.
class ChangeScope
{
public:
    ChangeScope() { ChangeManager::instance()->beginUpdate(); }
    ~ChangeScope() { ChangeManager::instance()->endUpdate(); }
    ChangeScope(const ChangeScope &) = delete;
    ChangeScope &operator=(const ChangeScope &) = delete;
};

// The filter bracket: the filter recomputes once, when it ends.
class FilterScope
{
public:
    explicit FilterScope(IFilterModel *filter)
        : m_filter(filter)
    {
        m_filter->beginUpdate();
    }
    ~FilterScope() { m_filter->endUpdate(); }
    FilterScope(const FilterScope &) = delete;
    FilterScope &operator=(const FilterScope &) = delete;

private:
    IFilterModel *m_filter;
};

} // namespace

// Sets the re-entry guard for the life of a guarded operation.
class ProjectController::SyncScope
{
public:
    explicit SyncScope(bool &flag)
        : m_flag(flag)
    {
        m_flag = true;
    }
    // Clears the flag whatever it was before, so a scope opened inside another would lift the
    // guard too early; the flag is tested before one is opened.
    ~SyncScope() { m_flag = false; }
    SyncScope(const SyncScope &) = delete;
    SyncScope &operator=(const SyncScope &) = delete;

private:
    bool &m_flag;
};

// The change bracket around the filter bracket.
class ProjectController::UpdateScope
{
public:
    // Since the filter bracket does not nest, none of these may be opened while another, or a
    // FilterScope, is open on the same filter.
    explicit UpdateScope(IFilterModel *filter)
        : m_filter(filter)
    {
    }

private:
    // Opened in this order and closed the other way round.
    ChangeScope m_changes;
    FilterScope m_filter;
};

// A services object passed in stays the caller's and must outlive the controller; with null the
// controller makes its own. m_ownServices has to be declared before m_services, whose initializer
// reads it.
ProjectController::ProjectController(ProjectControllerServices *services)
    : m_ownServices(services ? nullptr : std::make_unique<StandaloneProjectServices>())
    , m_services(services ? services : m_ownServices.get())
{
}

// The synchronizer, updater and models were built on the project and go before it. Resetting
// m_project drops just this controller's share, as loadOrCreateProject hands the pointer out.
ProjectController::~ProjectController()
{
    m_rememberedMissingFolders.clear();
    m_synchronizer.reset();
    m_metaDataUpdater.reset();
    m_models.reset();
    m_filePath.clear();
    m_fileTimeStamp = QDateTime();
    m_project.reset();
}

// Opens what is there: the current file, else the older XML, else a new empty library that is
// saved at once. An Error from reading an existing file passes to the caller, so a library that
// cannot be read is not replaced by an empty one; a failed first save is merely logged. The models
// and the updater are made before loading, on the still empty project.
QSharedPointer<Project> ProjectController::loadOrCreateProject()
{
    const LibraryFilePaths paths = libraryFilePaths(GlobalSettings().applicationDataPath());
    m_filePath = paths.libraryPath;
    m_fileTimeStamp = QDateTime();
    m_synchronizer.reset();

    m_project = QSharedPointer<Project>(new Project);
    m_models.reset();
    m_models = m_services->createModels(m_project);
    m_metaDataUpdater.reset();
    MetaDataUpdaterCallbacks callbacks;
    // The callbacks hold a bare pointer to this controller, which is why the destructor drops the
    // updater while the members they use still exist.
    callbacks.isBusy = [this] { return m_syncActive; };
    callbacks.saveProject = [this] { return saveIfModified(); };
    callbacks.autosaveAllowed = [this] { return m_services->isFillActive(); };
    m_metaDataUpdater = m_services->createMetaDataUpdater(m_project, callbacks, [this] { trimPreviewsFolder(); });

    if (QFileInfo::exists(paths.libraryPath)) {
        m_project->load(paths.libraryPath);
        m_fileTimeStamp = libraryFileTime();
    } else if (QFileInfo::exists(paths.legacyXmlPath)) {
        m_project->load(paths.legacyXmlPath);
        // When the migration fails, the time stamp stays null and the XML stays in place, to be
        // read again at the next start unless a later save has written the new file.
        if (migrateLegacyLibrary(paths.legacyXmlPath, paths.retiredXmlPath))
            m_fileTimeStamp = libraryFileTime();
    } else {
        try {
            m_project->save(paths.libraryPath);
            m_fileTimeStamp = libraryFileTime();
        } catch (const Error &error) {
            gWarning(LogCategory) << "initial project save failed:" << error.text();
        }
    }

    const QStringList stored = m_project->smartFolders();
    const QStringList cleaned = normalizeFolderList(cleanPaths(stored));
    if (cleaned != stored) {
        storeSmartFolders(cleaned);
        markModified();
    }

    m_services->startSweep(m_project->files());
    return m_project;
}

// Writes the new file before touching the old one, so that the library is on disk at each step.
// Returns whether the new file was written; a failed rename still counts as success, since the
// next start looks for the new file first.
bool ProjectController::migrateLegacyLibrary(const QString &legacyPath, const QString &retiredPath)
{
    try {
        m_project->save(m_filePath);
    } catch (const Error &error) {
        gWarning(LogCategory) << "legacy XML migration write failed:" << error.text();
        return false;
    }
    // QFile::rename does not overwrite, so an earlier retired file has to go first.
    if (QFileInfo::exists(retiredPath))
        QFile::remove(retiredPath);
    if (!QFile::rename(legacyPath, retiredPath))
        gWarning(LogCategory) << "legacy XML retire (rename) failed; .xml left in place:" << legacyPath;
    return true;
}

// Returns true also when there was nothing to save. After a failure the stack stays unclean, so
// the next call tries again. The listener hears the outcome even when nothing needed writing, but
// not when there is no project.
bool ProjectController::saveIfModified()
{
    if (!m_project)
        return true;
    GUndoStack *undo = m_project->undoStack();
    bool saved = true;
    if (!undo->isEffectivelyClean()) {
        try {
            m_project->save(m_filePath);
        } catch (const Error &) {
            saved = false;
        }
        if (saved) {
            undo->setClean();
            // Takes over the time of our own write, which reloadIfChangedOnDisk would otherwise
            // read as a change by someone else.
            m_fileTimeStamp = libraryFileTime();
        }
    }
    if (m_saveListener)
        m_saveListener(saved);
    return saved;
}

void ProjectController::reloadIfChangedOnDisk()
{
    if (m_syncActive || !m_project)
        return;
    const QDateTime changed = libraryFileTime();
    // A missing file is no change. A null stamp, as after a failed first save or in restoreBackup,
    // lets an existing file through whatever its date.
    if (!changed.isValid() || (m_fileTimeStamp.isValid() && m_fileTimeStamp >= changed))
        return;
    // The file is parsed into a scratch library first: a file that another
    // program left damaged must not empty the open library, which the next
    // save would then write over the user's file.
    try {
        const QByteArray data = FileTools::readFile(m_filePath);
        QSharedPointer<Project> scratch(new Project);
        loadLibraryData(*scratch, data, m_filePath);
        scratch.reset();
        loadLibraryData(*m_project, data, m_filePath);
        m_metaDataUpdater->forgetFileIndex();
        updateMissingFolders();
    } catch (const Error &error) {
        gWarning(LogCategory) << "reload skipped:" << error.text();
    }
    // Set after a failure too, so that a damaged file is parsed once and not at every call. The
    // time was taken before reading: a later write shows as a newer time at the next call.
    m_fileTimeStamp = changed;
}

bool ProjectController::isChangedOnDisk() const
{
    const QDateTime changed = libraryFileTime();
    return changed.isValid() && (!m_fileTimeStamp.isValid() || m_fileTimeStamp < changed);
}

bool ProjectController::hasUnsavedChanges() const
{
    return m_project && !m_project->undoStack()->isEffectivelyClean();
}

QDateTime ProjectController::libraryFileTime() const
{
    const QFileInfo info(m_filePath);
    return info.exists() ? info.lastModified() : QDateTime();
}

bool ProjectController::isGuardSet(const char *operation) const
{
    if (!m_syncActive)
        return false;
    if (operation)
        gWarning(LogCategory).nospace() << operation << " re-entered during an active sync — ignored";
    return true;
}

// A value stored with assignValue puts nothing on the undo stack, which would then look clean and
// let saveIfModified skip the file.
void ProjectController::markModified()
{
    m_project->undoStack()->resetClean();
}

void ProjectController::storeMissingFolders(const QStringList &folders)
{
    if (folders != m_project->missingFolders())
        m_project->missingFoldersProperty()->assignValue(folders);
}

void ProjectController::storeSmartFolders(const QStringList &folders)
{
    if (folders != m_project->smartFolders())
        m_project->smartFoldersProperty()->assignValue(folders);
}

void ProjectController::trimPreviewsFolder()
{
    if (m_project)
        m_services->trimPreviewsFolder(m_project->files(), PreviewsFolderLimitMiB);
}

// Ends an operation, and the order counts: flush writes the held-back results into the records,
// the save then includes them, and the sweep starts from records that are up to date.
void ProjectController::afterChange()
{
    m_metaDataUpdater->flush();
    saveIfModified();
    m_services->startSweep(m_project->files());
}

// Runs after applyScanResult, whose change count it reads. With at least one change the library is
// marked for the save in afterChange and the previews are cleared; otherwise the designs the walk
// found present are offered for another try.
void ProjectController::afterScanApplied(const ProjectSynchronizer &synchronizer)
{
    if (synchronizer.changeCount() > 0) {
        markModified();
        m_services->clearPreviews();
        return;
    }
    // Nothing changed, so nothing clears the previews: a design that could
    // not be opened before (its folder was gone, or it was not permitted)
    // would keep its error tile for the rest of the session.
    const QSet<QString> present = synchronizer.presentPaths();
    if (present.isEmpty())
        return;
    QList<QSharedPointer<IFile>> found;
    for (const QSharedPointer<IFile> &file : m_project->files()) {
        if (present.contains(file->path()))
            found.append(file);
    }
    m_services->retryUnopenedDesigns(found);
}

// Walks the given folders and applies the result in one go, without removing records of missing
// files. Callers hold the guard and an UpdateScope. A walk that did not complete proves nothing
// about folders it did not reach, so the missing list and the remembered sightings then stay as
// they were.
void ProjectController::syncFolders(const QStringList &folders)
{
    ProjectSynchronizer synchronizer(m_project, m_progressListener, false);
    FolderSightings sightings{folders, {}};
    sightings.look();
    synchronizer.scanFolders(folders, designPatterns());
    sightings.look();
    synchronizer.applyScanResult(false);
    afterScanApplied(synchronizer);
    if (synchronizer.walkCompleted()) {
        const QStringList walkedMissing = synchronizer.missingFolders();
        const QStringList currentMissing = m_project->missingFolders();
        QStringList missing;
        for (const QString &folder : m_project->smartFolders()) {
            // Walked folders take the walk's verdict, the others keep theirs. With folders A, B
            // and C, A and B missing so far, and a walk of B that finds it, the new list is A
            // alone.
            const bool isMissing =
                folders.contains(folder) ? walkedMissing.contains(folder) : currentMissing.contains(folder);
            if (isMissing)
                missing.append(folder);
        }
        storeMissingFolders(missing);
        rememberSightings(sightings);
    }
}

void ProjectController::addDirectories(const QStringList &folders)
{
    if (isGuardSet("addDirectories"))
        return;
    SyncScope guard(m_syncActive);
    const QStringList added = cleanPaths(folders);
    const QStringList newList = normalizeFolderList(m_project->smartFolders() + added);
    {
        UpdateScope update(m_models->filterModel());
        // Before the scan, since syncFolders builds the missing list from the project's folders:
        // an added folder that cannot be found would otherwise be left out.
        m_project->setSmartFolders(newList, QStringLiteral("add directory"));
        syncFolders(added);
    }
    afterChange();
}

void ProjectController::removeCurrentDirectory()
{
    const QString folder = m_models->filterModel()->directory();
    if (folder.isEmpty() || !m_project->smartFolders().contains(folder) || m_syncActive)
        return;
    {
        UpdateScope update(m_models->filterModel());
        QStringList folders = m_project->smartFolders();
        folders.removeOne(folder);
        m_project->setSmartFolders(folders, QStringLiteral("remove directory"));

        const QList<QSharedPointer<IFile>> files = m_project->files();
        QList<QSharedPointer<IFile>> kept;
        kept.reserve(files.size());
        for (const QSharedPointer<IFile> &file : files) {
            if (!isInsideFolder(file->path(), folder))
                kept.append(file);
        }
        // setFiles replaces the whole list without undo, so it is skipped when no record lay in
        // the folder; otherwise the updater's index is stale and the library needs marking.
        if (kept.size() < files.size()) {
            m_project->setFiles(kept);
            m_metaDataUpdater->forgetFileIndex();
            markModified();
        }

        QStringList missing = m_project->missingFolders();
        missing.removeOne(folder);
        storeMissingFolders(missing);
    }
    saveIfModified();
}

// Callers hold the guard. It opens the filter bracket itself, so it must not be called within an
// UpdateScope. The synchronizer and the sightings stay in members until finishScan; a scan begun
// earlier and not finished is dropped.
void ProjectController::openScan(bool reloadMode)
{
    m_synchronizer.reset();
    m_synchronizer = std::make_unique<ProjectSynchronizer>(m_project, m_progressListener, reloadMode);
    FilterScope filter(m_models->filterModel());
    // Looked at before and after the walk: a stick pulled or plugged back in
    // while a long walk runs, or while the scan's question is open, is then
    // taken for returned by the next tick.
    m_scanSightings = {m_project->smartFolders(), {}};
    m_scanSightings.look();
    m_synchronizer->scanSmartFolders(designPatterns());
    m_scanSightings.look();
}

// The guard ends with the walk, not with finishScan: other operations may run while the answer
// about missing files is awaited.
void ProjectController::beginScan()
{
    if (isGuardSet("beginScan"))
        return;
    SyncScope guard(m_syncActive);
    openScan(false);
}

void ProjectController::beginReload()
{
    if (isGuardSet("beginReload"))
        return;
    SyncScope guard(m_syncActive);
    QDir previews(GlobalSettings().previewFilePath(QByteArray()));
    // Reloading reads every design again, also those whose last read found
    // no design (kept as "<digest>.<suffix>.unreadable" beside the previews;
    // earlier versions wrote "<digest>.unreadable").
    for (const QString &name : previews.entryList({QStringLiteral("*.png"), QStringLiteral("*.unreadable")}, QDir::Files))
        previews.remove(name);
    openScan(true);
}

qint64 ProjectController::missingFileCount() const
{
    return m_synchronizer ? m_synchronizer->missingFileCount() : 0;
}

QStringList ProjectController::missingFilePaths() const
{
    if (!m_synchronizer)
        return {};
    const QSet<QString> paths = m_synchronizer->missingPaths();
    QStringList sorted(paths.cbegin(), paths.cend());
    sorted.sort(Qt::CaseInsensitive);
    return sorted;
}

// Second half of beginScan and beginReload; without an open scan it does nothing, so calling it
// twice applies the result once.
void ProjectController::finishScan(bool removeMissing)
{
    if (!m_synchronizer)
        return;
    if (isGuardSet("finishScan"))
        return;
    {
        SyncScope guard(m_syncActive);
        {
            UpdateScope update(m_models->filterModel());
            m_synchronizer->applyScanResult(removeMissing);
            if (m_synchronizer->walkCompleted()) {
                // Stored before rememberSightings, which compares the sightings with the project's
                // missing list.
                storeMissingFolders(m_synchronizer->missingFolders());
                rememberSightings(m_scanSightings);
            }
            afterScanApplied(*m_synchronizer);
        }
        m_synchronizer.reset();
        m_scanSightings = {};
    }
    afterChange();
}

void ProjectController::rescanFolders(const QStringList &folders)
{
    if (folders.isEmpty() || m_syncActive)
        return;
    SyncScope guard(m_syncActive);
    {
        UpdateScope update(m_models->filterModel());
        syncFolders(folders);
    }
    afterChange();
}

// When another operation runs, the plan comes back marked aborted, and applyRelocation ignores
// such a plan.
RelocationPlan ProjectController::planRelocation(const QString &oldFolder, const QString &newFolder)
{
    if (isGuardSet("planRelocation")) {
        RelocationPlan aborted;
        aborted.aborted = true;
        return aborted;
    }
    SyncScope guard(m_syncActive);
    ProjectSynchronizer synchronizer(m_project, m_progressListener, false);
    return synchronizer.planRelocation(cleanPath(oldFolder), cleanPath(newFolder), designPatterns());
}

void ProjectController::applyRelocation(const RelocationPlan &plan)
{
    if (m_syncActive || plan.aborted)
        return;
    SyncScope guard(m_syncActive);
    QStringList folders = m_project->smartFolders();
    folders.removeOne(plan.oldFolder);
    folders.append(plan.newFolder);
    folders = normalizeFolderList(folders);
    {
        UpdateScope update(m_models->filterModel());
        ProjectSynchronizer synchronizer(m_project, m_progressListener, false);
        synchronizer.applyRelocation(plan);
        storeSmartFolders(folders);
        m_metaDataUpdater->forgetFileIndex();
        // The old folder has left the folder list and so drops out of the missing ones here.
        QStringList missing;
        for (const QString &folder : m_project->missingFolders()) {
            if (folders.contains(folder))
                missing.append(folder);
        }
        storeMissingFolders(missing);
    }
    markModified();
    m_services->clearPreviews();
    afterChange();
}

void ProjectController::updateMissingFolders()
{
    // What is no folder is gone: this check is a sighting of it.
    FolderSightings sightings{m_project->smartFolders(), {}};
    QStringList missing;
    for (const QString &folder : std::as_const(sightings.covered)) {
        if (isMissingFolder(folder)) {
            missing.append(folder);
            sightings.vacant.insert(folder);
        }
    }
    storeMissingFolders(missing);
    rememberSightings(sightings);
}

// Adds to vacant and takes nothing out, so a folder found empty or absent at one look stays a
// sighting, even if it was full at another.
void ProjectController::FolderSightings::look()
{
    for (const QString &folder : std::as_const(covered)) {
        if (!isNonEmptyFolder(folder))
            vacant.insert(folder);
    }
}

// Expects the missing list to be stored already. A covered folder that was seen vacant and is
// listed as missing is remembered; one seen full, or not listed, is forgotten. Folders not covered
// keep their state.
void ProjectController::rememberSightings(const FolderSightings &sightings)
{
    // What the walk or check saw replaces what earlier calls saw: a folder
    // that held something when it was marked missing must not come back at
    // every tick.
    const QStringList missing = m_project->missingFolders();
    for (const QString &folder : sightings.covered) {
        if (sightings.vacant.contains(folder) && missing.contains(folder))
            m_rememberedMissingFolders.insert(folder);
        else
            m_rememberedMissingFolders.remove(folder);
    }
}

// Reports a missing folder once, when it turns from empty or absent to filled. With E:/Emb
// unplugged, one call remembers it; plugged in again, the next call removes the mark and returns
// it. A third call finds no mark and stays quiet, even while the folder is still listed as
// missing.
QStringList ProjectController::takeReturnedFolders()
{
    const QStringList missing = m_project->missingFolders();
    QStringList returned;
    for (const QString &folder : missing) {
        if (isNonEmptyFolder(folder)) {
            if (m_rememberedMissingFolders.remove(folder))
                returned.append(folder);
        } else {
            m_rememberedMissingFolders.insert(folder);
        }
    }
    m_rememberedMissingFolders.intersect(QSet<QString>(missing.cbegin(), missing.cend()));
    return returned;
}

// Returns true when the run was aborted, not when it succeeded; with nothing to prepare it returns
// false. The designs are collected first so that the progress starts with their full number.
bool ProjectController::prepareFilesForExport(const QList<QSharedPointer<IFile>> &files)
{
    // Never read, or given a digest without the details (a copy an earlier
    // version matched by content): every design the reader takes has
    // stitches. The latter only where its file is there, as the fill does:
    // a record in a folder that is away keeps showing its picture. A design
    // already found to hold nothing to draw would only be found so again:
    // each catalog would read it, and save the library for nothing.
    QList<QSharedPointer<IFile>> pending;
    for (const QSharedPointer<IFile> &file : files) {
        const bool unread =
            file->contentHash().isEmpty() || (!file->hasStitches() && QFileInfo(file->path()).isFile());
        if (unread && !m_services->isKnownUndrawable(file))
            pending.append(file);
    }
    if (pending.isEmpty())
        return false;
    if (m_progressListener)
        m_progressListener->start(int(pending.size()));
    bool aborted = false;
    for (const QSharedPointer<IFile> &file : pending) {
        if (m_progressListener && m_progressListener->abortState() != 0) {
            aborted = true;
            break;
        }
        if (m_progressListener)
            m_progressListener->step(tr("Preparing %1").arg(QFileInfo(file->path()).fileName()));
        m_services->renderPreviewNow(file);
    }
    // Also after an abort, so that what was read up to then is kept.
    saveIfModified();
    return aborted;
}

// The archive is made from the project in memory, so a failed save does not stop the backup.
bool ProjectController::createBackup(const QString &archivePath)
{
    saveIfModified();
    return writeBackupArchive(archivePath);
}

bool ProjectController::saveBackupAs(const QString &archivePath)
{
    return writeBackupArchive(archivePath);
}

bool ProjectController::writeBackupArchive(const QString &archivePath)
{
    // The archive is built in memory and written in one replacing step, so a
    // failure part-way (a full disk) never leaves a truncated backup that
    // looks like a good one.
    PropertySerializer serializer;
    const QByteArray payload = serializeProjectText(serializer, m_project.data());
    QBuffer archive;
    archive.open(QIODevice::WriteOnly);
    {
        QZipWriter writer(&archive);
        writer.addFile(BackupEntry, payload);
        if (writer.status() != QZipWriter::NoError)
            return false;
        // Closing writes the archive's directory, so the status has to be asked again. The block
        // ends the writer before the buffer is read.
        writer.close();
        if (writer.status() != QZipWriter::NoError)
            return false;
    }
    try {
        // A backup holds the whole library: as private as the library.
        FileTools::writeFile(archivePath, archive.data(), FileTools::Access::OwnerOnly);
    } catch (const Error &error) {
        gWarning(LogCategory) << "backup not written:" << error.text();
        return false;
    }
    return true;
}

// Returns an empty text on success, else a message for the user. Success leaves a scan open, which
// finishScan has to complete. The checks go from cheap to costly (archive entry, header, full
// parse), and the library file is replaced after all of them.
QString ProjectController::restoreBackup(const QString &archivePath)
{
    const QString invalid = tr("Backup file is not a valid hemloomZidididaz backup.");
    QByteArray payload;
    {
        QFile archive(archivePath);
        if (!QFileInfo(archivePath).isFile() || !archive.open(QIODevice::ReadOnly))
            return tr("Cannot read backup file.");
        BackupArchiveReader reader(archive);
        for (const QString &entry : {BackupEntry, LegacyBackupEntry}) {
            // The current name is tried first. An invalid entry ends the restore at once, without
            // falling back to the legacy name; an entry without data leads to the next.
            const BackupArchiveReader::Status status = reader.read(entry);
            if (status == BackupArchiveReader::Status::Invalid) {
                gWarning(LogCategory) << "backup refused: entry" << entry << "is too large or damaged";
                return invalid;
            }
            payload = reader.data();
            if (!payload.isEmpty())
                break;
        }
    }
    if (payload.isEmpty())
        return tr("Backup file does not contain project data.");
    const QString problem = validateBackupData(payload);
    if (!problem.isEmpty())
        return problem;
    // The whole library is read before anything is written: a damaged backup
    // leaves the library file and the open library as they were.
    try {
        QSharedPointer<Project> scratch(new Project);
        loadLibraryData(*scratch, payload, archivePath);
    } catch (const Error &error) {
        gWarning(LogCategory) << "backup refused:" << error.text();
        return invalid;
    } catch (const std::bad_alloc &) {
        gWarning(LogCategory) << "backup refused: its library does not fit in memory";
        return invalid;
    }
    try {
        FileTools::writeFile(m_filePath, payload, FileTools::Access::OwnerOnly);
    } catch (const Error &) {
        return tr("Cannot write project file.");
    }
    // A null stamp forces the reload, even if the new file's time is not later than the old one.
    m_fileTimeStamp = QDateTime();
    reloadIfChangedOnDisk();
    // After the reload, since it works on the restored folders, and before the scan, which would
    // otherwise look for designs under the old home.
    rebaseHomeFolders(QDir::homePath());
    beginScan();
    return QString();
}

// Looks at the header alone; a damaged body is left to the full parse in restoreBackup. The first
// character after an optional byte order mark and blanks tells the form: "<" for XML, "!" for
// text.
QString ProjectController::validateBackupData(const QByteArray &payload)
{
    const QString invalid = tr("Backup file is not a valid hemloomZidididaz backup.");
    qsizetype start = payload.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (start < payload.size() && QChar::fromLatin1(payload.at(start)).isSpace())
        ++start;
    if (start >= payload.size())
        return invalid;

    if (payload.at(start) == '<') {
        // Spells out the value of LibraryKeys::RootName, so both must change together; version has
        // to be the first attribute.
        static const QRegularExpression rootPattern(QStringLiteral("<hemloom_zidididaz\\s+version=\"([^\"]+)\""));
        const QRegularExpressionMatch match = rootPattern.match(QString::fromUtf8(payload.left(XmlHeaderWindow)));
        if (!match.hasMatch())
            return invalid;
        const QVersionNumber version = QVersionNumber::fromString(match.captured(1));
        // Compared number by number, so 1.10 counts as newer than 1.9.
        if (QVersionNumber::compare(version, projectFormatVersion) > 0)
            return tr("This backup uses project format %1; this build restores up to format %2.")
                .arg(version.toString(), projectFormatVersion.toString());
        return QString();
    }

    if (payload.at(start) == '!') {
        PropertyTextSourceBuffer source(payload);
        QByteArrayView rootName;
        QByteArrayView appText;
        int format = 0;
        int schema = 0;
        try {
            if (!source.readHeader(rootName, format, schema, appText))
                return invalid;
        } catch (const Error &) {
            return invalid;
        }
        if (QString::fromUtf8(rootName) != LibraryKeys::RootName)
            return invalid;
        if (schema <= HighestTextSchema)
            return QString();
        return tr("This backup uses text schema %1; this build restores up to schema %2.")
            .arg(QString::number(schema), QString::number(HighestTextSchema));
    }
    return invalid;
}

// Swaps the home part of a path and keeps the rest: "/home/a/Emb" with home "/Users/b" gives
// "/Users/b/Emb", and so does "C:/Users/a/Emb". A path outside such a home, like "/srv/Emb", gives
// an empty text. The disk is not asked.
QString ProjectController::rebasedFolderPath(const QString &path, const QString &home)
{
    static const QRegularExpression homePrefix(
        QStringLiteral("^(/Users/[^/]+|/home/[^/]+|[A-Za-z]:/Users/[^/]+)(?=/|$)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = homePrefix.match(path);
    if (!match.hasMatch())
        return QString();
    return QDir::cleanPath(home) + path.mid(match.capturedEnd());
}

// Moves smart folders that do not exist here to the same place under the given home, as after
// restoring a backup from another machine. A folder moves when its counterpart exists and holds
// enough of its recorded files.
void ProjectController::rebaseHomeFolders(const QString &home)
{
    QStringList folders = m_project->smartFolders();
    QHash<QString, QString> moves;
    const QList<QSharedPointer<IFile>> files = m_project->files();
    for (QString &folder : folders) {
        if (QFileInfo(folder).isDir())
            continue;
        const QString candidate = rebasedFolderPath(folder, home);
        if (candidate.isEmpty() || !QFileInfo(candidate).isDir())
            continue;
        qint64 total = 0;
        qint64 found = 0;
        for (const QSharedPointer<IFile> &file : files) {
            const QString path = file->path();
            if (!isInsideFolder(path, folder))
                continue;
            ++total;
            if (QFileInfo::exists(joinPath(candidate, pathRelativeToFolder(path, folder))))
                ++found;
        }
        // At least nine in ten must be there: with 10 records, 9 found gives 90 < 90 and the
        // folder moves, 8 gives 80 < 90 and it stays. A folder without records gives 0 < 0 and
        // moves because its counterpart exists.
        if (found * 10 < total * 9)
            continue;
        moves.insert(folder, candidate);
        folder = candidate;
    }
    if (moves.isEmpty())
        return;
    {
        UpdateScope update(m_models->filterModel());
        for (const QSharedPointer<IFile> &file : files) {
            // The old path is kept for the tests, so a record already moved is not matched by its
            // new path.
            const QString path = file->path();
            for (auto move = moves.cbegin(); move != moves.cend(); ++move) {
                if (isInsideFolder(path, move.key()))
                    file->setPath(joinPath(move.value(), pathRelativeToFolder(path, move.key())));
            }
        }
        m_project->setFiles(m_project->files());
        storeSmartFolders(normalizeFolderList(folders));
        m_metaDataUpdater->forgetFileIndex();
    }
    // setPath and storeSmartFolders bypass undo, so without this the next saveIfModified could
    // skip the file and leave the old paths in it.
    markModified();
}
