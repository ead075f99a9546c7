/*
 * Makes a whole string list one property value, handed to visitors through visitStringList, so the
 * strings are not properties of their own.
 */
#pragma once

#include "framework/properties/propertyt.h"
#include "framework/properties/propertyvisitor.h"

#include <QStringList>

// A list of strings as one value (tags, folders).
class PropertyStringList : public PropertyT<QList<QString>>
{
public:
    PropertyStringList(GProject *project, const QList<QString> &value)
        : PropertyT(project, value)
    {
    }

    void accept(PropertyVisitor *visitor) override { visitor->visitStringList(this); }
    // Cast because the list's size type can be wider than int.
    int valueCount() const { return int(value().size()); }
};
