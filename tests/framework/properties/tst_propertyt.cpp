/*
 * Exercises the value properties built on one common template: when a new value counts as a
 * change, what an edit pushes onto the undo stack, how two properties compare, and which visitor
 * method each leaf calls. The central table runs probes, closures that write one value through
 * assignValue and another through setValue on fresh properties and report announcements and pushed
 * commands. An equal value must leave all of these at 0, a different one must raise each to 1. The
 * remaining tests cover NaN, a missing project and element counts.
 */
#include "framework/properties/gcircle.h"
#include "framework/properties/gpolygonf.h"
#include "framework/properties/gproject.h"
#include "framework/properties/gundostack.h"
#include "framework/properties/propertybool.h"
#include "framework/properties/propertybytearray.h"
#include "framework/properties/propertycolor.h"
#include "framework/properties/propertydescriptionenum.h"
#include "framework/properties/propertydescriptionpreset.h"
#include "framework/properties/propertydescriptionreference.h"
#include "framework/properties/propertydouble.h"
#include "framework/properties/propertyenum.h"
#include "framework/properties/propertyfilename.h"
#include "framework/properties/propertyint.h"
#include "framework/properties/propertyintlist.h"
#include "framework/properties/propertypointf.h"
#include "framework/properties/propertypreset.h"
#include "framework/properties/propertyreference.h"
#include "framework/properties/propertysizef.h"
#include "framework/properties/propertystring.h"
#include "framework/properties/propertystringlist.h"
#include "framework/properties/propertyunsignedint.h"
#include "framework/properties/propertyunsignedlonglong.h"
#include "framework/properties/propertyvector3d.h"
#include "tests/support/changecounter.h"
#include "tests/support/recordingpropertyvisitor.h"

#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>

namespace {

// The three kinds without a leaf class of their own.
class RectProperty : public PropertyT<QRectF>
{
public:
    using PropertyT::PropertyT;
    // The constructors are inherited from the template; the dispatch to the matching visit method
    // is what a leaf has to add.
    void accept(PropertyVisitor *visitor) override { visitor->visitRectF(this); }
};

class CircleProperty : public PropertyT<GCircle>
{
public:
    using PropertyT::PropertyT;
    void accept(PropertyVisitor *visitor) override { visitor->visitCircle(this); }
};

class PolygonProperty : public PropertyT<GPolygonF>
{
public:
    using PropertyT::PropertyT;
    void accept(PropertyVisitor *visitor) override { visitor->visitPolygonF(this); }
};

// What one assignValue and one setValue from `initial` to `next` did:
// announcements of the assigned property, commands pushed, announcements of
// the edited property.
using Probe = std::function<QList<int>()>;

// Returns a closure instead of running at once, so that the work happens inside the test function
// and not while the table is filled. Both values share the type V, hence the spelled-out QString
// and QStringList arguments in the rows. V need not be the leaf's own value type: the file name
// rows pass a QString and rely on its conversion.
template<typename Leaf, typename V>
Probe probe(V initial, V next)
{
    // Captures by copy, because the closure runs after the arguments are gone. A new project per
    // run gives an undo stack that starts empty.
    return [=] {
        GProject project;
        Leaf assigned(&project, initial);
        Leaf edited(&project, initial);
        // Created after the properties, so that it counts only what the two writes below announce.
        ChangeCounter counter({&assigned, &edited});
        // The direct write announces but records nothing, so the one command a change produces
        // comes from setValue alone.
        assigned.assignValue(next);
        edited.setValue(next, QStringLiteral("edit"));
        return QList<int>{counter.changes(&assigned), int(project.undoStack()->count()), counter.changes(&edited)};
    };
}

// An enum property is constructed from a description rather than a value, so the general probe
// does not fit. The start value is the description's first element, 'fast' with the integer 1.
Probe enumProbe(const PropertyEnumElement &next)
{
    return [=] {
        GProject project;
        // The properties keep referring to the description, so it is declared first and destroyed
        // last.
        PropertyDescriptionEnum description(QStringLiteral("mode"), QString(), QString(),
                                            PropertyEnumElement(QStringLiteral("Fast"), QStringLiteral("fast"), 1));
        description.addElement(QStringLiteral("Slow"), QStringLiteral("slow"));
        PropertyEnum assigned(&project, &description);
        PropertyEnum edited(&project, &description);
        ChangeCounter counter({&assigned, &edited});
        assigned.assignValue(next);
        edited.setValue(next, QStringLiteral("edit"));
        return QList<int>{counter.changes(&assigned), int(project.undoStack()->count()), counter.changes(&edited)};
    };
}

// Like enumProbe this needs a description, and it also has to replace the anonymous preset that
// each reference starts with. held and twin are built alike, so only their identity tells them
// apart.
Probe referenceProbe(bool samePreset)
{
    return [=] {
        GProject project;
        PropertyDescriptionPreset presetType(QStringLiteral("pen"), QString());
        PropertyDescriptionReference description(&presetType, QStringLiteral("pen"), QString(), QString());
        auto held = QSharedPointer<PropertyPreset>::create(&project, &presetType);
        auto twin = QSharedPointer<PropertyPreset>::create(&project, &presetType);
        PropertyReference assigned(&project, &description);
        PropertyReference edited(&project, &description);
        // Both start from held. These writes come before the counter exists and bypass the undo
        // stack, so they do not show in the result.
        assigned.assignValue(held);
        edited.assignValue(held);
        ChangeCounter counter({&assigned, &edited});
        const QSharedPointer<PropertyPreset> next = samePreset ? held : twin;
        assigned.assignValue(next);
        edited.setValue(next, QStringLiteral("edit"));
        return QList<int>{counter.changes(&assigned), int(project.undoStack()->count()), counter.changes(&edited)};
    };
}

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

} // namespace

