/*
 * Writes a tree of properties out as one document of the property text format. Both write()
 * overloads make a line writer for writeDocument(), which puts out the header and walks the root;
 * structs and lists recurse through visitStruct() and visitList(), while the other visit methods
 * write one value. The walk shares three pieces of state: the writer, the path of member names
 * used in error texts, and a tag that a list leaves for its item. Members equal to those of a
 * struct's prototype are left out unless omission is switched off.
 */
#include "framework/properties/propertytextwritevisitor.h"

#include "framework/core/error.h"
#include "framework/core/glogstream.h"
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
#include "framework/properties/propertystructstatic.h"
#include "framework/properties/propertyunsignedint.h"
#include "framework/properties/propertyunsignedlonglong.h"
#include "framework/properties/propertyvector3d.h"
#include "framework/properties/ptflinewriter.h"
#include "framework/properties/typename.h"

#include <QCoreApplication>

#include <cmath>
#include <typeinfo>

// Omission is on only when neither the caller nor the environment turns it off. The notice is for
// the environment alone, since a caller that passes noOmit already knows that every field will be
// written.
PropertyTextWriteVisitor::PropertyTextWriteVisitor(const QString &baseDirectory, PropertySerializer *serializer,
                                                   bool noOmit)
    : m_baseDirectory(baseDirectory)
    , m_serializer(serializer)
{
    const bool environmentNoOmit = qEnvironmentVariableIsSet("VLM_TEXT_NO_OMIT");
    m_omitDefaults = !noOmit && !environmentNoOmit;
    if (!noOmit && environmentNoOmit) {
        // Taken outside the lambda, where Q_FUNC_INFO would name the lambda itself; being static,
        // it needs no capture.
        static const char *const category = Q_FUNC_INFO;
        // Initialising a static runs the lambda once per process, however many visitors are made.
        static const bool noticed = [] {
            gInfo(category).nospace() << "PropertyTextWriteVisitor: VLM_TEXT_NO_OMIT is set (presence counts, any "
                                         "value — unset to re-enable omission); writing every field explicitly";
            return true;
        }();
        Q_UNUSED(noticed);
    }
}

PropertyTextWriteVisitor::~PropertyTextWriteVisitor() = default;

QByteArray PropertyTextWriteVisitor::write(PropertyStruct *root, const QString &rootName, int schema,
                                           const QString &appText)
{
    QByteArray output;
    {
        // The writer's scope ends before the buffer is returned, so whatever its destructor still
        // appends is part of the result.
        PtfLineWriter writer(&output);
        writeDocument(writer, root, rootName, schema, appText);
    }
    return output;
}

// The sink gets the text in pieces as the writer hands them on, so when the walk throws, the sink
// may already hold the start of an unfinished document.
void PropertyTextWriteVisitor::write(PropertyStruct *root, const QString &rootName, int schema,
                                     const QString &appText, const std::function<void(QByteArrayView piece)> &sink)
{
    PtfLineWriter writer(sink);
    writeDocument(writer, root, rootName, schema, appText);
}

void PropertyTextWriteVisitor::writeDocument(PtfLineWriter &writer, PropertyStruct *root, const QString &rootName,
                                             int schema, const QString &appText)
{
    m_writer = &writer;
    // An earlier walk that threw has skipped its removeLast() calls, so the path can still hold
    // pointers to names that are gone. Both pieces of state start empty for each document.
    m_path.clear();
    m_pendingTag.clear();
    // The writer lives in the caller's frame. The destructor resets m_writer on a normal return
    // and on a throw alike, so no pointer to a dead writer stays behind.
    struct Detach
    {
        PtfLineWriter *&writer;
        ~Detach() { writer = nullptr; }
    } detach{m_writer};
    writer.writeHeader(rootName, schema, appText);
    writer.beginRoot();
    visitStruct(root);
    writer.endRoot();
}

// Joins the open member names with slashes: members "a" and "b" with component "x" give "/a/b/x",
// and nothing at all gives "/". List items add no part of their own, so an error inside an item is
// reported under the list's name, without an index.
QString PropertyTextWriteVisitor::currentPath(const QString &component) const
{
    QString path;
    for (const QString *name : m_path)
        path += QLatin1Char('/') + *name;
    if (!component.isEmpty())
        path += QLatin1Char('/') + component;
    return path.isEmpty() ? QStringLiteral("/") : path;
}

