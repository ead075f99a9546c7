/*
 * Turns a property tree into sink calls by double dispatch: write() opens the root element and
 * calls accept(), which comes back to the visit method for the property's type. Whoever visits a
 * container opens and closes the element around each child, so a value's visit method only fills
 * the element already open, with text, attributes or child elements. All visit methods share
 * m_sink, which is set only while write() runs, so they cannot be used outside it.
 */
#include "framework/properties/propertyfilewritevisitor.h"

#include "framework/core/error.h"
#include "framework/properties/gcircle.h"
#include "framework/properties/filenametext.h"
#include "framework/properties/gpolygonf.h"
#include "framework/properties/gproject.h"
#include "framework/properties/propertybool.h"
#include "framework/properties/propertybytearray.h"
#include "framework/properties/propertycolor.h"
#include "framework/properties/propertydescriptionpreset.h"
#include "framework/properties/propertydescriptionreference.h"
#include "framework/properties/propertydouble.h"
#include "framework/properties/propertyenum.h"
#include "framework/properties/propertyfilename.h"
#include "framework/properties/propertyfilesink.h"
#include "framework/properties/propertyint.h"
#include "framework/properties/propertyintlist.h"
#include "framework/properties/propertylist.h"
#include "framework/properties/propertypointf.h"
#include "framework/properties/propertypreset.h"
#include "framework/properties/propertypresetcollection.h"
#include "framework/properties/propertyreference.h"
#include "framework/properties/propertyserializer.h"
#include "framework/properties/propertysizef.h"
#include "framework/properties/propertystring.h"
#include "framework/properties/propertystringlist.h"
#include "framework/properties/propertystruct.h"
#include "framework/properties/propertyunsignedint.h"
#include "framework/properties/propertyunsignedlonglong.h"
#include "framework/properties/propertyvector3d.h"

#include <QCoreApplication>

// The serializer is borrowed and used only by visitByteArray(); it has to outlive every write that
// meets byte data.
PropertyFileWriteVisitor::PropertyFileWriteVisitor(const QString &baseDirectory, PropertySerializer *serializer)
    : m_baseDirectory(baseDirectory)
    , m_serializer(serializer)
{
}

PropertyFileWriteVisitor::~PropertyFileWriteVisitor() = default;

void PropertyFileWriteVisitor::setBaseDirectory(const QString &baseDirectory)
{
    m_baseDirectory = QDir(baseDirectory);
}

void PropertyFileWriteVisitor::write(PropertyFileSink *sink, Property *root, const QString &rootName)
{
    m_sink = sink;
    // Holds a reference to m_sink itself, so the member returns to null on each way out, including
    // the Error thrown by visitReference(). After such a throw the elements opened so far remain
    // open in the sink.
    struct Detach
    {
        PropertyFileSink *&sink;
        ~Detach() { sink = nullptr; }
    } detach{m_sink};
    if (!root || !root->isPersistent())
        return;
    m_sink->startElement(rootName);
    root->accept(this);
    m_sink->endElement();
}

void PropertyFileWriteVisitor::visitStruct(PropertyStruct *propertyStruct)
{
    propertyStruct->forEachMember([this](const QString &name, Property *member) {
        // A member that is not persistent leaves no trace, not even an empty element.
        if (!member->isPersistent())
            return;
        // Opened before accept(), because visit methods such as visitPointF() add attributes to
        // the element opened last.
        m_sink->startElement(name);
        member->accept(this);
        m_sink->endElement();
    });
}

void PropertyFileWriteVisitor::visitList(PropertyList *list)
{
    const int count = list->count();
    for (int i = 0; i < count; ++i) {
        Property *item = list->at(i);
        // The list chooses the tag item by item through a virtual call, so a subclass may give its
        // items different element names.
        const QString tag = list->itemTagFor(item);
        if (!item->isPersistent())
            continue;
        m_sink->startElement(tag);
        item->accept(this);
        m_sink->endElement();
    }
}

void PropertyFileWriteVisitor::visitProject(GProject *project)
{
    visitStruct(project);
}

void PropertyFileWriteVisitor::visitPreset(PropertyPreset *preset)
{
    visitStruct(preset);
}

void PropertyFileWriteVisitor::visitPropertyStruct(PropertyStruct *propertyStruct)
{
    visitStruct(propertyStruct);
}

void PropertyFileWriteVisitor::visitPresetCollection(PropertyPresetCollection *collection)
{
    visitList(collection);
}

void PropertyFileWriteVisitor::visitPropertyList(PropertyList *list)
{
    visitList(list);
}

void PropertyFileWriteVisitor::visitBool(PropertyBool *property)
{
    m_sink->writeText(property->value() ? QStringLiteral("true") : QStringLiteral("false"));
}

void PropertyFileWriteVisitor::visitInt(PropertyInt *property)
{
    m_sink->writeText(QString::number(property->value()));
}

void PropertyFileWriteVisitor::visitUnsignedInt(PropertyUnsignedInt *property)
{
    m_sink->writeText(QString::number(property->value()));
}

void PropertyFileWriteVisitor::visitUnsignedLongLong(PropertyUnsignedLongLong *property)
{
    m_sink->writeText(QString::number(property->value()));
}

