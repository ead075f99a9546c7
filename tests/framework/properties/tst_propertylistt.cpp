/*
 * Tests the typed list on top of the untyped one, and the list of preset collections that each
 * project owns. Inserting a property of the wrong type must raise an error and change nothing,
 * while replacing the items through the untyped interface can still bring a foreign item in, which
 * the typed accessors then have to notice. The project finds its preset collections by type, so
 * that list keeps one collection per type: a new one displaces empty ones and is refused if one
 * with presets exists.
 */
#include "framework/core/erroralreadyexists.h"
#include "framework/core/errordoesnotexist.h"
#include "framework/properties/gproject.h"
#include "framework/properties/gundostack.h"
#include "framework/properties/propertydescriptionpreset.h"
#include "framework/properties/propertyint.h"
#include "framework/properties/propertylistt.h"
#include "framework/properties/propertypresetcollection.h"
#include "framework/properties/propertystring.h"

#include <QtTest>

namespace {

class Keyed : public PropertyString
{
public:
    Keyed(GProject *project, const QString &key)
        : PropertyString(project, key)
    {
    }
    QString sortKey() const override { return value(); }
};

using Insertion = std::function<void(PropertyListT<PropertyPreset> *, GProject *)>;

// The name is assigned directly, without an undo command, so that building a preset leaves the
// stack of the project untouched. The caller owns the result until a list takes it over.
PropertyPreset *namedPreset(GProject *project, PropertyDescriptionPreset *type, const QString &name)
{
    auto *preset = new PropertyPreset(project, type);
    preset->nameProperty()->assignValue(name);
    return preset;
}

} // namespace

// Test data columns store their values in a QVariant, which needs to know the type. The macro has
// to stand outside any namespace.
Q_DECLARE_METATYPE(Insertion)

class TestPropertyListT : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wrongTypeChangesNothing_data();
    void wrongTypeChangesNothing();
    void typedAccess();
    void assignTypedItemsSortsSortedLists();
    void projectLooksUpCollectionsByType();
    void appendKeepsOneCollectionPerType();
    void addUniqueIsUndoable();
};

void TestPropertyListT::wrongTypeChangesNothing_data()
{
    QTest::addColumn<Insertion>("insert");
    // The item may live on the stack because the list must refuse it before taking ownership. If
    // the add were to succeed, the list would later delete an object that was never allocated.
    QTest::newRow("add") << Insertion([](auto *list, GProject *project) {
        PropertyInt item(project, 1);
        list->add(&item, QStringLiteral("add"));
    });
    // The shared variants take ownership at the call, so a refused item is deleted by its own
    // pointer when the call is left.
    QTest::newRow("addShared") << Insertion([](auto *list, GProject *project) {
        list->addShared(QSharedPointer<Property>(new PropertyInt(project, 1)), QStringLiteral("add"));
    });
    QTest::newRow("append") << Insertion([](auto *list, GProject *project) {
        PropertyInt item(project, 1);
        list->append(&item);
    });
    QTest::newRow("appendShared") << Insertion([](auto *list, GProject *project) {
        list->appendShared(QSharedPointer<Property>(new PropertyInt(project, 1)));
    });
    // A null pointer has no type that could match, and it is reported with the same error as a
    // wrong type.
    QTest::newRow("add of null") << Insertion([](auto *list, GProject *) { list->add(nullptr, QStringLiteral("add")); });
    QTest::newRow("addShared of null") << Insertion([](auto *list, GProject *) {
        list->addShared(QSharedPointer<Property>(), QStringLiteral("add"));
    });
}

void TestPropertyListT::wrongTypeChangesNothing()
{
    QFETCH(Insertion, insert);
    GProject project;
    PropertyListT<PropertyPreset> list(&project, false, QStringLiteral("preset"));
    try {
        insert(&list, &project);
        // Reached only if the insertion raised nothing. The macro records the failure and leaves
        // the test function.
        QFAIL("no error raised");
    } catch (const ErrorTypeConflict &error) {
        QCOMPARE(error.text(), QStringLiteral("cannot add property to list (expected item tag 'preset'): wrong type"));
    }
    QCOMPARE(list.count(), 0);
    // The error must come before a command is pushed, otherwise undo would offer a step that never
    // happened.
    QCOMPARE(project.undoStack()->count(), 0);
}

