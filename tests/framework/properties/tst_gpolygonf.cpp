/*
 * Checks the geometry of a polygon type built from QPolygonF: signed area, winding direction,
 * mirroring, rotation and tolerant comparison. Expected results are mostly written out as point
 * lists, so the order of the points is tested along with their positions.
 */
#include "framework/properties/gpolygonf.h"

#include <QtTest>

namespace {

GPolygonF polygon(std::initializer_list<QPointF> points)
{
    return GPolygonF(QPolygonF(points));
}

} // namespace

class TestGPolygonF : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void area_data();
    void area();
    void orientation();
    void fromRect();
    void mirrors();
    void rotation();
    void equality();
};

void TestGPolygonF::area_data()
{
    QTest::addColumn<GPolygonF>("points");
    QTest::addColumn<float>("area");
    QTest::newRow("two points") << polygon({{0, 0}, {4, 4}}) << 0.0f;
    QTest::newRow("unit square counter-clockwise") << polygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}}) << 1.0f;
    // Half the sum of x1*y2 - x2*y1 over the edges: (0 - 4 + 0) / 2 = -2. The sign gives the
    // winding.
    QTest::newRow("triangle clockwise") << polygon({{0, 0}, {0, 2}, {2, 0}}) << -2.0f;
    // Terms 1, 2^24, 1, -2^24: a single-precision running sum loses both
    // ones (the exact area would be 1).
    QTest::newRow("single-precision running sum")
        << polygon({{1, 0}, {1, 16777216}, {0, 1}, {16777216, -1}}) << 0.0f;
}

void TestGPolygonF::area()
{
    QFETCH(GPolygonF, points);
    QTEST(points.area(), "area");
}

void TestGPolygonF::orientation()
{
    // Two points enclose no area, and zero counts as clockwise. So clockwise() leaves the line
    // alone while counterClockwise() reverses it.
    const GPolygonF line = polygon({{0, 0}, {4, 4}});
    QVERIFY(!line.isCounterClockwise());
    QCOMPARE(line.clockwise(), line);
    QCOMPARE(line.counterClockwise(), polygon({{4, 4}, {0, 0}}));

    const GPolygonF square = polygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    QVERIFY(square.isCounterClockwise());
    QCOMPARE(square.counterClockwise(), square);
    QCOMPARE(square.clockwise(), square.reversed());
    QVERIFY(!square.clockwise().isCounterClockwise());
}

void TestGPolygonF::fromRect()
{
    QCOMPARE(GPolygonF::fromRect(QRectF(1, 2, 3, 4)), polygon({{1, 2}, {4, 2}, {4, 6}, {1, 6}}));
}

void TestGPolygonF::mirrors()
{
    const GPolygonF shape = polygon({{0, 0}, {4, 0}, {1, 2}});
    // The x range is 0 to 4, so x becomes 4 - x; in the next check y becomes 2 - y. The points
    // keep their order, which flips the winding.
    QCOMPARE(shape.mirroredX(), polygon({{4, 0}, {0, 0}, {3, 2}}));
    QCOMPARE(shape.mirroredY(), polygon({{0, 2}, {4, 2}, {1, 0}}));
    // The centre is taken in single precision.
    const GPolygonF offCentre = polygon({{0, 0}, {0.1, 0}});
    // In double precision the result would be 0.1; the float centre gives about 0.1000000015.
    QCOMPARE(offCentre.mirroredX().at(0).x(), double(2.0f * 0.05f));
}

void TestGPolygonF::rotation()
{
    // QLineF angles run counter-clockwise in a y-down system.
    const GPolygonF square = GPolygonF::fromRect(QRectF(-1, -1, 2, 2));
    const GPolygonF turned = square.rotated(90);
    QCOMPARE(turned.size(), 4);
    // The top left corner moves to the bottom left. The square is centred on the origin, so its
    // bounding rectangle stays the same.
    QCOMPARE(turned.at(0), QPointF(-1, 1));
    QCOMPARE(turned.at(1), QPointF(-1, -1));
    QCOMPARE(turned.boundingRect(), square.boundingRect());
}

void TestGPolygonF::equality()
{
    // A gap of 1e-13 counts as equal and one of 2e-12 does not. A repeated point makes the
    // polygons differ.
    QVERIFY(polygon({{1, 1}}) == polygon({{1 + 1e-13, 1}}));
    QVERIFY(!(polygon({{0, 0}}) == polygon({{2e-12, 0}})));
    QVERIFY(!(polygon({{1, 1}}) == polygon({{1, 1}, {1, 1}})));
}

QTEST_GUILESS_MAIN(TestGPolygonF)
#include "tst_gpolygonf.moc"
