/*
 * Answers the member queries of a struct from its class's schema: names are taken as they stand
 * there, and fields are reached by running an entry's accessor on this object. The base version
 * offers no prototype.
 */
#include "framework/properties/propertystructstatic.h"

#include "framework/properties/propertyvisitor.h"

PropertyStructStatic::PropertyStructStatic(GProject *project)
    : PropertyStruct(project)
{
}

PropertyStructStatic::~PropertyStructStatic() = default;

void PropertyStructStatic::accept(PropertyVisitor *visitor)
{
    schema(); // built before the visitor can ask for it
    visitor->visitPropertyStruct(this);
}

QStringList PropertyStructStatic::memberNames() const
{
    return schema().names();
}

Property *PropertyStructStatic::member(const QString &name) const
{
    return schema().member(name, const_cast<PropertyStructStatic *>(this));
}

void PropertyStructStatic::forEachMember(const MemberFunction &function) const
{
    // Accessors take a mutable object, so a const walk still hands out fields that the callback
    // can change.
    auto *self = const_cast<PropertyStructStatic *>(this);
    for (const PropertyStructSchema::Entry &entry : schema().entries())
        function(entry.name, entry.accessor(self));
}

const PropertyStructSchema *PropertyStructStatic::staticSchema() const
{
    return &schema();
}

const PropertyStructStatic *PropertyStructStatic::prototype() const
{
    return nullptr;
}
