/*
 * Drives an editor graphics view inside real, shown windows and checks what can be seen from
 * outside: zoom, transform, scroll bar values, selection, emitted signals and the calls made on
 * its scene. Most tests build a Canvas, which waits until its window is exposed, and then act on
 * the view directly, through synthetic wheel and pinch events, or through mouse events sent to the
 * native window. Scroll and enter or leave checks compare against values read beforehand, as the
 * starting state is not fixed. The zoom tests also pair the view with a zoom widget and follow a
 * change in both directions.
 */
#include "framework/gui/editorgraphicsview.h"
#include "framework/gui/editorscene.h"
#include "framework/gui/zoomwidget.h"

#include <QtTest>

#include <QCheckBox>
#include <QGestureEvent>
#include <QGraphicsRectItem>
#include <QMimeData>
#include <QPinchGesture>
#include <QRubberBand>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// Records the hooks the view calls.
class RecordingScene : public EditorScene
{
public:
    // Sizes and factors are appended rather than overwritten, so a test can check the latest call
    // or the exact sequence of calls.
    void viewResized(const QSize &size) override { sizes.append(size); }
    void viewEntered(QEvent *) override { ++entered; }
    void viewLeft(QEvent *) override { ++left; }
    void scaleFactorChanged(float factor) override { factors.append(factor); }

    QList<QSize> sizes;
    QList<float> factors;
    int entered = 0;
    int left = 0;
};

// Stands for the application window behind the view. Qt offers a drag enter first to the widget
// under it and then to each parent in turn until one accepts, so the counter rises when the view
// lets the drag pass.
class DropWindow : public QWidget
{
public:
    // Without this flag Qt would skip the window while looking for a widget that takes the drag.
    DropWindow() { setAcceptDrops(true); }
    int dragsEntered = 0;

protected:
    void dragEnterEvent(QDragEnterEvent *event) override
    {
        ++dragsEntered;
        event->acceptProposedAction();
    }
};

// A view of 400 × 300 in a shown window over a scene larger than it, so
// that it can scroll in every direction.
struct Canvas
{
    // The view is created as a child of the window, which therefore deletes it. Passing true
    // permits auto fit; the default leaves it forbidden.
    explicit Canvas(bool autoFitAllowed = false)
        : view(new EditorGraphicsView(&window, autoFitAllowed))
    {
        auto *layout = new QVBoxLayout(&window);
        // With no margins the view fills the window from its top-left corner, and the window
        // adapts to the view's fixed size.
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(view);
        // An explicit scene rectangle does not grow when items are added, so the scroll ranges
        // stay the same whatever a test puts in the scene.
        scene.setSceneRect(-1000, -1000, 2000, 2000);
        view->setScene(&scene);
        view->setFixedSize(400, 300);
        window.show();
        // A QVERIFY here would merely return from the constructor and let the test go on with a
        // window that gets no events, so a failure ends the program instead.
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("window not exposed");
    }

    // Mouse events are sent to the native window, so positions in the viewport must be translated
    // to window coordinates first.
    QPoint inWindow(const QPoint &viewportPosition) const
    {
        return view->viewport()->mapTo(&window, viewportPosition);
    }
    // The native window exists once the widget has been shown, which the constructor has done.
    // Events sent through it take Qt's normal route: Qt finds the widget under the pointer and
    // keeps track of the buttons held down.
    QWindow *handle() const { return window.windowHandle(); }
    QPointF sceneAtCentre() const { return view->mapToScene(view->viewport()->rect().center()); }

    // The order of these members matters. The window must exist before the view is created in it,
    // and on destruction the scene goes first, while the view still lives until the window deletes
    // it.
    QWidget window;
    RecordingScene scene;
    EditorGraphicsView *view;
};

// QGraphicsScene returns selected items in no particular order, so selections of several items are
// compared as sets.
QSet<QGraphicsItem *> selectedSet(const QGraphicsScene &scene)
{
    const QList<QGraphicsItem *> selected = scene.selectedItems();
    return QSet<QGraphicsItem *>(selected.cbegin(), selected.cend());
}

// The scene owns the returned item. Without the selectable flag, setSelected() and selection by
// area have no effect on an item.
QGraphicsRectItem *selectableBox(QGraphicsScene &scene, const QRectF &rect)
{
    auto *item = scene.addRect(rect);
    item->setFlag(QGraphicsItem::ItemIsSelectable);
    return item;
}

