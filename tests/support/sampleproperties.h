/*
 * Builds a property tree with known contents and turns trees into text that tests can compare.
 * SampleDocument and the SampleRecords in it start with default values, and fill() then writes
 * fixed or seed-derived ones over them. The document and SampleFactory share one
 * SampleDescriptions instance, so presets made by either rest on the same description.
 * MemorySerializer keeps blobs by name in a hash of the type SampleFactory hands blobs out from.
 * PropertyDump walks a tree through accept() and collects its lines, and changedRecordLines() uses
 * two such dumps to set a record against a fresh one.
 */
#pragma once

// A property tree with a member of every kind, the factory and serializer
// that read and write it, and a dump of a tree's values for comparisons.
// Header-only: only tests and benchmarks that link the property model use it.

#include "framework/core/error.h"
#include "framework/properties/gcircle.h"
#include "framework/properties/gpolygonf.h"
#include "framework/properties/gproject.h"
#include "framework/properties/propertybool.h"
#include "framework/properties/propertybytearray.h"
#include "framework/properties/propertycolor.h"
#include "framework/properties/propertydescriptionenum.h"
#include "framework/properties/propertydescriptionpreset.h"
#include "framework/properties/propertydescriptionreference.h"
#include "framework/properties/propertydescriptionstring.h"
#include "framework/properties/propertydescriptionvalue.h"
#include "framework/properties/propertydouble.h"
#include "framework/properties/propertyenum.h"
#include "framework/properties/propertyfactory.h"
#include "framework/properties/propertyfilename.h"
#include "framework/properties/propertyint.h"
#include "framework/properties/propertyintlist.h"
#include "framework/properties/propertylistt.h"
#include "framework/properties/propertypointf.h"
#include "framework/properties/propertypreset.h"
#include "framework/properties/propertypresetcollection.h"
#include "framework/properties/propertyreference.h"
#include "framework/properties/propertyserializer.h"
#include "framework/properties/propertysizef.h"
#include "framework/properties/propertystring.h"
#include "framework/properties/propertystringlist.h"
#include "framework/properties/propertystructdynamic.h"
#include "framework/properties/propertystructstatic.h"
#include "framework/properties/propertyunsignedint.h"
#include "framework/properties/propertyunsignedlonglong.h"
#include "framework/properties/propertyvector3d.h"
#include "framework/properties/propertyvisitor.h"

#include <QHash>
#include <QSet>
#include <QStringList>

// Leaves of the three kinds that no class of the program carries.
class PropertyRectF : public PropertyT<QRectF>
{
public:
    PropertyRectF(GProject *project, const QRectF &value)
        : PropertyT(project, value)
    {
    }
    // Picks the visitor method by the leaf's own type, which is how PropertyDump reaches
    // visitRectF() without a cast.
    void accept(PropertyVisitor *visitor) override { visitor->visitRectF(this); }
};

class PropertyPolygonF : public PropertyT<GPolygonF>
{
public:
    PropertyPolygonF(GProject *project, const GPolygonF &value)
        : PropertyT(project, value)
    {
    }
    void accept(PropertyVisitor *visitor) override { visitor->visitPolygonF(this); }
};

class PropertyCircle : public PropertyT<GCircle>
{
public:
    PropertyCircle(GProject *project, const GCircle &value)
        : PropertyT(project, value)
    {
    }
    void accept(PropertyVisitor *visitor) override { visitor->visitCircle(this); }
};

// A record with one member of every comparable value kind; a fresh record
// equals its prototype.
class SampleRecord : public PropertyStructStatic
{
public:
    // Every member gets the same project, which may be null: prototype() and changedRecordLines()
    // both build records without one. The initializers follow the order in which the members are
    // declared, which is the order C++ runs them in.
    explicit SampleRecord(GProject *project = nullptr)
        : PropertyStructStatic(project)
        , flag(project, false)
        , count(project, 0)
        , size(project, 0)
        , big(project, 0)
        , ratio(project, 0.0)
        , name(project, QString())
        , path(project, QString())
        , colour(project, QColor())
        , tags(project, {})
        , ids(project, {})
        , origin(project, QPointF())
        , extent(project, QSizeF())
        , frame(project, QRectF())
        , ring(project, GCircle())
        , normal(project, QVector3D())
        , outline(project, GPolygonF())
    {
    }

