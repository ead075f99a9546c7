/*
 * Follows one drag from enter to drop. The existing local paths are collected on enter, reused
 * while the drag moves, and copied out on the drop for delivery by a timer. Returning true keeps
 * the event from the widget under the pointer.
 */
#include "ui/panels/filedropinterceptor.h"

#include "framework/gui/dragdrophelper.h"

#include <QApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QWidget>

FileDropInterceptor::FileDropInterceptor(QWidget *window)
    : QObject(window)
    , m_window(window)
{
}

FileDropInterceptor::~FileDropInterceptor() = default;

bool FileDropInterceptor::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::DragLeave && type != QEvent::Drop)
        return false;
    if (!watched || !watched->isWidgetType() || watched == m_window
        || static_cast<QWidget *>(watched)->window() != m_window)
        return false;
    if (type == QEvent::DragLeave) {
        m_currentPaths.clear();
        return false;
    }
    auto *drop = static_cast<QDropEvent *>(event);
    if (type == QEvent::DragEnter || m_currentPaths.isEmpty()) {
        m_currentPaths.clear();
        for (const QString &path : localFilesFromMimeData(drop->mimeData())) {
            if (!path.isEmpty() && QFileInfo::exists(path))
                m_currentPaths.append(path);
        }
    }
    if (m_currentPaths.isEmpty())
        return false;
    // While a modal dialog is open the drag is swallowed, so no drop is delivered behind it.
    if (QApplication::activeModalWidget())
        return true;
    // Only copying is accepted, so the source has no reason to remove its files as after a move.
    drop->setDropAction(drop->possibleActions().testFlag(Qt::CopyAction) ? Qt::CopyAction : Qt::IgnoreAction);
    drop->accept();
    if (type != QEvent::Drop)
        return true;
    // The copy survives a new drag that clears m_currentPaths before the timer fires.
    m_droppedPaths = m_currentPaths;
    m_currentPaths.clear();
    QTimer::singleShot(10, this, [this] { emit filesDropped(m_droppedPaths); });
    return true;
}
