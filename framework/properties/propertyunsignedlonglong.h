/*
 * Ties an unsigned long long held by the PropertyT base to visitUnsignedLongLong, so accept hands
 * visitors the full-width value's own operation.
 */
#pragma once

#include "framework/properties/propertyt.h"
#include "framework/properties/propertyvisitor.h"

// An unsigned 64-bit integer property.
class PropertyUnsignedLongLong : public PropertyT<unsigned long long>
{
public:
    PropertyUnsignedLongLong(GProject *project, unsigned long long value)
        : PropertyT(project, value)
    {
    }

    void accept(PropertyVisitor *visitor) override { visitor->visitUnsignedLongLong(this); }
};
