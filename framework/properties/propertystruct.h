#pragma once

#include "framework/core/errordoesnotexist.h"
#include "framework/core/errortypeconflict.h"
#include "framework/properties/property.h"

#include <QObject>
#include <QStringList>

#include <functional>

class PropertyStructSchema;

// A property made of named members. Subclasses decide where the members come
// from (a static schema or members added at run time).
class PropertyStruct : public Property
{
public:
    using MemberFunction = std::function<void(const QString &name, Property *member)>;

    explicit PropertyStruct(GProject *project);
    ~PropertyStruct() override;

    void accept(PropertyVisitor *visitor) override;
    // Equal when the other struct is of exactly the same class and every
    // member is comparable and equal to its namesake.
    bool valueEquals(const Property &other) const override;

    virtual QStringList memberNames() const = 0;
    // Null when there is no member of that name.
    virtual Property *member(const QString &name) const = 0;
    // Calls the function once per member, in the struct's member order.
    virtual void forEachMember(const MemberFunction &function) const = 0;
    // The schema of a struct whose members are fixed by its class (a
    // PropertyStructStatic), null for other structs. Lets readers and writers
    // reach members by index.
    virtual const PropertyStructSchema *staticSchema() const;

    // member(), raising ErrorDoesNotExist for an unknown name.
    Property *requireMember(const QString &name) const;
    // requireMember() as class T, raising ErrorTypeConflict for another class.
    template<typename T>
    T *typedMember(const QString &name) const
    {
        T *typed = dynamic_cast<T *>(requireMember(name));
        if (!typed)
            throw ErrorTypeConflict(QObject::tr("requested property '%1' has wrong type").arg(name));
        return typed;
    }
};
