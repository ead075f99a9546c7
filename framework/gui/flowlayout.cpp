/*
 * Arranges items in rows that wrap at the available width. Measuring and placing share
 * arrangeItems: heightForWidth runs it without moving anything and setGeometry runs it for real,
 * so the height promised matches the rows laid out. The layout owns its items until takeAt hands
 * one over.
 */
#include "framework/gui/flowlayout.h"

#include <QPair>
#include <QWidget>

#include <algorithm>

FlowLayout::FlowLayout(QWidget *parent, int margin, int horizontalSpacing, int verticalSpacing)
    : QLayout(parent)
    , m_horizontalSpacing(horizontalSpacing)
    , m_verticalSpacing(verticalSpacing)
{
    setContentsMargins(margin, margin, margin, margin);
}

FlowLayout::~FlowLayout()
{
    // takeAt returns null once the list is empty, which ends the loop.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
}

QLayoutItem *FlowLayout::itemAt(int index) const
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    return m_items.at(index);
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    return m_items.takeAt(index);
}

int FlowLayout::count() const
{
    return int(m_items.size());
}

QSize FlowLayout::sizeHint() const
{
    return minimumSize();
}

QSize FlowLayout::minimumSize() const
{
    QSize size(-1, -1);
    // Width and height are maximised separately: items of 80x20 and 50x30 give 80x30, and margins
    // of 5 make that 90x40.
    for (const QLayoutItem *item : m_items)
        size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return {};
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrangeItems(rect, false);
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    // The height of 0 does not matter, as only the width decides where rows break.
    return arrangeItems(QRect(0, 0, width, 0), true);
}

int FlowLayout::horizontalItemSpacing() const
{
    return m_horizontalSpacing >= 0 ? m_horizontalSpacing : defaultSpacing(QStyle::PM_LayoutHorizontalSpacing);
}

int FlowLayout::verticalItemSpacing() const
{
    return m_verticalSpacing >= 0 ? m_verticalSpacing : defaultSpacing(QStyle::PM_LayoutVerticalSpacing);
}

int FlowLayout::defaultSpacing(QStyle::PixelMetric metric) const
{
    // A layout's parent is the widget it is installed on or, when nested, the outer layout, which
    // makes the cast below valid. Without a parent the answer is -1.
    QObject *owner = parent();
    if (!owner)
        return -1;
    if (owner->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(owner);
        return widget->style()->pixelMetric(metric, nullptr, widget);
    }
    return static_cast<QLayout *>(owner)->spacing();
}

int FlowLayout::arrangeItems(const QRect &rect, bool measureOnly) const
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    getContentsMargins(&left, &top, &right, &bottom);
    const QRect effective = rect.adjusted(left, top, -right, -bottom);
    const bool alignRight = m_rowAlignment & Qt::AlignRight;
    // The items of the current row with their places, moved once the row is
    // complete, so that a right-aligned row can be shifted as a whole.
    QList<QPair<QLayoutItem *, QRect>> row;
    const auto placeRow = [&row, &effective, alignRight, measureOnly] {
        if (!measureOnly && !row.isEmpty()) {
            // In a width of 200 the right edge is 199; a row ending at 169 moves 30 to the right.
            const int shift = alignRight ? effective.right() - row.last().second.right() : 0;
            for (const auto &[item, place] : std::as_const(row))
                item->setGeometry(place.translated(std::max(shift, 0), 0));
        }
        row.clear();
    };
    int x = effective.x();
    int y = effective.y();
    int rowHeight = 0;
    for (QLayoutItem *item : m_items) {
        int gapX = horizontalItemSpacing();
        int gapY = verticalItemSpacing();
        QWidget *widget = item->widget();
        // A spacing of -1 means that the style has no single value and must be asked by kind of
        // control.
        if (gapX == -1 && widget)
            gapX = widget->style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Horizontal);
        if (gapY == -1 && widget)
            gapY = widget->style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Vertical);
        const QSize hint = item->sizeHint();
        int nextX = x + hint.width() + gapX;
        // With a width of 200, a gap of 10 and items 80 wide, two start at 0 and 90; the third
        // would reach 260 and wraps. The rowHeight test keeps an item wider than the layout from
        // leaving an empty row above it.
        if (x + hint.width() > effective.right() && rowHeight > 0) {
            placeRow();
            x = effective.x();
            y += rowHeight + gapY;
            nextX = x + hint.width() + gapX;
            rowHeight = 0;
        }
        row.append({item, QRect(QPoint(x, y), QSize(qMin(hint.width(), effective.width()), hint.height()))});
        x = nextX;
        rowHeight = qMax(rowHeight, hint.height());
    }
    // The last row has no successor to trigger its placing.
    placeRow();
    // y already includes the top margin, so only the bottom one is added.
    return y + rowHeight - rect.y() + bottom;
}
