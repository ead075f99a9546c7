#include "framework/core/gsettingsbase.h"
#include "interop/organization.h"
#include "interop/rendersocket.h"
#include "previews/previewrender.h"
#include "previews/quarantinelist.h"
#include "previews/renderserver.h"
#include "tests/support/designsamples.h"
#include "tests/support/otheruserconnection.h"
#include "tests/support/lockfilestates.h"
#include "tests/support/privateprogramrun.h"
#include "tests/support/programoutput.h"
#include "tests/support/renderclient.h"
#include "tests/support/temporarytree.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QSettings>
#include <QtTest>

#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <linux/capability.h>

#include <csignal>
#include <functional>
#include <memory>

namespace {

QString md5Hex(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

// Resident memory of a process in bytes, from /proc.
qint64 residentBytes(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return -1;
}

// A plain blocking connection: the test sends tens of megabytes on many
// connections without buffering them in this process. -1 on failure.
int connectBlocking(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    if (fd < 0 || native.size() >= qsizetype(sizeof address.sun_path))
        return -1;
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    timeval timeout{10, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Sends all bytes unless the other end goes away (or stalls for 10 s).
bool sendAll(int fd, const QByteArray &bytes)
{
    for (qsizetype sent = 0; sent < bytes.size();) {
        const ssize_t count = ::send(fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (count <= 0)
            return false;
        sent += count;
    }
    return true;
}

// A child that runs as root, but without the power to override file
// permissions, exits with this code when it cannot drop that power.
constexpr int capabilitiesKeptExitCode = 125;

// What stands at a name: type, inode and size, so that a test sees it was
// left as it was.
QByteArray identityAt(const QByteArray &path)
{
    struct stat status{};
    if (::lstat(path.constData(), &status) != 0)
        return "nothing";
    return QByteArray::number(status.st_mode) + ' ' + QByteArray::number(status.st_ino) + ' '
         + QByteArray::number(qint64(status.st_size));
}

} // namespace

class TestRenderHelper : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void servesRealDesignAndStoresIt();
    void quarantinedDesign();
    void nothingStoredOverBudget();
    void shutdownSignals_data();
    void shutdownSignals();
    void versionMismatchEndsTheHelper();
    void secondHelperExitsSilently();
    void refusedPipeNames_data();
    void refusedPipeNames();
    void hangingRenderIsQuarantinedAndNextHelperTakesOver();
    void emptyLockOfAKilledHelperHoldsUpNoNextOne();
    void lockQtWouldWaitOnEndsTheHelperWithItsReason_data();
    void lockQtWouldWaitOnEndsTheHelperWithItsReason();
    void clientOfAnotherUserIsRefused();
    void manyLargeSlowRequestsStayWithinTheBound();
    void halfClosedClientGetsItsAnswer();
    void startsWithoutItsDataFolder();
    void servesWithALogThatIsNoRegularFile_data();
    void servesWithALogThatIsNoRegularFile();
    void flushSettingsEmptiesStore();
    void interactiveStartShowsItsWindow_data();
    void interactiveStartShowsItsWindow();

private:
    std::unique_ptr<QProcess> start(const QString &program, const QStringList &arguments,
                                    const std::function<void()> &childModifier = {});
    std::unique_ptr<QProcess> startHelper(const QString &program = QStringLiteral(HLM_PROGRAM_PATH));
    QString socketPath() const;
    QString previewsFolder() const { return m_tree->path("appdata/previews"); }
    QString logText() const;
    void addToQuarantine(const QByteArray &design);
    static void endWith(QProcess &process, int signal);

    std::unique_ptr<TemporaryTree> m_tree;
    QString m_pipeName;
    int m_serial = 0;
};

void TestRenderHelper::initTestCase()
{
    QCoreApplication::setOrganizationName(QString::fromLatin1(Interop::organizationName));
    QCoreApplication::setApplicationName(QStringLiteral("hemloomZidididaz"));
}

void TestRenderHelper::init()
{
    m_tree = std::make_unique<TemporaryTree>();
    m_tree->folder("run").folder("config").folder("data").folder("tmp").folder("appdata/previews");
    // The test computes socket paths with the same environment as its helpers.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_tree->path("run")));
    QSettings ini(m_tree->path("settings.ini"), QSettings::IniFormat);
    ini.setValue(QStringLiteral("applicationDataPath"), m_tree->path("appdata"));
    ini.sync();
    // This process reads and writes the helpers' store directly.
    GSettingsBase::setIniFile(m_tree->path("settings.ini"));
    QuarantineList::instance().reload();
    m_pipeName = RenderServer::defaultPipeName() + QStringLiteral("-0123abcd") + QString::number(++m_serial);
}

void TestRenderHelper::cleanup()
{
    GSettingsBase::setIniFile(QString());
    m_tree.reset();
}

std::unique_ptr<QProcess> TestRenderHelper::start(const QString &program, const QStringList &arguments,
                                                  const std::function<void()> &childModifier)
{
    auto process = std::make_unique<QProcess>();
    if (childModifier)
        process->setChildProcessModifier(childModifier);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_tree->path("run"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_tree->path("config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_tree->path("data"));
    environment.insert(QStringLiteral("TMPDIR"), m_tree->path("tmp"));
    environment.insert(QStringLiteral("VLM_TEST_SETTINGS_INI"), m_tree->path("settings.ini"));
    process->setProcessEnvironment(environment);
    process->start(program, arguments);
    if (!process->waitForStarted(ProgramWaitMs))
        qFatal("cannot start %s", qPrintable(program));
    return process;
}

std::unique_ptr<QProcess> TestRenderHelper::startHelper(const QString &program)
{
    const int startsBefore = logText().count(QLatin1String("start pid="));
    auto helper = start(program, {QStringLiteral("--render-server"), m_pipeName});
    // Listening is logged after the socket exists.
    QDeadlineTimer deadline(ProgramWaitMs);
    while (logText().count(QLatin1String("start pid=")) == startsBefore && !deadline.hasExpired()
           && helper->state() == QProcess::Running)
        QTest::qWait(10);
    return helper;
}

QString TestRenderHelper::socketPath() const
{
    return QString::fromStdString(Interop::renderSocketPath(m_pipeName.toStdString()));
}

QString TestRenderHelper::logText() const
{
    QFile file(m_tree->path("appdata/render-server.log"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void TestRenderHelper::addToQuarantine(const QByteArray &design)
{
    QuarantineList::Entry entry;
    entry.hash = md5Hex(design);
    entry.path = QStringLiteral("/designs/poison.pes");
    entry.size = design.size();
    QVERIFY(QuarantineList::instance().add(entry));
}

void TestRenderHelper::endWith(QProcess &process, int signal)
{
    ::kill(pid_t(process.processId()), signal);
    HLM_VERIFY_FINISHED(process, ProgramWaitMs);
}

void TestRenderHelper::servesRealDesignAndStoresIt()
{
    const QByteArray design = DesignSamples::sampleOf(QStringLiteral("pes"));
    auto helper = startHelper();
    HLM_VERIFY_RUNNING(*helper);

    const QByteArray reply = RenderClient::exchange(socketPath(), RenderClient::request(QStringLiteral("Rose.PES"), design));
    QCOMPARE(replyStatus(reply), 0);
    QImage served;
    QVERIFY(served.loadFromData(replyPng(reply), "png"));
    const PreviewRender::Result local = PreviewRender::render(QStringLiteral("rose.pes"), design);
    QCOMPARE(local.status, int(PreviewRender::Ok));
    QVERIFY(local.hasOwnColors);
    QCOMPARE(served.convertToFormat(QImage::Format_ARGB32), local.image.convertToFormat(QImage::Format_ARGB32));

    const QString stored = previewsFolder() + QLatin1Char('/') + md5Hex(design) + QStringLiteral(".png");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(stored), ProgramWaitMs);
    endWith(*helper, SIGTERM);
    QImage fromDisk;
    QVERIFY(fromDisk.load(stored, "png"));
    QCOMPARE(fromDisk.convertToFormat(QImage::Format_ARGB32), local.image.convertToFormat(QImage::Format_ARGB32));
    QVERIFY(!logText().contains(QLatin1String("Rose")));
}

void TestRenderHelper::quarantinedDesign()
{
    const QByteArray design = DesignSamples::sampleOf(QStringLiteral("jef"));
    addToQuarantine(design);
    auto helper = startHelper();
    const QByteArray reply = RenderClient::exchange(socketPath(), RenderClient::request(QStringLiteral("x.jef"), design));
    QCOMPARE(reply, QByteArray("\x01\x03\0\0\0\0", 6));
    QVERIFY(logText().contains("render quarantined: .jef " + md5Hex(design).left(8)));
    endWith(*helper, SIGTERM);
}

void TestRenderHelper::nothingStoredOverBudget()
{
    // A sparse file: the folder's size without writing a quarter gigabyte.
    QFile filler(previewsFolder() + QStringLiteral("/filler.png"));
    QVERIFY(filler.open(QIODevice::WriteOnly) && filler.resize(262144000));
    filler.close();

    auto helper = startHelper();
    const QByteArray design = DesignSamples::sampleOf(QStringLiteral("pes"));
    QCOMPARE(replyStatus(RenderClient::exchange(socketPath(), RenderClient::request(QStringLiteral("a.pes"), design))), 0);
    endWith(*helper, SIGTERM); // the helper drains its disk queue on the way out
    QCOMPARE(QDir(previewsFolder()).entryList(QDir::Files), QStringList{QStringLiteral("filler.png")});
}

void TestRenderHelper::shutdownSignals_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("close request") << int(SIGTERM);
    QTest::newRow("end of session") << int(SIGHUP);
}

void TestRenderHelper::shutdownSignals()
{
    QFETCH(int, signal);
    auto helper = startHelper();
    HLM_VERIFY_RUNNING(*helper);
    endWith(*helper, signal);
    HLM_VERIFY_EXIT_CODE(*helper, 0);
    QVERIFY(logText().contains(QLatin1String("shutdown requested")));
    QVERIFY(!QFile::exists(socketPath()));
}

void TestRenderHelper::versionMismatchEndsTheHelper()
{
    auto helper = startHelper();
    QCOMPARE(RenderClient::exchange(socketPath(), QByteArray(1, '\2')), QByteArray("\x01\x04\0\0\0\0", 6));
    HLM_VERIFY_FINISHED(*helper, ProgramWaitMs);
    HLM_VERIFY_EXIT_CODE(*helper, 0);
    QVERIFY(logText().contains(QLatin1String("version mismatch: request version 2, helper version 1, exiting")));
}

void TestRenderHelper::secondHelperExitsSilently()
{
    auto first = startHelper();
    const QString before = logText();
    auto second = start(QStringLiteral(HLM_PROGRAM_PATH), {QStringLiteral("--render-server"), m_pipeName});
    HLM_VERIFY_FINISHED(*second, ProgramWaitMs);
    HLM_VERIFY_EXIT_CODE(*second, 0);
    QCOMPARE(logText(), before);
    HLM_VERIFY_RUNNING(*first);
    QCOMPARE(replyStatus(RenderClient::exchange(socketPath(), RenderClient::request(QStringLiteral("a.dst"), DesignSamples::sampleOf("dst")))), 0);
    endWith(*first, SIGTERM);
}

void TestRenderHelper::refusedPipeNames_data()
{
    QTest::addColumn<QString>("name");
    const QString own = RenderServer::defaultPipeName();
    QTest::newRow("another user's identity") << QStringLiteral("hemloom-render-S-1-22-1-4242");
    QTest::newRow("dash alone") << own + QLatin1Char('-');
    QTest::newRow("underscore") << own + QStringLiteral("-abc_1");
    QTest::newRow("non-ASCII letter") << own + QStringLiteral("-ab\u00e9");
    QTest::newRow("path separator") << own + QStringLiteral("-a/../b");
    QTest::newRow("unrelated") << QStringLiteral("render");
}

void TestRenderHelper::refusedPipeNames()
{
    QFETCH(QString, name);
    auto helper = start(QStringLiteral(HLM_PROGRAM_PATH), {QStringLiteral("--render-server"), name});
    HLM_VERIFY_FINISHED(*helper, ProgramWaitMs);
    HLM_VERIFY_EXIT_CODE(*helper, 0);
    QVERIFY(!QFile::exists(m_tree->path("appdata/render-server.log")));
}

void TestRenderHelper::hangingRenderIsQuarantinedAndNextHelperTakesOver()
{
    const QByteArray design = DesignSamples::sampleOf(QStringLiteral("pes"));
    auto hung = startHelper(QStringLiteral(HLM_HANG_HOST_PATH));
    RenderClient client(socketPath());
    QTRY_VERIFY_WITH_TIMEOUT(client.connected(), ProgramWaitMs);
    client.send(RenderClient::request(QStringLiteral("hang.pes"), design));
    HLM_VERIFY_FINISHED(*hung, ProgramWaitMs);
    HLM_VERIFY_EXIT_CODE(*hung, 3);
    QVERIFY(logText().contains("watchdog: render of .pes " + md5Hex(design).left(8) + " exceeded 300 ms"));
    QTRY_VERIFY_WITH_TIMEOUT(client.closed(), ProgramWaitMs);
    QVERIFY(client.received().isEmpty());

    // The dead helper's lock file and socket are still there; the next one
    // takes both over and finds the design in the shared quarantine.
    auto next = startHelper();
    QCOMPARE(logText().count(QLatin1String("start pid=")), 2);
    const QByteArray reply = RenderClient::exchange(socketPath(), RenderClient::request(QStringLiteral("hang.pes"), design));
    QCOMPARE(replyStatus(reply), 3);
    endWith(*next, SIGTERM);
    HLM_VERIFY_EXIT_CODE(*next, 0);
}

// A helper killed between making its lock file and writing its line into
// it leaves the file empty; a lock with a live owner is never taken over,
// but this one must not keep every later helper from serving the name.
void TestRenderHelper::emptyLockOfAKilledHelperHoldsUpNoNextOne()
{
    const QString lock = QString::fromStdString(Interop::renderLockFilePath(m_pipeName.toStdString()));
    QVERIFY(QDir().mkpath(QFileInfo(lock).path()));
    QFile left(lock);
    QVERIFY(left.open(QIODevice::WriteOnly));
    left.close();

    auto helper = startHelper();
    HLM_VERIFY_RUNNING(*helper);
    const QByteArray reply =
        RenderClient::exchange(socketPath(), RenderClient::request(QStringLiteral("a.dst"), DesignSamples::sampleOf("dst")));
    QCOMPARE(replyStatus(reply), 0);
    endWith(*helper, SIGTERM);
}

void TestRenderHelper::lockQtWouldWaitOnEndsTheHelperWithItsReason_data()
{
    QTest::addColumn<QList<LockFileState>>("chain"); // the lock, its ".rmlock", the ".rmlock" of that, ...
    QTest::addColumn<QString>("found");
    QTest::addColumn<int>("at"); // the obstacle's place in the chain

    using S = LockFileState;
    // Qt reads the owner of an existing lock with a plain open.
    QTest::newRow("FIFO as lock") << QList{S::Fifo} << "a FIFO" << 0;
    QTest::newRow("lock linked to a FIFO") << QList{S::LinkToFifo} << "a symbolic link" << 0;
    QTest::newRow("lock linked to /dev/zero") << QList{S::LinkToZeroDevice} << "a symbolic link" << 0;
    QTest::newRow("dangling link as lock") << QList{S::DanglingLink} << "a symbolic link" << 0;
    QTest::newRow("folder as lock") << QList{S::Folder} << "a folder" << 0;
    QTest::newRow("lock that cannot be written") << QList{S::ReadOnlyStaleLock} << "a file this user cannot write" << 0;
    // A stale lock is removed under the ".rmlock", which Qt takes without a
    // time limit.
    QTest::newRow("FIFO as removal lock") << QList{S::StaleLock, S::Fifo} << "a FIFO" << 1;
    QTest::newRow("removal lock linked to /dev/zero") << QList{S::StaleLock, S::LinkToZeroDevice} << "a symbolic link"
                                                      << 1;
    QTest::newRow("folder as removal lock") << QList{S::StaleLock, S::Folder} << "a folder" << 1;
    QTest::newRow("socket as removal lock") << QList{S::StaleLock, S::Socket} << "a socket" << 1;
    QTest::newRow("dangling link as removal lock") << QList{S::StaleLock, S::DanglingLink} << "a symbolic link" << 1;
    // A stale ".rmlock" is removed the same way, under the one beside it.
    QTest::newRow("FIFO as removal lock of a stale removal lock") << QList{S::StaleLock, S::StaleLock, S::Fifo}
                                                                  << "a FIFO" << 2;
    // A removal lock that is not stale yet goes the same way once it is.
    QTest::newRow("FIFO beyond a young removal lock of a killed remover") << QList{S::StaleLock, S::EmptyFile, S::Fifo}
                                                                          << "a FIFO" << 2;
}

// Qt's lock waited for ever on these, before the helper caught any signal:
// every thumbnail request left a helper behind that SIGTERM did not end.
void TestRenderHelper::lockQtWouldWaitOnEndsTheHelperWithItsReason()
{
    QFETCH(QList<LockFileState>, chain);
    QFETCH(QString, found);
    QFETCH(int, at);
    const QByteArray lockPath = QFile::encodeName(
        QString::fromStdString(Interop::renderLockFilePath(m_pipeName.toStdString())));
    QVERIFY(placeLockChain(chain, lockPath));
    QList<QByteArray> before;
    for (int level = 0; level < chain.size(); ++level)
        before.append(identityAt(lockChainName(lockPath, level)));

    // Root writes any file: the helper runs without that power, as a user would.
    const bool asRoot = ::geteuid() == 0;
    auto helper = start(QStringLiteral(HLM_PROGRAM_PATH), {QStringLiteral("--render-server"), m_pipeName}, [asRoot] {
        if (!asRoot)
            return;
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            if (::prctl(PR_CAPBSET_DROP, capability, 0, 0, 0) != 0)
                ::_exit(capabilitiesKeptExitCode);
    });
    // Bounded: a helper that waits is ended with the process object.
    HLM_VERIFY_FINISHED(*helper, ProgramWaitMs);
    if (helper->exitCode() == capabilitiesKeptExitCode)
        QSKIP("the capabilities that let root write any file cannot be dropped here");
    HLM_VERIFY_EXIT_CODE(*helper, 2);

    const QString reason = QLatin1Char('"') + QFile::decodeName(lockChainName(lockPath, at)) + QStringLiteral("\" is ") + found;
    const QString standardError = QString::fromUtf8(readStandardError(*helper));
    QVERIFY2(standardError.contains(QStringLiteral("cannot take the lock: ") + reason), qPrintable(standardError));
    QVERIFY2(logText().contains(QStringLiteral("cannot take the lock: ") + reason), qPrintable(logText()));
    QVERIFY(!logText().contains(QLatin1String("start pid=")));
    for (int level = 0; level < chain.size(); ++level)
        QCOMPARE(identityAt(lockChainName(lockPath, level)), before.at(level));
    QVERIFY(!QFile::exists(socketPath()));
}

void TestRenderHelper::clientOfAnotherUserIsRefused()
{
    if (geteuid() != 0)
        QSKIP("needs root to take another user's identity in a child process");
    auto helper = startHelper();
    const QByteArray path = QFile::encodeName(socketPath());
    const QByteArray request = RenderClient::request(QStringLiteral("a.pes"), DesignSamples::sampleOf("pes"));
    const OtherUserOutcome outcome = sendAsOtherUser(path, request);
    if (outcome == OtherUserOutcome::NoIdentity)
        QSKIP("cannot take another user's identity here");
    QCOMPARE(outcome, OtherUserOutcome::Closed);
    QTRY_VERIFY_WITH_TIMEOUT(logText().contains(QLatin1String("refused: client of another user")), ProgramWaitMs);

    // The helper goes on serving its own user.
    QCOMPARE(replyStatus(RenderClient::exchange(socketPath(), request)), 0);
    endWith(*helper, SIGTERM);
}

// 32 clients each announce a 64 MiB design and send a quarter of it, then
// stall. The helper used to hold every one of them (over 2 GB); now the
// requests past its bound are dropped and its memory stays within it.
void TestRenderHelper::manyLargeSlowRequestsStayWithinTheBound()
{
    auto helper = startHelper();
    HLM_VERIFY_RUNNING(*helper);
    const qint64 before = residentBytes(helper->processId());
    QVERIFY(before > 0);

    const QByteArray head = RenderClient::request(QStringLiteral("large.dst"), QByteArray());
    const QByteArray announced = head.left(head.size() - 4) + QByteArray("\0\0\0\4", 4); // 64 MiB of data
    const QByteArray quarter(16 * 1024 * 1024, '\0');
    QList<int> connections;
    int accepted = 0;
    for (int i = 0; i < 32; ++i) {
        const int fd = connectBlocking(socketPath());
        QVERIFY(fd >= 0);
        connections.append(fd);
        if (sendAll(fd, announced) && sendAll(fd, quarter))
            ++accepted;
    }
    // The helper has taken what it accepted (a blocking send returns once
    // the bytes are in the socket; give the helper a moment to read them).
    QTest::qWait(500);
    const qint64 grown = residentBytes(helper->processId()) - before;
    for (const int fd : std::as_const(connections))
        ::close(fd);
    // A request left silent for its limit is dropped and gives its room to
    // the next one: busy cores can stretch this loop beyond that limit.
    const int droppedMeanwhile = logText().count(QLatin1String("dropped: request"));
    QVERIFY2(accepted <= 4 + droppedMeanwhile,
             qPrintable(QStringLiteral("%1 accepted, %2 dropped").arg(accepted).arg(droppedMeanwhile)));
    QVERIFY2(grown < 4 * RenderServer::longestRequestBytes, qPrintable(QString::number(grown)));
    QVERIFY(logText().contains(QLatin1String("refused: request memory bound")));

    // Still serving.
    QCOMPARE(replyStatus(RenderClient::exchange(socketPath(), RenderClient::request(QStringLiteral("a.dst"), DesignSamples::sampleOf("dst")))), 0);
    endWith(*helper, SIGTERM);
}

// A client that shuts down its sending side once its request is out still
// reads the answer.
void TestRenderHelper::halfClosedClientGetsItsAnswer()
{
    auto helper = startHelper();
    const QByteArray design = DesignSamples::sampleOf(QStringLiteral("pes"));
    const int fd = connectBlocking(socketPath());
    QVERIFY(fd >= 0);
    timeval timeout{ProgramWaitMs / 1000, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    QVERIFY(sendAll(fd, RenderClient::request(QStringLiteral("Rose.PES"), design)));
    QCOMPARE(::shutdown(fd, SHUT_WR), 0);
    QByteArray reply;
    char piece[65536];
    ssize_t count = 0;
    while ((count = ::recv(fd, piece, sizeof piece, 0)) > 0)
        reply.append(piece, count);
    ::close(fd);
    QCOMPARE(replyStatus(reply), 0);
    QImage served;
    QVERIFY(served.loadFromData(replyPng(reply), "png"));
    QCOMPARE(served.convertToFormat(QImage::Format_ARGB32),
             PreviewRender::render(QStringLiteral("rose.pes"), design).image.convertToFormat(QImage::Format_ARGB32));
    endWith(*helper, SIGTERM);
}

// Started before the program ever ran, the helper finds no data folder: its
// log (the start line included) must not be lost.
void TestRenderHelper::startsWithoutItsDataFolder()
{
    {
        QSettings ini(m_tree->path("settings.ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("applicationDataPath"), m_tree->path("fresh/share/hemloom"));
    }
    const QString log = m_tree->path("fresh/share/hemloom/render-server.log");
    auto helper = start(QStringLiteral(HLM_PROGRAM_PATH), {QStringLiteral("--render-server"), m_pipeName});
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(log), ProgramWaitMs);
    endWith(*helper, SIGTERM);
    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY2(text.contains(" start pid=") && text.contains(" shutdown requested"), text.constData());
    QCOMPARE(QFileInfo(m_tree->path("fresh/share/hemloom")).permissions()
                 & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::ExeGroup | QFileDevice::ExeOther),
             QFileDevice::Permissions());
}

void TestRenderHelper::servesWithALogThatIsNoRegularFile_data()
{
    QTest::addColumn<bool>("fifo");
    // Nothing reads it: an open that waits for a reader holds the helper.
    QTest::newRow("FIFO") << true;
    QTest::newRow("folder") << false;
}

void TestRenderHelper::servesWithALogThatIsNoRegularFile()
{
    QFETCH(bool, fifo);
    const QString log = m_tree->path("appdata/render-server.log");
    if (fifo)
        QCOMPARE(::mkfifo(QFile::encodeName(log).constData(), 0600), 0);
    else
        m_tree->folder("appdata/render-server.log");
    auto helper = start(QStringLiteral(HLM_PROGRAM_PATH), {QStringLiteral("--render-server"), m_pipeName});
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(socketPath()), ProgramWaitMs);

    // Bounded by the exchange's own time limit.
    const QByteArray design = DesignSamples::sampleOf(QStringLiteral("dst"));
    QCOMPARE(replyStatus(RenderClient::exchange(socketPath(), RenderClient::request(QStringLiteral("a.dst"), design))),
             0);
    endWith(*helper, SIGTERM);
    HLM_VERIFY_EXIT_CODE(*helper, 0);
    const QByteArray standardError = readStandardError(*helper);
    // Once, not for every line.
    QCOMPARE(standardError.count("render log"), 1);
    QVERIFY2(standardError.contains("render log \"" + QFile::encodeName(log)
                                    + "\" not written, going on without it: \"not a regular file\""),
             standardError.constData());
    QCOMPARE(QFileInfo(log).isDir(), !fifo);
}

void TestRenderHelper::flushSettingsEmptiesStore()
{
    const QString store = m_tree->path("config/Hemloom/hemloomZidididaz.conf");
    {
        QSettings native(store, QSettings::IniFormat);
        native.setValue(QStringLiteral("firstStart"), false);
        native.setValue(QStringLiteral("diagnostics/renderInProgress"), true);
    }
    auto flush = start(QStringLiteral(HLM_PROGRAM_PATH), {QStringLiteral("--flushsettings")});
    HLM_VERIFY_FINISHED(*flush, ProgramWaitMs);
    HLM_VERIFY_EXIT_CODE(*flush, 0);
    QCOMPARE(flush->readAllStandardOutput(), QByteArray("Flushing all settings\n"));
    QSettings native(store, QSettings::IniFormat);
    QCOMPARE(native.allKeys(), QStringList());
    // The helpers' test store is not the flush's business.
    QSettings ini(m_tree->path("settings.ini"), QSettings::IniFormat);
    QVERIFY(ini.contains(QStringLiteral("applicationDataPath")));
}

void TestRenderHelper::interactiveStartShowsItsWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("signal");
    QTest::newRow("no arguments, close request") << QStringList() << SIGTERM;
    QTest::newRow("flush with an extra argument, end of session") << QStringList{"--flushsettings", "now"} << SIGHUP;
}

// The interactive program shows its window, says so in its log, and ends
// cleanly when the session asks it to.
void TestRenderHelper::interactiveStartShowsItsWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, signal);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    auto program = start(QStringLiteral(HLM_PROGRAM_PATH), arguments);
    const QByteArray standardError = readErrorUntil(*program, "main window shown");
    QVERIFY2(standardError.contains("main window shown"), standardError.constData());
    HLM_VERIFY_RUNNING(*program);
    endWith(*program, signal);
    HLM_VERIFY_EXIT_CODE(*program, 0);
    QVERIFY(program->readAllStandardOutput().isEmpty());
}

QTEST_GUILESS_MAIN(TestRenderHelper)
#include "tst_renderhelper.moc"
