#pragma once

#include <QList>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

// The small busy indicator: an 18 × 18 grey ring with an arc turning
// clockwise at about 30 frames per second while started; nothing while
// stopped.
class GSpinner : public QWidget
{
    Q_OBJECT

public:
    explicit GSpinner(QWidget *parent = nullptr);

    bool isRunning() const { return m_frameIndex >= 0; }
    // The frame the next paint shows; -1 while stopped.
    int frameIndex() const { return m_frameIndex; }
    const QList<QPixmap> &frames() const { return m_frames; }

public slots:
    // Keeps the current phase when already running.
    void start();
    void stop();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void buildFrames();

    int m_frameIndex = -1;
    int m_size = 18;
    QTimer m_timer;
    QList<QPixmap> m_frames;
};
