/*
 * Checks the answers SystemInquiryWin gives about the computer without depending on the computer
 * that runs the test. The static conversions are called directly with rows of values. The answers
 * of a whole object are compared with facts that a test installs through
 * Platform::setSystemFacts(), which takes a bare pointer, so the facts have to outlive the
 * questions. The last test turns to the shared SystemInquiry instance: that it stays the same, can
 * be replaced, and is destroyed on replacement.
 */
#include "framework/core/systeminquirywin.h"
#include "platform/systemfacts.h"

#include <QtTest>

using Battery = Platform::SystemFacts::Battery;
using Adapter = Platform::SystemFacts::NetworkAdapter;
using AdapterList = std::optional<QList<Adapter>>;

// Lets the data tables carry these types in their columns.
Q_DECLARE_METATYPE(std::optional<Battery>)
Q_DECLARE_METATYPE(AdapterList)

namespace {

// Facts given by the test instead of read from the machine.
struct GivenFacts : Platform::SystemFacts
{
    // A test fills in just the facts it asks about. An optional left unset stands for a reading
    // that failed.
    OperatingSystem system;
    std::optional<QString> user;
    std::optional<qint64> installedKiB;
    std::optional<qint64> totalKiB;
    QString processor;
    std::optional<Battery> batteryState;
    AdapterList adapters;

    OperatingSystem operatingSystem() const override { return system; }
    std::optional<QString> userName() const override { return user; }
    std::optional<qint64> installedMemoryKiB() const override { return installedKiB; }
    std::optional<qint64> totalMemoryKiB() const override { return totalKiB; }
    QString processorName() const override { return processor; }
    std::optional<Battery> battery() const override { return batteryState; }
    AdapterList networkAdapters() const override { return adapters; }
};

// Installs given facts for the life of a test.
struct InstalledFacts : GivenFacts
{
    // Runs after the GivenFacts part is built, so the installed object is ready to answer.
    InstalledFacts() { Platform::setSystemFacts(this); }
    // Uninstalls the pointer while the members still exist. It sets null, not the facts installed
    // before, so two of these objects can't be nested.
    ~InstalledFacts() override { Platform::setSystemFacts(nullptr); }
};

// Reports its own destruction by raising a counter that belongs to the test; the counter has to
// outlive the object.
struct CountedInquiry : SystemInquiryWin
{
    explicit CountedInquiry(int *destroyed) : destroyed(destroyed) {}
    ~CountedInquiry() override { ++*destroyed; }
    int *destroyed;
};

Adapter adapter(bool ethernet, QByteArray address)
{
    return Adapter{ethernet, address};
}

} // namespace

class TestSystemInquiry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mainVersionText_data();
    void mainVersionText();
    void roundedMemory_data();
    void roundedMemory();
    void formFactorText_data();
    void formFactorText();
    void macAddressText_data();
    void macAddressText();
    void answersComeFromTheFacts();
    void userNameFallsBackToHyphen_data();
    void userNameFallsBackToHyphen();
    void memoryFallsBackToTotalMemory();
    void cpuArchitectureIsIntelAndClearsEmulatedFlag();
    void instanceIsKeptUntilReplaced();
};

void TestSystemInquiry::mainVersionText_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("micro");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Windows 10 build 19045") << 10 << 0 << 19045 << "10";
    QTest::newRow("build 21999 is still 10") << 10 << 0 << 21999 << "10";
    // Windows 11 still reports version 10.0, so the build number decides, with 22000 as the first
    // build that counts as 11.
    QTest::newRow("build 22000 is 11") << 10 << 0 << 22000 << "11";
    QTest::newRow("build 22631 is 11") << 10 << 0 << 22631 << "11";
    // The build rule holds for 10.0 alone: 10.1 with build 22631 stays "10".
    QTest::newRow("10.1 with a high build keeps its major") << 10 << 1 << 22631 << "10";
    QTest::newRow("other major version") << 6 << 1 << 0 << "6";
}

