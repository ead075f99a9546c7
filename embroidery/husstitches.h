#pragma once

#include <QByteArrayView>

namespace Embroidery {

class EmbPattern;
class ReadHelper;

// Header limits of both formats, checked before anything is expanded.
constexpr qint64 kHusMaxFileSize = 2147483647;
constexpr quint32 kHusMaxStitches = 10000000;

// What the HUS and VIP readers share: expanding the three compressed
// sections and turning the parallel streams into points.
struct HusStitchStreams
{
    QByteArrayView commands;
    QByteArrayView xs;
    QByteArrayView ys;
};

// Reads the command section from the read position up to xOffset, the x
// section up to yOffset and the y section to the end of the data, and
// expands each, none longer than its limit. The expanded streams live in
// buffers of the calling thread that the next design read on it reuses:
// they are valid until this thread calls readHusSections again.
HusStitchStreams readHusSections(ReadHelper &stream, qint64 xOffset, qint64 yOffset, int commandLimit, int axisLimit);

// Adds `count` records (each stream holds at least that many bytes), with
// room for one more point after them. Unknown commands become jumps, with one
// warning per distinct value in logCategory.
void addHusStitches(EmbPattern &pattern, const HusStitchStreams &streams, int count, const char *logCategory);

} // namespace Embroidery
