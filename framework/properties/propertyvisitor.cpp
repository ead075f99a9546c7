/*
 * Supplies the default tree walk: the kind-specific container visits funnel into visitStruct or
 * visitList, which call accept on each child and so recurse through nested containers. Both are
 * virtual, so a visitor overriding just those two also changes how projects, presets and
 * collections are walked.
 */
#include "framework/properties/propertyvisitor.h"

#include "framework/properties/gproject.h"
#include "framework/properties/propertylist.h"
#include "framework/properties/propertypreset.h"
#include "framework/properties/propertypresetcollection.h"
#include "framework/properties/propertystruct.h"

PropertyVisitor::~PropertyVisitor() = default;

void PropertyVisitor::visitPropertyStruct(PropertyStruct *propertyStruct)
{
    visitStruct(propertyStruct);
}

void PropertyVisitor::visitStruct(PropertyStruct *propertyStruct)
{
    propertyStruct->forEachMember([this](const QString &, Property *member) { member->accept(this); });
}

void PropertyVisitor::visitProject(GProject *project)
{
    visitStruct(project);
}

void PropertyVisitor::visitPreset(PropertyPreset *preset)
{
    visitStruct(preset);
}

void PropertyVisitor::visitPresetCollection(PropertyPresetCollection *collection)
{
    visitList(collection);
}

void PropertyVisitor::visitPropertyList(PropertyList *list)
{
    visitList(list);
}

void PropertyVisitor::visitList(PropertyList *list)
{
    // Items appended during the walk are skipped; a visit must not remove items, or at(i) would
    // pass the end.
    const int count = list->count();
    for (int i = 0; i < count; ++i)
        list->at(i)->accept(this);
}
