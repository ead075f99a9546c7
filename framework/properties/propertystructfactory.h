#pragma once

#include "framework/properties/propertydescriptionvisitor.h"

class GProject;
class Property;
class PropertyStructDynamic;

// Creates the members of a dynamic struct from property descriptions: each
// visit makes the property of that kind with the description's default and
// adds it under the description's name. A preset description cannot become a
// member and raises Error.
class PropertyStructFactory : public PropertyDescriptionVisitor
{
public:
    PropertyStructFactory(GProject *project, PropertyStructDynamic *target);

    void visitColor(PropertyDescriptionT<QColor> *description) override;
    void visitVector3D(PropertyDescriptionT<QVector3D> *description) override;
    void visitSizeF(PropertyDescriptionT<QSizeF> *description) override;
    void visitPointF(PropertyDescriptionT<QPointF> *description) override;
    void visitPreset(PropertyDescriptionPreset *description) override;
    void visitFilename(PropertyDescriptionT<GFileName> *description) override;
    void visitReference(PropertyDescriptionReference *description) override;
    void visitEnum(PropertyDescriptionEnum *description) override;
    void visitBool(PropertyDescriptionT<bool> *description) override;
    void visitString(PropertyDescriptionT<QString> *description) override;
    void visitDouble(PropertyDescriptionT<double> *description) override;
    void visitUnsignedLongLong(PropertyDescriptionT<unsigned long long> *description) override;
    void visitUnsignedInt(PropertyDescriptionT<unsigned int> *description) override;
    void visitInt(PropertyDescriptionT<int> *description) override;

private:
    // Adds the member; deletes it again when the name is taken.
    void add(const PropertyDescription *description, Property *member);

    GProject *m_project;
    PropertyStructDynamic *m_target;
};
