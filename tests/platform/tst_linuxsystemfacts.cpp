/*
 * Checks how LinuxSystemFacts turns the kernel's text files into facts about version, processor,
 * memory, battery and network. Each of these tests passes the root of its own tree to the
 * constructor, so the outcome does not depend on the machine. The user name test is the exception:
 * it asks the running system. Optional results keep a known absence, such as no battery, apart
 * from a fact that could not be read.
 */
#include "platform/linuxsystemfacts.h"
#include "tests/support/temporarytree.h"

#include <QtTest>

#include <unistd.h>

using Platform::LinuxSystemFacts;
using Battery = Platform::SystemFacts::Battery;

// Lets the battery table carry this type, as addColumn and QFETCH move their cells through the
// metatype system.
Q_DECLARE_METATYPE(std::optional<Battery>)

// Reads a fake /proc and /sys tree built by each test.
class TestLinuxSystemFacts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void operatingSystem();
    void processorNameIsTheFirstModelName();
    void memory();
    void battery_data();
    void battery();
    void networkAdaptersInIndexOrder();
    void emptyTreeKnowsNothing();
    void userNameOf();
};

void TestLinuxSystemFacts::operatingSystem()
{
    TemporaryTree tree;
    tree.file(QStringLiteral("proc/sys/kernel/ostype"), QByteArray("Linux\n"));
    // Only the leading numbers count: 6, 1 and 0, with "-18-amd64" left out of the last one.
    tree.file(QStringLiteral("proc/sys/kernel/osrelease"), QByteArray("6.1.0-18-amd64\n"));
    const auto system = LinuxSystemFacts(tree.root()).operatingSystem();
    QCOMPARE(system.name, "Linux");
    QCOMPARE(system.majorVersion, 6);
    QCOMPARE(system.minorVersion, 1);
    QCOMPARE(system.microVersion, 0);
}

void TestLinuxSystemFacts::processorNameIsTheFirstModelName()
{
    TemporaryTree tree;
    // The "model" line comes before "model name" and shares its beginning, so a loose prefix match
    // would return 158. The second processor has another name to show that the first one wins.
    tree.file(QStringLiteral("proc/cpuinfo"),
              QByteArray("processor\t: 0\nvendor_id\t: GenuineIntel\nmodel\t\t: 158\n"
                         "model name\t: Intel(R) Core(TM) i7-8700 CPU @ 3.20GHz\n\n"
                         "processor\t: 1\nmodel name\t: Second\n"));
    QCOMPARE(LinuxSystemFacts(tree.root()).processorName().trimmed(), "Intel(R) Core(TM) i7-8700 CPU @ 3.20GHz");
}

void TestLinuxSystemFacts::memory()
{
    TemporaryTree tree;
    // MemTotal is not the first line, so it has to be found by its name.
    tree.file(QStringLiteral("proc/meminfo"), QByteArray("MemFree:         123 kB\nMemTotal:       16318504 kB\n"));
    // The kernel writes this size in hex without a prefix: 0x8000000 is 134217728 bytes, or 128
    // MiB.
    tree.file(QStringLiteral("sys/devices/system/memory/block_size_bytes"), QByteArray("8000000\n"));
    // The numbers have gaps, so the blocks must be counted; taking the highest number would give a
    // far larger size.
    for (const char *block : {"memory0", "memory1", "memory7", "memory32"})
        tree.file(QStringLiteral("sys/devices/system/memory/%1/online").arg(QLatin1String(block)), QByteArray("1\n"));
    // Neither this folder nor "power" is a memory block, although this one starts with the same
    // word. Counting them would add 128 MiB each.
    tree.folder(QStringLiteral("sys/devices/system/memory/memory_tiers"));
    tree.folder(QStringLiteral("sys/devices/system/memory/power"));

    const LinuxSystemFacts facts(tree.root());
    QCOMPARE(facts.totalMemoryKiB(), std::optional<qint64>(16318504));
    // Four blocks of 128 MiB.
    QCOMPARE(facts.installedMemoryKiB(), std::optional<qint64>(4 * 128 * 1024));
}

void TestLinuxSystemFacts::battery_data()
{
    QTest::addColumn<QStringList>("supplies"); // "name:type[:scope]"
    QTest::addColumn<std::optional<Battery>>("expected");
    QTest::newRow("mains only") << QStringList{"AC:Mains"} << std::optional<Battery>(Battery::None);
    // The folder is there but has no entries, which is a definite None; with the folder itself
    // missing the answer is nullopt, as emptyTreeKnowsNothing checks.
    QTest::newRow("empty folder") << QStringList{} << std::optional<Battery>(Battery::None);
    QTest::newRow("system battery") << QStringList{"AC:Mains", "BAT0:Battery:System"} << std::optional<Battery>(Battery::Present);
    QTest::newRow("battery without scope") << QStringList{"BAT1:Battery"} << std::optional<Battery>(Battery::Present);
    // Scope "Device" marks a battery that powers a peripheral, not the computer.
    QTest::newRow("mouse battery is no system battery")
        << QStringList{"hid-mouse:Battery:Device"} << std::optional<Battery>(Battery::None);
    QTest::newRow("supply without type leaves it unknown") << QStringList{"odd"} << std::optional<Battery>(Battery::Unknown);
}

