/*
 * Keeps a preset type's member descriptions in two containers: a list that owns them in the order
 * they were added, and a hash from name to the same pointers. addProperty() fills both together,
 * so property() can find whatever the list holds, and the destructor deletes through the list
 * alone.
 */
#include "framework/properties/propertydescriptionpreset.h"

#include "framework/core/erroralreadyexists.h"
#include "framework/core/errordoesnotexist.h"
#include "framework/properties/propertydescriptionvisitor.h"

#include <QCoreApplication>

PropertyDescriptionPreset::PropertyDescriptionPreset(const QString &presetType, const QString &toolTip)
    : PropertyDescription(QString(), QString(), toolTip)
    , m_presetType(presetType)
{
}

PropertyDescriptionPreset::~PropertyDescriptionPreset()
{
    qDeleteAll(m_members);
}

void PropertyDescriptionPreset::accept(PropertyDescriptionVisitor *visitor)
{
    visitor->visitPreset(this);
}

void PropertyDescriptionPreset::addProperty(PropertyDescription *description)
{
    // The test comes before either container changes, so the destructor will not delete a refused
    // description that still belongs to the caller.
    if (m_membersByName.contains(description->name()))
        throw ErrorAlreadyExists(
            QCoreApplication::translate("PropertyDescription", "property '%1' already exists in preset '%2'")
                .arg(description->name(), m_presetType));
    m_members.append(description);
    m_membersByName.insert(description->name(), description);
}

PropertyDescription *PropertyDescriptionPreset::property(const QString &name) const
{
    PropertyDescription *description = m_membersByName.value(name);
    if (!description)
        throw ErrorDoesNotExist(
            QCoreApplication::translate("PropertyDescription", "property '%1' does not exist in preset '%2'")
                .arg(name, m_presetType));
    return description;
}
