#include "framework/gui/gtreeview.h"

#include <QApplication>
#include <QPainter>

#include <cmath>

GTreeView::GTreeView(QWidget *parent)
    : QTreeView(parent)
    , m_emptyFont(QApplication::font())
{
    m_emptyFont.setPointSizeF(m_emptyFont.pointSizeF() * 1.4);
}

void GTreeView::setEmptyIcon(const QIcon &icon)
{
    m_emptyIcon = icon;
}

void GTreeView::setEmptyText(const QString &text)
{
    m_emptyText.setText(text);
    m_emptyText.prepare(QTransform(), m_emptyFont);
}

QSize GTreeView::sizeHint() const
{
    const QSizeF text = m_emptyText.size();
    return QSize(int(std::round(text.width())) + 20, int(std::round(text.height())));
}

void GTreeView::paintEvent(QPaintEvent *event)
{
    QTreeView::paintEvent(event);
    if (m_emptyText.text().isEmpty() || (model() && model()->rowCount(rootIndex()) != 0))
        return;

    QPainter painter(viewport());
    painter.setFont(m_emptyFont);
    painter.setPen(QPalette().color(QPalette::Text));
    const QList<QSize> sizes = m_emptyIcon.availableSizes(QIcon::Normal, QIcon::Off);
    const QSize icon = sizes.isEmpty() ? QSize(0, 0) : sizes.first();
    const double width = painter.viewport().width();
    const double height = painter.viewport().height();
    const int gap = icon.height() > 0 ? 10 : 0;
    const QSizeF text = m_emptyText.size();
    const int block = int(std::round(icon.height() + gap + text.height()));
    const double top = height / 2 - block / 2.0;
    if (icon.height() > 0) {
        const QRectF area(width / 2 - icon.width() / 2.0, top, icon.width(), icon.height());
        m_emptyIcon.paint(&painter, area.toAlignedRect(), Qt::AlignCenter, QIcon::Normal, QIcon::Off);
    }
    const int x = int(std::round(int(width) / 2 - text.width() / 2));
    const int y = int(std::round(top + icon.height() + gap));
    painter.drawStaticText(x, y, m_emptyText);
}
