/*
 * Implements a property whose value is a shared preset and guards that value when it is set with
 * undo. The reference description leads to a preset description, which serves twice: to build the
 * anonymous preset the property starts with, and as the one that setValue demands of a new preset.
 */
#include "framework/properties/propertyreference.h"

#include "framework/core/errortypeconflict.h"
#include "framework/properties/propertydescriptionpreset.h"
#include "framework/properties/propertydescriptionreference.h"
#include "framework/properties/propertypreset.h"
#include "framework/properties/propertyvisitor.h"

#include <QCoreApplication>

namespace {

// Null is passed on: a reference without a description starts with a preset whose "data" is empty,
// and setValue then accepts only presets that have no description either.
PropertyDescriptionPreset *referencedPreset(const PropertyDescriptionReference *description)
{
    return description ? description->presetDescription() : nullptr;
}

QString presetTypeOf(const PropertyDescriptionPreset *description)
{
    return description ? description->presetType() : QString();
}

} // namespace

PropertyReference::PropertyReference(GProject *project, PropertyDescriptionReference *description)
    : PropertyT<QSharedPointer<PropertyPreset>>(
          project, QSharedPointer<PropertyPreset>::create(project, referencedPreset(description)))
    , m_description(description)
{
}

void PropertyReference::accept(PropertyVisitor *visitor)
{
    visitor->visitReference(this);
}

// Because of this, PropertyStruct::valueEquals finds a struct with a reference member unequal even
// to itself.
bool PropertyReference::isComparable() const
{
    return false;
}

void PropertyReference::setValue(const QSharedPointer<PropertyPreset> &preset, const QString &undoText)
{
    if (!preset)
        throw Error(QCoreApplication::translate("PropertyReference", "reference property may not be set to NULL"));
    const PropertyDescriptionPreset *expected = referencedPreset(m_description);
    // The description objects are compared, not their type names, so the message may show the same
    // type twice.
    if (preset->description() != expected)
        throw ErrorTypeConflict(QCoreApplication::translate(
                                    "PropertyReference", "cannot assign type '%1' to reference property of type '%2'")
                                    .arg(presetTypeOf(preset->description()), presetTypeOf(expected)));
    PropertyT<QSharedPointer<PropertyPreset>>::setValue(preset, undoText);
}
