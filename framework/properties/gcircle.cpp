/*
 * Converts a circle to and from rectangles, tests points against it, and streams it as centre then
 * radius, an order both stream operators must share.
 */
#include "framework/properties/gcircle.h"

#include <QDataStream>

GCircle::GCircle(const QRectF &rect)
    : m_centre(rect.center())
    , m_radius(rect.width() / 2)
{
}

QRectF GCircle::boundingRect() const
{
    return QRectF(m_centre - QPointF(m_radius, m_radius), QSizeF(2 * m_radius, 2 * m_radius));
}

bool GCircle::contains(const QPointF &point) const
{
    const double dx = point.x() - m_centre.x();
    const double dy = point.y() - m_centre.y();
    // Comparing squares avoids a square root: with radius 5, the offset (3, 4) gives 25 < 25 and
    // is outside.
    return dx * dx + dy * dy < m_radius * m_radius;
}

QDataStream &operator<<(QDataStream &stream, const GCircle &circle)
{
    return stream << circle.centre() << circle.radius();
}

QDataStream &operator>>(QDataStream &stream, GCircle &circle)
{
    QPointF centre;
    double radius = 0;
    stream >> centre >> radius;
    circle = GCircle(centre, radius);
    return stream;
}
