/*
 * Presents an item view to assistive technology as a list whose items are the model's top-level
 * rows. Qt reaches the list through the factory; child() and childAt() then find or make the
 * interface for a row. An item stores just its view and row number and queries the model afresh,
 * so it follows sorting and filtering without being told. Items stay registered when the model
 * shrinks, which is why they check isValid() before touching a row.
 */
#include "ui/browser/gridaccessibility.h"

#include "ui/browser/embroiderygridmodel.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

GridListViewAccessible::GridListViewAccessible(QWidget *widget)
    : QAccessibleWidget(widget, QAccessible::List)
{
}

GridListViewAccessible::~GridListViewAccessible()
{
    // Deleting by id frees the interface object along with its registry entry.
    for (QAccessible::Id id : std::as_const(m_itemIds))
        QAccessible::deleteAccessibleInterface(id);
}

QAbstractItemView *GridListViewAccessible::view() const
{
    return qobject_cast<QAbstractItemView *>(widget());
}

QAccessibleInterface *GridListViewAccessible::child(int index) const
{
    QAbstractItemView *grid = view();
    if (!grid || !grid->model() || index < 0 || index >= grid->model()->rowCount())
        return nullptr;
    // Entries are keyed by row and looked up through the registry rather than by pointer; if the
    // registry no longer knows the id, a new item replaces the entry.
    const auto found = m_itemIds.constFind(index);
    if (found != m_itemIds.constEnd()) {
        if (QAccessibleInterface *known = QAccessible::accessibleInterface(found.value()))
            return known;
    }
    auto *item = new GridItemAccessible(grid, index);
    // Registration hands the item to Qt's registry, and the stored id is what the destructor later
    // uses to release it.
    m_itemIds.insert(index, QAccessible::registerAccessibleInterface(item));
    return item;
}

int GridListViewAccessible::childCount() const
{
    QAbstractItemView *grid = view();
    return grid && grid->model() ? grid->model()->rowCount() : 0;
}

// Searches the items made so far, so an interface that did not come from child() gives -1.
int GridListViewAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child)
        return -1;
    const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface *>(child));
    for (auto it = m_itemIds.constBegin(); it != m_itemIds.constEnd(); ++it)
        if (it.value() == id)
            return it.key();
    return -1;
}

QAccessibleInterface *GridListViewAccessible::childAt(int x, int y) const
{
    QAbstractItemView *grid = view();
    if (!grid || !grid->model())
        return nullptr;
    // Accessibility coordinates are global while the hit test wants viewport ones. A point between
    // tiles gives an invalid index and so no child.
    const QModelIndex index = grid->indexAt(grid->viewport()->mapFromGlobal(QPoint(x, y)));
    return index.isValid() ? child(index.row()) : nullptr;
}

GridItemAccessible::GridItemAccessible(QAbstractItemView *view, int row)
    : m_view(view)
    , m_row(row)
{
}

GridItemAccessible::~GridItemAccessible() = default;

bool GridItemAccessible::isValid() const
{
    // With ten rows cut to four, the item for row 7 turns invalid, and valid again if the row
    // comes back.
    return m_view && m_view->model() && m_row >= 0 && m_row < m_view->model()->rowCount();
}

QObject *GridItemAccessible::object() const
{
    return nullptr;
}

QAccessibleInterface *GridItemAccessible::childAt(int, int) const
{
    return nullptr;
}

QAccessibleInterface *GridItemAccessible::parent() const
{
    return m_view ? QAccessible::queryAccessibleInterface(m_view.data()) : nullptr;
}

QAccessibleInterface *GridItemAccessible::child(int) const
{
    return nullptr;
}

int GridItemAccessible::childCount() const
{
    return 0;
}

int GridItemAccessible::indexOfChild(const QAccessibleInterface *) const
{
    return -1;
}

QString GridItemAccessible::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name || !isValid())
        return QString();
    return m_view->model()->index(m_row, 0).data(EmbroideryGridModel::NameRole).toString();
}

void GridItemAccessible::setText(QAccessible::Text, const QString &)
{
}

QRect GridItemAccessible::rect() const
{
    if (!isValid())
        return QRect();
    const QRect visual = m_view->visualRect(m_view->model()->index(m_row, 0));
    // Only the corner needs mapping to the screen; the size is the same in both systems.
    return QRect(m_view->viewport()->mapToGlobal(visual.topLeft()), visual.size());
}

QAccessible::Role GridItemAccessible::role() const
{
    return QAccessible::ListItem;
}

QAccessible::State GridItemAccessible::state() const
{
    QAccessible::State state;
    state.focusable = true;
    state.selectable = true;
    if (!isValid())
        return state;
    const QModelIndex index = m_view->model()->index(m_row, 0);
    if (m_view->selectionModel() && m_view->selectionModel()->isSelected(index))
        state.selected = true;
    // This follows the view's current index, whether or not the view itself has keyboard focus.
    if (m_view->currentIndex().isValid() && m_view->currentIndex().row() == m_row)
        state.focused = true;
    return state;
}

QAccessibleInterface *gridListViewAccessibleFactory(const QString &className, QObject *object)
{
    // The cast below relies on the isWidgetType() check. Null tells Qt that this factory has
    // nothing for the class.
    if (className == QLatin1String("GridListView") && object && object->isWidgetType())
        return new GridListViewAccessible(static_cast<QWidget *>(object));
    return nullptr;
}