// Delivers one pinch step. The scale factor is relative to the current zoom, and the change flag
// marks it as the property that changed. The gesture lives on the stack, which is enough because
// sendEvent() returns after the event has been handled.
void pinch(EditorGraphicsView *view, qreal scaleFactor)
{
    QPinchGesture gesture;
    gesture.setChangeFlags(QPinchGesture::ScaleFactorChanged);
    gesture.setScaleFactor(scaleFactor);
    QGestureEvent event({&gesture});
    QApplication::sendEvent(view, &event);
}

// Sends one wheel event to the middle of the viewport. The angle is in eighths of a degree, so 120
// is one notch of 15 degrees on a common mouse. The pixel delta is left null, so the angle alone
// carries the movement.
void turnWheel(EditorGraphicsView *view, const QPoint &angle, Qt::KeyboardModifiers modifiers,
           const QPointingDevice *device = QPointingDevice::primaryPointingDevice())
{
    const QPointF centre = view->viewport()->rect().center();
    QWheelEvent event(centre, view->viewport()->mapToGlobal(centre), QPoint(), angle, Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false, Qt::MouseEventNotSynthesized, device);
    QApplication::sendEvent(view->viewport(), &event);
}

} // namespace

Q_DECLARE_METATYPE(EditorGraphicsView::InteractionMode)

class TestEditorGraphicsView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sceneRefusesFileDrags();
    void sceneHooksFollowTheView();
    void sceneDestroyedBeforeTheView();
    void zoomAboutTheCentreKeepsTheCentre();
    void zoomAboutTheMouseKeepsTheAnchor();
    void pinchIsClampedToTenPercentAndTenTimes_data();
    void pinchIsClampedToTenPercentAndTenTimes();
    void wheel_data();
    void wheel();
    void interactionModes_data();
    void interactionModes();
    void spacePansAndRestoresTheMode();
    void middleButtonPansAndRestoresTheMode();
    void pressingSpaceWithAButtonDownDoesNotPan();
    void pickClickSelectsAndCtrlClickToggles();
    void pickRubberBandSelects();
    void autoFitOnlyWhenAllowed();
    void pairingWithTheZoomWidget();
    void flipYMirrorsTheVerticalAxis();
};

// An editor scene must let file drags pass so that the window around the view can take them. The
// same drag is sent twice, first with an editor scene and then with a plain one, to show that the
// refusal comes from the editor side and not from Qt's defaults.
void TestEditorGraphicsView::sceneRefusesFileDrags()
{
    DropWindow window;
    auto *view = new EditorGraphicsView(&window);
    EditorScene scene;
    view->setScene(&scene);
    view->resize(200, 200);
    window.resize(300, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile("/designs/rose.pes")});
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &enter);
    QVERIFY(enter.isAccepted());
    // The event was sent to the viewport, so a count of 1 means that viewport and view passed it
    // on and the window accepted it.
    QCOMPARE(window.dragsEntered, 1);

    // Without the refusal the plain scene takes the drag for itself.
    QGraphicsScene plain;
    // The cast selects the base class's setScene(), which takes a plain QGraphicsScene.
    static_cast<QGraphicsView *>(view)->setScene(&plain);
    QDragEnterEvent again(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &again);
    QCOMPARE(window.dragsEntered, 1);
}

void TestEditorGraphicsView::sceneHooksFollowTheView()
{
    Canvas canvas;
    // Showing the canvas has already reported a size, so last() is valid from here on.
    QVERIFY(!canvas.scene.sizes.isEmpty());
    QCOMPARE(canvas.scene.sizes.last(), canvas.view->viewport()->size());
    canvas.view->setFixedSize(300, 200);
    // The new size may reach the viewport after further events have run, hence the retrying
    // comparison.
    QTRY_COMPARE(canvas.scene.sizes.last(), canvas.view->viewport()->size());

    canvas.view->zoomTo(2, ZoomWidget::ZoomOriginCenter);
    canvas.view->zoomTo(0.5, ZoomWidget::ZoomOriginCenter);
    // The hook gets the absolute zoom, not the ratio of the step: going from 2 to 0.5 reports 0.5,
    // not 0.25. Both values are exact as float, so the lists can be compared directly. Building
    // the canvas must not report a factor, or the list would be longer.
    QCOMPARE(canvas.scene.factors, QList<float>({2.0f, 0.5f}));

    // The real pointer may already have entered or left the window when it appeared, so the test
    // looks at the increase and not at the totals.
    const int entered = canvas.scene.entered;
    const int left = canvas.scene.left;
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(canvas.view->viewport(), &enter);
    QApplication::sendEvent(canvas.view->viewport(), &leave);
    QCOMPARE(canvas.scene.entered, entered + 1);
    QCOMPARE(canvas.scene.left, left + 1);
}

