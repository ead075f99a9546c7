/*
 * Walks folder trees and returns the files that pass the wildcard settings. scan() lists through
 * QDir and yields QFileInfo objects, while scanFilePaths() reads folders with readdir() and yields
 * bare paths. Both recurse through beginFolder(), which checks for cancellation, turns away
 * folders already entered and reports progress. The set of entered folders is made per call and
 * handed down the recursion, so the members hold settings alone. Within a folder the entries are
 * sorted, its files are added, and only then are its subfolders entered. The static searches,
 * subfoldersRecursive() and findFileRecursive(), use none of the settings.
 */
#include "framework/core/directoryscanner.h"

#include "framework/core/filetools.h"
#include "framework/core/folderidentity.h"
#include "framework/core/glogstream.h"
#include "framework/core/iabortcheck.h"
#include "framework/core/iprogresslistener.h"

#include <QCoreApplication>
#include <QFile>

#include <QStringDecoder>

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace {

// Counts the kept tail without the dots: a path of 40 characters is shown whole, one of 50 as
// "..." plus its last 40.
constexpr int MaxProgressPathLength = 40;

// Runs when a setting changes, so a scan matches ready expressions instead of compiling them per
// entry.
QList<QRegularExpression> compileWildcards(const QStringList &patterns)
{
    QList<QRegularExpression> compiled;
    compiled.reserve(patterns.size());
    for (const QString &pattern : patterns)
        compiled.append(FileTools::wildcardToRegularExpression(pattern, Qt::CaseInsensitive));
    return compiled;
}

// False for an empty list. Callers therefore test for an empty include list first, which means
// "everything", while an empty exclude list can be passed as it is.
bool anyMatches(const QList<QRegularExpression> &patterns, const QString &text)
{
    return std::any_of(patterns.cbegin(), patterns.cend(),
                       [&text](const QRegularExpression &pattern) { return pattern.match(text).hasMatch(); });
}

// Records a folder as entered; false when it was entered before, which only
// happens when a link leads back to it. A folder that cannot be resolved
// (it does not exist) is never skipped.
bool enterOnce(const QString &folderPath, QSet<FolderIdentity> &entered)
{
    const std::optional<FolderIdentity> identity = FolderIdentity::of(folderPath);
    if (!identity)
        return true;
    if (entered.contains(*identity))
        return false;
    entered.insert(*identity);
    return true;
}

// Names that are not valid UTF-8 cannot be represented in a QString, and the
// folder listing leaves them out without a word. True when the folder holds
// such a name; only names with bytes beyond ASCII need the check.
bool holdsUndecodableNames(const QString &folderPath)
{
    DIR *dir = ::opendir(QFile::encodeName(folderPath).constData());
    // A folder that cannot be opened is no finding here; scanFolder() looks into that case with
    // isUnlistableFolder().
    if (!dir)
        return false;
    bool found = false;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArrayView name(entry->d_name);
        // Pure ASCII is valid UTF-8 by definition, so the decoder is set up only for names with a
        // byte of 0x80 or above.
        if (std::all_of(name.begin(), name.end(), [](char c) { return (c & 0x80) == 0; }))
            continue;
        // Stateless makes a sequence cut off at the end of the name an error; otherwise the
        // decoder would hold it back and wait for more input.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // The decoder returns a lazy result and runs when that is converted to a QString. Without
        // this variable hasError() would have nothing to report.
        const QString decoded = decoder(name); // decoded only to learn whether it can be
        Q_UNUSED(decoded);
        if (decoder.hasError()) {
            found = true;
            // One such name settles the answer; leaving by break still reaches closedir().
            break;
        }
    }
    ::closedir(dir);
    return found;
}

// Plain case-insensitive order, as the user sees names; case-sensitive among
// equal names only to keep the order stable. Each name is taken once.
// ASCII names (most) compare by their lower-case bytes, which orders them as
// the case-insensitive comparison does, at a fraction of its cost.
struct NamedEntry
{
    QString name;
    QByteArray asciiFolded; // empty when the name has more than ASCII
    // Position in the caller's unsorted list, so that sorting moves these small records and the
    // caller finds its own data again.
    qsizetype index;

