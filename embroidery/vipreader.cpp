/*
 * Decodes a design whose header gives the counts and section offsets, followed by a scrambled
 * colour list and three stitch sections. The counts and offsets are checked before they are used
 * to size a read or to seek. Colours are added to the pattern first, then the sections are
 * expanded by the helpers shared with HUS and added as stitches, and the end mark comes last.
 * Broken input leaves parse() as an IOException.
 */
#include "embroidery/vipreader.h"

#include "embroidery/husstitches.h"
#include "embroidery/ioexception.h"
#include "framework/core/glogstream.h"

namespace Embroidery {

namespace {

constexpr quint32 kMaxColors = 64;

// The VIP colour key, one byte per position in the colour list. Only the
// first 64 bytes are known, enough for 16 colours of four bytes; the rest are
// unknown and left 0.
constexpr int kKnownKeyBytes = 64;
// Four key bytes serve one colour: 64 / 4 = 16, so colours 0 to 15 can be unscrambled.
constexpr int kKnownColors = kKnownKeyBytes / 4;
constexpr quint8 kColorKey[256] = {
    0x2e, 0x82, 0xe4, 0x6f, 0x38, 0xa9, 0xdc, 0xc6, 0x7b, 0xb6, 0x28, 0xac, 0xfd, 0xaa, 0x8a, 0x4e,
    0x76, 0x2e, 0xf0, 0xe4, 0x25, 0x1b, 0x8a, 0x68, 0x4e, 0x92, 0xb9, 0xb4, 0x95, 0xf0, 0x3e, 0xef,
    0xf7, 0x40, 0x24, 0x18, 0x39, 0x31, 0xbb, 0xe1, 0x53, 0xa8, 0x1f, 0xb1, 0x3a, 0x07, 0xfb, 0xcb,
    0xe6, 0x00, 0x81, 0x50, 0x0e, 0x40, 0xe1, 0x2c, 0x73, 0x50, 0x0d, 0x91, 0xd6, 0x0a, 0x5d, 0xd6,
};

} // namespace

VipReader::VipReader()
    : EmbReader(QStringLiteral("vip"))
{
}

VipReader::~VipReader() = default;

void VipReader::parse()
{
    const qint64 fileSize = size();
    readInt32LE(); // magic
    const int stitchCount = readInt32LE();
    const int colorCount = readInt32LE();
    // The cast folds two checks into one: a count of -1 becomes 4294967295 and fails as too large.
    if (quint32(colorCount) > kMaxColors)
        throw IOException(QStringLiteral("Invalid number of colors."));
    if (quint32(stitchCount) > kHusMaxStitches)
        throw IOException(QStringLiteral("Invalid number of stitches."));

    // These values are not used, but reading them moves the position on to the three offsets.
    for (int i = 0; i < 4; ++i)
        readInt16LE();
    const qint64 commandOffset = readInt32LE();
    const qint64 xOffset = readInt32LE();
    const qint64 yOffset = readInt32LE();
    if (fileSize > kHusMaxFileSize)
        throw IOException(QStringLiteral("File too large."));
    // The sections must follow one another in the order commands, x, y, so that no section has a
    // negative length.
    if (commandOffset < 0 || xOffset < commandOffset || yOffset < xOffset || yOffset > fileSize)
        throw IOException(QStringLiteral("Invalid section offsets."));
    char unused[8];
    if (readAvailable(unused, 8) < 8)
        throw IOException(QStringLiteral("Unexpected end of file."));
    readInt16LE();
    readInt32LE();

    // Each byte is scrambled with the key and the scrambled byte before it.
    const QByteArray scrambled = readData(4 * colorCount);
    const auto *in = reinterpret_cast<const uchar *>(scrambled.constData());
    for (int j = 0; j < colorCount; ++j) {
        // With 20 colours the loop stops here at j = 16 and the warning says 4 of 20.
        if (j == kKnownColors) {
            gWarning("VipReader") << "colours past the 16th are unknown;" << colorCount - j << "of" << colorCount
                                  << "colours get placeholder threads";
            break;
        }
        uchar rgb[3];
        for (int c = 0; c < 3; ++c) {
            const int i = 4 * j + c;
            // For j = 2 and c = 1, i is 9: byte 9 is combined with key byte 9 and scrambled byte
            // 8. The fourth byte of a colour is not stored, yet it still unscrambles the first
            // byte of the next one.
            rgb[c] = uchar(in[i] ^ kColorKey[i] ^ (i > 0 ? in[i - 1] : 0));
        }
        m_pattern->addThread(QSharedPointer<EmbThread>::create(rgb[0], rgb[1], rgb[2], QString(), QString(), QString(),
                                                               QString()));
    }

    seek(int(commandOffset));
    const HusStitchStreams streams = readHusSections(*this, xOffset, yOffset, stitchCount, stitchCount);
    // All three streams need an entry for each stitch; a shorter one fails here, before any stitch
    // is added.
    if (streams.commands.size() < stitchCount || streams.xs.size() < stitchCount || streams.ys.size() < stitchCount)
        throw IOException(QStringLiteral("Truncated stitch data."));

    addHusStitches(*m_pattern, streams, stitchCount, "VipReader");
    m_pattern->addEnd();
}

} // namespace Embroidery
