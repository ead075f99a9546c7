#include "embroidery/husstitches.h"

#include "embroidery/embpattern.h"
#include "embroidery/husdecompressor.h"
#include "embroidery/readhelper.h"
#include "embroidery/stitchpositionsavx2.h"
#include "framework/core/glogstream.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Embroidery {

namespace {

// Expanded streams are needed only while their design is read. Fresh
// buffers for every design would cost more than the expanding itself: the
// allocator hands large blocks back to the system when they are freed, and
// touching new memory again faults in page after page. So each thread keeps
// its buffers for the next design, unless they grew very large.
struct StreamBuffers
{
    static constexpr qsizetype kKeptCapacity = 4 * 1024 * 1024;
    QByteArray commands;
    QByteArray xs;
    QByteArray ys;
};

QByteArrayView expand(QByteArrayView section, int limit, QByteArray &buffer)
{
    if (buffer.capacity() > StreamBuffers::kKeptCapacity)
        buffer = QByteArray();
    buffer.resize(0);
    // A limit of 0 would mean "no limit" to the decompressor; a stream may
    // always be one byte longer than the stitch count.
    HusDecompressor decompressor(section, &buffer, int(section.size()), 10, qMax(1, limit));
    decompressor.decompress();
    return buffer;
}

} // namespace

HusStitchStreams readHusSections(ReadHelper &stream, qint64 xOffset, qint64 yOffset, int commandLimit, int axisLimit)
{
    thread_local StreamBuffers buffers;
    const QByteArrayView commands = stream.readView(int(xOffset - stream.pos()));
    const QByteArrayView xs = stream.readView(int(yOffset - xOffset));
    const QByteArrayView ys = stream.readView(int(stream.size() - yOffset));
    return {expand(commands, commandLimit, buffers.commands), expand(xs, axisLimit, buffers.xs),
            expand(ys, axisLimit, buffers.ys)};
}

