#include "framework/properties/propertyserializer.h"

#include "framework/core/glogstream.h"

PropertySerializer::~PropertySerializer() = default;

void PropertySerializer::saveBinaryLargeObject(const QString &name, const QByteArray &data)
{
    Q_UNUSED(data);
    gFatal(Q_FUNC_INFO).nospace()
        << "PropertySerializer::saveBinaryLargeObject called on the base (no-op) serializer for blob '"
        << name.toUtf8().constData() << "' — a PropertyByteArray was serialized without a real serializer.";
}
