#include "framework/properties/propertyfactory.h"

PropertyFactory::~PropertyFactory() = default;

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
