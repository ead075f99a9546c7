/*
 * Stores design points in one growing float buffer and works out their bounding box on demand.
 * Appending makes room through grow and reallocate but leaves the box alone; a bounds query first
 * calls updateBox, which takes in the coordinates from m_boxed up to m_used. Overwriting a point
 * that is already boxed either widens the box or marks it stale, and a stale box is rebuilt from
 * the first point at the next query.
 */
#include "embroidery/pointsdirect.h"

#include <QtGlobal>

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

namespace Embroidery {

PointsDirect::~PointsDirect() = default;

float PointsDirect::x(int i) const
{
    // Doubling as unsigned avoids signed overflow: -1 becomes -2 and 2^30 turns negative, so both
    // read as 0.
    const int index = int(unsigned(i) * 2u);
    return (index < 0 || index >= m_used) ? 0.0f : m_coordinates[index];
}

float PointsDirect::y(int i) const
{
    const int index = int(unsigned(i) * 2u);
    return (index < 0 || index + 1 >= m_used) ? 0.0f : m_coordinates[index + 1];
}

void PointsDirect::reallocate(int points)
{
    const int capacity = 2 * points;
    Q_ASSERT(capacity >= m_used);
    std::unique_ptr<float[]> moved(new float[size_t(capacity)]);
    // The old buffer is replaced only after the new one is allocated and filled, so a failed
    // allocation leaves the points intact.
    if (m_used > 0)
        std::memcpy(moved.get(), m_coordinates.get(), size_t(m_used) * sizeof(float));
    m_coordinates = std::move(moved);
    m_capacity = capacity;
}

void PointsDirect::grow()
{
    // Doubling; the count of coordinates must stay an int.
    const qint64 wanted = qMax<qint64>(qint64(m_capacity) * 2, 256);
    // The largest even int, so a coordinate pair is never split. Capacity runs 256, 512, 1024 and
    // so on up to it.
    const qint64 limit = qint64(std::numeric_limits<int>::max() / 2) * 2;
    if (m_used + 2 > limit)
        throw std::bad_alloc();
    reallocate(int(qMin(wanted, limit) / 2));
}

void PointsDirect::reservePoints(int count)
{
    if (count > pointCapacity())
        reallocate(count);
}

void PointsDirect::addPoint(float x, float y, int)
{
    append(x, y);
}

void PointsDirect::setPoint(int i, float x, float y)
{
    // Points from m_boxed on need no care here, as updateBox has yet to read them. The index is
    // not checked: i must be below count().
    if (2 * i < m_boxed) {
        // A replaced point that lay on the box's edge may leave the box too
        // large; the next bounds query then recomputes it from all points.
        if (isOnBoxEdge(m_coordinates[2 * i], m_coordinates[2 * i + 1]))
            m_boxStale = true;
        extendBox(x, y);
    }
    m_coordinates[2 * i] = x;
    m_coordinates[2 * i + 1] = y;
}

bool PointsDirect::isOnBoxEdge(float x, float y) const
{
    return x == m_minX || x == m_maxX || y == m_minY || y == m_maxY;
}

void PointsDirect::resetBox()
{
    // Inverted limits let the first point set all four edges; with no points the box stays
    // inverted.
    m_minX = m_minY = LargestFloat;
    m_maxX = m_maxY = -LargestFloat;
    m_boxed = 0;
    m_boxStale = false;
}

void PointsDirect::updateBox()
{
    if (m_boxStale)
        resetBox();
    if (m_boxed + 1 >= m_used)
        return;
    float minX = m_minX;
    float minY = m_minY;
    float maxX = m_maxX;
    float maxY = m_maxY;
    const float *c = m_coordinates.get();
    for (int i = m_boxed; i + 1 < m_used; i += 2) {
        minX = std::min(minX, c[i]);
        maxX = std::max(maxX, c[i]);
        minY = std::min(minY, c[i + 1]);
        maxY = std::max(maxY, c[i + 1]);
    }
    m_minX = minX;
    m_minY = minY;
    m_maxX = maxX;
    m_maxY = maxY;
    m_boxed = m_used;
}

void PointsDirect::reserveCoordinates(int n)
{
    // Rounds up to whole points: 5 coordinates reserve 3 points.
    reservePoints((n + 1) / 2);
}

QRectF PointsDirect::boundingRect()
{
    updateBox();
    return QRectF(QPointF(m_minX, m_minY), QPointF(m_maxX, m_maxY));
}

float PointsDirect::minX() { updateBox(); return m_minX; }
float PointsDirect::minY() { updateBox(); return m_minY; }
float PointsDirect::maxX() { updateBox(); return m_maxX; }
float PointsDirect::maxY() { updateBox(); return m_maxY; }
float PointsDirect::width() { updateBox(); return m_maxX - m_minX; }
float PointsDirect::height() { updateBox(); return m_maxY - m_minY; }
float PointsDirect::centerX() { updateBox(); return (m_minX + m_maxX) / 2; }
float PointsDirect::centerY() { updateBox(); return (m_minY + m_maxY) / 2; }

} // namespace Embroidery
