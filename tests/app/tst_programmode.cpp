/*
 * Checks how a command line selects the program's mode, using a table of argument lists and
 * expected modes. Qt Test runs mode_data() first and then calls mode() once per row. Arguments
 * that fit no special mode exactly are expected to give Interactive.
 */
#include "app/programmode.h"

#include <QtTest>

// QTest::addColumn and QFETCH need the enum known to the meta-type system, and the macro has to
// stand outside any class or function.
Q_DECLARE_METATYPE(ProgramMode)

class TestProgramMode : public QObject
{
    Q_OBJECT

private slots:
    void mode_data();
    void mode();
};

void TestProgramMode::mode_data()
{
    // Column names must match the variable names in the QFETCH lines of mode().
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<ProgramMode>("mode");
    QTest::newRow("no arguments") << QStringList() << ProgramMode::Interactive;
    QTest::newRow("flush alone") << QStringList{"--flushsettings"} << ProgramMode::FlushSettings;
    // One surplus argument is enough to lose the special mode.
    QTest::newRow("flush with more") << QStringList{"--flushsettings", "x"} << ProgramMode::Interactive;
    QTest::newRow("flush in other case") << QStringList{"--FlushSettings"} << ProgramMode::Interactive;
    QTest::newRow("verify with a list") << QStringList{"--verify-files", "list.txt"} << ProgramMode::VerifyFiles;
    QTest::newRow("verify without a list") << QStringList{"--verify-files"} << ProgramMode::Interactive;
    QTest::newRow("verify with two lists") << QStringList{"--verify-files", "a", "b"} << ProgramMode::Interactive;
    QTest::newRow("helper alone") << QStringList{"--render-server"} << ProgramMode::RenderServer;
    // This flag accepts zero or one further argument; two, as in the next row, fall back to
    // Interactive.
    QTest::newRow("helper with a name") << QStringList{"--render-server", "name"} << ProgramMode::RenderServer;
    QTest::newRow("helper with two names") << QStringList{"--render-server", "a", "b"} << ProgramMode::Interactive;
    QTest::newRow("gpu probe alone") << QStringList{"--probe-gpu"} << ProgramMode::ProbeGpu;
    QTest::newRow("gpu probe with more") << QStringList{"--probe-gpu", "x"} << ProgramMode::Interactive;
    // A flag counts only in first place.
    QTest::newRow("helper flag not first") << QStringList{"file.pes", "--render-server"} << ProgramMode::Interactive;
    QTest::newRow("design file") << QStringList{"rose.pes"} << ProgramMode::Interactive;
}

void TestProgramMode::mode()
{
    QFETCH(QStringList, arguments);
    QFETCH(ProgramMode, mode);
    QCOMPARE(programMode(arguments), mode);
}

// No GUI application is created, so the test needs no display.
QTEST_GUILESS_MAIN(TestProgramMode)
#include "tst_programmode.moc"
