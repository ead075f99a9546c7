/*
 * Builds the GFileName from the constructor's text and sends a visitor to visitFilename(), with
 * value handling left to PropertyT.
 */
#pragma once

#include "framework/properties/gfilename.h"
#include "framework/properties/propertyt.h"
#include "framework/properties/propertyvisitor.h"

// A file-name property.
class PropertyFilename : public PropertyT<GFileName>
{
public:
    PropertyFilename(GProject *project, const QString &fileName)
        : PropertyT(project, GFileName(fileName))
    {
    }

    void accept(PropertyVisitor *visitor) override { visitor->visitFilename(this); }
};
