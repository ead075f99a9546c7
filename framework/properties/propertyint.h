/*
 * Wraps one int as a project property; accept() selects visitInt(), so visitors receive the
 * concrete type without casting.
 */
#pragma once

#include "framework/properties/propertyt.h"
#include "framework/properties/propertyvisitor.h"

// A signed 32-bit integer property.
class PropertyInt : public PropertyT<int>
{
public:
    PropertyInt(GProject *project, int value)
        : PropertyT(project, value)
    {
    }

    void accept(PropertyVisitor *visitor) override { visitor->visitInt(this); }
};
