#pragma once

#include "framework/properties/propertydescription.h"

class PropertyDescriptionPreset;

// The description of a reference property: the preset description that the
// referenced presets must have (not owned).
class PropertyDescriptionReference : public PropertyDescription
{
public:
    PropertyDescriptionReference(PropertyDescriptionPreset *presetDescription, const QString &name,
                                 const QString &label, const QString &toolTip);

    void accept(PropertyDescriptionVisitor *visitor) override;

    PropertyDescriptionPreset *presetDescription() const { return m_presetDescription; }

private:
    PropertyDescriptionPreset *m_presetDescription;
};