    static const PropertyStructSchema &sampleSchema()
    {
        // Built on the first call and then shared by all records. Names are tied to members by
        // member pointer, apart from the declarations, so a new member needs an entry here as well
        // as a starting value in the constructor and a different one in fill().
        static const PropertyStructSchema schema({
            field(&SampleRecord::flag, QStringLiteral("flag")),
            field(&SampleRecord::count, QStringLiteral("count")),
            field(&SampleRecord::size, QStringLiteral("size")),
            field(&SampleRecord::big, QStringLiteral("big")),
            field(&SampleRecord::ratio, QStringLiteral("ratio")),
            field(&SampleRecord::name, QStringLiteral("name")),
            field(&SampleRecord::path, QStringLiteral("path")),
            field(&SampleRecord::colour, QStringLiteral("colour")),
            field(&SampleRecord::tags, QStringLiteral("tags")),
            field(&SampleRecord::ids, QStringLiteral("ids")),
            field(&SampleRecord::origin, QStringLiteral("origin")),
            field(&SampleRecord::extent, QStringLiteral("extent")),
            field(&SampleRecord::frame, QStringLiteral("frame")),
            field(&SampleRecord::ring, QStringLiteral("ring")),
            field(&SampleRecord::normal, QStringLiteral("normal")),
            field(&SampleRecord::outline, QStringLiteral("outline")),
        });
        return schema;
    }

    const PropertyStructSchema &schema() const override { return sampleSchema(); }
    const PropertyStructStatic *prototype() const override
    {
        // One instance serves all records for the rest of the process, so it must keep its
        // starting values; it is const and has no project.
        static const SampleRecord defaults;
        return &defaults;
    }

    // Non-default values in every member, made from the seed.
    void fill(int seed, const QString &baseDirectory)
    {
        flag.assignValue(true);
        // Negative for the seeds used here: seed 1 gives -8 and seed 2 gives -9.
        count.assignValue(-seed - 7);
        // Above 2147483647, so a path that goes through a signed 32-bit integer cannot keep the
        // value.
        size.assignValue(4000000000u);
        // Above 9223372036854775807, the largest signed 64-bit integer, so only unsigned handling
        // brings it back.
        big.assignValue(18000000000000000000ull);
        ratio.assignValue(2.5 + seed);
        // The quotes, tab, backslash and line break all need care in a text format, and the "#"
        // and spaces rule out writing the name as a bare word.
        name.assignValue(QStringLiteral("rose #%1 \"bold\"\tx\\y\nnext").arg(seed));
        path.assignValue(GFileName(baseDirectory + QStringLiteral("/designs/rose%1.pes").arg(seed)));
        // The remainder keeps blue within 0 to 255 for seeds from zero up; a negative seed would
        // give a negative component and with it an invalid colour.
        colour.assignValue(QColor(0x12, 0xab, seed % 256));
        // Holds a text with a space, one that looks like a number and, at the end, an empty one,
        // which is easily lost when a list is split or joined.
        tags.assignValue({QStringLiteral("red"), QStringLiteral("two words"), QStringLiteral("42"), QString()});
        // Covers zero and the largest 32-bit int, with the seed between them to tell records
        // apart.
        ids.assignValue({0, seed, 2147483647});
        // 0.1 has no exact binary form, so it only survives a text form that writes enough digits.
        origin.assignValue(QPointF(0.1, -3.25));
        extent.assignValue(QSizeF(10, 20.5));
        // The very small width and the very large height push number formatting into exponent
        // notation.
        frame.assignValue(QRectF(1.5, 2, 1e-7, 3e20));
        ring.assignValue(GCircle(QPointF(-1, 1), 0.3));
        normal.assignValue(QVector3D(0.5f, -1.25f, 1e-3f));
        outline.assignValue(GPolygonF(QPolygonF({QPointF(0, 0), QPointF(1, 0), QPointF(0.5, 1.0 / 3)})));
    }

    PropertyBool flag;
    PropertyInt count;
    PropertyUnsignedInt size;
    PropertyUnsignedLongLong big;
    PropertyDouble ratio;
    PropertyString name;
    PropertyFilename path;
    PropertyColor colour;
    PropertyStringList tags;
    PropertyIntList ids;
    PropertyPointF origin;
    PropertySizeF extent;
    PropertyRectF frame;
    PropertyCircle ring;
    PropertyVector3D normal;
    PropertyPolygonF outline;
};

