/*
 * Turns pinches, wheel steps and zoom widget changes into one zoom factor, m_zoom, and keeps
 * transform, widget and scene in line with it. Pinches and the widget's values go through zoomTo,
 * which sets the transform and emits zoomChanged; an Alt+wheel step is only handed out as
 * mouseZoom for the widget to answer. Fitting bypasses m_zoom, so paintEvent reads the scale back
 * and announces it. The mouse and key handlers share m_interactionMode: a held Space or middle
 * button swaps in PanMode until its own release, and PickMode runs a press, move and release
 * sequence of its own.
 */
#include "framework/gui/editorgraphicsview.h"

#include "framework/gui/editorscene.h"

#include <QCursor>
#include <QGestureEvent>
#include <QGraphicsItem>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPinchGesture>
#include <QRubberBand>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

// These limits hold for pinches only; zoomTo takes the values it gets from the zoom widget
// unchanged.
constexpr double MinimumPinchZoom = 0.1;
constexpr double MaximumPinchZoom = 10.0;
// A cursor that moved less than this (in x plus y) keeps the zoom anchor, so
// a series of wheel or pinch steps zooms about one scene point.
constexpr int AnchorSlack = 5;
// Width plus height a pick drag must exceed before the rubber band shows.
constexpr int RubberBandThreshold = 10;
// Applied before wheelEvent chooses between zooming and scrolling, so Ctrl speeds up both: a notch
// of 120 counts as 600.
constexpr int CtrlWheelFactor = 5;

} // namespace

EditorGraphicsView::EditorGraphicsView(QWidget *parent, bool autoFitAllowed)
    : QGraphicsView(parent)
    , m_autoFitAllowed(autoFitAllowed)
{
    // Pinches are recognised from touch events, which a widget receives only with this attribute
    // set.
    viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    grabGesture(Qt::PinchGesture);
    setResizeAnchor(QGraphicsView::AnchorViewCenter);
    // zoomTo places the view itself; with another anchor, setTransform would scroll as well and
    // disturb that.
    setTransformationAnchor(QGraphicsView::NoAnchor);
    // Brings the drag mode and interactivity of the base class in line with the default mode,
    // since the member's initial value alone sets neither.
    setInteractionMode(SelectMode);
}

EditorGraphicsView::~EditorGraphicsView() = default;

void EditorGraphicsView::setFlipY(bool flipY)
{
    // The zoom stays as it is and no zoomChanged follows; only the sign of the vertical scale
    // changes, so zoom 2 gives the scales 2 and -2.
    m_flipY = flipY;
    applyTransform();
}

void EditorGraphicsView::connectZoomWidget(ZoomWidget *zoomWidget)
{
    // The connections are collected so that disconnectZoomWidget can cut exactly these and leave
    // others, such as the one to the scene, alone.
    m_zoomWidgetConnections += {
        connect(zoomWidget, &ZoomWidget::zoomScaleChanged, this, &EditorGraphicsView::zoomTo),
        connect(zoomWidget, &ZoomWidget::fitInView, this, &EditorGraphicsView::fitInView),
        connect(zoomWidget, &ZoomWidget::autoFitChanged, this, &EditorGraphicsView::setAutoFit),
        connect(this, &EditorGraphicsView::zoomChanged, zoomWidget, &ZoomWidget::setZoom),
        connect(this, &EditorGraphicsView::mouseZoom, zoomWidget, &ZoomWidget::mouseZoom),
    };
    // The signals report later changes only, so the widget is given the present state by hand.
    zoomWidget->setZoom(m_zoom);
    zoomWidget->setAutoFitVisible(m_autoFitAllowed);
    zoomWidget->setAutoFit(m_autoFit);
}

void EditorGraphicsView::disconnectZoomWidget()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_zoomWidgetConnections))
        disconnect(connection);
    m_zoomWidgetConnections.clear();
}

