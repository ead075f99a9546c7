/*
 * Works on path text, with joinPath as the one rule for separators: the inside test and the
 * relative path both build on its prefix. The naming functions form a chain: the volume label
 * comes first, and without one the drive, "/" or the last component takes its place. The label
 * lookup is one replaceable function they share, so installing another changes their results at
 * once.
 */
#include "library/pathhelpers.h"

#include <QDir>
#include <QStorageInfo>

namespace {

QString storageLabel(const QString &rootPath)
{
    // QStorageInfo answers for the volume that holds the path, so a path that is not itself a
    // volume's root would get a foreign label; the comparison turns that into an empty text.
    const QStorageInfo storage(rootPath);
    if (!storage.isValid() || QDir::cleanPath(rootPath) != QDir::cleanPath(storage.rootPath()))
        return QString();
    return storage.name();
}

VolumeLabelLookup &labelLookup()
{
    static VolumeLabelLookup lookup;
    return lookup;
}

QString folderPrefix(const QString &folder)
{
    return joinPath(folder, QString());
}

} // namespace

QString joinPath(const QString &folder, const QString &name)
{
    if (folder.endsWith(u'/'))
        return folder + name;
    return folder + u'/' + name;
}

bool isInsideFolder(const QString &path, const QString &folder)
{
    // The closing "/" keeps neighbours apart: "/a/Emb2/x" does not lie in "/a/Emb", whose prefix
    // is "/a/Emb/".
    const QString prefix = folderPrefix(folder);
    return prefix.size() < path.size() && path.startsWith(prefix);
}

QString pathRelativeToFolder(const QString &path, const QString &folder)
{
    return path.mid(folderPrefix(folder).size());
}

QString driveOfRootPath(const QString &path)
{
    // A longer path is refused: "D:/Emb" gives an empty text, "D:/" gives "D:".
    if (path.size() != 2 && !(path.size() == 3 && path.at(2) == u'/'))
        return QString();
    const QChar letter = path.at(0);
    const bool isLetter = (letter >= u'A' && letter <= u'Z') || (letter >= u'a' && letter <= u'z');
    if (!isLetter || path.at(1) != u':')
        return QString();
    return path.left(2);
}

QString volumeLabelOfRoot(const QString &path)
{
    QString root;
    const QString drive = driveOfRootPath(path);
    if (!drive.isEmpty())
        root = drive + u'/';
    else if (path == QLatin1String("/"))
        root = path;
    else
        return QString();
    return labelLookup() ? labelLookup()(root) : storageLabel(root);
}

QString folderShortName(const QString &path)
{
    const QString label = volumeLabelOfRoot(path);
    if (!label.isEmpty())
        return label;
    const QString drive = driveOfRootPath(path);
    if (!drive.isEmpty())
        return drive;
    if (path == QLatin1String("/"))
        return path;
    return path.mid(path.lastIndexOf(u'/') + 1);
}

QString folderDisplayName(const QString &path)
{
    const QString label = volumeLabelOfRoot(path);
    const QString drive = driveOfRootPath(path);
    if (!label.isEmpty() && !drive.isEmpty())
        return QStringLiteral("%1 (%2)").arg(label, drive);
    return folderShortName(path);
}

QString folderDisplayPath(const QString &path)
{
    if (!volumeLabelOfRoot(path).isEmpty())
        return folderDisplayName(path);
    // Cut to two characters, since driveOfRootPath refuses anything longer than a root.
    if (!driveOfRootPath(path.left(2)).isEmpty()) {
        QString native = path;
        return native.replace(u'/', u'\\');
    }
    return QDir::toNativeSeparators(path);
}

QString cleanPath(const QString &path)
{
    // For "D:\" QDir may give "D:"; the three characters of the input show that a root was meant.
    // A bare "D:" stays as it is.
    QString slashed = path;
    slashed.replace(u'\\', u'/');
    const QString cleaned = QDir::cleanPath(slashed);
    // QDir keeps "X:/" only where drives exist; the library's paths keep it everywhere.
    if (cleaned.size() == 2 && !driveOfRootPath(cleaned).isEmpty() && slashed.size() > 2)
        return cleaned + u'/';
    return cleaned;
}

QStringList cleanPaths(const QStringList &paths)
{
    QStringList cleaned;
    cleaned.reserve(paths.size());
    for (const QString &path : paths)
        cleaned.append(cleanPath(path));
    return cleaned;
}

VolumeLabelLookup setVolumeLabelLookup(VolumeLabelLookup lookup)
{
    return std::exchange(labelLookup(), std::move(lookup));
}
