/*
 * Tests the base behaviour that properties share: serial ids, default answers, sort order, the
 * link to parent and project, and the lifetime handle. A minimal concrete property stands in for
 * real ones, mostly without a project. Two tests build properties in raw storage, so that a second
 * one occupies exactly the address of a destroyed one. That exposes state kept outside the object
 * and looked up by address, which a successor must not inherit.
 */
#include "framework/properties/observer.h"
#include "framework/properties/property.h"

#include <QtTest>

namespace {

// Supplies the overrides needed to create a property and lets a test choose the sort key.
// valueEquals answers false even for the object itself, so tests with this class cannot rely on
// value comparison.
class KeyedProperty : public Property
{
public:
    explicit KeyedProperty(const QString &key = QString(), GProject *project = nullptr)
        : Property(project)
        , key(key)
    {
    }
    void accept(PropertyVisitor *) override {}
    bool valueEquals(const Property &) const override { return false; }
    QString sortKey() const override { return key; }
    QString key;
};

class CountingObserver : public Observer
{
public:
    void observableChanged(Observable *) override { ++changes; }
    int changes = 0;
};

} // namespace

class TestProperty : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs the slots in declaration order. Moved below another test that creates
    // properties, this one would see ids higher than 0 and 1.
    void serialNumbersStartAtZeroAndCount();
    void defaults();
    void sortsBefore_data();
    void sortsBefore();
    void setParentAnnouncesNothing();
    void projectStaysWithTheProperty_data();
    void projectStaysWithTheProperty();
    void lifetimeExpiresWithTheProperty();
    void lifetimeIsNotInheritedAtTheSameAddress();
};

// Runs first: no property exists before it in this process.
void TestProperty::serialNumbersStartAtZeroAndCount()
{
    KeyedProperty first;
    KeyedProperty second;
    QCOMPARE(first.id(), 0);
    QCOMPARE(second.id(), 1);
}

void TestProperty::defaults()
{
    KeyedProperty property;
    QVERIFY(property.isComparable());
    QVERIFY(property.isPersistent());
    QCOMPARE(property.project(), nullptr);
    QCOMPARE(property.parent(), nullptr);
    // The qualified call skips the override above and reaches the base implementation.
    QVERIFY(property.Property::sortKey().isEmpty());
}

void TestProperty::sortsBefore_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("other");
    QTest::addColumn<bool>("before");
    // The order is strict, so equal keys give false, and it goes by character code: "B" (66) comes
    // before "a" (97).
    QTest::newRow("empty key before any non-empty") << "" << "a" << true;
    QTest::newRow("empty key not before empty") << "" << "" << false;
    QTest::newRow("equal keys") << "b" << "b" << false;
    QTest::newRow("upper case before lower case") << "B" << "a" << true;
    QTest::newRow("lower case after upper case") << "a" << "B" << false;
}

void TestProperty::sortsBefore()
{
    QFETCH(QString, key);
    QFETCH(QString, other);
    QTEST(KeyedProperty(key).sortsBefore(other), "before");
}

void TestProperty::setParentAnnouncesNothing()
{
    KeyedProperty parent, child;
    CountingObserver observer;
    child.addObserver(&observer);
    // Gaining a parent is not a change of value, so the child's own observers must hear nothing.
    child.setParent(&parent);
    QCOMPARE(child.parent(), &parent);
    QCOMPARE(observer.changes, 0);
}

// A property names its parent or its project, whichever it has; the project
// must come out the same through any parent, of the same project or not.
void TestProperty::projectStaysWithTheProperty_data()
{
    // The numbers stand for projects: equal numbers mean the same project, and 0 means none.
    QTest::addColumn<int>("childProject");
    QTest::addColumn<int>("parentProject");
    QTest::addColumn<int>("grandparentProject");
    QTest::newRow("all of one project") << 1 << 1 << 1;
    QTest::newRow("all of none") << 0 << 0 << 0;
    QTest::newRow("child of no project under a project's parent") << 0 << 1 << 1;
    QTest::newRow("child of a project under a parent of none") << 1 << 0 << 0;
    QTest::newRow("parent apart from both") << 1 << 2 << 1;
    QTest::newRow("grandparent apart") << 1 << 1 << 2;
}

