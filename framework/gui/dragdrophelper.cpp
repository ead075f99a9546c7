/*
 * Filters dragged paths when the drag enters the widget and announces them after the drop.
 * handleDrop stores the accepted paths in m_paths. deliverDropLater works from that list and not
 * from the drop event's own data, so the widget must forward the enter event first.
 */
#include "framework/gui/dragdrophelper.h"

#include <QApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

DragDropHelper::DragDropHelper(QWidget *widget, Mode mode)
    : m_widget(widget)
    , m_mode(mode)
{
    widget->setAcceptDrops(true);
}

DragDropHelper::DragDropHelper(QWidget *widget, const QStringList &extensions)
    : DragDropHelper(widget, MatchingFile)
{
    // The pattern stays empty and matches any path, so without extensions every existing file is
    // accepted.
    if (extensions.isEmpty())
        return;
    QStringList escaped;
    for (const QString &extension : extensions)
        escaped << QRegularExpression::escape(extension);
    // "png" and "jpg" give (.*\.png|.*\.jpg)$, and escaping lets a character such as "+" stand for
    // itself.
    m_pattern.setPattern(QStringLiteral("(.*\\.") + escaped.join(QStringLiteral("|.*\\.")) + QStringLiteral(")$"));
}

bool DragDropHelper::accepts(const QString &path) const
{
    // Drops the empty strings that localFilesFromMimeData returns for URLs that are not local
    // files.
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    switch (m_mode) {
    case ExistingPath:
        return info.exists();
    case ExistingFolder:
        return info.isDir();
    case MatchingFile:
        // A folder named "a.png" fits the pattern but fails isFile.
        return info.isFile() && m_pattern.match(path).hasMatch();
    }
    return false;
}

void DragDropHelper::handleDrop(QDragEnterEvent *event)
{
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != m_widget->window()) {
        event->ignore();
        return;
    }
    const QStringList candidates = localFilesFromMimeData(event->mimeData());
    m_paths.clear();
    for (const QString &path : candidates) {
        if (accepts(path))
            m_paths.append(path);
    }
    if (m_paths.isEmpty())
        return;
    // Copying is the only action requested, never a move; a source that does not offer it gets
    // IgnoreAction.
    event->setDropAction(event->possibleActions() & Qt::CopyAction ? Qt::CopyAction : Qt::IgnoreAction);
    event->accept();
}

// Empty because the decision made on drag enter does not depend on the pointer's position.
void DragDropHelper::handleDragMove(QDragMoveEvent *)
{
}

void DragDropHelper::deliverDropLater(QDropEvent *event)
{
    if (m_paths.isEmpty())
        return;
    event->setDropAction(event->possibleActions() & Qt::CopyAction ? Qt::CopyAction : Qt::IgnoreAction);
    event->accept();
    // With the helper as context object, nothing is emitted if it is destroyed before the timer
    // fires.
    QTimer::singleShot(10, this, [this] { emit filesDropped(m_paths); });
}

QStringList localFilesFromMimeData(const QMimeData *mimeData)
{
    QStringList files;
    if (!mimeData)
        return files;
    const QList<QUrl> urls = mimeData->urls();
    for (const QUrl &url : urls)
        files << url.toLocalFile();
    return files;
}
