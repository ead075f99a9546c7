/*
 * Keeps the presets of one preset type and finds them by name. The names are read from the presets
 * themselves in a linear scan, indexOf, on which contains, presetByName and removePreset all rest,
 * so a renamed preset is found under its new name without further work. Adding with undo runs its
 * tests first and then leaves the insertion to the typed list.
 */
#include "framework/properties/propertypresetcollection.h"

#include "framework/core/erroralreadyexists.h"
#include "framework/core/errordoesnotexist.h"
#include "framework/properties/propertydescriptionpreset.h"
#include "framework/properties/propertystring.h"
#include "framework/properties/propertyvisitor.h"

#include <QCoreApplication>

namespace {

QString presetName(const PropertyPreset *preset)
{
    return preset->nameProperty()->value();
}

ErrorDoesNotExist presetNotFound(const QString &name, const QString &presetType)
{
    return ErrorDoesNotExist(
        QCoreApplication::translate("PropertyPresetCollection", "property preset '%1' not found in '%2'")
            .arg(name, presetType));
}

} // namespace

PropertyPresetCollection::PropertyPresetCollection(GProject *project, PropertyDescriptionPreset *description)
    : PropertyListT<PropertyPreset>(project, false, QStringLiteral("preset"))
    , m_description(description)
{
}

void PropertyPresetCollection::accept(PropertyVisitor *visitor)
{
    visitor->visitPresetCollection(this);
}

QString PropertyPresetCollection::presetType() const
{
    return m_description ? m_description->presetType() : QString();
}

void PropertyPresetCollection::add(Property *item, const QString &undoText)
{
    // Has to come before the static_cast below, which would accept an item of another class
    // unnoticed.
    requireItemType(item);
    const QString name = presetName(static_cast<PropertyPreset *>(item));
    if (name.isEmpty())
        throw Error(QCoreApplication::translate("PropertyPresetCollection",
                                                "cannot add unnamed property preset to collection '%1'")
                        .arg(presetType()));
    // The last of the tests; all of them precede the insertion, so a refused preset leaves the
    // list as it was.
    if (contains(name))
        throw ErrorAlreadyExists(
            QCoreApplication::translate("PropertyPresetCollection", "property preset '%1' already exists in '%2'")
                .arg(name, presetType()));
    // Type "pen" and name "Thin" give "Add pen Thin". Both go in through one arg() call, so a "%2"
    // inside the type is not itself replaced.
    const QString text = undoText.isEmpty() ? QCoreApplication::translate("PropertyPresetCollection", "Add %1 %2").arg(presetType(), name) : undoText;
    PropertyListT<PropertyPreset>::add(item, text);
}

int PropertyPresetCollection::indexOf(const QString &name) const
{
    for (int i = 0; i < count(); ++i) {
        if (presetName(at(i)) == name)
            return i;
    }
    return -1;
}

bool PropertyPresetCollection::contains(const QString &name) const
{
    return indexOf(name) >= 0;
}

QSharedPointer<PropertyPreset> PropertyPresetCollection::presetByName(const QString &name) const
{
    const int index = indexOf(name);
    if (index < 0)
        throw presetNotFound(name, presetType());
    // The caller shares ownership, so the preset outlives its removal from the collection for as
    // long as the pointer is held.
    return sharedAt(index);
}

QStringList PropertyPresetCollection::presetNames() const
{
    QStringList names;
    for (int i = 0; i < count(); ++i)
        names.append(presetName(at(i)));
    return names;
}

void PropertyPresetCollection::removePreset(const QString &name, const QString &undoText)
{
    // Without this test an unknown name would pass silently, as the loop below would not run at
    // all.
    if (!contains(name))
        throw presetNotFound(name, presetType());
    const QString text = undoText.isEmpty() ? QCoreApplication::translate("PropertyPresetCollection", "Remove %1 %2").arg(presetType(), name) : undoText;
    // Appended presets may share a name, and each removal shifts the later positions, so the index
    // is looked up afresh. Removing "a" from a, b, a takes index 0, then index 1, and stops at -1.
    for (int index = indexOf(name); index >= 0; index = indexOf(name))
        remove(at(index), text);
}
