/*
 * Lists the threads of a single selected file and follows that file's threads property as an
 * observer. setSelectedFiles moves the registration from the old file to the new one, then calls
 * observableChanged, which also answers property changes and rebuilds the whole list. m_shownFile
 * records where the panel is registered, so the panel must unregister there before the pointer
 * changes or the panel goes. A thread's colour travels as the background brush of column 0, from
 * which ColorBoxPainter draws the swatch.
 */
#include "ui/panels/colorsbox.h"

#include "library/ifile.h"
#include "library/ithread.h"
#include "framework/properties/property.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyle>
#include <QTreeWidget>

#include <algorithm>

namespace {

// The width the list gives a column to show the text whole, as it does when
// it sizes a column to its contents.
int cellWidth(const QTreeWidget *list, const QString &text)
{
    QStyleOptionViewItem cell;
    cell.initFrom(list);
    // initFrom sets the palette and font metrics but not this font.
    cell.font = list->font();
    cell.features = QStyleOptionViewItem::HasDisplay;
    cell.text = text;
    return list->style()->sizeFromContents(QStyle::CT_ItemViewItem, &cell, QSize(), list).width();
}

} // namespace

ColorBoxPainter::ColorBoxPainter(QObject *parent)
    : QStyledItemDelegate(parent)
    , m_margin(6)
{
}

ColorBoxPainter::~ColorBoxPainter() = default;

void ColorBoxPainter::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem copy(option);
    // Brings the item's background brush into copy. The base paint is not called, so the brush
    // fills only the circle, not the cell.
    initStyleOption(&copy, index);
    const QRect cell = copy.rect;
    // A cell 30 pixels high gives 30 - 2 * 6 = 18, drawn 6 pixels in from each edge when the cell
    // is also 30 wide.
    const int diameter = cell.height() - 2 * m_margin;
    painter->save();
    painter->setBrush(copy.backgroundBrush);
    painter->setPen(QPen(Qt::gray));
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->drawEllipse(cell.x() + (cell.width() - diameter) / 2, cell.y() + (cell.height() - diameter) / 2,
                         diameter, diameter);
    painter->restore();
}

ColorsBox::ColorsBox(QWidget *parent)
    : GSideBarBox(tr("Colors"), parent, 1)
    , m_list(new QTreeWidget(this))
{
    setCollapsible(false);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setFocusPolicy(Qt::ClickFocus);
    m_list->setColumnCount(3);
    m_list->setHeaderLabels({QString(), tr("Color name"), tr("Chart")});
    m_list->header()->resizeSection(0, 30);
    m_list->header()->setSectionResizeMode(0, QHeaderView::Fixed);
    m_list->resizeColumnToContents(1);
    m_list->resizeColumnToContents(2);
    m_list->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::MinimumExpanding);
    // The view does not own its delegates; the parent m_list deletes this one.
    m_list->setItemDelegateForColumn(0, new ColorBoxPainter(m_list));
    setContentWidget(m_list);
}

ColorsBox::~ColorsBox()
{
    if (m_shownFile)
        m_shownFile->threadsProperty()->removeObserver(this);
}

void ColorsBox::setSelectedFiles(const QList<QSharedPointer<IFile>> &files)
{
    if (m_shownFile) {
        m_shownFile->threadsProperty()->removeObserver(this);
        m_shownFile.reset();
    }
    if (files.size() == 1) {
        // The single entry must not be null, since it is used at once.
        m_shownFile = files.first();
        m_shownFile->threadsProperty()->addObserver(this);
    }
    observableChanged(nullptr);
}

int ColorsBox::preferredWidth() const
{
    // The name and chart columns show "undefined" for a thread without them.
    const int undefined = cellWidth(m_list, tr("undefined"));
    int width = 0;
    for (int column = 0; column < 3; ++column) {
        // Uses the current column widths, so the result grows with long names in the list; the
        // swatch column has no text and needs no room for "undefined".
        width += std::max({m_list->columnWidth(column), m_list->header()->sectionSizeHint(column),
                           column == 0 ? 0 : undefined});
    }
    return width + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * m_list->frameWidth();
}

void ColorsBox::observableChanged(Observable *)
{
    m_list->clear();
    const QString undefined = tr("undefined");
    QList<QSharedPointer<IThread>> threads;
    if (m_shownFile)
        threads = m_shownFile->threads();
    for (const QSharedPointer<IThread> &thread : threads) {
        const QString name = thread->colorName().isEmpty() ? undefined : thread->colorName();
        const QString chart = thread->chart().isEmpty() ? undefined : thread->chart();
        auto *item = new QTreeWidgetItem(m_list, QStringList{QString(), name, chart});
        item->setBackground(0, QBrush(thread->color()));
        // The row is as high as its tallest hint, so this sets a minimum that matches the 30 pixel
        // column.
        item->setSizeHint(0, QSize(0, 30));
    }
    // Also when emptied: the columns go back to their headers' widths, and
    // a long name no longer keeps a scroll bar under an empty list.
    m_list->resizeColumnToContents(1);
    m_list->resizeColumnToContents(2);
}
