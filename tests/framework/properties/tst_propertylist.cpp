/*
 * Tests the untyped property list: where items are inserted, how they are found, and which changes
 * can be undone. Changes come in two kinds that the tests keep comparing: some push a command on
 * the undo stack of the project, others act directly and leave the stack alone. Items are held by
 * shared pointers, so an item lives on while the list, a command or a test still holds it, and its
 * parent is set only while it is in the list. Change counters and a death counter make
 * notifications and deletions visible.
 */
#include "framework/properties/gproject.h"
#include "framework/properties/gundostack.h"
#include "framework/properties/propertybytearray.h"
#include "framework/properties/propertylist.h"
#include "framework/properties/propertystring.h"
#include "tests/support/changecounter.h"
#include "tests/support/recordingpropertyvisitor.h"

#include <QtTest>

namespace {

// A string item whose value is its sort key.
class Keyed : public PropertyString
{
public:
    // The counter is optional and not owned. It must outlive the item, because the destructor adds
    // one to it, and that may happen as late as the clearing of the undo stack.
    Keyed(GProject *project, const QString &key, int *deaths = nullptr)
        : PropertyString(project, key)
        , deaths(deaths)
    {
    }
    ~Keyed() override
    {
        if (deaths)
            ++*deaths;
    }
    QString sortKey() const override { return value(); }
    int *deaths;
};

// The order of the two members matters. The project is declared first and is therefore complete
// when the initializer of the list adds a new list to it as a member.
struct Fixture
{
    explicit Fixture(bool sorted)
        : list(project.addMember(QStringLiteral("list"), new PropertyList(&project, sorted, QStringLiteral("item"))))
    {
    }

    // The list takes the item over in an undoable step. The returned pointer stays valid as long
    // as the list or a command on the undo stack holds the item.
    Keyed *add(const QString &key)
    {
        auto *item = new Keyed(&project, key);
        list->add(item, QStringLiteral("add"));
        return item;
    }

    QString keys() const
    {
        QStringList keys;
        for (int i = 0; i < list->count(); ++i)
            keys << list->at(i)->sortKey();
        return keys.join(QLatin1Char(' '));
    }

    GUndoStack *stack() { return project.undoStack(); }

    GProject project;
    PropertyList *list;
};

} // namespace

class TestPropertyList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void insertion_data();
    void insertion();
    void findByKey_data();
    void findByKey();
    void unchangedListPushesNothing();
    void removeTakesEveryOccurrenceInOneStep();
    void undoAndRedoOfAdd();
    void takeAtWithoutUndo();
    void sortAndReplaceAreUndoable();
    void assignItemsAlwaysAnnounces();
    void valueEquals();
    void visitWalksItemsPresentAtStart();
};

// The keys are added from left to right. Adding c to "a c e" puts it behind the equal c and before
// e, so items with equal keys keep the order in which they came.
void TestPropertyList::insertion_data()
{
    QTest::addColumn<bool>("sorted");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QString>("order");
    QTest::newRow("sorted: b goes between a and c") << true << QStringList{"a", "c", "b"} << "a b c";
    QTest::newRow("sorted: equal key goes after its equal") << true << QStringList{"a", "c", "c"} << "a c c";
    QTest::newRow("sorted: later key appended") << true << QStringList{"a", "c", "d"} << "a c d";
    QTest::newRow("sorted: c goes between c and e") << true << QStringList{"a", "c", "e", "c"} << "a c c e";
    QTest::newRow("sorted: smallest key first") << true << QStringList{"b", "c", "a"} << "a b c";
    QTest::newRow("unsorted: always appended") << false << QStringList{"c", "a", "b"} << "c a b";
}

void TestPropertyList::insertion()
{
    QFETCH(bool, sorted);
    QFETCH(QStringList, added);
    Fixture undoable(sorted);
    Fixture direct(sorted);
    // The same keys go through the undoable and the direct way. Both must place them alike and
    // differ only in what they leave on the undo stack.
    for (const QString &key : added) {
        undoable.add(key);
        direct.list->append(new Keyed(&direct.project, key));
    }
    QTEST(undoable.keys(), "order");
    QTEST(direct.keys(), "order");
    QCOMPARE(undoable.stack()->count(), added.size()); // list changes never merge
    QCOMPARE(direct.stack()->count(), 0);
    for (int i = 0; i < undoable.list->count(); ++i)
        QCOMPARE(undoable.list->at(i)->parent(), undoable.list);
}

