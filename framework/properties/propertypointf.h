/*
 * Makes a QPointF usable as a property that visitors can tell apart, by calling visitPointF;
 * holding the value is left to PropertyT.
 */
#pragma once

#include "framework/properties/propertyt.h"
#include "framework/properties/propertyvisitor.h"

#include <QPointF>

// A point property, compared fuzzily per coordinate.
class PropertyPointF : public PropertyT<QPointF>
{
public:
    PropertyPointF(GProject *project, const QPointF &value)
        : PropertyT(project, value)
    {
    }

    void accept(PropertyVisitor *visitor) override { visitor->visitPointF(this); }
};
