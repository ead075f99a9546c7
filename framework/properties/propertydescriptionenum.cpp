/*
 * Describes an enumeration as an ordered list of elements plus a default value. Elements are
 * looked up by name, and the default can be changed to any element already added.
 */
#include "framework/properties/propertydescriptionenum.h"

#include "framework/core/errordoesnotexist.h"
#include "framework/properties/propertydescriptionvisitor.h"

PropertyDescriptionEnum::PropertyDescriptionEnum(const QString &name, const QString &label, const QString &toolTip,
                                                 const PropertyEnumElement &defaultElement)
    : PropertyDescriptionT<PropertyEnumElement>(name, label, toolTip, defaultElement)
{
    // A default without a name is kept as the default value but does not become one of the listed
    // elements.
    if (!defaultElement.name().isEmpty())
        m_elements.append(defaultElement);
}

void PropertyDescriptionEnum::accept(PropertyDescriptionVisitor *visitor)
{
    visitor->visitEnum(this);
}

void PropertyDescriptionEnum::addElement(const PropertyEnumElement &element)
{
    // Duplicate names are not rejected; element() then returns the one added first.
    m_elements.append(element);
}

void PropertyDescriptionEnum::addElement(const QString &text, const QString &name)
{
    m_elements.append(PropertyEnumElement(text, name, -1));
}

PropertyEnumElement PropertyDescriptionEnum::element(const QString &name) const
{
    for (const PropertyEnumElement &element : m_elements) {
        if (element.name() == name)
            return element;
    }
    throw ErrorDoesNotExist(QStringLiteral("Enumeration type '%1' does not have '%2' element").arg(this->name(), name));
}

void PropertyDescriptionEnum::setDefaultElement(const QString &name)
{
    // element() raises for an unknown name before the default is touched, so the old default stays
    // in place.
    setDefaultValue(element(name));
}
