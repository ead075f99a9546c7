/*
 * Checks how a flow layout fills rows from left to right, wraps to the next row and aligns rows to
 * the right, using items whose size is fixed in advance. The height predicted for a width and the
 * geometry then applied must describe the same arrangement. The layouts have no parent widget, so
 * a test calls them directly.
 */
#include "framework/gui/flowlayout.h"

#include <QWidget>
#include <QWidgetItem>
#include <QtTest>

namespace {

// A widget item of a fixed size hint.
class FixedItem : public QWidgetItem
{
public:
    FixedItem(QWidget *widget, QSize size)
        : QWidgetItem(widget)
        , m_size(size)
    {
    }
    // Replaces the hint QWidgetItem would take from the widget, so the arithmetic does not depend
    // on style or font.
    QSize sizeHint() const override { return m_size; }
    QSize minimumSize() const override { return m_size; }

private:
    QSize m_size;
};

} // namespace

class TestFlowLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptyLayout();
    void itemsWrapAtEveryWidth_data();
    void itemsWrapAtEveryWidth();
    void takeAtKeepsOrder();
};

void TestFlowLayout::emptyLayout()
{
    FlowLayout layout(nullptr, 0, 4, 4);
    QCOMPARE(layout.count(), 0);
    QVERIFY(!layout.itemAt(0));
    QVERIFY(!layout.takeAt(0));
    QCOMPARE(layout.heightForWidth(100), 0);
    // A layout with neither items nor margins reports an invalid size, not 0 × 0.
    QCOMPARE(layout.minimumSize(), QSize(-1, -1));
    QCOMPARE(layout.sizeHint(), QSize(-1, -1));
    FlowLayout margins(nullptr, 3, 4, 4);
    // Margins count even without items: 3 above and 3 below.
    QCOMPARE(margins.heightForWidth(100), 6);
}

// Widths of the items (all 20 high), the available width, and for each item
// its top-left corner and width after arrangement.
void TestFlowLayout::itemsWrapAtEveryWidth_data()
{
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<int>("available");
    QTest::addColumn<QList<QRect>>("placed");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("alignRight");

    // Two items end at 50 + 4 + 50 = 104. A third would end at 158, past 110, so it starts a row
    // at 20 + 4 = 24, for a height of 44.
    QTest::newRow("three of 50 in 110: third wraps")
        << QList<int>{50, 50, 50} << 110 << QList<QRect>{{0, 0, 50, 20}, {54, 0, 50, 20}, {0, 24, 50, 20}} << 44 << false;
    // An item stays in the row only if its end is less than the available width, so 104 in 104
    // wraps and 104 in 105 does not.
    QTest::newRow("exactly filling the width wraps the last")
        << QList<int>{50, 50} << 104 << QList<QRect>{{0, 0, 50, 20}, {0, 24, 50, 20}} << 44 << false;
    QTest::newRow("one pixel more keeps one row")
        << QList<int>{50, 50} << 105 << QList<QRect>{{0, 0, 50, 20}, {54, 0, 50, 20}} << 20 << false;
    // No empty row is left above an item that cannot fit anywhere.
    QTest::newRow("too wide item stays first and is narrowed")
        << QList<int>{200, 30} << 100 << QList<QRect>{{0, 0, 100, 20}, {0, 24, 30, 20}} << 44 << false;
    QTest::newRow("wide: all on one row")
        << QList<int>{30, 40, 50} << 500 << QList<QRect>{{0, 0, 30, 20}, {34, 0, 40, 20}, {78, 0, 50, 20}} << 20 << false;
    QTest::newRow("narrow: one per row")
        << QList<int>{30, 40, 50} << 45
        << QList<QRect>{{0, 0, 30, 20}, {0, 24, 40, 20}, {0, 48, 45, 20}} << 68 << false;
    // The first row is 104 wide, so it shifts by 110 − 104 = 6; the second shifts by 60.
    QTest::newRow("right aligned: each row ends at the right edge")
        << QList<int>{50, 50, 50} << 110 << QList<QRect>{{6, 0, 50, 20}, {60, 0, 50, 20}, {60, 24, 50, 20}} << 44
        << true;
    QTest::newRow("right aligned, too wide item stays at the left edge")
        << QList<int>{200, 30} << 100 << QList<QRect>{{0, 0, 100, 20}, {70, 24, 30, 20}} << 44 << true;
}

void TestFlowLayout::itemsWrapAtEveryWidth()
{
    QFETCH(QList<int>, widths);
    QFETCH(int, available);
    QFETCH(QList<QRect>, placed);
    QFETCH(int, height);
    QFETCH(bool, alignRight);
    QWidget owner;
    FlowLayout layout(nullptr, 0, 4, 4);
    if (alignRight)
        layout.setRowAlignment(Qt::AlignRight);
    QList<QWidget *> widgets;
    for (int width : widths) {
        // The owner is needed as parent: QWidgetItem treats a top-level widget as empty and would
        // not move it.
        auto *widget = new QWidget(&owner);
        widgets.append(widget);
        layout.addItem(new FixedItem(widget, QSize(width, 20)));
    }
    QCOMPARE(layout.heightForWidth(available), height);
    layout.setGeometry(QRect(0, 0, available, height));
    for (qsizetype i = 0; i < widgets.size(); ++i)
        QCOMPARE(widgets.at(i)->geometry(), placed.at(i));
}

void TestFlowLayout::takeAtKeepsOrder()
{
    QWidget owner;
    FlowLayout layout(nullptr, 0, 4, 4);
    QList<QWidget *> widgets;
    for (int i = 0; i < 3; ++i) {
        widgets.append(new QWidget(&owner));
        layout.addItem(new FixedItem(widgets.last(), QSize(10, 10)));
    }
    // Both ends are tested: −1, and 3, which equals the count.
    QVERIFY(!layout.takeAt(-1));
    QVERIFY(!layout.takeAt(3));
    QLayoutItem *taken = layout.takeAt(1);
    QCOMPARE(taken->widget(), widgets.at(1));
    // The caller owns a taken item. Deleting it leaves the widget, which belongs to the owner.
    delete taken;
    QCOMPARE(layout.count(), 2);
    QCOMPARE(layout.itemAt(0)->widget(), widgets.at(0));
    QCOMPARE(layout.itemAt(1)->widget(), widgets.at(2));
}

QTEST_MAIN(TestFlowLayout)
#include "tst_flowlayout.moc"
