/*
 * Answers questions about a folder by asking the file system on each call, keeping no state.
 */
#include "library/folderstate.h"

#include <QDirIterator>
#include <QFileInfo>

bool isMissingFolder(const QString &path)
{
    return !QFileInfo(path).isDir();
}

bool isFolderUnavailable(const QString &)
{
    return false;
}

bool isNonEmptyFolder(const QString &path)
{
    if (!QFileInfo(path).isDir())
        return false;
    // Without NoDotAndDotDot, the "." and ".." entries would make an empty folder look filled.
    const QDir::Filters filters = QDir::Dirs | QDir::Files | QDir::Drives | QDir::Hidden | QDir::NoDotAndDotDot;
    return QDirIterator(path, filters).hasNext();
}
