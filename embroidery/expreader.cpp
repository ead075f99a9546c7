/*
 * Reads EXP designs by passing a handler for control records to the shared byte-pair reader, then
 * closes the pattern with an end.
 */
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
    // The handler negates y in each move because the pattern's y axis runs opposite to the file's.
    readBytePairRecords(*this, pattern, QStringLiteral("Unexpected end of file"), CutControlRecord::Fails,
                        [](EmbPattern::PointAppender &points, int control, int x, int y) {
                            if (control == 0x01) {
                                points.addInPlace(ColorChange);
                                // A colour change may carry a move: x 3, y -2 adds the change,
                                // then a jump by 3, 2. A zero move adds no jump.
                                if (x != 0 || y != 0)
                                    points.addRelative(x, -y, Jump);
                            } else if (control == 0x02) {
                                points.addRelative(x, -y, Stitch);
                            } else if (control == 0x04) {
                                points.addRelative(x, -y, Jump);
                            } else if (control == 0x80) {
                                // The record's x and y are ignored here.
                                points.addInPlace(Trim);
                            } else {
                                // False reports a control code that this format does not handle.
                                return false;
                            }
                            return true;
                        });
    pattern.addEnd();
}

} // namespace Embroidery
