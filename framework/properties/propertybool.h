/*
 * Stores a boolean through PropertyT and adds the dispatch that leads a visitor to its boolean
 * operation.
 */
#pragma once

#include "framework/properties/propertyt.h"
#include "framework/properties/propertyvisitor.h"

// A boolean property.
class PropertyBool : public PropertyT<bool>
{
public:
    PropertyBool(GProject *project, bool value)
        : PropertyT(project, value)
    {
    }

    void accept(PropertyVisitor *visitor) override { visitor->visitBool(this); }
};
