#include "embroidery/pointsdirect.h"

namespace Embroidery {

float PointsDirect::x(int i) const
{
    const int index = int(unsigned(i) * 2u);
    return (index < 0 || index >= m_used) ? 0.0f : m_coordinates[index];
}

float PointsDirect::y(int i) const
{
    const int index = int(unsigned(i) * 2u);
    return (index < 0 || index + 1 >= m_used) ? 0.0f : m_coordinates[index + 1];
}

void PointsDirect::grow()
{
    // Doubling, but not past reserved room that still suffices: every
    // reallocation copies and touches fresh memory.
    qsizetype grown = m_coordinates.size() * 2;
    if (m_coordinates.capacity() >= m_used + 2)
        grown = qMin(grown, m_coordinates.capacity());
    m_coordinates.resize(qMax<qsizetype>(m_used + 2, grown));
}

void PointsDirect::addPoint(float x, float y, int)
{
    append(x, y);
}

void PointsDirect::setPoint(int i, float x, float y)
{
    // A replaced point that lay on the box's edge may leave the box too large;
    // the next bounds query then recomputes it from all points.
    if (isOnBoxEdge(m_coordinates[2 * i], m_coordinates[2 * i + 1]))
        m_boxStale = true;
    m_coordinates[2 * i] = x;
    m_coordinates[2 * i + 1] = y;
    extendBox(x, y);
}

bool PointsDirect::isOnBoxEdge(float x, float y) const
{
    return x == m_minX || x == m_maxX || y == m_minY || y == m_maxY;
}

void PointsDirect::resetBox()
{
    m_minX = m_minY = LargestFloat;
    m_maxX = m_maxY = -LargestFloat;
    m_boxStale = false;
}

void PointsDirect::updateBox()
{
    if (!m_boxStale)
        return;
    resetBox();
    for (int i = 0; i + 1 < m_used; i += 2)
        extendBox(m_coordinates[i], m_coordinates[i + 1]);
}

void PointsDirect::reserveCoordinates(int n)
{
    if (m_coordinates.size() < n)
        m_coordinates.resize(n);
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