void EditorGraphicsView::zoomTo(double value, ZoomWidget::ZoomOrigin origin)
{
    // Must be set before applyTransform, which reads it. The transform then equals m_zoom exactly,
    // and paintEvent finds nothing to announce a second time.
    m_zoom = value;
    if (origin != ZoomWidget::ZoomOriginMouse) {
        // Taken under the old transform, to be put back in the middle under the new one.
        const QPointF centre = mapToScene(viewport()->rect().center());
        applyTransform();
        centerOn(centre);
    } else {
        // The signal carries no position, so the cursor is asked for directly.
        const QPoint cursor = viewport()->mapFromGlobal(QCursor::pos());
        // A cursor moved by (2, 2) counts as 4 and keeps the anchor; one moved by (3, 3) counts as
        // 6 and takes a new one. The scene point must be read before the transform changes.
        if ((cursor - m_zoomAnchorView).manhattanLength() > AnchorSlack) {
            m_zoomAnchorView = cursor;
            m_zoomAnchorScene = mapToScene(cursor);
        }
        applyTransform();
        centerOn(m_zoomAnchorScene);
        // The anchor now sits at the centre; move the centre away from it by
        // the anchor's offset, which brings the anchor back under the cursor.
        const QPointF anchorNow = viewportTransform().map(m_zoomAnchorScene);
        // With the viewport centre at (400, 300) and the cursor at (500, 300) the offset is (100,
        // 0). The new centre is then the point shown at (300, 300), and centring on it shifts the
        // anchor from 400 to 500.
        const QPointF offset = QPointF(m_zoomAnchorView) - QPointF(viewport()->rect().center());
        const QPointF newCentre = anchorNow - offset;
        centerOn(mapToScene(QPoint(int(std::round(newCentre.x())), int(std::round(newCentre.y())))));
    }
    emit zoomChanged(m_zoom);
}

void EditorGraphicsView::fitInView()
{
    if (m_scene != nullptr)
        QGraphicsView::fitInView(m_scene->sceneRect(), Qt::KeepAspectRatio);
}

void EditorGraphicsView::setAutoFit(bool autoFit)
{
    // Where fitting is not allowed m_autoFit stays false. Switching it off elsewhere keeps the
    // zoom last fitted.
    if (!m_autoFitAllowed)
        return;
    m_autoFit = autoFit;
    if (autoFit)
        fitInView();
}

void EditorGraphicsView::triggerAutoFit()
{
    if (m_autoFitAllowed && m_autoFit)
        fitInView();
}

void EditorGraphicsView::setScene(EditorScene *scene)
{
    m_scene = scene;
    QGraphicsView::setScene(scene);
    if (scene == nullptr)
        return;
    // The scene is the context object, so the connection ends with whichever of view and scene
    // goes first.
    connect(this, &EditorGraphicsView::zoomChanged, scene,
            [scene](double zoom) { scene->scaleFactorChanged(float(zoom)); });
    triggerAutoFit();
}

void EditorGraphicsView::setInteractionMode(EditorGraphicsView::InteractionMode mode)
{
    // Temporary pans come through here too, which is why startTemporaryPan has to save the mode
    // beforehand.
    m_interactionMode = mode;
    applyMode(mode);
}

void EditorGraphicsView::applyMode(InteractionMode mode)
{
    switch (mode) {
    case PanMode:
        // Without interactivity the items get no mouse events, so a drag that starts on an item
        // pans as well.
        setDragMode(QGraphicsView::ScrollHandDrag);
        setInteractive(false);
        break;
    case SelectMode:
        setDragMode(QGraphicsView::RubberBandDrag);
        setInteractive(true);
        break;
    case EditMode:
        setDragMode(QGraphicsView::NoDrag);
        setInteractive(true);
        break;
    case ViewOnlyMode:
    // The base class neither selects nor drags here; the pick methods do the selecting for
    // PickMode.
    case PickMode:
        setDragMode(QGraphicsView::NoDrag);
        setInteractive(false);
        break;
    }
}

void EditorGraphicsView::applyTransform()
{
    setTransform(QTransform::fromScale(m_zoom, m_flipY ? -m_zoom : m_zoom));
}

void EditorGraphicsView::startTemporaryPan(PanSource source)
{
    // Callers make sure that PanMode is not already active. Otherwise PanMode itself would be
    // saved, and ending the pan would not bring back the earlier mode.
    m_savedInteractionMode = m_interactionMode;
    m_panSource = source;
    setInteractionMode(PanMode);
}

void EditorGraphicsView::endTemporaryPan()
{
    m_panSource = PanSource::None;
    setInteractionMode(m_savedInteractionMode);
}

bool EditorGraphicsView::event(QEvent *event)
{
    if (event->type() != QEvent::Gesture)
        return QGraphicsView::event(event);
    auto *gestureEvent = static_cast<QGestureEvent *>(event);
    if (auto *pinch = static_cast<QPinchGesture *>(gestureEvent->gesture(Qt::PinchGesture))) {
        if (pinch->changeFlags() & QPinchGesture::ScaleFactorChanged) {
            // The factor is relative to the previous step, so it multiplies the current zoom: 8
            // times 1.5 gives 12, which is cut to 10.
            const double zoom = std::max(std::min(m_zoom * pinch->scaleFactor(), MaximumPinchZoom), MinimumPinchZoom);
            zoomTo(zoom, ZoomWidget::ZoomOriginMouse);
        }
    }
    return true;
}

