#pragma once

#include "embroidery/datapoints.h"
#include "embroidery/embthread.h"
#include "embroidery/pointflag.h"

#include <QList>
#include <QMap>
#include <QPointF>
#include <QRectF>
#include <QSharedPointer>
#include <QString>

namespace Embroidery {

// One polyline of consecutive stitches and the thread it is sewn with.
struct StitchRun
{
    QList<QPointF> points;
    QSharedPointer<EmbThread> thread;
};

// One embroidery design in memory, whatever format it came from: points with
// flags in units of 0.1 mm (y downwards), one thread per colour block, a
// little metadata, and where it was read from.
class EmbPattern
{
public:
    static QSharedPointer<EmbPattern> create();
    virtual ~EmbPattern();

    // Point operations: each appends exactly one point.
    void addStitchRelative(float dx, float dy) { addRelative(dx, dy, Stitch); }
    void addStitchAbsolute(float x, float y) { addAbsolute(x, y, Stitch); }
    void addJumpRelative(float dx, float dy) { addRelative(dx, dy, Jump); }
    void addJumpAbsolute(float x, float y) { addAbsolute(x, y, Jump); }
    void addTrimRelative(float dx, float dy) { addRelative(dx, dy, Trim); }
    void addTrim() { addInPlace(Trim); }
    void addStopRelative(float dx, float dy) { addRelative(dx, dy, Stop); }
    void addStop() { addInPlace(Stop); }
    void addEndRelative(float dx, float dy) { addRelative(dx, dy, End); }
    void addEnd() { addInPlace(End); }
    void addColorChangeRelative(float dx, float dy) { addRelative(dx, dy, ColorChange); }
    void addColorChange() { addInPlace(ColorChange); }
    void addSequinModeRelative(float dx, float dy) { addRelative(dx, dy, SequinMode); }
    void addSequinMode() { addInPlace(SequinMode); }
    void addSequinEjectRelative(float dx, float dy) { addRelative(dx, dy, SequinEject); }
    void addSequinEject() { addInPlace(SequinEject); }
    Q_ALWAYS_INLINE void addRelative(float dx, float dy, int flag)
    {
        m_currentX += dx;
        m_currentY += dy;
        m_points->addPoint(m_currentX, m_currentY, flag);
    }
    void addAbsolute(float x, float y, int flag);

    // Adds up to `room` points in a row, as the add functions above would,
    // for the readers' hot loops: the position and the write position stay
    // in registers. The pattern takes the points when the appender ends; the
    // pattern must not be changed otherwise meanwhile.
    class PointAppender
    {
    public:
        PointAppender(EmbPattern &pattern, int room)
            : m_pattern(pattern)
            , m_tail(pattern.m_points->makeRoom(room))
            , m_room(room)
            , m_x(pattern.m_currentX)
            , m_y(pattern.m_currentY)
        {
        }
        ~PointAppender()
        {
            m_pattern.m_points->commit(m_added);
            m_pattern.m_currentX = m_x;
            m_pattern.m_currentY = m_y;
        }
        PointAppender(const PointAppender &) = delete;
        PointAppender &operator=(const PointAppender &) = delete;

        void addRelative(float dx, float dy, int flag)
        {
            m_x += dx;
            m_y += dy;
            addInPlace(flag);
        }
        // Adds the point moved by (dx, dy) and, when trimAfter is set, a
        // trim at it. Both points are written either way, without a branch:
        // the room asked for must hold one point more than is added.
        void addRelativeMaybeTrim(float dx, float dy, int flag, bool trimAfter)
        {
            addAtMaybeTrim(m_x + dx, m_y + dy, flag, trimAfter);
        }
        // The same at an absolute position, for readers that keep the
        // position themselves.
        void addAtMaybeTrim(float x, float y, int flag, bool trimAfter)
        {
            Q_ASSERT(m_added + 1 < m_room);
            m_x = x;
            m_y = y;
            float *coordinates = m_tail.coordinates + 2 * m_added;
            coordinates[0] = m_x;
            coordinates[1] = m_y;
            coordinates[2] = m_x;
            coordinates[3] = m_y;
            m_tail.flags[m_added] = DataPoints::StoredFlag(flag);
            m_tail.flags[m_added + 1] = DataPoints::StoredFlag(Trim);
            m_added += 1 + int(trimAfter);
        }
        // Points written straight to the store, for loops that write
        // several at once: up to the room asked for, x and y pairs and one
        // flag each, then counted with addWritten, which also takes the
        // last position.
        float *nextCoordinates() const { return m_tail.coordinates + 2 * m_added; }
        DataPoints::StoredFlag *nextFlags() const { return m_tail.flags + m_added; }
        void addWritten(int n, float x, float y)
        {
            Q_ASSERT(m_added + n <= m_room);
            m_added += n;
            m_x = x;
            m_y = y;
        }
        float x() const { return m_x; }
        float y() const { return m_y; }
        void addInPlace(int flag)
        {
            Q_ASSERT(m_added < m_room);
            m_tail.coordinates[2 * m_added] = m_x;
            m_tail.coordinates[2 * m_added + 1] = m_y;
            m_tail.flags[m_added] = DataPoints::StoredFlag(flag);
            ++m_added;
        }

