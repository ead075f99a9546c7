/*
 * Drives the zoom widget from two sides. The view reports its zoom through setZoom(), which only
 * updates the display, while steps, wheel, slider, typed text, buttons and shortcuts ask for a
 * zoom through zoomScaleChanged, together with the point to zoom about. Signal spies are therefore
 * mostly set up after the starting state, so that they record just the action under test. The
 * inner controls are reached by searching the widget's children.
 */
#include "framework/gui/gintedit.h"
#include "framework/gui/zoomwidget.h"

#include <QtTest>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

namespace {

// Takes the first line edit inside the integer editor and relies on that editor being there.
QLineEdit *percentText(ZoomWidget &widget)
{
    return widget.findChild<GIntEdit *>()->findChild<QLineEdit *>();
}

QCheckBox *autoFitBox(ZoomWidget &widget)
{
    return widget.findChild<QCheckBox *>();
}

// Argument 0 of the signal is the zoom and argument 1 its origin; the zooms come back in the order
// they were emitted.
QList<double> emittedZooms(const QSignalSpy &spy)
{
    QList<double> zooms;
    for (const QList<QVariant> &arguments : spy)
        zooms.append(arguments.at(0).toDouble());
    return zooms;
}

} // namespace

class TestZoomWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stepping_data();
    void stepping();
    void zoomInFromTheLargestStepEmitsNothing();
    void zoomOutAtTheSmallestStepEmitsAgain();
    void wheelZoom_data();
    void wheelZoom();
    void viewZoomIsShownWithoutEcho();
    void zoomBeyondTheEditorRangeIsKept();
    void sliderAndTypedPercentZoomAboutTheCentre();
    void autoFitIsUncheckedByEveryControlButFit();
    void extendedRangeGoesOnToFiftyTimes();
    void actionsAndShortcutsActWhereAdded();
    void toolTipCoversEveryControl();
};

void TestZoomWidget::stepping_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<bool>("zoomIn");
    // One expected zoom per call, so the length of the list also sets how many steps the test
    // takes.
    QTest::addColumn<QList<double>>("emitted");

    QTest::newRow("in from 100 %") << 1.0 << true << QList<double>{1.5, 2, 3, 4};
    QTest::newRow("out from 100 %") << 1.0 << false << QList<double>{0.75, 0.5, 0.33, 0.25, 0.2, 0.1};
    // 1.3 lies between the steps 1.0 and 1.5, so a step goes to the neighbour on that side and not
    // on from a rounded value.
    QTest::newRow("in from between steps") << 1.3 << true << QList<double>{1.5};
    QTest::newRow("out from between steps") << 1.3 << false << QList<double>{1.0};
}

void TestZoomWidget::stepping()
{
    QFETCH(double, start);
    QFETCH(bool, zoomIn);
    QFETCH(QList<double>, emitted);

    ZoomWidget widget;
    widget.setZoom(start);
    QSignalSpy spy(&widget, &ZoomWidget::zoomScaleChanged);
    for (qsizetype i = 0; i < emitted.size(); ++i)
        zoomIn ? widget.zoomIn() : widget.zoomOut();
    QCOMPARE(emittedZooms(spy), emitted);
    QCOMPARE(spy.last().at(1).value<ZoomWidget::ZoomOrigin>(), ZoomWidget::ZoomOriginCenter);
    QCOMPARE(widget.zoom(), emitted.last());
    // The editor shows whole percents, here those of the last step: 4 gives "400 %" and 0.1 gives
    // "10 %".
    QCOMPARE(percentText(widget)->text(), QString::number(int(emitted.last() * 100)) + " %");
}

void TestZoomWidget::zoomInFromTheLargestStepEmitsNothing()
{
    ZoomWidget widget;
    widget.setZoom(10);
    QSignalSpy spy(&widget, &ZoomWidget::zoomScaleChanged);
    // No step lies above 10, so there is nothing to announce.
    widget.zoomIn();
    QCOMPARE(spy.size(), 0);
    QCOMPARE(widget.zoom(), 10.0);
}

// Differs from the upper end: stepping out at the bottom sends the unchanged zoom once more.
void TestZoomWidget::zoomOutAtTheSmallestStepEmitsAgain()
{
    ZoomWidget widget;
    widget.setZoom(0.1);
    QSignalSpy spy(&widget, &ZoomWidget::zoomScaleChanged);
    widget.zoomOut();
    QCOMPARE(emittedZooms(spy), QList<double>{0.1});
}

void TestZoomWidget::wheelZoom_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<int>("delta");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QString>("shown");

    // 1.15 * 100 is 114.99999999999999 in floating point, and cutting off the fraction leaves 114.
    QTest::newRow("notch up at 100 %, shown truncated") << 1.0 << 120 << 1.15 << "114 %";
    QTest::newRow("notch back") << 1.15 << -120 << 1.0 << "100 %";
    // Another factor of 1.15 would give 0.95 * 1.15 = 1.0925; passing 1.0 on the way, the zoom
    // stops there.
    QTest::newRow("crossing 100 % upwards stops there") << 0.95 << 120 << 1.0 << "100 %";
    // The same stop from above: 1.05 / 1.15 is about 0.91.
    QTest::newRow("crossing 100 % downwards stops there") << 1.05 << -120 << 1.0 << "100 %";
    QTest::newRow("held at the largest step") << 10.0 << 120 << 10.0 << "1000 %";
    // Five notches at once, which must not go below the smallest step.
    QTest::newRow("held at the smallest step") << 0.1 << -600 << 0.1 << "10 %";
}

