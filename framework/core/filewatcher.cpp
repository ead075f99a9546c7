/*
 * Finds added, modified and removed files by comparing a fresh listing of the watched folders with
 * a stored snapshot. scan() works only on the ScannerData handed to it, so refresh() can call it
 * directly and refreshAsync() can run it on a pool thread with a copy. Both ways end in apply(),
 * which stores the new snapshot and emits filesChanged. Changed paths or filters therefore reach
 * the next scan, not one already running.
 */
#include "framework/core/filewatcher.h"

#include "framework/core/directoryscanner.h"
#include "framework/core/glogstream.h"
#include "framework/core/iabortcheck.h"

#include <QFileInfo>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

namespace {

const int fileChangesTypeId = qRegisterMetaType<FileWatcher::FileChanges>("FileWatcher::FileChanges");

bool isAborted(IAbortCheck *check)
{
    return check != nullptr && check->abortState() != 0;
}

// Handing back the old snapshot lets the next scan still find what this one missed.
FileWatcher::RefreshResult abortedResult(const FileWatcher::Snapshot &previous)
{
    FileWatcher::RefreshResult result;
    result.snapshot = previous;
    return result;
}

// Any difference in time counts, not only a later one: a file replaced by an older backup is
// modified too.
bool differs(const FileWatcher::FileState &stored, const QFileInfo &now)
{
    const QDateTime modified = now.lastModified();
    if (modified != stored.lastModified)
        return true;
    return now.size() != stored.size;
}

} // namespace

FileWatcher::FileChanges::FileChanges(const QStringList &added, const QStringList &modified,
                                      const QStringList &removed, const QStringList &files)
    : added(added)
    , modified(modified)
    , removed(removed)
    , files(files)
    , aborted(false)
{
}

FileWatcher::FileWatcher()
{
    Q_UNUSED(fileChangesTypeId);
    connect(&m_resultWatcher, &QFutureWatcher<RefreshResult>::finished, this, &FileWatcher::asyncRefreshFinished);
}

FileWatcher::~FileWatcher()
{
    // The result must not reach a half-destroyed object.
    m_resultWatcher.disconnect(this);
    m_resultWatcher.waitForFinished();
}

void FileWatcher::setPaths(const QStringList &paths)
{
    m_data.paths = paths;
}

void FileWatcher::addPath(const QString &path)
{
    m_data.paths.append(path);
}

int FileWatcher::removePath(const QString &path)
{
    return int(m_data.paths.removeAll(path));
}

void FileWatcher::setFilters(const QStringList &namePatterns, const QStringList &excludePatterns,
                             const QStringList &excludedDirectoryNames)
{
    m_data.namePatterns = namePatterns;
    m_data.excludePatterns = excludePatterns;
    m_data.excludedDirectoryNames = excludedDirectoryNames;
}

// Asked from a pool thread during refreshAsync(), so the object must stay valid until that scan
// ends.
void FileWatcher::setAbortCheck(IAbortCheck *check)
{
    m_data.abortCheck = check;
}

FileWatcher::RefreshResult FileWatcher::scan(const ScannerData &data)
{
    DirectoryScanner scanner(data.namePatterns, QStringList());
    scanner.setExcludePatterns(data.excludePatterns);
    scanner.setExcludedNames(data.excludedDirectoryNames);
    scanner.setAbortCheck(data.abortCheck);

    QList<QFileInfo> found;
    QStringList unlisted;
    for (const QString &folder : data.paths) {
        if (!QFileInfo(folder).isDir()) {
            unlisted.append(folder);
            continue;
        }
        found.append(scanner.scan(folder, &unlisted));
    }
    // A scan cut short lists too few files; without this check the rest would be reported as
    // removed.
    if (isAborted(data.abortCheck))
        return abortedResult(data.snapshot);

    RefreshResult result;
    result.snapshot.reserve(found.size());
    FileChanges &changes = result.changes;
    changes.aborted = false;
    changes.files.reserve(found.size());
    // Whatever is left in here at the end has gone.
    Snapshot unseen = data.snapshot;
    // With a and b stored, and a changed b and a new c found, b goes to modified and c to added,
    // while a stays in unseen and ends up in removed.
    for (const QFileInfo &file : found) {
        const QString path = file.absoluteFilePath();
        result.snapshot.insert(path, FileState{file.lastModified(), file.size(), path});
        changes.files.append(path);
        const auto stored = data.snapshot.constFind(path);
        if (stored != data.snapshot.cend()) {
            if (differs(*stored, file))
                changes.modified.append(path);
            unseen.remove(path);
        } else {
            changes.added.append(path);
        }
        if (isAborted(data.abortCheck))
            return abortedResult(data.snapshot);
    }
    for (const FileState &gone : std::as_const(unseen))
        changes.removed.append(gone.path);
    changes.unlistedFolders = unlisted;
    return result;
}

void FileWatcher::refresh()
{
    apply(scan(m_data));
}

void FileWatcher::refreshAsync()
{
    if (m_resultWatcher.isRunning()) {
        // Any number of requests during one scan lead to a single further scan.
        m_refreshPending = true;
        return;
    }
    m_resultWatcher.setFuture(QtConcurrent::run(QThreadPool::globalInstance(), &FileWatcher::scan, m_data));
}

void FileWatcher::asyncRefreshFinished()
{
    const QFuture<RefreshResult> future = m_resultWatcher.future();
    if (future.resultCount() > 0)
        apply(future.result());
    // Comes after apply(), so that the next scan compares with the new snapshot and does not
    // report the same changes twice.
    if (m_refreshPending) {
        // Cleared first, since refreshAsync() sets it again if a filesChanged handler has already
        // started a scan.
        m_refreshPending = false;
        refreshAsync();
    }
}

void FileWatcher::apply(const RefreshResult &result)
{
    if (!result.changes.unlistedFolders.isEmpty())
        gWarning("FileWatcher") << "could not list" << result.changes.unlistedFolders.join(QStringLiteral(", "));
    // Stored before the signal, so a handler that refreshes compares with the new state.
    m_data.snapshot = result.snapshot;
    emit filesChanged(result.changes);
}
