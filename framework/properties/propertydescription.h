#pragma once

#include "framework/properties/propertydescriptionvisitoracceptor.h"

#include <QString>

// What a property is before it exists: its name (the member name in a struct,
// also the object name of its editor), a label and a tool tip for editors.
// Descriptions are built before the structs and properties made from them and
// must outlive them.
class PropertyDescription : public PropertyDescriptionVisitorAcceptor
{
public:
    PropertyDescription(const QString &name, const QString &label, const QString &toolTip);
    PropertyDescription(const PropertyDescription &) = delete;
    PropertyDescription &operator=(const PropertyDescription &) = delete;
    virtual ~PropertyDescription();

    QString name() const { return m_name; }
    QString label() const { return m_label; }
    QString toolTip() const { return m_toolTip; }

private:
    QString m_name;
    QString m_label;
    QString m_toolTip;
};
