#include "app/rendercrashsuspects.h"

#include "interop/previewfiles.h"
#include "previews/quarantinelist.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace {

// The digests whose previews the folder holds, as raw MD5s: one listing, where
// a look at each design's PNG would cost as many file-system calls again.
QSet<QByteArray> storedPreviewDigests(const QString &previewsFolder)
{
    QSet<QByteArray> digests;
    QDirIterator files(previewsFolder, {QStringLiteral("*.png")}, QDir::Files);
    while (files.hasNext()) {
        files.next();
        const QByteArray hex = files.fileName().chopped(4).toLatin1();
        if (Interop::isPreviewDigest(std::string_view(hex.constData(), size_t(hex.size()))))
            digests.insert(QByteArray::fromHex(hex));
    }
    return digests;
}

bool fileIs(const QFileInfo &file, quint64 size, quint64 modificationDate)
{
    return file.exists() && quint64(file.size()) == size
        && quint64(file.lastModified().toSecsSinceEpoch()) == modificationDate;
}

} // namespace

QStringList renderCrashSuspects(const QList<StartupWindow::Design> &designs, const QString &previewsFolder)
{
    QuarantineList &quarantine = QuarantineList::instance();
    QHash<QString, QuarantineList::Entry> quarantinedAt;
    for (const QuarantineList::Entry &entry : quarantine.entries())
        quarantinedAt.insert(entry.path, entry);
    const QSet<QByteArray> stored = storedPreviewDigests(previewsFolder);

    QStringList suspects;
    for (const StartupWindow::Design &design : designs) {
        const QFileInfo file(design.path);
        const bool hasDigest = !design.contentHash.isEmpty();
        // A file that is not there was not read either; one that is there
        // but not as its digest was taken holds bytes of which nothing is
        // known.
        const bool changed = hasDigest && file.exists() && !fileIs(file, design.fileSize, design.modificationDate);
        const auto entry = quarantinedAt.constFind(design.path);
        const bool quarantined = (hasDigest && !changed && quarantine.containsHash(design.contentHash))
            || (entry != quarantinedAt.cend() && fileIs(file, quint64(entry->size), quint64(entry->mtime)));
        if (quarantined)
            continue;
        if (!hasDigest || changed || !stored.contains(design.contentHash) || (!design.hasDetails && file.isFile()))
            suspects.append(design.path);
    }
    return suspects;
}
