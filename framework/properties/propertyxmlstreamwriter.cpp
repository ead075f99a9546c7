/*
 * Wraps the tree output of PropertyFileWriteVisitor in a complete XML document. The byte array and
 * device variants each build a QXmlStreamWriter and pass it to the shared write(), which sends the
 * tree through a PropertyFileSinkXmlStream.
 */
#include "framework/properties/propertyxmlstreamwriter.h"

#include "framework/properties/propertyfilesinkxmlstream.h"

#include <QXmlStreamWriter>

PropertyXMLStreamWriter::PropertyXMLStreamWriter(const QString &baseDirectory, PropertySerializer *serializer)
    : PropertyFileWriteVisitor(baseDirectory, serializer)
{
}

PropertyXMLStreamWriter::~PropertyXMLStreamWriter() = default;

void PropertyXMLStreamWriter::write(QXmlStreamWriter *writer, Property *root, const QString &rootName,
                                    const QXmlStreamAttributes &rootAttributes, int indentation)
{
    // Set before any output so the whole document is covered; this replaces formatting the caller
    // chose on the writer.
    writer->setAutoFormatting(true);
    // Negative counts are tabs.
    writer->setAutoFormattingIndent(indentation == 1 ? -1 : indentation == 2 ? 0 : 4);
    writer->writeStartDocument(QStringLiteral("1.0"));
    writer->writeCharacters(QStringLiteral("\n"));
    PropertyFileSinkXmlStream sink(writer, rootAttributes);
    PropertyFileWriteVisitor::write(&sink, root, rootName);
    writer->writeEndDocument();
}

QByteArray PropertyXMLStreamWriter::writeToByteArray(Property *root, const QString &rootName,
                                                     const QXmlStreamAttributes &rootAttributes, int indentation)
{
    // Declared before the writer, which keeps a pointer to it, so it outlives the writer.
    QByteArray document;
    QXmlStreamWriter writer(&document);
    write(&writer, root, rootName, rootAttributes, indentation);
    return document;
}

void PropertyXMLStreamWriter::writeToDevice(Property *root, const QString &rootName,
                                            const QXmlStreamAttributes &rootAttributes, QIODevice *device,
                                            int indentation)
{
    // The device must already be open for writing; it is not closed here.
    QXmlStreamWriter writer(device);
    write(&writer, root, rootName, rootAttributes, indentation);
}
