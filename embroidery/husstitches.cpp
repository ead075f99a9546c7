#include "embroidery/husstitches.h"

#include "embroidery/embpattern.h"
#include "embroidery/husdecompressor.h"
#include "embroidery/readhelper.h"
#include "framework/core/glogstream.h"

#include <bitset>

namespace Embroidery {

namespace {

QByteArray expand(const QByteArray &section, int limit)
{
    // A limit of 0 would mean "no limit" to the decompressor; a stream may
    // always be one byte longer than the stitch count.
    return HusDecompressor::decompressHusSection(section, int(section.size()), qMax(1, limit));
}

} // namespace

HusStitchStreams readHusSections(ReadHelper &stream, qint64 xOffset, qint64 yOffset, int commandLimit, int axisLimit)
{
    const QByteArray commands = stream.readData(int(xOffset - stream.pos()));
    const QByteArray xs = stream.readData(int(yOffset - xOffset));
    const QByteArray ys = stream.readData(int(stream.size() - yOffset));
    return {expand(commands, commandLimit), expand(xs, axisLimit), expand(ys, axisLimit)};
}

void addHusStitches(EmbPattern &pattern, const HusStitchStreams &streams, int count, const char *logCategory)
{
    const auto *commands = reinterpret_cast<const uchar *>(streams.commands.constData());
    const auto *xs = reinterpret_cast<const uchar *>(streams.xs.constData());
    const auto *ys = reinterpret_cast<const uchar *>(streams.ys.constData());
    std::bitset<256> warned;
    for (int i = 0; i < count; ++i) {
        // The files store y upwards.
        const float x = float(ReadHelper::toInt8(xs[i]));
        const float y = -float(ReadHelper::toInt8(ys[i]));
        switch (commands[i]) {
        case 0x80:
            pattern.addStitchRelative(x, y);
            break;
        case 0x81:
            pattern.addJumpRelative(x, y);
            break;
        case 0x84:
            pattern.addColorChangeRelative(x, y);
            break;
        case 0x88:
            if (x != 0.0f || y != 0.0f)
                pattern.addJumpRelative(x, y);
            pattern.addTrim();
            break;
        case 0x90:
            pattern.addEndRelative(x, y);
            return;
        default:
            if (!warned.test(commands[i])) {
                warned.set(commands[i]);
                gWarning(logCategory) << "Unknown stitch command"
                                      << QStringLiteral("0x%1").arg(commands[i], 2, 16, QLatin1Char('0'))
                                      << "- reading it as a jump";
            }
            pattern.addJumpRelative(x, y);
            break;
        }
    }
}

} // namespace Embroidery
