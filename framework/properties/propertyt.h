#pragma once

#include "framework/properties/genericundocommand.h"
#include "framework/properties/property.h"

#include <typeinfo>

// A property holding one value of type T. Equality is T's operator==, which
// gives the model's rules: exact for integers, booleans, strings and
// QVector3D, IEEE for double (NaN equals nothing, -0 equals +0), Qt's fuzzy
// comparison for QPointF, QSizeF and QRectF, identity for shared pointers.
// Both setters do nothing for an equal value.
template<typename T>
class PropertyT : public Property
{
public:
    using ValueType = T;

    PropertyT(GProject *project, const T &value)
        : Property(project)
        , m_value(value)
    {
    }

    T value() const { return m_value; }
    // Without the copy, for walks over many properties; valid until the
    // value changes.
    const T &constValue() const { return m_value; }

    // Stores the value and announces it; no undo. Used by undo and redo, by
    // readers and for facts the program computes.
    void assignValue(const T &value)
    {
        if (m_value == value)
            return;
        m_value = value;
        notifyChanged();
    }

    // The edit of a user: one undoable step on the project's stack, merged
    // with a directly preceding edit of this property.
    virtual void setValue(const T &value, const QString &undoText)
    {
        if (m_value == value)
            return;
        pushUndoCommand(editStack(), this, &PropertyT::assignValue, m_value, value, undoText, true, true);
    }

    bool valueEquals(const Property &other) const override
    {
        // Mostly compared with a property of the very same class, which
        // needs no search through the class hierarchy.
        const auto *typed = typeid(other) == typeid(*this) ? static_cast<const PropertyT *>(&other)
                                                           : dynamic_cast<const PropertyT *>(&other);
        return typed && typed->m_value == m_value;
    }

private:
    T m_value;
};