// The descriptions the sample document's enumeration and presets rest on.
struct SampleDescriptions
{
    // lookReference keeps the address of look, so the object has to stay where it was built;
    // instance() sees to that by handing out a reference to a single static object.
    SampleDescriptions()
        : choice(QStringLiteral("choice"), QStringLiteral("Choice"), QString(),
                 PropertyEnumElement(QStringLiteral("First"), QStringLiteral("first")))
        , look(QStringLiteral("look"), QString())
        , lookReference(&look, QStringLiteral("look"), QStringLiteral("Look"), QString())
    {
        choice.addElement(QStringLiteral("Second"), QStringLiteral("second"));
        look.addProperty(new PropertyDescriptionString(QStringLiteral("shade"), QStringLiteral("Shade"), QString()));
        // The default of 1.0 differs from the 0.75 that SampleDocument::fill() gives the anonymous
        // preset.
        look.addProperty(
            new PropertyDescriptionValue<double>(QStringLiteral("width"), QStringLiteral("Width"), QString(), 1.0));
    }

    static SampleDescriptions &instance()
    {
        static SampleDescriptions descriptions;
        return descriptions;
    }

    PropertyDescriptionEnum choice;
    PropertyDescriptionPreset look;
    PropertyDescriptionReference lookReference;
};

// A document root with a record, a list of records, byte data, an
// enumeration, an anonymous and a named preset reference, and a collection
// of "look" presets.
class SampleDocument : public GProject
{
public:
    // The collection goes into the project's own list of preset collections rather than in as a
    // member, and fill() finds it there by the name "look". The other parts are added as named
    // members, and the typed pointers that addMember() returns are kept for direct access.
    SampleDocument()
    {
        SampleDescriptions &d = SampleDescriptions::instance();
        presetCollections()->append(new PropertyPresetCollection(this, &d.look));
        record = addMember(QStringLiteral("record"), new SampleRecord(this));
        records = addMember(QStringLiteral("records"),
                            new PropertyListT<SampleRecord>(this, false, QStringLiteral("record")));
        bytes = addMember(QStringLiteral("bytes"), new PropertyByteArray(this));
        choice = addMember(QStringLiteral("choice"), new PropertyEnum(this, &d.choice));
        look = addMember(QStringLiteral("look"), new PropertyReference(this, &d.lookReference));
        // Shares its description with look; the two differ only once fill() has run, when look
        // still holds an anonymous preset and this one refers to a named one.
        favourite = addMember(QStringLiteral("favourite"), new PropertyReference(this, &d.lookReference));
    }

    // Meant to run once on a fresh document: it appends rather than replaces, so a second run
    // would leave four records and a second preset named "warm".
    void fill(const QString &baseDirectory)
    {
        SampleDescriptions &d = SampleDescriptions::instance();
        record->fill(1, baseDirectory);
        // Stays at its defaults, so the list holds one untouched record beside the one filled with
        // seed 2.
        records->append(new SampleRecord(this));
        auto *second = new SampleRecord(this);
        second->fill(2, baseDirectory);
        records->append(second);
        // The length is given because the data starts with a zero byte, at which a plain C string
        // would end. The 13 bytes are the two control bytes, a space, the eight letters of
        // "stitches", another space and 0xff.
        bytes->assignValue(QByteArray("\x00\x01 stitches \xff", 13));
        bytes->setDataFileName(QStringLiteral("stitches-blob"));
        choice->assignValue(d.choice.element(QStringLiteral("second")));
        // Writes into the preset the reference already holds, without giving it a name. The member
        // types asked for have to match those in SampleDescriptions: a string for "shade", a
        // double for "width".
        look->value()->dataStruct()->typedMember<PropertyString>(QStringLiteral("shade"))->assignValue(
            QStringLiteral("dusk"));
        look->value()->dataStruct()->typedMember<PropertyDouble>(QStringLiteral("width"))->assignValue(0.75);
        // Only "shade" is written here; "width" keeps the value it was created with.
        auto *warm = new PropertyPreset(this, &d.look);
        warm->nameProperty()->assignValue(QStringLiteral("warm"));
        warm->dataStruct()->typedMember<PropertyString>(QStringLiteral("shade"))->assignValue(QStringLiteral("amber"));
        PropertyPresetCollection *collection = presetCollection(QStringLiteral("look"));
        collection->append(warm);
        // The preset must be named and in the collection by now, since it is looked up by that
        // name.
        favourite->assignValue(collection->presetByName(QStringLiteral("warm")));
    }

    SampleRecord *record;
    PropertyListT<SampleRecord> *records;
    PropertyByteArray *bytes;
    PropertyEnum *choice;
    PropertyReference *look;
    PropertyReference *favourite;
};