    static NamedEntry of(const QString &name, qsizetype index)
    {
        NamedEntry entry{name, QByteArray(), index};
        QByteArray folded(name.size(), Qt::Uninitialized);
        bool ascii = true;
        // Stops at the first character beyond ASCII; the partly filled buffer is then dropped and
        // asciiFolded stays empty.
        for (qsizetype c = 0; c < name.size() && ascii; ++c) {
            const char16_t code = name.at(c).unicode();
            ascii = code < 0x80;
            // Upper-case letters lie 0x20 below their lower-case forms: 'A' is 0x41 and becomes
            // 0x61, 'a'.
            folded[c] = char(code >= u'A' && code <= u'Z' ? code + 0x20 : code);
        }
        if (ascii)
            entry.asciiFolded = folded;
        return entry;
    }

    // The byte comparison needs both names in ASCII; a mixed pair falls back to QString. "a.txt"
    // and "A.txt" fold to the same bytes, so the names themselves decide and "A.txt" comes first.
    // Names that differ at all thus never tie, and the order does not depend on how the folder was
    // read.
    static bool before(const NamedEntry &a, const NamedEntry &b)
    {
        const int order = !a.asciiFolded.isEmpty() && !b.asciiFolded.isEmpty()
                              ? a.asciiFolded.compare(b.asciiFolded)
                              : QString::compare(a.name, b.name, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a.name < b.name;
    }
};

// The test of holdsUndecodableNames() for a single name. scanFolderPaths() applies it while
// reading, which saves it a second pass over the folder.
bool isValidUtf8(QByteArrayView name)
{
    if (std::all_of(name.begin(), name.end(), [](char c) { return (c & 0x80) == 0; }))
        return true;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder(name); // decoded only to learn whether it can be
    Q_UNUSED(decoded);
    return !decoder.hasError();
}

// What a folder entry is, links followed, as the listing of QDir and
// QFileInfo tell it; anything else (devices, pipes, sockets, dangling links)
// is neither.
enum class EntryKind { File, Folder, Other };

// The type that readdir() delivers answers for plain files and folders at no further cost. Only
// links, and file systems that report no type, need a stat().
EntryKind entryKind(const QByteArray &folder, const dirent *entry)
{
    switch (entry->d_type) {
    case DT_REG:
        return EntryKind::File;
    case DT_DIR:
        return EntryKind::Folder;
    case DT_LNK:
    case DT_UNKNOWN:
        break;
    default:
        return EntryKind::Other;
    }
    struct stat info;
    const QByteArray path = folder + '/' + entry->d_name;
    // stat() follows links, so a link to a folder counts as a folder. It fails for a dangling
    // link, and for an entry removed since it was read.
    if (::stat(path.constData(), &info) != 0)
        return EntryKind::Other;
    return S_ISREG(info.st_mode) ? EntryKind::File : S_ISDIR(info.st_mode) ? EntryKind::Folder : EntryKind::Other;
}

} // namespace

DirectoryScanner::DirectoryScanner() = default;

DirectoryScanner::DirectoryScanner(const QStringList &namePatterns, const QStringList &excludedNames)
    : m_includePatterns(compileWildcards(namePatterns))
    , m_excludedNames(excludedNames)
{
}

// The include list holds one pattern here and is never empty, so each file is tested against it.
DirectoryScanner::DirectoryScanner(const QString &namePattern)
    : m_includePatterns(compileWildcards(QStringList{namePattern}))
{
}

// Replaces the earlier patterns, those from setFileSuffixes() included; an empty list lets every
// file name through.
void DirectoryScanner::setIncludePatterns(const QStringList &patterns)
{
    m_includePatterns = compileWildcards(patterns);
}

// Suffixes come without the dot, since it is added here. This shares the include list with
// setIncludePatterns(), so the later call wins, and an empty list removes the restriction.
void DirectoryScanner::setFileSuffixes(const QStringList &suffixes)
{
    QStringList patterns;
    patterns.reserve(suffixes.size());
    for (const QString &suffix : suffixes)
        patterns.append(QStringLiteral("*.") + suffix);
    setIncludePatterns(patterns);
}

// Applies to files alone. A folder whose path matches is still entered, and its files are tested
// one by one; setExcludedNames() is what keeps the walk out of a folder.
void DirectoryScanner::setExcludePatterns(const QStringList &patterns)
{
    m_excludePatterns = compileWildcards(patterns);
}

