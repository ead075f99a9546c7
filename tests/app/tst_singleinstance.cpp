#include "app/instanceprotocol.h"
#include "framework/core/filetools.h"
#include "interop/organization.h"
#include "platform/systemfacts.h"
#include "tests/support/otheruserconnection.h"
#include "tests/support/privateprogramrun.h"
#include "tests/support/programoutput.h"
#include "tests/support/programwait.h"
#include "tests/support/temporarytree.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <memory>

using namespace InstanceProtocol;

namespace {

const QByteArray WindowShownText = "main window shown";

// A size in /proc/<pid>/status: "VmRSS:" now, "VmHWM:" at its peak.
qint64 memoryKiB(qint64 processId, const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(processId));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Whether every thread of the process sleeps: none runs, waits for a core
// or for the disk.
bool allThreadsSleep(qint64 processId)
{
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(processId));
    const QStringList threads = tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &thread : threads) {
        QFile stat(tasks.filePath(thread + QStringLiteral("/stat")));
        if (!stat.open(QIODevice::ReadOnly))
            continue; // ended meanwhile
        // The state follows the name, which may hold anything but ends with ')'.
        const QByteArray fields = stat.readAll();
        if (fields.mid(fields.lastIndexOf(')') + 2, 1) != "S")
            return false;
    }
    return !threads.isEmpty();
}

// The window is shown before start-up has ended: the first-start dialog and
// what the window fetches come after it, on busy cores for seconds, and the
// memory grows with them. It has ended once the resident size has stayed the
// same for a second in which no thread of the process was running or ready
// to. Empty when it ended within the bound, otherwise why not.
QString waitForStartUpToEnd(const QProcess &program)
{
    qint64 residentKiB = -1;
    QElapsedTimer steady;
    steady.start();
    return waitWhileRunning(program, ProgramWaitMs, [&] {
        const qint64 now = memoryKiB(program.processId(), "VmRSS:");
        if (now != residentKiB || !allThreadsSleep(program.processId())) {
            residentKiB = now;
            steady.restart();
        }
        return steady.elapsed() >= 1000;
    });
}

mode_t modeOf(const QString &path)
{
    struct stat status{};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return mode_t(-1);
    return status.st_mode & 07777;
}

// The "name=value" lines a process printed.
QMap<QByteArray, QByteArray> printedValues(const QByteArray &output)
{
    QMap<QByteArray, QByteArray> values;
    for (const QByteArray &line : output.split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0)
            values.insert(line.left(equals), line.mid(equals + 1));
    }
    return values;
}

} // namespace

// The interactive program started as real processes: one instance per user,
// hand-over of a later start, recovery from a crashed or silent instance,
// what the instance's socket refuses, and the library file it writes.
class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void secondStartHandsOverItsFiles_data();
    void secondStartHandsOverItsFiles();
    void startsAtTheSameMomentMakeOneInstance();
    void killedInstanceDoesNotBlockTheNextStart();
    void emptyLockOfAKilledSettingsWriteHoldsUpNoStart();
    void recordedInstanceThatDoesNotServe_data();
    void recordedInstanceThatDoesNotServe();
    void longWaitForTheInstanceIsBounded_data();
    void longWaitForTheInstanceIsBounded();
    void blockOfAnotherUserIsIgnored();
    void clientOfAnotherUserIsRefused();
    void renderCrashOfLastRunIsSettledAtStart();
    void laterInstanceLearnsOfTheRunningOne_data();
    void laterInstanceLearnsOfTheRunningOne();
    void junkOnTheSocketIsRefused_data();
    void junkOnTheSocketIsRefused();
    void streamAfterAHugeLengthIsCutOff();
    void idleConnectionsAtTheBoundMakeRoomForANewcomer();
    void messagesUnderWayAreBounded_data();
    void messagesUnderWayAreBounded();
    void stalledFramesAreDropped();
    void librarySavedAgainKeepsNoDefaultFields();
    void dataFolderAndLibraryAreTheUsersAlone_data();
    void dataFolderAndLibraryAreTheUsersAlone();

private:
    QProcessEnvironment environment() const;
    std::unique_ptr<QProcess> start(const QStringList &arguments = {}, const QString &workingFolder = QString(),
                                    const QProcessEnvironment &environment = QProcessEnvironment());
    // Starts an instance and waits until its start-up flow has run.
    std::unique_ptr<QProcess> startInstance(const QProcessEnvironment &environment = QProcessEnvironment());
    QString key() const;
    QString blockPath() const { return m_tree->path("run/hemloom/") + key() + QStringLiteral(".block"); }
    QString serverPath() const { return m_tree->path("run/hemloom/") + key(); }
    QString storePath() const { return m_tree->path("config/Hemloom/hemloomZidididaz.conf"); }
    QString dataFolder() const { return m_tree->path("data/Hemloom/hemloomZidididaz"); }
    // A connection to the instance's socket, and the frames that introduce it.
    std::unique_ptr<QLocalSocket> connectToInstance() const;
    QByteArray greeting() const;
    void writeBlockNaming(qint64 processId);
    static void endWith(QProcess &process, int signal);

    std::unique_ptr<TemporaryTree> m_tree;
};

