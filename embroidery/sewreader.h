#pragma once

#include "embroidery/embreader.h"

namespace Embroidery {

// Janome SEW: a list of Janome chart indices, then byte-pair stitch records
// from the fixed offset 0x1D78.
class SewReader : public EmbReader
{
public:
    SewReader();
    ~SewReader() override;

    // Adds one Janome chart thread per stored colour index.
    void readSewColors();

protected:
    void parse() override;

private:
    void readSewStitches();
};

} // namespace Embroidery
