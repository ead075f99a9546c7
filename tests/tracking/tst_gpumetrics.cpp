/*
 * Checks how GpuMetrics decides whether to probe the graphics adapter, what it keeps in the
 * settings and what it reports, and separately the functions that classify a vendor, probe in a
 * child process and read adapters from sysfs. A test hands a probe to start, waits for the state
 * Done, then looks at the number of probe runs, the stored envelope and the recorded reports.
 * GpuMetrics is one instance shared by the tests, so init resets it and gives each test its own
 * settings. A reset within a test stands for a new start of the program: the state is gone, the
 * settings stay.
 */
#include "framework/core/gsettings.h"
#include "framework/core/systeminquiry.h"
#include "tests/support/programwait.h"
#include "tests/support/recordingmetricssink.h"
#include "tests/support/settingssandbox.h"
#include "tracking/gpumetrics.h"
#include "tracking/gpuprobe.h"
#include "tracking/metrics.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>

namespace {

// Written out here, so it must equal the key GpuMetrics stores under: the tests write old
// envelopes to it and check that it is absent.
const QString EnvelopeKey = QStringLiteral("hardwareInfo/envelope");

// Gives fixed answers in place of the real machine's. The envelopes in newVersionProbesAgain_data
// are written against the version "12" given here.
class FixedSystem : public SystemInquiry
{
public:
    QString osName() const override { return QStringLiteral("Linux"); }
    QString platformName() const override { return QStringLiteral("Linux"); }
    QString osVersion() const override { return QStringLiteral("12"); }
    QString osMainVersion() const override { return QStringLiteral("12"); }
    QString userName() const override { return QStringLiteral("anna"); }
    int memorySize() const override { return memoryMiB; }
    // Not constant, so that budgets can change it for a row; init sets it back.
    int memoryMiB = 16384;
};

// Points to the object installed as the SystemInquiry instance, so that tests can still change its
// memory size.
FixedSystem *fixedSystem = nullptr;

// A probe that counts its runs and answers with the given info.
struct CountingProbe
{
    // Shared, so that copies of the probe count into the same number and it lives as long as any
    // of them; atomic, so that a probe may run on another thread than the test reading it.
    std::shared_ptr<std::atomic<int>> runs = std::make_shared<std::atomic<int>>(0);
    GpuInfo answer;

    GpuMetrics::Probe probe() const
    {
        // The answer is copied when probe() is called: setting it afterwards does not reach a
        // probe already made.
        return [runs = runs, answer = answer] {
            runs->fetch_add(1);
            return answer;
        };
    }
};

GpuInfo discreteAdapter(qint64 graphicsRamMb)
{
    GpuInfo info;
    info.valid = true;
    info.name = QStringLiteral("amdgpu");
    info.vendorId = 0x1002;
    info.deviceType = QStringLiteral("unknown");
    // -1 stands for no known graphics memory.
    info.graphicsRamMb = graphicsRamMb;
    return info;
}

void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // On failure QVERIFY leaves only this function: the calling test is marked as failed but runs
    // on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file is closed, and its content written out, when the function returns; the script in
    // childAnswersWithoutCrashing could not be run while still open for writing.
    file.write(content);
}

} // namespace

class TestGpuMetrics : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void vendorClasses_data();
    void vendorClasses();
    void budgets_data();
    void budgets();
    void statisticsOffMeansNoProbe();
    void validResultIsStoredAndNotProbedAgain();
    void newVersionProbesAgain_data();
    void newVersionProbesAgain();
    void invalidResultProbesAgainNextTime();
    void crashingChildIsNotRunAgainForThisVersion();
    void childAnswersWithoutCrashing_data();
    void childAnswersWithoutCrashing();
    void adaptersFromSysfs();

private:
    // Made anew by init and deleted by cleanup for each test.
    SettingsSandbox *m_sandbox = nullptr;
};

