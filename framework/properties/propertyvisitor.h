#pragma once

#include <QRectF>

class GCircle;
class GPolygonF;
class GProject;
class PropertyBool;
class PropertyByteArray;
class PropertyColor;
class PropertyDouble;
class PropertyEnum;
class PropertyFilename;
class PropertyInt;
class PropertyIntList;
class PropertyList;
class PropertyPointF;
class PropertyPreset;
class PropertyPresetCollection;
class PropertyReference;
class PropertySizeF;
class PropertyString;
class PropertyStringList;
class PropertyStruct;
class PropertyUnsignedInt;
class PropertyUnsignedLongLong;
class PropertyVector3D;
template<typename T>
class PropertyT;

// Double dispatch over the kinds of properties: Property::accept calls the one
// operation of its kind. The container visits fall back to visitStruct and
// visitList, which walk the members and items; every value kind is left to
// the concrete visitor (readers store with assignValue, writers read value()).
class PropertyVisitor
{
public:
    virtual ~PropertyVisitor();

    virtual void visitProject(GProject *project);
    virtual void visitPreset(PropertyPreset *preset);
    virtual void visitPresetCollection(PropertyPresetCollection *collection);
    virtual void visitPropertyStruct(PropertyStruct *propertyStruct);
    virtual void visitPropertyList(PropertyList *list);

    virtual void visitIntList(PropertyIntList *property) = 0;
    virtual void visitStringList(PropertyStringList *property) = 0;
    virtual void visitReference(PropertyReference *property) = 0;
    virtual void visitByteArray(PropertyByteArray *property) = 0;
    virtual void visitRectF(PropertyT<QRectF> *property) = 0;
    virtual void visitPolygonF(PropertyT<GPolygonF> *property) = 0;
    virtual void visitCircle(PropertyT<GCircle> *property) = 0;
    virtual void visitFilename(PropertyFilename *property) = 0;
    virtual void visitEnum(PropertyEnum *property) = 0;
    virtual void visitColor(PropertyColor *property) = 0;
    virtual void visitVector3D(PropertyVector3D *property) = 0;
    virtual void visitSizeF(PropertySizeF *property) = 0;
    virtual void visitPointF(PropertyPointF *property) = 0;
    virtual void visitDouble(PropertyDouble *property) = 0;
    virtual void visitUnsignedLongLong(PropertyUnsignedLongLong *property) = 0;
    virtual void visitUnsignedInt(PropertyUnsignedInt *property) = 0;
    virtual void visitInt(PropertyInt *property) = 0;
    virtual void visitString(PropertyString *property) = 0;
    virtual void visitBool(PropertyBool *property) = 0;

    // Visits every member in the struct's order.
    virtual void visitStruct(PropertyStruct *propertyStruct);
    // Visits the items present when the walk starts.
    virtual void visitList(PropertyList *list);
};
