#pragma once

#include "embroidery/embreader.h"

namespace Embroidery {

// VIP designs: the HUS layout with a scrambled RGB colour list.
class VipReader : public EmbReader
{
public:
    VipReader();
    ~VipReader() override;

protected:
    void parse() override;
    // The header's stitch count decides, once the sections are expanded.
    int pointsToReserve(qsizetype) const override { return 0; }
};

} // namespace Embroidery
