#pragma once

#include "embroidery/ipoints.h"

#include <QPointF>
#include <QRectF>

#include <memory>

namespace Embroidery {

// Points as interleaved floats (x0, y0, x1, y1, ...) in one plain buffer.
// Appending stores the two floats and nothing more: the bounding box takes in
// the points appended since the last bounds query when it is next asked for,
// in one pass the compiler can vectorise.
class PointsDirect : public IPoints
{
public:
    static constexpr float LargestFloat = 3.4028235e38f;

    PointsDirect() = default;
    ~PointsDirect() override;
    PointsDirect(const PointsDirect &) = delete;
    PointsDirect &operator=(const PointsDirect &) = delete;

    float x(int i) const override;
    float y(int i) const override;
    void setPoint(int i, float x, float y) override;
    int count() const override { return m_used / 2; }

    virtual void addPoint(float x, float y, int flag);
    virtual void append(float x, float y)
    {
        if (m_used + 2 > m_capacity)
            grow();
        m_coordinates[m_used] = x;
        m_coordinates[m_used + 1] = y;
        m_used += 2;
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
    // Room for n coordinates (n / 2 points); nothing is added.
    void reserveCoordinates(int n);
    // Room for this many points without reallocating; nothing is added.
    void reservePoints(int count);
    int coordinateCount() const { return m_used; }
    bool isEmpty() const { return m_used == 0; }

protected:
    // Moves the points to a buffer for `points` points (never fewer than
    // are stored); a store keeping more per point moves that along.
    virtual void reallocate(int points);
    int pointCapacity() const { return m_capacity / 2; }
    // For appending in bulk: the coordinates from the end of the points on
    // (room must have been made), and counting n more points as added.
    float *coordinatesEnd() { return m_coordinates.get() + m_used; }
    void countAppended(int n) { m_used += 2 * n; }

private:
    // Room for at least one more point.
    void grow();

    std::unique_ptr<float[]> m_coordinates;
    int m_used = 0;
    int m_capacity = 0;
    // Coordinates before this one are inside the box.
    int m_boxed = 0;
    float m_minX = LargestFloat;
    float m_minY = LargestFloat;
    float m_maxX = -LargestFloat;
    float m_maxY = -LargestFloat;
    bool m_boxStale = false;
};

} // namespace Embroidery