// Makes the items, presets and enumeration values of sample documents and
// hands out stored blobs. Unknown item tags raise "Unknown list element".
class SampleFactory : public PropertyFactory
{
public:
    // The project is handed to each object the factory makes and may be null, which createItem()
    // checks before it asks for the preset collections.
    explicit SampleFactory(GProject *project)
        : project(project)
    {
    }

    Property *createItem(const QString &itemTag, PropertyList *list) override
    {
        SampleDescriptions &d = SampleDescriptions::instance();
        if (itemTag == u"record")
            return new SampleRecord(project);
        if (itemTag == u"preset")
            return new PropertyPreset(project, &d.look);
        // The text form cannot tag a collection (a list), so it comes back
        // with the default tag of the project's collection list.
        if (itemTag == u"look_list" || (itemTag == u"item" && project && list == project->presetCollections()))
            return new PropertyPresetCollection(project, &d.look);
        // Also reached by the tag "item" when the list is not the project's collection list, or
        // when there is no project.
        throw Error(QStringLiteral("Unknown list element '%1'").arg(itemTag));
    }

    // Records made with their reference count when sharedRecords is set.
    QSharedPointer<Property> createSharedItem(const QString &itemTag, PropertyList *) override
    {
        // create() puts the record and its reference count in one allocation. In the other cases
        // the result is null and createItem() remains the way to make the item.
        if (sharedRecords && itemTag == u"record")
            return QSharedPointer<SampleRecord>::create(project);
        return nullptr;
    }

    // With refusedTags empty every tag is accepted, including those for which createItem() then
    // throws.
    bool acceptsItem(const QString &itemTag) override { return !refusedTags.contains(itemTag); }

    PropertyEnumElement enumElement(PropertyDescriptionEnum *description, const QString &text) override
    {
        return description->element(text);
    }

    PropertyPreset *createPreset(const QString &presetType) override
    {
        if (presetType == SampleDescriptions::instance().look.presetType())
            return new PropertyPreset(project, &SampleDescriptions::instance().look);
        return nullptr;
    }

    // An unknown name yields an empty array, just as a stored empty blob does.
    QByteArray loadBinaryLargeObject(const QString &name) override { return blobs.value(name); }

    GProject *project;
    QSet<QString> refusedTags;
    bool sharedRecords = false;
    // Can be set from MemorySerializer::blobs, so that what one tree saved is there when another
    // is loaded.
    QHash<QString, QByteArray> blobs;
};

// Keeps the blobs it is given.
class MemorySerializer : public PropertySerializer
{
public:
    // A second blob under the same name replaces the first.
    void saveBinaryLargeObject(const QString &name, const QByteArray &data) override { blobs.insert(name, data); }

    QHash<QString, QByteArray> blobs;
};

// One line per value, "path=value", doubles with all their digits: two trees
// hold the same values when their dumps are equal.
class PropertyDump : public PropertyVisitor
{
public:
    // Each call starts with an empty path. The root adds no name of its own, so a record's first
    // member shows as "/flag=..." and a root that is a single value as "/=...".
    static QStringList of(Property *root)
    {
        PropertyDump dump;
        root->accept(&dump);
        return dump.lines;
    }

    QStringList lines;