void TestGpuMetrics::initTestCase()
{
    // The version that stored envelopes are compared with; a test that changes it must set it
    // back, as this runs only once.
    QCoreApplication::setApplicationVersion(QStringLiteral("2.4.0"));
    fixedSystem = new FixedSystem;
    SystemInquiry::setInstance(fixedSystem);
}

void TestGpuMetrics::init()
{
    // The sandbox comes before the first use of GSettings, so that a test neither sees nor leaves
    // settings outside it.
    m_sandbox = new SettingsSandbox;
    GSettings().setSendStatisticsEnabled(true);
    Metrics::createInstance(QStringLiteral("12345678"));
    GpuMetrics::instance().reset();
    fixedSystem->memoryMiB = 16384;
}

void TestGpuMetrics::cleanup()
{
    // The reverse of init: Metrics goes while the sandbox still stands.
    Metrics::destroyInstance();
    delete m_sandbox;
}

void TestGpuMetrics::vendorClasses_data()
{
    QTest::addColumn<uint>("vendorId");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("vendorClass");

    // A known id outweighs the name; in the next row the id is 0 and the name decides.
    QTest::newRow("nvidia id whatever the name") << 0x10DEu << "Radeon" << "NVIDIA";
    QTest::newRow("geforce name without id") << 0u << "GeForce RTX" << "NVIDIA";
    QTest::newRow("lower-case nvidia name") << 0x1234u << "nvidia thing" << "Other";
    QTest::newRow("intel id") << 0x8086u << "" << "Intel";
    QTest::newRow("amd id") << 0x1002u << "" << "AMD";
    QTest::newRow("apple name") << 0u << "Apple M2" << "Apple";
    QTest::newRow("microsoft basic adapter") << 0x1414u << "Microsoft Basic Render" << "Other";
}

void TestGpuMetrics::vendorClasses()
{
    QFETCH(uint, vendorId);
    QFETCH(QString, name);
    QFETCH(QString, vendorClass);
    QCOMPARE(gpuVendorClass(vendorId, name), vendorClass);
}

void TestGpuMetrics::budgets_data()
{
    QTest::addColumn<int>("memoryMiB");
    QTest::addColumn<qint64>("graphicsRamMb");
    QTest::addColumn<int>("cpuBudget");
    QTest::addColumn<int>("gpuBudget");

    // The processor's budget is three quarters of the memory in GiB: 16384 MiB give 16 * 0.75 =
    // 12. The graphics budget is the whole adapter memory in GiB: 8192 MB give 8.
    QTest::newRow("16 GiB and 8 GiB") << 16384 << qint64(8192) << 12 << 8;
    // 6 * 0.75 = 4.5 becomes 5, and 1536 / 1024 = 1.5 becomes 2.
    QTest::newRow("6 GiB rounds half up, 1.5 GiB too") << 6144 << qint64(1536) << 5 << 2;
    // Unknown graphics memory is passed on as -1, not rounded to 0.
    QTest::newRow("no graphics memory") << 8192 << qint64(-1) << 6 << -1;
}

void TestGpuMetrics::budgets()
{
    QFETCH(int, memoryMiB);
    QFETCH(qint64, graphicsRamMb);
    QFETCH(int, cpuBudget);
    QFETCH(int, gpuBudget);

    fixedSystem->memoryMiB = memoryMiB;
    RecordingMetricsSink sink;
    CountingProbe probe;
    probe.answer = discreteAdapter(graphicsRamMb);
    GpuMetrics::instance().start(probe.probe());
    // start may return before the probe has answered; this keeps the event loop running until the
    // result is in.
    QTRY_COMPARE(GpuMetrics::instance().state(), GpuMetrics::State::Done);

    // The same properties are sent twice, once under the event's name and once under an empty one.
    QCOMPARE(sink.events(), (QStringList{"hlm hardware info", QString()}));
    const QJsonObject event = sink.reports().first().properties;
    QCOMPARE(event, sink.reports().last().properties);
    QCOMPARE(event.value("ai budget cpu").toInt(), cpuBudget);
    QCOMPARE(event.value("ai budget gpu").toInt(), gpuBudget);
    QCOMPARE(event.value("gpu vendor").toString(), QStringLiteral("AMD"));
    QCOMPARE(event.value("unified").toInt(), 0);
    QCOMPARE(event.value("system memory").toInt(), memoryMiB);
}