// Test data columns store their values through Qt's metatype system, which has to know the type.
// The macro belongs at global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(Probe)

class TestPropertyT : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void equalityRules_data();
    void equalityRules();
    void nanChangesEveryTime();
    void valueEquals_data();
    void valueEquals();
    void unchangedValueLeavesStackAlone();
    void editWithoutProjectRaises();
    void leavesDispatchToTheirVisit();
    void valueCounts();
};

// Each row gives a start value, a new value and whether writing the second over the first is a
// change. Scalars, strings and lists compare exactly, while coordinates in points, sizes,
// rectangles and polygons are compared with a tolerance.
void TestPropertyT::equalityRules_data()
{
    QTest::addColumn<Probe>("probe");
    QTest::addColumn<bool>("changes");

    QTest::newRow("int equal") << probe<PropertyInt>(1, 1) << false;
    QTest::newRow("int differs") << probe<PropertyInt>(1, 2) << true;
    QTest::newRow("unsigned int equal") << probe<PropertyUnsignedInt>(5u, 5u) << false;
    QTest::newRow("unsigned long long differs in high bits")
        << probe<PropertyUnsignedLongLong>(1ull << 40, (1ull << 40) + 1) << true;
    QTest::newRow("bool differs") << probe<PropertyBool>(true, false) << true;
    // In floating-point comparison -0.0 equals 0.0, so the sign of zero alone is no change.
    QTest::newRow("double minus zero equals zero") << probe<PropertyDouble>(0.0, -0.0) << false;
    // The step of 1e-15 is larger than the spacing of doubles near 1, about 2.2e-16, so the sum is
    // a different number. The tolerance used for points would have swallowed it.
    QTest::newRow("double compares exactly") << probe<PropertyDouble>(1.0, 1.0 + 1e-15) << true;
    QTest::newRow("string is case-sensitive") << probe<PropertyString>(QString("a"), QString("A")) << true;
    QTest::newRow("string equal") << probe<PropertyString>(QString("a"), QString("a")) << false;
    QTest::newRow("string list order matters")
        << probe<PropertyStringList>(QStringList{"a", "b"}, QStringList{"b", "a"}) << true;
    QTest::newRow("string list equal") << probe<PropertyStringList>(QStringList{"a"}, QStringList{"a"}) << false;
    QTest::newRow("int list equal") << probe<PropertyIntList>(QList<int>{1, 2}, QList<int>{1, 2}) << false;
    QTest::newRow("int list longer") << probe<PropertyIntList>(QList<int>{1}, QList<int>{1, 2}) << true;
    QTest::newRow("colour equal") << probe<PropertyColor>(QColor(1, 2, 3), QColor(1, 2, 3)) << false;
    // The three-argument colour is opaque, with an alpha of 255 against the 4 given here.
    QTest::newRow("colour alpha differs") << probe<PropertyColor>(QColor(1, 2, 3), QColor(1, 2, 3, 4)) << true;
    // A difference of 1e-13 on a coordinate of 1 lies below the relative limit of 1e-12.
    QTest::newRow("point within relative tolerance")
        << probe<PropertyPointF>(QPointF(1, 2), QPointF(1 + 1e-13, 2)) << false;
    // Next to zero a purely relative test fails, as any difference is large compared with 0. An
    // absolute limit applies there: 1e-13 is still equal, while 2e-12 in the next row is a change.
    QTest::newRow("point near zero within 1e-12") << probe<PropertyPointF>(QPointF(0, 0), QPointF(1e-13, 0)) << false;
    QTest::newRow("point near zero beyond 1e-12") << probe<PropertyPointF>(QPointF(0, 0), QPointF(2e-12, 0)) << true;
    // Neither tolerance helps with NaN: a point with such a coordinate differs even from its own
    // copy.
    QTest::newRow("point with NaN") << probe<PropertyPointF>(QPointF(notANumber, 0), QPointF(notANumber, 0)) << true;
    QTest::newRow("size within tolerance") << probe<PropertySizeF>(QSizeF(3, 4), QSizeF(3, 4 + 1e-13)) << false;
    QTest::newRow("size differs") << probe<PropertySizeF>(QSizeF(3, 4), QSizeF(3, 4.001)) << true;
    QTest::newRow("rectangle within tolerance")
        << probe<RectProperty>(QRectF(1, 1, 2, 2), QRectF(1 + 1e-13, 1, 2, 2)) << false;
    QTest::newRow("rectangle size differs") << probe<RectProperty>(QRectF(1, 1, 2, 2), QRectF(1, 1, 2, 3)) << true;
    QTest::newRow("vector compares exactly")
        << probe<PropertyVector3D>(QVector3D(1, 2, 3), QVector3D(1, 2, 3.0001f)) << true;
    QTest::newRow("vector equal") << probe<PropertyVector3D>(QVector3D(1, 2, 3), QVector3D(1, 2, 3)) << false;
    QTest::newRow("vector with NaN") << probe<PropertyVector3D>(QVector3D(float(notANumber), 0, 0), QVector3D(float(notANumber), 0, 0)) << true;
    // A circle mixes both rules. The radius is compared exactly, so 1e-15 is a change, while the
    // centre in the next row tolerates 1e-13.
    QTest::newRow("circle radius exact")
        << probe<CircleProperty>(GCircle(QPointF(0, 0), 1.0), GCircle(QPointF(0, 0), 1.0 + 1e-15)) << true;
    QTest::newRow("circle centre fuzzy")
        << probe<CircleProperty>(GCircle(QPointF(1, 1), 2), GCircle(QPointF(1 + 1e-13, 1), 2)) << false;
    QTest::newRow("polygon points fuzzy")
        << probe<PolygonProperty>(GPolygonF(QPolygonF({QPointF(1, 1)})), GPolygonF(QPolygonF({QPointF(1 + 1e-13, 1)})))
        << false;
    // One point against none: the tolerance applies only where the point counts agree.
    QTest::newRow("polygon with another point count")
        << probe<PolygonProperty>(GPolygonF(QPolygonF({QPointF(1, 1)})), GPolygonF()) << true;
    QTest::newRow("file name equal") << probe<PropertyFilename>(QString("/a"), QString("/a")) << false;
    QTest::newRow("file name differs") << probe<PropertyFilename>(QString("/a"), QString("/b")) << true;
    // The element matches the start value in its names and differs only in the integer, 7 against
    // 1, which does not take part in the comparison.
    QTest::newRow("enum element differing only in integer")
        << enumProbe(PropertyEnumElement(QStringLiteral("Fast"), QStringLiteral("fast"), 7)) << false;
    QTest::newRow("enum element of another name")
        << enumProbe(PropertyEnumElement(QStringLiteral("Slow"), QStringLiteral("slow"))) << true;
    // References compare by identity: the same preset is no change, an identically built one is.
    QTest::newRow("reference to the same preset") << referenceProbe(true) << false;
    QTest::newRow("reference to an identical other preset") << referenceProbe(false) << true;
}

