#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>

#include <cstdio>

// Waits for the next paint of a widget, processing events meanwhile.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QWidget *widget) { widget->installEventFilter(this); }

    // Paints before this call do not count.
    void arm() { m_painted = false; }
    // False when nothing was painted since arm() within the time limit.
    bool waitForPaint(int limitMs)
    {
        QElapsedTimer waited;
        waited.start();
        while (!m_painted && waited.elapsed() < limitMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (!m_painted)
            std::fprintf(stderr, "no repaint within %d ms\n", limitMs);
        return m_painted;
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted = true;
        return false;
    }

private:
    bool m_painted = false;
};
