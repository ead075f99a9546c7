/*
 * Walks a DOM tree with an explicit stack in place of recursion. Each frame pairs an entered
 * element with the child to visit next, and m_current mirrors the element of the top frame.
 * nextChildElement() pushes a frame and skipElement() pops one, so after a child is left, the name
 * and attributes are the parent's again.
 */
#include "framework/properties/propertyfilesourcexmldom.h"

#include <QDomNamedNodeMap>

PropertyFileSourceXmlDom::PropertyFileSourceXmlDom(const QDomElement &element)
    : m_current(element)
{
    // The given element counts as entered already, so the first nextChildElement() yields its
    // first child.
    m_frames.append({element, element.firstChildElement()});
}

PropertyFileSourceXmlDom::~PropertyFileSourceXmlDom() = default;

QString PropertyFileSourceXmlDom::elementName() const
{
    return m_current.tagName();
}

bool PropertyFileSourceXmlDom::hasAttribute(const QString &name) const
{
    return m_current.hasAttribute(name);
}

QString PropertyFileSourceXmlDom::attribute(const QString &name) const
{
    return m_current.attribute(name, QString());
}

PropertyFileSource::Attributes PropertyFileSourceXmlDom::attributes() const
{
    Attributes result;
    const QDomNamedNodeMap map = m_current.attributes();
    for (int i = 0; i < map.count(); ++i) {
        const QDomAttr attribute = map.item(i).toAttr();
        result.append({attribute.name(), attribute.value()});
    }
    return result;
}

QString PropertyFileSourceXmlDom::elementText()
{
    // Read before skipElement(), which moves m_current to the parent.
    const QString text = m_current.text();
    skipElement();
    return text;
}

bool PropertyFileSourceXmlDom::nextChildElement()
{
    if (m_frames.isEmpty())
        return false;
    auto &frame = m_frames.last();
    if (frame.second.isNull()) {
        skipElement();
        return false;
    }
    const QDomElement child = frame.second;
    // Advancing before the descent lets the parent resume at the right sibling later. It also has
    // to precede the append below, which may reallocate the list and invalidate the frame
    // reference.
    frame.second = child.nextSiblingElement();
    m_current = child;
    m_frames.append({child, child.firstChildElement()});
    return true;
}

void PropertyFileSourceXmlDom::skipElement()
{
    if (m_frames.isEmpty())
        return;
    // When the outermost frame goes, m_current keeps that element, and further nextChildElement()
    // calls return false.
    m_frames.removeLast();
    if (!m_frames.isEmpty())
        m_current = m_frames.last().first;
}
