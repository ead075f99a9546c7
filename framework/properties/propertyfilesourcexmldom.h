#pragma once

#include "framework/properties/propertyfilesource.h"

#include <QDomElement>
#include <QList>
#include <QPair>

// The element source over a document already parsed (and perhaps changed)
// in memory, for documents that are upgraded before they are read.
class PropertyFileSourceXmlDom : public PropertyFileSource
{
public:
    // Starts inside the element, normally the document element.
    explicit PropertyFileSourceXmlDom(const QDomElement &element);
    ~PropertyFileSourceXmlDom() override;

    QString elementName() const override;
    bool hasAttribute(const QString &name) const override;
    QString attribute(const QString &name) const override;
    Attributes attributes() const override;
    QString elementText() override;
    bool nextChildElement() override;
    void skipElement() override;

private:
    // An element being walked and its next child still to visit.
    QList<QPair<QDomElement, QDomElement>> m_frames;
    QDomElement m_current;
};
