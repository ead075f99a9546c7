#include "library/projectsynchronizer.h"

#include "embroidery/embroideryio.h"
#include "framework/core/directoryscanner.h"
#include "framework/core/emptyprogresslistener.h"
#include "framework/core/error.h"
#include "framework/core/filetools.h"
#include "framework/core/glogstream.h"
#include "framework/core/criticalmessage.h"
#include "library/file.h"
#include "library/folderstate.h"
#include "library/naturalorder.h"
#include "library/pathhelpers.h"
#include "library/project.h"
#include "library/userannotations.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMultiHash>

#include <algorithm>

#include <sys/stat.h>

namespace {

// The walk's progress bar has a fixed length; it stops at its end.
constexpr int WalkProgressTotal = 10000;

EmptyProgressListener silentListener;

// Tool and platform folders that never hold the user's designs.
QStringList excludedFolderNames()
{
    return {QStringLiteral("_vti_cnf"), QStringLiteral("__MACOSX"), QStringLiteral(".git"), QStringLiteral(".svn")};
}

// Size and modification time (whole seconds since 1970) of a file, links
// followed; 0 for what cannot be read, as QFileInfo reports a missing file.
// Read with stat directly: a rescan asks this of every record, and
// QFileInfo::lastModified costs a local-time round trip on top of the query.
struct FileStatus
{
    quint64 size = 0;
    quint64 seconds = 0;
};

FileStatus fileStatus(const QString &path)
{
    // One stat for both; the size counts for regular files only and the
    // time is truncated to whole seconds, as std::filesystem reports them.
    struct stat info;
    FileStatus status;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return status;
    if (S_ISREG(info.st_mode))
        status.size = quint64(info.st_size);
    qint64 seconds = info.st_mtim.tv_sec;
    if (seconds < 0 && info.st_mtim.tv_nsec > 0)
        ++seconds;
    status.seconds = quint64(seconds);
    return status;
}

QString diskSignature(const QString &path)
{
    const FileStatus status = fileStatus(path);
    return sizeDateSignature(status.size, status.seconds);
}

QStringList sorted(const QSet<QString> &paths)
{
    QStringList list(paths.cbegin(), paths.cend());
    std::sort(list.begin(), list.end());
    return list;
}

bool isInsideAny(const QString &path, const QStringList &folders)
{
    return std::any_of(folders.cbegin(), folders.cend(),
                       [&path](const QString &folder) { return isInsideFolder(path, folder); });
}

bool anyInside(const QSet<QString> &paths, const QString &folder)
{
    return std::any_of(paths.cbegin(), paths.cend(),
                       [&folder](const QString &path) { return isInsideFolder(path, folder); });
}

// Whether the same bytes read alike under both paths: the reader is picked
// by the suffix in lower case, as the preview keys are made.
bool readsAlike(const QString &a, const QString &b)
{
    return Embroidery::EmbroideryIO::lowerSuffix(a) == Embroidery::EmbroideryIO::lowerSuffix(b);
}

// A new record made for a design that matched a record out of reach.
void giveCopy(File &record, const AnnotationCopy &copy, const IFile *source)
{
    if (source)
        record.copyUserAnnotations(*source);
    // The digest holds for the bytes the matching read, not for a file changed
    // since. The same bytes have the same details only under a suffix that
    // picks the same reader; otherwise the fill reads the copy by its path
    // and gives it details, or a failure, of its own.
    if (!copy.digest.isEmpty()
        && sizeDateSignature(record.fileSize(), record.modificationDate()) == copy.digestSignature) {
        record.setContentHash(copy.digest);
        if (source && readsAlike(record.path(), source->path()))
            record.copyDesignDetails(*source);
    }
}

// One possible pairing of a record and a file of the same content.
struct ContentMatch
{
    int score;
    int fileIndex;
    QString candidatePath;
};

} // namespace

