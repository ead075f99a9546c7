/*
 * Tests enum properties together with the description that lists their permitted elements and
 * default. An element has a name, a text and an integer; lookup goes by name, while membership
 * needs both name and text to match. setValue refuses anything that is not an element and leaves
 * the property and undo stack unchanged, whereas assignValue takes it unchecked. A property refers
 * to its description, so the tests declare the description first and it outlives the property.
 */
#include "framework/core/errordoesnotexist.h"
#include "framework/core/errortypeconflict.h"
#include "framework/properties/gproject.h"
#include "framework/properties/gundostack.h"
#include "framework/properties/propertydescriptionenum.h"
#include "framework/properties/propertyenum.h"

#include <QtTest>

namespace {

// The integer can be varied to make an entry that has the same name and text as another but a
// different number.
PropertyEnumElement fast(int value = 1)
{
    return PropertyEnumElement(QStringLiteral("Fast"), QStringLiteral("fast"), value);
}

} // namespace

class TestPropertyEnum : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void elements();
    void elementLookup();
    void setValueAcceptsOnlyElements_data();
    void setValueAcceptsOnlyElements();
    void defaultWithoutNameIsNoElement();
};

void TestPropertyEnum::elements()
{
    PropertyDescriptionEnum description(QStringLiteral("speed"), QStringLiteral("Speed"), QString(), fast());
    description.addElement(QStringLiteral("Slow"), QStringLiteral("slow"));
    // The list does not drop duplicates: this becomes a third entry, while a lookup of "fast"
    // still finds the first with its 1 and not the 9.
    description.addElement(fast(9));
    const QList<PropertyEnumElement> elements = description.elements();
    QCOMPARE(elements.size(), 3);
    QCOMPARE(elements.at(0).value(), 1);
    // An element created without an integer gets -1.
    QCOMPARE(elements.at(1).value(), -1);
    QCOMPARE(description.element(QStringLiteral("fast")).value(), 1); // the first of two equal entries
    QCOMPARE(PropertyEnumElement().value(), -1);
}

void TestPropertyEnum::elementLookup()
{
    PropertyDescriptionEnum description(QStringLiteral("speed"), QString(), QString(), fast());
    description.addElement(QStringLiteral("Slow"), QStringLiteral("slow"));
    try {
        // "Slow" is the element's text and "slow" its name. Since the lookup takes names and
        // respects case, it must fail.
        description.element(QStringLiteral("Slow"));
        QFAIL("no error raised");
    } catch (const ErrorDoesNotExist &error) {
        QCOMPARE(error.text(), QStringLiteral("Enumeration type 'speed' does not have 'Slow' element"));
    }
    QVERIFY_THROWS_EXCEPTION(ErrorDoesNotExist, description.setDefaultElement(QStringLiteral("Slow")));
    // The failed call above must leave the old default in place.
    QCOMPARE(description.defaultValue(), fast());
    description.setDefaultElement(QStringLiteral("slow"));
    QCOMPARE(description.defaultValue().text(), QStringLiteral("Slow"));

    GProject project;
    PropertyEnum property(&project, &description);
    // The property starts with the default that the description holds when the property is
    // created, here the one set just before.
    QCOMPARE(property.value().name(), QStringLiteral("slow"));
    QCOMPARE(property.description(), &description);
}

void TestPropertyEnum::setValueAcceptsOnlyElements_data()
{
    QTest::addColumn<PropertyEnumElement>("element");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("another element") << PropertyEnumElement(QStringLiteral("Slow"), QStringLiteral("slow")) << true;
    // The integer 42 does not match the listed entry's -1, but membership ignores it. In the next
    // row the name matches and the text does not, which is enough for a refusal.
    QTest::newRow("differs only in its integer") << PropertyEnumElement(QStringLiteral("Slow"), QStringLiteral("slow"), 42)
                                                 << true;
    QTest::newRow("known name with another text") << PropertyEnumElement(QStringLiteral("SLOW"), QStringLiteral("slow"))
                                                  << false;
    QTest::newRow("unknown element") << PropertyEnumElement(QStringLiteral("Warp"), QStringLiteral("warp")) << false;
}

void TestPropertyEnum::setValueAcceptsOnlyElements()
{
    QFETCH(PropertyEnumElement, element);
    QFETCH(bool, accepted);
    PropertyDescriptionEnum description(QStringLiteral("speed"), QString(), QString(), fast());
    description.addElement(QStringLiteral("Slow"), QStringLiteral("slow"));
    GProject project;
    PropertyEnum property(&project, &description);
    if (accepted) {
        property.setValue(element, QStringLiteral("set"));
        QCOMPARE(property.value(), element);
        QCOMPARE(project.undoStack()->count(), 1);
        return;
    }
    try {
        property.setValue(element, QStringLiteral("set"));
        QFAIL("no error raised");
    } catch (const ErrorTypeConflict &error) {
        QCOMPARE(error.text(), QStringLiteral("%1 (%2) is not an element of enum speed").arg(element.name(), element.text()));
    }
    // The check comes before any change, so a refused value leaves neither a new value nor an undo
    // step.
    QCOMPARE(property.value(), fast());
    QCOMPARE(project.undoStack()->count(), 0);
    property.assignValue(element); // readers are not checked
    QCOMPARE(property.value(), element);
}

void TestPropertyEnum::defaultWithoutNameIsNoElement()
{
    PropertyDescriptionEnum description(QStringLiteral("speed"), QString(), QString(),
                                        PropertyEnumElement(QStringLiteral("None"), QString()));
    // A default with an empty name is not entered in the list, so the description starts with no
    // elements at all.
    QVERIFY(description.elements().isEmpty());
    GProject project;
    PropertyEnum property(&project, &description);
    // Setting the property to the value it already has still throws. The membership check is thus
    // not skipped for an equal value.
    QVERIFY_THROWS_EXCEPTION(ErrorTypeConflict, property.setValue(property.value(), QStringLiteral("set")));
}

QTEST_GUILESS_MAIN(TestPropertyEnum)
#include "tst_propertyenum.moc"
