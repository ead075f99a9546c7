/*
 * Checks that a point editor made of two number boxes reports the whole point whenever one
 * coordinate changes. One test types into the line edit inside the x box, the other calls
 * setPointF, and both read the results from a spy on pointChanged.
 */
#include "framework/gui/gpointeditwidget.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

namespace {

// Picks a box by its place among the widget's children, so 0 is x and 1 is y only while the widget
// creates them in that order.
QDoubleSpinBox *spinBox(GPointEditWidget &widget, int coordinate)
{
    return widget.findChildren<QDoubleSpinBox *>().at(coordinate);
}

} // namespace

class TestGPointEditWidget : public QObject
{
    Q_OBJECT

private slots:
    void typingInXKeepsY_data();
    void typingInXKeepsY();
    void setPointFReportsEachChangedCoordinate_data();
    void setPointFReportsEachChangedCoordinate();
};

void TestGPointEditWidget::typingInXKeepsY_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("C locale") << QLocale::c();
    // The boxes read a point whatever the user's locale.
    QTest::newRow("decimal comma locale") << QLocale(QLocale::German, QLocale::Germany);
}

void TestGPointEditWidget::typingInXKeepsY()
{
    QFETCH(QLocale, locale);
    const QLocale previous;
    QLocale::setDefault(locale);
    // A failing QVERIFY or QCOMPARE returns from the function at once, so the guard is what puts
    // the default locale back for later tests in that case too.
    const auto restore = qScopeGuard([&previous] { QLocale::setDefault(previous); });
    GPointEditWidget widget(nullptr);
    widget.setPointF(QPointF(1.5, 2.25));
    QSignalSpy changed(&widget, &GPointEditWidget::pointChanged);

    QLineEdit *x = spinBox(widget, 0)->findChild<QLineEdit *>();
    // With the old text selected, the first key replaces "1.5" instead of being inserted into it.
    x->selectAll();
    QTest::keyClicks(x, QStringLiteral("7.5"));
    QVERIFY(!changed.isEmpty());
    // Typing may report values in between, such as 7 before 7.5, so only the last report is
    // compared.
    QCOMPARE(changed.last()[0].toPointF(), QPointF(7.5, 2.25));
}

void TestGPointEditWidget::setPointFReportsEachChangedCoordinate_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QList<QPointF>>("reported");

    // Starting from (1, 2), x is applied first and reports (3, 2) with the old y; then y follows
    // and reports (3, 4).
    QTest::newRow("both differ: x first, then both") << QPointF(3, 4) << QList<QPointF>{{3, 2}, {3, 4}};
    QTest::newRow("only y differs") << QPointF(1, 4) << QList<QPointF>{{1, 4}};
    QTest::newRow("same point reports nothing") << QPointF(1, 2) << QList<QPointF>{};
    QTest::newRow("beyond the range is clamped")
        << QPointF(1e20, 2) << QList<QPointF>{{99999999999999.0, 2}};
}

void TestGPointEditWidget::setPointFReportsEachChangedCoordinate()
{
    QFETCH(QPointF, point);
    QFETCH(QList<QPointF>, reported);

    GPointEditWidget widget(nullptr);
    widget.setPointF(QPointF(1, 2));
    // The spy comes after the starting point is set, so that call is not counted.
    QSignalSpy changed(&widget, &GPointEditWidget::pointChanged);
    widget.setPointF(point);

    QList<QPointF> seen;
    for (const QList<QVariant> &signal : std::as_const(changed))
        seen.append(signal[0].toPointF());
    QCOMPARE(seen, reported);
}

QTEST_MAIN(TestGPointEditWidget)
#include "tst_gpointeditwidget.moc"
