/*
 * Makes a QString usable as a property that visitors receive through visitString, with PropertyT
 * holding the text.
 */
#pragma once

#include "framework/properties/propertyt.h"
#include "framework/properties/propertyvisitor.h"

#include <QString>

// A string property.
class PropertyString : public PropertyT<QString>
{
public:
    PropertyString(GProject *project, const QString &value)
        : PropertyT(project, value)
    {
    }

    void accept(PropertyVisitor *visitor) override { visitor->visitString(this); }
};
