/*
 * Exercises a property that refers to a shared preset: what it holds at the start, which presets
 * it accepts, and when an edit reaches the undo stack. The Fixture supplies a reference
 * description bound to one preset description, plus a second preset description of the same type
 * name to provoke a mismatch. Presets are compared by identity throughout, both for the held value
 * and for the description behind it.
 */
#include "framework/core/errortypeconflict.h"
#include "framework/properties/gproject.h"
#include "framework/properties/gundostack.h"
#include "framework/properties/propertydescriptionpreset.h"
#include "framework/properties/propertydescriptionreference.h"
#include "framework/properties/propertydescriptionvalue.h"
#include "framework/properties/propertypreset.h"
#include "framework/properties/propertyreference.h"
#include "framework/properties/propertystring.h"

#include <QtTest>

namespace {

struct Fixture
{
    // Gives pen one member, so that a preset built from it can be told from one built from the
    // empty otherPen.
    Fixture()
    {
        pen.addProperty(new PropertyDescriptionInt(QStringLiteral("width"), QString(), QString(), 3));
    }

    QSharedPointer<PropertyPreset> preset(PropertyDescriptionPreset *type)
    {
        return QSharedPointer<PropertyPreset>::create(&project, type);
    }

    PropertyDescriptionPreset pen{QStringLiteral("pen"), QString()};
    PropertyDescriptionPreset otherPen{QStringLiteral("pen"), QString()};
    // Points to pen, which therefore has to be declared earlier.
    PropertyDescriptionReference description{&pen, QStringLiteral("outline"), QString(), QString()};
    GProject project;
};

} // namespace

class TestPropertyReference : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsWithAnonymousPreset();
    void setValueChecksThePreset();
    void samePresetPushesNothing();
};

void TestPropertyReference::startsWithAnonymousPreset()
{
    Fixture f;
    PropertyReference reference(&f.project, &f.description);
    // No preset was supplied, so the property made one itself from the description its own
    // description refers to.
    const QSharedPointer<PropertyPreset> held = reference.value();
    QVERIFY(held);
    QVERIFY(!held->hasName());
    QCOMPARE(held->description(), &f.pen);
    QCOMPARE(held->dataStruct()->memberNames(), QStringList({"width"}));
    QVERIFY(!reference.isComparable());
    QCOMPARE(reference.description(), &f.description);
}

void TestPropertyReference::setValueChecksThePreset()
{
    Fixture f;
    PropertyReference reference(&f.project, &f.description);
    const QSharedPointer<PropertyPreset> before = reference.value();
    // NULL raises a plain Error, not a type conflict, so the more specific handler comes first and
    // fails the test.
    try {
        reference.setValue(QSharedPointer<PropertyPreset>(), QStringLiteral("set"));
        QFAIL("no error raised");
    } catch (const ErrorTypeConflict &) {
        QFAIL("wrong kind");
    } catch (const Error &error) {
        QCOMPARE(error.text(), QStringLiteral("reference property may not be set to NULL"));
    }
    // Another description object, though of the same type name.
    try {
        reference.setValue(f.preset(&f.otherPen), QStringLiteral("set"));
        QFAIL("no error raised");
    } catch (const ErrorTypeConflict &error) {
        QCOMPARE(error.text(), QStringLiteral("cannot assign type 'pen' to reference property of type 'pen'"));
    }
    // Both refusals happen before anything is changed or pushed.
    QCOMPARE(reference.value(), before);
    QCOMPARE(f.project.undoStack()->count(), 0);

    const QSharedPointer<PropertyPreset> fitting = f.preset(&f.pen);
    reference.setValue(fitting, QStringLiteral("set"));
    QCOMPARE(reference.value(), fitting);
    f.project.undoStack()->undo();
    // Undo brings back the very same preset object, not an equal copy.
    QCOMPARE(reference.value(), before);
}

void TestPropertyReference::samePresetPushesNothing()
{
    Fixture f;
    PropertyReference reference(&f.project, &f.description);
    // Setting the preset already held is no change, so no command is recorded.
    reference.setValue(reference.value(), QStringLiteral("set"));
    QCOMPARE(f.project.undoStack()->count(), 0);
}

QTEST_GUILESS_MAIN(TestPropertyReference)
#include "tst_propertyreference.moc"