// "nan" and "inf" would make a file that no reader takes back.
void PropertyTextWriteVisitor::checkFinite(double value, const QString &component) const
{
    if (std::isfinite(value))
        return;
    throw Error(
        QCoreApplication::translate("PropertyTextWriteVisitor", "cannot write the non-finite number %1 (at %2)")
            .arg(QString::number(value), currentPath(component)));
}

// The path keeps a pointer to the name, not a copy, so the name must outlive the accept() call.
// Callers that already hold the name as UTF-8 pass it to spare the conversion.
void PropertyTextWriteVisitor::writeMember(const QString &name, Property *member, QByteArrayView utf8Name)
{
    if (utf8Name.isEmpty())
        m_writer->writeName(name);
    else
        m_writer->writeName(utf8Name);
    // A tag belongs to a list item only. visitReference() does not take the one set for it, and
    // without this line a struct nested in the referenced data would be written with that tag.
    m_pendingTag.clear();
    m_path.append(&name);
    member->accept(this);
    m_path.removeLast();
}

// Writes only the members, without brackets, so that the root and nested objects can share it.
// staticSchema() has to be tested first, because the cast to PropertyStructStatic is unchecked. A
// struct without a prototype has nothing to compare with and is written in full.
void PropertyTextWriteVisitor::visitStruct(PropertyStruct *propertyStruct)
{
    if (m_omitDefaults && propertyStruct->staticSchema()) {
        auto *staticStruct = static_cast<PropertyStructStatic *>(propertyStruct);
        {
            if (const PropertyStructStatic *prototype = staticStruct->prototype()) {
                writeFieldsOmittingDefaults(staticStruct, prototype);
                return;
            }
        }
    }
    writeAllFields(propertyStruct);
}

void PropertyTextWriteVisitor::writeAllFields(PropertyStruct *propertyStruct)
{
    propertyStruct->forEachMember([this](const QString &name, Property *member) {
        if (member->isPersistent())
            writeMember(name, member);
    });
}

void PropertyTextWriteVisitor::writeFieldsOmittingDefaults(PropertyStructStatic *propertyStruct,
                                                          const PropertyStructStatic *prototype)
{
    const PropertyStructSchema &schema = propertyStruct->schema();
    // Compared by address: an entry's accessor is applied to both structs below, which is only
    // valid when both use the very same schema. Otherwise all persistent fields are written, which
    // costs length but loses no value.
    if (&prototype->schema() != &schema) {
        const QString className = typeName(typeid(*propertyStruct));
        if (!m_warnedClasses.contains(className)) {
            gWarning(Q_FUNC_INFO).nospace()
                << "PropertyTextWriteVisitor: schema/prototype mismatch (" << className.toUtf8().constData()
                << ") — omission disabled for this struct (register a prototype for the derived type)";
            m_warnedClasses.insert(className);
        }
        writeAllFields(propertyStruct);
        return;
    }
    // The accessors take a non-const struct. The prototype is only read through them, and must
    // stay that way, since its values decide what is omitted.
    auto *defaults = const_cast<PropertyStructStatic *>(prototype);
    const QList<PropertyStructSchema::Entry> &entries = schema.entries();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const PropertyStructSchema::Entry &entry = entries.at(i);
        Property *member = entry.accessor(propertyStruct);
        // A flagged field is skipped here whatever its value. writeAllFields() does not look at
        // the flag, so the same field does appear when omission is off.
        if (!member->isPersistent() || entry.flags.testFlag(PropertyFieldFlag::OmitAgainstPrototype))
            continue;
        // With a prototype value of 5, a member holding 5 is left out and one holding 7 is
        // written. A member that cannot be compared is always written. Omitted values depend on
        // the prototype, so changing a default changes what older files mean.
        if (member->isComparable() && member->valueEquals(*entry.accessor(defaults)))
            continue;
        // utf8Names() is read with the entry's index, so both lists must keep the same order.
        writeMember(entry.name, member, schema.utf8Names().at(i));
    }
}

