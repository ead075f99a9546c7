#include "framework/core/boundedtoolrun.h"
#include "tests/support/programwait.h"
#include "tests/support/recordinglogsink.h"
#include "tests/support/sanitizeroptions.h"
#include "tests/support/temporarytree.h"

#include <QFile>
#include <QProcess>
#include <QtTest>

#include <csignal>

namespace {

// Far beyond any wait of these tests: a run still going at its end was not
// ended.
const QByteArray SleepsLong = "exec sleep 600\n";

} // namespace

// Outside tools run without anyone waiting for them: shell scripts that
// note what they do in a file, and one that never ends by itself.
class TestBoundedToolRun : public QObject
{
    Q_OBJECT

private slots:
    void runPastItsLimitIsEndedAndLogged();
    void runAskedForAgainFollowsTheOneUnderWay();
    void quitWaitsForShortRunsAndEndsOverdueOnes();
    void runUnderWayWhenTheApplicationEndsIsEnded();

private:
    // A script in the tree that runs the body with $0's folder as its
    // working folder.
    QString script(TemporaryTree &tree, const QString &name, const QByteArray &body);
    static bool processRuns(const QByteArray &pid);
};

QString TestBoundedToolRun::script(TemporaryTree &tree, const QString &name, const QByteArray &body)
{
    tree.file(name, "#!/bin/sh\ncd \"$(dirname \"$0\")\"\n" + body);
    QFile::setPermissions(tree.path(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return tree.path(name);
}

bool TestBoundedToolRun::processRuns(const QByteArray &pid)
{
    QFile status(QStringLiteral("/proc/%1/stat").arg(QString::fromLatin1(pid.trimmed())));
    // A zombie has ended; only its parent has not looked yet.
    return status.open(QIODevice::ReadOnly) && !status.readAll().contains(") Z ");
}

void TestBoundedToolRun::runPastItsLimitIsEndedAndLogged()
{
    TemporaryTree tree;
    RecordingLogSink log;
    const QString hanging = script(tree, "hanging-tool", "echo $$ > pid.new\nmv pid.new pid\n" + SleepsLong);

    BoundedToolRun::start(hanging, {}, 2000);
    // start returned while the tool runs on: nobody waits for it.
    QCOMPARE(BoundedToolRun::pendingCount(), 1);

    QTRY_COMPARE_WITH_TIMEOUT(BoundedToolRun::pendingCount(), 0, ProgramWaitMs);
    QCOMPARE(log.messages(QStringLiteral("BoundedToolRun")),
             QStringList{QStringLiteral("\"hanging-tool\" did not finish within 2000 ms and was ended")});
    // A tool held up on busy cores for all of its time is ended before it
    // notes its process; one that noted it must be gone.
    QFile pid(tree.path("pid"));
    if (pid.open(QIODevice::ReadOnly))
        QVERIFY(!processRuns(pid.readAll()));
}

// The tool's runs note their start and end with their argument: a run asked
// for while the same is under way starts after it, once, however often it
// was asked for; another command line runs beside them.
void TestBoundedToolRun::runAskedForAgainFollowsTheOneUnderWay()
{
    TemporaryTree tree;
    RecordingLogSink log;
    const QString tool = script(tree, "noting-tool", "echo \"begin $1\" >> runs\nsleep 0.3\necho \"end $1\" >> runs\n");

    // Runs that take long on busy cores are not the point here.
    for (int i = 0; i < 3; ++i)
        BoundedToolRun::start(tool, {QStringLiteral("mime")}, ProgramWaitMs);
    BoundedToolRun::start(tool, {QStringLiteral("applications")}, ProgramWaitMs);
    QCOMPARE(BoundedToolRun::pendingCount(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(BoundedToolRun::pendingCount(), 0, ProgramWaitMs);

    QFile runs(tree.path("runs"));
    QVERIFY(runs.open(QIODevice::ReadOnly));
    QList<QByteArray> mime;
    int other = 0;
    for (const QByteArray &line : runs.readAll().split('\n')) {
        if (line.endsWith(" mime"))
            mime.append(line);
        else if (line.endsWith(" applications"))
            ++other;
    }
    QCOMPARE(mime, (QList<QByteArray>{"begin mime", "end mime", "begin mime", "end mime"}));
    QCOMPARE(other, 2);
    QVERIFY(log.messages(QStringLiteral("BoundedToolRun")).isEmpty());
}

void TestBoundedToolRun::quitWaitsForShortRunsAndEndsOverdueOnes()
{
    TemporaryTree tree;
    RecordingLogSink log;
    const QString shortTool = script(tree, "short-tool", "sleep 0.5\necho done > short\n");
    const QString hanging = script(tree, "hanging-tool", SleepsLong);

    BoundedToolRun::start(shortTool, {}, 60000);
    BoundedToolRun::start(hanging, {}, 1000);
    // As at the end of the event loop.
    QVERIFY(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit"));

    QCOMPARE(BoundedToolRun::pendingCount(), 0);
    QVERIFY(QFile::exists(tree.path("short")));
    QCOMPARE(log.messages(QStringLiteral("BoundedToolRun")),
             QStringList{QStringLiteral("\"hanging-tool\" did not finish within 1000 ms and was ended")});
}

// An application object can end without a quit (a test's does): its runs go
// with it. In a child process, which starts the tool and ends at once; it
// must end without a crash and take the tool along.
void TestBoundedToolRun::runUnderWayWhenTheApplicationEndsIsEnded()
{
    const QByteArray childFolder = qgetenv("HLM_TEST_RUN_AT_END");
    if (!childFolder.isEmpty()) {
        const QString folder = QString::fromLocal8Bit(childFolder);
        const QString hanging = folder + QStringLiteral("/hanging-tool");
        BoundedToolRun::start(hanging, {}, 60000);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(folder + QStringLiteral("/pid")), ProgramWaitMs);
        return;
    }

    TemporaryTree tree;
    script(tree, "hanging-tool", "echo $$ > pid.new\nmv pid.new pid\n" + SleepsLong);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HLM_TEST_RUN_AT_END"), tree.root());
    // Freed memory is overwritten, so that a use of what the end destroyed
    // fails rather than reads what is still there: always in the sanitized
    // build, now and then in the plain one.
    environment.insert(QStringLiteral("MALLOC_PERTURB_"), QStringLiteral("165"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       sanitizerOptionsWith(QStringLiteral("max_free_fill_size=4096:free_fill_byte=165")));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("runUnderWayWhenTheApplicationEndsIsEnded")});
    QVERIFY(child.waitForFinished(ProgramWaitMs));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);

    QFile pid(tree.path("pid"));
    QVERIFY(pid.open(QIODevice::ReadOnly));
    const QByteArray toolPid = pid.readAll();
    QTRY_VERIFY_WITH_TIMEOUT(!processRuns(toolPid), ProgramWaitMs);
}

QTEST_GUILESS_MAIN(TestBoundedToolRun)
#include "tst_boundedtoolrun.moc"
