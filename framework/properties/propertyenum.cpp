/*
 * Checks a user edit against the description's elements before handing it to the base class, while
 * the initial value is taken from the description without that check.
 */
#include "framework/properties/propertyenum.h"

#include "framework/core/errortypeconflict.h"
#include "framework/properties/propertydescriptionenum.h"
#include "framework/properties/propertyvisitor.h"

PropertyEnum::PropertyEnum(GProject *project, PropertyDescriptionEnum *description)
    : PropertyT<PropertyEnumElement>(project, description->defaultValue())
    , m_description(description)
{
}

void PropertyEnum::accept(PropertyVisitor *visitor)
{
    visitor->visitEnum(this);
}

void PropertyEnum::setValue(const PropertyEnumElement &element, const QString &undoText)
{
    // The integer plays no part: with ("On", "on", 1) in the list, ("On", "on", 5) passes too and
    // goes on with its 5.
    if (!m_description->elements().contains(element))
        throw ErrorTypeConflict(QStringLiteral("%1 (%2) is not an element of enum %3")
                                    .arg(element.name(), element.text(), m_description->name()));
    PropertyT<PropertyEnumElement>::setValue(element, undoText);
}
