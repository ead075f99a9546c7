/*
 * Exercises a preset collection owned by a project: which names it accepts, what it records for
 * undo, how it finds and removes presets by name, and how a visitor walks it. Each test builds its
 * own Fixture, whose project holds one collection bound to one preset description. Presets enter
 * either through add, which refuses bad names and pushes a command, or through append, which lets
 * repeated and empty names in and pushes nothing. The tests then compare names, undo texts and
 * error messages.
 */
#include "framework/core/erroralreadyexists.h"
#include "framework/core/errordoesnotexist.h"
#include "framework/properties/gproject.h"
#include "framework/properties/gundostack.h"
#include "framework/properties/propertydescriptionpreset.h"
#include "framework/properties/propertydescriptionstring.h"
#include "framework/properties/propertyint.h"
#include "framework/properties/propertypresetcollection.h"
#include "framework/properties/propertystring.h"
#include "tests/support/recordingpropertyvisitor.h"

#include <QtTest>

namespace {

// Member order matters here: pens is initialised from project and pen, so both are declared before
// it, and pen precedes project so that it is destroyed after the presets pointing to it.
struct Fixture
{
    Fixture()
        : pens(project.addMember(QStringLiteral("pens"), new PropertyPresetCollection(&project, &pen)))
    {
        pen.addProperty(new PropertyDescriptionString(QStringLiteral("colour"), QString(), QString()));
    }

    // Returns a raw pointer that the caller must hand to the collection or wrap in a unique_ptr. A
    // null type falls back to pen, so a preset without a description has to be constructed
    // directly.
    PropertyPreset *preset(const QString &name, PropertyDescriptionPreset *type = nullptr)
    {
        auto *preset = new PropertyPreset(&project, type ? type : &pen);
        // assignValue bypasses the undo stack, so naming a preset does not disturb the command
        // counts compared below.
        preset->nameProperty()->assignValue(name);
        return preset;
    }

    PropertyDescriptionPreset pen{QStringLiteral("pen"), QString()};
    GProject project;
    PropertyPresetCollection *pens;
};

} // namespace

class TestPropertyPresetCollection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void presetMembers();
    void addChecksNamesAndRecordsText();
    void addRefusals();
    void lookupAndRemovalByName();
    void appendedPresetsAreNotTested();
    void visits();
};

void TestPropertyPresetCollection::presetMembers()
{
    Fixture f;
    std::unique_ptr<PropertyPreset> preset(f.preset(QString()));
    QCOMPARE(preset->memberNames(), QStringList({"name", "data"}));
    QVERIFY(!preset->hasName());
    QCOMPARE(preset->dataStruct()->memberNames(), QStringList({"colour"}));
    QCOMPARE(preset->description(), &f.pen);

    // Without a description the data struct is empty, yet the preset can still be named.
    PropertyPreset bare(&f.project, nullptr);
    QVERIFY(bare.dataStruct()->memberNames().isEmpty());
    bare.nameProperty()->assignValue(QStringLiteral("bare"));
    QVERIFY(bare.hasName());
}

void TestPropertyPresetCollection::addChecksNamesAndRecordsText()
{
    Fixture f;
    QCOMPARE(f.pens->defaultItemTag(), QStringLiteral("preset"));
    // Given an empty text, add composes one from the description's type name and the preset's
    // name, here 'Add pen fine'. A text that is not empty is used as it stands.
    f.pens->add(f.preset(QStringLiteral("fine")), QString());
    f.pens->add(f.preset(QStringLiteral("Fine")), QStringLiteral("my text")); // case differs: allowed
    // A preset made without a description is not compared with the
    // collection's description.
    auto *bare = new PropertyPreset(&f.project, nullptr);
    bare->nameProperty()->assignValue(QStringLiteral("bare"));
    f.pens->add(bare, QString());
    QCOMPARE(f.pens->presetNames(), QStringList({"fine", "Fine", "bare"}));
    GUndoStack *stack = f.project.undoStack();
    QCOMPARE(stack->count(), 3);
    QCOMPARE(stack->text(0), QStringLiteral("Add pen fine"));
    QCOMPARE(stack->text(1), QStringLiteral("my text"));
}