int commonTrailingComponents(const QString &a, const QString &b)
{
    qsizetype i = a.size();
    qsizetype j = b.size();
    int count = 0;
    while (i >= 0 && j >= 0) {
        // QString::lastIndexOf reads -1 as "from the end", so position 0 is kept apart.
        const qsizetype p = i == 0 ? -1 : a.lastIndexOf(u'/', i - 1);
        const qsizetype q = j == 0 ? -1 : b.lastIndexOf(u'/', j - 1);
        if (QStringView(a).sliced(p + 1, i - p - 1) != QStringView(b).sliced(q + 1, j - q - 1))
            break;
        ++count;
        i = p;
        j = q;
    }
    return count;
}

QString sizeDateSignature(quint64 size, quint64 seconds)
{
    return QStringLiteral("%1:%2").arg(size).arg(seconds);
}

ProjectSynchronizer::ProjectSynchronizer(const QSharedPointer<Project> &project, IProgressAbortListener *listener,
                                         bool reloadMode)
    : m_project(project)
    , m_listener(listener ? listener : &silentListener)
    , m_reloadMode(reloadMode)
{
    QDir().mkpath(m_settings.previewFilePath(QByteArray()));
}

ProjectSynchronizer::~ProjectSynchronizer() = default;

void ProjectSynchronizer::reset(const QStringList &patterns)
{
    m_statistics.setDesignExtensions(patterns);
    m_movedCount = m_removedCount = m_addedCount = m_changedCount = 0;
    m_newPaths.clear();
    m_missingPaths.clear();
    m_presentPaths.clear();
    m_copies.clear();
    m_patterns = patterns;
    m_missingFolders.clear();
    m_unlistableFolders.clear();
    m_walkCompleted = false;
}

QSet<QString> ProjectSynchronizer::recordedDesignPaths() const
{
    const QList<QSharedPointer<IFile>> files = m_project->files();
    QSet<QString> paths;
    paths.reserve(files.size());
    for (const QSharedPointer<IFile> &file : files)
        paths.insert(file->path());
    return paths;
}

QSet<QString> ProjectSynchronizer::walkFolders(const QStringList &folders, QStringList &nonFolders)
{
    DirectoryScanner scanner;
    scanner.setAbortCheck(m_listener);
    scanner.setProgressReceiver(m_listener);
    scanner.setExcludedNames(excludedFolderNames());
    m_listener->start(WalkProgressTotal);

    QStringList allFiles;
    const qsizetype knownUnlistable = m_unlistableFolders.size();
    for (const QString &folder : folders) {
        if (QFileInfo(folder).isDir())
            allFiles += scanner.scanFilePaths(folder, &m_unlistableFolders);
        else
            nonFolders.append(folder);
    }
    for (qsizetype i = knownUnlistable; i < m_unlistableFolders.size(); ++i)
        gWarning("ProjectSynchronizer") << "cannot list folder, its designs are kept:" << m_unlistableFolders.at(i);

    m_statistics.addFiles(allFiles);
    const QStringList designFiles = m_statistics.designFiles();
    return QSet<QString>(designFiles.cbegin(), designFiles.cend());
}

QStringList ProjectSynchronizer::findMissingFolders(const QStringList &folders, const QStringList &nonFolders,
                                                    const QSet<QString> &found, const QSet<QString> &known) const
{
    QStringList missing;
    for (const QString &folder : folders) {
        // A folder without any design where the library has some counts as
        // missing, so that an unmounted or emptied volume keeps its records.
        if (nonFolders.contains(folder) || (!anyInside(found, folder) && anyInside(known, folder)))
            missing.append(folder);
    }
    return missing;
}

bool ProjectSynchronizer::isInUnlistableFolder(const QString &path) const
{
    return isInsideAny(path, m_unlistableFolders);
}

void ProjectSynchronizer::removeUnlistableFrom(QSet<QString> &paths) const
{
    takeInsideFolders(paths, m_unlistableFolders);
}

