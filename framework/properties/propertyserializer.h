#pragma once

#include <QByteArray>
#include <QString>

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
};
