#pragma once

#include "embroidery/ipoints.h"

#include <QList>
#include <QPointF>
#include <QRectF>

namespace Embroidery {

// Points as interleaved floats (x0, y0, x1, y1, ...) with a bounding box that
// is widened on every append, so bounds queries stay constant-time.
class PointsDirect : public IPoints
{
public:
    static constexpr float LargestFloat = 3.4028235e38f;

    float x(int i) const override;
    float y(int i) const override;
    void setPoint(int i, float x, float y) override;
    int count() const override { return m_used / 2; }

    virtual void addPoint(float x, float y, int flag);
    virtual void append(float x, float y)
    {
        if (m_coordinates.size() < m_used + 2)
            grow();
        float *slot = m_coordinates.data() + m_used;
        slot[0] = x;
        slot[1] = y;
        m_used += 2;
        extendBox(x, y);
    }

    QPointF point(int i) const { return QPointF(x(i), y(i)); }

    void updateBox();
    QRectF boundingRect();
    float minX();
    float minY();
    float maxX();
    float maxY();
    float width();
    float height();
    float centerX();
    float centerY();

    bool extendBox(float x, float y)
    {
        bool changed = false;
        if (x < m_minX) { m_minX = x; changed = true; }
        if (x > m_maxX) { m_maxX = x; changed = true; }
        if (y < m_minY) { m_minY = y; changed = true; }
        if (y > m_maxY) { m_maxY = y; changed = true; }
        return changed;
    }
    bool isOnBoxEdge(float x, float y) const;
    void resetBox();
    void reserveCoordinates(int n);
    // Room for this many points without reallocating; nothing is added.
    void reservePoints(int count) { m_coordinates.reserve(2 * qsizetype(count)); }
    int coordinateCount() const { return m_used; }
    bool isEmpty() const { return m_used == 0; }

private:
    // Room for at least one more point.
    void grow();

    QList<float> m_coordinates;
    int m_used = 0;
    float m_minX = LargestFloat;
    float m_minY = LargestFloat;
    float m_maxX = -LargestFloat;
    float m_maxY = -LargestFloat;
    bool m_boxStale = false;
};

} // namespace Embroidery