QSet<QString> ProjectSynchronizer::takeInsideFolders(QSet<QString> &paths, const QStringList &folders)
{
    QSet<QString> taken;
    if (folders.isEmpty())
        return taken;
    for (auto it = paths.begin(); it != paths.end();) {
        if (isInsideAny(*it, folders)) {
            taken.insert(*it);
            it = paths.erase(it);
        } else {
            ++it;
        }
    }
    return taken;
}

QStringList ProjectSynchronizer::unreachableLibraryFolders(const QStringList &walked, const QSet<QString> &gone,
                                                           const QSet<QString> &known) const
{
    // A folder this run walked is judged by the walk. One it did not walk is
    // judged by the full scan's rule, and only where it holds a record whose
    // file is gone: a record whose file is still there puts it in reach at
    // no cost, and only a folder that kept none of them is looked into.
    QStringList unreachable = m_missingFolders;
    QStringList unsure;
    for (const QString &folder : m_project->smartFolders()) {
        if (!walked.contains(folder) && anyInside(gone, folder))
            unsure.append(folder);
    }
    for (auto path = known.cbegin(); path != known.cend() && !unsure.isEmpty(); ++path) {
        if (!gone.contains(*path))
            unsure.removeIf([&path](const QString &folder) { return isInsideFolder(*path, folder); });
    }
    for (const QString &folder : std::as_const(unsure)) {
        if (isMissingFolder(folder) || !showsAnyDesign(folder))
            unreachable.append(folder);
    }
    return unreachable;
}

bool ProjectSynchronizer::showsAnyDesign(const QString &folder) const
{
    // Usually an emptied mount point or a folder left with other files, so
    // the walk is short.
    DirectoryScanner scanner(m_patterns, excludedFolderNames());
    scanner.setAbortCheck(m_listener);
    return !scanner.scanFilePaths(folder).isEmpty();
}

void ProjectSynchronizer::scanSmartFolders(const QStringList &patterns)
{
    reset(patterns);
    const QSet<QString> known = recordedDesignPaths();
    QStringList nonFolders;
    const QSet<QString> found = walkFolders(m_project->smartFolders(), nonFolders);
    if (m_listener->abortState() != 0) {
        m_unlistableFolders.clear();
        return;
    }

    m_walkCompleted = true;
    m_missingFolders = findMissingFolders(m_project->smartFolders(), nonFolders, found, known);
    m_presentPaths = known & found;
    m_newPaths = found - m_presentPaths;
    m_missingPaths = known - m_presentPaths;
    // What could not be listed is unknown, not missing. Records of an
    // unreachable folder are neither missing nor removed, and never follow
    // their design elsewhere: it may be a copy, and the folder may come back.
    removeUnlistableFrom(m_missingPaths);
    const QSet<QString> outOfReach = takeInsideFolders(m_missingPaths, m_missingFolders);
    m_presentPaths += reconnectMovedFiles(m_newPaths, m_missingPaths);
    m_copies = matchCopies(m_newPaths, outOfReach);
}

void ProjectSynchronizer::scanFolders(const QStringList &folders, const QStringList &patterns)
{
    reset(patterns);
    const QSet<QString> known = recordedDesignPaths();
    QStringList nonFolders;
    const QSet<QString> found = walkFolders(folders, nonFolders);
    if (m_listener->abortState() != 0) {
        m_unlistableFolders.clear();
        return;
    }

    m_walkCompleted = true;
    m_missingFolders = findMissingFolders(folders, nonFolders, found, known);
    m_presentPaths = known & found;
    m_newPaths = found - m_presentPaths;

    // Records anywhere in the library whose file is gone may have moved here,
    // unless their library folder is out of reach.
    QSet<QString> gone;
    for (const QString &path : known) {
        if (!m_presentPaths.contains(path) && !QFileInfo::exists(path))
            gone.insert(path);
    }
    QSet<QString> candidates = gone;
    removeUnlistableFrom(candidates);
    const QSet<QString> outOfReach = takeInsideFolders(candidates, unreachableLibraryFolders(folders, gone, known));
    m_presentPaths += reconnectMovedFiles(m_newPaths, candidates);
    m_copies = matchCopies(m_newPaths, outOfReach);
}

