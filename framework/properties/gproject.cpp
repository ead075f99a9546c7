#include "framework/properties/gproject.h"

#include "framework/properties/gundostack.h"
#include "framework/properties/propertyvisitor.h"

GProject::GProject(const QList<PropertyDescription *> &descriptions)
    : PropertyStructDynamic(this, descriptions)
    , m_undoStack(new GUndoStack)
{
}

// The commands go first: they refer to the members, never the other way.
GProject::~GProject()
{
    delete m_undoStack;
    m_undoStack = nullptr;
}

void GProject::accept(PropertyVisitor *visitor)
{
    visitor->visitProject(this);
}