void TestLinuxSystemFacts::battery()
{
    QFETCH(QStringList, supplies);
    QFETCH(std::optional<Battery>, expected);
    TemporaryTree tree;
    tree.folder(QStringLiteral("sys/class/power_supply"));
    for (const QString &supply : supplies) {
        const QStringList parts = supply.split(QLatin1Char(':'));
        const QString base = QStringLiteral("sys/class/power_supply/") + parts[0];
        tree.folder(base);
        // "odd" splits into one part and gets no type file, while "BAT0:Battery:System" gets both
        // type and scope.
        if (parts.size() > 1)
            tree.file(base + QStringLiteral("/type"), parts[1].toUtf8() + '\n');
        if (parts.size() > 2)
            tree.file(base + QStringLiteral("/scope"), parts[2].toUtf8() + '\n');
    }
    QCOMPARE(LinuxSystemFacts(tree.root()).battery(), expected);
}

void TestLinuxSystemFacts::networkAdaptersInIndexOrder()
{
    TemporaryTree tree;
    auto adapter = [&](const QString &name, int index, int type, const QByteArray &address) {
        const QString base = QStringLiteral("sys/class/net/") + name + QLatin1Char('/');
        tree.file(base + QStringLiteral("ifindex"), QByteArray::number(index) + '\n');
        tree.file(base + QStringLiteral("type"), QByteArray::number(type) + '\n');
        tree.file(base + QStringLiteral("address"), address + '\n');
    };
    adapter(QStringLiteral("lo"), 1, 772, "00:00:00:00:00:00");
    adapter(QStringLiteral("wlp2s0"), 3, 1, "aa:bb:cc:00:11:22");
    // The wireless adapter has type 1 like the wired ones; this folder is what sets it apart.
    tree.folder(QStringLiteral("sys/class/net/wlp2s0/wireless"));
    // Index 12 is added before index 2, so neither creation order nor sorting the numbers as text
    // gives the expected order 1, 2, 3, 12.
    adapter(QStringLiteral("enp10s0"), 12, 1, "0a:1b:2c:3d:4e:5f");
    adapter(QStringLiteral("eno1"), 2, 1, "00:11:22:33:44:55");

    const auto adapters = LinuxSystemFacts(tree.root()).networkAdapters();
    QVERIFY(adapters);
    QCOMPARE(adapters->size(), 4);
    const QList<bool> ethernet{(*adapters)[0].ethernet, (*adapters)[1].ethernet, (*adapters)[2].ethernet, (*adapters)[3].ethernet};
    // In index order: lo, eno1, wlp2s0, enp10s0.
    QCOMPARE(ethernet, (QList<bool>{false, true, false, true}));
    // Addresses are returned as six raw bytes, not as the text with colons.
    QCOMPARE((*adapters)[1].address, QByteArray::fromHex("001122334455"));
    QCOMPARE((*adapters)[3].address, QByteArray::fromHex("0a1b2c3d4e5f"));
}

void TestLinuxSystemFacts::emptyTreeKnowsNothing()
{
    TemporaryTree tree;
    const LinuxSystemFacts facts(tree.root());
    // The system name and version are not optional: without files they fall back to "Linux" and 0.
    QCOMPARE(facts.operatingSystem().name, "Linux");
    QCOMPARE(facts.operatingSystem().majorVersion, 0);
    QCOMPARE(facts.processorName(), QString());
    QCOMPARE(facts.installedMemoryKiB(), std::nullopt);
    QCOMPARE(facts.totalMemoryKiB(), std::nullopt);
    QCOMPARE(facts.battery(), std::nullopt);
    QCOMPARE(facts.networkAdapters(), std::nullopt);
}

void TestLinuxSystemFacts::userNameOf()
{
    // Needs an entry for the effective user in the system's user database.
    const std::optional<QString> own = LinuxSystemFacts::userNameOf(geteuid());
    QVERIFY(own);
    QVERIFY(!own->isEmpty());
    QCOMPARE(LinuxSystemFacts().userName(), own);
    // No user database has an entry this high.
    QCOMPARE(LinuxSystemFacts::userNameOf(uid_t(4000000000u)), std::nullopt);
}

QTEST_GUILESS_MAIN(TestLinuxSystemFacts)
#include "tst_linuxsystemfacts.moc"
