/*
 * Builds an XML document front to back on a QXmlStreamWriter: the constructor opens the root
 * element, later calls append inside whichever element is open, and close() ends what is left.
 * Values of mixed type enter through addElement, which recurses through addElements for nested
 * maps and hands plain values to textElement. Keys become element names unchecked, so they must be
 * valid XML names.
 */
#include "framework/feedback/simplexmlwriter.h"

#include "framework/core/glogstream.h"

namespace {

// A comment may hold neither "--" nor end in "-": the value's text is split
// there, so the document stays well-formed whatever the text.
QString commentText(QString text)
{
    // One pass is not enough for longer runs: "---" first becomes "- --" and only the second pass
    // gives "- - -".
    while (text.contains(QLatin1String("--")))
        text.replace(QLatin1String("--"), QLatin1String("- -"));
    if (text.endsWith(QLatin1Char('-')))
        text += QLatin1Char(' ');
    return text;
}

} // namespace

SimpleXmlWriter::SimpleXmlWriter(QByteArray *target, const QString &rootElement, const Attributes &rootAttributes)
    : m_writer(std::make_unique<QXmlStreamWriter>(target))
{
    m_writer->writeStartDocument();
    m_writer->setAutoFormatting(true);
    m_writer->setAutoFormattingIndent(-1); // one tab per level
    startElement(rootElement, rootAttributes);
}

SimpleXmlWriter::~SimpleXmlWriter()
{
    close();
}

void SimpleXmlWriter::startElement(const QString &name, const Attributes &attributes)
{
    m_writer->writeStartElement(name);
    writeAttributes(attributes);
}

void SimpleXmlWriter::textElement(const QString &name, const QString &text, const Attributes &attributes)
{
    startElement(name, attributes);
    // writeCharacters escapes angle brackets and ampersands, so the text may contain them.
    m_writer->writeCharacters(text);
    m_writer->writeEndElement();
}

void SimpleXmlWriter::textElement(const QString &name, const char *text)
{
    textElement(name, QString::fromUtf8(text));
}

void SimpleXmlWriter::endElement()
{
    m_writer->writeEndElement();
}

void SimpleXmlWriter::addElement(const QString &key, const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        startElement(key);
        m_writer->writeComment(QStringLiteral("invalid data"));
        endElement();
        return;
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::QString:
        textElement(key, value.toString());
        return;
    case QMetaType::QVariantMap:
        startElement(key);
        // Each nested map adds a level: key "a" holding a map with "b" = 1 gives element b, with
        // the text 1, inside element a.
        addElements(value.toMap());
        endElement();
        return;
    default:
        break;
    }
    startElement(key);
    m_writer->writeComment(QStringLiteral("unknown value type"));
    // writeComment does not escape its text, hence commentText. A double of 1.5 lands here as the
    // comment "1.5".
    m_writer->writeComment(commentText(value.toString()));
    endElement();
    gWarning("SimpleXmlWriter") << "can't serialize value for key" << key << "=" << value;
}

void SimpleXmlWriter::addElements(const QVariantMap &values)
{
    for (auto entry = values.cbegin(); entry != values.cend(); ++entry)
        addElement(entry.key(), entry.value());
}

void SimpleXmlWriter::addElements(const QHash<QString, QString> &texts)
{
    // A QHash has no defined order, so unlike the map overload this one promises no order of
    // elements.
    for (auto entry = texts.cbegin(); entry != texts.cend(); ++entry)
        textElement(entry.key(), entry.value());
}

void SimpleXmlWriter::writeAttributes(const Attributes &attributes)
{
    for (const auto &[name, value] : attributes)
        m_writer->writeAttribute(name, value);
}

void SimpleXmlWriter::close()
{
    // The destructor comes here too, so an explicit close() beforehand must not end the document
    // twice.
    if (m_closed)
        return;
    // Ends the innermost open element, which is the root if starts and ends were balanced;
    // writeEndDocument ends any still open.
    m_writer->writeEndElement();
    m_writer->writeEndDocument();
    m_closed = true;
}
