#pragma once

#include "framework/properties/propertyvisitor.h"

#include <QByteArray>
#include <QDir>
#include <QSet>
#include <QByteArrayView>
#include <functional>
#include <QString>
#include <QVarLengthArray>

class Property;
class PropertySerializer;
class PropertyStructStatic;
class PtfLineWriter;

// Writes a property tree as a document of the property text format. Members
// of static structs that equal their class's prototype are left out unless
// the no-omit flag is set or VLM_TEXT_NO_OMIT is present in the environment.
// Byte data goes to the serializer. Refuses non-finite numbers, which the
// reader could not take back. Made for one write.
class PropertyTextWriteVisitor : public PropertyVisitor
{
public:
    PropertyTextWriteVisitor(const QString &baseDirectory, PropertySerializer *serializer, bool noOmit);
    ~PropertyTextWriteVisitor() override;

    // The whole document, format 1. Raises Error (and returns nothing) when a
    // property cannot be written.
    QByteArray write(PropertyStruct *root, const QString &rootName, int schema, const QString &appText);
    // The same document handed to the sink in pieces as it is made.
    void write(PropertyStruct *root, const QString &rootName, int schema, const QString &appText,
               const std::function<void(QByteArrayView piece)> &sink);

    void writeAllFields(PropertyStruct *propertyStruct);
    void writeFieldsOmittingDefaults(PropertyStructStatic *propertyStruct, const PropertyStructStatic *prototype);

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
    // The members of a struct (with omission where it applies).
    void visitStruct(PropertyStruct *propertyStruct) override;
    // The persistent items of a list, each tagged.
    void visitList(PropertyList *list) override;

private:
    void writeDocument(PtfLineWriter &writer, PropertyStruct *root, const QString &rootName, int schema,
                       const QString &appText);
    // The name's UTF-8 form, when the caller has it, spares a conversion.
    void writeMember(const QString &name, Property *member, QByteArrayView utf8Name = {});
    void writeStructObject(PropertyStruct *propertyStruct, const QString &tag);
    void writePoint(const QPointF &point);
    // A member of an inline number object, written with 17 digits (8 for a
    // float).
    void writeNumber(const QString &name, double value, bool isFloat = false);
    void checkFinite(double value, const QString &component = QString()) const;
    QString currentPath(const QString &component) const;

    PtfLineWriter *m_writer = nullptr;
    QDir m_baseDirectory;
    PropertySerializer *m_serializer;
    QString m_pendingTag;
    bool m_omitDefaults;
    QSet<QString> m_warnedClasses;
    // Member names from the root down to the property being written.
    QVarLengthArray<const QString *, 32> m_path;
};