// The view must survive a scene that dies first. Auto fit is allowed and switched on so that
// resizing has a reason to look at the scene.
void TestEditorGraphicsView::sceneDestroyedBeforeTheView()
{
    EditorGraphicsView view(nullptr, true);
    view.setAutoFit(true);
    {
        RecordingScene scene;
        view.setScene(&scene);
        view.resize(300, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
    }
    // Resizing, entering and fitting would each use the scene, and all three must cope with none
    // being set. Qt itself detaches the views when a QGraphicsScene is destroyed, which is why
    // scene() is null at the end.
    view.resize(320, 240);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(view.viewport(), &enter);
    view.fitInView();
    QVERIFY(view.scene() == nullptr);
}

void TestEditorGraphicsView::zoomAboutTheCentreKeepsTheCentre()
{
    Canvas canvas;
    // The centre is moved off the origin, so a zoom that jumped back to the middle of the scene
    // would be noticed.
    canvas.view->centerOn(120, -80);
    const QPointF before = canvas.sceneAtCentre();
    QSignalSpy spy(canvas.view, &EditorGraphicsView::zoomChanged);
    canvas.view->zoomTo(3, ZoomWidget::ZoomOriginCenter);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(canvas.view->zoom(), 3.0);
    QCOMPARE(canvas.view->transform(), QTransform::fromScale(3, 3));
    const QPointF after = canvas.sceneAtCentre();
    // Scroll bars hold whole pixels, so the centre can shift slightly. The limit of one scene unit
    // equals 3 pixels at this zoom.
    QVERIFY2((after - before).manhattanLength() < 1.0, qPrintable(QString("%1,%2").arg(after.x()).arg(after.y())));
}

// zoomTo() takes no position, so zooming about the mouse depends on the real cursor. The test
// moves that cursor and skips itself where the platform does not follow.
void TestEditorGraphicsView::zoomAboutTheMouseKeepsTheAnchor()
{
    Canvas canvas;
    const QPoint cursor(100, 80);
    QCursor::setPos(canvas.view->viewport()->mapToGlobal(cursor));
    if (canvas.view->viewport()->mapFromGlobal(QCursor::pos()) != cursor)
        QSKIP("the platform does not move the cursor");

    const QPointF anchor = canvas.view->mapToScene(cursor);
    // Distance in pixels between the place where the anchor is now drawn and the first cursor
    // position. The transform is applied directly because mapFromScene() would round to whole
    // pixels. The 3 pixels allowed below cover rounding in scroll bars and mapping.
    const auto anchorOffset = [&canvas, &anchor, &cursor] {
        return (canvas.view->viewportTransform().map(anchor) - QPointF(cursor)).manhattanLength();
    };
    canvas.view->zoomTo(2, ZoomWidget::ZoomOriginMouse);
    QVERIFY(anchorOffset() <= 3);
    canvas.view->zoomTo(4, ZoomWidget::ZoomOriginMouse);
    QVERIFY(anchorOffset() <= 3);

    // A small move keeps the old anchor, a larger one takes a new one; the
    // large zoom steps set the two apart by several pixels.
    QCursor::setPos(canvas.view->viewport()->mapToGlobal(cursor + QPoint(3, 0)));
    // The step from 4 to 10 makes a wrong anchor visible. Had the point 3 pixels to the right been
    // taken, the old anchor would move from 3 to 7.5 pixels left of it, which is 4.5 pixels from
    // the first position and over the limit of 3.
    canvas.view->zoomTo(10, ZoomWidget::ZoomOriginMouse);
    QVERIFY(anchorOffset() <= 3);
    const QPoint moved = cursor + QPoint(6, 0);
    QCursor::setPos(canvas.view->viewport()->mapToGlobal(moved));
    // Must be read before the zoom steps, since they change which scene point mapToScene() returns
    // for this position.
    const QPointF newAnchor = canvas.view->mapToScene(moved);
    canvas.view->zoomTo(2, ZoomWidget::ZoomOriginMouse);
    canvas.view->zoomTo(8, ZoomWidget::ZoomOriginMouse);
    const QPointF newAnchorAt = canvas.view->viewportTransform().map(newAnchor);
    QVERIFY2((newAnchorAt - QPointF(moved)).manhattanLength() <= 3,
             qPrintable(QString("%1,%2").arg(newAnchorAt.x()).arg(newAnchorAt.y())));
}

// The expected zoom is start times factor, held between 0.1 and 10: 1 × 1.5 stays 1.5, 8 × 2 = 16
// becomes 10, and 0.15 × 0.5 = 0.075 becomes 0.1.
void TestEditorGraphicsView::pinchIsClampedToTenPercentAndTenTimes_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("zoom");

    QTest::newRow("within range") << 1.0 << 1.5 << 1.5;
    QTest::newRow("above ten times") << 8.0 << 2.0 << 10.0;
    QTest::newRow("below ten percent") << 0.15 << 0.5 << 0.1;
}

