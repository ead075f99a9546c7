#include "framework/core/filetools.h"

#include "framework/core/directoryscanner.h"
#include "framework/core/error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QSet>

namespace {

[[noreturn]] void throwFileError(const char *text, const QString &path, const QIODevice &file)
{
    throw Error(QCoreApplication::translate("FileTools", text).arg(path, file.errorString()), QString(), -1);
}

[[noreturn]] void throwWriteError(const QString &path, const QIODevice &file)
{
    throwFileError(QT_TRANSLATE_NOOP("FileTools", "Failed to write %1: %2"), path, file);
}

// Truncates and writes the file in place.
void writeInPlace(const QString &path, const QByteArray &data, bool textMode)
{
    FileTools::makeParentPath(path);
    QFile file(path);
    QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Truncate;
    if (textMode)
        mode |= QIODevice::Text;
    if (!file.open(mode))
        throwWriteError(path, file);
    if (file.write(data) != data.size())
        throwWriteError(path, file);
    file.close();
    if (file.error() != QFileDevice::NoError)
        throwWriteError(path, file);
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

void FileTools::writeFile(const QString &path, const QByteArray &data)
{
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
    // Leaving without commit discards the temporary file.
    if (file.write(data) != data.size() || file.error() != QFileDevice::NoError)
        throwWriteError(path, file);
    if (!file.commit())
        throwWriteError(path, file);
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
    const QDir source(sourceFolder);
    const QDir destination(destinationFolder);
    for (const QString &file : std::as_const(sourceFiles))
        copyFile(file, destination.absoluteFilePath(source.relativeFilePath(file)));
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
    const QFileInfo folder(folderPath);
    if (folder.isSymLink())
        return QFile::remove(folderPath);
    if (!folder.exists())
        return true;

    DirectoryScanner scanner;
    scanner.setIncludeHidden(true);
    const QDir dir(folderPath);
    const QList<QFileInfo> subfolders = scanner.subfolders(dir);
    for (const QFileInfo &subfolder : subfolders) {
        if (!removeDirectory(subfolder.absoluteFilePath()))
            return false;
    }
    const QList<QFileInfo> files = scanner.files(dir);
    for (const QFileInfo &file : files) {
        if (!QFile::remove(file.absoluteFilePath()))
            return false;
    }
    // Entries that are neither files nor folders (dangling links, pipes,
    // sockets) would otherwise keep the folder from going.
    const QFileInfoList others = dir.entryInfoList(QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &other : others) {
        if (!QFile::remove(other.absoluteFilePath()))
            return false;
    }
    return QDir().rmdir(folderPath);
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
    QSet<QString> expanded;
    for (qsizetype i = 0; i < work.size(); ++i) {
        const QString entry = work.at(i);
        const QFileInfo info(entry);
        if (info.isDir()) {
            // A link back up the tree would make the list grow for ever.
            const QString canonical = info.canonicalFilePath();
            if (expanded.contains(canonical))
                continue;
            expanded.insert(canonical);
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
