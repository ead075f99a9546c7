#pragma once

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <functional>

// Whole-file and folder helpers. Failures are thrown as Error with a
// translated message naming the path as the caller gave it.
class FileTools
{
public:
    FileTools() = delete;

    // Who may read a file that writeFile() writes. Usual: a new file gets the
    // mode the umask leaves, a replaced one keeps its mode. OwnerOnly: the
    // file is the user's alone (0600), also when it replaces one that was
    // not, and a missing folder of the file is created as makePrivateFolder()
    // does.
    enum class Access { Usual, OwnerOnly };

    // Every caller reads in binary mode; text mode translates line ends.
    static QByteArray readFile(const QString &path, bool textMode = false);
    // Creates the file's folder, then replaces the file only once the whole
    // content is written: a failure leaves the previous file as it was. The
    // folder is synced after the replacement, and temporary files that an
    // interrupted earlier write of the file left beside it are removed.
    static void writeFile(const QString &path, const QByteArray &data, Access access = Access::Usual);
    // writeFile() for content made piece by piece, without holding it whole:
    // `produce` hands each piece to the function it is given, which writes it
    // at once. A throw from `produce` leaves the previous file as it was.
    using PieceWriter = std::function<void(QByteArrayView piece)>;
    static void writeFile(const QString &path, const std::function<void(const PieceWriter &write)> &produce,
                          Access access = Access::Usual);
    // Truncates and writes in place; not atomic.
    static void writeFileDirect(const QString &path, const QByteArray &data, bool textMode = false);
    // Not atomic; the copy gets the current time as modification time.
    static void copyFile(const QString &sourcePath, const QString &destinationPath);
    // Copies every file below the source (hidden entries skipped) to the same
    // relative place below the destination. Links to folders are not entered
    // on either side; a link in the destination is replaced, never written
    // through.
    static void copyDirectory(const QString &sourceFolder, const QString &destinationFolder);
    // Deletes in order; missing files are skipped, the first failure ends the run.
    static void deleteFiles(const QStringList &paths);
    // Removes the folder and everything in it; true also when nothing is
    // there. Links are removed themselves, never followed, so nothing outside
    // the folder is touched.
    static bool removeDirectory(const QString &folderPath);
    // For tests: called with an entry's path just before removeDirectory
    // acts on it, and again for a folder once it is empty, before it goes,
    // so a test can swap entries at those moments. Empty to remove.
    static void setRemovalHook(std::function<void(const QString &)> hook);
    // Renews the modification time without changing the content.
    static void touchFile(const QString &path);
    static void touchFiles(const QStringList &paths);
    // Creates the folder of a file with its missing parents; failures show
    // when the file itself is opened.
    static void makeParentPath(const QString &filePath);
    // Creates a missing folder with mode 0700, its missing parents with the
    // usual mode; an existing folder stays as it is. Failures show when a
    // file in it is opened.
    static void makePrivateFolder(const QString &folderPath);
    // The longest common start of all paths that ends with "/".
    static QString commonFolderPrefix(const QStringList &paths);
    // Files among the paths and, breadth-first, below the folders among them
    // whose names match a filter.
    static QStringList collectFiles(const QStringList &paths, const QStringList &nameFilters);
    // One name per path: the file name, or for file names shared by several
    // paths, just enough trailing folders to tell those paths apart.
    static QStringList uniqueDisplayNames(const QStringList &paths);
    // Anchored expression for a wildcard with "*" and "?"; brackets stay
    // character classes.
    static QRegularExpression wildcardToRegularExpression(const QString &pattern, Qt::CaseSensitivity sensitivity);

private:
    static void collectTreeFiles(const QString &folderPath, QStringList &result);
};
