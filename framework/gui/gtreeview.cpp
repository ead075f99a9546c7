/*
 * Paints a hint in the viewport when there is no model or the root has no rows. paintEvent and
 * emptyTextRect share layOutEmptyText and emptyBlockTop, so the painted text and the reported
 * rectangle follow the same wrapping and centring. The layout is made anew on each call from the
 * current viewport width, so a resize needs no bookkeeping.
 */
#include "framework/gui/gtreeview.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// Room kept free on each side of the empty text.
constexpr int sideMargin = 10;
constexpr int iconGap = 10;

} // namespace

GTreeView::GTreeView(QWidget *parent)
    : QTreeView(parent)
    , m_emptyFont(QApplication::font())
{
    m_emptyFont.setPointSizeF(m_emptyFont.pointSizeF() * 1.4);
}

void GTreeView::setEmptyIcon(const QIcon &icon)
{
    // Shows with the next paint; setEmptyText asks for one, so calling it second brings up both.
    m_emptyIcon = icon;
}

void GTreeView::setEmptyText(const QString &text)
{
    m_emptyText = text;
    viewport()->update();
}

QSize GTreeView::sizeHint() const
{
    // Measured without wrapping, so the hint asks for the full width of the text.
    const QSizeF text = QFontMetricsF(m_emptyFont).size(0, m_emptyText);
    return QSize(int(std::round(text.width())) + 2 * sideMargin, int(std::round(text.height())));
}

QSize GTreeView::emptyIconSize() const
{
    const QList<QSize> sizes = m_emptyIcon.availableSizes(QIcon::Normal, QIcon::Off);
    return sizes.isEmpty() ? QSize(0, 0) : sizes.first();
}

QSizeF GTreeView::layOutEmptyText(QTextLayout &layout) const
{
    // At least 1, so a panel narrower than its two margins still gets a usable line width.
    const double width = std::max(1, viewport()->width() - 2 * sideMargin);
    QTextOption option(Qt::AlignHCenter);
    // Words first; a single word wider than the panel breaks anywhere.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setFont(m_emptyFont);
    layout.setText(m_emptyText);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    double height = 0;
    double widest = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return QSizeF(widest, height);
}

double GTreeView::emptyBlockTop(double textHeight) const
{
    const QSize icon = emptyIconSize();
    const int gap = icon.height() > 0 ? iconGap : 0;
    // An icon of 32, the gap of 10 and text of 40 make a block of 82; in a viewport 300 high the
    // top is 150 - 41 = 109. A block taller than the viewport gets a negative top.
    const int block = int(std::round(icon.height() + gap + textHeight));
    return viewport()->height() / 2 - block / 2.0;
}

QRect GTreeView::emptyTextRect() const
{
    if (m_emptyText.isEmpty())
        return QRect();
    QTextLayout layout;
    const QSizeF text = layOutEmptyText(layout);
    const QSize icon = emptyIconSize();
    const double top = emptyBlockTop(text.height()) + icon.height() + (icon.height() > 0 ? iconGap : 0);
    const double left = viewport()->width() / 2.0 - text.width() / 2;
    return QRectF(left, top, text.width(), text.height()).toAlignedRect();
}

void GTreeView::paintEvent(QPaintEvent *event)
{
    QTreeView::paintEvent(event);
    // Rows are counted under the root index, so a filled model rooted at a childless item also
    // shows the hint.
    if (m_emptyText.isEmpty() || (model() && model()->rowCount(rootIndex()) != 0))
        return;

    QPainter painter(viewport());
    // A default-made palette is the application's, not this widget's.
    painter.setPen(QPalette().color(QPalette::Text));
    QTextLayout layout;
    const QSizeF text = layOutEmptyText(layout);
    const QSize icon = emptyIconSize();
    const double top = emptyBlockTop(text.height());
    if (icon.height() > 0) {
        const QRectF area(viewport()->width() / 2.0 - icon.width() / 2.0, top, icon.width(), icon.height());
        m_emptyIcon.paint(&painter, area.toAlignedRect(), Qt::AlignCenter, QIcon::Normal, QIcon::Off);
    }
    const int y = int(std::round(top + icon.height() + (icon.height() > 0 ? iconGap : 0)));
    // The layout centres its lines within its own width, so it starts at the margin: with a
    // viewport of 200 and text of 120, the text begins at 10 + (180 - 120) / 2 = 40, as in
    // emptyTextRect.
    layout.draw(&painter, QPointF(sideMargin, y));
}