    private:
        EmbPattern &m_pattern;
        const DataPoints::Tail m_tail;
        const int m_room;
        float m_x;
        float m_y;
        int m_added = 0;
    };

    // Point access, forwarded to the point store.
    float x(int i) const { return m_points->x(i); }
    float y(int i) const { return m_points->y(i); }
    int flag(int i) const { return m_points->flag(i); }
    void setPoint(int i, float x, float y) { m_points->setPoint(i, x, y); }
    int pointCount() const { return m_points->count(); }
    // Room for about this many points, so that a reader that can tell its
    // design's size fills the store without reallocating it.
    void reservePoints(int count) { m_points->reservePoints(count); }
    int coordinateCount() const { return m_points->coordinateCount(); }
    QRectF boundingRect() { return m_points->boundingRect(); }
    float minX() { return m_points->minX(); }
    float minY() { return m_points->minY(); }
    float maxX() { return m_points->maxX(); }
    float maxY() { return m_points->maxY(); }
    float width() { return m_points->width(); }
    float height() { return m_points->height(); }

    void setMetadata(const QString &key, const QString &value);
    void setAuthor(const QString &value) { setMetadata(QStringLiteral("author"), value); }
    void setCategory(const QString &value) { setMetadata(QStringLiteral("category"), value); }
    void setComments(const QString &value) { setMetadata(QStringLiteral("comments"), value); }
    void setKeywords(const QString &value) { setMetadata(QStringLiteral("keywords"), value); }
    void setName(const QString &value) { setMetadata(QStringLiteral("name"), value); }
    QString name() const { return m_metadata.value(QStringLiteral("name")); }
    QString metadataValue(const QString &key, const QString &defaultValue = QString()) const
    {
        return m_metadata.value(key, defaultValue);
    }
    QMap<QString, QString> metadata() const { return m_metadata; }

    void setPath(const QString &path) { m_path = path; }
    QString path() const { return m_path; }
    void setFormat(const QString &format) { m_format = format; }
    QString format() const { return m_format; }

    void addThread(const QSharedPointer<EmbThread> &thread) { m_threads.append(thread); }
    QList<QSharedPointer<EmbThread>> threads() const { return m_threads; }
    void setThreads(const QList<QSharedPointer<EmbThread>> &threads) { m_threads = threads; }

    void setMissingColors(bool missing) { m_missingColors = missing; }
    bool missingColors() const { return m_missingColors; }

    // Thread of a colour block; appends random greys until the index exists.
    QSharedPointer<EmbThread> thread(int index);
    static QSharedPointer<EmbThread> randomThread();

    int colorBlockCount() const;
    // Brings the thread list to exactly one non-null thread per colour block.
    void normaliseThreads();
    QList<StitchRun> stitchRuns();

    bool isEmpty() const { return m_points->count() == 0 && m_threads.isEmpty(); }

protected:
    EmbPattern();

private:
    void addInPlace(int flag) { m_points->addPoint(m_currentX, m_currentY, flag); }

    float m_currentX = 0;
    float m_currentY = 0;
    QString m_path;
    QMap<QString, QString> m_metadata;
    QString m_format;
    QSharedPointer<DataPoints> m_points;
    QList<QSharedPointer<EmbThread>> m_threads;
    bool m_missingColors = false;
};

} // namespace Embroidery
