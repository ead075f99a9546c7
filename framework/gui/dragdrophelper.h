#pragma once

#include <QObject>
#include <QRegularExpression>
#include <QStringList>

class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QMimeData;
class QWidget;

// Lets a widget accept files and folders dragged from the file manager. The
// widget forwards its drag events; the helper accepts a drag when at least
// one of its local paths fits the mode, and after the drop emits the accepted
// paths from the event loop, so the receiver's work never runs inside the
// platform's drag-and-drop call. Drags are refused while a modal dialog other
// than the widget's own window is open.
class DragDropHelper : public QObject
{
    Q_OBJECT

public:
    enum Mode {
        ExistingPath = 0,
        ExistingFolder = 1,
        // An existing file whose whole path matches the extension pattern.
        MatchingFile = 2,
    };

    DragDropHelper(QWidget *widget, Mode mode);
    // MatchingFile over the extensions, given without their dot; matched
    // case-sensitively.
    DragDropHelper(QWidget *widget, const QStringList &extensions);

    void setMode(Mode mode) { m_mode = mode; }
    QWidget *widget() const { return m_widget; }
    const QStringList &paths() const { return m_paths; }

    // Drag enter: decides and remembers the acceptable paths.
    void handleDrop(QDragEnterEvent *event);
    void handleDragMove(QDragMoveEvent *event);
    // Drop: accepts and emits filesDropped about 10 ms later.
    void deliverDropLater(QDropEvent *event);

signals:
    void filesDropped(const QStringList &paths);

private:
    bool accepts(const QString &path) const;

    QWidget *m_widget;
    Mode m_mode;
    QRegularExpression m_pattern;
    QStringList m_paths;
};

// The local path of every URL, in order; an empty string for a URL that is
// not a local file.
QStringList localFilesFromMimeData(const QMimeData *mimeData);
