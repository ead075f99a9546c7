#pragma once

#include "embroidery/embpattern.h"
#include "embroidery/ioexception.h"
#include "embroidery/readhelper.h"

namespace Embroidery {

// What a control record cut off by the end of the data means.
enum class CutControlRecord { Fails, EndsRecords };

// Reads the byte-pair records that EXP, SEW and JEF share, from the stream's
// position on; the stream is then at its end. A pair (x, y) of signed bytes
// whose first byte is not 0x80 is a stitch by (x, -y): these formats store y
// upwards. 0x80 and a control byte start a control record with two more
// signed bytes x and y; onControl(points, control, x, y) applies it, adding
// at most two points through the appender, and returns false to end the
// records. An odd trailing byte throws IOException with unexpectedEnd.
template<typename OnControl>
void readBytePairRecords(ReadHelper &stream, EmbPattern &pattern, const QString &unexpectedEnd,
                         CutControlRecord cutControlRecord, OnControl onControl)
{
    const QByteArrayView records = stream.readRest();
    const auto *bytes = reinterpret_cast<const quint8 *>(records.data());
    const qsizetype size = records.size();
    // Every two bytes add at most one point.
    EmbPattern::PointAppender points(pattern, int(size / 2) + 1);
    qsizetype i = 0;
    while (i < size) {
        if (size - i < 2)
            throw IOException(unexpectedEnd);
        if (bytes[i] != 0x80) {
            points.addRelative(float(ReadHelper::toInt8(bytes[i])), float(-ReadHelper::toInt8(bytes[i + 1])), Stitch);
            i += 2;
            continue;
        }
        const int control = bytes[i + 1];
        if (size - i < 4) {
            if (cutControlRecord == CutControlRecord::Fails)
                throw IOException(unexpectedEnd);
            return;
        }
        if (!onControl(points, control, ReadHelper::toInt8(bytes[i + 2]), ReadHelper::toInt8(bytes[i + 3])))
            return;
        i += 4;
    }
}

} // namespace Embroidery
