/*
 * Places a small window under a point on the screen and paints its box and caret by hand. The
 * content goes into an inner widget, whose layout the caller supplies through setContentLayout.
 * When showBelow has to push the window sideways to keep it on the screen, it stores the shift in
 * m_arrowOffset, and paintEvent moves the caret by the same amount so that it still points at the
 * anchor.
 */
#include "framework/gui/gfancypopup.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QVBoxLayout>

namespace {
// A box with (nearly) square corners whose top edge is at y = 0.
QPainterPath roundedFramePath(const QRectF &rect)
{
    const qreal x = rect.left();
    // One pixel for the last row and one for the corner's 1 x 1 box: a height of 50 gives 48, so
    // the outline ends at 49.
    const qreal bottom = int(rect.height() - 1 + rect.top()) - 1;
    const qreal right = int(rect.width() - 1 + x) - 1;
    QPainterPath path;
    // Runs counter-clockwise from the top left; the straight sides come from arcTo joining the
    // corners, and closeSubpath adds the top edge.
    path.arcMoveTo(QRectF(x, 0, 1, 1), 90);
    path.arcTo(QRectF(x, 0, 1, 1), 90, 90);
    path.arcTo(QRectF(x, bottom, 1, 1), 180, 90);
    path.arcTo(QRectF(right, bottom, 1, 1), 270, 90);
    path.arcTo(QRectF(right, 0, 1, 1), 0, 90);
    path.closeSubpath();
    return path;
}
}

GFancyPopup::GFancyPopup(QWidget *anchor)
    : QWidget(anchor, Qt::ToolTip)
    , m_anchor(anchor)
    , m_content(nullptr)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // Colours are read from the palette once, here; later changes come through setPen and
    // setBrush.
    m_pen = QPen(palette().color(QPalette::Shadow));
    m_brush = QBrush(palette().color(QPalette::Base), Qt::SolidPattern);
    // The caret is drawn inside the top margin.
    setContentsMargins(0, 10, 0, 10);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_content = new QWidget(this);
    layout->addWidget(m_content);
}

GFancyPopup::~GFancyPopup() = default;

void GFancyPopup::setContentLayout(QLayout *layout)
{
    // QWidget::setLayout doesn't replace a layout already in place, so a second call needs the
    // first layout deleted before it.
    m_content->setLayout(layout);
}

void GFancyPopup::showBelow(const QPoint &anchorTopLeft, const QSize &anchorSize)
{
    // Shown first, because the layout settles the width used below when the window is shown.
    show();
    int x = anchorTopLeft.x() + anchorSize.width() / 2 - width() / 2;
    const int y = anchorTopLeft.y() + anchorSize.height() + 3;
    QScreen *screen = QGuiApplication::screenAt(anchorTopLeft);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // Clears the shift left from an earlier placement.
    m_arrowOffset = 0;
    if (screen) {
        const QRect bounds = screen->availableGeometry();
        // QRect::right() is one short of left + width.
        const int right = bounds.x() + bounds.width();
        // With the screen's right edge at 1920, an anchor at 1880 that is 40 wide and a popup 200
        // wide, x is 1800 and the offset 200 + 1800 - 1920 + 10 = 90. The popup moves to 1710 and
        // ends at 1910; its caret, at 100 + 90, lies at 1900, the anchor's centre.
        if (x + width() > right)
            m_arrowOffset = width() + x - right + 10;
        else if (x < bounds.left())
            m_arrowOffset = x - bounds.left() - 10;
    }
    move(x - m_arrowOffset, y);
}

void GFancyPopup::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    emit enterWidget();
}

void GFancyPopup::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    emit leaveWidget();
}

void GFancyPopup::paintEvent(QPaintEvent *event)
{
    const QRectF frame(0, 0, width(), height());
    QPainter painter(this);
    // Half a pixel puts one-pixel lines on pixel centres.
    painter.translate(0.5, 0.5);
    painter.setPen(m_pen);
    painter.setBrush(m_brush);
    painter.drawPath(roundedFramePath(frame));
    const int caretX = int(frame.left() + m_arrowOffset + width() * 0.5);
    painter.setPen(QPalette().color(QPalette::Dark));
    painter.drawLine(caretX, 3, caretX - 8, 11);
    painter.drawLine(caretX, 3, caretX + 8, 11);
    painter.end();
    QWidget::paintEvent(event);
}
