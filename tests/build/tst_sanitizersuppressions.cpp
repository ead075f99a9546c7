#include "tests/support/programwait.h"
#include "tests/support/sanitizeroptions.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// The leak suppressions of the sanitized run (scripts/lsan-suppressions.txt)
// against the processes they are for: what each one excuses leaks without
// it, and a leak of ours in the same process, in the same threads and
// callbacks, is still reported and named. A suppression that stops matching,
// or one that grows to hide our code, fails here, not in one CI run of
// hundreds. The programs run with the sanitizer options of this test's own
// run, so these checks hold for the stacks the run records: how they are
// unwound and how many frames each keeps.
class TestSanitizerSuppressions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void suppressionsNameFunctionsOnly();
    void networkThreadEndingAfterExitBegan_data();
    void networkThreadEndingAfterExitBegan();
    void dbusCallbacks_data();
    void dbusCallbacks();
    void blockQtAllocatesForUs();
};

namespace {

struct LeakCheckRun
{
    int exitCode = -1;
    QByteArray errors;
    // What the leak checks of the run wrote, one entry a leak: its heading
    // ("Direct leak of 25500 byte(s) in 1 object(s) allocated from:") and
    // its stack.
    QList<QByteArray> leaks;
    QByteArray reports;
};

// What the leak checks of the program's run wrote, all files together.
QByteArray reportsIn(const QString &folder)
{
    QByteArray all;
    for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files)) {
        QFile report(file.filePath());
        if (report.open(QIODevice::ReadOnly))
            all += report.readAll();
    }
    return all;
}

QList<QByteArray> leaksIn(const QByteArray &reports)
{
    static const QRegularExpression heading(QStringLiteral("^(Direct|Indirect) leak of "),
                                            QRegularExpression::MultilineOption);
    const QString text = QString::fromUtf8(reports);
    QList<qsizetype> starts;
    for (QRegularExpressionMatchIterator it = heading.globalMatch(text); it.hasNext();)
        starts.append(it.next().capturedStart());
    QList<QByteArray> leaks;
    for (qsizetype i = 0; i < starts.size(); ++i) {
        const qsizetype end = i + 1 < starts.size() ? starts[i + 1] : text.size();
        leaks.append(text.mid(starts[i], end - starts[i]).toUtf8());
    }
    return leaks;
}

bool anyLeakNames(const QList<QByteArray> &leaks, const QList<QByteArray> &words)
{
    return std::any_of(leaks.cbegin(), leaks.cend(), [&](const QByteArray &leak) {
        return std::all_of(words.cbegin(), words.cend(), [&](const QByteArray &word) { return leak.contains(word); });
    });
}

// Runs `command` with the sanitizer options of the sanitized run and its
// reports in a folder of its own, with the run's suppressions or none.
LeakCheckRun runLeakChecked(const QStringList &command, bool suppressed)
{
    LeakCheckRun run;
    QTemporaryDir reports;
    if (!reports.isValid())
        return run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // UBSan reads its options after ASan's, and the run's name a folder too.
    const QString logPath = QStringLiteral("log_path=") + reports.filePath(QStringLiteral("report"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"), sanitizerOptionsWith(logPath));
    const QString ubsanOptions = qEnvironmentVariable("UBSAN_OPTIONS");
    environment.insert(QStringLiteral("UBSAN_OPTIONS"), ubsanOptions.isEmpty() ? logPath : ubsanOptions + QLatin1Char(':') + logPath);
    environment.insert(QStringLiteral("LSAN_OPTIONS"),
                       suppressed ? QStringLiteral("suppressions=%1/scripts/lsan-suppressions.txt:print_suppressions=0")
                                        .arg(qEnvironmentVariable("HLM_TEST_SOURCE_DIR"))
                                  : QString());
    // Reached only through a bus of the test's own.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(command.first(), command.mid(1));
    if (!program.waitForFinished(ProgramWaitMs))
        program.kill();
    run.exitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    run.errors = program.readAllStandardError();
    run.reports = reportsIn(reports.path());
    run.leaks = leaksIn(run.reports);
    return run;
}

} // namespace

void TestSanitizerSuppressions::initTestCase()
{
#if defined(__has_feature)
#if !__has_feature(address_sanitizer)
    QSKIP("Only the sanitized build checks for leaks.");
#endif
#endif
    QVERIFY2(!qEnvironmentVariableIsEmpty("HLM_TEST_SOURCE_DIR"), "HLM_TEST_SOURCE_DIR names no source tree");
}

// A line that names a library (leak:libfoo.so) hides every leak with one of
// that library's frames in its stack, also ours under its callbacks and what
// it allocates for our code.
void TestSanitizerSuppressions::suppressionsNameFunctionsOnly()
{
    QFile file(qEnvironmentVariable("HLM_TEST_SOURCE_DIR") + QStringLiteral("/scripts/lsan-suppressions.txt"));
    QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(file.errorString()));
    int lines = 0;
    static const QRegularExpression function(QStringLiteral("^leak:[A-Za-z_][A-Za-z0-9_:]*$"));
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        QVERIFY2(function.match(line).hasMatch(), qPrintable(line));
        ++lines;
    }
    QVERIFY(lines > 0);
}