void ProjectSynchronizer::applyScanResult(bool removeMissing)
{
    if (m_listener->abortState() == 0) {
        takeBackReturnedFiles();
        const int total = int(m_newPaths.size() + m_presentPaths.size());
        m_listener->start(total);
        m_progressTotal = total;
        m_progressIndex = 0;
        m_checkingText.clear();
        if (removeMissing)
            removeFiles(m_missingPaths);
        try {
            addNewFiles(m_newPaths, m_copies);
            refreshFiles(m_presentPaths);
        } catch (const Error &error) {
            showImporterError(error.text());
        }
    }
    m_progressTotal = 0;
    m_progressIndex = 0;
    m_statistics.submit(int(m_project->smartFolders().size()), m_project->fileList()->count());
}

void ProjectSynchronizer::takeBackReturnedFiles()
{
    // A record outside every library folder stays missing, as the walk
    // never looks there.
    const QStringList folders = m_project->smartFolders();
    for (auto it = m_missingPaths.begin(); it != m_missingPaths.end();) {
        if (isInsideAny(*it, folders) && QFileInfo(*it).isFile()) {
            m_presentPaths.insert(*it);
            it = m_missingPaths.erase(it);
        } else {
            ++it;
        }
    }
}

void ProjectSynchronizer::removeFiles(const QSet<QString> &paths)
{
    if (paths.isEmpty())
        return;
    const QList<QSharedPointer<IFile>> files = m_project->files();
    QList<QSharedPointer<IFile>> kept;
    kept.reserve(files.size());
    for (const QSharedPointer<IFile> &file : files) {
        if (!paths.contains(file->path()))
            kept.append(file);
    }
    m_project->setFiles(kept);
    m_removedCount = int(files.size() - kept.size());
}

void ProjectSynchronizer::addNewFiles(const QSet<QString> &paths, const QHash<QString, AnnotationCopy> &copies)
{
    if (paths.isEmpty())
        return;
    QList<QSharedPointer<IFile>> files = m_project->files();
    // The records whose notes the copies take, found in one pass.
    QHash<QString, const IFile *> copySources;
    for (const AnnotationCopy &copy : copies)
        copySources.insert(copy.sourcePath, nullptr);
    for (qsizetype i = 0; i < files.size() && !copySources.isEmpty(); ++i) {
        if (const auto source = copySources.find(files.at(i)->path()); source != copySources.end())
            *source = files.at(i).data();
    }
    // Made in the library's order, the new records are merged in without
    // sorting the whole list again.
    QStringList ordered(paths.cbegin(), paths.cend());
    naturalSort(ordered);
    int added = 0;
    for (const QString &path : std::as_const(ordered)) {
        auto file = QSharedPointer<File>::create(m_project.data());
        file->setPath(path);
        // A new design is added even when its size and time equal a new
        // record's defaults (an empty file dated 1970).
        if (refreshFileInfo(file, true)) {
            if (const auto copy = copies.constFind(path); copy != copies.cend())
                giveCopy(*file, *copy, copySources.value(copy->sourcePath));
            files.append(file);
            ++added;
        }
    }
    m_project->setFiles(files);
    m_addedCount = added;
}

void ProjectSynchronizer::refreshFiles(const QSet<QString> &paths)
{
    const QList<QSharedPointer<IFile>> files = m_project->files();
    for (const QSharedPointer<IFile> &file : files) {
        if (paths.contains(file->path()) && refreshFileInfo(file))
            ++m_changedCount;
    }
}

