/*
 * Checks the value type GCircle: construction, comparison, hit testing and the QDataStream format.
 * Comparison treats its two parts differently, the centre with a tolerance and the radius exactly,
 * and the table rows of equality hold that difference in place.
 */
#include "framework/properties/gcircle.h"

#include <QDataStream>
#include <QtTest>

class TestGCircle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void construction();
    void equality_data();
    void equality();
    void containsIsStrict();
    void streamRoundTrip();
};

void TestGCircle::construction()
{
    QCOMPARE(GCircle(), GCircle(QPointF(0, 0), 1.0));
    const GCircle fromRect(QRectF(2, 4, 6, 10));
    // The centre is (2 + 6/2, 4 + 10/2). The radius is half the width of 6, not half the height of
    // 10.
    QCOMPARE(fromRect.centre(), QPointF(5, 9));
    QCOMPARE(fromRect.radius(), 3.0);
    QCOMPARE(GCircle(QPointF(1, 2), 3).boundingRect(), QRectF(-2, -1, 6, 6));
}

void TestGCircle::equality_data()
{
    QTest::addColumn<GCircle>("a");
    QTest::addColumn<GCircle>("b");
    QTest::addColumn<bool>("equal");
    QTest::newRow("radii differ by 1e-15") << GCircle(QPointF(0, 0), 1.0) << GCircle(QPointF(0, 0), 1.0 + 1e-15)
                                           << false;
    QTest::newRow("centres fuzzily equal") << GCircle(QPointF(1, 1), 2) << GCircle(QPointF(1 + 1e-13, 1), 2) << true;
    // Around zero the tolerance is absolute, and 2e-12 lies beyond it.
    QTest::newRow("centre near zero beyond 1e-12") << GCircle(QPointF(0, 0), 2) << GCircle(QPointF(0, 2e-12), 2)
                                                   << false;
}

void TestGCircle::equality()
{
    QFETCH(GCircle, a);
    QFETCH(GCircle, b);
    QFETCH(bool, equal);
    QCOMPARE(a == b, equal);
    QCOMPARE(a != b, !equal);
}

void TestGCircle::containsIsStrict()
{
    const GCircle circle(QPointF(1, 1), 2);
    QVERIFY(circle.contains(QPointF(1, 1)));
    QVERIFY(circle.contains(QPointF(2.9, 1)));
    // Both points lie at distance 2, exactly the radius, and the edge does not count as inside.
    QVERIFY(!circle.contains(QPointF(3, 1)));
    QVERIFY(!circle.contains(QPointF(1, -1)));
}

void TestGCircle::streamRoundTrip()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << GCircle(QPointF(1.5, -2), 0.25);
    }
    // Reading the plain fields pins the layout, centre first and then radius; a round trip alone
    // would not notice both operators changing together.
    QDataStream expected(&bytes, QIODevice::ReadOnly);
    QPointF centre;
    double radius = 0;
    expected >> centre >> radius;
    QCOMPARE(centre, QPointF(1.5, -2));
    QCOMPARE(radius, 0.25);

    QDataStream in(&bytes, QIODevice::ReadOnly);
    GCircle read;
    in >> read;
    QCOMPARE(read, GCircle(QPointF(1.5, -2), 0.25));
}

QTEST_GUILESS_MAIN(TestGCircle)
#include "tst_gcircle.moc"
