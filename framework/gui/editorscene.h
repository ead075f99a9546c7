#pragma once

#include <QGraphicsScene>

class QEvent;
class QSize;

// The scene of an editor view: hooks through which a concrete editor learns
// about the view showing it, and no drags, so that files dragged onto the
// canvas reach the surrounding window. Made to be derived from.
class EditorScene : public QGraphicsScene
{
    Q_OBJECT

public:
    EditorScene();

    // The viewport of the view showing the scene has a new size.
    virtual void viewResized(const QSize &size);
    virtual void viewEntered(QEvent *event);
    virtual void viewLeft(QEvent *event);

public slots:
    // The view's zoom factor changed (1.0 = 100 %).
    virtual void scaleFactorChanged(float factor);

protected:
    void dragEnterEvent(QGraphicsSceneDragDropEvent *event) override;
};
