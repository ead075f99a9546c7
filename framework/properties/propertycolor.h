/*
 * Stores a colour through PropertyT and leads visitors to visitColor(); QColor's equality includes
 * the colour spec, so RGB and HSV forms differ.
 */
#pragma once

#include "framework/properties/propertyt.h"
#include "framework/properties/propertyvisitor.h"

#include <QColor>

// A colour property (QColor's equality).
class PropertyColor : public PropertyT<QColor>
{
public:
    PropertyColor(GProject *project, const QColor &value)
        : PropertyT(project, value)
    {
    }

    void accept(PropertyVisitor *visitor) override { visitor->visitColor(this); }
};
