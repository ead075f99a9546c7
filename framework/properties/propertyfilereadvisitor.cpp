/*
 * Walks the source and the property tree in step. read() sends the visitor to the root; structs
 * match child elements to members, lists get fresh items from the factory, and each of these
 * accepts the visitor in turn until a leaf parses text or attributes. Every visit that succeeds
 * must use up its element, by elementText(), skipElement() or a loop over its children, because
 * the enclosing loop then asks for the next sibling. An error part-way leaves the values assigned
 * before it in place.
 */
#include "framework/properties/propertyfilereadvisitor.h"

#include "framework/core/error.h"
#include "framework/properties/filenametext.h"
#include "framework/properties/gcircle.h"
#include "framework/properties/gpolygonf.h"
#include "framework/properties/gproject.h"
#include "framework/properties/propertybool.h"
#include "framework/properties/propertybytearray.h"
#include "framework/properties/propertycolor.h"
#include "framework/properties/propertydouble.h"
#include "framework/properties/propertyenum.h"
#include "framework/properties/propertyfactory.h"
#include "framework/properties/propertyfilename.h"
#include "framework/properties/propertyfilesource.h"
#include "framework/properties/propertyint.h"
#include "framework/properties/propertyintlist.h"
#include "framework/properties/propertylist.h"
#include "framework/properties/propertypointf.h"
#include "framework/properties/propertypreset.h"
#include "framework/properties/propertypresetcollection.h"
#include "framework/properties/propertyreference.h"
#include "framework/properties/propertysizef.h"
#include "framework/properties/propertystring.h"
#include "framework/properties/propertystringlist.h"
#include "framework/properties/propertystruct.h"
#include "framework/properties/propertyunsignedint.h"
#include "framework/properties/propertyunsignedlonglong.h"
#include "framework/properties/propertyvector3d.h"

#include <QVarLengthArray>

#include <memory>

PropertyFileReadVisitor::PropertyFileReadVisitor(GProject *project, PropertyFactory *factory)
    : m_project(project)
    , m_factory(factory)
{
}

PropertyFileReadVisitor::~PropertyFileReadVisitor() = default;

void PropertyFileReadVisitor::read(PropertyFileSource *source, Property *root, const QString &baseDirectory)
{
    m_source = source;
    m_baseDirectory = QDir(baseDirectory);
    // Clears m_source on return and also when an Error passes through, so no pointer to the
    // caller's source outlasts the call. The reference member makes the destructor reset the
    // visitor's field and not a copy.
    struct Detach
    {
        PropertyFileSource *&source;
        ~Detach() { source = nullptr; }
    } detach{m_source};
    root->accept(this);
}

void PropertyFileReadVisitor::readStruct(PropertyStruct *propertyStruct)
{
    // Names already taken, searched linearly; up to 16 fit without a heap allocation.
    QVarLengthArray<QString, 16> read;
    while (m_source->nextChildElement()) {
        const QString name = m_source->elementName();
        // A repeated name is treated like an unknown one: of two "width" elements holding 1 and 2,
        // the first sets the member to 1 and the second is skipped whole.
        Property *member = read.contains(name) ? nullptr : propertyStruct->member(name);
        if (!member) {
            m_source->skipElement();
            continue;
        }
        read.append(name);
        member->accept(this);
    }
}

// Errors inside a list name the list, so a nested failure reads as a path of
// list tags around the first message.
void PropertyFileReadVisitor::readList(PropertyList *list)
{
    try {
        while (m_source->nextChildElement()) {
            const QString tag = m_source->elementName();
            // Asked before createItem(), which may raise an error for a tag it does not know; a
            // refused tag is passed over quietly.
            if (!m_factory->acceptsItem(tag)) {
                m_source->skipElement();
                continue;
            }
            // The item is filled before it joins the list, so the list never receives a half-read
            // one, and an error while filling frees it here.
            std::unique_ptr<Property> item(m_factory->createItem(tag, list));
            item->accept(this);
            // A refused item stays ours (and is freed) until the list has taken it.
            list->append(item.get());
            // The list owns the item from here on; without the release it would be deleted twice.
            item.release();
        }
    } catch (const Error &error) {
        // An "Invalid number 'x'" in list 'b' inside list 'a' becomes the message for 'a'
        // enclosing the one for 'b' enclosing the number's. What leaves is a plain Error, whatever
        // subclass was caught.
        throw Error(tr("Failed to read list '%1' from XML!\n(%2)").arg(list->defaultItemTag(), error.text()));
    }
}

void PropertyFileReadVisitor::visitProject(GProject *project)
{
    readStruct(project);
}

void PropertyFileReadVisitor::visitPreset(PropertyPreset *preset)
{
    readStruct(preset);
}