void TestEditorGraphicsView::pinchIsClampedToTenPercentAndTenTimes()
{
    QFETCH(double, start);
    QFETCH(double, factor);
    QFETCH(double, zoom);

    Canvas canvas;
    canvas.view->zoomTo(start, ZoomWidget::ZoomOriginCenter);
    // The spy is created after the start zoom is set, so it counts the pinch alone. A clamped
    // pinch still emits the signal once.
    QSignalSpy spy(canvas.view, &EditorGraphicsView::zoomChanged);
    pinch(canvas.view, factor);
    QCOMPARE(spy.size(), 1);
    QVERIFY(qFuzzyCompare(canvas.view->zoom(), zoom));
}

// zoomSteps lists the values expected from mouseZoom, and scrolled is the expected change of the
// two scroll bars. An empty list or a null point means that nothing of that kind may happen, so
// each row also checks that zooming and scrolling exclude each other.
void TestEditorGraphicsView::wheel_data()
{
    QTest::addColumn<QPoint>("angle");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("touchpad");
    QTest::addColumn<QList<int>>("zoomSteps");
    QTest::addColumn<QPoint>("scrolled");

    const Qt::KeyboardModifiers none;
    // Scroll bar values move against the sign of the angle: −120 raises the vertical value by 120.
    QTest::newRow("plain notch scrolls down") << QPoint(0, -120) << none << false << QList<int>() << QPoint(0, 120);
    QTest::newRow("ctrl scrolls five times as far")
        << QPoint(0, -120) << Qt::KeyboardModifiers(Qt::ControlModifier) << false << QList<int>() << QPoint(0, 600);
    QTest::newRow("alt zooms") << QPoint(0, 120) << Qt::KeyboardModifiers(Qt::AltModifier) << false
                               << QList<int>{120} << QPoint();
    // Ctrl multiplies by five for zooming just as for scrolling, so 120 becomes 600.
    QTest::newRow("ctrl alt zooms five steps")
        << QPoint(0, 120) << Qt::KeyboardModifiers(Qt::AltModifier | Qt::ControlModifier) << false
        << QList<int>{600} << QPoint();
    // Some platforms deliver a vertical turn as a horizontal one while Alt is held, so the step
    // must be taken from x when y is zero.
    QTest::newRow("alt turned horizontal still zooms")
        << QPoint(-120, 0) << Qt::KeyboardModifiers(Qt::AltModifier) << false << QList<int>{-120} << QPoint();
    QTest::newRow("shift scrolls sideways with a mouse")
        << QPoint(0, -120) << Qt::KeyboardModifiers(Qt::ShiftModifier) << false << QList<int>() << QPoint(120, 0);
    // This row differs from the one above in the device alone. A touchpad can report both
    // directions itself, so Shift must not turn its movement sideways.
    QTest::newRow("shift keeps touchpad deltas")
        << QPoint(0, -120) << Qt::KeyboardModifiers(Qt::ShiftModifier) << true << QList<int>() << QPoint(0, 120);
}