void TestPropertyListT::typedAccess()
{
    GProject project;
    PropertyListT<Keyed> list(&project, false, QStringLiteral("key"));
    list.append(new Keyed(&project, QStringLiteral("b")));
    // The untyped replacement lets a foreign item in.
    list.assignItems({list.sharedAt(0), QSharedPointer<Property>(new PropertyString(&project, QStringLiteral("c")))});

    QCOMPARE(list.at(0)->value(), QStringLiteral("b"));
    QCOMPARE(list.sharedAt(0)->value(), QStringLiteral("b"));
    // The typed search hides the one of the base class. It returns null when nothing matches, and
    // also when the match has the wrong type.
    QCOMPARE(list.find(QStringLiteral("b")), list.at(0));
    QCOMPARE(list.find(QStringLiteral("missing")), nullptr);
    // The plain string property has an empty sort key, so the untyped search does find it at index
    // 1. This proves that the null in the next check comes from its type and not from a missing
    // key.
    QCOMPARE(list.PropertyList::find(QString()), list.PropertyList::at(1));
    QCOMPARE(list.find(QString()), nullptr); // the foreign item has that key
    const QString wrong = QStringLiteral("element at index 1 in list (expected item tag 'key') has wrong type");
    // Access by index is stricter than searching: a foreign item raises an error that names the
    // index and the expected tag. sharedAt below behaves the same way.
    try {
        list.at(1);
        QFAIL("no error raised");
    } catch (const ErrorTypeConflict &error) {
        QCOMPARE(error.text(), wrong);
    }
    QVERIFY_THROWS_EXCEPTION(ErrorTypeConflict, list.sharedAt(1));
}

void TestPropertyListT::assignTypedItemsSortsSortedLists()
{
    GProject project;
    PropertyListT<Keyed> sorted(&project, true, QStringLiteral("key"));
    PropertyListT<Keyed> unsorted(&project, false, QStringLiteral("key"));
    const QList<QSharedPointer<Keyed>> items{QSharedPointer<Keyed>::create(&project, QStringLiteral("c")),
                                             QSharedPointer<Keyed>::create(&project, QStringLiteral("a"))};
    // Both lists get the same items in the order c, a. The sorted list puts them in order by
    // itself, unlike the untyped setItems, which takes them as given; the unsorted list keeps c in
    // front.
    sorted.assignTypedItems(items);
    unsorted.assignTypedItems(items);
    QCOMPARE(sorted.at(0)->value(), QStringLiteral("a"));
    QCOMPARE(unsorted.at(0)->value(), QStringLiteral("c"));
    QCOMPARE(project.undoStack()->count(), 0);

    // An ordered run followed by added items, some of which belong before,
    // between and after the ordered ones.
    QList<QSharedPointer<Keyed>> grown;
    // The first four keys, b d f h, are in order. Of the others, a belongs at the front, c, e and
    // g fall into gaps, and i goes to the end, so all positions of an insertion are covered.
    for (const char *key : {"b", "d", "f", "h", "g", "a", "e", "i", "c"})
        grown.append(QSharedPointer<Keyed>::create(&project, QString::fromLatin1(key)));
    sorted.assignTypedItems(grown);
    QString order;
    for (int i = 0; i < sorted.count(); ++i)
        order += sorted.at(i)->value();
    QCOMPARE(order, QStringLiteral("abcdefghi"));
}

