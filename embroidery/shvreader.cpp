#include "embroidery/shvreader.h"

#include "embroidery/embthreadshv.h"

#include <cmath>
#include <limits>

namespace Embroidery {

namespace {

// The length of a block without a colour entry: the rest of the design.
constexpr int UnboundedBlock = std::numeric_limits<int>::max();

} // namespace

ShvReader::ShvReader()
    : EmbReader(QStringLiteral("shv"))
{
}

ShvReader::~ShvReader() = default;

void ShvReader::parse()
{
    skip(86);
    skip(readInt8()); // design name
    const int width = readInt8();
    const int height = readInt8();
    // Preview image: two rows of pixels per byte row, and four bytes more.
    skip(width * int(std::ceil(height / 2.0)) + 4);
    readShvStitches(readShvColors());
    m_pattern->addEnd();
}

QMap<int, int> ShvReader::readShvColors()
{
    const QList<QSharedPointer<EmbThread>> chart = EmbThreadShv::palette();
    const int count = readInt8();
    skip(18);
    QMap<int, int> blockLengths;
    for (int i = 0; i < count; ++i) {
        const int length = readInt32BE();
        m_pattern->addThread(chart[readInt8() % chart.size()]);
        blockLengths.insert(i, length);
        skip(i == count - 1 ? 7 : 9);
    }
    return blockLengths;
}

void ShvReader::readShvStitches(const QMap<int, int> &blockLengths)
{
    int block = 0;
    qint64 used = 0;
    qint64 limit = blockLengths.value(0, 0);
    bool jumpMode = false;
    char pair[2];
    while (readAvailable(pair, 2) == 2) {
        // A block whose data is used up ends before the record that finds it so.
        if (used >= limit) {
            m_pattern->addColorChange();
            ++block;
            used = 0;
            limit = blockLengths.value(block, UnboundedBlock);
        }
        const int moveFlag = jumpMode ? Jump : Stitch;
        if (quint8(pair[0]) != 0x80) {
            m_pattern->addRelative(toInt8(pair[0]), toInt8(pair[1]), moveFlag);
            used += 1;
            continue;
        }
        const int control = quint8(pair[1]);
        if (control == 0x01) {
            const int x = toInt16(readInt16BE());
            const int y = toInt16(readInt16BE());
            m_pattern->addJumpRelative(x, y);
            jumpMode = true;
            used += 3;
        } else if (control == 0x02) {
            jumpMode = false;
            used += 1;
        } else if (control == 0x03) {
            used += 1;
        } else {
            m_pattern->addRelative(-128, toInt8(control), moveFlag);
            used += 2;
        }
    }
}

} // namespace Embroidery