void TestZoomWidget::wheelZoom()
{
    QFETCH(double, start);
    QFETCH(int, delta);
    QFETCH(double, zoom);
    QFETCH(QString, shown);

    ZoomWidget widget;
    widget.setZoom(start);
    QSignalSpy spy(&widget, &ZoomWidget::zoomScaleChanged);
    widget.mouseZoom(delta);
    QCOMPARE(spy.size(), 1); // also at a limit
    // Wheel zooms are calculated, so they are compared with a tolerance, unlike the fixed values
    // of the steps.
    QVERIFY(qFuzzyCompare(spy.at(0).at(0).toDouble(), zoom));
    QCOMPARE(spy.at(0).at(1).value<ZoomWidget::ZoomOrigin>(), ZoomWidget::ZoomOriginMouse);
    QVERIFY(qFuzzyCompare(widget.zoom(), zoom));
    QCOMPARE(percentText(widget)->text(), shown);
}

void TestZoomWidget::viewZoomIsShownWithoutEcho()
{
    ZoomWidget widget;
    // Switched on before the spies exist, so that setZoom() has something it could wrongly undo
    // and this call is not counted.
    widget.setAutoFit(true);
    QSignalSpy zooms(&widget, &ZoomWidget::zoomScaleChanged);
    QSignalSpy autoFit(&widget, &ZoomWidget::autoFitChanged);
    widget.setZoom(2.5);
    QCOMPARE(percentText(widget)->text(), "250 %");
    QCOMPARE(widget.zoom(), 2.5);
    QCOMPARE(zooms.size(), 0);
    QCOMPARE(autoFit.size(), 0);
    QVERIFY(autoFitBox(widget)->isChecked());
}

void TestZoomWidget::zoomBeyondTheEditorRangeIsKept()
{
    ZoomWidget widget;
    widget.setZoom(20);
    QCOMPARE(widget.zoom(), 20.0);
    // The editor ends at 1000 %, so only the display is cut; zoom() still returns 20.
    QCOMPARE(percentText(widget)->text(), "1000 %");
    QSignalSpy spy(&widget, &ZoomWidget::zoomScaleChanged);
    // Although the wheel turns upwards, the zoom falls from 20 to 10, because the result is held
    // to the largest step.
    widget.mouseZoom(120);
    QCOMPARE(emittedZooms(spy), QList<double>{10});
}

void TestZoomWidget::sliderAndTypedPercentZoomAboutTheCentre()
{
    ZoomWidget widget;
    QSignalSpy spy(&widget, &ZoomWidget::zoomScaleChanged);
    auto *slider = widget.findChild<QSlider *>();
    QVERIFY(slider);
    // Two linear halves: 10 % to 100 % and 100 % to 1000 %.
    QCOMPARE(slider->maximum(), 9999);
    // Slider values are positions on the scale, not percents: 0 stands for 10 % and 9999 for 1000
    // %.
    slider->setValue(0);
    slider->setValue(9999);
    QCOMPARE(emittedZooms(spy), QList<double>({0.1, 10.0}));
    QCOMPARE(percentText(widget)->text(), "1000 %");

    spy.clear();
    QLineEdit *text = percentText(widget);
    text->setFocus();
    // Selected so that the first key replaces the old text.
    text->selectAll();
    // The text grows through "2", "25", "250" and "250%". The first emits nothing, the others
    // 0.25, 2.5 and, since the percent sign leaves the number as it is, 2.5 again.
    QTest::keyClicks(text, "250%");
    // Every acceptable text on the way counts ("2" is below 10 %).
    QCOMPARE(emittedZooms(spy), QList<double>({0.25, 2.5, 2.5}));
    QCOMPARE(spy.last().at(1).value<ZoomWidget::ZoomOrigin>(), ZoomWidget::ZoomOriginCenter);
    QCOMPARE(slider->value(), GSliderScale<int>(10, 100, 1000).indexOf(250));
}

