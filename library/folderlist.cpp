/*
 * Reduces a folder list to its outermost folders by testing each entry against the whole list.
 */
#include "library/folderlist.h"

#include "library/naturalorder.h"
#include "library/pathhelpers.h"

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
            // Each folder also meets itself here, so this relies on isInsideFolder() not counting
            // a folder as inside itself.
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
