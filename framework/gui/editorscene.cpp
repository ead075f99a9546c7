#include "framework/gui/editorscene.h"

#include <QGraphicsSceneDragDropEvent>

EditorScene::EditorScene() = default;

void EditorScene::viewResized(const QSize &size)
{
    Q_UNUSED(size);
}

void EditorScene::viewEntered(QEvent *event)
{
    Q_UNUSED(event);
}

void EditorScene::viewLeft(QEvent *event)
{
    Q_UNUSED(event);
}

void EditorScene::scaleFactorChanged(float factor)
{
    Q_UNUSED(factor);
}

void EditorScene::dragEnterEvent(QGraphicsSceneDragDropEvent *event)
{
    QGraphicsScene::dragEnterEvent(event);
    // Refused, so the view refuses it too and the window around it gets it.
    event->setAccepted(false);
}