void TestPropertyListT::projectLooksUpCollectionsByType()
{
    GProject project;
    // A new project already has its list of preset collections as a member, so the lookups below
    // need no setup.
    QCOMPARE(project.memberNames(), QStringList({"preset_collections"}));
    PropertyListT<PropertyPresetCollection> *collections = project.presetCollections();
    QCOMPARE(collections->defaultItemTag(), QStringLiteral("item"));
    try {
        // A type without a collection raises an error instead of returning null, so callers need
        // no null check.
        project.presetCollection(QStringLiteral("pen"));
        QFAIL("no error raised");
    } catch (const ErrorDoesNotExist &error) {
        QCOMPARE(error.text(), QStringLiteral("preset collection of type 'pen' does not exist"));
    }
    PropertyDescriptionPreset pen(QStringLiteral("pen"), QString());
    auto *collection = new PropertyPresetCollection(&project, &pen);
    collections->append(collection);
    QCOMPARE(project.presetCollection(QStringLiteral("pen")), collection);
    // The type must match exactly, including upper and lower case.
    QVERIFY_THROWS_EXCEPTION(ErrorDoesNotExist, project.presetCollection(QStringLiteral("Pen")));
    // The tag is made from the type of the collection, pen giving pen_list, and not taken from the
    // default tag of the list.
    QCOMPARE(collections->itemTagFor(collection), QStringLiteral("pen_list"));
}

void TestPropertyListT::appendKeepsOneCollectionPerType()
{
    GProject project;
    PropertyDescriptionPreset pen(QStringLiteral("pen"), QString());
    PropertyDescriptionPreset brush(QStringLiteral("brush"), QString());
    PropertyListT<PropertyPresetCollection> *collections = project.presetCollections();
    auto *emptyPen = new PropertyPresetCollection(&project, &pen);
    auto *secondEmptyPen = new PropertyPresetCollection(&project, &pen);
    auto *brushes = new PropertyPresetCollection(&project, &brush);
    collections->appendShared(QSharedPointer<Property>(emptyPen)); // the shared append does not check types
    collections->appendShared(QSharedPointer<Property>(secondEmptyPen));
    collections->append(brushes);

    // Both adjacent empty pen collections make room for the new one.
    auto *pens = new PropertyPresetCollection(&project, &pen);
    // The preset makes this collection non-empty, which matters further down, where it has to hold
    // its place against another one of its type.
    pens->append(namedPreset(&project, &pen, QStringLiteral("fine")));
    collections->append(pens);
    QCOMPARE(collections->count(), 2);
    // The brush collection was third and moves to the front as both pen collections before it go.
    // It is empty too but stays, because its type differs from that of the new one.
    QCOMPARE(collections->at(0), brushes);
    QCOMPARE(collections->at(1), pens);

    // A non-empty one of the type refuses a second collection.
    PropertyPresetCollection morePens(&project, &pen);
    try {
        collections->append(&morePens);
        QFAIL("no error raised");
    } catch (const ErrorAlreadyExists &error) {
        QCOMPARE(error.text(), QStringLiteral("preset collection of type 'pen' already exists"));
    }
    QCOMPARE(collections->count(), 2);

    // So does an empty collection that is already in the list.
    QVERIFY_THROWS_EXCEPTION(ErrorAlreadyExists, collections->append(brushes));
    QCOMPARE(collections->count(), 2);

    PropertyInt stranger(&project, 1);
    // The type of the property is checked here as well, before there is any question of an
    // existing collection.
    QVERIFY_THROWS_EXCEPTION(ErrorTypeConflict, collections->append(&stranger));
    // A property that is not a preset collection has no type to build a tag from and gets the
    // default tag.
    QCOMPARE(collections->itemTagFor(&stranger), QStringLiteral("item"));
}

void TestPropertyListT::addUniqueIsUndoable()
{
    GProject project;
    PropertyDescriptionPreset pen(QStringLiteral("pen"), QString());
    PropertyListT<PropertyPresetCollection> *collections = project.presetCollections();
    // A direct append, so the stack is still empty and the single command counted below belongs to
    // addUnique.
    collections->append(new PropertyPresetCollection(&project, &pen));
    auto *replacement = new PropertyPresetCollection(&project, &pen);
    // The empty collection is displaced just as with append, but the new one is added by a
    // command.
    collections->addUnique(replacement, QStringLiteral("add pens"));
    QCOMPARE(collections->count(), 1);
    QCOMPARE(collections->at(0), replacement);
    QCOMPARE(project.undoStack()->count(), 1);
    // Undo takes back the insertion alone. The displaced collection is not part of the command, so
    // the list ends up empty and not as it was before.
    project.undoStack()->undo();
    QCOMPARE(collections->count(), 0); // the empty one went without undo
}

QTEST_GUILESS_MAIN(TestPropertyListT)
#include "tst_propertylistt.moc"
