#pragma once

#include <QtGlobal>

namespace Embroidery {

// Thirty-two positions at a time from int8 steps, with the processor's AVX2
// instructions where it has them. Used by the HUS and VIP readers for runs of
// plain stitches, the bulk of every design.
bool canWriteStitchPositionsWide();

// Adds the 32 steps in xs and ys to the running position (x, y), y taken
// upwards as the files store it (subtracted), and writes each position as an
// (x, y) float pair to `coordinates` (64 floats). The sums are integer sums:
// exact while they stay below 2^24. Only when canWriteStitchPositionsWide().
void writeThirtyTwoStitchPositions(const uchar *xs, const uchar *ys, int &x, int &y, float *coordinates);

} // namespace Embroidery
