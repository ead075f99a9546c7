/*
 * Turns property descriptions into members of a dynamic struct by double dispatch. The struct's
 * constructor hands the factory to each description's accept, the matching visit method builds the
 * property, and add passes it to the struct, so members arrive in the order of the descriptions.
 * An error raised on the way ends the run and reaches that constructor, which deletes the members
 * already added.
 */
#include "framework/properties/propertystructfactory.h"

#include "framework/core/error.h"
#include "framework/properties/propertybool.h"
#include "framework/properties/propertycolor.h"
#include "framework/properties/propertydescriptionenum.h"
#include "framework/properties/propertydescriptionreference.h"
#include "framework/properties/propertydouble.h"
#include "framework/properties/propertyenum.h"
#include "framework/properties/propertyfilename.h"
#include "framework/properties/propertyint.h"
#include "framework/properties/propertypointf.h"
#include "framework/properties/propertyreference.h"
#include "framework/properties/propertysizef.h"
#include "framework/properties/propertystring.h"
#include "framework/properties/propertystructdynamic.h"
#include "framework/properties/propertyunsignedint.h"
#include "framework/properties/propertyunsignedlonglong.h"
#include "framework/properties/propertyvector3d.h"

#include <memory>

// The target is borrowed and is still under construction when its own constructor makes the
// factory, so only its addMember is used here.
PropertyStructFactory::PropertyStructFactory(GProject *project, PropertyStructDynamic *target)
    : m_project(project)
    , m_target(target)
{
}

void PropertyStructFactory::add(const PropertyDescription *description, Property *member)
{
    // Holds the property while addMember may still refuse it: for a taken name the exception
    // passes through here and the property is deleted.
    std::unique_ptr<Property> owned(member);
    m_target->addMember(description->name(), member);
    // The struct owns the member now; without the release it would be deleted here and again by
    // the struct.
    owned.release();
}

void PropertyStructFactory::visitColor(PropertyDescriptionT<QColor> *description)
{
    add(description, new PropertyColor(m_project, description->defaultValue()));
}

void PropertyStructFactory::visitVector3D(PropertyDescriptionT<QVector3D> *description)
{
    add(description, new PropertyVector3D(m_project, description->defaultValue()));
}

void PropertyStructFactory::visitSizeF(PropertyDescriptionT<QSizeF> *description)
{
    add(description, new PropertySizeF(m_project, description->defaultValue()));
}

void PropertyStructFactory::visitPointF(PropertyDescriptionT<QPointF> *description)
{
    add(description, new PropertyPointF(m_project, description->defaultValue()));
}

// One such description costs the whole struct: after an int, a string and a preset description,
// the two members already made are deleted again. A struct can hold a preset through a reference
// instead.
void PropertyStructFactory::visitPreset(PropertyDescriptionPreset *)
{
    throw Error(QStringLiteral("PropertyStruct may not contain a preset property"));
}

// The property is built from a string, so the file name default is converted first.
void PropertyStructFactory::visitFilename(PropertyDescriptionT<GFileName> *description)
{
    add(description, new PropertyFilename(m_project, description->defaultValue().toString()));
}

// There is no default to pass. The new reference at once builds an anonymous preset, whose "data"
// struct runs a factory of its own over the preset's member descriptions, so a chain of preset
// descriptions referring to one another has to end somewhere.
void PropertyStructFactory::visitReference(PropertyDescriptionReference *description)
{
    add(description, new PropertyReference(m_project, description));
}

// Passes the whole description instead of a default, which leaves the starting value to
// PropertyEnum.
void PropertyStructFactory::visitEnum(PropertyDescriptionEnum *description)
{
    add(description, new PropertyEnum(m_project, description));
}

void PropertyStructFactory::visitBool(PropertyDescriptionT<bool> *description)
{
    add(description, new PropertyBool(m_project, description->defaultValue()));
}

void PropertyStructFactory::visitString(PropertyDescriptionT<QString> *description)
{
    add(description, new PropertyString(m_project, description->defaultValue()));
}

void PropertyStructFactory::visitDouble(PropertyDescriptionT<double> *description)
{
    add(description, new PropertyDouble(m_project, description->defaultValue()));
}

// Kept apart from visitUnsignedInt because a default such as 5000000000 does not fit a 32-bit
// unsigned int.
void PropertyStructFactory::visitUnsignedLongLong(PropertyDescriptionT<unsigned long long> *description)
{
    add(description, new PropertyUnsignedLongLong(m_project, description->defaultValue()));
}

void PropertyStructFactory::visitUnsignedInt(PropertyDescriptionT<unsigned int> *description)
{
    add(description, new PropertyUnsignedInt(m_project, description->defaultValue()));
}

// A description named "count" with default 5 becomes a PropertyInt made with 5, which the struct
// then returns for member("count").
void PropertyStructFactory::visitInt(PropertyDescriptionT<int> *description)
{
    add(description, new PropertyInt(m_project, description->defaultValue()));
}
