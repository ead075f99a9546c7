#include "embroidery/sidecarcolours.h"

#include "embroidery/embpattern.h"
#include "framework/core/regularfile.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <sys/stat.h>

namespace Embroidery {

namespace {

// More colours than any design needs: such a file is not a colour list.
constexpr int maxSidecarColours = 1024;
// Far more than 1024 colours take in any of the text or record forms; only
// this much of a side file is ever read.
constexpr qint64 maxSidecarBytes = 1024 * 1024;

bool isPlausibleCount(qint64 count)
{
    return count >= 1 && count <= maxSidecarColours;
}

// Only a path that names its folder has a "beside": a bare file name would
// otherwise be resolved against the process's working directory.
bool namesFolder(const QString &path)
{
    return path.contains(QLatin1Char('/'));
}

// Most designs have no side file: asking whether one exists is a single
// system call on the encoded name, where opening it through QFile costs
// several allocations and an error text each time.
bool exists(const QByteArray &nativePath)
{
    struct stat status;
    return ::stat(nativePath.constData(), &status) == 0;
}

} // namespace

QSharedPointer<EmbThread> makeSidecarThread(int red, int green, int blue, const QString &path)
{
    auto thread = QSharedPointer<EmbThread>::create(red, green, blue, QString(), QString(), QString(), QString());
    thread->setDescription(thread->colorName());
    thread->setChart(QFileInfo(path).fileName());
    return thread;
}

QList<QSharedPointer<EmbThread>> readRawRgbColours(const QString &path)
{
    QList<QSharedPointer<EmbThread>> threads;
    // The size decides: a file too large for a colour list is never read.
    const std::optional<RegularFile> file = RegularFile::read(path, maxSidecarColours * 4);
    if (!file)
        return threads;
    const qint64 count = file->size / 4;
    if (!isPlausibleCount(count))
        return threads;
    const QByteArray bytes = file->bytes.left(count * 4);
    for (qsizetype i = 0; i + 3 < bytes.size(); i += 4) {
        threads.append(makeSidecarThread(quint8(bytes[i]), quint8(bytes[i + 1]), quint8(bytes[i + 2]), path));
    }
    return threads;
}

QList<QSharedPointer<EmbThread>> readColColours(const QString &path)
{
    QList<QSharedPointer<EmbThread>> threads;
    const std::optional<RegularFile> file = RegularFile::read(path, maxSidecarBytes);
    if (!file)
        return threads;
    QTextStream in(file->bytes);
    bool ok = false;
    const int count = in.readLine().trimmed().toInt(&ok, 10);
    if (!ok || !isPlausibleCount(count))
        return threads;
    for (int line = 0; line < count && !in.atEnd(); ++line) {
        const QStringList fields = in.readLine().trimmed().split(QLatin1Char(','));
        if (fields.size() < 4)
            continue;
        // A field that is not a number reads as 0, as toInt gives it.
        threads.append(makeSidecarThread(fields[1].toInt(nullptr, 10), fields[2].toInt(nullptr, 10),
                                         fields[3].toInt(nullptr, 10), path));
    }
    return threads;
}

QList<QSharedPointer<EmbThread>> readInfColours(const QString &path)
{
    QList<QSharedPointer<EmbThread>> threads;
    const std::optional<RegularFile> file = RegularFile::read(path, maxSidecarBytes);
    if (!file)
        return threads;
    QDataStream in(file->bytes);
    in.setByteOrder(QDataStream::BigEndian);
    quint32 ignored = 0;
    qint32 count = 0;
    in >> ignored >> ignored >> ignored >> count;
    if (in.status() != QDataStream::Ok || !isPlausibleCount(count))
        return threads;
    for (int i = 0; i < count && !in.atEnd(); ++i) {
        quint16 length = 0;
        quint16 unused = 0;
        quint8 red = 0;
        quint8 green = 0;
        quint8 blue = 0;
        // A record cut short still counts; what is missing reads as 0.
        in >> length >> unused >> red >> green >> blue;
        threads.append(makeSidecarThread(red, green, blue, path));
        if (length > 7)
            in.skipRawData(length - 7);
    }
    return threads;
}

void loadSidecarColours(const QSharedPointer<EmbPattern> &pattern, const QString &path)
{
    if (path.isEmpty() || !namesFolder(path))
        return;
    if (!pattern->threads().isEmpty() && !pattern->missingColors())
        return;

    // The design's folder and its name up to the last dot.
    const qsizetype nameStart = path.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype lastDot = path.lastIndexOf(QLatin1Char('.'));
    const QString base = path.left(lastDot >= nameStart ? lastDot : path.size());
    QByteArray candidate = QFile::encodeName(base);
    const qsizetype baseLength = candidate.size();
    candidate.reserve(baseLength + 4);
    using Reader = QList<QSharedPointer<EmbThread>> (*)(const QString &);
    static constexpr struct
    {
        const char *extension;
        Reader read;
    } sideFiles[] = {
        {".edr", readRawRgbColours},
        {".rgb", readRawRgbColours},
        {".col", readColColours},
        {".inf", readInfColours},
    };
    for (const auto &side : sideFiles) {
        candidate.resize(baseLength);
        candidate.append(side.extension);
        if (!exists(candidate))
            continue;
        const QList<QSharedPointer<EmbThread>> threads = side.read(base + QLatin1String(side.extension));
        if (!threads.isEmpty()) {
            pattern->setThreads(threads);
            return;
        }
    }
}

} // namespace Embroidery
