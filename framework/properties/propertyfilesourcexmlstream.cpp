/*
 * Reads elements forward only, with QXmlStreamReader's own position serving as the walk's state.
 * readRootElement() has to come first; nextChildElement(), elementText() and skipElement() then
 * move the reader. takeElement() copies the name and attributes on entry, and leaving an element
 * does not restore the parent's, so a caller reads an element's attributes before entering its
 * children.
 */
#include "framework/properties/propertyfilesourcexmlstream.h"

PropertyFileSourceXmlStream::PropertyFileSourceXmlStream(QIODevice *device)
    : m_reader(device)
{
}

PropertyFileSourceXmlStream::PropertyFileSourceXmlStream(const QByteArray &document)
    : m_document(document)
{
    m_reader.addData(m_document);
}

PropertyFileSourceXmlStream::~PropertyFileSourceXmlStream() = default;

bool PropertyFileSourceXmlStream::readRootElement(QString &rootName, QVersionNumber &version)
{
    // Steps over whatever precedes the root, such as the XML declaration and comments. If none is
    // found, both output parameters stay untouched.
    while (!m_reader.atEnd()) {
        if (m_reader.readNext() == QXmlStreamReader::StartElement) {
            takeElement();
            rootName = m_elementName;
            // Parsing stops at the first part that is not numeric: "2.10" gives 2.10, which
            // compares above 2.9, and "2.1beta" gives 2.1.
            version = QVersionNumber::fromString(attribute(QStringLiteral("version")));
            return true;
        }
    }
    return false;
}

bool PropertyFileSourceXmlStream::hasError() const
{
    return m_reader.hasError();
}

QString PropertyFileSourceXmlStream::errorString() const
{
    return m_reader.errorString();
}

void PropertyFileSourceXmlStream::takeElement()
{
    // The element name loses any namespace prefix, while attribute names below keep theirs. The
    // strings are copied because the reader's views do not outlast its next step.
    m_elementName = m_reader.name().toString();
    const QXmlStreamAttributes attributes = m_reader.attributes();
    m_attributes.clear();
    m_attributes.reserve(attributes.size());
    for (const QXmlStreamAttribute &attribute : attributes)
        m_attributes.append({attribute.qualifiedName().toString(), attribute.value().toString()});
}

QString PropertyFileSourceXmlStream::elementName() const
{
    return m_elementName;
}

bool PropertyFileSourceXmlStream::hasAttribute(const QString &name) const
{
    for (const auto &attribute : m_attributes) {
        if (attribute.first == name)
            return true;
    }
    return false;
}

QString PropertyFileSourceXmlStream::attribute(const QString &name) const
{
    for (const auto &attribute : m_attributes) {
        if (attribute.first == name)
            return attribute.second;
    }
    return QString();
}

PropertyFileSource::Attributes PropertyFileSourceXmlStream::attributes() const
{
    return m_attributes;
}

QString PropertyFileSourceXmlStream::elementText()
{
    // Works only while the reader still stands on the start tag, so it cannot follow a
    // nextChildElement() call on the same element.
    return m_reader.readElementText(QXmlStreamReader::IncludeChildElements);
}

bool PropertyFileSourceXmlStream::nextChildElement()
{
    if (!m_reader.readNextStartElement())
        return false;
    takeElement();
    return true;
}

void PropertyFileSourceXmlStream::skipElement()
{
    // On an element already left, this would skip the rest of its parent.
    m_reader.skipCurrentElement();
}
