#pragma once

#include "framework/properties/propertyenumelement.h"

#include <QByteArray>
#include <QSharedPointer>
#include <QString>

class Property;
class PropertyByteArray;
class PropertyDescriptionEnum;
class PropertyList;
class PropertyPreset;

// What readers of property files ask the owner of a document for: new list
// items by element name, enumeration values, anonymous presets and the stored
// bytes of byte-array properties.
class PropertyFactory
{
public:
    virtual ~PropertyFactory();

    // A new item for the list, filled by the reader and then appended to the
    // list, which owns it. May raise Error for a tag it does not know.
    virtual Property *createItem(const QString &itemTag, PropertyList *list) = 0;
    // The same item already held shared, for a list that takes it through
    // appendShared() alike; null (the default) to have it made by
    // createItem(). Lets a factory allocate a many-times repeated item
    // together with its reference count.
    virtual QSharedPointer<Property> createSharedItem(const QString &itemTag, PropertyList *list);
    // Whether an element of that name is read as a list item at all.
    virtual bool acceptsItem(const QString &itemTag);
    // The value an enumeration property takes for the stored text.
    virtual PropertyEnumElement enumElement(PropertyDescriptionEnum *description, const QString &text) = 0;
    // A new unnamed preset of the type, owned by the caller; null when this
    // factory makes none.
    virtual PropertyPreset *createPreset(const QString &presetType);
    // The bytes stored under the name, still compressed; empty when unknown.
    virtual QByteArray loadBinaryLargeObject(const QString &name);
    // Told, as each value is read, of the bytes it holds (a text, one entry
    // of a list); may raise Error to stop a document that builds more than
    // its owner allows. Allows everything by default.
    virtual void valueRead(qsizetype bytes);

    // Loads the blob of that name into the property, which keeps the name;
    // an empty name changes nothing.
    void loadByteArray(PropertyByteArray *property, const QString &dataFileName);
    // Compressed bytes unpacked; data that does not unpack gives no bytes.
    static QByteArray unpack(const QByteArray &packed);
};