void PropertyFileReadVisitor::visitPropertyStruct(PropertyStruct *propertyStruct)
{
    readStruct(propertyStruct);
}

void PropertyFileReadVisitor::visitPresetCollection(PropertyPresetCollection *collection)
{
    readList(collection);
}

void PropertyFileReadVisitor::visitPropertyList(PropertyList *list)
{
    readList(list);
}

void PropertyFileReadVisitor::visitBool(PropertyBool *property)
{
    // Only "true" in lower case counts, with surrounding blanks allowed; "TRUE", "1" and an empty
    // element give false and no error.
    property->assignValue(m_source->elementText().trimmed() == u"true");
}

void PropertyFileReadVisitor::visitInt(PropertyInt *property)
{
    const QString text = m_source->elementText().trimmed();
    bool ok = false;
    // Strictly decimal: "010" is ten, while "0x10", an empty text and 2147483648, one above the
    // largest 32-bit int, are refused.
    const int number = text.toInt(&ok, 10);
    if (!ok)
        throw Error(tr("Invalid integer '%1'").arg(text));
    property->assignValue(number);
}

void PropertyFileReadVisitor::visitUnsignedInt(PropertyUnsignedInt *property)
{
    const QString text = m_source->elementText().trimmed();
    bool ok = false;
    // A negative text such as "-1" fails and does not wrap to a large number.
    const unsigned int number = text.toUInt(&ok, 10);
    if (!ok)
        throw Error(tr("Invalid unsigned integer '%1'").arg(text));
    property->assignValue(number);
}

void PropertyFileReadVisitor::visitUnsignedLongLong(PropertyUnsignedLongLong *property)
{
    const QString text = m_source->elementText().trimmed();
    bool ok = false;
    const unsigned long long number = text.toULongLong(&ok, 10);
    if (!ok)
        throw Error(tr("Invalid unsigned integer '%1'").arg(text));
    property->assignValue(number);
}

void PropertyFileReadVisitor::visitDouble(PropertyDouble *property)
{
    const QString text = m_source->elementText().trimmed();
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok)
        throw Error(tr("Invalid number '%1'").arg(text));
    property->assignValue(number);
}

void PropertyFileReadVisitor::visitString(PropertyString *property)
{
    // Not trimmed, unlike the numbers: blanks belong to the string.
    const QString text = m_source->elementText();
    m_factory->valueRead(textBytes(text));
    // Equal texts share one buffer through QString's implicit sharing: the second "abc" is
    // assigned from the set, and its own buffer goes when this call ends. The factory is still
    // told the full size each time. The set lasts as long as the visitor, so later reads share
    // with earlier ones.
    const auto found = m_strings.constFind(text);
    if (found != m_strings.constEnd()) {
        property->assignValue(*found);
    } else {
        m_strings.insert(text);
        property->assignValue(text);
    }
}

void PropertyFileReadVisitor::visitColor(PropertyColor *property)
{
    // A text that names no colour gives an invalid QColor and raises no error.
    property->assignValue(QColor::fromString(m_source->elementText()));
}

void PropertyFileReadVisitor::visitFilename(PropertyFilename *property)
{
    const QString text = m_source->elementText();
    m_factory->valueRead(textBytes(text));
    property->assignValue(fileNameFromText(text, m_baseDirectory));
}

void PropertyFileReadVisitor::visitEnum(PropertyEnum *property)
{
    // assignValue() does not test the element against the description, so the factory alone
    // decides what an unknown text becomes.
    property->assignValue(m_factory->enumElement(property->description(), m_source->elementText()));
}

void PropertyFileReadVisitor::visitIntList(PropertyIntList *property)
{
    // Collected apart and assigned at the end, so a bad entry leaves the property's old numbers
    // untouched.
    QList<int> numbers;
    while (m_source->nextChildElement()) {
        if (m_source->elementName() != u"int") {
            m_source->skipElement();
            continue;
        }
        const QString text = m_source->elementText();
        bool ok = false;
        const int number = text.toInt(&ok, 10);
        // Negative numbers are refused even though they parse: "-3" raises the same error as
        // "abc".
        if (!ok || number < 0)
            throw Error(tr("Invalid integer '%1' in int list").arg(text));
        m_factory->valueRead(qsizetype(sizeof(int)));
        numbers.append(number);
    }
    property->assignValue(numbers);
}

void PropertyFileReadVisitor::visitStringList(PropertyStringList *property)
{
    QList<QString> strings;
    while (m_source->nextChildElement()) {
        if (m_source->elementName() != u"string") {
            m_source->skipElement();
            continue;
        }
        const QString text = m_source->elementText();
        // Counts the string object as well as its characters, so many empty strings still add up.
        // With a 24-byte QString, "abc" counts 24 + 6 = 30.
        m_factory->valueRead(qsizetype(sizeof(QString)) + textBytes(text));
        strings.append(text);
    }
    property->assignValue(strings);
}

