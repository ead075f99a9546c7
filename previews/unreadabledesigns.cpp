#include "previews/unreadabledesigns.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace UnreadableDesigns {

QString recordPath(const QString &previewsFolder, const QByteArray &digest)
{
    return previewsFolder + QString::fromLatin1(digest.toHex()) + QLatin1String(suffix);
}

void remember(const QString &previewsFolder, const QByteArray &digest, quint64 fileSize, quint64 modificationDate,
              const DesignFailure &failure)
{
    if (digest.isEmpty() || previewsFolder.isEmpty())
        return;
    // The disk writer makes the folder with the first preview; a library of
    // broken designs may never have one.
    QDir().mkpath(previewsFolder);
    QSaveFile record(recordPath(previewsFolder, digest));
    if (!record.open(QIODevice::WriteOnly))
        return;
    record.write(QByteArray::number(fileSize) + ' ' + QByteArray::number(modificationDate) + '\n'
                 + failure.toLine() + '\n');
    record.commit();
}

DesignFailure rememberedFailure(const QString &previewsFolder, const QByteArray &digest, const QString &path)
{
    if (digest.isEmpty() || previewsFolder.isEmpty())
        return {};
    QFile record(recordPath(previewsFolder, digest));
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
    const QFileInfo file(path);
    if (!sizeOk || !timeOk || !file.exists() || quint64(file.size()) != size
        || quint64(file.lastModified().toSecsSinceEpoch()) != time)
        return {};
    return DesignFailure::fromLine(lines.size() > 1 ? lines.at(1).trimmed() : QByteArray());
}

void forget(const QString &previewsFolder, const QByteArray &digest)
{
    if (!digest.isEmpty() && !previewsFolder.isEmpty())
        QFile::remove(recordPath(previewsFolder, digest));
}

QByteArray digestFromFileName(const QString &fileName)
{
    if (!fileName.endsWith(QLatin1String(suffix)))
        return QByteArray();
    return QByteArray::fromHex(fileName.chopped(int(sizeof(suffix)) - 1).toLatin1());
}

} // namespace UnreadableDesigns
