/*
 * Exercises the building of struct members from property descriptions. AllKinds holds one
 * description of each supported kind and lists them in a fixed order; a project built from that
 * list must yield members of the matching classes, in the same order and with the described
 * defaults. Further tests cover an empty list, descriptions that make the construction fail, and
 * the way a preset description keeps its own member descriptions.
 */
#include "framework/core/erroralreadyexists.h"
#include "framework/core/errordoesnotexist.h"
#include "framework/properties/gproject.h"
#include "framework/properties/propertybool.h"
#include "framework/properties/propertycolor.h"
#include "framework/properties/propertydescriptionenum.h"
#include "framework/properties/propertydescriptionpreset.h"
#include "framework/properties/propertydescriptionreference.h"
#include "framework/properties/propertydescriptionstring.h"
#include "framework/properties/propertydescriptionvalue.h"
#include "framework/properties/propertydouble.h"
#include "framework/properties/propertyenum.h"
#include "framework/properties/propertyfilename.h"
#include "framework/properties/propertyint.h"
#include "framework/properties/propertypointf.h"
#include "framework/properties/propertypreset.h"
#include "framework/properties/propertyreference.h"
#include "framework/properties/propertysizef.h"
#include "framework/properties/propertystring.h"
#include "framework/properties/propertyunsignedint.h"
#include "framework/properties/propertyunsignedlonglong.h"
#include "framework/properties/propertyvector3d.h"
#include "tests/support/recordingpropertyvisitor.h"

#include <QtTest>

namespace {

// Descriptions of every kind the factory can turn into a member.
struct AllKinds
{
    // Has to precede outline, which takes its address. It is left out of list(), because a preset
    // description cannot become a struct member itself.
    PropertyDescriptionPreset pen{QStringLiteral("pen"), QString()};
    // The element passed here is the first one and serves as the default value.
    PropertyDescriptionEnum speed{QStringLiteral("speed"), QString(), QString(),
                                  PropertyEnumElement(QStringLiteral("Slow"), QStringLiteral("slow"))};
    PropertyDescriptionReference outline{&pen, QStringLiteral("outline"), QString(), QString()};
    PropertyDescriptionBool visible{QStringLiteral("visible"), QString(), QString(), true};
    PropertyDescriptionColor colour{QStringLiteral("colour"), QString(), QString(), QColor(1, 2, 3)};
    PropertyDescriptionDouble scale{QStringLiteral("scale"), QString(), QString(), 0.5};
    PropertyDescriptionFilename file{QStringLiteral("file"), QString(), QString(), GFileName(QStringLiteral("/a"))};
    PropertyDescriptionInt count{QStringLiteral("count"), QString(), QString(), -4};
    PropertyDescriptionPointF origin{QStringLiteral("origin"), QString(), QString(), QPointF(1, 2)};
    PropertyDescriptionSizeF size{QStringLiteral("size"), QString(), QString(), QSizeF(3, 4)};
    // Unlike its neighbours this one takes name, label and tool tip but no default; a test sets
    // that through setDefaultValue.
    PropertyDescriptionString title{QStringLiteral("title"), QStringLiteral("Title"), QStringLiteral("tip")};
    PropertyDescriptionUnsignedInt id{QStringLiteral("id"), QString(), QString(), 7u};
    // 2 to the power of 40 does not fit into 32 bits: cut down to them it would become 0, so a
    // narrowing on the way to the member would show.
    PropertyDescriptionUnsignedLongLong bytes{QStringLiteral("bytes"), QString(), QString(), 1ull << 40};
    PropertyDescriptionVector3D axis{QStringLiteral("axis"), QString(), QString(), QVector3D(0, 0, 1)};

    // The pointers lead into this object, which must therefore outlive whatever is built from
    // them. The order given here is the member order the tests expect.
    QList<PropertyDescription *> list()
    {
        return {&speed, &outline, &visible, &colour, &scale, &file, &count,
                &origin, &size, &title, &id, &bytes, &axis};
    }
};

} // namespace

class TestPropertyStructFactory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void buildsEveryKindWithItsDefault();
    void emptyDescriptionList();
    void refusedDescriptionsBuildNoStruct_data();
    void refusedDescriptionsBuildNoStruct();
    void presetDescriptionMembers();
};