namespace {

bool isKnownCommand(uchar command)
{
    return command == 0x80 || command == 0x81 || command == 0x84 || command == 0x88 || command == 0x90;
}

// The flag of each command's point; unknown commands read as jumps and carry
// kUnknownCommand as well. A trim (0x88) that does not move stays in place.
constexpr int kUnknownCommand = 0x80;
constexpr std::array<quint8, 256> kCommandFlags = [] {
    std::array<quint8, 256> flags{};
    for (int command = 0; command < 256; ++command)
        flags[command] = quint8(Jump | kUnknownCommand);
    flags[0x80] = Stitch;
    flags[0x81] = Jump;
    flags[0x84] = ColorChange;
    flags[0x88] = Trim;
    flags[0x90] = End;
    return flags;
}();

// One warning per distinct unknown command before the end command.
void warnOfUnknownCommands(const uchar *commands, int count, const char *logCategory)
{
    std::bitset<256> warned;
    for (int i = 0; i < count && commands[i] != 0x90; ++i) {
        const uchar command = commands[i];
        if (isKnownCommand(command) || warned.test(command))
            continue;
        warned.set(command);
        gWarning(logCategory) << "Unknown stitch command" << QStringLiteral("0x%1").arg(command, 2, 16, QLatin1Char('0'))
                              << "- reading it as a jump";
    }
}

#if defined(__SSE2__)
// Sixteen consecutive positions from their int8 steps, as floats: the sums
// of steps 0..k in sixteen-bit lanes, added to the running position.
void sixteenPositions(__m128i steps, int &position, __m128 out[4])
{
    // Sign-extended to 16 bits, then summed in log steps within each half.
    __m128i low = _mm_srai_epi16(_mm_unpacklo_epi8(steps, steps), 8);
    __m128i high = _mm_srai_epi16(_mm_unpackhi_epi8(steps, steps), 8);
    low = _mm_add_epi16(low, _mm_slli_si128(low, 2));
    low = _mm_add_epi16(low, _mm_slli_si128(low, 4));
    low = _mm_add_epi16(low, _mm_slli_si128(low, 8));
    high = _mm_add_epi16(high, _mm_slli_si128(high, 2));
    high = _mm_add_epi16(high, _mm_slli_si128(high, 4));
    high = _mm_add_epi16(high, _mm_slli_si128(high, 8));
    const __m128i base = _mm_set1_epi32(position);
    const auto widen = [](__m128i v, bool upper) {
        const __m128i doubled = upper ? _mm_unpackhi_epi16(v, v) : _mm_unpacklo_epi16(v, v);
        return _mm_srai_epi32(doubled, 16);
    };
    const __m128i p0 = _mm_add_epi32(base, widen(low, false));
    const __m128i p1 = _mm_add_epi32(base, widen(low, true));
    const __m128i lowEnd = _mm_shuffle_epi32(p1, 0xFF);
    const __m128i p2 = _mm_add_epi32(lowEnd, widen(high, false));
    const __m128i p3 = _mm_add_epi32(lowEnd, widen(high, true));
    position = _mm_cvtsi128_si32(_mm_shuffle_epi32(p3, 0xFF));
    out[0] = _mm_cvtepi32_ps(p0);
    out[1] = _mm_cvtepi32_ps(p1);
    out[2] = _mm_cvtepi32_ps(p2);
    out[3] = _mm_cvtepi32_ps(p3);
}

// Sixteen records without a trim, one point each; allStitches when every
// command is a plain stitch.
void addSixteen(EmbPattern::PointAppender &points, const uchar *commands, const uchar *xs, const uchar *ys, int &x,
                int &y, int &unknown, bool allStitches)
{
    const __m128i xSteps = _mm_loadu_si128(reinterpret_cast<const __m128i *>(xs));
    // The files store y upwards: the y steps are summed as they are, and the
    // sums negated.
    const __m128i ySteps = _mm_loadu_si128(reinterpret_cast<const __m128i *>(ys));
    __m128 xf[4];
    __m128 yf[4];
    sixteenPositions(xSteps, x, xf);
    int negatedY = -y;
    sixteenPositions(ySteps, negatedY, yf);
    y = -negatedY;
    float *coordinates = points.nextCoordinates();
    for (int k = 0; k < 4; ++k) {
        // 0 - p: exactly -p, and +0 for 0, as the integer sums give.
        const __m128 up = _mm_sub_ps(_mm_setzero_ps(), yf[k]);
        _mm_storeu_ps(coordinates + 8 * k, _mm_unpacklo_ps(xf[k], up));
        _mm_storeu_ps(coordinates + 8 * k + 4, _mm_unpackhi_ps(xf[k], up));
    }
    DataPoints::StoredFlag *flags = points.nextFlags();
    if (allStitches) {
        _mm_storeu_si128(reinterpret_cast<__m128i *>(flags), _mm_set1_epi8(char(Stitch)));
    } else {
        for (int k = 0; k < 16; ++k) {
            const int flag = kCommandFlags[commands[k]];
            unknown |= flag;
            flags[k] = DataPoints::StoredFlag(flag & ~kUnknownCommand);
        }
    }
    points.addWritten(16, float(x), float(y));
}
#endif

} // namespace

