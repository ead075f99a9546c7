#pragma once

#include "framework/properties/propertydescription.h"

// The description of a typed value property, with the value a new property
// starts with.
template<typename T>
class PropertyDescriptionT : public PropertyDescription
{
public:
    PropertyDescriptionT(const QString &name, const QString &label, const QString &toolTip,
                         const T &defaultValue = T())
        : PropertyDescription(name, label, toolTip)
        , m_defaultValue(defaultValue)
    {
    }

    T defaultValue() const { return m_defaultValue; }
    virtual void setDefaultValue(T value) { m_defaultValue = std::move(value); }

private:
    T m_defaultValue;
};
