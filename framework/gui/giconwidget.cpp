/*
 * Keeps an icon and paints it at the widget's current size, asking the icon for a pixmap on each
 * paint.
 */
#include "framework/gui/giconwidget.h"

#include <QPainter>

GIconWidget::GIconWidget(QWidget *parent)
    : QWidget(parent)
{
}

void GIconWidget::setIcon(const QIcon &icon)
{
    m_icon = icon;
    update();
}

void GIconWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(rect(), m_icon.pixmap(size(), QIcon::Normal, QIcon::Off));
}
