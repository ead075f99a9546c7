#pragma once

#include "framework/properties/propertyt.h"
#include "framework/properties/propertyvisitor.h"

// A double property; a NaN equals nothing, so setting NaN always changes it.
class PropertyDouble : public PropertyT<double>
{
public:
    PropertyDouble(GProject *project, double value)
        : PropertyT(project, value)
    {
    }

    void accept(PropertyVisitor *visitor) override { visitor->visitDouble(this); }
};