QMouseEvent EditorGraphicsView::asLeftButton(const QMouseEvent *event, QEvent::Type type, Qt::MouseButtons buttons)
{
    // The base class starts and ends its hand drag on the left button only, so a middle click is
    // passed to it in this guise. The buttons argument is the state after the event: left for a
    // press, none for a release.
    return QMouseEvent(type, event->position(), event->scenePosition(), event->globalPosition(), Qt::LeftButton,
                       buttons, event->modifiers(), QPointingDevice::primaryPointingDevice());
}

void EditorGraphicsView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton && m_interactionMode != PanMode) {
        // The mode must change before the press is passed on, or the base class would not start a
        // hand drag.
        startTemporaryPan(PanSource::MiddleButton);
        QMouseEvent leftPress = asLeftButton(event, QEvent::MouseButtonPress, Qt::LeftButton);
        QGraphicsView::mousePressEvent(&leftPress);
        return;
    }
    if (m_interactionMode == PickMode && event->button() == Qt::LeftButton)
        pickPress(event);
    QGraphicsView::mousePressEvent(event);
}

void EditorGraphicsView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton && m_panSource == PanSource::MiddleButton) {
        QMouseEvent leftRelease = asLeftButton(event, QEvent::MouseButtonRelease, Qt::NoButton);
        // Passed on while PanMode still holds, so that the base class ends its hand drag before
        // the earlier mode returns.
        QGraphicsView::mouseReleaseEvent(&leftRelease);
        endTemporaryPan();
        return;
    }
    if (m_interactionMode == PickMode && event->button() == Qt::LeftButton)
        pickRelease();
    QGraphicsView::mouseReleaseEvent(event);
}

void EditorGraphicsView::mouseMoveEvent(QMouseEvent *event)
{
    // The left button must be the only one held, and (-1, -1) means that no pick is under way.
    if (m_interactionMode == PickMode && event->buttons() == Qt::LeftButton && m_pressPosition != QPoint(-1, -1))
        pickMove(event);
    QGraphicsView::mouseMoveEvent(event);
}

QGraphicsItem *EditorGraphicsView::selectableItemAt(const QPoint &position) const
{
    // The list runs from the topmost item down, so the first match is the topmost selectable item,
    // even when unselectable ones lie over it.
    const QList<QGraphicsItem *> found = items(position);
    const auto selectable = std::find_if(found.cbegin(), found.cend(), [](const QGraphicsItem *item) {
        return item->flags().testFlag(QGraphicsItem::ItemIsSelectable);
    });
    return selectable == found.cend() ? nullptr : *selectable;
}

void EditorGraphicsView::pickPress(QMouseEvent *event)
{
    const QPoint position = event->position().toPoint();
    m_toggleOnRelease = event->modifiers().testFlag(Qt::ControlModifier);
    // A plain press selects at once. With Ctrl nothing changes yet, because the press may turn out
    // to be a click that toggles or the start of a band that adds.
    if (!m_toggleOnRelease && scene() != nullptr) {
        scene()->clearSelection();
        if (QGraphicsItem *item = selectableItemAt(position))
            item->setSelected(true);
    }
    m_pressPosition = position;
    // Stays empty for a plain press, so a band then replaces the selection; with Ctrl it holds the
    // items that the band must not deselect.
    m_selectionAtPress.clear();
    if (m_toggleOnRelease && scene() != nullptr) {
        const QList<QGraphicsItem *> selected = scene()->selectedItems();
        m_selectionAtPress = QSet<QGraphicsItem *>(selected.cbegin(), selected.cend());
    }
}

void EditorGraphicsView::pickMove(QMouseEvent *event)
{
    // Normalised because the drag may go up or left. Both corners count: from (100, 100) to (104,
    // 104) is 5 plus 5, not yet over the threshold, while (105, 104) makes 11 and shows the band.
    // Once shown, it stays even if it shrinks again.
    const QRect band = QRect(m_pressPosition, event->position().toPoint()).normalized();
    if (m_rubberBand != nullptr) {
        m_rubberBand->setGeometry(band);
    } else if (band.width() + band.height() > RubberBandThreshold) {
        m_rubberBand = new QRubberBand(QRubberBand::Rectangle, this);
        m_rubberBand->setGeometry(band);
        m_rubberBand->show();
    }
    if (m_rubberBand == nullptr || scene() == nullptr)
        return;
    const QList<QGraphicsItem *> inside = items(band, Qt::IntersectsItemShape);
    const QSet<QGraphicsItem *> insideSet(inside.cbegin(), inside.cend());
    const QList<QGraphicsItem *> selected = scene()->selectedItems();
    // Items the band has left are dropped again unless they were selected at the press. With A
    // selected, a Ctrl drag over B and back deselects B and keeps A.
    for (QGraphicsItem *item : selected) {
        if (!m_selectionAtPress.contains(item) && !insideSet.contains(item))
            item->setSelected(false);
    }
    for (QGraphicsItem *item : inside) {
        if (item->flags().testFlag(QGraphicsItem::ItemIsSelectable) && !item->isSelected())
            item->setSelected(true);
    }
}

