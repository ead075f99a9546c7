/*
 * Turns a SEW file into a pattern: threads come from the colour list at the current read position,
 * stitches from a fixed offset, and an end point closes the design. Each stitch record's control
 * byte decides which kind of point is added.
 */
#include "embroidery/sewreader.h"

#include "embroidery/bytepairrecords.h"
#include "embroidery/embthreadjanome.h"

namespace Embroidery {

namespace {

constexpr int StitchStart = 0x1D78;

} // namespace

SewReader::SewReader()
    : EmbReader(QStringLiteral("sew"))
{
}

SewReader::~SewReader() = default;

void SewReader::parse()
{
    readSewColors();
    if (size() < StitchStart)
        throw IOException(QStringLiteral("SEW file too small for stitch block at 0x1D78."));
    // An absolute seek, so the length of the colour list does not affect where stitches begin.
    seek(StitchStart);
    readSewStitches();
    m_pattern->addEnd();
}

void SewReader::readSewColors()
{
    const QList<QSharedPointer<EmbThread>> chart = EmbThreadJanome::palette();
    const int count = readInt16LE();
    // The stored index is 0 to 65535, so the remainder always falls inside the chart.
    for (int i = 0; i < count; ++i)
        m_pattern->addThread(chart[readInt16LE() % chart.size()]);
}

void SewReader::readSewStitches()
{
    EmbPattern &pattern = *m_pattern;
    readBytePairRecords(*this, pattern, QStringLiteral("Unexpected end of file."), CutControlRecord::EndsRecords,
                        [](EmbPattern::PointAppender &points, int control, int x, int y) {
                            // Tested first and by bit, so any odd control value, such as 0x03,
                            // changes colour and its x and y go unused. The moves below negate y.
                            if (control & 0x01)
                                points.addInPlace(ColorChange);
                            else if (control == 0x02 || control == 0x04)
                                points.addRelative(x, -y, Jump);
                            else if (control == 0x10)
                                points.addRelative(x, -y, Stitch);
                            else
                                return false;
                            return true;
                        });
}

} // namespace Embroidery
