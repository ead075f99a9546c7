#pragma once

#include "framework/properties/propertystructdynamic.h"

class PropertyDescriptionPreset;
class PropertyString;

// A named, reusable group of values of one preset type, with the members
// "name" (empty for an anonymous preset) and "data" (made from the preset
// description's member descriptions). Shared between its collection and the
// references that name it.
class PropertyPreset : public PropertyStructDynamic
{
public:
    // The description may be null; "data" then has no members.
    PropertyPreset(GProject *project, PropertyDescriptionPreset *description);

    void accept(PropertyVisitor *visitor) override;

    PropertyDescriptionPreset *description() const { return m_description; }
    PropertyString *nameProperty() const;
    bool hasName() const;
    PropertyStruct *dataStruct() const;

private:
    PropertyDescriptionPreset *m_description;
};
