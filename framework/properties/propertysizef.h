/*
 * Makes a QSizeF usable as a property that visitors receive through visitSizeF; holding the value
 * is left to PropertyT.
 */
#pragma once

#include "framework/properties/propertyt.h"
#include "framework/properties/propertyvisitor.h"

#include <QSizeF>

// A size property, compared fuzzily per dimension.
class PropertySizeF : public PropertyT<QSizeF>
{
public:
    PropertySizeF(GProject *project, const QSizeF &value)
        : PropertyT(project, value)
    {
    }

    void accept(PropertyVisitor *visitor) override { visitor->visitSizeF(this); }
};
