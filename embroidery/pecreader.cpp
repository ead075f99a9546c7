/*
 * Reads one PEC section in a single forward pass: label, colour list, then stitches, each step
 * starting where the one before it stopped. Threads that are already in the pattern take
 * precedence over the chart colours, so a reader with its own header must store them before the
 * section is read. Stitch records use one or two bytes per axis and run until an end byte appears
 * where a record would start.
 */
#include "embroidery/pecreader.h"

#include "embroidery/embthreadpec.h"

#include <array>

namespace Embroidery {

namespace {

constexpr int labelSize = 16;
// Every colour list leaves the stitch stream at the same place, S + 528.
constexpr int colourAreaEnd = 464;
// Index bytes are reduced modulo this, so 70 picks entry 5. The palette must hold at least this
// many entries.
constexpr int chartSize = 65;

// A 12-bit two's complement value from a long record's two bytes.
int longValue(int high, int low)
{
    // The mask drops the form and mark bits in the upper half of the first byte. Bytes 0x8F 0xFE
    // give 0xFFE, which has its sign bit 0x800 set and becomes -2.
    const int value = ((high << 8) | low) & 0xFFF;
    return (value & 0x800) ? value - 0x1000 : value;
}

// A 7-bit two's complement value from a short record's byte.
int shortValue(int byte)
{
    // The range is -64 to 63: 0x3F stays 63, while 0x7F becomes -1.
    const int value = byte & 0x7F;
    return (value & 0x40) ? value - 0x80 : value;
}

constexpr int longForm = 0x80;
// Both marks lie above the four value bits of a long form's first byte, so they never mix with the
// coordinate.
constexpr int jumpMark = 0x10;
constexpr int trimMark = 0x20;

} // namespace

PecReader::PecReader(const QString &suffix)
    : EmbReader(suffix)
{
}

PecReader::~PecReader() = default;

void PecReader::parse()
{
    skip(8); // the magic, not checked
    readPecSection();
}

void PecReader::readPecSection()
{
    skip(3);
    const QString name = utf8UpToNul(readData(labelSize)).trimmed();
    if (!name.isEmpty())
        m_pattern->setName(name);

    skip(15);
    readInt8();
    readInt8();
    skip(12);

    // The byte is one less than the number of colours: 0 still means one index, and 255 means 256.
    const int n = readInt8();
    // A short colour list reads as chart index 0; only the stitches must be whole.
    QByteArray indices(n + 1, '\0');
    readAvailable(indices.data(), n + 1);
    readPecColors(indices, n + 1);

    // The 49 bytes up to and including n, the n + 1 indices, this skip and the 14 after it add up
    // to 528 for every n. As n is at most 255, the skip stays positive.
    skip(colourAreaEnd - n);
    skip(14);
    readPecStitches();
}

void PecReader::addChartThreads(const QByteArray &indices)
{
    const QList<QSharedPointer<EmbThread>> chart = EmbThreadPec::palette();
    for (const char index : indices)
        m_pattern->addThread(chart.at(quint8(index) % chartSize));
}

void PecReader::readPecColors(const QByteArray &indices, int count)
{
    const QList<QSharedPointer<EmbThread>> headerThreads = m_pattern->threads();
    if (headerThreads.isEmpty()) {
        addChartThreads(indices.left(count));
        return;
    }
    // With one thread per colour block, the header's list already fits and the indices are
    // ignored.
    if (headerThreads.size() == count)
        return;

    // The header's threads do not match the blocks one to one: give them out
    // by first use of each chart index, chart colours once they run out.
    const QList<QSharedPointer<EmbThread>> chart = EmbThreadPec::palette();
    // A repeated index gets the thread it was first given. Header threads A and B with indices 5,
    // 9, 5, 20 give A, B, A and chart entry 20.
    std::array<QSharedPointer<EmbThread>, chartSize> byIndex;
    qsizetype nextHeaderThread = 0;
    QList<QSharedPointer<EmbThread>> result;
    for (const char byte : indices.left(count)) {
        const int k = quint8(byte) % chartSize;
        if (!byIndex[k]) {
            byIndex[k] = nextHeaderThread < headerThreads.size() ? headerThreads[nextHeaderThread++] : chart.at(k);
        }
        result.append(byIndex[k]);
    }
    m_pattern->setThreads(result);
}

void PecReader::readPecStitches()
{
    for (;;) {
        const int b0 = readInt8();
        // Tested before the second byte is read, because the end byte may be the last one in the
        // data.
        if (b0 == 0xFF) {
            m_pattern->addEnd();
            return;
        }
        const int b1 = readInt8();
        // This pair has to be ruled out before the long form, since 0xFE also has bit 0x80 set and
        // would be read as an x value.
        if (b0 == 0xFE && b1 == 0xB0) {
            skip(1);
            m_pattern->addColorChange();
            continue;
        }

        int marks = 0;
        int x = 0;
        // The first byte of y: already read as b1 when x is short, still to be read when x is
        // long.
        int c0 = 0;
        if (b0 & longForm) {
            x = longValue(b0, b1);
            // Marks are collected from long bytes alone; in a short byte the same bits belong to
            // the value.
            marks = b0;
            c0 = readInt8();
        } else {
            x = shortValue(b0);
            c0 = b1;
        }
        int y = 0;
        if (c0 & longForm) {
            y = longValue(c0, readInt8());
            marks |= c0;
        } else {
            y = shortValue(c0);
        }

        // A record that carries both marks is a plain jump, without a trim.
        if (marks & jumpMark) {
            m_pattern->addJumpRelative(x, y);
        } else if (marks & trimMark) {
            m_pattern->addTrim();
            m_pattern->addJumpRelative(x, y);
        } else {
            m_pattern->addStitchRelative(x, y);
        }
    }
}

void PecReader::readPecGraphics(int count, int blockSize, int bytesPerRow)
{
    for (int i = 0; i < count; ++i) {
        // Checking before the read keeps the blocks already stored when the data is cut short, and
        // stops a negative size from reaching readData.
        if (blockSize < 0 || size() - pos() < blockSize)
            return;
        m_pattern->setMetadata(QStringLiteral("pec_graphic_%1").arg(i),
                               graphicToText(readData(blockSize), bytesPerRow));
    }
}

QString PecReader::utf8UpToNul(QByteArray bytes)
{
    const qsizetype nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    return QString::fromUtf8(bytes);
}

QString PecReader::graphicToText(const QByteArray &block, int bytesPerRow, QChar set, QChar clear)
{
    QString text;
    // Eight characters per byte and room for a line break after each, the most that one-byte rows
    // can need.
    text.reserve(block.size() * 9);
    for (qsizetype i = 0; i < block.size(); ++i) {
        // Breaks go between rows, with none after the last. A row width of 0 or less gives a
        // single line and never reaches the modulo.
        if (i > 0 && bytesPerRow > 0 && i % bytesPerRow == 0)
            text += QLatin1Char('\n');
        const quint8 byte = quint8(block[i]);
        for (int bit = 0; bit < 8; ++bit)
            text += (byte >> bit) & 1 ? set : clear;
    }
    return text;
}

} // namespace Embroidery
