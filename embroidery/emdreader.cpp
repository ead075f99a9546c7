#include "embroidery/emdreader.h"

namespace Embroidery {

EmdReader::EmdReader()
    : EmbReader(QStringLiteral("emd"))
{
}

EmdReader::~EmdReader() = default;

void EmdReader::parse()
{
    skip(48);
    // The records run to the end of the data.
    const QByteArrayView records = readRest();
    const auto *bytes = reinterpret_cast<const uchar *>(records.data());
    const qsizetype count = records.size();
    {
        // One point per record at most, written straight into the point store.
        EmbPattern::PointAppender points(*m_pattern, int(count / 2) + 1);
        for (qsizetype i = 0; i + 1 < count; i += 2) {
            const int a = bytes[i];
            const int b = bytes[i + 1];
            if (a != 0x80) {
                points.addRelative(toInt8(a), -toInt8(b), Stitch);
            } else if (b == 0x2A) {
                points.addInPlace(ColorChange);
            } else if (b == 0x7D) {
                // a marker without a point
            } else if (b == 0x80 && i + 3 < count) {
                points.addRelative(toInt8(bytes[i + 2]), -toInt8(bytes[i + 3]), Jump);
                i += 2;
            } else if (b == 0xAD) {
                points.addInPlace(Trim);
            } else {
                break; // another control code, or a jump without its data bytes, ends the records
            }
        }
    }
    m_pattern->addEnd();
}

} // namespace Embroidery
