#pragma once

#include "framework/properties/propertyfilesource.h"

#include <QByteArray>
#include <QVersionNumber>
#include <QXmlStreamReader>

class QIODevice;

// The element source that reads an XML document once, front to back, without
// building it in memory. Malformed XML ends the walk early (no further
// elements); the caller asks hasError() after the read.
class PropertyFileSourceXmlStream : public PropertyFileSource
{
public:
    // Reads from the device, which it does not own.
    explicit PropertyFileSourceXmlStream(QIODevice *device);
    // Reads from its own copy of the bytes.
    explicit PropertyFileSourceXmlStream(const QByteArray &document);
    ~PropertyFileSourceXmlStream() override;

    // Moves into the root element and reports its name and "version"
    // attribute (the null version when absent or unreadable); false when the
    // document has no element.
    bool readRootElement(QString &rootName, QVersionNumber &version);
    bool hasError() const;
    QString errorString() const;

    QString elementName() const override;
    bool hasAttribute(const QString &name) const override;
    QString attribute(const QString &name) const override;
    Attributes attributes() const override;
    QString elementText() override;
    bool nextChildElement() override;
    void skipElement() override;

private:
    void takeElement();

    QByteArray m_document;
    QXmlStreamReader m_reader;
    QString m_elementName;
    Attributes m_attributes;
};