void TestSystemInquiry::mainVersionText()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, micro);
    QFETCH(QString, expected);
    QCOMPARE(SystemInquiryWin::mainVersionText(major, minor, micro), expected);
}

void TestSystemInquiry::roundedMemory_data()
{
    QTest::addColumn<qint64>("kib");
    QTest::addColumn<int>("expected");
    // The input is in KiB, the result in MiB and a whole number of GiB: 16777216 / 1024 = 16384.
    QTest::newRow("16 GiB") << qint64(16777216) << 16384;
    // Memory is often reported a little short of its real size; 8191 MiB is 7.999 GiB and becomes
    // 8 GiB, or 8192.
    QTest::newRow("8191 MiB rounds up") << qint64(8191) * 1024 << 8192;
    QTest::newRow("12 GiB") << qint64(12582912) << 12288;
    QTest::newRow("3 GiB") << qint64(3145728) << 3072;
    QTest::newRow("half a GiB more rounds away from zero") << qint64(1536) * 1024 << 2048;
    // One KiB below the case above: 1572863 KiB is just less than 1.5 GiB (1572864 KiB), so the
    // result drops to 1 GiB.
    QTest::newRow("just under half a GiB more rounds down") << qint64(1535) * 1024 + 1023 << 1024;
    QTest::newRow("nothing known") << qint64(0) << 0;
}

void TestSystemInquiry::roundedMemory()
{
    QFETCH(qint64, kib);
    QFETCH(int, expected);
    QCOMPARE(SystemInquiryWin::roundedMemoryMiB(kib), expected);
}

void TestSystemInquiry::formFactorText_data()
{
    QTest::addColumn<std::optional<Battery>>("battery");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no system battery") << std::optional<Battery>(Battery::None) << "desktop";
    QTest::newRow("battery state unknown") << std::optional<Battery>(Battery::Unknown) << "unknown";
    QTest::newRow("battery present") << std::optional<Battery>(Battery::Present) << "laptop";
    // An unset optional means that the reading itself failed. It gives the same text as a reading
    // that reports an unknown state.
    QTest::newRow("power status unreadable") << std::optional<Battery>() << "unknown";
}

void TestSystemInquiry::formFactorText()
{
    QFETCH(std::optional<Battery>, battery);
    QFETCH(QString, expected);
    QCOMPARE(SystemInquiryWin::formFactorText(battery), expected);
}

void TestSystemInquiry::macAddressText_data()
{
    QTest::addColumn<AdapterList>("adapters");
    QTest::addColumn<QString>("expected");
    // An unset list, where listing failed, is a different input from a list without Ethernet, but
    // both give an empty text.
    QTest::newRow("listing failed") << AdapterList() << "";
    QTest::newRow("no Ethernet adapter")
        << AdapterList(QList<Adapter>{adapter(false, QByteArray::fromHex("010203040506"))}) << "";
    // Each byte takes two digits: 0x00 gives "00" and 0x0C gives "0c", not "0" and "c".
    QTest::newRow("bytes in lower-case hex with leading zeros")
        << AdapterList(QList<Adapter>{adapter(true, QByteArray::fromHex("0A1B000CFFEE"))}) << "0a:1b:00:0c:ff:ee";
    // The third adapter comes last but isn't Ethernet, so the second one supplies the address.
    QTest::newRow("last Ethernet adapter wins over earlier ones and others")
        << AdapterList(QList<Adapter>{adapter(true, QByteArray::fromHex("111111111111")),
                                      adapter(true, QByteArray::fromHex("222222222222")),
                                      adapter(false, QByteArray::fromHex("333333333333"))})
        << "22:22:22:22:22:22";
}

void TestSystemInquiry::macAddressText()
{
    QFETCH(AdapterList, adapters);
    QFETCH(QString, expected);
    QCOMPARE(SystemInquiryWin::macAddressText(adapters), expected);
}

