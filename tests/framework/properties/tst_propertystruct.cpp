/*
 * Exercises the two struct flavours: static ones, whose members are C++ fields listed in a schema,
 * and dynamic ones, whose members are added at run time and owned by the struct. Small local
 * classes supply schemas with and without a base, and an int property that reports its own
 * destruction. The tests cover member order, lookup by name, ownership, refusal of duplicates and
 * the rules for comparing two structs.
 */
#include "framework/core/erroralreadyexists.h"
#include "framework/properties/gproject.h"
#include "framework/properties/propertybytearray.h"
#include "framework/properties/propertyint.h"
#include "framework/properties/propertystring.h"
#include "framework/properties/propertystructdynamic.h"
#include "framework/properties/propertystructstatic.h"
#include "tests/support/recordingpropertyvisitor.h"

#include <QtTest>

namespace {

class Shape : public PropertyStructStatic
{
public:
    Shape()
        : PropertyStructStatic(nullptr)
        , width(nullptr, 1)
        , label(nullptr, QString())
    {
        // The constructor arguments carry only a project and a value, so the parent link has to be
        // set separately.
        width.setParent(this);
        label.setParent(this);
    }

    const PropertyStructSchema &schema() const override
    {
        // One schema serves all Shape objects: it is built on the first call and names fields by
        // pointer to member, so an object must be supplied to reach an actual property. The order
        // of the entries is the order of the members.
        static const PropertyStructSchema schema({field(&Shape::width, QStringLiteral("width")),
                                                  field(&Shape::label, QStringLiteral("label"),
                                                        PropertyFieldFlag::OmitAgainstPrototype)});
        return schema;
    }

    PropertyInt width;
    PropertyString label;
};

// Adds a field after the base class's ones; same members as a Shape plus one.
class Box : public Shape
{
public:
    Box()
        : depth(nullptr, 2)
    {
    }

    const PropertyStructSchema &schema() const override
    {
        // The schema keeps a pointer to its base schema, which is a function-local static and so
        // outlives the call. The qualified name matters: a plain schema() would dispatch to this
        // override again while its static is still being initialised.
        static const PropertyStructSchema schema({field(&Box::depth, QStringLiteral("depth"))}, &Shape::schema());
        return schema;
    }

    PropertyInt depth;
};

// The same members as Shape, in another class.
class Look : public PropertyStructStatic
{
public:
    Look()
        : PropertyStructStatic(nullptr)
        , width(nullptr, 1)
        , label(nullptr, QString())
    {
    }

    const PropertyStructSchema &schema() const override
    {
        static const PropertyStructSchema schema(
            {field(&Look::width, QStringLiteral("width")), field(&Look::label, QStringLiteral("label"))});
        return schema;
    }

    PropertyInt width;
    PropertyString label;
};

// Logs its name on destruction, with a suffix if it still has a parent then. The log is not owned
// and must outlive the object.
class Mortal : public PropertyInt
{
public:
    Mortal(QStringList *deaths, const QString &name)
        : PropertyInt(nullptr, 0)
        , deaths(deaths)
        , name(name)
    {
    }
    ~Mortal() override { *deaths << name + (parent() ? QStringLiteral(" with parent") : QString()); }
    QStringList *deaths;
    QString name;
};

} // namespace

class TestPropertyStruct : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void staticMembersFollowTheSchema();
    void baseSchemaFieldsComeFirst();
    void dynamicMembersKeepOrderOfAddition();
    void duplicateMemberIsRefused();
    void memberLookupErrors();
    void valueEquals();
};

void TestPropertyStruct::staticMembersFollowTheSchema()
{
    Shape shape;
    QCOMPARE(shape.memberNames(), QStringList({"width", "label"}));
    QCOMPARE(shape.member(QStringLiteral("label")), &shape.label);
    // Names are case-sensitive, and member answers an unknown one with null instead of raising.
    QCOMPARE(shape.member(QStringLiteral("Label")), nullptr);
    QCOMPARE(shape.prototype(), nullptr);
    QCOMPARE(shape.schema().entries().at(1).flags, PropertyFieldFlags(PropertyFieldFlag::OmitAgainstPrototype));
    // The schema finds the field, the object passed in supplies the address.
    QCOMPARE(shape.schema().member(QStringLiteral("width"), &shape), &shape.width);
    QCOMPARE(shape.schema().member(QStringLiteral("none"), &shape), nullptr);
    QCOMPARE(shape.label.parent(), &shape);

    RecordingPropertyVisitor visitor;
    shape.accept(&visitor);
    QCOMPARE(visitor.visits, QStringList({"Struct", "Int", "String"}));
}

void TestPropertyStruct::baseSchemaFieldsComeFirst()
{
    Box box;
    QCOMPARE(box.memberNames(), QStringList({"width", "label", "depth"}));
    QStringList visited;
    box.forEachMember([&](const QString &name, Property *member) {
        visited << name;
        // A failing QCOMPARE returns from the lambda only, so the walk over the remaining members
        // goes on.
        QCOMPARE(box.member(name), member);
    });
    QCOMPARE(visited, box.memberNames());
    // ownEntries leaves the inherited fields out: of the three members only 'depth' counts. The
    // base is linked by address, not copied.
    QCOMPARE(box.schema().ownEntries().size(), 1);
    QCOMPARE(box.schema().baseSchema(), &box.Shape::schema());

    // A name given twice finds its later entry.
    const PropertyStructSchema twice({field(&Box::depth, QStringLiteral("width"))}, &box.Shape::schema());
    QCOMPARE(twice.names(), QStringList({"width", "label", "width"}));
    QCOMPARE(twice.member(QStringLiteral("width"), &box), &box.depth);
}

