#pragma once

#include "framework/properties/propertydescription.h"

#include <QHash>
#include <QList>

// The description of a preset type: its type name and the descriptions of a
// preset's data members, which it owns. Its name and label are empty.
class PropertyDescriptionPreset : public PropertyDescription
{
public:
    PropertyDescriptionPreset(const QString &presetType, const QString &toolTip);
    ~PropertyDescriptionPreset() override;

    void accept(PropertyDescriptionVisitor *visitor) override;

    QString presetType() const { return m_presetType; }
    // Takes the description over; raises ErrorAlreadyExists for a taken name
    // (the description then stays the caller's).
    void addProperty(PropertyDescription *description);
    // Raises ErrorDoesNotExist for an unknown name.
    PropertyDescription *property(const QString &name) const;
    QList<PropertyDescription *> memberDescriptions() const { return m_members; }

private:
    QString m_presetType;
    QList<PropertyDescription *> m_members;
    QHash<QString, PropertyDescription *> m_membersByName;
};
