#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Rules for comparing, joining and naming the library's folder paths. Paths
// are absolute and use "/" as separator, the form in which the library stores
// them; all comparisons are case-sensitive. Only the volume-label lookup
// touches the file system.

// folder + name, with exactly one "/" between them unless the folder already
// ends with one; an empty name gives the folder's prefix (folder + "/").
QString joinPath(const QString &folder, const QString &name);
// True when the path starts with the folder's prefix and is longer than it;
// a folder is not inside itself.
bool isInsideFolder(const QString &path, const QString &folder);
// The path without the folder's prefix. Does not test that the path lies in
// the folder: callers test isInsideFolder first.
QString pathRelativeToFolder(const QString &path, const QString &folder);
// "X:" for a drive root ("X:" or "X:/"), else empty.
QString driveOfRootPath(const QString &path);
// The volume label of a drive root or of "/", else empty.
QString volumeLabelOfRoot(const QString &path);
// The label when known, else the drive of a drive root, else "/" for "/",
// else the last path component.
QString folderShortName(const QString &path);
// "Label (X:)" for a drive root with both, else folderShortName.
QString folderDisplayName(const QString &path);
// The path as people read it: folderDisplayName when a volume label is known,
// else the path with the separators of its kind ("\\" for a drive path such
// as D:/Emb, whatever this machine uses, the machine's own otherwise).
QString folderDisplayPath(const QString &path);

// Clean form of a path: backslashes become "/", then QDir::cleanPath (no
// repeated separators, "." and ".." resolved, no trailing "/"); a drive root
// keeps its "/". The one place where Windows-style separators are converted.
QString cleanPath(const QString &path);
// Every path in its clean form, order kept.
QStringList cleanPaths(const QStringList &paths);

// How volume labels are found: given "X:/" or "/", returns the label or an
// empty text. The default asks the storage that holds the path.
using VolumeLabelLookup = std::function<QString(const QString &rootPath)>;
// Installs a lookup (an empty one restores the default) and returns the
// previous one. GUI thread only; tests use it.
VolumeLabelLookup setVolumeLabelLookup(VolumeLabelLookup lookup);
