/*
 * Sorts dropped folders and files by what they mean for the library, and counts or finds design
 * files. analyseDroppedPaths takes the folders first, because files are then checked against the
 * new folders as well as the library's. It compares cleaned paths, while countDesignFiles walks
 * the disk within a limit of count and time, and findLibraryFile turns to the disk only when no
 * record has the exact path.
 */
#include "library/dropanalysis.h"

#include "library/ifile.h"
#include "library/pathhelpers.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMap>

namespace {

constexpr int MaxCountedDesigns = 1000;
constexpr int EntriesPerTimeCheck = 512;
constexpr std::chrono::milliseconds CountTimeBudget{500};

// The folder that holds a clean absolute path, as QFileInfo::absolutePath
// names it on the library's own system; worked out on the string, so that
// drive paths get the same answer everywhere.
QString folderHolding(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    const bool absolute = path.startsWith(u'/') || !driveOfRootPath(path.left(2)).isEmpty();
    if (!absolute || slash < 0)
        return QFileInfo(path).absolutePath();
    const QString folder = path.left(slash);
    // For /a.pes nothing is left before the slash, and the folder is the root.
    if (folder.isEmpty())
        return QStringLiteral("/");
    // A bare drive needs its slash back to name the drive's root.
    if (!driveOfRootPath(folder).isEmpty())
        return folder + u'/';
    return folder;
}

} // namespace

bool DropAnalysis::isEmpty() const
{
    return newFolders.isEmpty() && designFolderGroups.isEmpty() && knownDesignFiles.isEmpty()
           && knownFolders.isEmpty() && returnedFolders.isEmpty() && relocationOffers.isEmpty()
           && ambiguousFolders.isEmpty();
}

QSet<QString> designSuffixSet(const QStringList &patterns)
{
    QSet<QString> suffixes;
    // Only the part after the last dot counts, as in QFileInfo::suffix, with which the set is
    // compared. A pattern without a dot is taken whole, since -1 + 1 starts at 0.
    for (const QString &pattern : patterns)
        suffixes.insert(pattern.mid(pattern.lastIndexOf(u'.') + 1).toLower());
    return suffixes;
}

QString folderMatchKey(const QString &path)
{
    // Composing makes an accented letter equal whether it is stored as one character or as a
    // letter plus accent.
    return folderShortName(path).normalized(QString::NormalizationForm_C).toCaseFolded();
}

bool isWithinAnyFolder(const QString &path, const QStringList &folders)
{
    for (const QString &folder : folders) {
        if (path == folder || isInsideFolder(path, folder))
            return true;
    }
    return false;
}

DropAnalysis analyseDroppedPaths(const QStringList &droppedFolders, const QStringList &droppedFiles,
                                 const QStringList &libraryFolders, const QStringList &patterns,
                                 const QStringList &missingFolders)
{
    const QSet<QString> suffixes = designSuffixSet(patterns);
    const QStringList library = cleanPaths(libraryFolders);
    const QStringList missing = cleanPaths(missingFolders);

    DropAnalysis analysis;
    for (const QString &dropped : droppedFolders) {
        const QString folder = cleanPath(dropped);
        // Tested before the library folders: a missing folder is normally among those too and
        // would otherwise be taken as known.
        if (missing.contains(folder)) {
            analysis.returnedFolders.append(folder);
            continue;
        }
        if (isWithinAnyFolder(folder, library)) {
            analysis.knownFolders.append(folder);
            continue;
        }
        // A folder of the same name may be where a missing library folder went.
        const QString key = folderMatchKey(folder);
        QStringList sameName;
        bool sameNameMissing = false;
        // A folder with no name to match goes straight to the new ones.
        if (!key.isEmpty()) {
            for (const QString &libraryFolder : library) {
                if (folderMatchKey(libraryFolder) != key)
                    continue;
                sameName.append(libraryFolder);
                sameNameMissing = sameNameMissing || missing.contains(libraryFolder);
            }
        }
        // If /old/Roses is missing, a dropped /new/roses gives an offer. If the library also has
        // /other/Roses, the choice is unclear and the folder is ambiguous. If every namesake is
        // present, it is simply new.
        if (sameNameMissing && sameName.size() == 1)
            analysis.relocationOffers.append({folder, sameName.first()});
        else if (sameNameMissing)
            analysis.ambiguousFolders.append(folder);
        else
            analysis.newFolders.append(folder);
    }

    QMap<QString, QStringList> outsideFiles;
    for (const QString &dropped : droppedFiles) {
        const QString file = cleanPath(dropped);
        if (!suffixes.contains(QFileInfo(file).suffix().toLower()))
            continue;
        const QString folder = folderHolding(file);
        // Files dropped together with their new folder need no group of their own, as the folder
        // covers them.
        if (isWithinAnyFolder(folder, library) || isWithinAnyFolder(folder, analysis.newFolders))
            analysis.knownDesignFiles.append(file);
        else
            outsideFiles[folder].append(file);
    }
    for (auto it = outsideFiles.cbegin(); it != outsideFiles.cend(); ++it)
        analysis.designFolderGroups.append({it.key(), it.value()});
    return analysis;
}

int countDesignFiles(const QString &folder, const QStringList &patterns, bool *truncated)
{
    return countDesignFiles(folder, patterns, truncated, CountTimeBudget);
}

int countDesignFiles(const QString &folder, const QStringList &patterns, bool *truncated,
                     std::chrono::milliseconds timeBudget)
{
    if (truncated)
        *truncated = false;
    const QSet<QString> suffixes = designSuffixSet(patterns);
    QElapsedTimer timer;
    timer.start();

    int count = 0;
    qint64 examined = 0;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        if (suffixes.contains(it.nextFileInfo().suffix().toLower()) && ++count >= MaxCountedDesigns) {
            if (truncated)
                *truncated = true;
            break;
        }
        // The clock is read at entries 512, 1024 and so on, counting files of every kind. A folder
        // with fewer files is therefore counted in full, however long it takes.
        if (++examined % EntriesPerTimeCheck == 0 && timer.elapsed() > timeBudget.count()) {
            // If time runs out on the very last file, the count is still complete.
            if (truncated)
                *truncated = it.hasNext();
            break;
        }
    }
    return count;
}

QSharedPointer<IFile> findLibraryFile(const QList<QSharedPointer<IFile>> &files, const QString &path)
{
    const QString cleaned = cleanPath(path);
    for (const QSharedPointer<IFile> &file : files) {
        if (file->path() == cleaned)
            return file;
    }
    const QFileInfo target(cleaned);
    const QString canonical = target.canonicalFilePath();
    // The canonical path is empty when the file does not exist, and an empty one must not match
    // records whose files are gone too.
    if (canonical.isEmpty())
        return {};
    const QString name = target.fileName();
    for (const QSharedPointer<IFile> &file : files) {
        const QFileInfo candidate(file->path());
        // The cheap name comparison comes first, so that only records with the same file name are
        // resolved on disk.
        if (candidate.fileName().compare(name, Qt::CaseInsensitive) == 0 && candidate.canonicalFilePath() == canonical)
            return file;
    }
    return {};
}

QString dropFolderDisplayName(const QString &folder)
{
    return folderDisplayName(folder);
}