qsizetype PropertyFileReadVisitor::textBytes(const QString &text)
{
    // QChar takes two bytes, so "abc" gives 6.
    return text.size() * qsizetype(sizeof(QChar));
}

double PropertyFileReadVisitor::attributeNumber(const QString &name) const
{
    // Text that is not a number gives 0 without an error, unlike the element text in
    // visitDouble().
    return m_source->attribute(name).toDouble();
}

void PropertyFileReadVisitor::visitPolygonF(PropertyT<GPolygonF> *property)
{
    GPolygonF polygon;
    while (m_source->nextChildElement()) {
        if (m_source->elementName() == u"point") {
            m_factory->valueRead(qsizetype(sizeof(QPointF)));
            polygon.append(QPointF(attributeNumber(QStringLiteral("x")), attributeNumber(QStringLiteral("y"))));
        }
        // Runs for points as well as for foreign elements, since reading attributes does not use
        // the element up.
        m_source->skipElement();
    }
    property->assignValue(polygon);
}

void PropertyFileReadVisitor::visitPointF(PropertyPointF *property)
{
    // The attributes must be read while the source still stands on this element, so skipElement()
    // comes last; the size, rectangle, circle and vector visits keep the same order.
    property->assignValue(QPointF(attributeNumber(QStringLiteral("x")), attributeNumber(QStringLiteral("y"))));
    m_source->skipElement();
}

void PropertyFileReadVisitor::visitSizeF(PropertySizeF *property)
{
    property->assignValue(QSizeF(attributeNumber(QStringLiteral("w")), attributeNumber(QStringLiteral("h"))));
    m_source->skipElement();
}

void PropertyFileReadVisitor::visitRectF(PropertyT<QRectF> *property)
{
    property->assignValue(QRectF(attributeNumber(QStringLiteral("x")), attributeNumber(QStringLiteral("y")),
                                 attributeNumber(QStringLiteral("width")), attributeNumber(QStringLiteral("height"))));
    m_source->skipElement();
}

void PropertyFileReadVisitor::visitCircle(PropertyT<GCircle> *property)
{
    const QPointF centre(attributeNumber(QStringLiteral("x")), attributeNumber(QStringLiteral("y")));
    property->assignValue(GCircle(centre, attributeNumber(QStringLiteral("radius"))));
    m_source->skipElement();
}

void PropertyFileReadVisitor::visitVector3D(PropertyVector3D *property)
{
    // Parsed as float because QVector3D stores its coordinates in single precision.
    property->assignValue(QVector3D(m_source->attribute(QStringLiteral("x")).toFloat(),
                                    m_source->attribute(QStringLiteral("y")).toFloat(),
                                    m_source->attribute(QStringLiteral("z")).toFloat()));
    m_source->skipElement();
}

void PropertyFileReadVisitor::visitByteArray(PropertyByteArray *property)
{
    const QString dataFileAttribute = QStringLiteral("datafile");
    // The bytes come either from the factory under the attribute's name or from the element's own
    // text. With the attribute present the text is ignored, and an empty attribute leaves the
    // property as it was.
    if (m_source->hasAttribute(dataFileAttribute)) {
        m_factory->loadByteArray(property, m_source->attribute(dataFileAttribute));
        m_source->skipElement();
        return;
    }
    // Inline data is packed first and base64-encoded second, so it is undone in the reverse order.
    property->assignValue(PropertyFactory::unpack(QByteArray::fromBase64(m_source->elementText().toLatin1())));
}

void PropertyFileReadVisitor::visitReference(PropertyReference *property)
{
    const QString type = m_source->attribute(QStringLiteral("type"));
    const QString name = m_source->attribute(QStringLiteral("name"));
    // Without a name the element itself holds the preset's members. readStruct() goes through
    // those children, so this branch needs no skipElement(). The shared pointer owns the new
    // preset at once and frees it if a member fails to read.
    if (name.isEmpty()) {
        QSharedPointer<PropertyPreset> preset(m_factory->createPreset(type));
        if (!preset)
            throw Error(tr("Unknown preset type '%1'").arg(type));
        readStruct(preset->dataStruct());
        property->assignValue(preset);
        return;
    }
    // Only a named reference needs a project; anonymous presets can be read without one.
    if (!m_project)
        throw Error(tr("preset collection of type '%1' does not exist").arg(type));
    // The name is looked up at once, in the project as it stands at this point of the read.
    property->assignValue(m_project->presetCollection(type)->presetByName(name));
    m_source->skipElement();
}