// Checked for folders found during the walk, not for the folder a scan starts from.
void DirectoryScanner::setExcludedNames(const QStringList &names)
{
    m_excludedNames = names;
}

// Holds for folders as well as files: without it nothing below a hidden subfolder is found.
void DirectoryScanner::setIncludeHidden(bool include)
{
    m_includeHidden = include;
}

// Asked at the start of each folder, so the object must outlive every scan that uses it; null
// turns the check off.
void DirectoryScanner::setAbortCheck(IAbortCheck *check)
{
    m_abortCheck = check;
}

// Called during the scan from the scanning thread, so it must outlive the scan too; null turns
// reports off.
void DirectoryScanner::setProgressReceiver(IProgressListener *listener)
{
    m_progressListener = listener;
}

QList<QFileInfo> DirectoryScanner::scan(const QString &folderPath, QStringList *unlistableFolders) const
{
    // New for each call, so a second scan with the same object lists everything again.
    QSet<FolderIdentity> entered;
    QList<QFileInfo> result;
    scanFolder(folderPath, entered, result, unlistableFolders);
    return result;
}

QStringList DirectoryScanner::scanFilePaths(const QString &folderPath, QStringList *unlistableFolders) const
{
    QStringList paths;
    // opendir() fails on an empty path, so scanFolderPaths() would return nothing where scan()
    // lists the current folder.
    if (folderPath.isEmpty()) {
        // QDir reads an empty path as the current folder.
        const QList<QFileInfo> found = scan(folderPath, unlistableFolders);
        paths.reserve(found.size());
        for (const QFileInfo &file : found)
            paths.append(file.filePath());
        return paths;
    }
    QSet<FolderIdentity> entered;
    scanFolderPaths(folderPath, entered, paths, unlistableFolders);
    return paths;
}

// Applies the patterns and the hidden setting but neither descends, nor asks the abort check, nor
// reports progress.
QList<QFileInfo> DirectoryScanner::files(const QDir &dir) const
{
    QList<QFileInfo> result;
    const QFileInfoList entries = listing(dir);
    for (const QFileInfo &entry : entries) {
        if (isListedFile(entry))
            result.append(entry);
    }
    return result;
}

QList<QFileInfo> DirectoryScanner::subfolders(const QDir &dir) const
{
    QList<QFileInfo> result;
    const QFileInfoList entries = listing(dir);
    for (const QFileInfo &entry : entries) {
        if (isEnterable(entry))
            result.append(entry);
    }
    return result;
}

QStringList DirectoryScanner::subfoldersRecursive(const QString &folderPath)
{
    QSet<FolderIdentity> entered;
    // The start is marked first, so that a link leading back to it is not listed as one of its own
    // subfolders.
    enterOnce(folderPath, entered);
    QStringList result;
    collectSubfolders(folderPath, entered, result);
    return result;
}

QString DirectoryScanner::findFileRecursive(const QString &rootFolder, const QString &fileName)
{
    namespace fs = std::filesystem;
    const fs::path root(QFile::encodeName(QDir::toNativeSeparators(rootFolder)).toStdString());
    const std::string name = QFile::encodeName(QDir::toNativeSeparators(fileName)).toStdString();

    // Deliberately outside the protection below: a root that cannot even be
    // tested is the caller's problem.
    if (!fs::exists(root) || !fs::is_directory(root))
        return QString();

    try {
        // Linked folders are not followed without a further option, so this walk needs no record
        // of entered folders. Entries come in the file system's order, so which of several matches
        // is first is not fixed.
        for (fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied), end; it != end;
             ++it) {
            if (!it->is_regular_file())
                continue;
            const std::string &path = it->path().native();
            // Compares bytes, so case counts. For "/x/b/c.txt" (10) and "b/c.txt" (7) the
            // comparison starts at 3. The size test must come first, as the unsigned subtraction
            // would wrap for a shorter path.
            if (path.size() >= name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0)
                return QDir::fromNativeSeparators(QFile::decodeName(QByteArray::fromStdString(path)));
        }
    } catch (const std::exception &error) {
        // An error ends the walk, and the caller gets the same empty result as for no match.
        gWarning("DirectoryScanner") << "DirectoryScanner::findFileRecursive: unexpected error:" << error.what();
    }
    return QString();
}

