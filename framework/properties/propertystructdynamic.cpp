/*
 * Keeps run-time members in two containers that must change together: a map for lookup by name and
 * a list for the order of addition. The constructor sends a factory through the descriptions,
 * which calls back into addMember for each one.
 */
#include "framework/properties/propertystructdynamic.h"

#include "framework/core/erroralreadyexists.h"
#include "framework/properties/propertydescription.h"
#include "framework/properties/propertystructfactory.h"
#include "framework/properties/typename.h"

#include <typeinfo>

PropertyStructDynamic::PropertyStructDynamic(GProject *project, const QList<PropertyDescription *> &descriptions)
    : PropertyStruct(project)
{
    PropertyStructFactory factory(project, this);
    // The destructor does not run for an object whose constructor throws, so the members have to
    // be freed here.
    try {
        for (PropertyDescription *description : descriptions)
            description->accept(&factory);
    } catch (...) {
        // No struct is built: the members made so far go with it.
        deleteMembers();
        throw;
    }
}

PropertyStructDynamic::~PropertyStructDynamic()
{
    deleteMembers();
}

void PropertyStructDynamic::deleteMembers()
{
    for (Property *member : std::as_const(m_members)) {
        // Detached first, so that a member being destroyed no longer points to a struct that may
        // itself be going away.
        member->setParent(nullptr);
        delete member;
    }
    m_members.clear();
    m_memberNames.clear();
}

QStringList PropertyStructDynamic::memberNames() const
{
    return m_memberNames;
}

Property *PropertyStructDynamic::member(const QString &name) const
{
    // QMap::value gives a null pointer for an unknown name.
    return m_members.value(name);
}

void PropertyStructDynamic::forEachMember(const MemberFunction &function) const
{
    // Walking a copy lets the function add members without disturbing the loop; those are not
    // visited in this pass.
    const QStringList names = m_memberNames;
    for (const QString &name : names)
        function(name, requireMember(name));
}

Property *PropertyStructDynamic::addMember(const QString &name, Property *member)
{
    if (m_members.contains(name))
        throw ErrorAlreadyExists(
            QObject::tr("property '%1' already exists in struct '%2'").arg(name, typeName(typeid(*this))));
    m_memberNames.append(name);
    m_members.insert(name, member);
    member->setParent(this);
    return member;
}