void EditorGraphicsView::pickRelease()
{
    // The item under the press counts, not the one under the release. A drag too short to show a
    // band is still a click, so with Ctrl it toggles; after a band the selection stays as pickMove
    // left it.
    QGraphicsItem *item = selectableItemAt(m_pressPosition);
    if (m_rubberBand == nullptr && m_toggleOnRelease && item != nullptr)
        item->setSelected(!item->isSelected());
    resetPick();
}

void EditorGraphicsView::resetPick()
{
    delete m_rubberBand;
    m_rubberBand = nullptr;
    m_selectionAtPress.clear();
    // Keeps mouseMoveEvent from picking until the next press.
    m_pressPosition = QPoint(-1, -1);
}

void EditorGraphicsView::scrollBy(QScrollBar *bar, int amount)
{
    bar->setValue(std::clamp(bar->value() + amount, bar->minimum(), bar->maximum()));
}

void EditorGraphicsView::wheelEvent(QWheelEvent *event)
{
    QPoint delta = event->angleDelta();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // Touchpads report both directions themselves, so the axis corrections below are meant for
    // mice only.
    const bool mouse = event->device() != nullptr && event->device()->type() == QInputDevice::DeviceType::Mouse;
    if (modifiers.testFlag(Qt::ControlModifier))
        delta *= CtrlWheelFactor;
    if (modifiers.testFlag(Qt::AltModifier)) {
        // The system may turn an Alt+wheel of a mouse into a horizontal one.
        emit mouseZoom(mouse && delta.y() == 0 ? delta.x() : delta.y());
    } else if (modifiers.testFlag(Qt::ShiftModifier) && mouse && delta.x() == 0 && delta.y() != 0) {
        scrollBy(horizontalScrollBar(), -delta.y());
    } else {
        // Turning the wheel away from the user gives a positive delta and has to lower the bar's
        // value: a notch of 120 takes a bar from 300 to 180.
        scrollBy(horizontalScrollBar(), -delta.x());
        scrollBy(verticalScrollBar(), -delta.y());
    }
    event->accept();
}

void EditorGraphicsView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Space) {
        QGraphicsView::keyPressEvent(event);
        return;
    }
    // Auto-repeat sends further presses while the key is held. A held mouse button blocks the pan,
    // so the mode cannot change in the middle of a drag.
    if (!event->isAutoRepeat() && m_interactionMode != PanMode
        && QGuiApplication::mouseButtons() == Qt::NoButton) {
        startTemporaryPan(PanSource::Space);
    }
}

void EditorGraphicsView::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Space) {
        QGraphicsView::keyReleaseEvent(event);
        return;
    }
    // A Space press that started no pan leaves another source here, so its release changes
    // nothing.
    if (!event->isAutoRepeat() && m_panSource == PanSource::Space)
        endTemporaryPan();
}

void EditorGraphicsView::paintEvent(QPaintEvent *event)
{
    // Zooms made by fitting reach the zoom widget this way.
    const double scale = transform().m11();
    if (scale != m_zoom) {
        m_zoom = scale;
        emit zoomChanged(m_zoom);
    }
    QGraphicsView::paintEvent(event);
}

void EditorGraphicsView::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    if (m_scene == nullptr)
        return;
    // The scene hears of the new size before the fit, so a scene rectangle changed in response is
    // already the one fitted.
    m_scene->viewResized(viewport()->size());
    triggerAutoFit();
}

bool EditorGraphicsView::viewportEvent(QEvent *event)
{
    // Enter and leave events go to the viewport, so they are caught here and not in event(); the
    // base class still gets them.
    if (m_scene != nullptr) {
        if (event->type() == QEvent::Enter)
            m_scene->viewEntered(event);
        else if (event->type() == QEvent::Leave)
            m_scene->viewLeft(event);
    }
    return QGraphicsView::viewportEvent(event);
}
