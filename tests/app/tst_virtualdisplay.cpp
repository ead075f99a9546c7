// The private X server of the window tests. An X server resets when its last
// client leaves and drops a client that connects meanwhile: the program,
// starting just as a test's xwininfo ended, could not connect to the display
// and ended, and the test waited on. The server must not reset.
#include "tests/support/programwait.h"
#include "tests/support/virtualdisplay.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace {

// Runs xprop on the display's root window; its output.
QByteArray xprop(const QString &display, const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral("xprop"), QStringList{QStringLiteral("-root")} + arguments);
    if (!process.waitForFinished(ProgramWaitMs) || process.exitCode() != 0)
        return "xprop failed: " + process.readAllStandardError();
    return process.readAllStandardOutput();
}

} // namespace

class TestVirtualDisplay : public QObject
{
    Q_OBJECT

private slots:
    void keepsItsStateWhenTheLastClientLeaves();
};

// A reset clears the root window's properties: one that outlives the
// client that set it shows that no reset came between.
void TestVirtualDisplay::keepsItsStateWhenTheLastClientLeaves()
{
    const QString server = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (server.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
        QSKIP("needs Xvfb and xprop (packages xvfb, x11-utils)");
    VirtualDisplay display;
    QVERIFY(display.start(server));
    const QByteArray set = xprop(display.display(), {"-f", "HLM_PROBE", "8s", "-set", "HLM_PROBE", "kept"});
    QVERIFY2(set.isEmpty(), set.constData());
    const QByteArray read = xprop(display.display(), {"HLM_PROBE"});
    QVERIFY2(read.contains("\"kept\""), read.constData());
}

QTEST_GUILESS_MAIN(TestVirtualDisplay)
#include "tst_virtualdisplay.moc"
