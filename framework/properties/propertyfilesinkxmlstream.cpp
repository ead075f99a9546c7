/*
 * Buffers one start tag at a time and passes the finished XML to a QXmlStreamWriter that it
 * borrows and never deletes. startElement() and addAttribute() only fill the pending fields;
 * flushStartElement() writes them out as soon as a child, a text or the end of the element
 * arrives. Attributes therefore have to be added before any of these, because the next
 * startElement() clears the list.
 */
#include "framework/properties/propertyfilesinkxmlstream.h"

#include <QXmlStreamWriter>

#include <algorithm>

PropertyFileSinkXmlStream::PropertyFileSinkXmlStream(QXmlStreamWriter *writer,
                                                     const QXmlStreamAttributes &rootAttributes)
    : m_writer(writer)
    , m_rootAttributes(rootAttributes)
{
}

PropertyFileSinkXmlStream::~PropertyFileSinkXmlStream() = default;

bool PropertyFileSinkXmlStream::isBlank(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSpace(); });
}

void PropertyFileSinkXmlStream::startElement(const QString &name)
{
    // A parent still held back must be written before its child takes over the pending fields.
    flushStartElement();
    m_startPending = true;
    // Tested before the increment, so an outermost element sees depth 0. Once balanced
    // endElement() calls bring the depth back to 0, the next element counts as a root again.
    m_pendingIsRoot = m_depth == 0;
    m_pendingName = name;
    m_pendingAttributes.clear();
    ++m_depth;
}

void PropertyFileSinkXmlStream::addAttribute(const QString &name, const QString &value)
{
    m_pendingAttributes.append({name, value});
}

void PropertyFileSinkXmlStream::addAttribute(const QString &name, double value)
{
    // 17 significant digits let any finite double be read back exactly; 0.1 becomes
    // 0.10000000000000001.
    addAttribute(name, QString::number(value, 'g', 17));
}

void PropertyFileSinkXmlStream::addAttribute(const QString &name, float value)
{
    // Eight digits hide the noise of widening: 0.1f is written as 0.1, where 17 digits would give
    // 0.10000000149011612.
    addAttribute(name, QString::number(double(value), 'g', 8));
}

void PropertyFileSinkXmlStream::writeTextElement(const QString &name, const QString &text)
{
    flushStartElement();
    m_writer->writeStartElement(name);
    if (!isBlank(text))
        m_writer->writeCharacters(text);
    m_writer->writeEndElement();
}

void PropertyFileSinkXmlStream::writeText(const QString &text)
{
    flushStartElement();
    if (!isBlank(text))
        m_writer->writeCharacters(text);
}

void PropertyFileSinkXmlStream::endElement()
{
    // An element without content is still pending here; without the flush, the end tag would close
    // its parent instead.
    flushStartElement();
    m_writer->writeEndElement();
    --m_depth;
}

void PropertyFileSinkXmlStream::flushStartElement()
{
    if (!m_startPending)
        return;
    m_startPending = false;
    if (m_pendingIsRoot) {
        for (const QXmlStreamAttribute &rootAttribute : std::as_const(m_rootAttributes)) {
            const QString name = rootAttribute.qualifiedName().toString();
            // XML forbids two attributes of one name in a tag, so the pending one goes first: with
            // version 1 pending and version 2 among the root attributes, only 2 is written.
            m_pendingAttributes.removeIf([&name](const auto &attribute) { return attribute.first == name; });
            m_pendingAttributes.append({name, rootAttribute.value().toString()});
        }
    }
    m_writer->writeStartElement(m_pendingName);
    // Stable: of equal names the first added is written first.
    std::stable_sort(m_pendingAttributes.begin(), m_pendingAttributes.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &attribute : std::as_const(m_pendingAttributes))
        m_writer->writeAttribute(attribute.first, attribute.second);
}
