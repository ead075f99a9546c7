/*
 * Turns a byte-array property into a stored blob and returns the name it was stored under.
 * saveByteArray settles the name and compresses the bytes, while the virtual saveBinaryLargeObject
 * does the storing.
 */
#include "framework/properties/propertyserializer.h"

#include "framework/core/glogstream.h"
#include "framework/properties/propertybytearray.h"

#include <QUuid>

PropertySerializer::~PropertySerializer() = default;

void PropertySerializer::saveBinaryLargeObject(const QString &name, const QByteArray &data)
{
    Q_UNUSED(data);
    gFatal(Q_FUNC_INFO).nospace()
        << "PropertySerializer::saveBinaryLargeObject called on the base (no-op) serializer for blob '"
        << name.toUtf8().constData() << "' — a PropertyByteArray was serialized without a real serializer.";
}

QString PropertySerializer::saveByteArray(const PropertyByteArray &property)
{
    QString name = property.dataFileName();
    if (name.isEmpty())
        name = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // An overriding store receives qCompress output, so whatever reads the blob back needs
    // qUncompress.
    saveBinaryLargeObject(name, qCompress(property.value()));
    return name;
}