void TestZoomWidget::autoFitIsUncheckedByEveryControlButFit()
{
    // The name is only there for the failure message; the function works the control.
    const QList<std::pair<const char *, std::function<void(ZoomWidget &)>>> controls{
        {"zoomIn", [](ZoomWidget &w) { w.findChild<QPushButton *>("zoomIn")->click(); }},
        {"zoomOut", [](ZoomWidget &w) { w.findChild<QPushButton *>("zoomOut")->click(); }},
        {"zoom100", [](ZoomWidget &w) { w.findChild<QPushButton *>("zoom100")->click(); }},
        {"wheel", [](ZoomWidget &w) { w.mouseZoom(120); }},
        {"slider", [](ZoomWidget &w) { w.findChild<QSlider *>()->setValue(100); }},
    };
    for (const auto &[name, use] : controls) {
        // A fresh widget for each control, with auto fit on before the spy starts, so the one
        // signal counted is the switching off.
        ZoomWidget widget;
        widget.setAutoFit(true);
        QSignalSpy autoFit(&widget, &ZoomWidget::autoFitChanged);
        use(widget);
        QVERIFY2(!autoFitBox(widget)->isChecked(), name);
        QCOMPARE(autoFit.size(), 1);
        QCOMPARE(autoFit.at(0).at(0).toBool(), false);
    }

    ZoomWidget widget;
    widget.setAutoFit(true);
    QSignalSpy fit(&widget, &ZoomWidget::fitInView);
    QSignalSpy zooms(&widget, &ZoomWidget::zoomScaleChanged);
    // Fit sends its own signal and no zoom, and leaves auto fit checked.
    widget.findChild<QPushButton *>("zoomFit")->click();
    QCOMPARE(fit.size(), 1);
    QCOMPARE(zooms.size(), 0);
    QVERIFY(autoFitBox(widget)->isChecked());
}

void TestZoomWidget::extendedRangeGoesOnToFiftyTimes()
{
    // The second argument selects the extended range.
    ZoomWidget widget(nullptr, true);
    QCOMPARE(widget.zoomSteps().last(), 50.0);
    widget.setZoom(10);
    QSignalSpy spy(&widget, &ZoomWidget::zoomScaleChanged);
    widget.zoomIn();
    widget.zoomIn();
    QCOMPARE(emittedZooms(spy), QList<double>({15, 20}));
    // Above the 1000 % at which the normal editor stops.
    QCOMPARE(percentText(widget)->text(), "2000 %");

    // Fine at the low end, coarse at the high end.
    const GSliderScale<int> scale = widget.findChild<GIntEdit *>()->scale();
    const GSliderScale<int> breakpoints(10, 5000, 4, 20, 25, 50, 100);
    QCOMPARE(scale.count(), 10000);
    // Both ends and the positions on either side of a quarter and three quarters of the 10000.
    for (int index : {0, 2499, 2500, 7499, 7500, 9999})
        QCOMPARE(scale.valueAt(index), breakpoints.valueAt(index));
    QCOMPARE(scale.valueAt(0), 10);
    QCOMPARE(scale.valueAt(9999), 5000);
}

void TestZoomWidget::actionsAndShortcutsActWhereAdded()
{
    QWidget window;
    auto *widget = new ZoomWidget(&window);
    auto *target = new QWidget(&window);
    target->setFocusPolicy(Qt::StrongFocus);
    // The shortcuts are tried on this widget, so it takes the focus before any key is sent.
    widget->addActionsTo(target);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    target->setFocus();
    // Focus may arrive only after further events, so the check is repeated until it does.
    QTRY_VERIFY(target->hasFocus());

    QSignalSpy zooms(widget, &ZoomWidget::zoomScaleChanged);
    QSignalSpy fit(widget, &ZoomWidget::fitInView);
    QTest::keyClick(target, Qt::Key_Equal, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_1, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_0, Qt::ControlModifier);
    // In to 1.5, out to 1.0, and Ctrl+1 sends 1.0 although that is the zoom already. Ctrl+0 adds
    // no zoom, only the fit signal.
    QCOMPARE(emittedZooms(zooms), QList<double>({1.5, 1.0, 1.0}));
    QCOMPARE(fit.size(), 1);

    QStringList texts;
    for (QAction *action : target->actions())
        texts.append(action->text());
    QCOMPARE(texts, QStringList({"Zoom In", "Zoom Out", "Zoom 1:1", "Zoom Fit"}));
    // Relies on the order checked above, with Zoom In first. The platform's standard key must work
    // besides Ctrl+=.
    QVERIFY(target->actions().at(0)->shortcuts().contains(QKeySequence(QKeySequence::ZoomIn)));
}

void TestZoomWidget::toolTipCoversEveryControl()
{
    ZoomWidget widget;
    const QString toolTip = widget.toolTip();
    QVERIFY(toolTip.startsWith("<table><tr><td><b>Zoom</b></td><td></td></tr>"));
    QVERIFY(toolTip.contains("<tr><td>Alt+Wheel</td><td>&nbsp;&nbsp;continuous</td></tr>"));
    QVERIFY(toolTip.endsWith("<tr><td>Space + Drag</td><td>&nbsp;&nbsp;pan view</td></tr></table>"));
    // Direct children only, so parts inside the editor, such as its line edit, are not counted.
    const QList<QWidget *> children = widget.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    QCOMPARE(children.size(), 7); // label, editor, four buttons, check box
    for (QWidget *child : children)
        QCOMPARE(child->toolTip(), toolTip);
    QCOMPARE(widget.findChild<QPushButton *>("zoomFit")->accessibleName(), "Zoom Fit");
    QCOMPARE(widget.findChild<QLabel *>()->text(), "Zoom:");
}

QTEST_MAIN(TestZoomWidget)
#include "tst_zoomwidget.moc"
