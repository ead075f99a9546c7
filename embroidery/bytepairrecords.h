#pragma once

#include "embroidery/embpattern.h"
#include "embroidery/ioexception.h"
#include "embroidery/readhelper.h"

namespace Embroidery {

// What a control record cut off by the end of the data means.
enum class CutControlRecord { Fails, EndsRecords };

// Reads the byte-pair records that EXP, SEW and JEF share, from the stream's
// position to the end of the data. A pair (x, y) of signed bytes whose first
// byte is not 0x80 is a stitch by (x, -y): these formats store y upwards. 0x80
// and a control byte start a control record with two more signed bytes x and
// y; onControl(control, x, y) applies it and returns false to end the records.
// An odd trailing byte throws IOException with unexpectedEnd.
template<typename OnControl>
void readBytePairRecords(ReadHelper &stream, EmbPattern &pattern, const QString &unexpectedEnd,
                         CutControlRecord cutControlRecord, OnControl onControl)
{
    char pair[2];
    while (!stream.atEnd()) {
        if (stream.readAvailable(pair, 2) < 2)
            throw IOException(unexpectedEnd);
        if (quint8(pair[0]) != 0x80) {
            pattern.addStitchRelative(ReadHelper::toInt8(pair[0]), -ReadHelper::toInt8(pair[1]));
            continue;
        }
        const int control = quint8(pair[1]);
        if (stream.readAvailable(pair, 2) < 2) {
            if (cutControlRecord == CutControlRecord::Fails)
                throw IOException(unexpectedEnd);
            return;
        }
        if (!onControl(control, ReadHelper::toInt8(pair[0]), ReadHelper::toInt8(pair[1])))
            return;
    }
}

} // namespace Embroidery