void TestPropertyStruct::dynamicMembersKeepOrderOfAddition()
{
    // Declared outside the block, because the members write to it while the struct is being
    // destroyed.
    QStringList deaths;
    {
        PropertyStructDynamic dynamic(nullptr);
        auto *zebra = dynamic.addMember(QStringLiteral("zebra"), new Mortal(&deaths, QStringLiteral("zebra")));
        dynamic.addMember(QStringLiteral("apple"), new Mortal(&deaths, QStringLiteral("apple")));
        dynamic.addMember(QStringLiteral("mango"), new Mortal(&deaths, QStringLiteral("mango")));
        QCOMPARE(dynamic.memberNames(), QStringList({"zebra", "apple", "mango"}));
        QCOMPARE(zebra->parent(), &dynamic);
        QStringList visited;
        dynamic.forEachMember([&](const QString &name, Property *) { visited << name; });
        QCOMPARE(visited, dynamic.memberNames());
    }
    // Members die in order of name, although they are listed and visited in order of addition. No
    // entry ends in ' with parent', so the struct clears the parent link before it deletes a
    // member.
    QCOMPARE(deaths, QStringList({"apple", "mango", "zebra"}));
}

void TestPropertyStruct::duplicateMemberIsRefused()
{
    GProject project;
    auto *first = project.addMember(QStringLiteral("x"), new PropertyInt(&project, 1));
    // Lives on the stack, so a refused addMember must neither adopt nor delete it; the null parent
    // at the end confirms that it was left alone.
    PropertyInt second(&project, 2);
    try {
        project.addMember(QStringLiteral("x"), &second);
        QFAIL("no error raised");
    } catch (const ErrorAlreadyExists &error) {
        QCOMPARE(error.text(), QStringLiteral("property 'x' already exists in struct 'GProject'"));
    }
    QCOMPARE(project.member(QStringLiteral("x")), first);
    // The project brings 'preset_collections' along itself, ahead of members added later.
    QCOMPARE(project.memberNames(), QStringList({"preset_collections", "x"}));
    QCOMPARE(second.parent(), nullptr);
}

void TestPropertyStruct::memberLookupErrors()
{
    Shape shape;
    // requireMember and typedMember raise where member would return null.
    QCOMPARE(shape.requireMember(QStringLiteral("width")), &shape.width);
    QCOMPARE(shape.typedMember<PropertyString>(QStringLiteral("label")), &shape.label);
    try {
        shape.requireMember(QStringLiteral("depth"));
        QFAIL("no error raised");
    } catch (const ErrorDoesNotExist &error) {
        QCOMPARE(error.text(), QStringLiteral("requested undefined property 'depth'"));
    }
    // A missing name is reported as missing whatever type was asked for; the type conflict is kept
    // for a member that exists but is of another class.
    QVERIFY_THROWS_EXCEPTION(ErrorDoesNotExist, shape.typedMember<PropertyInt>(QStringLiteral("depth")));
    try {
        shape.typedMember<PropertyInt>(QStringLiteral("label"));
        QFAIL("no error raised");
    } catch (const ErrorDoesNotExist &) {
        QFAIL("wrong kind");
    } catch (const ErrorTypeConflict &error) {
        QCOMPARE(error.text(), QStringLiteral("requested property 'label' has wrong type"));
    }
}

void TestPropertyStruct::valueEquals()
{
    Shape a, b;
    QVERIFY(a.valueEquals(b));
    b.width.assignValue(5);
    QVERIFY(!a.valueEquals(b));
    // a still holds its initial width 1 and empty label, just as a fresh Look does, so the class
    // alone makes the difference.
    QVERIFY(!a.valueEquals(Look())); // same members, other class
    // Deriving from Shape is not enough either: the classes have to match.
    QVERIFY(!a.valueEquals(Box()));
    QVERIFY(!a.valueEquals(a.width));

    PropertyStructDynamic x(nullptr), y(nullptr);
    x.addMember(QStringLiteral("n"), new PropertyInt(nullptr, 1));
    // One member against none: the counts already differ.
    QVERIFY(!x.valueEquals(y));
    y.addMember(QStringLiteral("m"), new PropertyInt(nullptr, 1));
    QVERIFY(!x.valueEquals(y)); // same count, no member of that name
    PropertyStructDynamic z(nullptr);
    z.addMember(QStringLiteral("n"), new PropertyInt(nullptr, 1));
    // Dynamic structs are equal when names and values agree, even though the member objects are
    // distinct.
    QVERIFY(x.valueEquals(z));

    // A member that cannot compare makes the struct unequal even to itself.
    PropertyStructDynamic blob(nullptr);
    blob.addMember(QStringLiteral("bytes"), new PropertyByteArray(nullptr));
    QVERIFY(!blob.valueEquals(blob));
}

QTEST_GUILESS_MAIN(TestPropertyStruct)
#include "tst_propertystruct.moc"
