#pragma once

#include "framework/gui/zoomwidget.h"

#include <QGraphicsView>
#include <QMouseEvent>
#include <QList>
#include <QMetaObject>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QSet>

class EditorScene;
class QRubberBand;

// The zoomable canvas of editor screens: shows an EditorScene, zooms by
// pinch and through a ZoomWidget about the cursor or the centre, can keep
// the scene fitted, scrolls with the wheel, pans while Space or the middle
// button is held, and has five interaction modes, one with its own click
// and rubber-band selection.
class EditorGraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    enum InteractionMode {
        PanMode = 0,
        SelectMode = 1,
        EditMode = 2,
        ViewOnlyMode = 3,
        PickMode = 4,
    };
    Q_ENUM(InteractionMode)

    explicit EditorGraphicsView(QWidget *parent = nullptr, bool autoFitAllowed = false);
    ~EditorGraphicsView() override;

    double zoom() const { return m_zoom; }
    // PanMode while a temporary pan lasts.
    InteractionMode interactionMode() const { return m_interactionMode; }
    bool autoFit() const { return m_autoFit; }
    void setFlipY(bool flipY);

    void connectZoomWidget(ZoomWidget *zoomWidget);
    void disconnectZoomWidget();

signals:
    void zoomChanged(double zoom);
    // A wheel zoom step in wheel angle units (120 a notch, five times that
    // with Ctrl); the zoom widget turns it into a factor.
    void mouseZoom(int delta);

public slots:
    void zoomTo(double value, ZoomWidget::ZoomOrigin origin);
    // Fits the scene rectangle keeping its aspect ratio.
    virtual void fitInView();
    void setAutoFit(bool autoFit);
    void triggerAutoFit();
    void setScene(EditorScene *scene);
    void setInteractionMode(EditorGraphicsView::InteractionMode mode);

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    // What started the temporary pan; only its own release ends it.
    enum class PanSource { None, Space, MiddleButton };

    void applyTransform();
    void applyMode(InteractionMode mode);
    void startTemporaryPan(PanSource source);
    void endTemporaryPan();
    QGraphicsItem *selectableItemAt(const QPoint &position) const;
    void pickPress(QMouseEvent *event);
    void pickMove(QMouseEvent *event);
    void pickRelease();
    void resetPick();
    static QMouseEvent asLeftButton(const QMouseEvent *event, QEvent::Type type, Qt::MouseButtons buttons);
    static void scrollBy(QScrollBar *bar, int amount);

    // Not owned; cleared when the scene is destroyed before the view.
    QPointer<EditorScene> m_scene;
    double m_zoom = 1.0;
    QPoint m_zoomAnchorView;
    QPointF m_zoomAnchorScene;
    bool m_flipY = false;
    bool m_autoFitAllowed = false;
    bool m_autoFit = false;
    QList<QMetaObject::Connection> m_zoomWidgetConnections;
    InteractionMode m_interactionMode = SelectMode;
    InteractionMode m_savedInteractionMode = SelectMode;
    PanSource m_panSource = PanSource::None;
    bool m_toggleOnRelease = false;
    QPoint m_pressPosition{-1, -1};
    QRubberBand *m_rubberBand = nullptr;
    QSet<QGraphicsItem *> m_selectionAtPress;
};
