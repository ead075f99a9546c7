#pragma once

#include "framework/core/errortypeconflict.h"
#include "framework/properties/propertylist.h"

#include <QObject>

#include <algorithm>

#include <memory>
#include <type_traits>

class PropertyPresetCollection;

// A list that admits only items of class T (or derived from it) and hands
// them out as T. Inserting anything else raises ErrorTypeConflict and changes
// nothing; the item then stays the caller's.
template<typename T>
class PropertyListT : public PropertyList
{
public:
    PropertyListT(GProject *project, bool sorted, const QString &itemTag)
        : PropertyList(project, sorted, itemTag)
    {
    }

    void add(Property *item, const QString &undoText) override
    {
        requireItemType(item);
        PropertyList::add(item, undoText);
    }

    void addShared(const QSharedPointer<Property> &item, const QString &undoText) override
    {
        requireItemType(item.data());
        PropertyList::addShared(item, undoText);
    }

    void append(Property *item) override
    {
        requireItemType(item);
        PropertyList::append(item);
    }

    void appendShared(const QSharedPointer<Property> &item) override
    {
        requireItemType(item.data());
        PropertyList::appendShared(item);
    }

    QString itemTagFor(Property *item) const override { return PropertyList::itemTagFor(item); }

    // The item at the index (which must lie within the list) as T.
    T *at(int index) const
    {
        T *item = dynamic_cast<T *>(PropertyList::at(index));
        if (!item)
            throwWrongElement(index);
        return item;
    }

    QSharedPointer<T> sharedAt(int index) const
    {
        QSharedPointer<T> item = qSharedPointerDynamicCast<T>(PropertyList::sharedAt(index));
        if (!item)
            throwWrongElement(index);
        return item;
    }

    // The item with the key; null when there is none or it is no T.
    T *find(const QString &key) const { return dynamic_cast<T *>(PropertyList::find(key)); }

    // Replaces all items without undo, sorted first when the list is sorted.
    void assignTypedItems(const QList<QSharedPointer<T>> &items)
    {
        Items untyped;
        untyped.reserve(items.size());
        for (const QSharedPointer<T> &item : items)
            untyped.append(item);
        if (isSorted()) {
            // Callers mostly hand back the list in order with a few items
            // added at the end: only those are sorted, then merged in.
            const auto before = [](const auto &a, const auto &b) { return a->sortsBefore(b->sortKey()); };
            const auto unsortedFrom = std::is_sorted_until(untyped.begin(), untyped.end(), before);
            if (unsortedFrom != untyped.end()) {
                // Added items that come in order themselves need the merge alone.
                if (!std::is_sorted(unsortedFrom, untyped.end(), before))
                    std::sort(unsortedFrom, untyped.end(), before);
                std::inplace_merge(untyped.begin(), unsortedFrom, untyped.end(), before);
            }
        }
        assignItems(untyped);
    }

    // Undoable insertion of a collection, keeping one per preset type. Only
    // the list of preset collections has it (specialised below); a plain
    // body rather than a constrained declaration, which not every compiler
    // matches with the out-of-line specialisation.
    void addUnique(PropertyPresetCollection *, const QString &)
    {
        static_assert(std::is_same_v<T, PropertyPresetCollection>, "addUnique is for lists of preset collections");
    }

protected:
    void requireItemType(Property *item) const
    {
        if (!dynamic_cast<T *>(item))
            throw ErrorTypeConflict(
                QObject::tr("cannot add property to list (expected item tag '%1'): wrong type").arg(defaultItemTag()));
    }

private:
    [[noreturn]] void throwWrongElement(int index) const
    {
        throw ErrorTypeConflict(QObject::tr("element at index %1 in list (expected item tag '%2') has wrong type")
                                    .arg(QString::number(index), defaultItemTag()));
    }
};

// The project's list of preset collections keeps one collection per preset
// type: appending replaces an empty collection of the type and refuses a
// second non-empty one. Its items are written as "<preset type>_list".
template<>
void PropertyListT<PropertyPresetCollection>::append(Property *item);
template<>
QString PropertyListT<PropertyPresetCollection>::itemTagFor(Property *item) const;
template<>
void PropertyListT<PropertyPresetCollection>::addUnique(PropertyPresetCollection *collection, const QString &undoText);
extern template class PropertyListT<PropertyPresetCollection>;
