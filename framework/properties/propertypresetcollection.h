#pragma once

#include "framework/properties/propertylistt.h"
#include "framework/properties/propertypreset.h"

class PropertyDescriptionPreset;

// The presets of one preset type. Presets added with undo have distinct,
// non-empty names (exact, case-sensitive); presets appended by readers are
// not tested.
class PropertyPresetCollection : public PropertyListT<PropertyPreset>
{
public:
    PropertyPresetCollection(GProject *project, PropertyDescriptionPreset *description);

    void accept(PropertyVisitor *visitor) override;
    // Undoable; refuses an item that is not a preset, an unnamed preset and
    // a taken name. An empty undo text becomes "Add <type> <name>".
    void add(Property *item, const QString &undoText) override;

    PropertyDescriptionPreset *description() const { return m_description; }
    // The preset type of the description (empty without one).
    QString presetType() const;

    bool contains(const QString &name) const;
    // The first preset of that name; raises ErrorDoesNotExist.
    QSharedPointer<PropertyPreset> presetByName(const QString &name) const;
    QStringList presetNames() const;
    // Removes every preset of that name with undo; an empty undo text becomes
    // "Remove <type> <name>". Raises ErrorDoesNotExist when none has it.
    void removePreset(const QString &name, const QString &undoText);

private:
    int indexOf(const QString &name) const;

    PropertyDescriptionPreset *m_description;
};
