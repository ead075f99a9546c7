/*
 * Checks how a DependencyRegistry turns an entry into a provider, and who deletes the entries. The
 * table test puts at most one entry under providerName in a local registry, resolves it with a
 * fixed argument and reads the route taken from the provider's name. Where the entry is missing,
 * null or made for another type, the expected name is the bare argument. The second test counts
 * the deletions of registered objects.
 */
#include "framework/app/dependencyregistry.h"
#include "framework/app/gurlprovider.h"

#include <QtTest>

namespace {

const QString providerName = QStringLiteral("GApplication::UrlProvider");

class NamedProvider : public GUrlProvider
{
public:
    // The prefix shows the route in the result: argument x gives made:x, so a bare name cannot
    // have come through this constructor.
    explicit NamedProvider(const QString &name)
        : GUrlProvider(QStringLiteral("made:") + name)
    {
    }
};

class ProviderFactory : public ConstructorP1<GUrlProvider, QString>
{
public:
    QSharedPointer<GUrlProvider> create(const QString &argument) const override
    {
        return QSharedPointer<NamedProvider>::create(argument);
    }
};

// Counts its own destruction, so the registry's ownership shows.
class CountedConstructor : public ConstructorBase
{
public:
    explicit CountedConstructor(int *deleted)
        : deleted(deleted)
    {
    }
    ~CountedConstructor() override { ++*deleted; }
    int *deleted;
};

} // namespace

class TestDependencyRegistry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void resolvesByKindOfEntry_data();
    void resolvesByKindOfEntry();
    void ownsItsEntries();
};

void TestDependencyRegistry::resolvesByKindOfEntry_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("expectedName");
    QTest::newRow("empty registry") << 0 << "hemloomZidididaz";
    QTest::newRow("constructor") << 1 << "made:hemloomZidididaz";
    QTest::newRow("instance") << 2 << "shared";
    QTest::newRow("constructor of another type") << 3 << "hemloomZidididaz";
    QTest::newRow("instance of another type") << 4 << "hemloomZidididaz";
    QTest::newRow("instance of null") << 5 << "hemloomZidididaz";
}

void TestDependencyRegistry::resolvesByKindOfEntry()
{
    QFETCH(int, kind);
    QFETCH(QString, expectedName);
    DependencyRegistry registry;
    const auto shared = QSharedPointer<GUrlProvider>::create(QStringLiteral("shared"));
    switch (kind) {
    case 1:
        registry.insert(providerName, new ProviderFactory);
        break;
    case 2:
        registry.insert(providerName, new ConcreteInstance<GUrlProvider>(shared));
        break;
    case 3:
        // NamedProvider derives from GUrlProvider, yet an entry declared for the derived type does
        // not count as one for the base: the bare argument is expected, without made: in front.
        registry.insert(providerName, new ConstructorP1<NamedProvider, QString>);
        break;
    case 4:
        registry.insert(providerName, new ConcreteInstance<NamedProvider>(QSharedPointer<NamedProvider>::create(QStringLiteral("other"))));
        break;
    case 5:
        registry.insert(providerName, new ConcreteInstance<GUrlProvider>({}));
        break;
    }
    const QSharedPointer<GUrlProvider> provider =
        registry.resolve<GUrlProvider, QString>(providerName, QStringLiteral("hemloomZidididaz"));
    QVERIFY(provider);
    QCOMPARE(provider->applicationName(), expectedName);
    // Equal names could also come from a copy; comparing the pointers shows that the shared object
    // itself was handed out.
    if (kind == 2)
        QCOMPARE(provider, shared);
}

void TestDependencyRegistry::ownsItsEntries()
{
    int deleted = 0;
    {
        DependencyRegistry registry;
        registry.insert(QStringLiteral("a"), new CountedConstructor(&deleted));
        // The same key again replaces the first entry, which must be deleted at once, not when the
        // registry ends.
        registry.insert(QStringLiteral("a"), new CountedConstructor(&deleted));
        QCOMPARE(deleted, 1);
        registry.insert(QStringLiteral("b"), new CountedConstructor(&deleted));
        registry.remove(QStringLiteral("b"));
        QCOMPARE(deleted, 2);
        QVERIFY(!registry.lookup(QStringLiteral("b")));
    }
    // The second entry under a is still registered when the scope ends, so the registry's
    // destructor takes the count from 2 to 3.
    QCOMPARE(deleted, 3);
    QVERIFY(!DependencyRegistry::instance().lookup(providerName));
}

QTEST_GUILESS_MAIN(TestDependencyRegistry)
#include "tst_dependencyregistry.moc"
