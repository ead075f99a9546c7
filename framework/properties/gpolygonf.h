#pragma once

#include <QPolygonF>

// A polygon of floating-point points. Equal when both have the same number of
// points and each point is fuzzily equal to its counterpart.
class GPolygonF : public QPolygonF
{
public:
    GPolygonF() = default;
    GPolygonF(const QPolygonF &points)
        : QPolygonF(points)
    {
    }

    // Top-left, top-right, bottom-right, bottom-left; not closed.
    static GPolygonF fromRect(const QRectF &rect);

    // Signed area (shoelace formula), positive when counter-clockwise; 0 with
    // fewer than three points. Summed in single precision.
    float area() const;
    bool isCounterClockwise() const;
    GPolygonF counterClockwise() const;
    GPolygonF clockwise() const;
    GPolygonF reversed() const;
    // Mirrored at the vertical (X) or horizontal (Y) line through the centre
    // of the bounding rectangle.
    GPolygonF mirroredX() const;
    GPolygonF mirroredY() const;
    // Rotated about the centre of the bounding rectangle by the angle in
    // degrees (QLineF's angle convention).
    GPolygonF rotated(float angle) const;
};