void TestPropertyT::equalityRules()
{
    QFETCH(Probe, probe);
    QFETCH(bool, changes);
    const int expected = changes ? 1 : 0;
    // The three numbers must agree: a change means one announcement, one command and one
    // announcement, and no change means none of them.
    QCOMPARE(probe(), QList<int>({expected, expected, expected}));
}

// NaN is unequal to itself, so writing it over itself passes the equality test as a change on
// every call: two direct writes give two announcements, and two edits give two announcements and
// two commands.
void TestPropertyT::nanChangesEveryTime()
{
    GProject project;
    PropertyDouble assigned(&project, notANumber);
    PropertyDouble edited(&project, notANumber);
    ChangeCounter counter({&assigned, &edited});
    assigned.assignValue(notANumber);
    assigned.assignValue(notANumber);
    edited.setValue(notANumber, QStringLiteral("edit"));
    edited.setValue(notANumber, QStringLiteral("edit"));
    QCOMPARE(counter.changes(&assigned), 2);
    QCOMPARE(counter.changes(&edited), 2);
    QCOMPARE(project.undoStack()->count(), 2); // NaN != NaN: no merge either
}

// Each row carries a closure that builds its own pair of properties when the row is run, so the
// temporaries and local projects live just long enough for the comparison.
void TestPropertyT::valueEquals_data()
{
    QTest::addColumn<std::function<bool()>>("compare");
    QTest::addColumn<bool>("equal");
    GProject *none = nullptr;
    // The numbers agree, but the property classes differ, and that alone makes them unequal.
    QTest::newRow("int and unsigned int holding 5") << std::function<bool()>([=] {
        return PropertyInt(none, 5).valueEquals(PropertyUnsignedInt(none, 5));
    }) << false;
    // The project a property belongs to has no part in the comparison.
    QTest::newRow("ints of different projects") << std::function<bool()>([] {
        GProject a, b;
        return PropertyInt(&a, 5).valueEquals(PropertyInt(&b, 5));
    }) << true;
    QTest::newRow("ints holding 5 and 6") << std::function<bool()>([=] {
        return PropertyInt(none, 5).valueEquals(PropertyInt(none, 6));
    }) << false;
    QTest::newRow("doubles holding NaN") << std::function<bool()>([=] {
        return PropertyDouble(none, notANumber).valueEquals(PropertyDouble(none, notANumber));
    }) << false;
    QTest::newRow("leaf and plain template instance of one kind") << std::function<bool()>([=] {
        return RectProperty(none, QRectF(0, 0, 1, 1)).valueEquals(RectProperty(none, QRectF(0, 0, 1, 1)));
    }) << true;
    // Calling valueEquals directly compares the bytes, although isComparable is false. The two
    // answers are independent, so code that relies on comparison has to ask isComparable as well.
    QTest::newRow("byte arrays with equal bytes") << std::function<bool()>([=] {
        PropertyByteArray a(none), b(none);
        a.assignValue("x");
        b.assignValue("x");
        return a.valueEquals(b) && !a.isComparable();
    }) << true;
}

