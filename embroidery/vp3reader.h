#pragma once

#include "embroidery/embreader.h"

namespace Embroidery {

class EmbThread;

// VP3 designs: big-endian, nested length-prefixed blocks. A file header with
// the design's centre, then one block per colour with its start position,
// its thread and its stitch bytes.
class Vp3Reader : public EmbReader
{
public:
    Vp3Reader();
    ~Vp3Reader() override;

protected:
    void parse() override;

private:
    void readVp3Block(float centerX, float centerY);
    QSharedPointer<EmbThread> readVp3Thread();
    QString readVp3String();
    void skipVp3Field();
};

} // namespace Embroidery