void addHusStitches(EmbPattern &pattern, const HusStitchStreams &streams, int count, const char *logCategory)
{
    const auto *commands = reinterpret_cast<const uchar *>(streams.commands.constData());
    const auto *xs = reinterpret_cast<const uchar *>(streams.xs.constData());
    const auto *ys = reinterpret_cast<const uchar *>(streams.ys.constData());
    // The records up to the end command, if there is one.
    const auto *endCommand = static_cast<const uchar *>(std::memchr(commands, 0x90, size_t(qMax(0, count))));
    const int records = endCommand ? int(endCommand - commands) : count;
    // A trim may add a jump before it: room for both, and for the end the
    // reader adds (which also leaves the one point of slack that
    // addRelativeMaybeTrim writes).
    const int trims = DataPoints::countBytes(commands, count, 0x88);
    int unknown = 0;
    {
        EmbPattern::PointAppender points(pattern, count + trims + 1);
        const auto add = [&](int i, float x, float y) {
            const uchar command = commands[i];
            const int flag = kCommandFlags[command];
            unknown |= flag;
            // A trim that moves is a jump there, then the trim.
            const bool movingTrim = command == 0x88 && (xs[i] | ys[i]) != 0;
            points.addAtMaybeTrim(x, y, movingTrim ? int(Jump) : flag & ~kUnknownCommand, movingTrim);
        };
        // The files store y upwards. Positions are summed as integers, which
        // gives the float sums exactly while no sum can reach 2^24; the
        // float additions take over past that. Integer sums do not wait for
        // the float adder's latency at every point.
        const bool wide = canWriteStitchPositionsWide();
        constexpr int kChunk = 4096;
        constexpr float kExactBelow = float((1 << 24) - 128 * kChunk);
        for (int begin = 0; begin < records; begin += kChunk) {
            const int end = qMin(records, begin + kChunk);
            const float startX = points.x();
            const float startY = points.y();
            // (A start of -0 would stay -0 under float sums of zeros.)
            const auto exact = [](float v) {
                return std::fabs(v) < kExactBelow && v == std::trunc(v) && !(v == 0 && std::signbit(v));
            };
            if (exact(startX) && exact(startY)) {
                int x = int(startX);
                int y = int(startY);
                for (int i = begin; i < end;) {
#if defined(__SSE2__)
                    // Thirty-two plain stitches at a time where the processor can.
                    if (wide && i + 32 <= end) {
                        const __m128i plain = _mm_set1_epi8(char(0x80));
                        const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i *>(commands + i));
                        const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i *>(commands + i + 16));
                        if (_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(first, plain), _mm_cmpeq_epi8(second, plain)))
                            == 0xFFFF) {
                            writeThirtyTwoStitchPositions(xs + i, ys + i, x, y, points.nextCoordinates());
                            std::memset(points.nextFlags(), Stitch, 32);
                            points.addWritten(32, float(x), float(y));
                            i += 32;
                            continue;
                        }
                    }
                    // Sixteen records without a trim at a time.
                    if (i + 16 <= end) {
                        const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i *>(commands + i));
                        if (_mm_movemask_epi8(_mm_cmpeq_epi8(sixteen, _mm_set1_epi8(char(0x88)))) == 0) {
                            const bool allStitches
                                = _mm_movemask_epi8(_mm_cmpeq_epi8(sixteen, _mm_set1_epi8(char(0x80)))) == 0xFFFF;
                            addSixteen(points, commands + i, xs + i, ys + i, x, y, unknown, allStitches);
                            i += 16;
                            continue;
                        }
                    }
#endif
                    // A group with a trim, or the last records, one at a time.
                    for (const int groupEnd = qMin(end, i + 16); i < groupEnd; ++i) {
                        x += qint8(xs[i]);
                        y -= qint8(ys[i]);
#if defined(__GNUC__)
                        // Keeps the sums in general registers: packed into
                        // one vector register, each step of them would wait
                        // for shuffles and conversions.
                        asm("" : "+r"(x), "+r"(y));
#endif
                        add(i, float(x), float(y));
                    }
                }
            } else {
                for (int i = begin; i < end; ++i)
                    add(i, points.x() + float(qint8(xs[i])), points.y() - float(qint8(ys[i])));
            }
        }
        if (endCommand)
            points.addRelative(float(qint8(xs[records])), -float(qint8(ys[records])), End);
    }
    if (unknown & kUnknownCommand)
        warnOfUnknownCommands(commands, records, logCategory);
}

} // namespace Embroidery
