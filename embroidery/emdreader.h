#pragma once

#include "embroidery/embreader.h"

namespace Embroidery {

// EMD designs: a 48-byte header, then byte-pair moves with 0x80 control
// codes. The format has no colours; side files or placeholders supply them.
class EmdReader : public EmbReader
{
public:
    EmdReader();
    ~EmdReader() override;

protected:
    void parse() override;
};

} // namespace Embroidery