void TestPropertyPresetCollection::addRefusals()
{
    Fixture f;
    f.pens->add(f.preset(QStringLiteral("fine")), QString());

    std::unique_ptr<PropertyPreset> unnamed(f.preset(QString()));
    // The handler for ErrorAlreadyExists has to precede the one for its base class Error, which
    // would otherwise catch the wrong kind too.
    try {
        f.pens->add(unnamed.get(), QString());
        QFAIL("no error raised");
    } catch (const ErrorAlreadyExists &) {
        QFAIL("wrong kind");
    } catch (const Error &error) {
        QCOMPARE(error.text(), QStringLiteral("cannot add unnamed property preset to collection 'pen'"));
    }

    // A refused preset stays with the caller, which is why a unique_ptr can go on owning it and
    // the PropertyInt below can live on the stack.
    std::unique_ptr<PropertyPreset> twin(f.preset(QStringLiteral("fine")));
    try {
        f.pens->add(twin.get(), QString());
        QFAIL("no error raised");
    } catch (const ErrorAlreadyExists &error) {
        QCOMPARE(error.text(), QStringLiteral("property preset 'fine' already exists in 'pen'"));
    }

    PropertyInt stranger(&f.project, 1);
    QVERIFY_THROWS_EXCEPTION(ErrorTypeConflict, f.pens->add(&stranger, QString()));
    QCOMPARE(f.pens->count(), 1);
    QCOMPARE(f.project.undoStack()->count(), 1);
}

void TestPropertyPresetCollection::lookupAndRemovalByName()
{
    Fixture f;
    f.pens->add(f.preset(QStringLiteral("fine")), QString());
    f.pens->add(f.preset(QStringLiteral("bold")), QString());
    QCOMPARE(f.pens->presetNames(), QStringList({"fine", "bold"}));
    QVERIFY(f.pens->contains(QStringLiteral("bold")));
    QVERIFY(!f.pens->contains(QStringLiteral("Bold")));
    QCOMPARE(f.pens->presetByName(QStringLiteral("bold")).data(), f.pens->at(1));
    try {
        f.pens->presetByName(QStringLiteral("Bold"));
        QFAIL("no error raised");
    } catch (const ErrorDoesNotExist &error) {
        QCOMPARE(error.text(), QStringLiteral("property preset 'Bold' not found in 'pen'"));
    }

    f.pens->removePreset(QStringLiteral("fine"), QString());
    QCOMPARE(f.pens->presetNames(), QStringList({"bold"}));
    GUndoStack *stack = f.project.undoStack();
    QCOMPARE(stack->text(0), QStringLiteral("Add pen fine"));
    QCOMPARE(stack->text(stack->count() - 1), QStringLiteral("Remove pen fine"));
    QVERIFY_THROWS_EXCEPTION(ErrorDoesNotExist, f.pens->removePreset(QStringLiteral("fine"), QString()));
    // Two adds and one removal make 3; the failed second removal pushed nothing.
    QCOMPARE(stack->count(), 3);
    stack->undo();
    // Undo puts 'fine' back at index 0, its old place, rather than at the end.
    QCOMPARE(f.pens->presetNames(), QStringList({"fine", "bold"}));
}

void TestPropertyPresetCollection::appendedPresetsAreNotTested()
{
    Fixture f;
    PropertyPreset *first = f.preset(QStringLiteral("same"));
    f.pens->append(first);
    f.pens->append(f.preset(QStringLiteral("same")));
    f.pens->append(f.preset(QString()));
    QCOMPARE(f.pens->count(), 3);
    // Where a name occurs twice, lookup returns the earlier preset.
    QCOMPARE(f.pens->presetByName(QStringLiteral("same")).data(), first);
    f.pens->removePreset(QStringLiteral("same"), QStringLiteral("drop"));
    // Removal takes out both presets called 'same' and leaves the unnamed one. Index 0 of the
    // stack already holds 'drop', so the three appends recorded no command.
    QCOMPARE(f.pens->presetNames(), QStringList({QString()}));
    QCOMPARE(f.project.undoStack()->text(0), QStringLiteral("drop"));
}

void TestPropertyPresetCollection::visits()
{
    Fixture f;
    f.pens->append(f.preset(QStringLiteral("fine")));
    RecordingPropertyVisitor visitor;
    f.pens->accept(&visitor);
    // A container is visited before its contents: the collection, the preset, its name string, its
    // data struct, then 'colour' inside that struct.
    QCOMPARE(visitor.visits, QStringList({"PresetCollection", "Preset", "String", "Struct", "String"}));
}

// The test class is declared in a .cpp file, so the moc output must be included after it for the
// meta-object code to be compiled.
QTEST_GUILESS_MAIN(TestPropertyPresetCollection)
#include "tst_propertypresetcollection.moc"
