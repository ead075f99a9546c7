#pragma once

#include "framework/properties/property.h"

#include <QList>
#include <QSharedPointer>
#include <QString>

// An ordered container of child properties, shared through QSharedPointer
// with the undo commands that recorded earlier states of the list, so an
// item removed with undo lives on while a command can bring it back.
//
// The undoable operations build the complete new item list and push one
// command (never merged) whose redo installs it; the direct operations
// change the live list without undo (readers, bookkeeping the user does not
// undo). A sorted list inserts each item at its place by
// Property::sortsBefore and finds items by key with a binary search. There is
// no insertion at an index and no move.
class PropertyList : public Property
{
public:
    using Items = QList<QSharedPointer<Property>>;

    PropertyList(GProject *project, bool sorted, const QString &itemTag);
    ~PropertyList() override;

    void accept(PropertyVisitor *visitor) override;
    // Same count and each item comparable and equal to its counterpart.
    bool valueEquals(const Property &other) const override;

    // Undoable insertion; the list takes ownership of the item.
    virtual void add(Property *item, const QString &undoText);
    virtual void addShared(const QSharedPointer<Property> &item, const QString &undoText);
    // Direct insertion without undo; the list takes ownership of the item.
    virtual void append(Property *item);
    virtual void appendShared(const QSharedPointer<Property> &item);
    virtual void removeAt(int index, const QString &undoText);
    // Removes every occurrence of the item in one step.
    virtual void remove(Property *item, const QString &undoText);
    // Direct removal; the item is deleted after the observers have been told
    // unless something else still holds it.
    virtual void takeAt(int index);
    virtual void clear(const QString &undoText);
    // The element name under which writers store the item.
    virtual QString itemTagFor(Property *item) const;

    int count() const { return int(m_items.size()); }
    bool isEmpty() const { return m_items.isEmpty(); }
    // The index must lie within the list.
    Property *at(int index) const { return m_items.at(index).data(); }
    QSharedPointer<Property> sharedAt(int index) const { return m_items.at(index); }
    Items items() const { return m_items; }
    bool isSorted() const { return m_sorted; }
    const QString &defaultItemTag() const { return m_itemTag; }
    // The item whose sort key equals the key (the first of equal ones).
    Property *find(const QString &key) const;

    // Undoable replacement of all items, taken as given (not sorted).
    void setItems(const Items &items, const QString &undoText);
    // Undoable sort by Property::sortsBefore ("sort list").
    void sort();
    // Replaces all items without undo and announces the list, always. The
    // setter of the list's undo command.
    void assignItems(const Items &items);

private:
    void insertSorted(Items &items, const QSharedPointer<Property> &item) const;
    void pushItems(const Items &items, const QString &undoText);

    bool m_sorted;
    QString m_itemTag;
    Items m_items;
};
