#pragma once

#include "embroidery/embreader.h"

#include <QMap>

namespace Embroidery {

// Husqvarna SHV: a header with name, preview image and colour list, in which
// each colour gives the length of its block of stitch data; the stitch data
// itself has no colour changes.
class ShvReader : public EmbReader
{
public:
    ShvReader();
    ~ShvReader() override;

protected:
    void parse() override;

private:
    // Adds one SHV chart thread per colour; returns the block lengths by index.
    QMap<int, int> readShvColors();
    void readShvStitches(const QMap<int, int> &blockLengths);
};

} // namespace Embroidery
