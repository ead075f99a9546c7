/*
 * Supplies the defaults for factories that override little, and the path by which stored bytes
 * reach a byte-array property: loadByteArray() fetches them through the virtual
 * loadBinaryLargeObject(), unpacks them and assigns the result.
 */
#include "framework/properties/propertyfactory.h"

#include "framework/properties/property.h"
#include "framework/properties/propertybytearray.h"

PropertyFactory::~PropertyFactory() = default;

QSharedPointer<Property> PropertyFactory::createSharedItem(const QString &, PropertyList *)
{
    return nullptr;
}

bool PropertyFactory::acceptsItem(const QString &itemTag)
{
    Q_UNUSED(itemTag);
    return true;
}

PropertyPreset *PropertyFactory::createPreset(const QString &presetType)
{
    Q_UNUSED(presetType);
    return nullptr;
}

QByteArray PropertyFactory::loadBinaryLargeObject(const QString &name)
{
    Q_UNUSED(name);
    return {};
}

void PropertyFactory::valueRead(qsizetype bytes)
{
    Q_UNUSED(bytes);
}

void PropertyFactory::loadByteArray(PropertyByteArray *property, const QString &dataFileName)
{
    if (dataFileName.isEmpty())
        return;
    // A name with no stored bytes empties the property, yet the name is still kept.
    property->assignValue(unpack(loadBinaryLargeObject(dataFileName)));
    property->setDataFileName(dataFileName);
}

QByteArray PropertyFactory::unpack(const QByteArray &packed)
{
    return packed.isEmpty() ? QByteArray() : qUncompress(packed);
}
