#include "tests/support/programwait.h"
#include "tests/support/sanitizeroptions.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The leak suppressions of the sanitized run (scripts/lsan-suppressions.txt)
// against the process each one is for, which leaks without them: a
// suppression that stops matching fails here, not in one CI run of hundreds.
class TestSanitizerSuppressions : public QObject
{
    Q_OBJECT

private slots:
    void networkThreadEndingAfterExitBegan_data();
    void networkThreadEndingAfterExitBegan();
};

namespace {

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

} // namespace

void TestSanitizerSuppressions::networkThreadEndingAfterExitBegan_data()
{
    QTest::addColumn<bool>("suppressed");
    QTest::newRow("the run's suppressions hide OpenSSL's state of the thread") << true;
    QTest::newRow("without them it is reported, with the thread's stack") << false;
}

void TestSanitizerSuppressions::networkThreadEndingAfterExitBegan()
{
#if defined(__has_feature)
#if !__has_feature(address_sanitizer)
    QSKIP("Only the sanitized build checks for leaks.");
#endif
#endif
    QFETCH(bool, suppressed);
    const QString sourceRoot = qEnvironmentVariable("HLM_TEST_SOURCE_DIR");
    QVERIFY2(!sourceRoot.isEmpty(), "HLM_TEST_SOURCE_DIR names no source tree");
    QTemporaryDir reports;
    QVERIFY(reports.isValid());

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // UBSan reads its options after ASan's, and the run's name a folder too.
    const QString logPath = QStringLiteral("log_path=") + reports.filePath(QStringLiteral("report"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"), sanitizerOptionsWith(QStringLiteral("fast_unwind_on_malloc=0:") + logPath));
    const QString ubsanOptions = qEnvironmentVariable("UBSAN_OPTIONS");
    environment.insert(QStringLiteral("UBSAN_OPTIONS"), ubsanOptions.isEmpty() ? logPath : ubsanOptions + QLatin1Char(':') + logPath);
    environment.insert(QStringLiteral("LSAN_OPTIONS"),
                       suppressed ? QStringLiteral("suppressions=%1/scripts/lsan-suppressions.txt:print_suppressions=0")
                                        .arg(sourceRoot)
                                  : QString());
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(HLM_LATE_NETWORK_THREAD), {});
    QVERIFY(program.waitForFinished(ProgramWaitMs));
    const QByteArray errors = program.readAllStandardError();
    QVERIFY2(errors.contains("network thread ended after exit began"), errors.constData());

    const QByteArray found = reportsIn(reports.path());
    if (suppressed) {
        QVERIFY2(found.isEmpty(), found.constData());
        QCOMPARE(program.exitCode(), 0);
    } else {
        // Whole stacks: from OpenSSL's allocation up through Qt's thread.
        QVERIFY2(found.contains("RAND_get0_public") && found.contains("QThread::exec"), found.constData());
        QVERIFY(program.exitCode() != 0);
    }
}

QTEST_GUILESS_MAIN(TestSanitizerSuppressions)
#include "tst_sanitizersuppressions.moc"
