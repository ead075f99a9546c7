#pragma once

#include <QList>
#include <QPair>
#include <QString>

// A walk over the elements of an XML property document, in document order.
// Every element entered with nextChildElement() is left exactly once: by
// elementText(), by skipElement(), or by the nextChildElement() call on it
// that returns false.
class PropertyFileSource
{
public:
    using Attributes = QList<QPair<QString, QString>>;

    virtual ~PropertyFileSource();

    virtual QString elementName() const = 0;
    virtual bool hasAttribute(const QString &name) const = 0;
    // A null string when the attribute is absent.
    virtual QString attribute(const QString &name) const = 0;
    virtual Attributes attributes() const = 0;
    // All text of the current element, nested elements' included; leaves it.
    virtual QString elementText() = 0;
    // Enters the next child of the current element; false, leaving the
    // current element, when it has no further child.
    virtual bool nextChildElement() = 0;
    // Leaves the current element without reading the rest of it.
    virtual void skipElement() = 0;
};