QString DirectoryScanner::progressText(const QString &folderPath)
{
    const QString shown = folderPath.size() > MaxProgressPathLength
                              ? QStringLiteral("...") + folderPath.right(MaxProgressPathLength)
                              : folderPath;
    return QCoreApplication::translate("DirectoryScanner", "Scanning directory '%1'").arg(shown);
}

QFileInfoList DirectoryScanner::listing(const QDir &dir) const
{
    QDir::Filters filters = QDir::AllEntries;
    if (m_includeHidden)
        filters |= QDir::Hidden | QDir::System;
    // QDir need not sort, as NamedEntry::before decides the order here and in scanFolderPaths();
    // sharing it keeps both scans in step. "." and ".." can be among the entries and are dropped
    // by isEnterable().
    const QFileInfoList entries = dir.entryInfoList(filters, QDir::Unsorted);
    std::vector<NamedEntry> named;
    named.reserve(size_t(entries.size()));
    for (qsizetype i = 0; i < entries.size(); ++i)
        named.push_back(NamedEntry::of(entries.at(i).fileName(), i));
    std::sort(named.begin(), named.end(), NamedEntry::before);
    QFileInfoList sorted;
    sorted.reserve(entries.size());
    for (const NamedEntry &entry : named)
        sorted.append(entries.at(entry.index));
    return sorted;
}

// Exclusion wins: with "*.pes" included and "*old.pes" excluded, "/a/old.pes" is left out. The
// absolute path is built only when there is a pattern to test.
bool DirectoryScanner::isListedFile(const QFileInfo &entry) const
{
    if (!m_includePatterns.isEmpty() || !m_excludePatterns.isEmpty()) {
        const QString path = entry.absoluteFilePath();
        if (!m_includePatterns.isEmpty() && !anyMatches(m_includePatterns, path))
            return false;
        if (anyMatches(m_excludePatterns, path))
            return false;
    }
    return entry.isFile();
}

bool DirectoryScanner::isEnterable(const QFileInfo &entry) const
{
    if (!entry.isDir())
        return false;
    const QString name = entry.fileName();
    // ".." has to go, as it would lead the walk out of the starting folder into its parent.
    return name != QLatin1String(".") && name != QLatin1String("..") && !m_excludedNames.contains(name);
}

bool DirectoryScanner::beginFolder(const QString &folderPath, QSet<FolderIdentity> &entered) const
{
    // Checked once per folder: the folder being read is finished, then each one still waiting
    // returns here, and the files gathered so far remain in the result.
    if (m_abortCheck && m_abortCheck->abortState() != 0)
        return false;
    // A link back up the tree would otherwise make the walk endless.
    if (!enterOnce(folderPath, entered))
        return false;
    // Reported after both checks, so a folder that is turned away makes no progress step.
    if (m_progressListener)
        m_progressListener->step(progressText(folderPath));
    return true;
}

void DirectoryScanner::scanFolder(const QString &folderPath, QSet<FolderIdentity> &entered, QList<QFileInfo> &result,
                                  QStringList *unlistableFolders) const
{
    if (!beginFolder(folderPath, entered))
        return;

    const QFileInfoList entries = listing(QDir(folderPath));
    // QDir answers an empty list both for an empty folder and for one it
    // could not open; only the second needs a closer look.
    if (entries.isEmpty() && unlistableFolders && isUnlistableFolder(folderPath))
        unlistableFolders->append(folderPath);
    // Entries whose names cannot be decoded are skipped, but not silently.
    if (holdsUndecodableNames(folderPath)) {
        gWarning("DirectoryScanner") << "Names in" << folderPath
                                     << "are not valid UTF-8; those entries are skipped";
        if (unlistableFolders)
            unlistableFolders->append(folderPath);
    }
    // Held back until the loop is done, so that the folder's own files precede those of its
    // subfolders.
    QList<QFileInfo> folders;
    for (const QFileInfo &entry : entries) {
        if (isListedFile(entry))
            result.append(entry);
        else if (isEnterable(entry))
            folders.append(entry);
    }
    // filePath() keeps the form of the starting path, so a relative start gives relative results.
    for (const QFileInfo &folder : std::as_const(folders))
        scanFolder(folder.filePath(), entered, result, unlistableFolders);
}

