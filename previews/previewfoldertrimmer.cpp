#include "previews/previewfoldertrimmer.h"

#include "library/ifile.h"
#include "previews/previewfoldersize.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <algorithm>

namespace {

constexpr qint64 BytesPerMegabyte = 1024 * 1024;

struct PreviewEntry
{
    QByteArray key;
    qint64 modifiedMs = 0;
};

// The PNG files directly in the folder, each with the digest its name spells.
QList<PreviewEntry> listPreviews(const QString &folder)
{
    QList<PreviewEntry> entries;
    const QDir dir(folder, QStringLiteral("*.png"), QDir::NoSort, QDir::Files);
    for (const QFileInfo &info : dir.entryInfoList()) {
        const QString name = info.fileName();
        entries.append({QByteArray::fromHex(name.left(name.size() - 4).toUtf8()),
                        info.lastModified().toMSecsSinceEpoch()});
    }
    return entries;
}

} // namespace

PreviewFolderTrimmer::PreviewFolderTrimmer(int maxMegabytes)
    : maxMegabytes(maxMegabytes)
{
}

QSet<QByteArray> PreviewFolderTrimmer::folderKeys()
{
    QSet<QByteArray> keys;
    for (const PreviewEntry &entry : listPreviews(m_settings.previewFilePath(QByteArray())))
        keys.insert(entry.key);
    return keys;
}

int PreviewFolderTrimmer::removeOrphans(const QList<QSharedPointer<IFile>> &files)
{
    QSet<QByteArray> used;
    used.reserve(files.size());
    for (const QSharedPointer<IFile> &file : files) {
        const QByteArray digest = file->contentHash();
        if (!digest.isEmpty())
            used.insert(digest);
    }

    const QString folder = m_settings.previewFilePath(QByteArray());
    if (maxMegabytes != 0 && maxMegabytes >= previewFolderSize(folder) / BytesPerMegabyte)
        return 0;

    // One entry per orphaned digest, at the time of its oldest file (upper-
    // and lower-case names of one digest count once).
    QHash<QByteArray, qint64> orphans;
    for (const PreviewEntry &entry : listPreviews(folder)) {
        if (used.contains(entry.key))
            continue;
        const auto known = orphans.constFind(entry.key);
        if (known == orphans.cend() || entry.modifiedMs < known.value())
            orphans.insert(entry.key, entry.modifiedMs);
    }
    QList<QByteArray> oldestFirst = orphans.keys();
    std::sort(oldestFirst.begin(), oldestFirst.end(), [&orphans](const QByteArray &a, const QByteArray &b) {
        return orphans.value(a) < orphans.value(b);
    });
    for (const QByteArray &key : std::as_const(oldestFirst)) {
        // A name without hex digits spells no digest; its path would be the
        // folder itself.
        if (!key.isEmpty())
            QFile::remove(m_settings.previewFilePath(key));
    }
    return int(orphans.size());
}
