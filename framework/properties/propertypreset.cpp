/*
 * Builds a preset as a dynamic struct with two fixed members and reads them back by name. The
 * accessors go through typedMember on each call, so a missing member or one of another class
 * raises an error instead of giving null, and hasName can use the result without a test.
 */
#include "framework/properties/propertypreset.h"

#include "framework/properties/propertydescriptionpreset.h"
#include "framework/properties/propertystring.h"
#include "framework/properties/propertyvisitor.h"

#include <memory>

PropertyPreset::PropertyPreset(GProject *project, PropertyDescriptionPreset *description)
    : PropertyStructDynamic(project)
    , m_description(description)
{
    // Added before "data", so walks over the members report the name first.
    addMember(QStringLiteral("name"), new PropertyString(project, QString()));
    auto data = std::make_unique<PropertyStructDynamic>(
        project, description ? description->memberDescriptions() : QList<PropertyDescription *>());
    addMember(QStringLiteral("data"), data.release());
}

void PropertyPreset::accept(PropertyVisitor *visitor)
{
    visitor->visitPreset(this);
}

PropertyString *PropertyPreset::nameProperty() const
{
    return typedMember<PropertyString>(QStringLiteral("name"));
}

bool PropertyPreset::hasName() const
{
    return !nameProperty()->value().isEmpty();
}

PropertyStruct *PropertyPreset::dataStruct() const
{
    return typedMember<PropertyStruct>(QStringLiteral("data"));
}
