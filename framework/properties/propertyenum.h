#pragma once

#include "framework/properties/propertyenumelement.h"
#include "framework/properties/propertyt.h"

class PropertyDescriptionEnum;

// An enumeration value whose user edits must be elements of its description
// (which must outlive the property). assignValue does not test.
class PropertyEnum : public PropertyT<PropertyEnumElement>
{
public:
    // Starts with the description's default element.
    PropertyEnum(GProject *project, PropertyDescriptionEnum *description);

    void accept(PropertyVisitor *visitor) override;
    // Raises ErrorTypeConflict, changing nothing, for an element that is not
    // among the description's elements (compared by text and name).
    void setValue(const PropertyEnumElement &element, const QString &undoText) override;

    PropertyDescriptionEnum *description() const { return m_description; }

private:
    PropertyDescriptionEnum *m_description;
};
