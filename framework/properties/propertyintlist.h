#pragma once

#include "framework/properties/propertyt.h"
#include "framework/properties/propertyvisitor.h"

#include <QList>

// A list of signed 32-bit integers (ids) as one value.
class PropertyIntList : public PropertyT<QList<int>>
{
public:
    PropertyIntList(GProject *project, const QList<int> &value)
        : PropertyT(project, value)
    {
    }

    void accept(PropertyVisitor *visitor) override { visitor->visitIntList(this); }
    int valueCount() const { return int(constValue().size()); }
};
