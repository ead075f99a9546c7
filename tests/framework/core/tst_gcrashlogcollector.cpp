/*
 * Checks which crash dumps GCrashLogCollector picks from a folder and how it packs them into text.
 * Most tests write dumps whose content is their own file name, so unpacking the returned strings
 * tells which files were chosen and in what order. collect takes its time limit as an argument,
 * whereas newCrashLogs reads and advances a limit kept in the settings, which is why the tests run
 * with a settings sandbox.
 */
#include "framework/core/gcrashlogcollector.h"
#include "framework/core/gsettings.h"
#include "tests/support/childprocess.h"
#include "tests/support/settingssandbox.h"
#include "tests/support/temporarytree.h"

#include <QThread>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {
// The name a dump was written under: each test dump holds its own name.
QStringList unpackedNames(const QStringList &packed)
{
    // Undoes the packing from the outside in, Base64 first and then the compression. The order is
    // kept, so callers check the sorting too.
    QStringList names;
    for (const QString &text : packed)
        names.append(QString::fromUtf8(qUncompress(QByteArray::fromBase64(text.toLatin1()))));
    return names;
}
} // namespace

class TestGCrashLogCollector : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void collect_data();
    void collect();
    void packedDumpUnpacksToItsBytes();
    void newCrashLogsHandsOutEachDumpOnce();
    void missingFolderOrNoFolderYieldsNothing();
    void specialFilesNamedLikeDumpsAreSkipped();

private:
    // A pointer, because the sandbox can be made only once initTestCase has set the application
    // names; it then lasts for all tests.
    std::unique_ptr<SettingsSandbox> m_settings;
};

void TestGCrashLogCollector::initTestCase()
{
    // The names come before the sandbox, since a QSettings built without arguments takes its store
    // from them.
    QCoreApplication::setOrganizationName(QStringLiteral("HemloomTest"));
    QCoreApplication::setApplicationName(QStringLiteral("CrashLogCollectorTest"));
    m_settings = std::make_unique<SettingsSandbox>();
}

void TestGCrashLogCollector::collect_data()
{
    QTest::addColumn<QStringList>("entries"); // name, "@", seconds after the check time; a "/" makes a folder
    QTest::addColumn<QStringList>("collected");
    // The limit is inclusive: a dump dated exactly at the check time belongs to the result.
    QTest::newRow("dump at the check time is collected") << QStringList{"a.dmp@0"} << QStringList{"a.dmp"};
    QTest::newRow("dump before the check time is skipped") << QStringList{"a.dmp@-1", "b.dmp@1"} << QStringList{"b.dmp"};
    QTest::newRow("other suffixes are ignored") << QStringList{"a.txt@5", "a.dmp.bak@5", "dmp@5"} << QStringList{};
    QTest::newRow("upper-case suffix is matched") << QStringList{"B.DMP@5"} << QStringList{"B.DMP"};
    // Plain character order would put C.dmp first, because capitals sort before small letters.
    QTest::newRow("name order ignores case") << QStringList{"b.dmp@1", "C.dmp@1", "a.dmp@1"} << QStringList{"a.dmp", "b.dmp", "C.dmp"};
    QTest::newRow("folder named like a dump is skipped") << QStringList{"x.dmp/@1", "y.dmp@1"} << QStringList{"y.dmp"};
}

void TestGCrashLogCollector::collect()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, collected);

    // One day back, so that files dated a few seconds after the limit still lie in the past.
    const QDateTime since = QDateTime::currentDateTime().addDays(-1);
    TemporaryTree crashFolder;
    for (const QString &entry : entries) {
        // "a.dmp@-1" splits into the name a.dmp and an offset of -1 second. "x.dmp/@1" gives
        // "x.dmp/", which loses its slash below and becomes a folder.
        const QString name = entry.section(QLatin1Char('@'), 0, 0);
        const QDateTime modified = since.addSecs(entry.section(QLatin1Char('@'), 1).toInt());
        if (name.endsWith(QLatin1Char('/')))
            crashFolder.folder(name.chopped(1), modified);
        else
            crashFolder.file(name, name.toUtf8(), modified);
    }
    QCOMPARE(unpackedNames(GCrashLogCollector(crashFolder.root()).collect(since)), collected);
}

