/*
 * Supplies what structs share wherever their members come from: the visitor call, member-by-member
 * comparison and lookup that raises for an unknown name. It reaches the members only through the
 * virtual functions that subclasses implement.
 */
#include "framework/properties/propertystruct.h"

#include "framework/properties/propertyvisitor.h"

#include <typeinfo>

PropertyStruct::PropertyStruct(GProject *project)
    : Property(project)
{
}

PropertyStruct::~PropertyStruct() = default;

void PropertyStruct::accept(PropertyVisitor *visitor)
{
    visitor->visitPropertyStruct(this);
}

bool PropertyStruct::valueEquals(const Property &other) const
{
    const auto *otherStruct = dynamic_cast<const PropertyStruct *>(&other);
    if (!otherStruct || typeid(*otherStruct) != typeid(*this))
        return false;
    // With equal counts, finding a namesake for each member shows that both structs have the same
    // names; otherwise extra members of the other struct would go unnoticed.
    if (otherStruct->memberNames().size() != memberNames().size())
        return false;
    bool equal = true;
    forEachMember([&](const QString &name, Property *member) {
        // The walk cannot be broken off, so after the first difference the remaining calls do
        // nothing.
        if (!equal)
            return;
        const Property *otherMember = otherStruct->member(name);
        equal = otherMember && member->isComparable() && member->valueEquals(*otherMember);
    });
    return equal;
}

const PropertyStructSchema *PropertyStruct::staticSchema() const
{
    return nullptr;
}

Property *PropertyStruct::requireMember(const QString &name) const
{
    Property *found = member(name);
    if (!found)
        throw ErrorDoesNotExist(QObject::tr("requested undefined property '%1'").arg(name));
    return found;
}