// scanFolder() for paths alone, over the folder's own entries: a QFileInfo
// per entry costs a scan of a large library more than reading the folders.
// Same order, same choice of entries and the same reports.
void DirectoryScanner::scanFolderPaths(const QString &folderPath, QSet<FolderIdentity> &entered, QStringList &result,
                                       QStringList *unlistableFolders) const
{
    if (!beginFolder(folderPath, entered))
        return;

    // Entry paths as QDir makes them: the folder without a trailing slash.
    QString prefix = folderPath;
    // "/a/b//" becomes "/a/b" and then "/a/b/". The size test keeps the root "/" from being
    // emptied, and the check below keeps it from getting a second slash.
    while (prefix.size() > 1 && prefix.endsWith(u'/'))
        prefix.chop(1);
    if (!prefix.endsWith(u'/'))
        prefix += u'/';
    const QByteArray encodedFolder = QFile::encodeName(folderPath);
    DIR *dir = ::opendir(encodedFolder.constData());
    if (!dir) {
        // A path that does not exist, or is no folder, is not reported, only a folder that refuses
        // to open.
        if (unlistableFolders && isUnlistableFolder(folderPath))
            unlistableFolders->append(folderPath);
        return;
    }
    std::vector<NamedEntry> named;
    // Stays in reading order while `named` gets sorted; NamedEntry::index links the two.
    std::vector<EntryKind> kinds;
    bool undecodable = false;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArrayView name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        // A leading dot is what makes a name hidden on Unix, matching what QDir leaves out without
        // its Hidden filter.
        if (!m_includeHidden && name.startsWith('.'))
            continue;
        if (!isValidUtf8(name)) {
            // Only noted here, so the folder is reported once, however many such names it holds.
            undecodable = true;
            continue;
        }
        const EntryKind kind = entryKind(encodedFolder, entry);
        if (kind == EntryKind::Other)
            continue;
        // The index is the size of `kinds` before the push below, hence the position this entry's
        // kind is about to take. The two pushes must stay paired.
        named.push_back(NamedEntry::of(QFile::decodeName(name.toByteArray()), qsizetype(kinds.size())));
        kinds.push_back(kind);
    }
    ::closedir(dir);
    if (undecodable) {
        gWarning("DirectoryScanner") << "Names in" << folderPath
                                     << "are not valid UTF-8; those entries are skipped";
        if (unlistableFolders)
            unlistableFolders->append(folderPath);
    }
    std::sort(named.begin(), named.end(), NamedEntry::before);

    QStringList folders;
    for (const NamedEntry &entry : named) {
        const QString path = prefix + entry.name;
        if (kinds[size_t(entry.index)] == EntryKind::File) {
            if (isListedPath(path))
                result.append(path);
        } else if (!m_excludedNames.contains(entry.name)) {
            folders.append(path);
        }
    }
    // The folder was closed before this point, so a deep tree does not keep one open handle per
    // level.
    for (const QString &folder : std::as_const(folders))
        scanFolderPaths(folder, entered, result, unlistableFolders);
}

// The pattern half of isListedFile(), for a path already known to be a file. Changes to the
// matching rules must be made in both, or the two scans select different files.
bool DirectoryScanner::isListedPath(const QString &path) const
{
    if (m_includePatterns.isEmpty() && m_excludePatterns.isEmpty())
        return true;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (!m_includePatterns.isEmpty() && !anyMatches(m_includePatterns, absolute))
        return false;
    return !anyMatches(m_excludePatterns, absolute);
}

bool DirectoryScanner::isUnlistableFolder(const QString &folderPath)
{
    if (!QFileInfo(folderPath).isDir())
        return false;
    std::error_code error;
    // Constructing the iterator opens the folder, which is the whole test; with the error code
    // passed in, a refusal is recorded instead of thrown.
    const std::filesystem::directory_iterator listing(QFile::encodeName(folderPath).toStdString(), error);
    return bool(error);
}

void DirectoryScanner::collectSubfolders(const QString &folderPath, QSet<FolderIdentity> &entered,
                                         QStringList &result)
{
    const QDir dir(folderPath);
    const QStringList names = dir.entryList(QDir::AllDirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : names) {
        // Makes the results absolute even when the starting folder was given as a relative path.
        const QString path = dir.absoluteFilePath(name);
        if (!enterOnce(path, entered))
            continue;
        // Added before descending, which gives the pre-order: "a", "a/b", then "c".
        result.append(path);
        collectSubfolders(path, entered, result);
    }
}
