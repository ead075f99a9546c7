#pragma once

#include "embroidery/embreader.h"

namespace Embroidery {

// HUS designs (Husqvarna): a header with counts and section offsets, chart
// indices for the colours, and compressed command, x and y sections.
class HusReader : public EmbReader
{
public:
    HusReader();
    ~HusReader() override;

protected:
    void parse() override;
    // The header's stitch count decides, once the sections are expanded.
    int pointsToReserve(qsizetype) const override { return 0; }
};

} // namespace Embroidery
