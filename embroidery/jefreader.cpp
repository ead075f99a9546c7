/*
 * Turns a JEF file into pattern points: the header gives the stitch offset and the colour count,
 * the colour entries become threads, and the records at the offset become points. Colours have to
 * be read first, because the stitch step consults the thread list to tell a colour change from a
 * stop. Entries without a thread wait in that list as null pointers, and those that became stops
 * are removed after the last record.
 */
#include "embroidery/jefreader.h"

#include "embroidery/bytepairrecords.h"
#include "embroidery/embthreadjanome.h"
#include "embroidery/ioexception.h"

#include <limits>

namespace Embroidery {

JefReader::JefReader()
    : EmbReader(QStringLiteral("jef"))
{
}

JefReader::~JefReader() = default;

void JefReader::parse()
{
    const int stitchOffset = readInt32LE();
    // The two skips and the two integers put the first colour entry 116 bytes after the start: 4 +
    // 20 + 4 + 88.
    skip(20);
    const int colorCount = readInt32LE();
    skip(88);
    readJefColors(colorCount);
    if (stitchOffset < 0 || stitchOffset > size())
        throw IOException(QStringLiteral("JEF stitch offset out of range."));
    seek(stitchOffset);
    readJefStitches();
    m_pattern->addEnd();
}

void JefReader::readJefColors(int count)
{
    const QList<QSharedPointer<EmbThread>> chart = EmbThreadJanome::palette();
    for (int i = 0; i < count; ++i) {
        int index = readInt32LE();
        // The smallest int has no positive counterpart, so negating it below would overflow.
        if (index == std::numeric_limits<int>::min())
            throw IOException(QStringLiteral("JEF color index out of range."));
        if (index < 0)
            index = -index;
        // Indices past the chart wrap round. The null thread for index 0 holds its place, so
        // entries still line up with colour blocks.
        m_pattern->addThread(index == 0 ? QSharedPointer<EmbThread>() : chart[index % chart.size()]);
    }
}

void JefReader::readJefStitches()
{
    // A colour change that reaches an empty entry of the thread list becomes a
    // stop and the entry leaves the list. The entries are only marked here and
    // dropped once at the end, which keeps a file full of empty entries linear.
    const QList<QSharedPointer<EmbThread>> threads = m_pattern->threads();
    QList<bool> stopped(threads.size(), false);
    // Entry 0 is the colour that sewing starts with, so the first change reaches entry 1.
    qsizetype next = 1; // entry of `threads` that the next colour change reaches
    EmbPattern &pattern = *m_pattern;
    readBytePairRecords(*this, pattern, QStringLiteral("Unexpected end of file."), CutControlRecord::EndsRecords,
                        [&](EmbPattern::PointAppender &points, int control, int x, int y) {
                            if (control == 0x01) {
                                if (next < threads.size() && !threads.at(next)) {
                                    points.addInPlace(Stop);
                                    stopped[next] = true;
                                } else {
                                    points.addInPlace(ColorChange);
                                }
                                // Stops advance this too, since marked entries are still in the
                                // list. With threads A, null, B the first change adds a stop, the
                                // second a colour change to B, and the final list is A, B.
                                ++next;
                            } else if (control == 0x02) {
                                if (x != 0 || y != 0)
                                    points.addRelative(x, -y, Jump);
                                else
                                    points.addInPlace(Trim);
                            } else {
                                return false;
                            }
                            return true;
                        });
    // A null entry that no colour change reached stays in the list, and so does a null entry 0.
    if (stopped.contains(true)) {
        QList<QSharedPointer<EmbThread>> kept;
        for (qsizetype i = 0; i < threads.size(); ++i) {
            if (!stopped.at(i))
                kept.append(threads.at(i));
        }
        pattern.setThreads(kept);
    }
}

} // namespace Embroidery