void TestEditorGraphicsView::wheel()
{
    QFETCH(QPoint, angle);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, touchpad);
    QFETCH(QList<int>, zoomSteps);
    QFETCH(QPoint, scrolled);

    Canvas canvas;
    QScrollBar *horizontal = canvas.view->horizontalScrollBar();
    QScrollBar *vertical = canvas.view->verticalScrollBar();
    // The largest scroll, 600, needs that much room below the start. The vertical range is about
    // 2000 − 300 = 1700.
    const QPoint before(horizontal->value(), vertical->value());
    QSignalSpy spy(canvas.view, &EditorGraphicsView::mouseZoom);
    QPointingDevice touchpadDevice("touchpad", 1000, QInputDevice::DeviceType::TouchPad,
                                   QPointingDevice::PointerType::Finger, QInputDevice::Capability::Position, 2, 0);
    turnWheel(canvas.view, angle, modifiers,
          touchpad ? &touchpadDevice : QPointingDevice::primaryPointingDevice());

    QList<int> steps;
    // Each spy entry holds the arguments of one emission, so comparing the list checks both the
    // number of emissions and their values.
    for (const QList<QVariant> &arguments : spy)
        steps.append(arguments.at(0).toInt());
    QCOMPARE(steps, zoomSteps);
    QCOMPARE(QPoint(horizontal->value(), vertical->value()) - before, scrolled);
    QCOMPARE(canvas.view->zoom(), 1.0); // the view never zooms by itself
}

void TestEditorGraphicsView::interactionModes_data()
{
    // The mode travels as an int so that the last row can pass a number the view does not know.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QGraphicsView::DragMode>("dragMode");
    QTest::addColumn<bool>("interactive");

    QTest::newRow("pan") << int(EditorGraphicsView::PanMode) << QGraphicsView::ScrollHandDrag << false;
    QTest::newRow("select") << int(EditorGraphicsView::SelectMode) << QGraphicsView::RubberBandDrag << true;
    QTest::newRow("edit") << int(EditorGraphicsView::EditMode) << QGraphicsView::NoDrag << true;
    QTest::newRow("view only") << int(EditorGraphicsView::ViewOnlyMode) << QGraphicsView::NoDrag << false;
    QTest::newRow("pick") << int(EditorGraphicsView::PickMode) << QGraphicsView::NoDrag << false;
    // An unknown mode is stored and leaves the view as it was (edit mode).
    QTest::newRow("unknown value 7") << 7 << QGraphicsView::NoDrag << true;
}

void TestEditorGraphicsView::interactionModes()
{
    QFETCH(int, mode);
    QFETCH(QGraphicsView::DragMode, dragMode);
    QFETCH(bool, interactive);

    EditorGraphicsView view;
    QCOMPARE(view.interactionMode(), EditorGraphicsView::SelectMode);
    // Edit mode is set first to give the unknown value a known state to leave untouched. Starting
    // from the default select mode, the rubber band drag would remain instead of no drag.
    view.setInteractionMode(EditorGraphicsView::EditMode);
    view.setInteractionMode(EditorGraphicsView::InteractionMode(mode));
    QCOMPARE(int(view.interactionMode()), mode);
    QCOMPARE(view.dragMode(), dragMode);
    QCOMPARE(view.isInteractive(), interactive);
}

void TestEditorGraphicsView::spacePansAndRestoresTheMode()
{
    Canvas canvas;
    canvas.view->setInteractionMode(EditorGraphicsView::PickMode);
    QTest::keyPress(canvas.view, Qt::Key_Space);
    QCOMPARE(canvas.view->interactionMode(), EditorGraphicsView::PanMode);
    QCOMPARE(canvas.view->dragMode(), QGraphicsView::ScrollHandDrag);
    QTest::keyPress(canvas.view, Qt::Key_Space, Qt::NoModifier, -1); // auto-repeat changes nothing
    // The second press arrived when the mode was already PanMode. If it had been remembered as the
    // mode to return to, this release would leave the view panning.
    QTest::keyRelease(canvas.view, Qt::Key_Space);
    QCOMPARE(canvas.view->interactionMode(), EditorGraphicsView::PickMode);
    QCOMPARE(canvas.view->dragMode(), QGraphicsView::NoDrag);

    // A chosen pan mode is left alone by Space.
    canvas.view->setInteractionMode(EditorGraphicsView::PanMode);
    QTest::keyPress(canvas.view, Qt::Key_Space);
    QTest::keyRelease(canvas.view, Qt::Key_Space);
    QCOMPARE(canvas.view->interactionMode(), EditorGraphicsView::PanMode);
}

