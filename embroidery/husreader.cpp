/*
 * Parses a HUS embroidery file front to back into m_pattern: header counts and section offsets
 * first, then thread colours picked by chart index, then the three stitch streams. The reads are
 * sequential, so their order is the file layout, and a failed check throws IOException.
 */
#include "embroidery/husreader.h"

#include "embroidery/embthreadhus.h"
#include "embroidery/husstitches.h"
#include "embroidery/ioexception.h"

namespace Embroidery {

HusReader::HusReader()
    : EmbReader(QStringLiteral("hus"))
{
}

HusReader::~HusReader() = default;

void HusReader::parse()
{
    const qint64 fileSize = size();
    readInt32LE(); // magic
    const int stitchCount = readInt32LE();
    const int colorCount = readInt32LE();
    if (fileSize > kHusMaxFileSize)
        throw IOException(QStringLiteral("File too large."));
    // The cast turns a negative count into at least 2147483648, so one comparison covers both
    // ends.
    if (quint32(stitchCount) > kHusMaxStitches)
        throw IOException(QStringLiteral("Invalid number of stitches."));
    if (colorCount < 0)
        throw IOException(QStringLiteral("Invalid number of colors."));

    for (int i = 0; i < 4; ++i)
        readInt16LE();
    const qint64 commandOffset = readInt32LE();
    const qint64 xOffset = readInt32LE();
    const qint64 yOffset = readInt32LE();
    char unused[8];
    if (readAvailable(unused, 8) < 8)
        throw IOException(QStringLiteral("Unexpected end of file."));
    readInt16LE();

    const QList<QSharedPointer<EmbThread>> chart = EmbThreadHus::palette();
    for (int i = 0; i < colorCount; ++i) {
        const int index = readInt16LE();
        if (index >= chart.size())
            throw IOException(QStringLiteral("HUS thread index out of range."));
        m_pattern->addThread(chart.at(index));
    }

    // The header takes 42 bytes plus 2 per colour, so with three colours commandOffset must be 48.
    // Ascending offsets keep the section lengths from going negative.
    if (commandOffset != pos() || commandOffset < 0 || xOffset < commandOffset || yOffset < xOffset
        || yOffset > fileSize)
        throw IOException(QStringLiteral("HUS section offsets out of range."));
    const HusStitchStreams streams = readHusSections(*this, xOffset, yOffset, stitchCount + 1, stitchCount);
    // Only the shortest stream must match stitchCount; longer ones pass.
    const qsizetype shortest = qMin(streams.commands.size(), qMin(streams.xs.size(), streams.ys.size()));
    if (shortest != stitchCount)
        throw IOException(QStringLiteral("HUS stitch count mismatch."));

    addHusStitches(*m_pattern, streams, stitchCount, "HusReader");
    m_pattern->addEnd();
}

} // namespace Embroidery
