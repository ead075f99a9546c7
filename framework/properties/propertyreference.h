#pragma once

#include "framework/properties/propertyt.h"

#include <QSharedPointer>

class PropertyDescriptionReference;
class PropertyPreset;

// A property whose value is a shared preset: a named preset of the
// collection of its type, or an anonymous preset of its own. Equal only to a
// reference holding the very same preset object; never comparable, so
// writers always write it.
class PropertyReference : public PropertyT<QSharedPointer<PropertyPreset>>
{
public:
    // Starts with a new anonymous preset of the referenced preset type.
    PropertyReference(GProject *project, PropertyDescriptionReference *description);

    void accept(PropertyVisitor *visitor) override;
    bool isComparable() const override;
    // Raises Error for a null preset and ErrorTypeConflict for a preset of
    // another preset description (identity, not type name); assignValue does
    // not test.
    void setValue(const QSharedPointer<PropertyPreset> &preset, const QString &undoText) override;

    PropertyDescriptionReference *description() const { return m_description; }

private:
    PropertyDescriptionReference *m_description;
};
