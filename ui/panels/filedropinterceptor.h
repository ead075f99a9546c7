#pragma once

#include <QObject>
#include <QStringList>

class QWidget;

// Makes every widget inside a window a drop target for files and folders:
// an event filter on the application object that takes over drags carrying
// at least one existing local path and delivers them 10 ms after the drop.
// Drags onto the window itself are left to the window's own handling.
class FileDropInterceptor : public QObject
{
    Q_OBJECT

public:
    // The window also owns the interceptor.
    explicit FileDropInterceptor(QWidget *window);
    ~FileDropInterceptor() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void filesDropped(const QStringList &paths);

private:
    QWidget *m_window;
    QStringList m_currentPaths;
    QStringList m_droppedPaths;
};