void TestSanitizerSuppressions::networkThreadEndingAfterExitBegan_data()
{
    QTest::addColumn<bool>("suppressed");
    QTest::addColumn<bool>("leaking");
    QTest::newRow("the run's suppressions hide OpenSSL's state of the thread") << true << false;
    QTest::newRow("without them it is reported, up to Qt's TLS code that made it") << false << false;
    QTest::newRow("a leak of ours in the thread is reported, down to what OpenSSL holds for it") << true << true;
}

void TestSanitizerSuppressions::networkThreadEndingAfterExitBegan()
{
    QFETCH(bool, suppressed);
    QFETCH(bool, leaking);
    QStringList command{QStringLiteral(HLM_LATE_NETWORK_THREAD)};
    if (leaking)
        command.append(QStringLiteral("leak"));
    const LeakCheckRun run = runLeakChecked(command, suppressed);
    QVERIFY2(run.errors.contains("network thread ended after exit began"), run.errors.constData());

    if (!suppressed) {
        // From each frame that a suppression names up through OpenSSL to
        // the code of Qt's that began the handshake.
        for (const QByteArray &frame : {"ERR_set_mark", "RAND_get0_public", "RAND_get0_private"})
            QVERIFY2(anyLeakNames(run.leaks, {"Direct leak", frame, "QSslSocketPrivate::_q_connectedSlot"}), run.reports.constData());
        QVERIFY(run.exitCode != 0);
    } else if (leaking) {
        // Both the block of ours and what OpenSSL allocated inside it name
        // our function: a suppression of OpenSSL's library, or of Qt's,
        // would hide the second.
        QVERIFY2(anyLeakNames(run.leaks, {"Direct leak", "leakCertificateInNetworkThread"}), run.reports.constData());
        QVERIFY2(anyLeakNames(run.leaks, {"Indirect leak", "libcrypto.so", "leakCertificateInNetworkThread"}),
                 run.reports.constData());
        QVERIFY(run.exitCode != 0);
    } else {
        QVERIFY2(run.reports.isEmpty(), run.reports.constData());
        QCOMPARE(run.exitCode, 0);
    }
}

void TestSanitizerSuppressions::dbusCallbacks_data()
{
    QTest::addColumn<bool>("suppressed");
    QTest::addColumn<bool>("leaking");
    QTest::newRow("the run's suppressions hide what libdbus and Qt D-Bus keep") << true << false;
    QTest::newRow("without them libdbus's buffer and Qt D-Bus's meta types are reported") << false << false;
    QTest::newRow("leaks of ours in the called method and the finished handler are reported") << true << true;
}

// A process that looks for a session bus by its X display in vain, then
// serves an object on a session bus of its own, calls it through the daemon
// and reads the daemon's interface (dbus-run-session starts a bus for it
// alone).
void TestSanitizerSuppressions::dbusCallbacks()
{
    QFETCH(bool, suppressed);
    QFETCH(bool, leaking);
    const QString session = QStandardPaths::findExecutable(QStringLiteral("dbus-run-session"));
    if (session.isEmpty())
        QSKIP("dbus-run-session is not installed (package dbus-daemon)");
    QStringList command{session, QStringLiteral("--"), QStringLiteral(HLM_DBUS_CALLBACK_LEAK)};
    if (leaking)
        command.append(QStringLiteral("leak"));
    const LeakCheckRun run = runLeakChecked(command, suppressed);
    QVERIFY2(run.errors.contains("answered"), run.errors.constData());

    if (!suppressed) {
        QVERIFY2(anyLeakNames(run.leaks, {"QDBusMetaObject::createMetaObject", "QDBusInterface::QDBusInterface"}),
                 run.reports.constData());
        QVERIFY2(anyLeakNames(run.leaks, {"_dbus_read", "libQt6DBus.so"}), run.reports.constData());
        QVERIFY(run.exitCode != 0);
    } else if (leaking) {
        QVERIFY2(anyLeakNames(run.leaks, {"Direct leak of 25500 byte", "leakInEchoMethod", "EchoService::qt_static_metacall"}),
                 run.reports.constData());
        QVERIFY2(anyLeakNames(run.leaks, {"Direct leak of 25600 byte", "leakInFinishedHandler", "QDBusPendingCallWatcher::finished"}),
                 run.reports.constData());
        QVERIFY2(run.leaks.size() == 2, run.reports.constData());
        QVERIFY(run.exitCode != 0);
    } else {
        QVERIFY2(run.reports.isEmpty(), run.reports.constData());
        QCOMPARE(run.exitCode, 0);
    }
}

// Qt's frames lie between the allocation of the block and our code, and
// Debian builds Qt without frame pointers: only a whole unwind reaches the
// function of ours that lost it.
void TestSanitizerSuppressions::blockQtAllocatesForUs()
{
    const LeakCheckRun run = runLeakChecked({QStringLiteral(HLM_QT_ALLOCATED_LEAK)}, true);
    QVERIFY2(run.errors.contains("lost"), run.errors.constData());
    QVERIFY2(anyLeakNames(run.leaks, {"in QAbstractItemModel::mimeData", "loseDraggedRows"}),
             qPrintable(QStringLiteral("ASAN_OPTIONS=%1\n%2").arg(qEnvironmentVariable("ASAN_OPTIONS"), run.reports)));
    QVERIFY(run.exitCode != 0);
}

QTEST_GUILESS_MAIN(TestSanitizerSuppressions)
#include "tst_sanitizersuppressions.moc"