bool ProjectSynchronizer::refreshFileInfo(const QSharedPointer<IFile> &file, bool always)
{
    if (m_listener->abortState() != 0) {
        m_listener->step(tr("Aborting..."));
        return false;
    }
    const QString path = file->path();
    if (m_progressTotal < 1) {
        m_listener->step(tr("Loading %1").arg(QFileInfo(path).fileName()));
    } else {
        ++m_progressIndex;
        // Made for every design: the translated text and the total are looked up once.
        if (m_checkingText.isEmpty()) {
            m_checkingText = tr("Checking designs %1 of %2");
            m_progressTotalText = QString::number(m_progressTotal);
        }
        m_listener->step(m_checkingText.arg(QString::number(m_progressIndex), m_progressTotalText));
    }

    const FileStatus status = fileStatus(path);
    if (!m_reloadMode && !always && status.seconds == file->modificationDate() && status.size == file->fileSize())
        return false;
    file->setModificationDate(status.seconds);
    file->setFileSize(status.size);
    file->setContentHash(QByteArray());
    return true;
}

QSet<QString> ProjectSynchronizer::reconnectMovedFiles(QSet<QString> &newPaths, QSet<QString> &missingPaths)
{
    const QHash<QString, QString> pairs = matchMovedFiles(newPaths, missingPaths);
    reconnectFiles(pairs);
    m_movedCount = int(pairs.size());
    QSet<QString> reconnected;
    for (const QString &path : pairs)
        reconnected.insert(path);
    return reconnected;
}

QHash<QString, QString> ProjectSynchronizer::matchMovedFiles(QSet<QString> &newPaths, QSet<QString> &missingPaths)
{
    if (newPaths.isEmpty() || missingPaths.isEmpty())
        return {};
    QHash<QString, QString> pairs = matchBySizeAndDate(newPaths, missingPaths);
    pairs.insert(matchByContent(newPaths, missingPaths));
    return pairs;
}

QHash<QString, QString> ProjectSynchronizer::matchBySizeAndDate(QSet<QString> &newPaths, QSet<QString> &missingPaths)
{
    if (newPaths.isEmpty() || missingPaths.isEmpty())
        return {};

    QHash<QString, QStringList> recordsBySignature;
    const QList<QSharedPointer<IFile>> files = m_project->files();
    for (const QSharedPointer<IFile> &file : files) {
        if (missingPaths.contains(file->path()))
            recordsBySignature[sizeDateSignature(file->fileSize(), file->modificationDate())].append(file->path());
    }

    struct Sighting
    {
        int count = 0;
        QString firstPath;
    };
    QHash<QString, Sighting> filesBySignature;
    for (const QString &path : std::as_const(newPaths)) {
        Sighting &sighting = filesBySignature[diskSignature(path)];
        if (sighting.count++ == 0)
            sighting.firstPath = path;
    }

    // Only a signature that one record and one file share is trusted; the
    // rest is left to the content matcher.
    QHash<QString, QString> pairs;
    for (auto it = recordsBySignature.cbegin(); it != recordsBySignature.cend(); ++it) {
        if (it.value().size() != 1)
            continue;
        const Sighting sighting = filesBySignature.value(it.key());
        const QString &recordPath = it.value().first();
        if (sighting.count != 1 || commonTrailingComponents(recordPath, sighting.firstPath) < 1)
            continue;
        missingPaths.remove(recordPath);
        newPaths.remove(sighting.firstPath);
        pairs.insert(recordPath, sighting.firstPath);
    }
    return pairs;
}