// A drag with the middle button must pan from any other mode and then give that mode back. Edit
// mode is used because it has no hand drag of its own.
void TestEditorGraphicsView::middleButtonPansAndRestoresTheMode()
{
    Canvas canvas;
    canvas.view->setInteractionMode(EditorGraphicsView::EditMode);
    QScrollBar *horizontal = canvas.view->horizontalScrollBar();
    QScrollBar *vertical = canvas.view->verticalScrollBar();
    const QPoint before(horizontal->value(), vertical->value());

    const QPoint start = canvas.inWindow(QPoint(200, 150));
    QTest::mousePress(canvas.handle(), Qt::MiddleButton, {}, start);
    QCOMPARE(canvas.view->interactionMode(), EditorGraphicsView::PanMode);
    QTest::mouseMove(canvas.handle(), start + QPoint(-40, -30));
    QTest::mouseRelease(canvas.handle(), Qt::MiddleButton, {}, start + QPoint(-40, -30));
    QCOMPARE(canvas.view->interactionMode(), EditorGraphicsView::EditMode);
    QCOMPARE(canvas.view->dragMode(), QGraphicsView::NoDrag);
    // The content follows the pointer: moving it 40 left and 30 up raises the scroll values by 40
    // and 30. The release is at the last move position, so it adds nothing.
    QCOMPARE(QPoint(horizontal->value(), vertical->value()) - before, QPoint(40, 30));

    // In a chosen pan mode the middle button neither switches nor restores.
    canvas.view->setInteractionMode(EditorGraphicsView::PanMode);
    QTest::mouseClick(canvas.handle(), Qt::MiddleButton, {}, start);
    QCOMPARE(canvas.view->interactionMode(), EditorGraphicsView::PanMode);
}

// Starting to pan in the middle of another mouse action would disturb it. The left press goes
// through the native window, so Qt knows the button is down when the key arrives.
void TestEditorGraphicsView::pressingSpaceWithAButtonDownDoesNotPan()
{
    Canvas canvas;
    canvas.view->setInteractionMode(EditorGraphicsView::EditMode);
    const QPoint at = canvas.inWindow(QPoint(50, 50));
    QTest::mousePress(canvas.handle(), Qt::LeftButton, {}, at);
    QTest::keyPress(canvas.view, Qt::Key_Space);
    QCOMPARE(canvas.view->interactionMode(), EditorGraphicsView::EditMode);
    // No pan was started, so releasing Space has nothing to restore and must leave the mode as it
    // is.
    QTest::keyRelease(canvas.view, Qt::Key_Space);
    QTest::mouseRelease(canvas.handle(), Qt::LeftButton, {}, at);
    QCOMPARE(canvas.view->interactionMode(), EditorGraphicsView::EditMode);
}

