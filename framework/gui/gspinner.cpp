/*
 * Draws the rotated copies of one icon in advance and then plays them from a timer. start() and
 * stop() set the frame index and the timer; paintEvent shows the current frame and moves the index
 * on, so the animation advances by paints. An index of -1 leaves the widget blank.
 */
#include "framework/gui/gspinner.h"

#include "framework/gui/gsvgpixmap.h"

#include <QPainter>

namespace {
const QString spinnerIcon = QStringLiteral(":vlm_icons/small/spinner18.svg");
}

GSpinner::GSpinner(QWidget *parent)
    : QWidget(parent)
{
    setMinimumSize(18, 18);
    setMaximumSize(m_size, m_size);
    buildFrames();
    connect(&m_timer, &QTimer::timeout, this, qOverload<>(&QWidget::repaint));
}

void GSpinner::buildFrames()
{
    // Rendered at twice the size and scaled down, for smooth edges.
    const GSvgPixmap source(spinnerIcon, QSize(2 * m_size, 2 * m_size));
    // Takes over the size and pixel ratio; the first fill detaches the shared pixels, so source
    // stays intact for every rotation.
    QPixmap canvas = source;
    const qreal ratio = canvas.devicePixelRatio();
    // Painter coordinates are device-independent: at ratio 2 the canvas is 72 pixels wide, so the
    // centre is 72 / 2 / 2 = 18.
    const int centre = int(canvas.width() / ratio) / 2;
    // 360 / 15 = 24 frames, so a turn takes about 24 × 33 = 792 ms.
    for (int angle = 0; angle < 360; angle += 15) {
        canvas.fill(Qt::transparent);
        {
            // The inner scope ends this painter before the canvas is scaled and filled again.
            QPainter painter(&canvas);
            painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
            painter.translate(centre, centre);
            painter.rotate(angle);
            painter.drawPixmap(-centre, -centre, source);
        }
        m_frames.append(canvas.scaled(canvas.width() / 2, canvas.height() / 2, Qt::KeepAspectRatio,
                                      Qt::SmoothTransformation));
    }
}

void GSpinner::start()
{
    if (m_timer.isActive())
        return;
    m_frameIndex = 0;
    m_timer.start(33);
}

void GSpinner::stop()
{
    m_timer.stop();
    // Set before the repaint, which then draws no frame and so clears the last one.
    m_frameIndex = -1;
    repaint();
}

void GSpinner::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (m_frameIndex < 0 || m_frames.isEmpty())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_frames.at(m_frameIndex));
    m_frameIndex = (m_frameIndex + 1) % int(m_frames.size());
}
