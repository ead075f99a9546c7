#include "embroidery/expreader.h"

#include "embroidery/bytepairrecords.h"

namespace Embroidery {

ExpReader::ExpReader()
    : EmbReader(QStringLiteral("exp"))
{
}

ExpReader::~ExpReader() = default;

void ExpReader::parse()
{
    EmbPattern &pattern = *m_pattern;
    readBytePairRecords(*this, pattern, QStringLiteral("Unexpected end of file"), CutControlRecord::Fails,
                        [&pattern](int control, int x, int y) {
                            if (control == 0x01) {
                                pattern.addColorChange();
                                if (x != 0 || y != 0)
                                    pattern.addJumpRelative(x, -y);
                            } else if (control == 0x02) {
                                pattern.addStitchRelative(x, -y);
                            } else if (control == 0x04) {
                                pattern.addJumpRelative(x, -y);
                            } else if (control == 0x80) {
                                pattern.addTrim();
                            } else {
                                return false;
                            }
                            return true;
                        });
    pattern.addEnd();
}

} // namespace Embroidery