void TestPropertyT::valueEquals()
{
    QFETCH(std::function<bool()>, compare);
    QTEST(compare(), "equal");
}

void TestPropertyT::unchangedValueLeavesStackAlone()
{
    GProject project;
    PropertyString text(&project, QStringLiteral("same"));
    // One real edit first, so that the stack holds a command and its clean state sits at index 1
    // rather than at an empty start.
    text.setValue(QStringLiteral("other"), QStringLiteral("edit"));
    project.undoStack()->setClean();
    // Counts from here on, which leaves out the announcement of the edit above.
    ChangeCounter counter({&text});
    text.setValue(QStringLiteral("other"), QStringLiteral("edit"));
    text.assignValue(QStringLiteral("other"));
    QCOMPARE(project.undoStack()->count(), 1);
    // With the count alone, a shift of the current position could go unseen; index and clean state
    // rule that out too.
    QCOMPARE(project.undoStack()->index(), 1);
    QVERIFY(project.undoStack()->isClean());
    QCOMPARE(counter.total(), 0);
}

void TestPropertyT::editWithoutProjectRaises()
{
    PropertyInt orphan(nullptr, 1);
    // Without a project there is no undo stack to record on, so the edit raises before the value
    // is touched. The equality test comes earlier still, which is why the last call passes.
    QVERIFY_THROWS_EXCEPTION(Error, orphan.setValue(2, QStringLiteral("edit")));
    QCOMPARE(orphan.value(), 1);
    orphan.setValue(1, QStringLiteral("edit")); // equal: nothing to record, nothing raised
}

