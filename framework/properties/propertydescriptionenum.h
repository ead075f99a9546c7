#pragma once

#include "framework/properties/propertydescriptiont.h"
#include "framework/properties/propertyenumelement.h"

#include <QList>

// The description of an enumeration: the allowed elements, in order. A
// default element with a name is the first element.
class PropertyDescriptionEnum : public PropertyDescriptionT<PropertyEnumElement>
{
public:
    PropertyDescriptionEnum(const QString &name, const QString &label, const QString &toolTip,
                            const PropertyEnumElement &defaultElement);

    void accept(PropertyDescriptionVisitor *visitor) override;

    // Appends without any test.
    void addElement(const PropertyEnumElement &element);
    void addElement(const QString &text, const QString &name);
    QList<PropertyEnumElement> elements() const { return m_elements; }
    // The first element of that name (case-sensitive); raises
    // ErrorDoesNotExist when there is none.
    PropertyEnumElement element(const QString &name) const;
    void setDefaultElement(const QString &name);

private:
    QList<PropertyEnumElement> m_elements;
};