void TestPropertyList::findByKey_data()
{
    QTest::addColumn<bool>("sorted");
    QTest::newRow("sorted") << true;
    QTest::newRow("unsorted") << false;
}

void TestPropertyList::findByKey()
{
    QFETCH(bool, sorted);
    // Two items share the key b, and the search must return the earlier one in both kinds of list.
    // The other keys miss in different ways: "bb" would belong between b and c, "B" differs in
    // case, and "z" lies past the end.
    Fixture f(sorted);
    f.add(QStringLiteral("a"));
    Keyed *first = f.add(QStringLiteral("b"));
    f.add(QStringLiteral("b"));
    f.add(QStringLiteral("c"));
    QCOMPARE(f.list->find(QStringLiteral("b")), first);
    QCOMPARE(f.list->find(QStringLiteral("bb")), nullptr);
    QCOMPARE(f.list->find(QStringLiteral("B")), nullptr);
    QCOMPARE(f.list->find(QStringLiteral("z")), nullptr);
}

void TestPropertyList::unchangedListPushesNothing()
{
    Fixture f(true);
    // The counter is attached before the first call, so a needless notification from clearing the
    // empty list would be counted.
    ChangeCounter counter({f.list});
    f.list->clear(QStringLiteral("clear"));
    f.add(QStringLiteral("a"));
    f.add(QStringLiteral("b"));
    // The stranger has the key of an item in the list but is another object. Removal goes by
    // identity, so nothing is removed.
    Keyed stranger(&f.project, QStringLiteral("a"));
    f.list->remove(&stranger, QStringLiteral("remove"));
    f.list->sort(); // already in order
    // The two adds account for both numbers. Clearing an empty list, removing a stranger and
    // sorting a sorted list leave neither a command nor a notification.
    QCOMPARE(f.stack()->count(), 2);
    QCOMPARE(counter.total(), 2);
}

void TestPropertyList::removeTakesEveryOccurrenceInOneStep()
{
    Fixture f(false);
    // The test keeps its own share, so the item can still be examined after it has left the list.
    auto shared = QSharedPointer<Property>(new Keyed(&f.project, QStringLiteral("x")));
    f.list->addShared(shared, QStringLiteral("add"));
    f.add(QStringLiteral("y"));
    f.list->addShared(shared, QStringLiteral("add again"));
    f.list->remove(shared.data(), QStringLiteral("remove"));
    QCOMPARE(f.keys(), QStringLiteral("y"));
    // Three adds and one removal, although the removal took two entries out of the list. One undo
    // therefore brings back both, each at its old place around y.
    QCOMPARE(f.stack()->count(), 4);
    QCOMPARE(shared->parent(), nullptr);
    f.stack()->undo();
    QCOMPARE(f.keys(), QStringLiteral("x y x"));
}

void TestPropertyList::undoAndRedoOfAdd()
{
    Fixture f(false);
    Keyed *item = f.add(QStringLiteral("a"));
    ChangeCounter counter({f.list});
    // After the undo the command still holds the item. That is why the pointer can be used for the
    // parent check, and why redo puts back the same object and not a copy.
    f.stack()->undo();
    QCOMPARE(f.list->count(), 0);
    QCOMPARE(item->parent(), nullptr);
    QCOMPARE(counter.changes(f.list), 1);
    f.stack()->redo();
    QCOMPARE(f.list->at(0), item);
    QCOMPARE(item->parent(), f.list);
    QCOMPARE(counter.changes(f.list), 2);
}

void TestPropertyList::takeAtWithoutUndo()
{
    Fixture f(false);
    int deaths = 0;
    f.list->add(new Keyed(&f.project, QStringLiteral("undoable"), &deaths), QStringLiteral("add"));
    f.list->append(new Keyed(&f.project, QStringLiteral("direct"), &deaths));
    ChangeCounter counter({f.list});
    // Records how many items had died at the moment of the notification. The start value -1 tells
    // "never told" apart from "told while the item was alive", which is 0.
    struct DeathsWhenTold : Observer
    {
        int *deaths = nullptr;
        int seen = -1;
        void observableChanged(Observable *) override { seen = *deaths; }
    } whenTold;
    whenTold.deaths = &deaths;
    f.list->addObserver(&whenTold);

    // Held only by the list: deleted once the observers have been told.
    f.list->takeAt(1);
    QCOMPARE(whenTold.seen, 0);
    QCOMPARE(deaths, 1);
    QCOMPARE(counter.changes(f.list), 1);
    // The one command is the add from the beginning; neither the direct append nor takeAt pushed
    // anything.
    QCOMPARE(f.stack()->count(), 1);

    // Also held by the add command: it lives on, without a parent.
    QSharedPointer<Property> held = f.list->sharedAt(0);
    f.list->takeAt(0);
    QCOMPARE(deaths, 1);
    QCOMPARE(held->parent(), nullptr);
    held.reset();
    QCOMPARE(deaths, 1);
    f.stack()->clear();
    QCOMPARE(deaths, 2);
}

