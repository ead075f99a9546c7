/*
 * Small stateless helpers for the render server: they encode previews as PNG, judge a design by
 * its suffix, reduce a path to its name and describe a design for the log.
 */
#include "previews/rendersupport.h"

#include "embroidery/embroideryio.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>

// Any failure gives an empty array, which finishJob() turns into a failed reply.
QByteArray encodePng(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return {};
    QImageWriter writer(&buffer, "png");
    writer.setCompression(11);
    if (!writer.write(image))
        return {};
    buffer.close();
    return bytes;
}

bool isSupportedDesignSuffix(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix.isEmpty())
        return false;
    static const QStringList patterns = Embroidery::EmbroideryIO::supportedFilePatterns();
    return patterns.contains(QStringLiteral("*.") + suffix, Qt::CaseInsensitive);
}

QString describeDesignForLog(const QString &fileName, const QByteArray &data)
{
    const QString suffix = QFileInfo(fileName).suffix();
    QString text = suffix.isEmpty() ? QStringLiteral("(no suffix)") : QLatin1Char('.') + suffix.toLower();
    // Only four bytes are shown: "Rose.PES" with a hash starting 1a2b3c4d gives ".pes 1a2b3c4d".
    if (!data.isEmpty())
        text += QLatin1Char(' ') + QString::fromLatin1(data.left(4).toHex());
    return text;
}

QString lastPathComponent(const QString &name)
{
    // Either separator counts, whichever comes last; a name ending in one gives an empty result.
    const qsizetype slash = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    return slash < 0 ? name : name.mid(slash + 1);
}
