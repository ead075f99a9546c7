/*
 * Turns a walk over a property tree into a flat list of names, so that the order and kind of the
 * visits can be compared with an expected list. Containers write their name and then call the base
 * class, which leads back into these overrides for what they hold; value visits write their name
 * and stop there.
 */
#pragma once

#include "framework/properties/propertyvisitor.h"

#include <QStringList>

// Records the name of every value visit ("Int", "String", ...); the container
// visits keep the base behaviour (walk members and items) after recording
// "Project", "Struct", "List", "Preset" or "PresetCollection".
// Header-only: only tests that link the property model use it.
class RecordingPropertyVisitor : public PropertyVisitor
{
public:
    // Grows over the object's whole life; a second walk with the same visitor adds to the names of
    // the first.
    QStringList visits;

    void visitProject(GProject *project) override
    {
        // Recording before the base call puts a container ahead of its contents; the other
        // container visits keep the same order.
        visits << QStringLiteral("Project");
        PropertyVisitor::visitProject(project);
    }
    void visitPreset(PropertyPreset *preset) override
    {
        visits << QStringLiteral("Preset");
        PropertyVisitor::visitPreset(preset);
    }
    void visitPresetCollection(PropertyPresetCollection *collection) override
    {
        visits << QStringLiteral("PresetCollection");
        PropertyVisitor::visitPresetCollection(collection);
    }
    void visitPropertyStruct(PropertyStruct *propertyStruct) override
    {
        // A struct with an int and a string member gives "Struct", "Int", "String"; no entry marks
        // where the struct ends.
        visits << QStringLiteral("Struct");
        PropertyVisitor::visitPropertyStruct(propertyStruct);
    }
    void visitPropertyList(PropertyList *list) override
    {
        visits << QStringLiteral("List");
        PropertyVisitor::visitPropertyList(list);
    }

    // Unlike visitPropertyList, this leaves one entry however many numbers the list holds. The
    // value visits do not touch their argument, so values are not recorded.
    void visitIntList(PropertyIntList *) override { visits << QStringLiteral("IntList"); }
    void visitStringList(PropertyStringList *) override { visits << QStringLiteral("StringList"); }
    void visitReference(PropertyReference *) override { visits << QStringLiteral("Reference"); }
    void visitByteArray(PropertyByteArray *) override { visits << QStringLiteral("ByteArray"); }
    void visitRectF(PropertyT<QRectF> *) override { visits << QStringLiteral("RectF"); }
    void visitPolygonF(PropertyT<GPolygonF> *) override { visits << QStringLiteral("PolygonF"); }
    void visitCircle(PropertyT<GCircle> *) override { visits << QStringLiteral("Circle"); }
    void visitFilename(PropertyFilename *) override { visits << QStringLiteral("Filename"); }
    void visitEnum(PropertyEnum *) override { visits << QStringLiteral("Enum"); }
    void visitColor(PropertyColor *) override { visits << QStringLiteral("Color"); }
    void visitVector3D(PropertyVector3D *) override { visits << QStringLiteral("Vector3D"); }
    void visitSizeF(PropertySizeF *) override { visits << QStringLiteral("SizeF"); }
    void visitPointF(PropertyPointF *) override { visits << QStringLiteral("PointF"); }
    void visitDouble(PropertyDouble *) override { visits << QStringLiteral("Double"); }
    void visitUnsignedLongLong(PropertyUnsignedLongLong *) override { visits << QStringLiteral("UnsignedLongLong"); }
    void visitUnsignedInt(PropertyUnsignedInt *) override { visits << QStringLiteral("UnsignedInt"); }
    void visitInt(PropertyInt *) override { visits << QStringLiteral("Int"); }
    void visitString(PropertyString *) override { visits << QStringLiteral("String"); }
    void visitBool(PropertyBool *) override { visits << QStringLiteral("Bool"); }
};
