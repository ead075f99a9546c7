#include "framework/core/filetools.h"

#include "framework/core/directoryscanner.h"
#include "framework/core/error.h"
#include "framework/core/folderidentity.h"
#include "platform/entrypath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QSet>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

[[noreturn]] void throwFileError(const char *text, const QString &path, const QIODevice &file)
{
    throw Error(QCoreApplication::translate("FileTools", text).arg(path, file.errorString()), QString(), -1);
}

[[noreturn]] void throwWriteError(const QString &path, const QIODevice &file)
{
    throwFileError(QT_TRANSLATE_NOOP("FileTools", "Failed to write %1: %2"), path, file);
}

[[noreturn]] void throwSystemWriteError(const QString &path, int error)
{
    throw Error(QCoreApplication::translate("FileTools", "Failed to write %1: %2")
                    .arg(path, QString::fromLocal8Bit(std::strerror(error))),
                QString(), -1);
}

// A write that stops part-way (file too large, disk full) returns what it
// wrote without an error; writing the rest then fails with the system's
// reason, which is what the message must name.
void writeAll(QFileDevice &file, QByteArrayView data, const QString &path)
{
    qint64 done = 0;
    while (done < data.size()) {
        const qint64 count = file.write(data.constData() + done, data.size() - done);
        if (count <= 0)
            throwWriteError(path, file);
        done += count;
    }
}

// Truncates and writes the file in place. Unbuffered, so that every failure
// shows in write() with its reason rather than at close.
void writeInPlace(const QString &path, const QByteArray &data, bool textMode)
{
    FileTools::makeParentPath(path);
    QFile file(path);
    QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered;
    if (textMode)
        mode |= QIODevice::Text;
    if (!file.open(mode))
        throwWriteError(path, file);
    writeAll(file, data, path);
    file.close();
    if (file.error() != QFileDevice::NoError)
        throwWriteError(path, file);
}

class Descriptor
{
public:
    explicit Descriptor(int fd = -1)
        : m_fd(fd)
    {
    }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }
    bool isValid() const { return m_fd >= 0; }

private:
    int m_fd;
};

// The names in an opened folder, "." and ".." left out; false when it cannot
// be listed. Reads through a duplicate, so the caller's descriptor stays.
bool listNames(int folderFd, QList<QByteArray> &names)
{
    const int listFd = ::dup(folderFd);
    if (listFd < 0)
        return false;
    DIR *dir = ::fdopendir(listFd);
    if (!dir) {
        ::close(listFd);
        return false;
    }
    ::rewinddir(dir);
    errno = 0;
    while (const dirent *entry = ::readdir(dir)) {
        const char *name = entry->d_name;
        if (std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0)
            names.append(QByteArray(name));
    }
    const bool complete = errno == 0;
    ::closedir(dir);
    return complete;
}

std::function<void(const QString &)> &removalHook()
{
    static std::function<void(const QString &)> hook;
    return hook;
}

void callRemovalHook(const QString &path)
{
    if (const auto &hook = removalHook())
        hook(path);
}

bool removeEntryAt(int parentFd, const QByteArray &name, const QString &path);

bool removeContentsAt(int folderFd, const QString &folderPath)
{
    QList<QByteArray> names;
    if (!listNames(folderFd, names))
        return false;
    for (const QByteArray &name : std::as_const(names)) {
        if (!removeEntryAt(folderFd, name, folderPath + QLatin1Char('/') + QFile::decodeName(name)))
            return false;
    }
    return true;
}