QHash<QString, QString> ProjectSynchronizer::matchByContent(QSet<QString> &newPaths, QSet<QString> &missingPaths)
{
    if (newPaths.isEmpty() || missingPaths.isEmpty())
        return {};

    QHash<QByteArray, QStringList> recordsByDigest;
    QSet<quint64> sizes;
    const QList<QSharedPointer<IFile>> files = m_project->files();
    for (const QSharedPointer<IFile> &file : files) {
        if (!missingPaths.contains(file->path()))
            continue;
        const QByteArray digest = file->contentHash();
        if (digest.isEmpty())
            continue;
        recordsByDigest[digest].append(file->path());
        sizes.insert(file->fileSize());
    }
    for (QStringList &records : recordsByDigest)
        std::sort(records.begin(), records.end());

    const QStringList candidates = sorted(newPaths);
    m_listener->start(int(candidates.size()));
    QHash<QByteArray, QStringList> candidatesByDigest;
    for (const QString &path : candidates) {
        if (m_listener->abortState() != 0)
            break;
        m_listener->step(tr("Matching %1").arg(QFileInfo(path).fileName()));
        // Only files as large as a missing record with a known digest are read.
        if (!sizes.contains(quint64(QFileInfo(path).size())))
            continue;
        QByteArray content;
        try {
            content = FileTools::readFile(path);
        } catch (const Error &) {
            continue;
        }
        const QByteArray digest = QCryptographicHash::hash(content, QCryptographicHash::Md5);
        if (recordsByDigest.contains(digest))
            candidatesByDigest[digest].append(path);
    }

    QHash<QString, QString> pairs;
    m_listener->start(int(candidatesByDigest.size()));
    for (auto group = candidatesByDigest.cbegin(); group != candidatesByDigest.cend(); ++group) {
        if (m_listener->abortState() != 0)
            break;
        const QStringList &groupCandidates = group.value();
        m_listener->step(tr("Reconnecting %1").arg(QFileInfo(groupCandidates.first()).fileName()));
        const QStringList &records = recordsByDigest.value(group.key());

        QList<ContentMatch> matches;
        for (const QString &candidate : groupCandidates) {
            if (m_listener->abortState() != 0)
                return pairs;
            for (int i = 0; i < records.size(); ++i)
                matches.append({commonTrailingComponents(records.at(i), candidate), i, candidate});
        }
        // Most shared trailing components first; ties by record, then by file.
        std::sort(matches.begin(), matches.end(), [&records](const ContentMatch &a, const ContentMatch &b) {
            if (a.score != b.score)
                return a.score > b.score;
            if (a.fileIndex != b.fileIndex)
                return records.at(a.fileIndex) < records.at(b.fileIndex);
            return a.candidatePath < b.candidatePath;
        });

        QSet<QString> takenCandidates;
        QSet<int> takenRecords;
        for (const ContentMatch &match : std::as_const(matches)) {
            if (takenCandidates.contains(match.candidatePath) || takenRecords.contains(match.fileIndex))
                continue;
            const QString &recordPath = records.at(match.fileIndex);
            missingPaths.remove(recordPath);
            newPaths.remove(match.candidatePath);
            pairs.insert(recordPath, match.candidatePath);
            takenCandidates.insert(match.candidatePath);
            takenRecords.insert(match.fileIndex);
        }
    }
    return pairs;
}

QHash<QString, AnnotationCopy> ProjectSynchronizer::matchCopies(const QSet<QString> &newPaths,
                                                                const QSet<QString> &outOfReach)
{
    // A record with nothing to carry over is not worth reading files for.
    QSet<QString> records;
    QHash<QString, QByteArray> digests;
    if (!newPaths.isEmpty() && !outOfReach.isEmpty()) {
        for (const QSharedPointer<IFile> &file : m_project->files()) {
            if (outOfReach.contains(file->path()) && carriesUserAnnotations(*file)) {
                records.insert(file->path());
                digests.insert(file->path(), file->contentHash());
            }
        }
    }
    QHash<QString, AnnotationCopy> copies;
    if (records.isEmpty())
        return copies;
    QSet<QString> unmatched = newPaths;
    const QHash<QString, QString> byName = matchBySizeAndDate(unmatched, records);
    for (auto pair = byName.cbegin(); pair != byName.cend(); ++pair)
        copies.insert(pair.value(), {pair.key(), QByteArray(), QString()});
    const QHash<QString, QString> byContent = matchByContent(unmatched, records);
    for (auto pair = byContent.cbegin(); pair != byContent.cend(); ++pair)
        copies.insert(pair.value(), {pair.key(), digests.value(pair.key()), diskSignature(pair.value())});
    return copies;
}

