#pragma once

#include "framework/properties/propertyvisitor.h"

#include <QCoreApplication>
#include <QDir>
#include <QSet>
#include <QString>

class Property;
class PropertyFactory;
class PropertyFileSource;

// Fills an existing property tree from an XML property document walked by a
// PropertyFileSource. Members are matched by element name (the first of each
// name counts); list items come from the caller's factory. Values are
// assigned without undo. May read several trees, one at a time.
class PropertyFileReadVisitor : public PropertyVisitor
{
    Q_DECLARE_TR_FUNCTIONS(PropertyFileReadVisitor)

public:
    PropertyFileReadVisitor(GProject *project, PropertyFactory *factory);
    ~PropertyFileReadVisitor() override;

    // The source must stand inside the element of the root property.
    void read(PropertyFileSource *source, Property *root, const QString &baseDirectory);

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

private:
    void readStruct(PropertyStruct *propertyStruct);
    void readList(PropertyList *list);
    double attributeNumber(const QString &name) const;
    // What the text holds, told to the factory before it is kept.
    static qsizetype textBytes(const QString &text);

    PropertyFileSource *m_source = nullptr;
    GProject *m_project;
    PropertyFactory *m_factory;
    QDir m_baseDirectory;
    QSet<QString> m_strings;
};
