#pragma once

#include "embroidery/embreader.h"

namespace Embroidery {

// Tajima DST: a 512-byte text header of two-letter fields, then 3-byte stitch
// records in balanced-ternary bit coding. Never rejects a file: a short or odd
// file yields what could be read.
class DstReader : public EmbReader
{
public:
    DstReader();
    ~DstReader() override;

    // Takes name, author and thread lines from the header; leaves the stream
    // at the first stitch record.
    void readDstHeader();
    void readDstStitches();

    // The relative move of one record, in 0.1 mm with y growing downwards.
    static int decodeX(quint8 b0, quint8 b1, quint8 b2);
    static int decodeY(quint8 b0, quint8 b1, quint8 b2);

protected:
    void parse() override;

private:
    void readHeaderField(const QString &line);
};

} // namespace Embroidery
