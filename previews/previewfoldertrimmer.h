#pragma once

#include "library/globalsettings.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QSharedPointer>

class IFile;

// Keeps the shared previews folder within its budget. The folder only grows
// by itself: designs that leave the library or change their content leave
// their old PNG behind. Once the folder is larger than the limit, every PNG
// that belongs to no design of the library goes, the oldest first. Another
// process may add files meanwhile; those written after the listing wait for
// the next run.
class PreviewFolderTrimmer
{
public:
    // Limit in MiB; 0 removes orphans whatever the folder's size.
    explicit PreviewFolderTrimmer(int maxMegabytes);

    // Returns the number of orphaned digests found (0 when within the limit).
    int removeOrphans(const QList<QSharedPointer<IFile>> &files);
    // The digests that have a PNG in the previews folder.
    QSet<QByteArray> folderKeys();

    int maxMegabytes = 0;

private:
    GlobalSettings m_settings;
};
