#pragma once

#include "framework/properties/observable.h"

#include <QString>

#include <memory>

class GProject;
class PropertyVisitor;
class QUndoStack;

// A node of the property tree. Knows the project whose undo stack records its
// undoable changes, the list or struct that holds it, and a serial number
// unique within the process. A change of a node is announced on that node
// only, never forwarded to its parent.
class Property : public Observable
{
public:
    explicit Property(GProject *project);
    ~Property() override;

    // Calls the one visit operation of the visitor that matches this kind.
    virtual void accept(PropertyVisitor *visitor) = 0;
    virtual bool valueEquals(const Property &other) const = 0;
    // False for kinds that cannot compare their values; lists and structs
    // holding such a property are never equal.
    virtual bool isComparable() const;
    // Writers skip a property that answers false.
    virtual bool isPersistent() const;
    // The key of sorted lists.
    virtual QString sortKey() const;
    // Case-sensitive: sortKey() < key in UTF-16 code unit order.
    virtual bool sortsBefore(const QString &key) const;

    GProject *project() const;
    Property *parent() const { return m_ownerIsParent ? static_cast<Property *>(m_owner) : nullptr; }
    // Used by the containers only; announces nothing. The property keeps its
    // project whatever its parent.
    void setParent(Property *parent);
    int id() const { return m_serial; }

    // A handle that expires when this property is destroyed. Undo commands
    // keep one so that a step whose target has gone (removed without undo)
    // does nothing instead of touching freed memory.
    std::weak_ptr<const void> lifetime() const;

protected:
    // The stack that records an undoable edit of this property: the
    // project's. Raises Error when the property belongs to no project.
    QUndoStack *editStack() const;

private:
    // A library holds over a million properties: the flags and the serial
    // number fill the gap after Observable's flag, and one pointer names the
    // owner. The few properties an undo command asked for a lifetime have
    // their handle in a table beside the objects.
    mutable bool m_hasLifetime = false;
    // The owner is the parent, whose project is this property's too unless
    // m_projectApart says that the project stands in the table.
    bool m_ownerIsParent = false;
    bool m_projectApart = false;
    int m_serial;
    // The parent, or the project while there is no parent.
    void *m_owner;
};
