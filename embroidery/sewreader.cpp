#include "embroidery/sewreader.h"

#include "embroidery/embthreadjanome.h"
#include "embroidery/ioexception.h"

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
    seek(StitchStart);
    readSewStitches();
    m_pattern->addEnd();
}

void SewReader::readSewColors()
{
    const QList<QSharedPointer<EmbThread>> chart = EmbThreadJanome::palette();
    const int count = readInt16LE();
    for (int i = 0; i < count; ++i)
        m_pattern->addThread(chart[readInt16LE() % chart.size()]);
}

void SewReader::readSewStitches()
{
    char pair[2];
    while (!atEnd()) {
        if (readAvailable(pair, 2) < 2)
            throw IOException(QStringLiteral("Unexpected end of file."));
        if (quint8(pair[0]) != 0x80) {
            m_pattern->addStitchRelative(toInt8(pair[0]), -toInt8(pair[1]));
            continue;
        }
        const int control = quint8(pair[1]);
        // An escape cut off by the end of the file just ends the design.
        if (readAvailable(pair, 2) < 2)
            return;
        const int x = toInt8(pair[0]);
        const int y = toInt8(pair[1]);
        if (control & 0x01)
            m_pattern->addColorChange();
        else if (control == 0x02 || control == 0x04)
            m_pattern->addJumpRelative(x, -y);
        else if (control == 0x10)
            m_pattern->addStitchRelative(x, -y);
        else
            return;
    }
}

} // namespace Embroidery
