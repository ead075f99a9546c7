/*
 * Derives a polygon's orientation from the sign of its area and builds reversed, mirrored and
 * rotated versions. Each of these works on a copy, so the polygon itself stays unchanged.
 */
#include "framework/properties/gpolygonf.h"

#include <QLineF>

#include <algorithm>

GPolygonF GPolygonF::fromRect(const QRectF &rect)
{
    return GPolygonF(QPolygonF({rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft()}));
}

float GPolygonF::area() const
{
    const qsizetype n = size();
    if (n < 3)
        return 0;
    const QPointF *p = constData();
    // The edge from the last point back to the first, which the loop leaves out.
    float sum = float(p[n - 1].x() * p[0].y() - p[n - 1].y() * p[0].x());
    for (qsizetype i = 0; i + 1 < n; ++i)
        sum = float(sum + (p[i].x() * p[i + 1].y() - p[i + 1].x() * p[i].y()));
    // For (0,0), (2,0), (2,2), (0,2) the terms are 0, 0, 4 and 4, so the area is 4.
    return sum * 0.5f;
}

bool GPolygonF::isCounterClockwise() const
{
    return area() > 0;
}

GPolygonF GPolygonF::counterClockwise() const
{
    // A zero area does not count as counter-clockwise, so a degenerate polygon is reversed here
    // but returned as it is by clockwise().
    return isCounterClockwise() ? *this : reversed();
}

GPolygonF GPolygonF::clockwise() const
{
    return isCounterClockwise() ? reversed() : *this;
}

GPolygonF GPolygonF::reversed() const
{
    GPolygonF result(*this);
    std::reverse(result.begin(), result.end());
    return result;
}

GPolygonF GPolygonF::mirroredX() const
{
    // With x from 2 to 6 this is 8, so 2 becomes 6 and 6 becomes 2.
    const float twiceCentre = 2.0f * float(boundingRect().center().x());
    GPolygonF result(*this);
    for (QPointF &point : result)
        point.setX(double(twiceCentre) - point.x());
    return result;
}

GPolygonF GPolygonF::mirroredY() const
{
    const float twiceCentre = 2.0f * float(boundingRect().center().y());
    GPolygonF result(*this);
    for (QPointF &point : result)
        point.setY(double(twiceCentre) - point.y());
    return result;
}

GPolygonF GPolygonF::rotated(float angle) const
{
    const QPointF centre = boundingRect().center();
    GPolygonF result(*this);
    for (QPointF &point : result) {
        QLineF line(centre, point);
        // setAngle() keeps the line's start and length, so the point moves on a circle around the
        // centre.
        line.setAngle(float(line.angle()) + angle);
        point = line.p2();
    }
    return result;
}
