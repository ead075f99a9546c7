/*
 * Ties an unsigned int held by the PropertyT base to visitUnsignedInt, so a visitor reaches it
 * through accept without casts.
 */
#pragma once

#include "framework/properties/propertyt.h"
#include "framework/properties/propertyvisitor.h"

// An unsigned 32-bit integer property.
class PropertyUnsignedInt : public PropertyT<unsigned int>
{
public:
    PropertyUnsignedInt(GProject *project, unsigned int value)
        : PropertyT(project, value)
    {
    }

    void accept(PropertyVisitor *visitor) override { visitor->visitUnsignedInt(this); }
};
