#pragma once

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

struct FolderIdentity;
class IAbortCheck;
class IProgressListener;

// Lists the files below a folder, depth-first, with name patterns, exclude
// patterns, folder names never entered, optional hidden entries, a progress
// step per folder and a cancel check. Patterns are wildcards matched
// case-insensitively against the whole absolute path, so a name pattern
// starts with "*". A plain value: copy it freely; the abort check and the
// progress listener are not owned.
class DirectoryScanner
{
public:
    DirectoryScanner();
    DirectoryScanner(const QStringList &namePatterns, const QStringList &excludedNames);
    explicit DirectoryScanner(const QString &namePattern);

    void setIncludePatterns(const QStringList &patterns);
    // "pes" selects "*.pes".
    void setFileSuffixes(const QStringList &suffixes);
    QList<QRegularExpression> includePatterns() const { return m_includePatterns; }
    void setExcludePatterns(const QStringList &patterns);
    QList<QRegularExpression> excludePatterns() const { return m_excludePatterns; }
    // Folder names never entered (exact, case-sensitive).
    void setExcludedNames(const QStringList &names);
    void setIncludeHidden(bool include);
    void setAbortCheck(IAbortCheck *check);
    void setProgressReceiver(IProgressListener *listener);

    // Files of the folder first, then those of each subfolder in name order.
    // A cancelled scan returns what it had gathered. A folder reached again
    // through a link is not listed twice. Folders that exist but could not be
    // listed (no permission, a failing share) yield nothing; they are added
    // to `unlistableFolders` when it is given, so that callers can tell them
    // from empty ones. So are folders holding names that are not valid UTF-8,
    // whose entries are skipped with a warning naming the folder.
    QList<QFileInfo> scan(const QString &folderPath, QStringList *unlistableFolders = nullptr) const;
    QStringList scanFilePaths(const QString &folderPath, QStringList *unlistableFolders = nullptr) const;
    // The files directly in one folder that pass the patterns.
    QList<QFileInfo> files(const QDir &dir) const;
    // The folders directly in one folder that may be entered.
    QList<QFileInfo> subfolders(const QDir &dir) const;

    // Every folder below the folder, pre-order, ignoring the settings.
    static QStringList subfoldersRecursive(const QString &folderPath);
    // The first regular file below the root whose path ends with the name
    // (which may carry leading folders); empty when there is none. Errors
    // while testing the root are thrown as std::filesystem errors, errors
    // during the walk are logged.
    static QString findFileRecursive(const QString &rootFolder, const QString &fileName);

private:
    // The progress text of one folder, long paths shortened to their end.
    static QString progressText(const QString &folderPath);
    QFileInfoList listing(const QDir &dir) const;
    bool isListedFile(const QFileInfo &entry) const;
    bool isEnterable(const QFileInfo &entry) const;
    // Whether the walk goes into the folder: not after an abort, not twice;
    // a folder entered is reported to the progress listener.
    bool beginFolder(const QString &folderPath, QSet<FolderIdentity> &entered) const;
    void scanFolder(const QString &folderPath, QSet<FolderIdentity> &entered, QList<QFileInfo> &result,
                    QStringList *unlistableFolders) const;
    void scanFolderPaths(const QString &folderPath, QSet<FolderIdentity> &entered, QStringList &result,
                         QStringList *unlistableFolders) const;
    bool isListedPath(const QString &path) const;
    // True for an existing folder that cannot be opened for listing.
    static bool isUnlistableFolder(const QString &folderPath);
    static void collectSubfolders(const QString &folderPath, QSet<FolderIdentity> &entered, QStringList &result);

    QList<QRegularExpression> m_includePatterns;
    QStringList m_excludedNames;
    QList<QRegularExpression> m_excludePatterns;
    bool m_includeHidden = false;
    IAbortCheck *m_abortCheck = nullptr;
    IProgressListener *m_progressListener = nullptr;
};
