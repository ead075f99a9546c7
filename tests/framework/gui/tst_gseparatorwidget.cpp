/*
 * Checks four small input widgets by laying them out, rendering them into images or sending them
 * events. The painting cases render into a transparent image and read single pixels, so what they
 * see comes from the widget's own painting. The remaining cases read focus policy, style sheet,
 * size and value directly. The cases share no state, as each builds its own widgets.
 */
#include "framework/gui/gdoublespinbox.h"
#include "framework/gui/giconwidget.h"
#include "framework/gui/gimagebutton.h"
#include "framework/gui/gseparatorwidget.h"

#include <QPainter>
#include <QVBoxLayout>
#include <QtTest>

// The small decorations of the input kit: separator, icon widget, image
// button, and the spin box's wheel and size rules.
class TestGSeparatorWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void separatorStaysTwoPixelsHigh();
    void separatorPaintsDarkOverLightLine();
    void iconWidgetStretchesItsIcon();
    void imageButtonNeverTakesFocus();
    void spinBoxIgnoresTheWheelAndFitsItsText();
};

void TestGSeparatorWidget::separatorStaysTwoPixelsHigh()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *separator = new GSeparatorWidget(&window);
    // Stretch 1 offers the separator the spare height of a 300 pixel window, so a height of 2 has
    // to come from the separator's own limits.
    layout->addWidget(separator, 1);
    window.resize(200, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(separator->height(), 2);
    QCOMPARE(separator->minimumSizeHint(), QSize(1, 2));
}

void TestGSeparatorWidget::separatorPaintsDarkOverLightLine()
{
    GSeparatorWidget separator(nullptr);
    // A width of 101 gives an exact middle column, 50, between the end columns 0 and 100.
    separator.resize(101, 2);
    QImage image(101, 2, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Empty render flags leave out the window background, which would otherwise fill the image and
    // spoil the alpha values read below.
    separator.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    // Upper line: black, fading in and out; lower: white, opaque at the right.
    QVERIFY(qAlpha(image.pixel(0, 0)) <= 3);
    QVERIFY(qAbs(qAlpha(image.pixel(50, 0)) - 196) <= 3);
    QCOMPARE(qRed(image.pixel(50, 0)), 0);
    QVERIFY(qAlpha(image.pixel(100, 0)) <= 4);
    QVERIFY(qAlpha(image.pixel(0, 1)) <= 3);
    QVERIFY(qAlpha(image.pixel(100, 1)) >= 250);
    QCOMPARE(qRed(image.pixel(100, 1)), 255);
}

void TestGSeparatorWidget::iconWidgetStretchesItsIcon()
{
    QPixmap red(4, 4);
    red.fill(Qt::red);
    GIconWidget widget(nullptr);
    widget.resize(20, 10);
    widget.setIcon(QIcon(red));
    QImage image(20, 10, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    // Opposite corners of a 20x10 widget are red although the icon is a 4x4 square, so it is
    // stretched in both directions without keeping its proportions.
    QCOMPARE(QColor(image.pixel(0, 0)), QColor(Qt::red));
    QCOMPARE(QColor(image.pixel(19, 9)), QColor(Qt::red));
}

void TestGSeparatorWidget::imageButtonNeverTakesFocus()
{
    QPixmap pixmap(8, 8);
    pixmap.fill(Qt::blue);
    GImageButton button(QIcon(pixmap), nullptr);
    QCOMPARE(button.focusPolicy(), Qt::NoFocus);
    QVERIFY(!button.icon().isNull());
    QCOMPARE(button.styleSheet(), QStringLiteral("QToolButton { background-color: transparent; border: 0 }"
                                                 "QToolButton:hover { background-color: palette(light) }"));
}

void TestGSeparatorWidget::spinBoxIgnoresTheWheelAndFitsItsText()
{
    GDoubleSpinBox box(nullptr);
    box.setValue(1.5);
    const QPointF centre = box.rect().center();
    // An angle delta of 120 is one notch of an ordinary mouse wheel, enough to step a standard
    // spin box.
    QWheelEvent wheel(centre, box.mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&box, &wheel);
    QCOMPARE(box.value(), 1.5);
    // An event left unaccepted can travel on to a parent, such as a scroll area around the box.
    QVERIFY(!wheel.isAccepted());

    box.setValueAndFit(123456789.0);
    const int wide = box.minimumWidth();
    // The expected text carries two decimals because the box shows them even for a whole number.
    QCOMPARE(box.minimumSize(), box.textSizeHint(QStringLiteral("123456789.00")));
    box.setValueAndFit(2.0);
    QVERIFY(box.minimumWidth() < wide);
    QCOMPARE(box.locale(), QLocale::c());
    QCOMPARE(box.decimals(), 2);
}

QTEST_MAIN(TestGSeparatorWidget)
#include "tst_gseparatorwidget.moc"