void TestSystemInquiry::answersComeFromTheFacts()
{
    InstalledFacts facts;
    // Version 10.0 with build 22631 has to come out as "11" in every answer that contains the
    // version.
    facts.system = {QStringLiteral("Windows"), 10, 0, 22631};
    facts.user = QStringLiteral("jürgen");
    facts.installedKiB = 16777216;
    // The blanks and the line break at the ends have to go; those between the words stay.
    facts.processor = QStringLiteral("  Intel(R) Core(TM) i7 CPU \n");
    facts.batteryState = Battery::Present;
    facts.adapters = QList<Adapter>{adapter(true, QByteArray::fromHex("00aabbccddee"))};

    SystemInquiryWin inquiry;
    QCOMPARE(inquiry.osName(), "Windows");
    QCOMPARE(inquiry.platformName(), "Windows");
    QCOMPARE(inquiry.osVersion(), "11");
    QCOMPARE(inquiry.osMainVersion(), "11");
    QCOMPARE(inquiry.osNameAndVersion(), "Windows 11");
    QCOMPARE(inquiry.userName(), QStringLiteral("jürgen"));
    QCOMPARE(inquiry.memorySize(), 16384);
    QCOMPARE(inquiry.cpuName(), "Intel(R) Core(TM) i7 CPU");
    QCOMPARE(inquiry.formFactor(), "laptop");
    QCOMPARE(inquiry.macAddress(), "00:aa:bb:cc:dd:ee");
}

void TestSystemInquiry::userNameFallsBackToHyphen_data()
{
    QTest::addColumn<std::optional<QString>>("user");
    QTest::newRow("name unreadable") << std::optional<QString>();
    // An empty name counts as no name, the same as a failed reading.
    QTest::newRow("empty name") << std::optional<QString>(QString());
}

void TestSystemInquiry::userNameFallsBackToHyphen()
{
    QFETCH(std::optional<QString>, user);
    InstalledFacts facts;
    facts.user = user;
    QCOMPARE(SystemInquiryWin().userName(), "-");
}

void TestSystemInquiry::memoryFallsBackToTotalMemory()
{
    InstalledFacts facts;
    // installedKiB stays unset, so the total is used and rounded the same way: 8191 MiB becomes
    // 8192.
    facts.totalKiB = 8191 * 1024;
    QCOMPARE(SystemInquiryWin().memorySize(), 8192);
    // With neither figure known the answer is 0.
    facts.totalKiB.reset();
    QCOMPARE(SystemInquiryWin().memorySize(), 0);
}

void TestSystemInquiry::cpuArchitectureIsIntelAndClearsEmulatedFlag()
{
    SystemInquiryWin inquiry;
    // Starts as true, so that the check below can tell a written false from an untouched variable.
    bool emulated = true;
    QCOMPARE(inquiry.cpuArchitecture(&emulated), "intel");
    QCOMPARE(emulated, false);
    // The flag is optional; the call works without it.
    QCOMPARE(inquiry.cpuArchitecture(), "intel");
}

void TestSystemInquiry::instanceIsKeptUntilReplaced()
{
    // No earlier test here sets an instance, so this call has to supply one itself.
    SystemInquiry *first = SystemInquiry::instance();
    QVERIFY(dynamic_cast<SystemInquiryWin *>(first));
    QCOMPARE(SystemInquiry::instance(), first);

    int destroyed = 0;
    auto *replacement = new CountedInquiry(&destroyed);
    SystemInquiry::setInstance(replacement);
    QCOMPARE(SystemInquiry::instance(), replacement);
    // Setting the current instance again must not destroy it. Deleting the old object without
    // comparing would leave the shared pointer dangling.
    SystemInquiry::setInstance(replacement);
    QCOMPARE(destroyed, 0);
    // The shared instance owns its object, so replacing it destroys the counted one. This also has
    // to happen before the test returns, because the object points to the local counter.
    SystemInquiry::setInstance(new SystemInquiryWin);
    QCOMPARE(destroyed, 1);
}

QTEST_GUILESS_MAIN(TestSystemInquiry)
#include "tst_systeminquiry.moc"
