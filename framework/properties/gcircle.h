#pragma once

#include <QPointF>
#include <QRectF>

class QDataStream;

// A circle: centre and radius. Equal when the radii are exactly equal and the
// centres are equal by Qt's fuzzy point comparison.
class GCircle
{
public:
    GCircle() = default;
    GCircle(const QPointF &centre, double radius)
        : m_centre(centre)
        , m_radius(radius)
    {
    }
    // The rectangle's centre and half its width.
    explicit GCircle(const QRectF &rect);

    QPointF centre() const { return m_centre; }
    double radius() const { return m_radius; }

    QRectF boundingRect() const;
    // Strictly inside: a point on the circle is not contained.
    bool contains(const QPointF &point) const;

    friend bool operator==(const GCircle &a, const GCircle &b)
    {
        return a.m_radius == b.m_radius && a.m_centre == b.m_centre;
    }
    friend bool operator!=(const GCircle &a, const GCircle &b) { return !(a == b); }

private:
    QPointF m_centre;
    double m_radius = 1.0;
};

// The centre in the stream's form of a QPointF, then the radius as a double.
QDataStream &operator<<(QDataStream &stream, const GCircle &circle);
QDataStream &operator>>(QDataStream &stream, GCircle &circle);
