/*
 * Turns the bytes of a DST design into pattern points, metadata and threads. The header is read
 * first and the stitch records after it; the order matters because both take from one stream, and
 * the records are simply whatever the header leaves. Each record gives a relative move from all
 * three bytes, while its last byte alone decides which kind of point is added.
 */
#include "embroidery/dstreader.h"

#include <QColor>
#include <QRegularExpression>

namespace Embroidery {

namespace {

constexpr int HeaderSize = 512;

// Bit k of b as 0 or 1.
int bit(quint8 b, int k)
{
    return (b >> k) & 1;
}

// One balanced-ternary digit: +1 for the first bit, -1 for the second.
int trit(quint8 b, int plusBit, int minusBit)
{
    return bit(b, plusBit) - bit(b, minusBit);
}

// The weights 1, 3, 9, 27 and 81 reach every whole number from -121 to 121. With b0 = 0x05 and the
// other bytes 0, bits 0 and 2 give 1 + 9 = 10.
inline int moveX(quint8 b0, quint8 b1, quint8 b2)
{
    return trit(b0, 0, 1) + 3 * trit(b1, 0, 1) + 9 * trit(b0, 2, 3) + 27 * trit(b1, 2, 3) + 81 * trit(b2, 2, 3);
}

inline int moveY(quint8 b0, quint8 b1, quint8 b2)
{
    return trit(b0, 6, 7) + 3 * trit(b1, 6, 7) + 9 * trit(b0, 4, 5) + 27 * trit(b1, 4, 5) + 81 * trit(b2, 4, 5);
}

} // namespace

DstReader::DstReader()
    : EmbReader(QStringLiteral("dst"))
{
}

DstReader::~DstReader() = default;

void DstReader::parse()
{
    readDstHeader();
    readDstStitches();
}

int DstReader::decodeX(quint8 b0, quint8 b1, quint8 b2)
{
    return moveX(b0, b1, b2);
}

int DstReader::decodeY(quint8 b0, quint8 b1, quint8 b2)
{
    return moveY(b0, b1, b2);
}

void DstReader::readDstHeader()
{
    // One spare zero byte so that a header without any NUL still ends.
    QByteArray header(HeaderSize + 1, '\0');
    readAvailable(header.data(), HeaderSize);
    const QString text = QString::fromUtf8(header.constData());

    static const QRegularExpression lineBreak(QStringLiteral("[\r\n]"));
    for (const QString &line : text.split(lineBreak, Qt::SkipEmptyParts)) {
        if (line.size() >= 3)
            readHeaderField(line);
    }
}

void DstReader::readHeaderField(const QString &line)
{
    // Key in the first two characters; the separator at index 2 is not checked.
    const QStringView key = QStringView(line).left(2);
    // A line of just three characters gives an empty value, which makes the setters below remove
    // the entry.
    const QString value = line.mid(3).trimmed();
    if (key == u"LA") {
        m_pattern->setName(value.left(16).trimmed());
    } else if (key == u"AU") {
        m_pattern->setAuthor(value);
    } else if (key == u"TC") {
        const QStringList parts = value.split(QLatin1Char(','));
        if (parts.size() == 3)
            m_pattern->addThread(QSharedPointer<EmbThread>::create(QColor(parts[0]).rgb(), parts[1], parts[2],
                                                                   QString(), QString()));
    }
}

void DstReader::readDstStitches()
{
    bool sequinMode = false;
    // The records run to the end of the data.
    const QByteArrayView records = readRest();
    const auto *bytes = reinterpret_cast<const quint8 *>(records.data());
    // One or two bytes left over at the end form no record and are ignored.
    for (qsizetype i = 0; i + 2 < records.size(); i += 3) {
        const quint8 b0 = bytes[i];
        const quint8 b1 = bytes[i + 1];
        const quint8 b2 = bytes[i + 2];
        const float x = moveX(b0, b1, b2);
        const float y = moveY(b0, b1, b2);
        // The masks go from the most bits to fewer: 0xF3 would also pass the three tests below and
        // 0xC3 the last two, so another order would misread an end as a colour change.
        if ((b2 & 0xF3) == 0xF3) {
            m_pattern->addEndRelative(x, y);
            return;
        }
        if ((b2 & 0xC3) == 0xC3) {
            m_pattern->addColorChangeRelative(x, y);
        } else if ((b2 & 0x43) == 0x43) {
            m_pattern->addSequinModeRelative(x, y);
            // The same record switches the mode on and off; between two of them a 0x83 record is
            // an eject instead of a jump.
            sequinMode = !sequinMode;
        } else if ((b2 & 0x83) == 0x83) {
            if (sequinMode)
                m_pattern->addSequinEjectRelative(x, y);
            else
                m_pattern->addJumpRelative(x, y);
        } else {
            m_pattern->addStitchRelative(x, y);
        }
    }
}

} // namespace Embroidery