void TestSingleInstance::initTestCase()
{
    // The usual umask, which the modes of the program's private files must
    // not depend on.
    ::umask(022);
    QCoreApplication::setOrganizationName(QString::fromLatin1(Interop::organizationName));
    QCoreApplication::setApplicationName(QStringLiteral("hemloomZidididaz"));
}

void TestSingleInstance::init()
{
    m_tree = std::make_unique<TemporaryTree>();
    m_tree->folder("run").folder("config").folder("data").folder("tmp").folder("work");
}

void TestSingleInstance::cleanup()
{
    m_tree.reset();
}

QProcessEnvironment TestSingleInstance::environment() const
{
    return privateProgramEnvironment(*m_tree);
}

std::unique_ptr<QProcess> TestSingleInstance::start(const QStringList &arguments, const QString &workingFolder,
                                                    const QProcessEnvironment &environment)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment.isEmpty() ? this->environment() : environment);
    if (!workingFolder.isEmpty())
        process->setWorkingDirectory(workingFolder);
    process->start(QStringLiteral(HLM_PROGRAM_PATH), arguments);
    if (!process->waitForStarted(ProgramWaitMs))
        qFatal("cannot start the program");
    return process;
}

std::unique_ptr<QProcess> TestSingleInstance::startInstance(const QProcessEnvironment &environment)
{
    auto process = start({}, QString(), environment);
    readErrorUntil(*process, WindowShownText);
    return process;
}

void TestSingleInstance::endWith(QProcess &process, int signal)
{
    ::kill(pid_t(process.processId()), signal);
    HLM_VERIFY_FINISHED(process, ProgramWaitMs);
}

QString TestSingleInstance::key() const
{
    KeyParts parts;
    parts.applicationName = QStringLiteral("hemloomZidididaz");
    parts.organizationName = QString::fromLatin1(Interop::organizationName);
    parts.userName = Platform::systemFacts().userName().value_or(qEnvironmentVariable("USERNAME"));
    parts.options = PerUser | IgnoreVersion | IgnorePath;
    return instanceKey(parts);
}

std::unique_ptr<QLocalSocket> TestSingleInstance::connectToInstance() const
{
    auto socket = std::make_unique<QLocalSocket>();
    socket->connectToServer(serverPath());
    if (!socket->waitForConnected(ProgramWaitMs))
        qWarning("cannot connect to the instance: %s", qPrintable(socket->errorString()));
    return socket;
}

QByteArray TestSingleInstance::greeting() const
{
    const QByteArray hello = helloBody(key(), KindMessage, 7);
    return headerFrame(hello.size()) + hello;
}