void TestGpuMetrics::statisticsOffMeansNoProbe()
{
    Metrics::instance()->setEnabled(false);
    RecordingMetricsSink sink;
    CountingProbe probe;
    GpuMetrics::instance().start(probe.probe());
    // The state must stay NotStarted: a start that has been carried out makes later ones do
    // nothing, so the one below would be lost.
    QCOMPARE(GpuMetrics::instance().state(), GpuMetrics::State::NotStarted);
    QVERIFY(!GSettings().contains(EnvelopeKey));

    // A later start with statistics on goes ahead.
    Metrics::instance()->setEnabled(true);
    probe.answer = discreteAdapter(1024);
    GpuMetrics::instance().start(probe.probe());
    QTRY_COMPARE(GpuMetrics::instance().state(), GpuMetrics::State::Done);
    // Both probes share one counter, so 1 also shows that the first start ran none.
    QCOMPARE(probe.runs->load(), 1);
}

void TestGpuMetrics::validResultIsStoredAndNotProbedAgain()
{
    CountingProbe probe;
    probe.answer = discreteAdapter(4096);
    GpuMetrics::instance().start(probe.probe());
    QTRY_COMPARE(GpuMetrics::instance().state(), GpuMetrics::State::Done);
    // A second start in the same run does nothing.
    GpuMetrics::instance().start(probe.probe());
    QCOMPARE(probe.runs->load(), 1);

    const HardwareInfoEnvelope envelope = GpuMetrics::loadCache();
    QVERIFY(envelope.isCurrent());
    // A valid result leaves no mark of an attempt; the mark is what keeps a version from probing
    // again after a crash.
    QVERIFY(!envelope.probeAttempted);
    QVERIFY(envelope.hasGpu);

    GpuMetrics::instance().reset();
    RecordingMetricsSink sink;
    GpuMetrics::instance().start(probe.probe());
    // Compared without waiting: with a current envelope start is done when it returns.
    QCOMPARE(GpuMetrics::instance().state(), GpuMetrics::State::Done);
    QCOMPARE(probe.runs->load(), 1);
    // The memory size comes from the stored envelope, as the probe did not run again.
    QCOMPARE(sink.propertiesOf(QStringLiteral("hlm hardware info")).first().value("graphics ram mb").toInt(), 4096);
}

void TestGpuMetrics::newVersionProbesAgain_data()
{
    QTest::addColumn<QString>("envelope");

    // The rows have probeAttempted set where they can be read, which in a current envelope would
    // prevent the probe. A probe run therefore shows that the envelope was found out of date, here
    // by 2.3.0 against 2.4.0.
    QTest::newRow("older program version") << R"({"probeSchemaVersion":1,"appVersion":"2.3.0","osVersion":"12","probeAttempted":true})";
    QTest::newRow("other system version") << R"({"probeSchemaVersion":1,"appVersion":"2.4.0","osVersion":"11","probeAttempted":true})";
    QTest::newRow("other schema") << R"({"probeSchemaVersion":2,"appVersion":"2.4.0","osVersion":"12","probeAttempted":true})";
    QTest::newRow("not json") << "{probe";
    QTest::newRow("version key missing") << R"({"probeSchemaVersion":1,"appVersion":"2.4.0","probeAttempted":true})";
}