void TestProperty::projectStaysWithTheProperty()
{
    QFETCH(int, childProject);
    QFETCH(int, parentProject);
    QFETCH(int, grandparentProject);
    // Never dereferenced: the property only hands the pointer back.
    const auto project = [](int number) { return reinterpret_cast<GProject *>(quintptr(number) * 64); };
    // Number 0 becomes a null pointer, 1 becomes address 64 and 2 becomes 128. Multiples of 64
    // keep the low bits clear, as in the address of an aligned object.
    KeyedProperty grandparent(QString(), project(grandparentProject));
    KeyedProperty parent(QString(), project(parentProject));
    // Raw storage lets the test destroy the child and build another property at the same address.
    // Objects in it need placement new and an explicit destructor call.
    alignas(KeyedProperty) unsigned char storage[sizeof(KeyedProperty)];
    auto *child = new (storage) KeyedProperty(QString(), project(childProject));
    parent.setParent(&grandparent);
    child->setParent(&parent);
    QCOMPARE(child->parent(), &parent);
    QCOMPARE(parent.parent(), &grandparent);
    QCOMPARE(child->project(), project(childProject));
    QCOMPARE(parent.project(), project(parentProject));
    QCOMPARE(grandparent.project(), project(grandparentProject));

    // Changes parent directly, without passing through null; the project must survive this as well
    // as the later detachments.
    child->setParent(&grandparent);
    QCOMPARE(child->parent(), &grandparent);
    QCOMPARE(child->project(), project(childProject));
    parent.setParent(nullptr);
    QCOMPARE(parent.parent(), nullptr);
    QCOMPARE(parent.project(), project(parentProject));
    child->setParent(nullptr);
    QCOMPARE(child->project(), project(childProject));

    // A property made where one with a project apart stood starts with its own.
    child->setParent(&parent);
    // Destroyed while still attached to its parent. If a project noted for this address were left
    // behind, the successor would report it as its own.
    child->~KeyedProperty();
    auto *successor = new (storage) KeyedProperty(QString(), project(grandparentProject));
    QCOMPARE(successor->project(), project(grandparentProject));
    successor->setParent(&grandparent);
    QCOMPARE(successor->project(), project(grandparentProject));
    successor->~KeyedProperty();
}

void TestProperty::lifetimeExpiresWithTheProperty()
{
    std::weak_ptr<const void> handle;
    {
        KeyedProperty property;
        handle = property.lifetime();
        QVERIFY(!handle.expired());
        // With neither owner_before the other, both handles share one owner: repeated calls return
        // the same lifetime, not a new one each time.
        QVERIFY(!property.lifetime().owner_before(handle) && !handle.owner_before(property.lifetime()));
    }
    QVERIFY(handle.expired());
}

// The handles are kept apart from the objects: a property made where a
// destroyed one stood must not find that one's handle alive.
void TestProperty::lifetimeIsNotInheritedAtTheSameAddress()
{
    alignas(KeyedProperty) unsigned char storage[sizeof(KeyedProperty)];
    auto *first = new (storage) KeyedProperty;
    const std::weak_ptr<const void> firstHandle = first->lifetime();
    // A live neighbour. Its handle must stay valid while the property in the storage is destroyed,
    // replaced and destroyed again.
    KeyedProperty other;
    const std::weak_ptr<const void> otherHandle = other.lifetime();
    first->~KeyedProperty();
    QVERIFY(firstHandle.expired());
    QVERIFY(!otherHandle.expired());

    auto *second = new (storage) KeyedProperty;
    const std::weak_ptr<const void> secondHandle = second->lifetime();
    QVERIFY(!secondHandle.expired());
    // Being ordered either way means that the owners differ. firstHandle has expired but still
    // keeps its control block allocated, so the new one cannot occupy the same address and pass
    // for it.
    QVERIFY(firstHandle.owner_before(secondHandle) || secondHandle.owner_before(firstHandle));
    second->~KeyedProperty();
    QVERIFY(secondHandle.expired());
    QVERIFY(!otherHandle.expired());
}

QTEST_GUILESS_MAIN(TestProperty)
#include "tst_property.moc"