void PropertyTextWriteVisitor::visitList(PropertyList *list)
{
    const int count = list->count();
    for (int i = 0; i < count; ++i) {
        Property *item = list->at(i);
        // Tested before beginItem(), so that a skipped item leaves no trace in the list.
        if (!item->isPersistent())
            continue;
        m_writer->beginItem();
        m_pendingTag = list->itemTagFor(item);
        item->accept(this);
    }
    // The last item may be of a kind that takes no tag; what it left must not reach a struct
    // written later.
    m_pendingTag.clear();
}

void PropertyTextWriteVisitor::writeStructObject(PropertyStruct *propertyStruct, const QString &tag)
{
    // The layout follows the number of declared members, not of those written: a struct with one
    // member goes inline, one with two is a block even if omission leaves it empty.
    m_writer->beginObject(propertyStruct->memberNames().size() > 1 ? PtfLineWriter::Block : PtfLineWriter::Inline,
                          tag);
    visitStruct(propertyStruct);
    m_writer->endObject();
}

void PropertyTextWriteVisitor::visitPropertyStruct(PropertyStruct *propertyStruct)
{
    // Copied and cleared before the members are visited, so the tag serves this object alone.
    const QString tag = m_pendingTag;
    m_pendingTag.clear();
    writeStructObject(propertyStruct, tag);
}

void PropertyTextWriteVisitor::visitProject(GProject *project)
{
    visitPropertyStruct(project);
}

void PropertyTextWriteVisitor::visitPreset(PropertyPreset *preset)
{
    visitPropertyStruct(preset);
}

void PropertyTextWriteVisitor::visitPropertyList(PropertyList *list)
{
    m_writer->beginList(PtfLineWriter::Block);
    visitList(list);
    m_writer->endList();
}

void PropertyTextWriteVisitor::visitPresetCollection(PropertyPresetCollection *collection)
{
    visitPropertyList(collection);
}

void PropertyTextWriteVisitor::visitBool(PropertyBool *property)
{
    m_writer->writeBool(property->value());
}

void PropertyTextWriteVisitor::visitInt(PropertyInt *property)
{
    m_writer->writeInteger(property->value());
}

void PropertyTextWriteVisitor::visitUnsignedInt(PropertyUnsignedInt *property)
{
    m_writer->writeInteger(property->value());
}

void PropertyTextWriteVisitor::visitUnsignedLongLong(PropertyUnsignedLongLong *property)
{
    m_writer->writeInteger(property->value());
}

// Plain doubles keep the short form of six significant digits.
void PropertyTextWriteVisitor::visitDouble(PropertyDouble *property)
{
    const double value = property->value();
    checkFinite(value);
    // 1234567 becomes 1.23457e+06, so doubles that differ only beyond the sixth digit give the
    // same text.
    m_writer->writeRaw(QByteArray::number(value, 'g', 6));
}

void PropertyTextWriteVisitor::visitString(PropertyString *property)
{
    m_writer->writeString(property->value());
}

void PropertyTextWriteVisitor::visitFilename(PropertyFilename *property)
{
    m_writer->writeString(fileNameToText(property->value(), m_baseDirectory));
}

void PropertyTextWriteVisitor::visitColor(PropertyColor *property)
{
    const QColor color = property->value();
    // An invalid QColor would give the name "#000000" and be taken for black, so it is written as
    // an empty string. The HexRgb form carries no alpha.
    if (color.isValid())
        m_writer->writeRaw(color.name(QColor::HexRgb).toLatin1());
    else
        m_writer->writeString(QString());
}

void PropertyTextWriteVisitor::visitEnum(PropertyEnum *property)
{
    m_writer->writeString(property->value().name());
}

void PropertyTextWriteVisitor::visitStringList(PropertyStringList *property)
{
    m_writer->beginList(PtfLineWriter::Inline);
    const QStringList texts = property->value(); // const: iterating must not copy it
    for (const QString &text : texts) {
        m_writer->beginItem();
        m_writer->writeString(text);
    }
    m_writer->endList();
}

void PropertyTextWriteVisitor::visitIntList(PropertyIntList *property)
{
    m_writer->beginList(PtfLineWriter::Inline);
    const QList<int> numbers = property->value(); // const: iterating must not copy it
    for (const int number : numbers) {
        m_writer->beginItem();
        m_writer->writeInteger(number);
    }
    m_writer->endList();
}