void TestPropertyStructFactory::buildsEveryKindWithItsDefault()
{
    // Declared before the project so that the descriptions are still there when the project's
    // members are destroyed.
    AllKinds kinds;
    // Set before the project is built, so that the member can start out with it.
    kinds.title.setDefaultValue(QStringLiteral("untitled"));
    GProject project(kinds.list());
    // The described members come first, and the project's own 'preset_collections' follows them.
    QCOMPARE(project.memberNames(),
             QStringList({"speed", "outline", "visible", "colour", "scale", "file", "count", "origin", "size", "title",
                          "id", "bytes", "axis", "preset_collections"}));
    QCOMPARE(project.typedMember<PropertyEnum>(QStringLiteral("speed"))->value().name(), QStringLiteral("slow"));
    // A reference has no plain default; it starts with a preset made from the description it
    // refers to.
    QCOMPARE(project.typedMember<PropertyReference>(QStringLiteral("outline"))->value()->description(), &kinds.pen);
    QCOMPARE(project.typedMember<PropertyBool>(QStringLiteral("visible"))->value(), true);
    QCOMPARE(project.typedMember<PropertyColor>(QStringLiteral("colour"))->value(), QColor(1, 2, 3));
    QCOMPARE(project.typedMember<PropertyDouble>(QStringLiteral("scale"))->value(), 0.5);
    QCOMPARE(project.typedMember<PropertyFilename>(QStringLiteral("file"))->value(), GFileName(QStringLiteral("/a")));
    QCOMPARE(project.typedMember<PropertyInt>(QStringLiteral("count"))->value(), -4);
    QCOMPARE(project.typedMember<PropertyPointF>(QStringLiteral("origin"))->value(), QPointF(1, 2));
    QCOMPARE(project.typedMember<PropertySizeF>(QStringLiteral("size"))->value(), QSizeF(3, 4));
    QCOMPARE(project.typedMember<PropertyString>(QStringLiteral("title"))->value(), QStringLiteral("untitled"));
    QCOMPARE(project.typedMember<PropertyUnsignedInt>(QStringLiteral("id"))->value(), 7u);
    QCOMPARE(project.typedMember<PropertyUnsignedLongLong>(QStringLiteral("bytes"))->value(), 1ull << 40);
    QCOMPARE(project.typedMember<PropertyVector3D>(QStringLiteral("axis"))->value(), QVector3D(0, 0, 1));
    // Covers 'preset_collections' as well, since memberNames lists it too.
    for (const QString &name : project.memberNames()) {
        QCOMPARE(project.member(name)->project(), &project);
        QCOMPARE(project.member(name)->parent(), &project);
    }

    RecordingPropertyVisitor visitor;
    project.accept(&visitor);
    // The visits follow the member order. The preset held by the reference is not descended into,
    // since 'Bool' comes straight after 'Reference', and the closing 'List' belongs to
    // 'preset_collections'.
    QCOMPARE(visitor.visits, QStringList({"Project", "Enum", "Reference", "Bool", "Color", "Double", "Filename", "Int",
                                          "PointF", "SizeF", "String", "UnsignedInt", "UnsignedLongLong", "Vector3D",
                                          "List"}));
}

void TestPropertyStructFactory::emptyDescriptionList()
{
    // An empty list is valid and simply gives a struct without members.
    PropertyStructDynamic empty(nullptr, {});
    QVERIFY(empty.memberNames().isEmpty());
}

// Each row picks the description to append and the exact message it must provoke. The column names
// are repeated as strings or variable names in the test function and have to stay in step with it.
void TestPropertyStructFactory::refusedDescriptionsBuildNoStruct_data()
{
    QTest::addColumn<bool>("presetInside");
    QTest::addColumn<QString>("message");
    QTest::newRow("preset description")
        << true << QStringLiteral("PropertyStruct may not contain a preset property");
    QTest::newRow("repeated name")
        << false << QStringLiteral("property 'count' already exists in struct 'PropertyStructDynamic'");
}

// The members built before the refused description go with the struct
// (a leak checker would report them otherwise).
void TestPropertyStructFactory::refusedDescriptionsBuildNoStruct()
{
    QFETCH(bool, presetInside);
    AllKinds kinds;
    // Shares the name 'count' with a description already in the list, but is a separate object
    // with another default.
    PropertyDescriptionInt repeated(QStringLiteral("count"), QString(), QString(), 1);
    QList<PropertyDescription *> list = kinds.list();
    // Appending at the end means that 13 members exist by the time the construction fails. The
    // cast gives both branches of the conditional a common type, as pointers to two unrelated
    // derived classes would not have one.
    list.append(presetInside ? static_cast<PropertyDescription *>(&kinds.pen) : &repeated);
    try {
        // The constructor itself raises, so no object comes into being and its destructor does not
        // run.
        PropertyStructDynamic refused(nullptr, list);
        QFAIL("no error raised");
    } catch (const Error &error) {
        QTEST(error.text(), "message");
        // Separates the two causes by class: a repeated name raises ErrorAlreadyExists, a preset
        // description some other kind of Error.
        QCOMPARE(dynamic_cast<const ErrorAlreadyExists *>(&error) != nullptr, !presetInside);
    }
}

void TestPropertyStructFactory::presetDescriptionMembers()
{
    PropertyDescriptionPreset pen(QStringLiteral("pen"), QStringLiteral("tip"));
    // 'pen' is the type name, as the messages below show. The name and label that other
    // descriptions carry stay empty here.
    QVERIFY(pen.name().isEmpty());
    QVERIFY(pen.label().isEmpty());
    QCOMPARE(pen.toolTip(), QStringLiteral("tip"));
    auto *width = new PropertyDescriptionInt(QStringLiteral("width"), QString(), QString(), 1);
    pen.addProperty(width);
    // Lives on the stack, so the refused call must leave it with the test.
    PropertyDescriptionInt twin(QStringLiteral("width"), QString(), QString(), 2);
    try {
        pen.addProperty(&twin);
        QFAIL("no error raised");
    } catch (const ErrorAlreadyExists &error) {
        QCOMPARE(error.text(), QStringLiteral("property 'width' already exists in preset 'pen'"));
    }
    // The refused twin left no trace, and lookup still gives the first description.
    QCOMPARE(pen.memberDescriptions(), QList<PropertyDescription *>({width}));
    QCOMPARE(pen.property(QStringLiteral("width")), width);
    try {
        // Lookup is case-sensitive and raises for an unknown name instead of returning null.
        pen.property(QStringLiteral("Width"));
        QFAIL("no error raised");
    } catch (const ErrorDoesNotExist &error) {
        QCOMPARE(error.text(), QStringLiteral("property 'Width' does not exist in preset 'pen'"));
    }
}

QTEST_GUILESS_MAIN(TestPropertyStructFactory)
#include "tst_propertystructfactory.moc"