void TestGCrashLogCollector::packedDumpUnpacksToItsBytes()
{
    QByteArray dump;
    // As 7 and 256 share no factor, the pattern runs through all 256 byte values, zero included,
    // before it repeats.
    for (int i = 0; i < 5000; ++i)
        dump.append(char(i * 7 % 256));
    QBuffer buffer(&dump);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    const QString packed = compressToBase64(&buffer);

    QVERIFY(!packed.contains(QLatin1Char('\n')));
    // By default the decoder skips invalid characters; with this option it returns an empty array,
    // so stray characters make the checks below fail.
    const QByteArray compressed = QByteArray::fromBase64(packed.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // qUncompress expects this prefix: 5000 is 0x1388, that is 19 * 256 + 136.
    QCOMPARE(compressed.left(4), QByteArray::fromHex("00001388")); // the length, big-endian
    QCOMPARE(qUncompress(compressed), dump);
}

void TestGCrashLogCollector::newCrashLogsHandsOutEachDumpOnce()
{
    const QString lastCheckKey = QStringLiteral("crashlogger-last-check");
    // Puts the store into the state of never having collected, whatever ran before.
    GSettings().remove(lastCheckKey);
    TemporaryTree crashFolder;
    crashFolder.file(QStringLiteral("old.dmp"), QByteArray("old.dmp"), QDateTime::currentDateTime().addSecs(-3600));
    GCrashLogCollector collector(crashFolder.root());

    // A store that never collected offers only what comes from now on, and
    // records the check even though nothing was found.
    const QDateTime before = QDateTime::currentDateTime();
    QCOMPARE(collector.newCrashLogs(), QStringList());
    QVERIFY(GSettings().contains(lastCheckKey));
    const QDateTime firstCheck = GSettings().lastCrashLogCheck();
    QVERIFY(firstCheck >= before && firstCheck <= QDateTime::currentDateTime());

    // Dated exactly at the stored check time, the edge where a dump would be missed if the limit
    // were exclusive.
    crashFolder.file(QStringLiteral("new.dmp"), QByteArray("new.dmp"), firstCheck);
    // Lets the clock move past firstCheck, so the next check gets a strictly later time and
    // new.dmp then falls before the limit.
    QThread::msleep(5);
    QCOMPARE(unpackedNames(collector.newCrashLogs()), QStringList{"new.dmp"});
    QVERIFY(GSettings().lastCrashLogCheck() > firstCheck);
    // A fresh collector finds nothing either, so the memory of the last check lies in the settings
    // and not in the object.
    QCOMPARE(GCrashLogCollector(crashFolder.root()).newCrashLogs(), QStringList());
}

void TestGCrashLogCollector::missingFolderOrNoFolderYieldsNothing()
{
    const QDateTime longAgo = QDateTime::currentDateTime().addYears(-1);
    TemporaryTree tree;
    // Bait in the tree's root, which becomes the working folder below: it would be collected if an
    // empty path were read as the current folder.
    tree.file(QStringLiteral("stray.dmp"), QByteArray("stray.dmp"));
    QCOMPARE(GCrashLogCollector(tree.path(QStringLiteral("absent"))).collect(longAgo), QStringList());

    // No folder must not mean the working folder.
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(tree.root()));
    const QStringList fromNoFolder = GCrashLogCollector(QString()).collect(longAgo);
    // The working folder belongs to the whole process and QCOMPARE returns on failure, so it is
    // restored before the comparison.
    QDir::setCurrent(previous);
    QCOMPARE(fromNoFolder, QStringList());
}

// A FIFO would block the collector for ever, /dev/zero would never end: the
// child's alarm turns either into a failure instead of a hung test.
void TestGCrashLogCollector::specialFilesNamedLikeDumpsAreSkipped()
{
    // Early enough that the device's own time passes too.
    const QDateTime since = QDateTime::fromSecsSinceEpoch(0);
    TemporaryTree crashFolder;
    crashFolder.file(QStringLiteral("real.dmp"), QByteArray("real.dmp"))
        .link(QStringLiteral("zero.dmp"), QStringLiteral("/dev/zero"));
    QVERIFY(::mkfifo(QFile::encodeName(crashFolder.path(QStringLiteral("pipe.dmp"))).constData(), 0600) == 0);
    const ChildResult child = runInChild([&] {
        ::alarm(20);
        const QStringList names = unpackedNames(GCrashLogCollector(crashFolder.root()).collect(since));
        // The exit code carries the verdict, 0 only when real.dmp is the sole result. _Exit skips
        // exit handlers and static destructors, which the child has no business running.
        std::_Exit(names == QStringList{"real.dmp"} ? 0 : 1);
    });
    // An alarm that goes off kills the child by signal and fails here, while a wrong list ends
    // normally and fails on the exit code.
    QVERIFY(child.exitedNormally);
    QCOMPARE(child.exitCode, 0);
}

QTEST_GUILESS_MAIN(TestGCrashLogCollector)
#include "tst_gcrashlogcollector.moc"
