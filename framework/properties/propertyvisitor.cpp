#include "framework/properties/propertyvisitor.h"

#include "framework/properties/gproject.h"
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
