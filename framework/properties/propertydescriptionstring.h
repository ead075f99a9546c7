#pragma once

#include "framework/properties/propertydescriptiont.h"

// The description of a string property; its default is empty.
class PropertyDescriptionString : public PropertyDescriptionT<QString>
{
public:
    PropertyDescriptionString(const QString &name, const QString &label, const QString &toolTip);

    void accept(PropertyDescriptionVisitor *visitor) override;
};
