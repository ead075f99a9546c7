/*
 * Gives the visit operations empty bodies, so a visitor overrides just the kinds it cares about
 * and passes over the others silently. A newly added kind is therefore ignored by existing
 * visitors, without a compile error to point them out.
 */
#include "framework/properties/propertydescriptionvisitor.h"

PropertyDescriptionVisitor::~PropertyDescriptionVisitor() = default;

void PropertyDescriptionVisitor::visitColor(PropertyDescriptionT<QColor> *)
{
}

void PropertyDescriptionVisitor::visitVector3D(PropertyDescriptionT<QVector3D> *)
{
}

void PropertyDescriptionVisitor::visitSizeF(PropertyDescriptionT<QSizeF> *)
{
}

void PropertyDescriptionVisitor::visitPointF(PropertyDescriptionT<QPointF> *)
{
}

// The pointer is never followed, so the forward declaration of the preset description is enough
// here; an override that reads its members must include the full header.
void PropertyDescriptionVisitor::visitPreset(PropertyDescriptionPreset *)
{
}

void PropertyDescriptionVisitor::visitFilename(PropertyDescriptionT<GFileName> *)
{
}

void PropertyDescriptionVisitor::visitReference(PropertyDescriptionReference *)
{
}

void PropertyDescriptionVisitor::visitEnum(PropertyDescriptionEnum *)
{
}

void PropertyDescriptionVisitor::visitBool(PropertyDescriptionT<bool> *)
{
}

void PropertyDescriptionVisitor::visitString(PropertyDescriptionT<QString> *)
{
}

void PropertyDescriptionVisitor::visitDouble(PropertyDescriptionT<double> *)
{
}

void PropertyDescriptionVisitor::visitUnsignedLongLong(PropertyDescriptionT<unsigned long long> *)
{
}

void PropertyDescriptionVisitor::visitUnsignedInt(PropertyDescriptionT<unsigned int> *)
{
}

void PropertyDescriptionVisitor::visitInt(PropertyDescriptionT<int> *)
{
}
