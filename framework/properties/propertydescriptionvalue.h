/*
 * Turns the typed description base into concrete classes, one per value kind, through a single
 * template and a set of aliases. The template inherits the base constructors, so a description is
 * made from name, label, tool tip and an optional default value. The accept() specializations are
 * declared at the end and defined in the matching .cpp file.
 */
#pragma once

#include "framework/properties/gfilename.h"
#include "framework/properties/propertydescriptiont.h"

#include <QColor>
#include <QPointF>
#include <QSizeF>
#include <QVector3D>

// The concrete description of a plain value kind; accept calls the visitor
// operation of that kind; made for the kinds named below.
template<typename T>
class PropertyDescriptionValue : public PropertyDescriptionT<T>
{
public:
    using PropertyDescriptionT<T>::PropertyDescriptionT;

    // Has no general body: a kind without its own specialization compiles up to here but lacks a
    // definition when linked.
    void accept(PropertyDescriptionVisitor *visitor) override;
};

using PropertyDescriptionBool = PropertyDescriptionValue<bool>;
using PropertyDescriptionInt = PropertyDescriptionValue<int>;
using PropertyDescriptionUnsignedInt = PropertyDescriptionValue<unsigned int>;
using PropertyDescriptionUnsignedLongLong = PropertyDescriptionValue<unsigned long long>;
using PropertyDescriptionDouble = PropertyDescriptionValue<double>;
using PropertyDescriptionColor = PropertyDescriptionValue<QColor>;
using PropertyDescriptionVector3D = PropertyDescriptionValue<QVector3D>;
using PropertyDescriptionSizeF = PropertyDescriptionValue<QSizeF>;
using PropertyDescriptionPointF = PropertyDescriptionValue<QPointF>;
using PropertyDescriptionFilename = PropertyDescriptionValue<GFileName>;

// These declarations must be seen before anything instantiates the class for the kind, since C++
// requires a specialization to be declared before a use that would instantiate it. The aliases
// above only name the types and instantiate nothing.
template<>
void PropertyDescriptionValue<bool>::accept(PropertyDescriptionVisitor *visitor);
template<>
void PropertyDescriptionValue<int>::accept(PropertyDescriptionVisitor *visitor);
template<>
void PropertyDescriptionValue<unsigned int>::accept(PropertyDescriptionVisitor *visitor);
template<>
void PropertyDescriptionValue<unsigned long long>::accept(PropertyDescriptionVisitor *visitor);
template<>
void PropertyDescriptionValue<double>::accept(PropertyDescriptionVisitor *visitor);
template<>
void PropertyDescriptionValue<QColor>::accept(PropertyDescriptionVisitor *visitor);
template<>
void PropertyDescriptionValue<QVector3D>::accept(PropertyDescriptionVisitor *visitor);
template<>
void PropertyDescriptionValue<QSizeF>::accept(PropertyDescriptionVisitor *visitor);
template<>
void PropertyDescriptionValue<QPointF>::accept(PropertyDescriptionVisitor *visitor);
template<>
void PropertyDescriptionValue<GFileName>::accept(PropertyDescriptionVisitor *visitor);
