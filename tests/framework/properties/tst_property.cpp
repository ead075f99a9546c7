#include "framework/properties/observer.h"
#include "framework/properties/property.h"

#include <QtTest>

namespace {

class KeyedProperty : public Property
{
public:
    explicit KeyedProperty(const QString &key = QString())
        : Property(nullptr)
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
    void serialNumbersStartAtZeroAndCount();
    void defaults();
    void sortsBefore_data();
    void sortsBefore();
    void setParentAnnouncesNothing();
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
    QVERIFY(property.Property::sortKey().isEmpty());
}

void TestProperty::sortsBefore_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("other");
    QTest::addColumn<bool>("before");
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
    child.setParent(&parent);
    QCOMPARE(child.parent(), &parent);
    QCOMPARE(observer.changes, 0);
}

void TestProperty::lifetimeExpiresWithTheProperty()
{
    std::weak_ptr<const void> handle;
    {
        KeyedProperty property;
        handle = property.lifetime();
        QVERIFY(!handle.expired());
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
    KeyedProperty other;
    const std::weak_ptr<const void> otherHandle = other.lifetime();
    first->~KeyedProperty();
    QVERIFY(firstHandle.expired());
    QVERIFY(!otherHandle.expired());

    auto *second = new (storage) KeyedProperty;
    const std::weak_ptr<const void> secondHandle = second->lifetime();
    QVERIFY(!secondHandle.expired());
    QVERIFY(firstHandle.owner_before(secondHandle) || secondHandle.owner_before(firstHandle));
    second->~KeyedProperty();
    QVERIFY(secondHandle.expired());
    QVERIFY(!otherHandle.expired());
}

QTEST_GUILESS_MAIN(TestProperty)
#include "tst_property.moc"
