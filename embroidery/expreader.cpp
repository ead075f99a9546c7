#include "embroidery/expreader.h"

#include "embroidery/ioexception.h"

namespace Embroidery {

ExpReader::ExpReader()
    : EmbReader(QStringLiteral("exp"))
{
}

ExpReader::~ExpReader() = default;

void ExpReader::parse()
{
    const auto unexpectedEnd = [] { return IOException(QStringLiteral("Unexpected end of file")); };
    char pair[2];
    while (!atEnd()) {
        if (readAvailable(pair, 2) < 2)
            throw unexpectedEnd();
        if (quint8(pair[0]) != 0x80) {
            m_pattern->addStitchRelative(toInt8(pair[0]), -toInt8(pair[1]));
            continue;
        }
        const int control = quint8(pair[1]);
        if (readAvailable(pair, 2) < 2)
            throw unexpectedEnd();
        const int x = toInt8(pair[0]);
        const int y = toInt8(pair[1]);
        if (control == 0x01) {
            m_pattern->addColorChange();
            if (x != 0 || y != 0)
                m_pattern->addJumpRelative(x, -y);
        } else if (control == 0x02) {
            m_pattern->addStitchRelative(x, -y);
        } else if (control == 0x04) {
            m_pattern->addJumpRelative(x, -y);
        } else if (control == 0x80) {
            m_pattern->addTrim();
        } else {
            break;
        }
    }
    m_pattern->addEnd();
}

} // namespace Embroidery
