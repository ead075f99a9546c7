/*
 * Ties a QVector3D held by the PropertyT base to visitVector3D, so visitors receive all three
 * components together as one property.
 */
#pragma once

#include "framework/properties/propertyt.h"
#include "framework/properties/propertyvisitor.h"

#include <QVector3D>

// A three-component float vector, compared exactly per component.
class PropertyVector3D : public PropertyT<QVector3D>
{
public:
    PropertyVector3D(GProject *project, const QVector3D &value)
        : PropertyT(project, value)
    {
    }

    void accept(PropertyVisitor *visitor) override { visitor->visitVector3D(this); }
};