// In pick mode the view is not interactive, so the scene gets no mouse events and the view has to
// do the selecting. The points clicked are the centres of the boxes: (−80, −30) for the first,
// (80, 30) for the second and (−15, −15) for the one that cannot be selected.
void TestEditorGraphicsView::pickClickSelectsAndCtrlClickToggles()
{
    Canvas canvas;
    canvas.view->setInteractionMode(EditorGraphicsView::PickMode);
    // With the origin in the middle, all three boxes lie inside the 400 × 300 view, so the clicks
    // hit them.
    canvas.view->centerOn(0, 0);
    QGraphicsRectItem *a = selectableBox(canvas.scene, QRectF(-100, -50, 40, 40));
    QGraphicsRectItem *b = selectableBox(canvas.scene, QRectF(60, 10, 40, 40));
    canvas.scene.addRect(QRectF(-20, -20, 10, 10)); // not selectable
    const auto at = [&canvas](const QPointF &scenePoint) {
        return canvas.inWindow(canvas.view->mapFromScene(scenePoint));
    };

    QTest::mouseClick(canvas.handle(), Qt::LeftButton, {}, at({-80, -30}));
    QCOMPARE(canvas.scene.selectedItems(), QList<QGraphicsItem *>{a});
    // A small drag shows no band: only the click counts.
    QTest::mousePress(canvas.handle(), Qt::LeftButton, {}, at({80, 30}));
    QTest::mouseMove(canvas.handle(), at({80, 30}) + QPoint(4, 4));
    QVERIFY(canvas.view->findChild<QRubberBand *>() == nullptr);
    // The release is 4 pixels off in each direction but still inside the second box, whose edges
    // are 20 away from its centre. The plain click replaces the earlier selection.
    QTest::mouseRelease(canvas.handle(), Qt::LeftButton, {}, at({80, 30}) + QPoint(4, 4));
    QCOMPARE(canvas.scene.selectedItems(), QList<QGraphicsItem *>{b});

    // Ctrl first adds the unselected left box, giving two, and then removes the selected right
    // one.
    QTest::mouseClick(canvas.handle(), Qt::LeftButton, Qt::ControlModifier, at({-80, -30}));
    QCOMPARE(canvas.scene.selectedItems().size(), 2);
    QTest::mouseClick(canvas.handle(), Qt::LeftButton, Qt::ControlModifier, at({80, 30}));
    QCOMPARE(canvas.scene.selectedItems(), QList<QGraphicsItem *>{a});

    // A plain click on an item that cannot be selected counts as a click on nothing and clears the
    // selection.
    QTest::mouseClick(canvas.handle(), Qt::LeftButton, {}, at({-15, -15}));
    QVERIFY(canvas.scene.selectedItems().isEmpty());
}

void TestEditorGraphicsView::pickRubberBandSelects()
{
    Canvas canvas;
    canvas.view->setInteractionMode(EditorGraphicsView::PickMode);
    canvas.view->centerOn(0, 0);
    QGraphicsRectItem *left = selectableBox(canvas.scene, QRectF(-120, -20, 20, 20));
    QGraphicsRectItem *middle = selectableBox(canvas.scene, QRectF(-10, -20, 20, 20));
    QGraphicsRectItem *right = selectableBox(canvas.scene, QRectF(100, -20, 20, 20));
    const auto at = [&canvas](const QPointF &scenePoint) {
        return canvas.inWindow(canvas.view->mapFromScene(scenePoint));
    };

    // A band over the middle and right boxes, shrinking back to the right one.
    QTest::mousePress(canvas.handle(), Qt::LeftButton, {}, at({140, 20}));
    // The band now spans x from −30 to 140 and y from −40 to 20. That covers the middle box (−10
    // to 10) and the right one (100 to 120) but not the left one, which ends at −100.
    QTest::mouseMove(canvas.handle(), at({-30, -40}));
    QVERIFY(canvas.view->findChild<QRubberBand *>() != nullptr);
    QCOMPARE(selectedSet(canvas.scene),
             QSet<QGraphicsItem *>({middle, right}));
    // The band now begins at x = 90, so the middle box must drop out again: each move works out
    // the selection anew instead of adding to it.
    QTest::mouseMove(canvas.handle(), at({90, -40}));
    QCOMPARE(canvas.scene.selectedItems(), QList<QGraphicsItem *>{right});
    QTest::mouseRelease(canvas.handle(), Qt::LeftButton, {}, at({90, -40}));
    // The band object may be deleted once further events have run, so its absence is awaited.
    QTRY_VERIFY(canvas.view->findChild<QRubberBand *>() == nullptr);
    QCOMPARE(canvas.scene.selectedItems(), QList<QGraphicsItem *>{right});

    // With Ctrl the earlier selection stays while the band moves.
    left->setSelected(true);
    // The left and right boxes are selected at this point. The band from (−30, 20) to (30, −40)
    // touches the middle one alone, so three selected items prove that the other two were kept.
    QTest::mousePress(canvas.handle(), Qt::LeftButton, Qt::ControlModifier, at({-30, 20}));
    QTest::mouseMove(canvas.handle(), at({30, -40}));
    QCOMPARE(selectedSet(canvas.scene),
             QSet<QGraphicsItem *>({left, middle, right}));
    QTest::mouseRelease(canvas.handle(), Qt::LeftButton, Qt::ControlModifier, at({30, -40}));
    QCOMPARE(canvas.scene.selectedItems().size(), 3);
}

