/*
 * Runs whole verification scans with real child processes and checks what is left behind: the scan
 * state, the log in the application data folder, the quarantine store, the metrics events and the
 * temporary list files. init() builds a new temporary tree and points this process and, through
 * environment variables, the children at the same settings file. A test then makes a scan with
 * controller(), mostly lets runToEnd() drive the event loop until the finished signal, and reads
 * the results back from the tree. The quarantine list is one instance for the process, so it must
 * be reloaded after each change of settings file, or it would still show the entries of the store
 * before.
 */
#include "framework/core/gsettingsbase.h"
#include "interop/organization.h"
#include "previews/quarantinelist.h"
#include "previews/verificationscancontroller.h"
#include "tests/support/designsamples.h"
#include "tests/support/fifotrap.h"
#include "tests/support/programwait.h"
#include "tests/support/recordinglogsink.h"
#include "tests/support/recordingmetricssink.h"
#include "tests/support/temporarytree.h"

#include <QCryptographicHash>
#include <QSettings>
#include <QtTest>

#include <memory>

namespace {

// The log and the snapshot give a digest in this form, 32 lower-case hex digits, whereas the
// quarantine list is asked with the 16 raw bytes.
QString md5Hex(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

} // namespace

// Scans with the real program as verification child.
class TestVerificationScanController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void crashAfterDigestIsQuarantinedAndScanGoesOn();
    void hangIsLoggedAsTimeout();
    void cancelWhileChildRuns();
    void quarantineThatDoesNotPersistAbortsTheScan();
    void pathsWithLineBreaksAreLeftOut();
    void programThatNeverStartsAbortsTheScan();
    void scanLogThatIsNoRegularFileIsSkipped_data();
    void scanLogThatIsNoRegularFileIsSkipped();

private:
    // The default program is the real one. Tests about hangs pass the hang host instead, which
    // blocks on designs whose file name starts with "stuck".
    std::unique_ptr<VerificationScanController> controller(const QStringList &paths,
                                                           const QString &program = QStringLiteral(HLM_PROGRAM_PATH));
    // True only if finished was emitted exactly once before the deadline. A list passed as started
    // must outlive the scan, since the connection keeps the bare pointer.
    bool runToEnd(VerificationScanController &scan, QStringList *started = nullptr);
    QStringList logLines() const;
    QStringList listFilesLeft() const;
    // A named pipe without a writer: reading it blocks the child for ever.
    QString stuckDesign(const QString &relative);

    // Made anew for each test. It holds the designs, the settings file, the log folder and the
    // children's temporary folder, so no test sees what another one wrote.
    std::unique_ptr<TemporaryTree> m_tree;
};

void TestVerificationScanController::initTestCase()
{
    // The hang host sets the same two names, so that whatever Qt derives from them is the same in
    // both processes.
    QCoreApplication::setOrganizationName(QString::fromLatin1(Interop::organizationName));
    QCoreApplication::setApplicationName(QStringLiteral("hemloomZidididaz"));
}

