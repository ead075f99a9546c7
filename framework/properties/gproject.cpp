/*
 * Sets up the root of a document with its undo stack and its list of preset collections, and finds
 * a collection by its preset type. The stack lives exactly as long as the project and is deleted
 * before the base class destroys the members.
 */
#include "framework/properties/gproject.h"

#include "framework/core/errordoesnotexist.h"
#include "framework/properties/gundostack.h"
#include "framework/properties/propertypresetcollection.h"
#include "framework/properties/propertyvisitor.h"

#include <QCoreApplication>

// The base receives this project before m_undoStack is set, so nothing that runs in the base
// constructor may use the stack.
GProject::GProject(const QList<PropertyDescription *> &descriptions)
    : PropertyStructDynamic(this, descriptions)
    , m_undoStack(new GUndoStack)
{
    // presetCollections() looks the member up by this same name, so the two strings must change
    // together.
    addMember(QStringLiteral("preset_collections"),
              new PropertyListT<PropertyPresetCollection>(this, false, QStringLiteral("item")));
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

PropertyListT<PropertyPresetCollection> *GProject::presetCollections() const
{
    return typedMember<PropertyListT<PropertyPresetCollection>>(QStringLiteral("preset_collections"));
}

PropertyPresetCollection *GProject::presetCollection(const QString &presetType) const
{
    const PropertyListT<PropertyPresetCollection> *collections = presetCollections();
    for (int i = 0; i < collections->count(); ++i) {
        PropertyPresetCollection *collection = collections->at(i);
        if (collection->presetType() == presetType)
            return collection;
    }
    // Reached for an empty list too, so callers never get a null pointer.
    throw ErrorDoesNotExist(
        QCoreApplication::translate("GProject", "preset collection of type '%1' does not exist").arg(presetType));
}
