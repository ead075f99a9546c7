#pragma once

#include <QByteArray>

namespace Embroidery {

class EmbPattern;

// What the HUS and VIP readers share: expanding the three compressed
// sections and turning the parallel streams into points.
struct HusStitchStreams
{
    QByteArray commands;
    QByteArray xs;
    QByteArray ys;
};

// Expands the command, x and y sections, each no longer than its limit.
HusStitchStreams expandHusSections(const QByteArray &commands, const QByteArray &xs, const QByteArray &ys,
                                   int commandLimit, int axisLimit);

// Adds `count` records (each stream holds at least that many bytes). Unknown
// commands become jumps, with one warning per distinct value in logCategory.
void addHusStitches(EmbPattern &pattern, const HusStitchStreams &streams, int count, const char *logCategory);

} // namespace Embroidery
