#include "embroidery/xxxreader.h"

namespace Embroidery {

namespace {

constexpr int ColorCountOffset = 0x27;
constexpr int StitchEndOffset = 0xFC;
constexpr int StitchStart = 0x100;

} // namespace

XxxReader::XxxReader()
    : EmbReader(QStringLiteral("xxx"))
{
}

XxxReader::~XxxReader() = default;

void XxxReader::parse()
{
    seek(ColorCountOffset);
    const int colorCount = readInt16LE();
    seek(StitchEndOffset);
    // 64 bits: the offset is taken from the file and may be near the int limit.
    const qint64 stitchEnd = readInt32LE();
    seek(StitchStart);

    const qint64 end = (stitchEnd >= StitchStart && stitchEnd <= size()) ? stitchEnd : size();
    while (pos() < end) {
        if (!readXxxRecord())
            break;
    }
    m_pattern->addEnd();

    if (stitchEnd >= 0 && stitchEnd + 6 <= size())
        readXxxColors(stitchEnd + 6, colorCount);
}

bool XxxReader::readXxxRecord()
{
    const int first = readInt8();
    if (first == 0x7D || first == 0x7E) {
        const int x = toInt16(readInt16LE());
        const int y = toInt16(readInt16LE());
        m_pattern->addJumpRelative(x, -y);
        return true;
    }
    if (first != 0x7F) {
        const int second = readInt8();
        m_pattern->addStitchRelative(toInt8(first), -toInt8(second));
        return true;
    }

    const int control = readInt8();
    const int x = toInt8(readInt8());
    const int y = toInt8(readInt8());
    if (control == 0x01) {
        m_pattern->addJumpRelative(x, -y);
    } else if (control == 0x03) {
        m_pattern->addTrim();
        if (x != 0 || y != 0)
            m_pattern->addJumpRelative(x, -y);
    } else if (control == 0x08 || (control >= 0x0A && control <= 0x17)) {
        m_pattern->addColorChange();
    } else if (control == 0x18 || control == 0x7F) {
        return false;
    }
    return true;
}

void XxxReader::readXxxColors(qint64 tableOffset, int count)
{
    seek(int(tableOffset));
    for (int i = 0; i < count && size() - pos() >= 4; ++i) {
        const QRgb color = QRgb(readInt32BE()) & 0xFFFFFF;
        m_pattern->addThread(QSharedPointer<EmbThread>::create(color, QString(), QString(), QString(), QString()));
    }
}

} // namespace Embroidery
