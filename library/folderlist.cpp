#include "library/folderlist.h"

#include "library/naturalorder.h"
#include "library/pathhelpers.h"

QStringList cleanFolderPaths(const QStringList &folders)
{
    QStringList cleaned;
    cleaned.reserve(folders.size());
    for (const QString &folder : folders)
        cleaned.append(cleanPath(folder));
    return cleaned;
}

QStringList normalizeFolderList(const QStringList &folders)
{
    QStringList unique = folders;
    unique.removeDuplicates();
    naturalSort(unique);
    QStringList outermost;
    outermost.reserve(unique.size());
    for (const QString &folder : unique) {
        bool nested = false;
        for (const QString &other : unique) {
            if (isInsideFolder(folder, other)) {
                nested = true;
                break;
            }
        }
        if (!nested)
            outermost.append(folder);
    }
    return outermost;
}
