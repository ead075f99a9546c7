#pragma once

#include <QByteArray>
#include <QString>

class PropertyByteArray;

// Where writers store the contents of byte-array properties outside the
// property file, which keeps only the name. The base class has no store: a
// document owner whose trees hold byte arrays must derive it.
class PropertySerializer
{
public:
    virtual ~PropertySerializer();

    // Stores the bytes under the name. The base logs a fatal record, which
    // ends the process: bytes handed here would otherwise be lost silently.
    virtual void saveBinaryLargeObject(const QString &name, const QByteArray &data);

    // Stores the property's bytes, compressed, under its data-file name or,
    // when it has none, under a new random name that it does not keep (each
    // write then makes another); returns the name used.
    QString saveByteArray(const PropertyByteArray &property);
};
