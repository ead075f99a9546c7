/*
 * Sums the sizes in a directory listing read afresh on each call.
 */
#include "previews/previewfoldersize.h"

#include <QDir>
#include <QFileInfo>

qint64 previewFolderSize(const QString &folder)
{
    // Left unsorted, since order cannot change the sum.
    QDir dir(folder, QStringLiteral("*.png"), QDir::NoSort, QDir::Files);
    qint64 total = 0;
    for (const QFileInfo &entry : dir.entryInfoList())
        total += entry.size();
    return total;
}