void TestPropertyList::sortAndReplaceAreUndoable()
{
    Fixture f(false);
    f.add(QStringLiteral("c"));
    f.add(QStringLiteral("a"));
    f.add(QStringLiteral("b"));
    // Sorting on request also works for a list that does not keep itself sorted. It is one
    // command, the fourth after three adds, and undoing it restores the order of insertion.
    f.list->sort();
    QCOMPARE(f.keys(), QStringLiteral("a b c"));
    QCOMPARE(f.stack()->text(f.stack()->count() - 1), QStringLiteral("sort list"));
    f.stack()->undo();
    QCOMPARE(f.keys(), QStringLiteral("c a b"));

    // setItems takes the list as given, even on a sorted list.
    Fixture s(true);
    s.list->setItems({QSharedPointer<Property>(new Keyed(&s.project, QStringLiteral("z"))),
                      QSharedPointer<Property>(new Keyed(&s.project, QStringLiteral("a")))},
                     QStringLiteral("replace"));
    QCOMPARE(s.keys(), QStringLiteral("z a"));
    QCOMPARE(s.stack()->count(), 1);
}

void TestPropertyList::assignItemsAlwaysAnnounces()
{
    Fixture f(false);
    Keyed *item = f.add(QStringLiteral("a"));
    ChangeCounter counter({f.list});
    // The list gets the items it already has and still notifies its observers once. No comparison
    // is made here, unlike in the calls of unchangedListPushesNothing.
    f.list->assignItems(f.list->items());
    QCOMPARE(counter.changes(f.list), 1);
    f.list->assignItems({});
    // The item has left the list but is kept alive by the add command, so its parent can still be
    // read. That command is also the single one on the stack.
    QCOMPARE(item->parent(), nullptr);
    QCOMPARE(f.stack()->count(), 1);
}

void TestPropertyList::valueEquals()
{
    GProject project;
    PropertyList a(&project, false, QStringLiteral("item"));
    PropertyList b(&project, true, QStringLiteral("other"));
    // The two lists differ in item tag and in sorting, yet they are equal. Only the items count,
    // and there are none so far.
    QVERIFY(a.valueEquals(b));
    a.append(new PropertyString(&project, QStringLiteral("x")));
    QVERIFY(!a.valueEquals(b));
    b.append(new PropertyString(&project, QStringLiteral("x")));
    QVERIFY(a.valueEquals(b));
    QVERIFY(!a.valueEquals(PropertyString(&project, QStringLiteral("x"))));

    PropertyList blobs(&project, false, QStringLiteral("item"));
    blobs.append(new PropertyByteArray(&project));
    // A list that holds a byte array property does not even equal itself, so a true result cannot
    // be expected merely because both sides are the same object.
    QVERIFY(!blobs.valueEquals(blobs));
}

void TestPropertyList::visitWalksItemsPresentAtStart()
{
    GProject project;
    PropertyList list(&project, false, QStringLiteral("item"));
    RecordingPropertyVisitor empty;
    list.accept(&empty);
    // The list announces itself to the visitor even when it has no items.
    QCOMPARE(empty.visits, QStringList({"List"}));

    // A visitor that appends while it walks.
    struct Growing : RecordingPropertyVisitor
    {
        PropertyList *list = nullptr;
        GProject *project = nullptr;
        void visitString(PropertyString *property) override
        {
            // The call to the base class records the visit; without it the names compared below
            // would be missing.
            RecordingPropertyVisitor::visitString(property);
            list->append(new PropertyString(project, QString()));
        }
    } growing;
    growing.list = &list;
    growing.project = &project;
    list.append(new PropertyString(&project, QString()));
    list.append(new PropertyString(&project, QString()));
    list.accept(&growing);
    // Two strings were present at the start and only these are visited. Each visit added one,
    // which makes four items in the end.
    QCOMPARE(growing.visits, QStringList({"List", "String", "String"}));
    QCOMPARE(list.count(), 4);
}

QTEST_GUILESS_MAIN(TestPropertyList)
#include "tst_propertylist.moc"
