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
};

} // namespace Embroidery
