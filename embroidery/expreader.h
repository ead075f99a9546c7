#pragma once

#include "embroidery/embreader.h"

namespace Embroidery {

// Melco EXP: byte-pair stitch records with 0x80 control records; no header and
// no colours.
class ExpReader : public EmbReader
{
public:
    ExpReader();
    ~ExpReader() override;

protected:
    void parse() override;
};

} // namespace Embroidery
