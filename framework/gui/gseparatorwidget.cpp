/*
 * Paints two one-pixel rows, each with a horizontal gradient that is rebuilt from the current
 * width on every paint.
 */
#include "framework/gui/gseparatorwidget.h"

#include <QLinearGradient>
#include <QPainter>

GSeparatorWidget::GSeparatorWidget(QWidget *parent)
    : QWidget(parent)
{
    setMaximumHeight(2);
}

QSize GSeparatorWidget::minimumSizeHint() const
{
    // With the maximum height of 2, this minimum keeps a layout from squeezing out either pixel
    // row.
    return QSize(1, 2);
}

void GSeparatorWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(Qt::transparent);
    QLinearGradient dark(0, 0, width(), 0);
    dark.setColorAt(0.0, QColor(0, 0, 0, 0));
    dark.setColorAt(0.5, QColor(0, 0, 0, 196));
    dark.setColorAt(1.0, QColor(0, 0, 0, 0));
    painter.fillRect(QRect(0, 0, width(), 1), dark);
    QLinearGradient light(0, 0, width(), 0);
    light.setColorAt(0.0, QColor(255, 255, 255, 0));
    light.setColorAt(0.5, QColor(255, 255, 255, 196));
    light.setColorAt(1.0, QColor(255, 255, 255, 255));
    painter.fillRect(QRect(0, 1, width(), 1), light);
}
