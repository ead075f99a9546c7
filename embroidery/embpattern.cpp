/*
 * Holds the parts of a pattern that do more than forward to the point store: metadata, threads and
 * the split into drawable runs. Colour changes among the point flags define the blocks, and the
 * block number is the index into the thread list. colorBlockCount() and stitchRuns() must
 * therefore number blocks alike, and normaliseThreads() sizes the list to that count.
 */
#include "embroidery/embpattern.h"

#include "framework/core/glogstream.h"

#include <QRandomGenerator>

namespace Embroidery {

EmbPattern::EmbPattern()
    : m_points(QSharedPointer<DataPoints>::create())
{
}

EmbPattern::~EmbPattern() = default;

QSharedPointer<EmbPattern> EmbPattern::create()
{
    return QSharedPointer<EmbPattern>(new EmbPattern());
}

void EmbPattern::addAbsolute(float x, float y, int flag)
{
    // The next relative or in-place point starts from this position.
    m_currentX = x;
    m_currentY = y;
    m_points->addPoint(x, y, flag);
}

void EmbPattern::setMetadata(const QString &key, const QString &value)
{
    // An empty value is never stored, so setting one is the way to delete a key.
    if (value.isEmpty())
        m_metadata.remove(key);
    else
        m_metadata[key] = value;
}

QSharedPointer<EmbThread> EmbPattern::thread(int index)
{
    // The index must not be negative: the loop would add nothing and the lookup would fall outside
    // the list.
    while (index >= m_threads.size())
        m_threads.append(randomThread());
    return m_threads[index];
}

QSharedPointer<EmbThread> EmbPattern::randomThread()
{
    const quint32 r = QRandomGenerator::global()->generate();
    // The product wraps at 32 bits and the shift keeps its top six bits, 0 to 63, so the grey lies
    // between 31 and 94.
    const quint32 grey = 31 + ((r * 3u) >> 26);
    return QSharedPointer<EmbThread>::create(qRgb(grey, grey, grey), QStringLiteral("Random"), QString(), QString(),
                                             QString());
}

int EmbPattern::colorBlockCount() const
{
    // Every colour change starts a block; stitches before the first change
    // are sewn in one more. Counting the changes in one pass vectorises.
    int leadingBlock = 0;
    const int n = m_points->count();
    for (int i = 0; i < n; ++i) {
        const int f = m_points->flag(i);
        if (f == ColorChange)
            break;
        if (f == Stitch) {
            leadingBlock = 1;
            break;
        }
    }
    return leadingBlock + m_points->flagCount(ColorChange);
}

void EmbPattern::normaliseThreads()
{
    const int blocks = colorBlockCount();
    const int threadCount = int(m_threads.size());
    if (threadCount < blocks) {
        const int missing = blocks - threadCount;
        for (int k = threadCount; k < blocks; ++k) {
            // Spreads the greys evenly from 32 up. With one thread and five blocks, missing is 4
            // and the added greys are 32, 81, 130 and 179.
            const int grey = 32 + (k - threadCount) * 196 / missing;
            m_threads.append(QSharedPointer<EmbThread>::create(qRgb(grey, grey, grey), QString(), QString(),
                                                               QString(), QString()));
        }
    } else if (threadCount > blocks) {
        m_threads.resize(blocks);
    }
    // addThread() and setThreads() accept null pointers, so the entries are checked even when the
    // count was right.
    for (auto &thread : m_threads) {
        if (thread)
            continue;
        gWarning("EmbPattern") << "null thread replaced by placeholder in" << m_path;
        thread = QSharedPointer<EmbThread>::create(255, 0, 255, QStringLiteral("fatal error"),
                                                   QStringLiteral("internal"), QString(), QString());
    }
}

QList<StitchRun> EmbPattern::stitchRuns()
{
    thread(0);
    QList<StitchRun> runs;
    int block = -1;
    QPointF start(0, 0);
    const int n = pointCount();
    int i = 0;
    while (i < n) {
        for (; i < n; ++i) {
            const int f = flag(i);
            if (f == ColorChange) {
                ++block;
            } else if (f == Stitch) {
                // Stitches before any colour change belong to block 0; a design that opens with a
                // change also reaches 0, through the increment above.
                if (block == -1)
                    block = 0;
                break;
            } else if (f == Jump) {
                start = m_points->point(i);
            }
        }
        // Sized before it is filled: a run may hold tens of thousands of
        // stitches, and growing or copying it costs more than a second pass
        // over the flags.
        int end = i;
        while (end < n && flag(end) == Stitch)
            ++end;
        // Only happens when the scan above ran out of points without finding a stitch.
        if (end == i)
            continue;
        QList<QPointF> points;
        points.reserve(end - i + 1);
        // A run opens at the last jump or stitch before it, so a jump to (10, 0) and stitches at
        // (20, 0) and (30, 0) give three points.
        points.append(start);
        for (; i < end; ++i) {
            start = m_points->point(i);
            points.append(start);
        }
        runs.append(StitchRun{std::move(points), thread(block)});
    }
    return runs;
}

} // namespace Embroidery
