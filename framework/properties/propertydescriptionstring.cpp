/*
 * Passes no default to the base, which therefore starts from an empty QString, and reaches a
 * visitor's visitString() as a PropertyDescriptionT<QString>.
 */
#include "framework/properties/propertydescriptionstring.h"

#include "framework/properties/propertydescriptionvisitor.h"

PropertyDescriptionString::PropertyDescriptionString(const QString &name, const QString &label,
                                                     const QString &toolTip)
    : PropertyDescriptionT<QString>(name, label, toolTip)
{
}

void PropertyDescriptionString::accept(PropertyDescriptionVisitor *visitor)
{
    visitor->visitString(this);
}
