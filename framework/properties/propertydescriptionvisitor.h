/*
 * Lets code act on a description by its kind without casts. The description's accept() picks the
 * operation and passes itself, and the override does the work. Plain values and strings arrive as
 * the typed base, which is enough to read or set the default value.
 */
#pragma once

#include "framework/properties/propertydescriptiont.h"

#include <QColor>
#include <QPointF>
#include <QSizeF>
#include <QVector3D>

// Pointers need only the names, but an override that reads the default of a file-name description
// needs the complete GFileName.
class GFileName;
class PropertyDescriptionEnum;
class PropertyDescriptionPreset;
class PropertyDescriptionReference;

// Double dispatch over the kinds of property descriptions; every operation
// does nothing unless overridden.
class PropertyDescriptionVisitor
{
public:
    virtual ~PropertyDescriptionVisitor();

    virtual void visitColor(PropertyDescriptionT<QColor> *description);
    virtual void visitVector3D(PropertyDescriptionT<QVector3D> *description);
    virtual void visitSizeF(PropertyDescriptionT<QSizeF> *description);
    virtual void visitPointF(PropertyDescriptionT<QPointF> *description);
    virtual void visitPreset(PropertyDescriptionPreset *description);
    virtual void visitFilename(PropertyDescriptionT<GFileName> *description);
    virtual void visitReference(PropertyDescriptionReference *description);
    // Takes the derived class rather than its PropertyDescriptionT base, so that an override can
    // reach elements().
    virtual void visitEnum(PropertyDescriptionEnum *description);
    virtual void visitBool(PropertyDescriptionT<bool> *description);
    virtual void visitString(PropertyDescriptionT<QString> *description);
    virtual void visitDouble(PropertyDescriptionT<double> *description);
    virtual void visitUnsignedLongLong(PropertyDescriptionT<unsigned long long> *description);
    virtual void visitUnsignedInt(PropertyDescriptionT<unsigned int> *description);
    virtual void visitInt(PropertyDescriptionT<int> *description);
};