void PropertyTextWriteVisitor::writeNumber(const QString &name, double value, bool isFloat)
{
    // Checked before the name goes out, with the name passed along because it is not on the member
    // path. The check sees the double: isFloat is meant for values that came from a float, which
    // the cast below restores exactly, while a larger double could overflow there.
    checkFinite(value, name);
    m_writer->writeName(name);
    if (isFloat)
        m_writer->writeFloat(float(value));
    else
        m_writer->writeDouble(value);
}

void PropertyTextWriteVisitor::writePoint(const QPointF &point)
{
    m_writer->beginObject(PtfLineWriter::Inline);
    writeNumber(QStringLiteral("x"), point.x());
    writeNumber(QStringLiteral("y"), point.y());
    m_writer->endObject();
}

void PropertyTextWriteVisitor::visitPointF(PropertyPointF *property)
{
    writePoint(property->value());
}

void PropertyTextWriteVisitor::visitSizeF(PropertySizeF *property)
{
    const QSizeF size = property->value();
    m_writer->beginObject(PtfLineWriter::Inline);
    // The keys are part of the stored text: "w" and "h" here, but "width" and "height" for a
    // rectangle.
    writeNumber(QStringLiteral("w"), size.width());
    writeNumber(QStringLiteral("h"), size.height());
    m_writer->endObject();
}

void PropertyTextWriteVisitor::visitRectF(PropertyT<QRectF> *property)
{
    const QRectF rect = property->value();
    m_writer->beginObject(PtfLineWriter::Inline);
    writeNumber(QStringLiteral("x"), rect.x());
    writeNumber(QStringLiteral("y"), rect.y());
    writeNumber(QStringLiteral("width"), rect.width());
    writeNumber(QStringLiteral("height"), rect.height());
    m_writer->endObject();
}

void PropertyTextWriteVisitor::visitCircle(PropertyT<GCircle> *property)
{
    const GCircle circle = property->value();
    m_writer->beginObject(PtfLineWriter::Inline);
    writeNumber(QStringLiteral("x"), circle.centre().x());
    writeNumber(QStringLiteral("y"), circle.centre().y());
    writeNumber(QStringLiteral("radius"), circle.radius());
    m_writer->endObject();
}

void PropertyTextWriteVisitor::visitVector3D(PropertyVector3D *property)
{
    const QVector3D vector = property->value();
    m_writer->beginObject(PtfLineWriter::Inline);
    // QVector3D stores floats, hence the float form for all three components.
    writeNumber(QStringLiteral("x"), vector.x(), true);
    writeNumber(QStringLiteral("y"), vector.y(), true);
    writeNumber(QStringLiteral("z"), vector.z(), true);
    m_writer->endObject();
}

void PropertyTextWriteVisitor::visitPolygonF(PropertyT<GPolygonF> *property)
{
    m_writer->beginList(PtfLineWriter::Block);
    for (const QPointF &point : property->value()) {
        m_writer->beginItem();
        writePoint(point);
    }
    m_writer->endList();
}

void PropertyTextWriteVisitor::visitByteArray(PropertyByteArray *property)
{
    // The bytes go to the serializer, and the document keeps only the name it returns. A tree that
    // holds a byte array therefore needs a serializer that is not null.
    const QString name = m_serializer->saveByteArray(*property);
    m_writer->beginObject(PtfLineWriter::Inline);
    m_writer->writeName(QStringLiteral("datafile"));
    m_writer->writeString(name);
    m_writer->endObject();
}

void PropertyTextWriteVisitor::visitReference(PropertyReference *property)
{
    const QSharedPointer<PropertyPreset> preset = property->value();
    if (!preset)
        throw Error(QCoreApplication::translate("PropertyTextWriteVisitor", "cannot write a reference without a preset (at %1)")
                        .arg(currentPath(QString())));
    const QString presetType = property->description()->presetDescription()->presetType();
    // A named preset is written as its type and name only, not its contents. An unnamed one cannot
    // be referred to by name, so its data is written in place, with the preset type as the
    // object's tag.
    if (preset->hasName()) {
        m_writer->beginObject(PtfLineWriter::Block);
        m_writer->writeName(QStringLiteral("type"));
        m_writer->writeString(presetType);
        m_writer->writeName(QStringLiteral("name"));
        m_writer->writeString(preset->nameProperty()->value());
        m_writer->endObject();
        return;
    }
    writeStructObject(preset->dataStruct(), presetType);
}
