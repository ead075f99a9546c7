#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFlags>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class Property;
class PropertyStructStatic;

enum class PropertyFieldFlag {
    // The text writer leaves the field out when it writes a struct against
    // its prototype.
    OmitAgainstPrototype = 0x1,
};
Q_DECLARE_FLAGS(PropertyFieldFlags, PropertyFieldFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(PropertyFieldFlags)

// The member fields of one struct class, built once per class: the base
// schema's fields first, then the class's own, each with an accessor that
// finds the field inside a given struct object.
class PropertyStructSchema
{
public:
    struct Entry
    {
        QString name;
        PropertyFieldFlags flags;
        std::function<Property *(PropertyStructStatic *)> accessor;
    };

    explicit PropertyStructSchema(QList<Entry> ownEntries, const PropertyStructSchema *baseSchema = nullptr);

    const PropertyStructSchema *baseSchema() const { return m_baseSchema; }
    const QList<Entry> &ownEntries() const { return m_ownEntries; }
    const QList<Entry> &entries() const { return m_entries; }
    const QStringList &names() const { return m_names; }
    // names() in UTF-8, in the same order.
    const QList<QByteArray> &utf8Names() const { return m_utf8Names; }
    // Index into entries(), -1 for an unknown name; a repeated name finds
    // its later entry.
    int indexOf(const QString &name) const { return m_nameIndex.value(name, -1); }
    // The named field of the object, null for an unknown name.
    Property *member(const QString &name, PropertyStructStatic *object) const;
    // indexOf() for a name in UTF-8, as readers meet it. Looks at the entry
    // `hint` first and then onwards: members read in schema order are found
    // with one comparison each.
    int indexOfUtf8(QByteArrayView name, int hint) const;

private:
    const PropertyStructSchema *m_baseSchema;
    QList<Entry> m_ownEntries;
    QList<Entry> m_entries;
    QHash<QString, int> m_nameIndex;
    QStringList m_names;
    QList<QByteArray> m_utf8Names;
    bool m_repeatsNames = false;
};

// Schema entry of the member field `member` of Class.
template<typename Class, typename PropertyX>
PropertyStructSchema::Entry field(PropertyX Class::*member, const QString &name, PropertyFieldFlags flags = {})
{
    return {name, flags, [member](PropertyStructStatic *object) -> Property * {
                return &(static_cast<Class *>(object)->*member);
            }};
}