void PropertyFileWriteVisitor::visitDouble(PropertyDouble *property)
{
    // Six significant digits: 1234.5678 is written as 1234.57 and 1234567 as 1.23457e+06.
    // Coordinates, in contrast, reach the sink as numbers, and the sink picks their precision.
    m_sink->writeText(QString::number(property->value(), 'g', 6));
}

void PropertyFileWriteVisitor::visitString(PropertyString *property)
{
    m_sink->writeText(property->value());
}

// An invalid colour has no name; "#000000" would read back as black.
void PropertyFileWriteVisitor::visitColor(PropertyColor *property)
{
    const QColor color = property->value();
    // HexRgb has no alpha part, so half-transparent red is written as #ff0000. For an invalid
    // colour the element stays empty.
    if (color.isValid())
        m_sink->writeText(color.name(QColor::HexRgb));
}

void PropertyFileWriteVisitor::visitFilename(PropertyFilename *property)
{
    const QString text = fileNameToText(property->value(), m_baseDirectory);
    // An empty text writes nothing, but the element opened by the caller remains.
    if (!text.isEmpty())
        m_sink->writeText(text);
}

void PropertyFileWriteVisitor::visitEnum(PropertyEnum *property)
{
    m_sink->writeText(property->value().name());
}

void PropertyFileWriteVisitor::visitIntList(PropertyIntList *property)
{
    const QString tag = QStringLiteral("int");
    // The values 3 and 5 become two "int" children holding 3 and 5; an empty list leaves the
    // surrounding element empty.
    for (const int number : property->value())
        m_sink->writeTextElement(tag, QString::number(number));
}

void PropertyFileWriteVisitor::visitStringList(PropertyStringList *property)
{
    const QString tag = QStringLiteral("string");
    // A blank string still gets its own element, so the number and order of entries survive even
    // where the sink drops the text.
    for (const QString &text : property->value())
        m_sink->writeTextElement(tag, text);
}

void PropertyFileWriteVisitor::visitPointF(PropertyPointF *property)
{
    const QPointF point = property->value();
    // These attributes land on the element the caller opened for this property, so nothing may be
    // written into it before them.
    m_sink->addAttribute(QStringLiteral("x"), point.x());
    m_sink->addAttribute(QStringLiteral("y"), point.y());
}

void PropertyFileWriteVisitor::visitSizeF(PropertySizeF *property)
{
    const QSizeF size = property->value();
    m_sink->addAttribute(QStringLiteral("w"), size.width());
    m_sink->addAttribute(QStringLiteral("h"), size.height());
}

void PropertyFileWriteVisitor::visitRectF(PropertyT<QRectF> *property)
{
    const QRectF rect = property->value();
    m_sink->addAttribute(QStringLiteral("x"), rect.x());
    m_sink->addAttribute(QStringLiteral("y"), rect.y());
    m_sink->addAttribute(QStringLiteral("width"), rect.width());
    m_sink->addAttribute(QStringLiteral("height"), rect.height());
}

void PropertyFileWriteVisitor::visitCircle(PropertyT<GCircle> *property)
{
    const GCircle circle = property->value();
    m_sink->addAttribute(QStringLiteral("x"), circle.centre().x());
    m_sink->addAttribute(QStringLiteral("y"), circle.centre().y());
    m_sink->addAttribute(QStringLiteral("radius"), circle.radius());
}

void PropertyFileWriteVisitor::visitVector3D(PropertyVector3D *property)
{
    const QVector3D vector = property->value();
    // QVector3D stores floats, so these calls pick the sink's float overload rather than the
    // double one used for points.
    m_sink->addAttribute(QStringLiteral("x"), vector.x());
    m_sink->addAttribute(QStringLiteral("y"), vector.y());
    m_sink->addAttribute(QStringLiteral("z"), vector.z());
}

void PropertyFileWriteVisitor::visitPolygonF(PropertyT<GPolygonF> *property)
{
    const QString tag = QStringLiteral("point");
    // Points need child elements because one element cannot repeat x and y; a polygon of three
    // points gives three "point" children in order.
    for (const QPointF &point : property->value()) {
        m_sink->startElement(tag);
        m_sink->addAttribute(QStringLiteral("x"), point.x());
        m_sink->addAttribute(QStringLiteral("y"), point.y());
        m_sink->endElement();
    }
}

void PropertyFileWriteVisitor::visitByteArray(PropertyByteArray *property)
{
    // The bytes themselves never enter the XML: the serializer stores them first, and the string
    // it returns is kept as the link to them.
    m_sink->addAttribute(QStringLiteral("datafile"), m_serializer->saveByteArray(*property));
}

void PropertyFileWriteVisitor::visitReference(PropertyReference *property)
{
    // The local shared pointer keeps the preset alive until its members are written.
    const QSharedPointer<PropertyPreset> preset = property->value();
    if (!preset)
        throw Error(QCoreApplication::translate("PropertyFileWriteVisitor", "cannot write a reference without a preset"));
    // Has to precede visitStruct() below, since the first child element ends the time in which
    // this element can take attributes.
    m_sink->addAttribute(QStringLiteral("type"), property->description()->presetDescription()->presetType());
    // A named preset is stored by name alone, without its contents. An unnamed one could not be
    // found again by name, so its data members are written in place as children of this element.
    if (preset->hasName())
        m_sink->addAttribute(QStringLiteral("name"), preset->nameProperty()->value());
    else
        visitStruct(preset->dataStruct());
}