    void visitStruct(PropertyStruct *propertyStruct) override
    {
        // The name stays on the path only while its member is visited, so each value is written
        // with its full path and the next member starts from the parent again. A struct adds no
        // line of its own.
        propertyStruct->forEachMember([this](const QString &name, Property *member) {
            m_path.append(name);
            member->accept(this);
            m_path.removeLast();
        });
    }
    void visitList(PropertyList *list) override
    {
        // Written before the items, so an empty list still leaves a line, "count 0", and differs
        // from a missing one.
        add(QStringLiteral("count %1").arg(list->count()));
        for (int i = 0; i < list->count(); ++i) {
            // Index and tag together make the path unique: the count of the second sample record
            // comes out as "/records/1:record/count=-9".
            m_path.append(QStringLiteral("%1:%2").arg(i).arg(list->itemTagFor(list->at(i))));
            list->at(i)->accept(this);
            m_path.removeLast();
        }
    }
    void visitIntList(PropertyIntList *p) override
    {
        QStringList numbers;
        for (int n : p->value())
            numbers << QString::number(n);
        add(numbers.join(u','));
    }
    // The brackets and bars keep empty entries visible: the tags from fill() give "[red|two
    // words|42|]".
    void visitStringList(PropertyStringList *p) override { add(QStringLiteral("[%1]").arg(p->value().join(u'|'))); }
    void visitReference(PropertyReference *p) override
    {
        const QSharedPointer<PropertyPreset> preset = p->value();
        // A named preset is written by name alone, as in "/favourite=-> warm", so its values do
        // not show here. An anonymous one exists only through the reference, so its members follow
        // under the same path: "/look=anonymous", then "/look/shade="dusk"".
        if (preset->hasName()) {
            add(QStringLiteral("-> ") + preset->nameProperty()->value());
        } else {
            add(QStringLiteral("anonymous"));
            preset->dataStruct()->accept(this);
        }
    }
    void visitByteArray(PropertyByteArray *p) override
    {
        // Hex shows zero and non-text bytes alike; the sample data gives
        // "000120737469746368657320ff @stitches-blob".
        add(QString::fromLatin1(p->value().toHex()) + QStringLiteral(" @") + p->dataFileName());
    }
    void visitRectF(PropertyT<QRectF> *p) override
    {
        const QRectF r = p->value();
        add(numbers({r.x(), r.y(), r.width(), r.height()}));
    }
    void visitPolygonF(PropertyT<GPolygonF> *p) override
    {
        QList<double> all;
        for (const QPointF &point : p->value())
            all << point.x() << point.y();
        add(numbers(all));
    }
    void visitCircle(PropertyT<GCircle> *p) override
    {
        const GCircle c = p->value();
        add(numbers({c.centre().x(), c.centre().y(), c.radius()}));
    }
    void visitFilename(PropertyFilename *p) override { add(p->value().toString()); }
    void visitEnum(PropertyEnum *p) override { add(p->value().name() + u'/' + p->value().text()); }
    void visitColor(PropertyColor *p) override
    {
        // An invalid colour, the starting value of a record, needs its own word, since name()
        // would print it like a real one. The alpha is included: seed 1 gives "#ff12ab01".
        add(p->value().isValid() ? p->value().name(QColor::HexArgb) : QStringLiteral("invalid"));
    }
    void visitVector3D(PropertyVector3D *p) override
    {
        const QVector3D v = p->value();
        add(numbers({v.x(), v.y(), v.z()}));
    }
    void visitSizeF(PropertySizeF *p) override { add(numbers({p->value().width(), p->value().height()})); }
    void visitPointF(PropertyPointF *p) override { add(numbers({p->value().x(), p->value().y()})); }
    void visitDouble(PropertyDouble *p) override { add(numbers({p->value()})); }
    void visitUnsignedLongLong(PropertyUnsignedLongLong *p) override { add(QString::number(p->value())); }
    void visitUnsignedInt(PropertyUnsignedInt *p) override { add(QString::number(p->value())); }
    void visitInt(PropertyInt *p) override { add(QString::number(p->value())); }
    // The quotes make an empty string and spaces at either end visible. Line breaks are not
    // escaped, so one entry of lines may span several lines when printed.
    void visitString(PropertyString *p) override { add(QLatin1Char('"') + p->value() + QLatin1Char('"')); }
    void visitBool(PropertyBool *p) override { add(p->value() ? QStringLiteral("true") : QStringLiteral("false")); }

private:
    static QString numbers(const QList<double> &values)
    {
        QStringList texts;
        for (double value : values)
            texts << QString::number(value, 'g', 17);
        return texts.join(u' ');
    }
    // Relies on m_path naming the value being visited, so it must be called before that name is
    // taken off again.
    void add(const QString &value) { lines << QLatin1Char('/') + m_path.join(u'/') + u'=' + value; }

    QStringList m_path;
};

// The dump lines of a record that differ from those of a fresh record.
inline QStringList changedRecordLines(SampleRecord &record)
{
    SampleRecord fresh;
    const QStringList before = PropertyDump::of(&fresh);
    QStringList changed;
    for (const QString &line : PropertyDump::of(&record)) {
        // Compares whole lines, path and value together, so a record in which only count was set
        // to 5 gives just "/count=5". The result keeps the order of the record's own dump.
        if (!before.contains(line))
            changed << line;
    }
    return changed;
}

// A dynamic root holding one member "m".
struct PropertyHolder
{
    // Returns the member with its concrete type, so a test can create, attach and keep it in one
    // expression. The name is fixed, so each holder is meant for one member.
    template<typename T>
    T *hold(T *member)
    {
        root.addMember(QStringLiteral("m"), member);
        return member;
    }
    PropertyStructDynamic root{nullptr};
};