void TestGpuMetrics::newVersionProbesAgain()
{
    QFETCH(QString, envelope);
    GSettings().setValue(EnvelopeKey, envelope);
    CountingProbe probe;
    probe.answer = discreteAdapter(2048);
    GpuMetrics::instance().start(probe.probe());
    QTRY_COMPARE(GpuMetrics::instance().state(), GpuMetrics::State::Done);
    QCOMPARE(probe.runs->load(), 1);
    // The new result has replaced the old envelope.
    QVERIFY(GpuMetrics::loadCache().isCurrent());
}

void TestGpuMetrics::invalidResultProbesAgainNextTime()
{
    RecordingMetricsSink sink;
    CountingProbe probe;
    // The answer is left as a default GpuInfo, which is not valid.
    GpuMetrics::instance().start(probe.probe());
    QTRY_COMPARE(GpuMetrics::instance().state(), GpuMetrics::State::Done);
    // Neither a result nor a mark of the attempt is kept, so the next start finds nothing and
    // probes afresh.
    QVERIFY(!GSettings().contains(EnvelopeKey));
    const QJsonObject event = sink.propertiesOf(QStringLiteral("hlm hardware info")).first();
    QCOMPARE(event.value("gpu name").toString(), QStringLiteral("unknown"));
    QCOMPARE(event.value("gpu vendor").toString(), QStringLiteral("Other"));
    QCOMPARE(event.value("gpu type").toString(), QStringLiteral("unknown"));
    QCOMPARE(event.value("ai budget gpu").toInt(), -1);
}

void TestGpuMetrics::crashingChildIsNotRunAgainForThisVersion()
{
    // The child inherits the environment of this process, which is how the request to crash
    // reaches it.
    qputenv("HLM_GPU_PROBE_TEST_CRASH", "1");
    const GpuInfo crashed = probeGpuInChild(QStringLiteral(HLM_PROGRAM_PATH), ProgramWaitMs);
    qunsetenv("HLM_GPU_PROBE_TEST_CRASH");
    QVERIFY(crashed.probeCrashed);
    QVERIFY(!crashed.valid);

    // Captured by reference, so the test waits for Done before it ends.
    std::atomic<int> childRuns{0};
    const auto childProbe = [&childRuns] {
        childRuns.fetch_add(1);
        return probeGpuInChild(QStringLiteral(HLM_PROGRAM_PATH), ProgramWaitMs);
    };
    // Stays set until Done, as the child may be started only after start has returned.
    qputenv("HLM_GPU_PROBE_TEST_CRASH", "1");
    GpuMetrics::instance().start(childProbe);
    // The child is the whole program, which can take longer than the five seconds QTRY_COMPARE
    // waits by default.
    QTRY_COMPARE_WITH_TIMEOUT(GpuMetrics::instance().state(), GpuMetrics::State::Done, ProgramWaitMs);
    qunsetenv("HLM_GPU_PROBE_TEST_CRASH");
    QCOMPARE(childRuns.load(), 1);
    // The marker stays, as after a process that died during the probe.
    const HardwareInfoEnvelope envelope = GpuMetrics::loadCache();
    QVERIFY(envelope.isCurrent());
    QVERIFY(envelope.probeAttempted);

    // The next start of the same version reports defaults without probing.
    GpuMetrics::instance().reset();
    RecordingMetricsSink sink;
    // The variable is unset by now, so this child would not be told to crash: the marker alone
    // holds the probe back.
    GpuMetrics::instance().start(childProbe);
    QCOMPARE(GpuMetrics::instance().state(), GpuMetrics::State::Done);
    QCOMPARE(childRuns.load(), 1);
    QCOMPARE(sink.propertiesOf(QStringLiteral("hlm hardware info")).first().value("gpu name").toString(),
             QStringLiteral("unknown"));

    // A new program version tries again.
    GpuMetrics::instance().reset();
    // The marker was stored for 2.4.0 and is out of date for 2.4.1.
    QCoreApplication::setApplicationVersion(QStringLiteral("2.4.1"));
    GpuMetrics::instance().start(childProbe);
    QTRY_COMPARE_WITH_TIMEOUT(GpuMetrics::instance().state(), GpuMetrics::State::Done, ProgramWaitMs);
    QCoreApplication::setApplicationVersion(QStringLiteral("2.4.0"));
    QCOMPARE(childRuns.load(), 2);
}

