#pragma once

#include "embroidery/embreader.h"

namespace Embroidery {

// Janome JEF: a header with the stitch offset and one Janome chart index per
// colour block, then byte-pair stitch records. Index 0 means no thread: a
// colour change that reaches it becomes a machine stop.
class JefReader : public EmbReader
{
public:
    JefReader();
    ~JefReader() override;

protected:
    void parse() override;

private:
    void readJefColors(int count);
    void readJefStitches();
};

} // namespace Embroidery