void TestSingleInstance::writeBlockNaming(qint64 processId)
{
    QVERIFY(QDir().mkpath(m_tree->path("run/hemloom")));
    QVERIFY(QFile::setPermissions(m_tree->path("run/hemloom"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QByteArray block(BlockSize, '\0');
    resetBlock(block.data());
    markPrimary(block.data(), processId, "ada");
    QFile file(blockPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(block), qint64(BlockSize));
}

void TestSingleInstance::secondStartHandsOverItsFiles_data()
{
    QTest::addColumn<int>("heldUpMs"); // the instance gets no core for so long
    QTest::newRow("instance answers at once") << 0;
    // As busy cores may hold it up: the hand-over does not hang on the
    // program's one second.
    QTest::newRow("instance held up for two seconds") << 2000;
}

void TestSingleInstance::secondStartHandsOverItsFiles()
{
    QFETCH(int, heldUpMs);
    auto first = startInstance();
    HLM_VERIFY_RUNNING(*first);

    const pid_t firstPid = pid_t(first->processId());
    // Resumed also when a check fails, so that cleanup can end it.
    const auto resume = qScopeGuard([&] {
        if (heldUpMs > 0)
            ::kill(firstPid, SIGCONT);
    });
    if (heldUpMs > 0)
        ::kill(firstPid, SIGSTOP);
    auto second = start({QStringLiteral("designs/rose.pes"), QStringLiteral("/elsewhere/tulip.dst"),
                         QStringLiteral("--enable-tracking")},
                        m_tree->path("work"));
    if (heldUpMs > 0) {
        QTest::qWait(heldUpMs);
        ::kill(firstPid, SIGCONT);
    }
    HLM_VERIFY_FINISHED(*second, ProgramWaitMs);
    HLM_VERIFY_EXIT_CODE(*second, 0);
    QVERIFY(!readStandardError(*second).contains(WindowShownText));

    const QByteArray error = readErrorUntil(*first, "tulip.dst");
    QVERIFY2(error.contains("a second start asks the windows to come forward"), error.constData());
    QVERIFY(error.contains("opening a file of a second start: \"" + QFile::encodeName(m_tree->path("work/designs/rose.pes")) + '"'));
    QVERIFY(error.contains("opening a file of a second start: \"/elsewhere/tulip.dst\""));
    // The open window comes forward; no second window is made.
    QCOMPARE(error.count(WindowShownText), 0);
    QVERIFY(!error.contains("--enable-tracking"));

    endWith(*first, SIGTERM);
    HLM_VERIFY_EXIT_CODE(*first, 0);
    // An orderly end gives the place up: the next start is the instance.
    auto next = startInstance();
    HLM_VERIFY_RUNNING(*next);
}

void TestSingleInstance::startsAtTheSameMomentMakeOneInstance()
{
    std::vector<std::unique_ptr<QProcess>> starts;
    for (int i = 0; i < 3; ++i)
        starts.push_back(start());
    const auto ended = [&starts] {
        return std::count_if(starts.cbegin(), starts.cend(),
                             [](const auto &process) { return process->state() == QProcess::NotRunning; });
    };
    QTRY_COMPARE_WITH_TIMEOUT(ended(), 2, ProgramWaitMs);
    QTest::qWait(200);
    int running = 0;
    for (const auto &process : starts) {
        if (process->state() == QProcess::Running) {
            ++running;
        } else {
            // The instance builds its window on the thread that answers: a
            // start that meets it then may get no answer in time, and says so.
            HLM_VERIFY_EXIT_CODE(*process, process->exitCode() == 0 ? 0 : 1);
            if (process->exitCode() != 0)
                QVERIFY(readStandardError(*process).contains("did not answer within"));
        }
    }
    QCOMPARE(running, 1);
}

void TestSingleInstance::killedInstanceDoesNotBlockTheNextStart()
{
    auto first = startInstance();
    const qint64 firstId = first->processId();
    endWith(*first, SIGKILL);

    auto second = start();
    const QByteArray error = readErrorUntil(*second, WindowShownText);
    QVERIFY(error.contains("Primary instance (PID: " + QByteArray::number(firstId) + " ) is no longer running"));
    HLM_VERIFY_RUNNING(*second);

    auto third = start({QStringLiteral("/designs/rose.pes")});
    HLM_VERIFY_FINISHED(*third, ProgramWaitMs);
    HLM_VERIFY_EXIT_CODE(*third, 0);
    QVERIFY(readErrorUntil(*second, "rose.pes").contains("/designs/rose.pes"));
}

// A start killed in the first milliseconds of a settings write leaves Qt's
// lock beside the settings empty, which Qt waits for until it is 30 s old.
// The next start takes the instance's place at once and must show its
// window before then (the lock here is as young as one left by a kill a
// moment ago), and a design handed to it must be opened, not refused by an
// instance that hangs. The design is handed over once the window is there:
// a start that meets the instance while it builds its window may get no
// answer in time.
void TestSingleInstance::emptyLockOfAKilledSettingsWriteHoldsUpNoStart()
{
    const QString lock = m_tree->path(QStringLiteral("config/Hemloom/hemloomZidididaz.conf.lock"));
    m_tree->file(QStringLiteral("config/Hemloom/hemloomZidididaz.conf.lock"), QByteArray());
    auto program = start();
    // The lock is kept younger than Qt's 30 s for as long as the test waits
    // (until the start removes it): a start that waited for it would wait
    // past the test's bound, however long busy cores make a healthy start.
    QByteArray error;
    const QDeadlineTimer deadline(ProgramWaitMs);
    while (!error.contains(WindowShownText) && !deadline.hasExpired() && program->state() == QProcess::Running) {
        utimensat(AT_FDCWD, QFile::encodeName(lock).constData(), nullptr, 0);
        program->waitForReadyRead(1000);
        error += readStandardError(*program);
    }
    QVERIFY2(error.contains(WindowShownText), error.constData());

    auto handing = start({QStringLiteral("/designs/rose.pes")});
    HLM_VERIFY_FINISHED(*handing, ProgramWaitMs);
    HLM_VERIFY_EXIT_CODE(*handing, 0);
    error = readErrorUntil(*program, "/designs/rose.pes");
    QVERIFY2(error.contains("/designs/rose.pes"), error.constData());
    endWith(*program, SIGTERM);
}

void TestSingleInstance::recordedInstanceThatDoesNotServe_data()
{
    QTest::addColumn<bool>("listens");
    QTest::addColumn<int>("exitCode"); // -1: still running as the instance
    QTest::addColumn<QByteArray>("logged");
    QTest::newRow("nothing listens: take over") << false << -1 << QByteArray("does not listen. Taking over.");
    QTest::newRow("listens, never answers: refuse") << true << 1 << QByteArray("did not answer within 1000 ms");
}

// The block names a process that runs (this test), as after an instance
// whose process id went to another program, or an instance that hangs.
void TestSingleInstance::recordedInstanceThatDoesNotServe()
{
    QFETCH(bool, listens);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, logged);
    writeBlockNaming(QCoreApplication::applicationPid());
    QLocalServer silent;
    if (listens)
        QVERIFY(silent.listen(serverPath()));

    // The program's own wait for an answer.
    QProcessEnvironment environment = this->environment();
    environment.remove(QStringLiteral("VLM_TEST_INSTANCE_ANSWER_MS"));
    auto program = start({}, QString(), environment);
    const QByteArray error = readErrorUntil(*program, exitCode < 0 ? WindowShownText : logged);
    QVERIFY2(error.contains(logged), error.constData());
    if (exitCode < 0) {
        HLM_VERIFY_RUNNING(*program);
    } else {
        QVERIFY2(program->state() == QProcess::NotRunning || program->waitForFinished(ProgramWaitMs),
                 qPrintable(stateAndStandardError(*program)));
        QVERIFY2(program->exitCode() == exitCode, qPrintable(stateAndStandardError(*program)));
        QVERIFY(!error.contains(WindowShownText));
    }
}

void TestSingleInstance::longWaitForTheInstanceIsBounded_data()
{
    QTest::addColumn<int>("signal"); // 0: none
    QTest::addColumn<QByteArray>("logged");
    QTest::newRow("the bound ends it") << 0 << QByteArray("did not answer within 10000 ms");
    QTest::newRow("SIGTERM ends it") << int(SIGTERM) << QByteArray("asked to close while waiting");
    QTest::newRow("SIGINT ends it") << int(SIGINT) << QByteArray("asked to close while waiting");
}

// The test's wait reaches any start of the program: asked for ten minutes,
// a start waiting for an instance that never answers ends at its bound, or
// sooner on a close request, and not as the instance.
void TestSingleInstance::longWaitForTheInstanceIsBounded()
{
    QFETCH(int, signal);
    QFETCH(QByteArray, logged);
    writeBlockNaming(QCoreApplication::applicationPid());
    QLocalServer silent;
    QVERIFY(silent.listen(serverPath()));

    QProcessEnvironment environment = this->environment();
    environment.insert(QStringLiteral("VLM_TEST_INSTANCE_ANSWER_MS"), QStringLiteral("600000"));
    auto program = start({}, QString(), environment);
    // Once its first frame has come, the start waits for the answer.
    QVERIFY(silent.waitForNewConnection(ProgramWaitMs));
    QLocalSocket *peer = silent.nextPendingConnection();
    QVERIFY(peer->bytesAvailable() > 0 || peer->waitForReadyRead(ProgramWaitMs));
    if (signal != 0)
        ::kill(pid_t(program->processId()), signal);

    const QByteArray error = readErrorUntil(*program, logged);
    QVERIFY2(error.contains(logged), error.constData());
    QVERIFY2(program->state() == QProcess::NotRunning || program->waitForFinished(ProgramWaitMs),
             qPrintable(stateAndStandardError(*program)));
    HLM_VERIFY_EXIT_CODE(*program, 1);
    QVERIFY(!error.contains(WindowShownText));
}

void TestSingleInstance::blockOfAnotherUserIsIgnored()
{
    writeBlockNaming(QCoreApplication::applicationPid());
    QCOMPARE(::chown(QFile::encodeName(blockPath()).constData(), 65534, 65534), 0);
    auto program = start();
    const QByteArray error = readErrorUntil(*program, WindowShownText);
    QVERIFY(error.contains("ignoring a block that is not this user's"));
    HLM_VERIFY_RUNNING(*program);
}

void TestSingleInstance::clientOfAnotherUserIsRefused()
{
    auto instance = startInstance();
    const QByteArray hello = helloBody(key(), KindSecondStart, 0);
    const QByteArray frames = headerFrame(hello.size()) + hello;
    const QByteArray path = QFile::encodeName(serverPath());

    const OtherUserOutcome outcome = sendAsOtherUser(path, frames);
    if (outcome == OtherUserOutcome::NoIdentity)
        QSKIP("cannot take another user's identity here");
    QCOMPARE(outcome, OtherUserOutcome::Closed);
    const QByteArray error = readErrorUntil(*instance, "refused a connection of another user");
    QVERIFY(error.contains("refused a connection of another user"));
    QVERIFY(!error.contains("asks the windows to come forward"));
}

// A run that ended during a render leaves the marker set; the next start
// pauses previews, verifies (nothing to verify without a library yet),
// clears the marker, and an orderly end leaves no crash behind.
void TestSingleInstance::renderCrashOfLastRunIsSettledAtStart()
{
    {
        QSettings store(storePath(), QSettings::IniFormat);
        store.setValue(QStringLiteral("diagnostics/renderInProgress"), true);
        store.setValue(QStringLiteral("diagnostics/unexplainedCrashCount"), 1);
    }
    auto program = start();
    const QByteArray error = readErrorUntil(*program, WindowShownText);
    QVERIFY(error.indexOf("previews paused") >= 0);
    QVERIFY(error.indexOf("previews paused") < error.indexOf("previews resumed"));
    endWith(*program, SIGTERM);
    HLM_VERIFY_EXIT_CODE(*program, 0);

    QSettings store(storePath(), QSettings::IniFormat);
    QCOMPARE(store.value(QStringLiteral("diagnostics/renderInProgress")).toBool(), false);
    QCOMPARE(store.value(QStringLiteral("diagnostics/unexplainedCrashCount")).toInt(), 0);
}

void TestSingleInstance::laterInstanceLearnsOfTheRunningOne_data()
{
    QTest::addColumn<bool>("programRuns");
    QTest::addColumn<QString>("userData");
    QTest::addColumn<int>("heldUpMs");
    QTest::newRow("the program runs") << true << QString() << 0;
    // As busy cores may hold it up: the later instance waits for its answer.
    QTest::newRow("the program runs, held up for two seconds") << true << QString() << 2000;
    QTest::newRow("nothing runs") << false << QString() << 0;
    // User data makes an instance of its own name: the program is not it.
    QTest::newRow("the program runs, other user data") << true << QStringLiteral("catalog") << 0;
}

// An instance started with later instances allowed (the program never is)
// reads the running one from the block and hands it a file; the running
// instance itself sends nothing.
void TestSingleInstance::laterInstanceLearnsOfTheRunningOne()
{
    QFETCH(bool, programRuns);
    QFETCH(QString, userData);
    QFETCH(int, heldUpMs);
    std::unique_ptr<QProcess> program;
    if (programRuns)
        program = startInstance();
    const pid_t programPid = program ? pid_t(program->processId()) : 0;
    // Resumed also when a check fails, so that cleanup can end it.
    const auto resume = qScopeGuard([&] {
        if (heldUpMs > 0)
            ::kill(programPid, SIGCONT);
    });
    if (heldUpMs > 0)
        ::kill(programPid, SIGSTOP);

    QProcess host;
    QProcessEnvironment hostEnvironment = environment();
    if (!userData.isEmpty())
        hostEnvironment.insert(QStringLiteral("HLM_HOST_USER_DATA"), userData);
    host.setProcessEnvironment(hostEnvironment);
    host.start(QStringLiteral(HLM_HOST_PATH), {QStringLiteral("/designs/rose.pes")});
    if (heldUpMs > 0) {
        QTest::qWait(heldUpMs);
        ::kill(programPid, SIGCONT);
    }
    HLM_VERIFY_FINISHED(host, ProgramWaitMs);
    const QByteArray printed = host.readAllStandardOutput();
    QVERIFY2(endedNormallyWith(host, 0), qPrintable(printed + '\n' + stateAndStandardError(host)));
    const QMap<QByteArray, QByteArray> values = printedValues(printed);

    const bool later = programRuns && userData.isEmpty();
    const QByteArray user = Platform::systemFacts().userName().value_or(QString()).toUtf8();
    QVERIFY(!user.isEmpty());
    QCOMPARE(values.value("primary"), later ? QByteArray("0") : QByteArray("1"));
    QCOMPARE(values.value("instance"), later ? QByteArray("1") : QByteArray("0"));
    QCOMPARE(values.value("primaryProcess"),
             later ? QByteArray::number(program->processId()) : values.value("self"));
    QCOMPARE(values.value("primaryUser"), user);
    QCOMPARE(values.value("currentUser"), user);
    QCOMPARE(values.value("userData"), userData.toUtf8());
    QCOMPARE(values.value("sent"), later ? QByteArray("1") : QByteArray("0"));
    if (later) {
        const QByteArray error = readErrorUntil(*program, "rose.pes");
        QVERIFY(error.contains("opening a file of a second start: \"/designs/rose.pes\""));
        // A later instance that does not announce itself brings nothing forward.
        QVERIFY(!error.contains("asks the windows to come forward"));
    }
}

void TestSingleInstance::junkOnTheSocketIsRefused_data()
{
    QTest::addColumn<QByteArray>("frames");
    QTest::addColumn<int>("acknowledged"); // at most, when refused
    QTest::addColumn<QByteArray>("logged");

    const QByteArray hello = helloBody(key(), KindMessage, 7);
    const QByteArray greeting = headerFrame(hello.size()) + hello;
    const QByteArray file = encodeFileList({QStringLiteral("/designs/tulip.dst")});
    QTest::newRow("a length beyond any hello")
        << headerFrame(qint64(1) << 30) + QByteArray(4096, 'x') << 0 << QByteArray("closed a connection: no hello");
    QTest::newRow("a negative length") << headerFrame(-1) << 0 << QByteArray("closed a connection: no hello");
    const QByteArray foreign = helloBody(QStringLiteral("another program"), KindSecondStart, 0);
    QTest::newRow("a hello of another key")
        << headerFrame(foreign.size()) + foreign << 1 << QByteArray("closed a connection: no hello");
    QTest::newRow("junk of a hello's length")
        << headerFrame(hello.size()) + QByteArray(hello.size(), '\xff') << 1
        << QByteArray("closed a connection: no hello");
    QTest::newRow("a message beyond the limit")
        << greeting + headerFrame(MessageLengthLimit + 1) << 2 << QByteArray("closed a connection: message too long");
    QTest::newRow("a message within the limit")
        << greeting + headerFrame(file.size()) + file << 4 << QByteArray("opening a file of a second start");
}

// Another process of the same user writes to the instance's socket: nothing
// is acknowledged or held beyond a hello until the key is right, and no
// frame beyond its limit.
void TestSingleInstance::junkOnTheSocketIsRefused()
{
    QFETCH(QByteArray, frames);
    QFETCH(int, acknowledged);
    QFETCH(QByteArray, logged);
    auto instance = startInstance();

    QLocalSocket socket;
    socket.connectToServer(serverPath());
    QVERIFY(socket.waitForConnected(ProgramWaitMs));
    socket.write(frames);
    QVERIFY(socket.waitForBytesWritten(ProgramWaitMs) || socket.state() != QLocalSocket::ConnectedState);
    const bool refused = !logged.startsWith("opening");
    QByteArray answers;
    QDeadlineTimer deadline(ProgramWaitMs);
    while (socket.state() == QLocalSocket::ConnectedState && !deadline.hasExpired()
           && (refused || answers.size() < acknowledged)) {
        socket.waitForReadyRead(50);
        answers += socket.readAll();
    }
    answers += socket.readAll();
    // A refused connection is dropped with what was still to be sent to it:
    // at most the acknowledgements before the refusal arrive.
    QCOMPARE(answers, QByteArray(refused ? qMin(int(answers.size()), acknowledged) : acknowledged, Acknowledgement));
    QCOMPARE(socket.state() != QLocalSocket::ConnectedState, refused);
    QVERIFY(readErrorUntil(*instance, logged).contains(logged));
}

// 1 GiB announced and streamed by a process of this user: the instance
// cuts the connection at the length, and its memory stays as it was.
void TestSingleInstance::streamAfterAHugeLengthIsCutOff()
{
    auto instance = startInstance();
    const QString startUp = waitForStartUpToEnd(*instance);
    QVERIFY2(startUp.isEmpty(), qPrintable(QStringLiteral("start-up did not end: ") + startUp));
    const qint64 before = memoryKiB(instance->processId(), "VmRSS:");
    QVERIFY(before > 0);

    QLocalSocket socket;
    socket.connectToServer(serverPath());
    QVERIFY(socket.waitForConnected(ProgramWaitMs));
    socket.write(headerFrame(qint64(1) << 30));
    const QByteArray chunk(1 << 20, 'x');
    qint64 accepted = 0;
    while (accepted < (qint64(256) << 20) && socket.state() == QLocalSocket::ConnectedState) {
        socket.write(chunk);
        if (!socket.waitForBytesWritten(5000))
            break;
        accepted += chunk.size();
    }
    QVERIFY2(accepted < (qint64(256) << 20), "the instance took 256 MiB of an unacknowledged frame");
    QCOMPARE(socket.readAll(), QByteArray()); // not even the length was acknowledged
    const qint64 after = memoryKiB(instance->processId(), "VmRSS:");
    QVERIFY2(after - before < 64 * 1024, qPrintable(QStringLiteral("grew from %1 to %2 KiB").arg(before).arg(after)));
    HLM_VERIFY_RUNNING(*instance);
}

// Clients that introduced themselves and then stay silent may wait between
// messages as long as they like; once they fill the bound, a newcomer takes
// the place of the one quiet longest, so a later start still hands its files
// over, and the others are still served.
void TestSingleInstance::idleConnectionsAtTheBoundMakeRoomForANewcomer()
{
    auto instance = startInstance();
    std::vector<std::unique_ptr<QLocalSocket>> idle;
    for (int i = 0; i < ConnectionLimit; ++i) {
        idle.push_back(connectToInstance());
        idle.back()->write(greeting());
        QTRY_COMPARE_WITH_TIMEOUT(idle.back()->bytesAvailable(), qint64(2), ProgramWaitMs);
    }

    auto second = start({QStringLiteral("/designs/rose.pes")});
    HLM_VERIFY_FINISHED(*second, ProgramWaitMs);
    HLM_VERIFY_EXIT_CODE(*second, 0);
    const QByteArray error = readErrorUntil(*instance, "rose.pes");
    QVERIFY2(error.contains("opening a file of a second start: \"/designs/rose.pes\""), error.constData());
    QVERIFY(error.contains("closed a connection: idle longest of " + QByteArray::number(ConnectionLimit)
                           + " connections"));
    QTRY_COMPARE_WITH_TIMEOUT(idle.front()->state(), QLocalSocket::UnconnectedState, ProgramWaitMs);

    QLocalSocket &kept = *idle.back();
    QCOMPARE(kept.state(), QLocalSocket::ConnectedState);
    kept.readAll();
    const QByteArray file = encodeFileList({QStringLiteral("/designs/tulip.dst")});
    kept.write(headerFrame(file.size()) + file);
    QTRY_COMPARE_WITH_TIMEOUT(kept.bytesAvailable(), qint64(2), ProgramWaitMs);
    QVERIFY(readErrorUntil(*instance, "tulip.dst").contains("opening a file of a second start: \"/designs/tulip.dst\""));
}

void TestSingleInstance::messagesUnderWayAreBounded_data()
{
    QTest::addColumn<int>("heldUpMs"); // the instance gets no core for so long
    QTest::newRow("instance answers at once") << 0;
    // As busy cores may hold it up while the messages are under way.
    QTest::newRow("instance held up past the silence limit") << FrameSilenceLimitMs + 2000;
}

// Messages announced at their longest and not sent on: no more of them are
// taken than the memory granted to all connections together. They stay
// under way over many exchanges with the instance, which busy cores stretch
// past its ten seconds for a silent frame: here a frame may stay silent as
// long as the test waits for the instance, so that only the bound closes a
// connection.
void TestSingleInstance::messagesUnderWayAreBounded()
{
    QFETCH(int, heldUpMs);
    QProcessEnvironment environment = this->environment();
    environment.insert(QStringLiteral("VLM_TEST_FRAME_SILENCE_MS"), QString::number(ProgramWaitMs));
    auto instance = startInstance(environment);
    // What start-up still takes is no part of a message's cost.
    const QString startUp = waitForStartUpToEnd(*instance);
    QVERIFY2(startUp.isEmpty(), qPrintable(QStringLiteral("start-up did not end: ") + startUp));
    const int granted = int(HeldMessageBytesLimit / MessageLengthLimit);
    std::vector<std::unique_ptr<QLocalSocket>> holding;
    for (int i = 0; i < granted; ++i) {
        holding.push_back(connectToInstance());
        holding.back()->write(greeting() + headerFrame(MessageLengthLimit));
        // The hello's two frames and the length are acknowledged.
        QTRY_COMPARE_WITH_TIMEOUT(holding.back()->bytesAvailable(), qint64(3), ProgramWaitMs);
    }
    auto beyond = connectToInstance();
    beyond->write(greeting() + headerFrame(MessageLengthLimit));
    QTRY_COMPARE_WITH_TIMEOUT(beyond->state(), QLocalSocket::UnconnectedState, ProgramWaitMs);
    QVERIFY(readErrorUntil(*instance, "bytes under way").contains("closed a connection: messages of more than"));

    if (heldUpMs > 0) {
        ::kill(pid_t(instance->processId()), SIGSTOP);
        QTest::qWait(heldUpMs);
        ::kill(pid_t(instance->processId()), SIGCONT);
    }

    // A message that ends frees its share. Padded out with separators, it
    // costs little more than its own size while it is read.
    QLocalSocket &first = *holding.front();
    const QByteArray file = encodeFileList({QStringLiteral("/designs/rose.pes")});
    const qint64 peakBefore = memoryKiB(instance->processId(), "VmHWM:");
    first.write(file + QByteArray(MessageLengthLimit - file.size(), '\0'));
    // Not waited for in vain once the instance has dropped the message.
    QTRY_VERIFY_WITH_TIMEOUT(first.bytesAvailable() == 4 || first.state() != QLocalSocket::ConnectedState,
                             ProgramWaitMs);
    QVERIFY2(first.bytesAvailable() == 4, qPrintable(stateAndStandardError(*instance)));
    QVERIFY(readErrorUntil(*instance, "rose.pes").contains("opening a file of a second start: \"/designs/rose.pes\""));
    const qint64 peakAfter = memoryKiB(instance->processId(), "VmHWM:");
    QVERIFY2(peakBefore > 0 && peakAfter - peakBefore < 32 * 1024,
             qPrintable(QStringLiteral("the peak grew from %1 to %2 KiB").arg(peakBefore).arg(peakAfter)));
    auto next = connectToInstance();
    next->write(greeting() + headerFrame(MessageLengthLimit));
    QTRY_COMPARE_WITH_TIMEOUT(next->bytesAvailable(), qint64(3), ProgramWaitMs);
    QCOMPARE(next->state(), QLocalSocket::ConnectedState);
    // Taken in place of the ended message, not of a holder that was dropped.
    for (const auto &holder : holding)
        QCOMPARE(holder->state(), QLocalSocket::ConnectedState);
}

// A connection that says nothing, and one that sends a byte now and then but
// never ends its message, are closed after 10 and 30 s; one that has sent
// its frames and waits for its next message is not.
void TestSingleInstance::stalledFramesAreDropped()
{
    auto instance = startInstance();
    const QByteArray file = encodeFileList({QStringLiteral("/designs/") + QString(60, QLatin1Char('t'))
                                            + QStringLiteral(".dst")});
    auto silent = connectToInstance();
    auto trickling = connectToInstance();
    auto waiting = connectToInstance();
    trickling->write(greeting() + headerFrame(file.size()));
    waiting->write(greeting());
    QTRY_COMPARE_WITH_TIMEOUT(waiting->bytesAvailable(), qint64(2), ProgramWaitMs);

    QElapsedTimer clock;
    clock.start();
    qint64 silentClosed = -1;
    qint64 sent = 0;
    while (trickling->state() == QLocalSocket::ConnectedState && clock.elapsed() < FrameTimeLimitMs + ProgramWaitMs) {
        if (sent < file.size() - 1)
            trickling->write(file.mid(sent++, 1));
        QTest::qWait(1000);
        if (silentClosed < 0 && silent->state() != QLocalSocket::ConnectedState)
            silentClosed = clock.elapsed();
    }
    const qint64 tricklingClosed = clock.elapsed();
    QVERIFY2(silentClosed >= 0, "a silent connection stayed open");
    QCOMPARE(trickling->state(), QLocalSocket::UnconnectedState);
    QVERIFY2(tricklingClosed > silentClosed + 5000,
             qPrintable(QStringLiteral("closed after %1 and %2 ms").arg(silentClosed).arg(tricklingClosed)));
    QByteArray error = readErrorUntil(*instance, "frame not complete within");
    QVERIFY(error.contains("closed a connection: silent for " + QByteArray::number(FrameSilenceLimitMs) + " ms"));
    QVERIFY(error.contains("closed a connection: frame not complete within " + QByteArray::number(FrameTimeLimitMs)
                           + " ms"));

    QCOMPARE(waiting->state(), QLocalSocket::ConnectedState);
    waiting->readAll();
    waiting->write(headerFrame(file.size()) + file);
    QTRY_COMPARE_WITH_TIMEOUT(waiting->bytesAvailable(), qint64(2), ProgramWaitMs);
    QVERIFY(readErrorUntil(*instance, ".dst\"").contains("opening a file of a second start: \"/designs/"));
}

// The program loads a library file whose records spell out the values of a
// new record, as older versions wrote them, and saves it again: those
// values are left out, and what differs from them stays.
void TestSingleInstance::librarySavedAgainKeepsNoDefaultFields()
{
    const QString folder = m_tree->path("work/designs");
    m_tree->file("work/designs/rose.pes", QByteArray("not a design"));
    m_tree->file("work/designs/tulip.pes", QByteArray("not a design either"));
    const QString libraryPath = m_tree->path("data/Hemloom/hemloomZidididaz/hemloom-zidididaz.hlml");
    // The same folder twice: start-up cleans the list, so the library is
    // saved at the end of the run.
    m_tree->file("data/Hemloom/hemloomZidididaz/hemloom-zidididaz.hlml",
                 QStringLiteral("!ptf-1 hemloom_zidididaz schema=1 app=2.3.0\n"
                                "{\n"
                                "\tsmart_folders=[\"%1/\" \"%1\"]\n"
                                "\tfiles=[\n"
                                "\t\t{file\n"
                                "\t\t\tabsolute_file_path=\"%1/rose.pes\"\n"
                                "\t\t\tnotes=\"\"\n"
                                "\t\t\ttags=[]\n"
                                "\t\t\tis_favorite=false\n"
                                "\t\t\tdesign_size={w=-1 h=-1}\n"
                                "\t\t}\n"
                                "\t\t{file\n"
                                "\t\t\tabsolute_file_path=\"%1/tulip.pes\"\n"
                                "\t\t\tnotes=\"kept\"\n"
                                "\t\t\ttags=[red]\n"
                                "\t\t\tis_favorite=true\n"
                                "\t\t}\n"
                                "\t]\n"
                                "}\n")
                     .arg(folder)
                     .toUtf8());
    auto program = startInstance();
    endWith(*program, SIGTERM);
    HLM_VERIFY_EXIT_CODE(*program, 0);

    QFile library(libraryPath);
    QVERIFY(library.open(QIODevice::ReadOnly));
    const QByteArray saved = library.readAll();
    QVERIFY2(!saved.contains("app=2.3.0"), saved.constData()); // written by this run
    QByteArrayList fields;
    for (const QByteArray &line : saved.split('\n'))
        fields.append(line.trimmed());
    for (const QByteArray &field : {QByteArray("notes=\"\""), QByteArray("tags=[]"), QByteArray("is_favorite=false"),
                                    QByteArray("design_size={w=-1 h=-1}")})
        QVERIFY2(!fields.contains(field), saved.constData());
    QVERIFY2(saved.contains("rose.pes") && saved.contains("tulip.pes"), saved.constData());
    QVERIFY2(saved.contains("notes=kept") || saved.contains("notes=\"kept\""), saved.constData());
    QVERIFY2(saved.contains("tags=[red]") || saved.contains("tags=[\"red\"]"), saved.constData());
    QVERIFY2(saved.contains("is_favorite\n"), saved.constData());
    QCOMPARE(saved.count("smart_folders=[" + QFile::encodeName(folder)), 1);
}

void TestSingleInstance::dataFolderAndLibraryAreTheUsersAlone_data()
{
    QTest::addColumn<bool>("earlierLibrary");
    QTest::newRow("first start") << false;
    QTest::newRow("library all may read, saved again") << true;
}

// Paths, tags and notes are private: the program makes the data folder and
// the library its user's alone, as the render helper does with the folder.
void TestSingleInstance::dataFolderAndLibraryAreTheUsersAlone()
{
    QFETCH(bool, earlierLibrary);
    const QString library = dataFolder() + QStringLiteral("/hemloom-zidididaz.hlml");
    if (earlierLibrary) {
        // The same folder twice: start-up cleans the list, so the library is
        // saved at the end of the run.
        m_tree->folder("work/designs");
        m_tree->file("data/Hemloom/hemloomZidididaz/hemloom-zidididaz.hlml",
                     QStringLiteral("!ptf-1 hemloom_zidididaz schema=1 app=2.3.0\n"
                                    "{\n\tsmart_folders=[\"%1/\" \"%1\"]\n}\n")
                         .arg(m_tree->path("work/designs"))
                         .toUtf8());
        QCOMPARE(modeOf(library), mode_t(0644));
    }
    auto program = startInstance();
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(library), ProgramWaitMs);
    endWith(*program, SIGTERM);
    HLM_VERIFY_EXIT_CODE(*program, 0);

    QVERIFY2(!FileTools::readFile(library).contains("app=2.3.0"), "the library was not saved");
    QCOMPARE(modeOf(library), mode_t(0600));
    // A folder that was there already keeps its mode.
    QCOMPARE(modeOf(dataFolder()), mode_t(earlierLibrary ? 0755 : 0700));
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
