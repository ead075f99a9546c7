#pragma once

#include "framework/properties/propertyvisitor.h"

#include <QDir>
#include <QString>

class Property;
class PropertyFileSink;
class PropertySerializer;

// Describes a property tree element by element to a PropertyFileSink, in the
// XML property form. Writes every persistent member, defaults included; byte
// data goes to the serializer. May write any number of trees, one at a time.
class PropertyFileWriteVisitor : public PropertyVisitor
{
public:
    PropertyFileWriteVisitor(const QString &baseDirectory, PropertySerializer *serializer);
    ~PropertyFileWriteVisitor() override;

    void setBaseDirectory(const QString &baseDirectory);
    // One element named rootName for the root (nothing for a missing or
    // non-persistent root).
    void write(PropertyFileSink *sink, Property *root, const QString &rootName);

    void visitProject(GProject *project) override;
    void visitPreset(PropertyPreset *preset) override;
    void visitPresetCollection(PropertyPresetCollection *collection) override;
    void visitPropertyStruct(PropertyStruct *propertyStruct) override;
    void visitPropertyList(PropertyList *list) override;
    void visitIntList(PropertyIntList *property) override;
    void visitStringList(PropertyStringList *property) override;
    void visitReference(PropertyReference *property) override;
    void visitByteArray(PropertyByteArray *property) override;
    void visitRectF(PropertyT<QRectF> *property) override;
    void visitPolygonF(PropertyT<GPolygonF> *property) override;
    void visitCircle(PropertyT<GCircle> *property) override;
    void visitFilename(PropertyFilename *property) override;
    void visitEnum(PropertyEnum *property) override;
    void visitColor(PropertyColor *property) override;
    void visitVector3D(PropertyVector3D *property) override;
    void visitSizeF(PropertySizeF *property) override;
    void visitPointF(PropertyPointF *property) override;
    void visitDouble(PropertyDouble *property) override;
    void visitUnsignedLongLong(PropertyUnsignedLongLong *property) override;
    void visitUnsignedInt(PropertyUnsignedInt *property) override;
    void visitInt(PropertyInt *property) override;
    void visitString(PropertyString *property) override;
    void visitBool(PropertyBool *property) override;
    void visitStruct(PropertyStruct *propertyStruct) override;
    void visitList(PropertyList *list) override;

private:
    PropertyFileSink *m_sink = nullptr;
    QDir m_baseDirectory;
    PropertySerializer *m_serializer;
};
