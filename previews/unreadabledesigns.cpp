#include "previews/unreadabledesigns.h"

#include "embroidery/embroideryio.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace UnreadableDesigns {

QString recordFileName(const QByteArray &digest, const QString &path)
{
    // The dot before the format keeps the name apart from an earlier
    // version's record of the digest, also for a path without a suffix.
    return QString::fromLatin1(digest.toHex()) + QLatin1Char('.') + Embroidery::EmbroideryIO::lowerSuffix(path)
           + QLatin1String(suffix);
}

QString recordPath(const QString &previewsFolder, const QByteArray &digest, const QString &path)
{
    return previewsFolder + recordFileName(digest, path);
}

void remember(const QString &previewsFolder, const QByteArray &digest, const QString &path, quint64 fileSize,
              quint64 modificationDate, const DesignFailure &failure)
{
    if (digest.isEmpty() || previewsFolder.isEmpty())
        return;
    // The disk writer makes the folder with the first preview; a library of
    // broken designs may never have one.
    QDir().mkpath(previewsFolder);
    QSaveFile record(recordPath(previewsFolder, digest, path));
    if (!record.open(QIODevice::WriteOnly))
        return;
    record.write(QByteArray::number(fileSize) + ' ' + QByteArray::number(modificationDate) + '\n'
                 + failure.toLine() + '\n');
    record.commit();
}

DesignFailure rememberedFailure(const QString &previewsFolder, const QByteArray &digest, const QString &path)
{
    return rememberedFailure(previewsFolder, digest, QStringList{path});
}

DesignFailure rememberedFailure(const QString &previewsFolder, const QByteArray &digest, const QStringList &paths)
{
    if (digest.isEmpty() || previewsFolder.isEmpty() || paths.isEmpty())
        return {};
    // One record for all the paths: they share the suffix.
    QFile record(recordPath(previewsFolder, digest, paths.first()));
    if (!record.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> lines = record.read(4096).split('\n');
    const QList<QByteArray> fields = lines.first().trimmed().split(' ');
    if (fields.size() != 2)
        return {};
    bool sizeOk = false;
    bool timeOk = false;
    const quint64 size = fields.at(0).toULongLong(&sizeOk);
    const quint64 time = fields.at(1).toULongLong(&timeOk);
    if (!sizeOk || !timeOk)
        return {};
    for (const QString &path : paths) {
        const QFileInfo file(path);
        if (file.exists() && quint64(file.size()) == size && quint64(file.lastModified().toSecsSinceEpoch()) == time)
            return DesignFailure::fromLine(lines.size() > 1 ? lines.at(1).trimmed() : QByteArray());
    }
    return {};
}

void forget(const QString &previewsFolder, const QByteArray &digest, const QString &path)
{
    if (!digest.isEmpty() && !previewsFolder.isEmpty())
        QFile::remove(recordPath(previewsFolder, digest, path));
}

} // namespace UnreadableDesigns