void TestPropertyT::leavesDispatchToTheirVisit()
{
    GProject project;
    PropertyDescriptionEnum enumDescription(QStringLiteral("e"), QString(), QString(), PropertyEnumElement());
    PropertyDescriptionPreset presetType(QStringLiteral("pen"), QString());
    PropertyDescriptionReference referenceDescription(&presetType, QStringLiteral("r"), QString(), QString());
    // Declared after the project and the descriptions, so that the leaves are destroyed before the
    // things they point to.
    std::vector<std::unique_ptr<Property>> leaves;
    leaves.emplace_back(new PropertyBool(&project, false));
    leaves.emplace_back(new PropertyInt(&project, 0));
    leaves.emplace_back(new PropertyUnsignedInt(&project, 0));
    leaves.emplace_back(new PropertyUnsignedLongLong(&project, 0));
    leaves.emplace_back(new PropertyDouble(&project, 0));
    leaves.emplace_back(new PropertyString(&project, QString()));
    leaves.emplace_back(new PropertyStringList(&project, {}));
    leaves.emplace_back(new PropertyIntList(&project, {}));
    leaves.emplace_back(new PropertyColor(&project, QColor()));
    leaves.emplace_back(new PropertyPointF(&project, QPointF()));
    leaves.emplace_back(new PropertySizeF(&project, QSizeF()));
    leaves.emplace_back(new PropertyVector3D(&project, QVector3D()));
    leaves.emplace_back(new PropertyFilename(&project, QString()));
    leaves.emplace_back(new PropertyByteArray(&project));
    leaves.emplace_back(new PropertyEnum(&project, &enumDescription));
    leaves.emplace_back(new PropertyReference(&project, &referenceDescription));
    leaves.emplace_back(new RectProperty(&project, QRectF()));
    leaves.emplace_back(new CircleProperty(&project, GCircle()));
    leaves.emplace_back(new PolygonProperty(&project, GPolygonF()));
    RecordingPropertyVisitor visitor;
    for (const auto &leaf : leaves)
        leaf->accept(&visitor);
    // Depends on the order in which the leaves were added above; a new leaf class needs an entry
    // in both places, at the same position.
    QCOMPARE(visitor.visits, QStringList({"Bool", "Int", "UnsignedInt", "UnsignedLongLong", "Double", "String",
                                          "StringList", "IntList", "Color", "PointF", "SizeF", "Vector3D", "Filename",
                                          "ByteArray", "Enum", "Reference", "RectF", "Circle", "PolygonF"}));
}

void TestPropertyT::valueCounts()
{
    // Counts the elements of the list held, so an empty list gives 0 and not 1 for the property
    // itself.
    QCOMPARE(PropertyStringList(nullptr, {"a", "b", "c"}).valueCount(), 3);
    QCOMPARE(PropertyIntList(nullptr, {}).valueCount(), 0);
}

QTEST_GUILESS_MAIN(TestPropertyT)
#include "tst_propertyt.moc"
