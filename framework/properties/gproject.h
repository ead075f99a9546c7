#pragma once

#include "framework/properties/propertystructdynamic.h"

class GUndoStack;

// The root of one document: a dynamic struct that owns the document's undo
// stack. Every undoable change of its properties is pushed there.
class GProject : public PropertyStructDynamic
{
public:
    explicit GProject(const QList<PropertyDescription *> &descriptions = {});
    ~GProject() override;

    void accept(PropertyVisitor *visitor) override;

    GUndoStack *undoStack() const { return m_undoStack; }

private:
    GUndoStack *m_undoStack = nullptr;
};
