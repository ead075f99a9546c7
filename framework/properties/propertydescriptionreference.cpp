/*
 * Stores the preset description's pointer without deleting it, so that description must live as
 * long as presetDescription() is used, and sends a visitor to visitReference() with the reference
 * description itself.
 */
#include "framework/properties/propertydescriptionreference.h"

#include "framework/properties/propertydescriptionvisitor.h"

PropertyDescriptionReference::PropertyDescriptionReference(PropertyDescriptionPreset *presetDescription,
                                                           const QString &name, const QString &label,
                                                           const QString &toolTip)
    : PropertyDescription(name, label, toolTip)
    , m_presetDescription(presetDescription)
{
}

void PropertyDescriptionReference::accept(PropertyDescriptionVisitor *visitor)
{
    visitor->visitReference(this);
}
