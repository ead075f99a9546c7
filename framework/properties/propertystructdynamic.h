#pragma once

#include "framework/properties/propertystruct.h"

#include <QList>
#include <QMap>

class PropertyDescription;

// A struct whose members are created at run time, from property descriptions
// or one by one, and owned by it. Members are reported in order of addition.
class PropertyStructDynamic : public PropertyStruct
{
public:
    // One member per description, made by the struct factory; a description
    // that cannot become a member raises an Error and no struct is built.
    explicit PropertyStructDynamic(GProject *project, const QList<PropertyDescription *> &descriptions = {});
    ~PropertyStructDynamic() override;

    QStringList memberNames() const override;
    Property *member(const QString &name) const override;
    void forEachMember(const MemberFunction &function) const override;

    // Takes the member over and becomes its parent; raises
    // ErrorAlreadyExists for a taken name (the member then stays the
    // caller's). Announces nothing.
    Property *addMember(const QString &name, Property *member);
    template<typename T>
    T *addMember(const QString &name, T *member)
    {
        addMember(name, static_cast<Property *>(member));
        return member;
    }

private:
    void deleteMembers();

    QStringList m_memberNames;
    QMap<QString, Property *> m_members;
};
