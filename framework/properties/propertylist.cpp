/*
 * Keeps child properties in shared pointers and changes them along two paths. Undoable operations
 * edit a copy of m_items and hand the old and new lists to pushItems(), whose command installs
 * them through assignItems(). Direct operations such as appendShared() and takeAt() alter m_items
 * at once. On both paths an item's parent is set on entry and cleared on removal, before
 * notifyChanged() is called.
 */
#include "framework/properties/propertylist.h"

#include "framework/properties/genericundocommand.h"
#include "framework/properties/propertyvisitor.h"

#include <algorithm>

namespace {

bool itemSortsBefore(const QSharedPointer<Property> &a, const QSharedPointer<Property> &b)
{
    // Adapts the key-based sortsBefore() to the two-item comparison the standard algorithms
    // expect.
    return a->sortsBefore(b->sortKey());
}

} // namespace

PropertyList::PropertyList(GProject *project, bool sorted, const QString &itemTag)
    : Property(project)
    , m_sorted(sorted)
    , m_itemTag(itemTag)
{
}

PropertyList::~PropertyList()
{
    // Undo commands or other holders may keep items beyond the list's life, so their parent
    // pointer must not be left dangling.
    for (const QSharedPointer<Property> &item : std::as_const(m_items))
        item->setParent(nullptr);
    m_items.clear();
}

void PropertyList::accept(PropertyVisitor *visitor)
{
    visitor->visitPropertyList(this);
}

bool PropertyList::valueEquals(const Property &other) const
{
    const auto *list = dynamic_cast<const PropertyList *>(&other);
    if (!list || list->count() != count())
        return false;
    for (int i = 0; i < count(); ++i) {
        // One item that is not comparable makes the lists unequal, even when a list is compared
        // with itself.
        if (!at(i)->isComparable() || !at(i)->valueEquals(*list->at(i)))
            return false;
    }
    return true;
}

// Items arriving in order are appended after a single comparison; others go
// after every item they do not sort before (the upper bound).
void PropertyList::insertSorted(Items &items, const QSharedPointer<Property> &item) const
{
    if (!m_sorted || items.isEmpty() || !item->sortsBefore(items.constLast()->sortKey())) {
        items.append(item);
        return;
    }
    // Needs items that are already in order. Adding 3 to 1, 3, 3, 5 gives index 3, behind the
    // equal items, so equals keep their order of arrival.
    const auto position = std::upper_bound(items.begin(), items.end(), item, itemSortsBefore);
    items.insert(position, item);
}

void PropertyList::pushItems(const Items &items, const QString &undoText)
{
    // m_items is still the old state here. The two recorded lists share ownership of their items,
    // which keeps removed ones alive for undo.
    pushUndoCommand(editStack(), this, &PropertyList::assignItems, m_items, items, undoText, false, true);
}

void PropertyList::add(Property *item, const QString &undoText)
{
    // Starts a new reference count, so the raw pointer must not already belong to another
    // QSharedPointer; for such items addShared() is the way in.
    addShared(QSharedPointer<Property>(item), undoText);
}

void PropertyList::addShared(const QSharedPointer<Property> &item, const QString &undoText)
{
    Items items = m_items;
    insertSorted(items, item);
    pushItems(items, undoText);
}

void PropertyList::append(Property *item)
{
    appendShared(QSharedPointer<Property>(item));
}

void PropertyList::appendShared(const QSharedPointer<Property> &item)
{
    insertSorted(m_items, item);
    item->setParent(this);
    notifyChanged();
}

void PropertyList::removeAt(int index, const QString &undoText)
{
    Items items = m_items;
    items.removeAt(index);
    pushItems(items, undoText);
}

void PropertyList::remove(Property *item, const QString &undoText)
{
    Items items = m_items;
    // Compares addresses, not sort keys, so a different item with the same key stays.
    items.removeIf([item](const QSharedPointer<Property> &held) { return held.data() == item; });
    pushItems(items, undoText);
}

void PropertyList::takeAt(int index)
{
    const QSharedPointer<Property> item = m_items.takeAt(index);
    item->setParent(nullptr);
    notifyChanged();
}

void PropertyList::clear(const QString &undoText)
{
    pushItems(Items(), undoText);
}

QString PropertyList::itemTagFor(Property *) const
{
    return m_itemTag;
}

Property *PropertyList::find(const QString &key) const
{
    if (m_sorted) {
        // Finds the first item that does not sort before the key, which need not be a match. With
        // alphabetical keys a, c, e, searching for d stops at e, and the key comparison below
        // turns that into null.
        const auto found = std::partition_point(m_items.cbegin(), m_items.cend(), [&key](const auto &item) {
            return item->sortsBefore(key);
        });
        return found != m_items.cend() && (*found)->sortKey() == key ? found->data() : nullptr;
    }
    for (const QSharedPointer<Property> &item : m_items) {
        if (item->sortKey() == key)
            return item.data();
    }
    return nullptr;
}

void PropertyList::setItems(const Items &items, const QString &undoText)
{
    pushItems(items, undoText);
}

void PropertyList::sort()
{
    Items items = m_items;
    // std::sort is not stable, so items that sort equal may change places.
    std::sort(items.begin(), items.end(), itemSortsBefore);
    pushItems(items, QStringLiteral("sort list"));
}

void PropertyList::assignItems(const Items &items)
{
    // Old items are detached before new ones are attached. In the reverse order, an item present
    // in both lists would end up without a parent.
    for (const QSharedPointer<Property> &item : std::as_const(m_items))
        item->setParent(nullptr);
    m_items = items;
    for (const QSharedPointer<Property> &item : std::as_const(m_items))
        item->setParent(this);
    notifyChanged();
}
