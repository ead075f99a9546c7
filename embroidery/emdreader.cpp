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
    char record[2];
    while (readAvailable(record, 2) == 2) {
        const int a = uchar(record[0]);
        const int b = uchar(record[1]);
        if (a != 0x80) {
            m_pattern->addStitchRelative(toInt8(a), -toInt8(b));
            continue;
        }
        if (b == 0x2A) {
            m_pattern->addColorChange();
        } else if (b == 0x7D) {
            // nothing to do
        } else if (b == 0x80) {
            if (readAvailable(record, 2) != 2)
                break;
            m_pattern->addJumpRelative(toInt8(uchar(record[0])), -toInt8(uchar(record[1])));
        } else if (b == 0xAD) {
            m_pattern->addTrim();
        } else {
            break; // any other control code ends the records
        }
    }
    m_pattern->addEnd();
}

} // namespace Embroidery