void TestVerificationScanController::init()
{
    m_tree = std::make_unique<TemporaryTree>();
    m_tree->folder("appdata").folder("tmp").folder("config");
    m_tree->file("d/a.pes", DesignSamples::sampleOf("pes")).file("d/b.jef", DesignSamples::sampleOf("jef")).file("d/c.dst", DesignSamples::sampleOf("dst"));
    {
        // The block matters: QSettings writes its values out at the latest when it is destroyed,
        // and the file must be on disk before this process or a child reads it.
        QSettings ini(m_tree->path("settings.ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("applicationDataPath"), m_tree->path("appdata"));
    }
    // The children inherit this environment; this process shares their store.
    qputenv("VLM_TEST_SETTINGS_INI", QFile::encodeName(m_tree->path("settings.ini")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_tree->path("config")));
    qputenv("TMPDIR", QFile::encodeName(m_tree->path("tmp")));
    GSettingsBase::setIniFile(m_tree->path("settings.ini"));
    // Must come after setIniFile(), so that the list is filled from the new store.
    QuarantineList::instance().reload();
}

void TestVerificationScanController::cleanup()
{
    // The variables go first so that the next test starts no child with them. The tree goes last,
    // after the settings file and the quarantine list have been turned away from it.
    qunsetenv("VLM_TEST_RENDER_SIMCRASH");
    qunsetenv("TMPDIR");
    qunsetenv("XDG_DATA_HOME");
    GSettingsBase::setIniFile(QString());
    QuarantineList::instance().reload();
    m_tree.reset();
}

std::unique_ptr<VerificationScanController> TestVerificationScanController::controller(const QStringList &paths,
                                                                                      const QString &program)
{
    auto scan = std::make_unique<VerificationScanController>(paths);
    scan->setProgramPath(program);
    // A child that starts or reads slowly on busy cores is no hang; the
    // rows about hangs set their own short wait.
    scan->setTimeouts(ProgramWaitMs, 2 * ProgramWaitMs);
    return scan;
}

bool TestVerificationScanController::runToEnd(VerificationScanController &scan, QStringList *started)
{
    // The spy has to exist before the scan starts, because a scan with nothing to do may finish at
    // once.
    QSignalSpy finished(&scan, &VerificationScanController::finished);
    if (started)
        connect(&scan, &VerificationScanController::fileStarted, this, [started](const QString &path) { started->append(path); });
    // Starting from the event loop puts start() inside the wait below, under the same conditions
    // as the signals that follow it.
    QTimer::singleShot(0, &scan, &VerificationScanController::start);
    QDeadlineTimer deadline(ProgramWaitMs);
    while (finished.isEmpty() && !deadline.hasExpired())
        QTest::qWait(10);
    // Two finished signals fail here just as none does.
    return finished.size() == 1;
}

QStringList TestVerificationScanController::logLines() const
{
    QFile file(m_tree->path("appdata/render-diagnostic.log"));
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("(no log)")};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList TestVerificationScanController::listFilesLeft() const
{
    // init() points TMPDIR at this folder, so only list files of the current test can be found
    // here.
    return QDir(m_tree->path("tmp")).entryList({QStringLiteral("hemloom-verify-*")}, QDir::Files);
}

// A design on which the hanging host's reader never returns.
QString TestVerificationScanController::stuckDesign(const QString &relative)
{
    // The hang host looks at the file name alone, so the prefix must be on the last part of the
    // path: "d/stuck.pes" blocks, "stuck/a.pes" would not.
    Q_ASSERT(QFileInfo(relative).fileName().startsWith(QLatin1String("stuck")));
    m_tree->file(relative, DesignSamples::sampleOf("pes"));
    return m_tree->path(relative);
}

void TestVerificationScanController::crashAfterDigestIsQuarantinedAndScanGoesOn()
{
    const QString a = m_tree->path("d/a.pes"), b = m_tree->path("d/b.jef"), c = m_tree->path("d/c.dst");
    // Names the one design on which the child is to crash. It is set before the scan starts
    // because a child gets its environment at launch.
    qputenv("VLM_TEST_RENDER_SIMCRASH", QFile::encodeName(b));
    RecordingMetricsSink metrics;
    QStringList started;
    {
        // The inner block destroys the controller before the log, the store and the list files are
        // checked, so the checks see the final state.
        auto scan = controller({a, b, c});
        QVERIFY(runToEnd(*scan, &started));
        const VerificationScanState::Snapshot snapshot = scan->scanState().snapshot();
        QCOMPARE(snapshot.status, VerificationScanState::Completed);
        QCOMPARE(snapshot.culprits.size(), 1);
        QCOMPARE(snapshot.culprits[0].path, b);
        QCOMPARE(snapshot.culprits[0].hash, md5Hex(DesignSamples::sampleOf("jef")));
        QVERIFY(!snapshot.culprits[0].timedOut);
    }
    // Each design is announced once and in list order, although the crash on b leaves c to another
    // child.
    QCOMPARE(started, (QStringList{a, b, c}));
    // A culprit counts as done: two designs read and one crashed give done=3/3. It is not
    // unguarded, because its digest was known before the crash.
    QCOMPARE(logLines(), (QStringList{"culprit crash " + md5Hex(DesignSamples::sampleOf("jef")) + " " + b,
                                      "summary completed culprits=1 done=3/3 unguarded=0"}));
    // The entry is in the shared store, not only in this process's memory.
    QuarantineList::instance().reload();
    QVERIFY(QuarantineList::instance().containsHash(QCryptographicHash::hash(DesignSamples::sampleOf("jef"), QCryptographicHash::Md5)));
    QCOMPARE(metrics.events(), QStringList{"hlm render crash"});
    QCOMPARE(metrics.propertiesOf("hlm render crash").first(),
             (QJsonObject{{"file type", ".jef"}, {"md5", md5Hex(DesignSamples::sampleOf("jef"))}}));
    QCOMPARE(listFilesLeft(), QStringList());
}

void TestVerificationScanController::hangIsLoggedAsTimeout()
{
    const QString stuck = stuckDesign("d/stuck.pes");
    const QString a = m_tree->path("d/a.pes");
    // The stuck design comes last and alone meets the short wait: a child
    // still starting or reading the first design on a busy machine takes
    // longer than that.
    auto scan = controller({a, stuck}, QStringLiteral(HLM_VERIFY_HANG_HOST_PATH));
    // The first limit is the wait for a single design, here long enough for a slow start. It is
    // cut to 1500 ms once the first design is done, so the new value must apply to the design that
    // follows.
    scan->setTimeouts(60000, 60000);
    connect(scan.get(), &VerificationScanController::progress, scan.get(), [&scan](int completed) {
        if (completed == 1)
            scan->setTimeouts(1500, 60000);
    });
    QVERIFY(runToEnd(*scan));
    const VerificationScanState::Snapshot snapshot = scan->scanState().snapshot();
    QCOMPARE(snapshot.status, VerificationScanState::Completed);
    QCOMPARE(snapshot.culprits.size(), 1);
    QVERIFY(snapshot.culprits[0].timedOut);
    QVERIFY(snapshot.unguarded);
    // The reader hangs before a digest is known, so the log has the word "unguarded" where the
    // digest would stand. With no digest there is nothing to put into the quarantine list, which
    // therefore stays empty.
    QCOMPARE(logLines(), (QStringList{"culprit timeout unguarded " + stuck,
                                      "summary completed culprits=1 done=2/2 unguarded=1"}));
    QVERIFY(QuarantineList::instance().entries().isEmpty());
}

void TestVerificationScanController::cancelWhileChildRuns()
{
    auto scan = controller({stuckDesign("d/stuck.pes"), m_tree->path("d/a.pes")},
                           QStringLiteral(HLM_VERIFY_HANG_HOST_PATH));
    QSignalSpy finished(scan.get(), &VerificationScanController::finished);
    QSignalSpy started(scan.get(), &VerificationScanController::fileStarted);
    scan->start();
    // wait() runs the event loop until the child has reported its first design, so that cancel()
    // meets a child that is busy and not one still starting.
    QVERIFY(started.wait(ProgramWaitMs));
    scan->cancel();
    // The second call must do nothing. The count right below is taken without running the event
    // loop, so finished has to be emitted inside cancel() itself.
    scan->cancel();
    QCOMPARE(finished.size(), 1);
    QCOMPARE(scan->scanState().snapshot().status, VerificationScanState::Cancelled);
    QCOMPARE(logLines(), QStringList{"summary cancelled culprits=0 done=0/2 unguarded=0"});
    QTest::qWait(100); // a killed child must not report back
    QCOMPARE(finished.size(), 1);
    scan.reset();
    // Checked only after the controller is destroyed, so a list file removed as late as its
    // destructor passes too.
    QCOMPARE(listFilesLeft(), QStringList());
}

void TestVerificationScanController::quarantineThatDoesNotPersistAbortsTheScan()
{
    // A store below a regular file can be read (it is empty) but not written.
    m_tree->file("blocker", 1).folder("data");
    const QString store = m_tree->path("blocker/settings.ini");
    qputenv("VLM_TEST_SETTINGS_INI", QFile::encodeName(store));
    // The store chosen here offers no applicationDataPath, so the data folder that Qt takes from
    // this variable is kept inside the tree as well.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_tree->path("data")));
    GSettingsBase::setIniFile(store);
    QuarantineList::instance().reload();
    const QString b = m_tree->path("d/b.jef");
    qputenv("VLM_TEST_RENDER_SIMCRASH", QFile::encodeName(b));
    RecordingLogSink log;

    // The crash on b comes with a digest, but the entry cannot be saved. Going on to c would leave
    // b free to crash the program again, so the scan has to stop with "unguarded".
    auto scan = controller({b, m_tree->path("d/c.dst")});
    QVERIFY(runToEnd(*scan));
    const VerificationScanState::Snapshot snapshot = scan->scanState().snapshot();
    QCOMPARE(snapshot.status, VerificationScanState::Aborted);
    QCOMPARE(snapshot.reason, QStringLiteral("unguarded"));
    QVERIFY(snapshot.unguarded);
    QVERIFY(log.messages("VerificationScanController")
                .contains("quarantine write did not persist — degrading to paused mode"));
}

void TestVerificationScanController::pathsWithLineBreaksAreLeftOut()
{
    RecordingLogSink log;
    // One path has a line feed and the other a carriage return, and each must give its own
    // message. Neither counts towards the total, so the scan completes with done=0/0 and no child
    // has a design to read.
    auto scan = controller({QStringLiteral("/d/a\n.pes"), QStringLiteral("/d/b\r.pes")});
    QVERIFY(runToEnd(*scan));
    QCOMPARE(log.messages("VerificationScanController").size(), 2);
    QVERIFY(log.messages("VerificationScanController").first().contains("excluding path with embedded newline from scan"));
    QCOMPARE(logLines(), QStringList{"summary completed culprits=0 done=0/0 unguarded=0"});
}

void TestVerificationScanController::programThatNeverStartsAbortsTheScan()
{
    auto scan = controller({m_tree->path("d/a.pes")});
    scan->setProgramPath(m_tree->path("no-such-program"));
    // The short first limit keeps the test quick. A child that never reports a design is no
    // evidence against a.pes, so the log shows no culprit and done=0/1.
    scan->setTimeouts(50, 60000);
    QVERIFY(runToEnd(*scan));
    const VerificationScanState::Snapshot snapshot = scan->scanState().snapshot();
    QCOMPARE(snapshot.status, VerificationScanState::Aborted);
    QCOMPARE(snapshot.reason, QStringLiteral("no-progress"));
    QCOMPARE(logLines(), QStringList{"summary aborted culprits=0 done=0/1 unguarded=0"});
}

void TestVerificationScanController::scanLogThatIsNoRegularFileIsSkipped_data()
{
    QTest::addColumn<bool>("fifo");
    // Nothing reads it: an open that waits for a reader holds the window.
    QTest::newRow("FIFO") << true;
    QTest::newRow("folder") << false;
}

void TestVerificationScanController::scanLogThatIsNoRegularFileIsSkipped()
{
    QFETCH(bool, fifo);
    const QString logPath = m_tree->path("appdata/render-diagnostic.log");
    std::unique_ptr<FifoTrap> trap;
    if (fifo) {
        trap = std::make_unique<FifoTrap>(logPath);
        QVERIFY(trap->made());
    } else {
        m_tree->folder("appdata/render-diagnostic.log");
    }
    RecordingLogSink log;
    auto scan = controller({m_tree->path("d/a.pes")});
    QSignalSpy finished(scan.get(), &VerificationScanController::finished);
    // start() is called directly here, not through runToEnd(), so that the trap can be asked right
    // after it returns whether opening the log got stuck.
    scan->start();
    if (trap)
        QVERIFY2(!trap->disarm(), "the scan waited for a reader of its log");
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, ProgramWaitMs);
    QCOMPARE(scan->scanState().snapshot().status, VerificationScanState::Completed);
    QCOMPARE(scan->scanState().completedCount(), 1);
    // Comparing the whole list proves that the message comes once for the scan and that nothing
    // else is logged.
    QCOMPARE(log.messages("VerificationScanController"),
             QStringList{"scan log \"" + logPath + "\" not written, going on without it: \"not a regular file\""});
    // A folder in the log's place must still be a folder afterwards; the scan may not replace it
    // with a file.
    QCOMPARE(QFileInfo(logPath).isDir(), !fifo);
}

// Gives the tests a QCoreApplication, whose event loop the child processes and timers need, but no
// GUI. The moc file is included below because the test class is declared in this source file.
QTEST_GUILESS_MAIN(TestVerificationScanController)
#include "tst_verificationscancontroller.moc"