void TestGpuMetrics::childAnswersWithoutCrashing_data()
{
    QTest::addColumn<int>("delaySeconds"); // before the program starts
    QTest::newRow("at once") << 0;
    // Longer than the program gives its probe, as a sanitized child on busy
    // cores may take.
    QTest::newRow("after six seconds") << 6;
}

void TestGpuMetrics::childAnswersWithoutCrashing()
{
    QFETCH(int, delaySeconds);
    QTemporaryDir folder;
    const QString slowStart = folder.filePath(QStringLiteral("slow-start"));
    // The script waits, then exec puts the program in its place with the same arguments, so the
    // process that probeGpuInChild started becomes the program itself and its exit is seen
    // directly.
    writeFile(slowStart, QStringLiteral("#!/bin/sh\nsleep %1\nexec \"%2\" \"$@\"\n")
                             .arg(delaySeconds)
                             .arg(QStringLiteral(HLM_PROGRAM_PATH))
                             .toUtf8());
    // A new file is not executable, and the shell must also be able to read the script.
    QVERIFY(QFile::setPermissions(slowStart, QFile::ReadOwner | QFile::ExeOwner));
    const GpuInfo info = probeGpuInChild(slowStart, ProgramWaitMs);
    // Whether the answer is valid depends on the adapters of the machine, so only the crash flag
    // is checked.
    QVERIFY(!info.probeCrashed);
}

void TestGpuMetrics::adaptersFromSysfs()
{
    QTemporaryDir drm;
    // Laid out as in sysfs: a folder for each card, with the ids as hexadecimal text ending in a
    // newline.
    writeFile(drm.filePath("card0/device/vendor"), "0x8086\n");
    writeFile(drm.filePath("card0/device/device"), "0x3e92\n");
    writeFile(drm.filePath("card0/device/boot_vga"), "0\n");
    writeFile(drm.filePath("card1/device/vendor"), "0x15ad\n");
    writeFile(drm.filePath("card1/device/device"), "0x0405\n");
    writeFile(drm.filePath("card1/device/boot_vga"), "1\n");
    writeFile(drm.filePath("card1/device/mem_info_vram_total"), "268435456\n");
    // A connector's folder also begins with "card", but it is no adapter: the count below stays 2.
    writeFile(drm.filePath("card1-Virtual-1/status"), "connected\n");

    const Platform::SysfsGraphicsAdapters sysfs(drm.path());
    const auto adapters = sysfs.adapters();
    QVERIFY(adapters.has_value());
    QCOMPARE(adapters->size(), 2);
    const GpuInfo info = gpuInfoFromAdapters(adapters);
    QVERIFY(info.valid);
    // The second card is chosen over the first: it has boot_vga 1 and a connected output.
    QCOMPARE(info.vendorId, 0x15adu);
    QCOMPARE(info.deviceId, 0x0405u);
    QCOMPARE(info.deviceType, QStringLiteral("virtual"));
    // The file gives bytes: 268435456 / 1048576 = 256.
    QCOMPARE(info.graphicsRamMb, 256);
    QCOMPARE(info.sharedRamMb, -1);

    // A folder that does not exist gives no value at all, not an empty list; the next line shows
    // that this becomes an invalid GpuInfo.
    QVERIFY(!Platform::SysfsGraphicsAdapters(drm.filePath("missing")).adapters().has_value());
    QVERIFY(!gpuInfoFromAdapters(std::nullopt).valid);
}

QTEST_GUILESS_MAIN(TestGpuMetrics)
#include "tst_gpumetrics.moc"
