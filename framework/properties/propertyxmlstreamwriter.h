#pragma once

#include "framework/properties/propertyfilewritevisitor.h"

#include <QByteArray>
#include <QXmlStreamAttributes>

class QIODevice;
class QXmlStreamWriter;

// Writes a whole XML property document: declaration, root element with the
// root attributes, the tree. Indentation mode 1 indents by tabs, 2 only
// breaks lines, any other value indents by four spaces.
class PropertyXMLStreamWriter : public PropertyFileWriteVisitor
{
public:
    PropertyXMLStreamWriter(const QString &baseDirectory, PropertySerializer *serializer);
    ~PropertyXMLStreamWriter() override;

    void write(QXmlStreamWriter *writer, Property *root, const QString &rootName,
               const QXmlStreamAttributes &rootAttributes, int indentation);
    QByteArray writeToByteArray(Property *root, const QString &rootName, const QXmlStreamAttributes &rootAttributes,
                                int indentation);
    // The caller checks the device for errors afterwards.
    void writeToDevice(Property *root, const QString &rootName, const QXmlStreamAttributes &rootAttributes,
                       QIODevice *device, int indentation);

    using PropertyFileWriteVisitor::write;
};
