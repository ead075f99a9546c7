#include "embroidery/pcsreader.h"

#include "embroidery/defaultcolortable.h"

namespace Embroidery {

namespace {

constexpr int RecordSize = 9;
// Longest move, squared and in file units, that is still sewn as a stitch.
constexpr qint64 MaxStitchDistanceSquared = 3600;
// File units of 1/6 mm to 0.1 mm, as a float.
constexpr float Scale = 1.6666666f;

} // namespace

PcsReader::PcsReader()
    : EmbReader(QStringLiteral("pcs"))
{
}

PcsReader::~PcsReader() = default;

void PcsReader::parse()
{
    readPcsColors();
    addPcsPoints(readPcsRecords());
}

void PcsReader::readPcsColors()
{
    readInt8();
    readInt8();
    const int count = readInt16LE();
    if (count == 0) {
        m_pattern->setMissingColors(true);
        return;
    }
    const QList<int> &defaults = defaultColorTable();
    bool onlyDefaults = true;
    for (int i = 0; i < count; ++i) {
        const int color = readInt24BE();
        skip(1);
        onlyDefaults = onlyDefaults && i < defaults.size() && color == defaults[i];
        m_pattern->addThread(QSharedPointer<EmbThread>::create(QRgb(color), QString::number(i), QString(), QString(),
                                                               QString()));
    }
    // The basic table is what programs write for a design without colours:
    // let side files and the preview treat the colours as unknown.
    if (onlyDefaults)
        m_pattern->setMissingColors(true);
}

QList<PcsStitch> PcsReader::readPcsRecords()
{
    const int count = readInt16LE();
    QList<PcsStitch> records;
    records.reserve(count);
    // A record list cut short ends the design after its last whole record.
    for (int i = 0; i < count && size() - pos() >= RecordSize; ++i) {
        PcsStitch record;
        skip(1);
        record.x = toInt24(readInt24LE());
        skip(1);
        record.y = toInt24(readInt24LE());
        record.flags = quint32(readInt8());
        records.append(record);
    }
    return records;
}

void PcsReader::addPcsPoints(const QList<PcsStitch> &records)
{
    qint64 previousX = 0;
    qint64 previousY = 0;
    for (qsizetype i = 0; i < records.size(); ++i) {
        const PcsStitch &record = records[i];
        const float x = float(record.x) * Scale;
        const float y = float(record.y) * -Scale;
        if (record.flags != 0) {
            if (record.flags & 0x01) {
                m_pattern->addColorChange();
                continue;
            }
            if (!(record.flags & 0x04))
                break;
            m_pattern->addTrim();
            m_pattern->addJumpAbsolute(x, y);
        } else {
            const qint64 dx = record.x - previousX;
            const qint64 dy = record.y - previousY;
            const bool doubled = i + 1 < records.size() && records[i + 1].flags == 0
                                 && records[i + 1].x == record.x && records[i + 1].y == record.y;
            // Long moves and doubled stitches mark a move to a new place.
            if (dx * dx + dy * dy > MaxStitchDistanceSquared || doubled) {
                m_pattern->addTrim();
                m_pattern->addJumpAbsolute(x, y);
                if (doubled)
                    ++i;
            } else {
                m_pattern->addStitchAbsolute(x, y);
            }
        }
        previousX = record.x;
        previousY = record.y;
    }
    m_pattern->addEnd();
}

} // namespace Embroidery