void TestEditorGraphicsView::autoFitOnlyWhenAllowed()
{
    {
        // Without permission setAutoFit() is ignored: the flag stays off and the transform stays
        // the identity.
        Canvas canvas(false);
        canvas.view->setAutoFit(true);
        QVERIFY(!canvas.view->autoFit());
        QCOMPARE(canvas.view->transform(), QTransform());
    }
    Canvas canvas(true);
    ZoomWidget zoomWidget;
    canvas.view->connectZoomWidget(&zoomWidget);
    canvas.view->setAutoFit(true);
    // 2000 × 2000 into 400 × 300 (less the scroll bars' room, if any).
    const double fitted = canvas.view->transform().m11();
    // Height is the tighter side: 300 / 2000 = 0.15 against 400 / 2000 = 0.2 for the width. The
    // lower bound leaves room for scroll bars and margins.
    QVERIFY(fitted > 0.1 && fitted <= 0.15);
    QTRY_COMPARE(zoomWidget.zoom(), canvas.view->transform().m11());
    canvas.view->setFixedSize(800, 600);
    // Doubling the view to 800 × 600 should roughly double the scale, to about 0.3. Asking for
    // more than 1.5 times leaves slack for the margins, and the zoom widget must follow this
    // change too.
    QTRY_VERIFY(canvas.view->transform().m11() > fitted * 1.5);
    QTRY_COMPARE(zoomWidget.zoom(), canvas.view->transform().m11());
}

void TestEditorGraphicsView::pairingWithTheZoomWidget()
{
    Canvas canvas;
    // Zooming before the two are connected shows that connecting copies the view's zoom into the
    // widget.
    canvas.view->zoomTo(2, ZoomWidget::ZoomOriginCenter);
    ZoomWidget zoomWidget;
    canvas.view->connectZoomWidget(&zoomWidget);
    QCOMPARE(zoomWidget.zoom(), 2.0);
    // Auto fit is not allowed on this view: the box is hidden.
    QVERIFY(zoomWidget.findChild<QCheckBox *>()->isHidden());

    // From here the change is followed both ways: the widget's step from 2 to 3 reaches the view,
    // and then the view's 0.5 reaches the widget.
    zoomWidget.zoomIn();
    QCOMPARE(canvas.view->zoom(), 3.0);
    canvas.view->zoomTo(0.5, ZoomWidget::ZoomOriginCenter);
    QCOMPARE(zoomWidget.zoom(), 0.5);
    QSignalSpy zooms(canvas.view, &EditorGraphicsView::zoomChanged);
    turnWheel(canvas.view, QPoint(0, 120), Qt::AltModifier);
    // The view only announces the wheel step; the paired widget turns it into a zoom and sends it
    // back. One signal shows that the round trip ends there and does not echo. One notch
    // multiplies by 1.15, so 0.5 becomes 0.575.
    QCOMPARE(zooms.size(), 1);
    QVERIFY(qFuzzyCompare(canvas.view->zoom(), 0.5 * 1.15));

    canvas.view->disconnectZoomWidget();
    // After disconnecting, the widget's step must leave the view at 0.575.
    zoomWidget.zoomIn();
    QVERIFY(qFuzzyCompare(canvas.view->zoom(), 0.5 * 1.15));
}

void TestEditorGraphicsView::flipYMirrorsTheVerticalAxis()
{
    Canvas canvas;
    // A zoom other than 1 shows that flipping keeps the scale and changes just the sign of the
    // vertical one. As the zoom itself is unchanged, no zoomChanged may follow.
    canvas.view->zoomTo(2, ZoomWidget::ZoomOriginCenter);
    QSignalSpy spy(canvas.view, &EditorGraphicsView::zoomChanged);
    canvas.view->setFlipY(true);
    QCOMPARE(canvas.view->transform(), QTransform::fromScale(2, -2));
    QCOMPARE(spy.size(), 0);
}

// Creates the QApplication that widgets need and runs the private slots. The .moc include below is
// required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestEditorGraphicsView)
#include "tst_editorgraphicsview.moc"
