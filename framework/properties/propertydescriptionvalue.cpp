/*
 * Connects each plain value kind to its own visitor operation. The operations have different
 * names, so one template body cannot serve them all, and accept() is specialized per kind instead.
 * A further kind needs an operation in the visitor, a specialization here and its declaration in
 * the header; without the definition the program does not link.
 */
#include "framework/properties/propertydescriptionvalue.h"

#include "framework/properties/propertydescriptionvisitor.h"

template<>
void PropertyDescriptionValue<bool>::accept(PropertyDescriptionVisitor *visitor)
{
    visitor->visitBool(this);
}

template<>
void PropertyDescriptionValue<int>::accept(PropertyDescriptionVisitor *visitor)
{
    visitor->visitInt(this);
}

template<>
void PropertyDescriptionValue<unsigned int>::accept(PropertyDescriptionVisitor *visitor)
{
    visitor->visitUnsignedInt(this);
}

template<>
void PropertyDescriptionValue<unsigned long long>::accept(PropertyDescriptionVisitor *visitor)
{
    visitor->visitUnsignedLongLong(this);
}

template<>
void PropertyDescriptionValue<double>::accept(PropertyDescriptionVisitor *visitor)
{
    visitor->visitDouble(this);
}

template<>
void PropertyDescriptionValue<QColor>::accept(PropertyDescriptionVisitor *visitor)
{
    visitor->visitColor(this);
}

template<>
void PropertyDescriptionValue<QVector3D>::accept(PropertyDescriptionVisitor *visitor)
{
    visitor->visitVector3D(this);
}

template<>
void PropertyDescriptionValue<QSizeF>::accept(PropertyDescriptionVisitor *visitor)
{
    visitor->visitSizeF(this);
}

template<>
void PropertyDescriptionValue<QPointF>::accept(PropertyDescriptionVisitor *visitor)
{
    visitor->visitPointF(this);
}

// The visitor's header only forward-declares GFileName; the complete type needed to instantiate
// this class comes with propertydescriptionvalue.h.
template<>
void PropertyDescriptionValue<GFileName>::accept(PropertyDescriptionVisitor *visitor)
{
    visitor->visitFilename(this);
}
