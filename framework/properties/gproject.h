#pragma once

#include "framework/properties/propertylistt.h"
#include "framework/properties/propertystructdynamic.h"

class GUndoStack;
class PropertyPresetCollection;

// The root of one document: a dynamic struct that owns the document's undo
// stack (every undoable change of its properties is pushed there) and holds
// the member "preset_collections".
class GProject : public PropertyStructDynamic
{
public:
    explicit GProject(const QList<PropertyDescription *> &descriptions = {});
    ~GProject() override;

    void accept(PropertyVisitor *visitor) override;

    GUndoStack *undoStack() const { return m_undoStack; }

    // The member "preset_collections", one collection per preset type.
    PropertyListT<PropertyPresetCollection> *presetCollections() const;
    // The first collection of that preset type (exact); raises
    // ErrorDoesNotExist when there is none.
    PropertyPresetCollection *presetCollection(const QString &presetType) const;

private:
    GUndoStack *m_undoStack = nullptr;
};
