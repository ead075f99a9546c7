#include "embroidery/xxxreader.h"

namespace Embroidery {

namespace {

constexpr int ColorCountOffset = 0x27;
constexpr int StitchEndOffset = 0xFC;
constexpr int StitchStart = 0x100;
// The closing record's four bytes and two more.
constexpr int TableAfterClosingRecord = 6;

} // namespace

XxxReader::XxxReader()
    : EmbReader(QStringLiteral("xxx"))
{
}

XxxReader::~XxxReader() = default;

void XxxReader::parse()
{
    seek(ColorCountOffset);
    const int colorCount = readInt16LE();
    seek(StitchEndOffset);
    // 64 bits: the offset is taken from the file and may be near the int limit.
    const qint64 stitchEnd = readInt32LE();
    seek(StitchStart);

    const qint64 end = (stitchEnd >= StitchStart && stitchEnd <= size()) ? stitchEnd : size();
    qint64 closingRecord = -1;
    Record stop = readWholeRecords(end, closingRecord);
    while (stop == Record::Decoded && pos() < end) {
        const qint64 recordStart = pos();
        const Record record = readXxxRecord();
        if (record == Record::Closing)
            closingRecord = recordStart;
        stop = record;
    }
    m_pattern->addEnd();

    // The records may have stopped at the header's offset or at a 0x18 end
    // code: the closing record then follows further on.
    if (closingRecord < 0)
        closingRecord = findClosingRecord(pos());
    qint64 table = -1;
    if (closingRecord >= 0)
        table = closingRecord + TableAfterClosingRecord;
    else if (stitchEnd >= 0)
        table = stitchEnd + 6;
    if (table >= 0 && table <= size())
        readXxxColors(table, colorCount);
}

XxxReader::Record XxxReader::readWholeRecords(qint64 end, qint64 &closingRecord)
{
    // A record is at most five bytes: those that start five bytes or more
    // before the end of the file are decoded straight from the bytes. The
    // rest go through readXxxRecord, which fails on a record the file cuts off.
    const qint64 start = pos();
    const qint64 wholeEnd = qMin(end, size() - 4);
    if (wholeEnd <= start)
        return Record::Decoded;
    const auto *bytes = reinterpret_cast<const uchar *>(readRest().data());
    const qsizetype count = wholeEnd - start;
    Record stop = Record::Decoded;
    qsizetype i = 0;
    {
        // Two bytes or more per record, at most two points (a trim with a move).
        EmbPattern::PointAppender points(*m_pattern, int(count / 2) + 2);
        while (i < count) {
            const uchar *record = bytes + i;
            const int first = record[0];
            if (first == 0x7D || first == 0x7E) {
                const int x = toInt16(record[1] | (record[2] << 8));
                const int y = toInt16(record[3] | (record[4] << 8));
                points.addRelative(x, -y, Jump);
                i += 5;
                continue;
            }
            if (first != 0x7F) {
                points.addRelative(toInt8(first), -toInt8(record[1]), Stitch);
                i += 2;
                continue;
            }
            const int control = record[1];
            const int x = toInt8(record[2]);
            const int y = toInt8(record[3]);
            i += 4;
            if (control == 0x01) {
                points.addRelative(x, -y, Jump);
            } else if (control == 0x03) {
                points.addInPlace(Trim);
                if (x != 0 || y != 0)
                    points.addRelative(x, -y, Jump);
            } else if (control == 0x08 || (control >= 0x0A && control <= 0x17)) {
                points.addInPlace(ColorChange);
            } else if (control == 0x18) {
                stop = Record::EndCode;
                break;
            } else if (control == 0x7F) {
                closingRecord = start + i - 4;
                stop = Record::Closing;
                break;
            }
        }
    }
    seek(int(start + i));
    return stop;
}

qint64 XxxReader::findClosingRecord(qint64 from)
{
    seek(int(from));
    const QByteArrayView rest = readRest();
    qsizetype i = 0;
    while (i + 1 < rest.size()) {
        const auto first = quint8(rest[i]);
        if (first == 0x7D || first == 0x7E) {
            i += 5;
        } else if (first == 0x7F) {
            if (quint8(rest[i + 1]) == 0x7F)
                return from + i;
            i += 4;
        } else {
            i += 2;
        }
    }
    return -1;
}

XxxReader::Record XxxReader::readXxxRecord()
{
    const int first = readInt8();
    if (first == 0x7D || first == 0x7E) {
        const int x = toInt16(readInt16LE());
        const int y = toInt16(readInt16LE());
        m_pattern->addJumpRelative(x, -y);
        return Record::Decoded;
    }
    if (first != 0x7F) {
        const int second = readInt8();
        m_pattern->addStitchRelative(toInt8(first), -toInt8(second));
        return Record::Decoded;
    }

    const int control = readInt8();
    const int x = toInt8(readInt8());
    const int y = toInt8(readInt8());
    if (control == 0x01) {
        m_pattern->addJumpRelative(x, -y);
    } else if (control == 0x03) {
        m_pattern->addTrim();
        if (x != 0 || y != 0)
            m_pattern->addJumpRelative(x, -y);
    } else if (control == 0x08 || (control >= 0x0A && control <= 0x17)) {
        m_pattern->addColorChange();
    } else if (control == 0x18) {
        return Record::EndCode;
    } else if (control == 0x7F) {
        return Record::Closing;
    }
    return Record::Decoded;
}

void XxxReader::readXxxColors(qint64 tableOffset, int count)
{
    seek(int(tableOffset));
    for (int i = 0; i < count && size() - pos() >= 4; ++i) {
        const QRgb color = QRgb(readInt32BE()) & 0xFFFFFF;
        m_pattern->addThread(QSharedPointer<EmbThread>::create(color, QString(), QString(), QString(), QString()));
    }
}

} // namespace Embroidery
