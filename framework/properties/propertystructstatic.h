#pragma once

#include "framework/properties/propertystruct.h"
#include "framework/properties/propertystructschema.h"

// A struct whose members are fields of the class, described by the class's
// static schema (see field()). A class may offer a prototype holding its
// default values, which writers use to leave out members equal to it.
class PropertyStructStatic : public PropertyStruct
{
public:
    explicit PropertyStructStatic(GProject *project);
    ~PropertyStructStatic() override;

    void accept(PropertyVisitor *visitor) override;
    QStringList memberNames() const override;
    Property *member(const QString &name) const override;
    void forEachMember(const MemberFunction &function) const override;
    const PropertyStructSchema *staticSchema() const override;

    // The class's own schema, one object per class, built on first use.
    virtual const PropertyStructSchema &schema() const = 0;
    // The default instance of the class, null when it has none.
    virtual const PropertyStructStatic *prototype() const;
};
