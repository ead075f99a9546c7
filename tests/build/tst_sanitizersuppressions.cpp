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
// hundreds. The programs unwind as the build chose for them
// (cmake/SanitizerStacks.cmake): the run's options say nothing of it.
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
    void fastUnwinding_data();
    void fastUnwinding();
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
// reports in a folder of its own, with the run's suppressions or none, and
// `extra` in the environment (after the run's sanitizer options).
LeakCheckRun runLeakChecked(const QStringList &command, bool suppressed, const QProcessEnvironment &extra = {})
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
    for (const QString &name : extra.keys()) {
        // Sanitizer options come after the run's, as a later flag wins.
        const QString before = environment.value(name);
        environment.insert(name, name.endsWith(QStringLiteral("_OPTIONS")) && !before.isEmpty()
                                     ? before + QLatin1Char(':') + extra.value(name)
                                     : extra.value(name));
    }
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
    QTest::newRow("without them it is reported, with the thread's stack") << false << false;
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
        // Whole stacks: from OpenSSL's allocation up through Qt's thread.
        QVERIFY2(anyLeakNames(run.leaks, {"RAND_get0_public", "QThread::exec"}), run.reports.constData());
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

void TestSanitizerSuppressions::fastUnwinding_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QList<QByteArray>>("reported");
    const QByteArray guard = "unwinds allocations fast but met ";
    QTest::newRow("a leak of ours is named")
        << QStringList{"leak"} << QString() << QList<QByteArray>{"Direct leak of 25700 byte", "leakInTimerSlot"};
    QTest::newRow("meeting OpenSSL is reported") << QStringList{"tls"} << QString() << QList<QByteArray>{guard + "OpenSSL"};
    QTest::newRow("an X display to look for a bus on is reported")
        << QStringList() << QStringLiteral("DISPLAY=:65000") << QList<QByteArray>{guard + "D-Bus"};
    QTest::newRow("a session bus is reported")
        << QStringList() << QStringLiteral("DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent") << QList<QByteArray>{guard + "D-Bus"};
    QTest::newRow("whole stacks asked for by the run's options are taken")
        << QStringList{"tls"} << QStringLiteral("LSAN_OPTIONS=fast_unwind_on_malloc=0") << QList<QByteArray>();
    QTest::newRow("and fast ones after them too")
        << QStringList{"tls"} << QStringLiteral("UBSAN_OPTIONS=fast_unwind_on_malloc=0:fast_unwind_on_malloc=1")
        << QList<QByteArray>{guard + "OpenSSL"};
    QTest::newRow("a process that meets neither leaves nothing") << QStringList() << QString() << QList<QByteArray>();
}

// A program that unwinds fast: its own leaks are named all the same, and
// the guard reports it once it meets a library whose leaks need whole stacks.
void TestSanitizerSuppressions::fastUnwinding()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, environment);
    QFETCH(QList<QByteArray>, reported);
    QProcessEnvironment extra;
    if (!environment.isEmpty())
        extra.insert(environment.section(QLatin1Char('='), 0, 0), environment.section(QLatin1Char('='), 1));
    const LeakCheckRun run = runLeakChecked(QStringList{QStringLiteral(HLM_FAST_UNWIND_LEAK)} + arguments, true, extra);
    QVERIFY2(run.errors.contains("ended"), run.errors.constData());
    for (const QByteArray &words : reported)
        QVERIFY2(run.reports.contains(words), run.reports.constData());
    if (reported.isEmpty())
        QVERIFY2(run.reports.isEmpty(), run.reports.constData());
}

QTEST_GUILESS_MAIN(TestSanitizerSuppressions)
#include "tst_sanitizersuppressions.moc"