void ProjectSynchronizer::reconnectFiles(const QHash<QString, QString> &moves)
{
    if (moves.isEmpty())
        return;
    const QList<QSharedPointer<IFile>> files = m_project->files();
    for (const QSharedPointer<IFile> &file : files) {
        const auto move = moves.constFind(file->path());
        if (move != moves.cend())
            file->setPath(move.value());
    }
    m_project->setFiles(files);
}

RelocationPlan ProjectSynchronizer::planRelocation(const QString &oldFolder, const QString &newFolder,
                                                   const QStringList &patterns)
{
    reset(patterns);
    RelocationPlan plan;
    plan.oldFolder = oldFolder;
    plan.newFolder = newFolder;

    const QSet<QString> known = recordedDesignPaths();
    QStringList nonFolders;
    const QSet<QString> found = walkFolders({newFolder}, nonFolders);
    if (m_listener->abortState() != 0) {
        plan.aborted = true;
        return plan;
    }

    const QSet<QString> present = known & found;
    QSet<QString> newPaths = found - present;
    QSet<QString> unmatchedOld;
    for (const QString &path : known) {
        if (!isInsideFolder(path, oldFolder))
            continue;
        const QString counterpart = joinPath(newFolder, pathRelativeToFolder(path, oldFolder));
        if (newPaths.remove(counterpart) || isInUnlistableFolder(counterpart)) {
            // Where the new place could not be listed, the record follows
            // blindly rather than being offered for removal.
            plan.moves.insert(path, counterpart);
        } else {
            unmatchedOld.insert(path);
        }
    }

    // Records elsewhere whose file is gone may have moved below the new folder
    // too, unless their own library folder is out of reach.
    QSet<QString> gone;
    for (const QString &path : known) {
        if (!isInsideFolder(path, oldFolder) && !present.contains(path) && !QFileInfo::exists(path))
            gone.insert(path);
    }
    QSet<QString> candidates = gone;
    removeUnlistableFrom(candidates);
    const QSet<QString> outOfReach = takeInsideFolders(candidates, unreachableLibraryFolders({oldFolder}, gone, known));
    candidates += unmatchedOld;
    const QHash<QString, QString> matched = matchMovedFiles(newPaths, candidates);
    plan.moves.insert(matched);
    plan.copies = matchCopies(newPaths, outOfReach);
    plan.aborted = m_listener->abortState() != 0;

    plan.designsToRemove = sorted(unmatchedOld & candidates);
    plan.designsToAdd = sorted(newPaths);
    return plan;
}

void ProjectSynchronizer::applyRelocation(const RelocationPlan &plan)
{
    m_movedCount = m_removedCount = m_addedCount = m_changedCount = 0;
    reconnectFiles(plan.moves);
    m_movedCount = int(plan.moves.size());
    removeFiles(QSet<QString>(plan.designsToRemove.cbegin(), plan.designsToRemove.cend()));

    m_progressTotal = int(plan.designsToAdd.size());
    m_progressIndex = 0;
    m_checkingText.clear();
    m_listener->start(m_progressTotal);
    try {
        addNewFiles(QSet<QString>(plan.designsToAdd.cbegin(), plan.designsToAdd.cend()), plan.copies);
    } catch (const Error &error) {
        showImporterError(error.text());
    }
    m_progressTotal = 0;
    m_progressIndex = 0;
}

void ProjectSynchronizer::showImporterError(const QString &text) const
{
    showCriticalMessage(tr("Importer error:"), text);
}