// Everything happens relative to the descriptor of the parent that was
// opened without following links: an entry swapped for a link at any moment
// is removed as a link, and nothing behind it is reached.
bool removeEntryAt(int parentFd, const QByteArray &name, const QString &path)
{
    callRemovalHook(path);
    const Descriptor folder(
        ::openat(parentFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!folder.isValid()) {
        if (errno == ENOENT)
            return true;
        if (errno != ENOTDIR && errno != ELOOP)
            return false;
        // No folder (or a link): it goes itself.
        return ::unlinkat(parentFd, name.constData(), 0) == 0 || errno == ENOENT;
    }
    if (!removeContentsAt(folder.get(), path))
        return false;
    callRemovalHook(path);
    if (::unlinkat(parentFd, name.constData(), AT_REMOVEDIR) == 0 || errno == ENOENT)
        return true;
    // Replaced by something that is no folder since it was emptied.
    return errno == ENOTDIR && ::unlinkat(parentFd, name.constData(), 0) == 0;
}

// The destination file, created without following a link: a link standing
// in its place is removed first, and an existing entry is written only when
// it is a regular file.
void writeNewFileAt(int folderFd, const QByteArray &name, const QByteArray &data, const QString &path)
{
    struct stat status{};
    if (::fstatat(folderFd, name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(status.st_mode)
        && ::unlinkat(folderFd, name.constData(), 0) != 0)
        throwSystemWriteError(path, errno);
    int fd = ::openat(folderFd, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST) {
        fd = ::openat(folderFd, name.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            const bool regular = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
            if (!regular || ::ftruncate(fd, 0) != 0) {
                const int error = regular ? errno : EEXIST;
                ::close(fd);
                throwSystemWriteError(path, error);
            }
        }
    }
    if (fd < 0)
        throwSystemWriteError(path, errno);
    const Descriptor file(fd);
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t count = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (count < 0) {
            if (errno == EINTR)
                continue;
            throwSystemWriteError(path, errno);
        }
        done += count;
    }
}

// Opens (creating what is missing) each folder of the relative path below
// the root, never entering a link.
int openDestinationFolder(int rootFd, const QList<QByteArray> &folders, const QString &path)
{
    int fd = ::dup(rootFd);
    for (const QByteArray &folder : folders) {
        if (fd < 0)
            break;
        const Descriptor parent(fd);
        if (::mkdirat(parent.get(), folder.constData(), 0777) != 0 && errno != EEXIST)
            throwSystemWriteError(path, errno);
        fd = ::openat(parent.get(), folder.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    }
    if (fd < 0)
        throwSystemWriteError(path, errno);
    return fd;
}

// Whether the name is the file's own name followed by the six letters or
// digits of a temporary file beside it ("library.hlml.a1B2c3").
bool isTemporaryNameOf(const QByteArray &name, const QByteArray &fileName)
{
    if (name.size() != fileName.size() + 7 || !name.startsWith(fileName) || name.at(fileName.size()) != '.')
        return false;
    for (qsizetype i = fileName.size() + 1; i < name.size(); ++i) {
        const char c = name.at(i);
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

// After the new file has replaced the old one: the folder is synced, so that
// the replacement survives a power cut, and temporary files that an
// interrupted save of the same file left behind are removed (only regular
// files of this user).
void finishReplacement(const QString &path)
{
    const QFileInfo info(path);
    const Descriptor folder(::open(QFile::encodeName(info.absolutePath()).constData(),
                                   O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.isValid())
        return;
    ::fsync(folder.get());
    const QByteArray fileName = QFile::encodeName(info.fileName());
    QList<QByteArray> names;
    listNames(folder.get(), names);
    for (const QByteArray &name : std::as_const(names)) {
        if (!isTemporaryNameOf(name, fileName))
            continue;
        struct stat status{};
        if (::fstatat(folder.get(), name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode)
            && status.st_uid == ::geteuid())
            ::unlinkat(folder.get(), name.constData(), 0);
    }
}

// The names that tell apart paths sharing one file name: every path grows by
// one trailing part at a time, all in step, until no two are equal or the
// paths are used up.
QStringList distinguishingNames(const QStringList &paths)
{
    QList<QStringList> remaining;
    QList<QStringList> suffixes(paths.size());
    for (const QString &path : paths)
        remaining.append(path.split(QLatin1Char('/'), Qt::KeepEmptyParts));

    QStringList names(paths.size());
    for (;;) {
        bool grew = false;
        for (qsizetype i = 0; i < paths.size(); ++i) {
            if (remaining[i].isEmpty())
                continue;
            suffixes[i].prepend(remaining[i].takeLast());
            grew = true;
        }
        if (!grew)
            break;
        // Parts hold no "/", so joined names are equal exactly when the
        // part lists are.
        QSet<QString> seen;
        bool allDistinct = true;
        for (qsizetype i = 0; i < paths.size(); ++i) {
            names[i] = suffixes[i].join(QLatin1Char('/'));
            if (seen.contains(names[i]))
                allDistinct = false;
            seen.insert(names[i]);
        }
        if (allDistinct)
            break;
    }
    return names;
}

} // namespace

QByteArray FileTools::readFile(const QString &path, bool textMode)
{
    QFile file(path);
    QIODevice::OpenMode mode = QIODevice::ReadOnly;
    if (textMode)
        mode |= QIODevice::Text;
    if (!file.open(mode))
        throwFileError(QT_TRANSLATE_NOOP("FileTools", "Failed to load %1: %2"), path, file);
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throwFileError(QT_TRANSLATE_NOOP("FileTools", "Failed to read %1: %2"), path, file);
    return data;
}

void FileTools::writeFile(const QString &path, const QByteArray &data, Access access)
{
    writeFile(path, [&data](const PieceWriter &write) { write(data); }, access);
}

void FileTools::writeFile(const QString &path, const std::function<void(const PieceWriter &write)> &produce,
                          Access access)
{
    if (access == Access::OwnerOnly)
        makePrivateFolder(QFileInfo(path).absolutePath());
    else
        makeParentPath(path);
    // Without a temporary file beside the target the write is refused rather
    // than done in place, so the old file survives every failure.
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    // Unbuffered, so a short write shows in write()'s result: a buffered
    // write that fails part-way at commit time would still be committed,
    // truncated.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throwWriteError(path, file);
    // The temporary file takes the old file's place with its own mode, which
    // it took from the old file or from the umask.
    if (access == Access::OwnerOnly && !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner))
        throwWriteError(path, file);
    // Leaving without commit discards the temporary file.
    produce([&file, &path](QByteArrayView piece) { writeAll(file, piece, path); });
    if (file.error() != QFileDevice::NoError)
        throwWriteError(path, file);
    if (!file.commit())
        throwWriteError(path, file);
    finishReplacement(path);
}

void FileTools::writeFileDirect(const QString &path, const QByteArray &data, bool textMode)
{
    writeInPlace(path, data, textMode);
}

void FileTools::copyFile(const QString &sourcePath, const QString &destinationPath)
{
    writeInPlace(destinationPath, readFile(sourcePath), false);
}

void FileTools::copyDirectory(const QString &sourceFolder, const QString &destinationFolder)
{
    // Listed completely before the first copy, so that a destination inside
    // the source is not copied into itself again and again.
    QStringList sourceFiles;
    collectTreeFiles(sourceFolder, sourceFiles);
    if (sourceFiles.isEmpty())
        return;
    const QDir source(sourceFolder);
    const QDir destination(destinationFolder);
    // The destination folder itself is taken as named; below it, files are
    // created without following links and links to folders are never
    // entered, so nothing outside it is written.
    QDir().mkpath(destinationFolder);
    const Descriptor root(::open(QFile::encodeName(destinationFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!root.isValid())
        throwSystemWriteError(destinationFolder, errno);
    for (const QString &file : std::as_const(sourceFiles)) {
        const QString relative = source.relativeFilePath(file);
        const QString target = destination.absoluteFilePath(relative);
        const QByteArray content = readFile(file);
        QList<QByteArray> parts = QFile::encodeName(relative).split('/');
        const QByteArray name = parts.takeLast();
        const Descriptor folder(openDestinationFolder(root.get(), parts, target));
        writeNewFileAt(folder.get(), name, content, target);
    }
}

void FileTools::deleteFiles(const QStringList &paths)
{
    for (const QString &path : paths) {
        if (path.isEmpty())
            throw Error(QStringLiteral("Delete file: No name given"), QString(), -1);
        if (QFile::exists(path) && !QFile::remove(path))
            throw Error(QStringLiteral("%1: Failed to delete file").arg(path), QString(), -1);
    }
}

bool FileTools::removeDirectory(const QString &folderPath)
{
    // "link/" and "link/." name the link itself here.
    const QByteArray native = QFile::encodeName(Platform::entryPath(folderPath));
    if (native.isEmpty())
        return true; // names nothing, so nothing is there
    const qsizetype slash = native.lastIndexOf('/');
    const QByteArray parentPath = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : native.left(slash);
    const QByteArray name = slash < 0 ? native : native.mid(slash + 1);
    if (name.isEmpty() || name == "." || name == "..")
        return false;
    const Descriptor parent(::open(parentPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!parent.isValid())
        return errno == ENOENT || errno == ENOTDIR;
    struct stat status{};
    if (::fstatat(parent.get(), name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    // A file is no folder to remove; a link goes itself.
    if (!S_ISDIR(status.st_mode) && !S_ISLNK(status.st_mode))
        return false;
    return removeEntryAt(parent.get(), name, folderPath);
}

void FileTools::setRemovalHook(std::function<void(const QString &)> hook)
{
    removalHook() = std::move(hook);
}

void FileTools::touchFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return;
    const QByteArray first = file.read(1);
    file.seek(0);
    file.write(first);
}

void FileTools::touchFiles(const QStringList &paths)
{
    for (const QString &path : paths)
        touchFile(path);
}

void FileTools::makeParentPath(const QString &filePath)
{
    const QDir folder = QFileInfo(filePath).absoluteDir();
    if (!folder.exists())
        folder.mkpath(QStringLiteral("."));
}

void FileTools::makePrivateFolder(const QString &folderPath)
{
    const QString folder = QDir::cleanPath(QDir(folderPath).absolutePath());
    if (QFileInfo::exists(folder))
        return;
    QDir().mkpath(QFileInfo(folder).absolutePath());
    QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString FileTools::commonFolderPrefix(const QStringList &paths)
{
    if (paths.isEmpty())
        return QString();
    const QString &first = paths.first();
    QString result;
    for (qsizetype length = 1; length <= first.size(); ++length) {
        const QStringView candidate = QStringView(first).left(length);
        for (const QString &path : paths) {
            if (!path.startsWith(candidate))
                return result;
        }
        if (candidate.endsWith(QLatin1Char('/')))
            result = candidate.toString();
    }
    return result;
}

QStringList FileTools::collectFiles(const QStringList &paths, const QStringList &nameFilters)
{
    QStringList work = paths;
    QStringList result;
    QSet<FolderIdentity> expanded;
    for (qsizetype i = 0; i < work.size(); ++i) {
        const QString entry = work.at(i);
        const QFileInfo info(entry);
        if (info.isDir()) {
            // A link back up the tree would make the list grow for ever.
            const std::optional<FolderIdentity> identity = FolderIdentity::of(entry);
            if (identity && expanded.contains(*identity))
                continue;
            if (identity)
                expanded.insert(*identity);
            const QStringList names = QDir(entry).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Unsorted);
            for (const QString &name : names)
                work.append(entry + QLatin1Char('/') + name);
        } else if (QDir::match(nameFilters, info.fileName())) {
            result.append(QDir::cleanPath(entry));
        }
    }
    return result;
}

QStringList FileTools::uniqueDisplayNames(const QStringList &paths)
{
    QStringList fileNames;
    QHash<QString, QStringList> pathsByName;
    for (const QString &path : paths) {
        const QString name = QFileInfo(path).fileName();
        fileNames.append(name);
        pathsByName[name].append(path);
    }
    QHash<QString, QStringList> namesByFileName;
    for (auto it = pathsByName.cbegin(); it != pathsByName.cend(); ++it) {
        if (it.value().size() > 1)
            namesByFileName.insert(it.key(), distinguishingNames(it.value()));
    }
    QStringList result;
    QHash<QString, qsizetype> used;
    for (const QString &name : std::as_const(fileNames)) {
        const auto group = namesByFileName.constFind(name);
        result.append(group == namesByFileName.cend() ? name : group.value().at(used[name]++));
    }
    return result;
}

QRegularExpression FileTools::wildcardToRegularExpression(const QString &pattern, Qt::CaseSensitivity sensitivity)
{
    static const QString Special = QStringLiteral("$(){}\\+.^|");
    QString expression = QStringLiteral("^");
    for (const QChar c : pattern) {
        if (c == QLatin1Char('*'))
            expression += QLatin1String(".*");
        else if (c == QLatin1Char('?'))
            expression += QLatin1Char('.');
        else if (Special.contains(c))
            expression += QLatin1Char('\\') + c;
        else
            expression += c;
    }
    expression += QLatin1Char('$');
    return QRegularExpression(expression, sensitivity == Qt::CaseSensitive
                                              ? QRegularExpression::NoPatternOption
                                              : QRegularExpression::CaseInsensitiveOption);
}

void FileTools::collectTreeFiles(const QString &folderPath, QStringList &result)
{
    // The default scanner's order, but a link to a folder is never entered:
    // a walk that follows it leaves the tree.
    const DirectoryScanner scanner;
    const QDir dir(folderPath);
    const QList<QFileInfo> files = scanner.files(dir);
    for (const QFileInfo &file : files)
        result.append(file.filePath());
    const QList<QFileInfo> subfolders = scanner.subfolders(dir);
    for (const QFileInfo &subfolder : subfolders) {
        if (!subfolder.isSymLink())
            collectTreeFiles(subfolder.filePath(), result);
    }
}
