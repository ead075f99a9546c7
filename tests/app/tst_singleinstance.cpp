#include "app/instanceprotocol.h"
#include "framework/core/organization.h"
#include "platform/systemfacts.h"
#include "tests/support/otheruserconnection.h"
#include "tests/support/temporarytree.h"

#include <QLocalServer>
#include <QProcess>
#include <QSettings>
#include <QtTest>

#include <unistd.h>

#include <csignal>
#include <memory>

using namespace InstanceProtocol;

namespace {

const QByteArray WindowShownText = "main window shown";

} // namespace

// The interactive program started as real processes: one instance per user,
// hand-over of a later start, recovery from a crashed or silent instance.
class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void secondStartHandsOverItsFiles();
    void startsAtTheSameMomentMakeOneInstance();
    void killedInstanceDoesNotBlockTheNextStart();
    void recordedInstanceThatDoesNotServe_data();
    void recordedInstanceThatDoesNotServe();
    void blockOfAnotherUserIsIgnored();
    void clientOfAnotherUserIsRefused();
    void renderCrashOfLastRunIsSettledAtStart();

private:
    std::unique_ptr<QProcess> start(const QStringList &arguments = {}, const QString &workingFolder = QString());
    // Starts an instance and waits until its start-up flow has run.
    std::unique_ptr<QProcess> startInstance();
    QString key() const;
    QString blockPath() const { return m_tree->path("run/hemloom/") + key() + QStringLiteral(".block"); }
    QString serverPath() const { return m_tree->path("run/hemloom/") + key(); }
    QString storePath() const { return m_tree->path("config/Hemloom/hemloomZidididaz.conf"); }
    void writeBlockNaming(qint64 processId);
    static QByteArray readErrorUntil(QProcess &process, const QByteArray &text);
    static void endWith(QProcess &process, int signal);

    std::unique_ptr<TemporaryTree> m_tree;
};

void TestSingleInstance::initTestCase()
{
    QCoreApplication::setOrganizationName(QString::fromLatin1(Hemloom::OrganizationName));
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

std::unique_ptr<QProcess> TestSingleInstance::start(const QStringList &arguments, const QString &workingFolder)
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_tree->path("run"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_tree->path("config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_tree->path("data"));
    environment.insert(QStringLiteral("TMPDIR"), m_tree->path("tmp"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.remove(QStringLiteral("VLM_TEST_SETTINGS_INI"));
    process->setProcessEnvironment(environment);
    if (!workingFolder.isEmpty())
        process->setWorkingDirectory(workingFolder);
    process->start(QStringLiteral(HLM_PROGRAM_PATH), arguments);
    if (!process->waitForStarted())
        qFatal("cannot start the program");
    return process;
}

std::unique_ptr<QProcess> TestSingleInstance::startInstance()
{
    auto process = start();
    readErrorUntil(*process, WindowShownText);
    return process;
}

QByteArray TestSingleInstance::readErrorUntil(QProcess &process, const QByteArray &text)
{
    QByteArray error;
    QDeadlineTimer deadline(10000);
    while (!error.contains(text) && !deadline.hasExpired()) {
        process.waitForReadyRead(50);
        error += process.readAllStandardError();
        if (process.state() == QProcess::NotRunning) {
            error += process.readAllStandardError();
            break;
        }
    }
    if (!error.contains(text))
        qWarning("waited in vain for \"%s\" in:\n%s", text.constData(), error.constData());
    return error;
}

void TestSingleInstance::endWith(QProcess &process, int signal)
{
    ::kill(pid_t(process.processId()), signal);
    QVERIFY(process.waitForFinished(10000));
}

QString TestSingleInstance::key() const
{
    KeyParts parts;
    parts.applicationName = QStringLiteral("hemloomZidididaz");
    parts.organizationName = QString::fromLatin1(Hemloom::OrganizationName);
    parts.userName = Platform::systemFacts().userName().value_or(qEnvironmentVariable("USERNAME"));
    parts.options = PerUser | IgnoreVersion | IgnorePath;
    return instanceKey(parts);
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

void TestSingleInstance::secondStartHandsOverItsFiles()
{
    auto first = startInstance();
    QCOMPARE(first->state(), QProcess::Running);

    auto second = start({QStringLiteral("designs/rose.pes"), QStringLiteral("/elsewhere/tulip.dst"),
                         QStringLiteral("--enable-tracking")},
                        m_tree->path("work"));
    QVERIFY(second->waitForFinished(10000));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    QVERIFY(!second->readAllStandardError().contains(WindowShownText));

    const QByteArray error = readErrorUntil(*first, "tulip.dst");
    QVERIFY2(error.contains("a second start asks the windows to come forward"), error.constData());
    QVERIFY(error.contains("opening a file of a second start: \"" + QFile::encodeName(m_tree->path("work/designs/rose.pes")) + '"'));
    QVERIFY(error.contains("opening a file of a second start: \"/elsewhere/tulip.dst\""));
    // The open window comes forward; no second window is made.
    QCOMPARE(error.count(WindowShownText), 0);
    QVERIFY(!error.contains("--enable-tracking"));

    endWith(*first, SIGTERM);
    QCOMPARE(first->exitCode(), 0);
    // An orderly end gives the place up: the next start is the instance.
    auto next = startInstance();
    QCOMPARE(next->state(), QProcess::Running);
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
    QTRY_COMPARE_WITH_TIMEOUT(ended(), 2, 10000);
    QTest::qWait(200);
    int running = 0;
    for (const auto &process : starts) {
        if (process->state() == QProcess::Running) {
            ++running;
        } else {
            QCOMPARE(process->exitStatus(), QProcess::NormalExit);
            // The instance builds its window on the thread that answers: a
            // start that meets it then may get no answer in time, and says so.
            if (process->exitCode() != 0) {
                QCOMPARE(process->exitCode(), 1);
                QVERIFY(process->readAllStandardError().contains("did not answer within"));
            }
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
    QCOMPARE(second->state(), QProcess::Running);

    auto third = start({QStringLiteral("/designs/rose.pes")});
    QVERIFY(third->waitForFinished(10000));
    QCOMPARE(third->exitCode(), 0);
    QVERIFY(readErrorUntil(*second, "rose.pes").contains("/designs/rose.pes"));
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

    auto program = start();
    const QByteArray error = readErrorUntil(*program, exitCode < 0 ? WindowShownText : logged);
    QVERIFY2(error.contains(logged), error.constData());
    if (exitCode < 0) {
        QCOMPARE(program->state(), QProcess::Running);
    } else {
        QVERIFY(program->state() == QProcess::NotRunning || program->waitForFinished(10000));
        QCOMPARE(program->exitCode(), exitCode);
        QVERIFY(!error.contains(WindowShownText));
    }
}

void TestSingleInstance::blockOfAnotherUserIsIgnored()
{
    writeBlockNaming(QCoreApplication::applicationPid());
    QCOMPARE(::chown(QFile::encodeName(blockPath()).constData(), 65534, 65534), 0);
    auto program = start();
    const QByteArray error = readErrorUntil(*program, WindowShownText);
    QVERIFY(error.contains("ignoring a block that is not this user's"));
    QCOMPARE(program->state(), QProcess::Running);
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
    QCOMPARE(program->exitCode(), 0);

    QSettings store(storePath(), QSettings::IniFormat);
    QCOMPARE(store.value(QStringLiteral("diagnostics/renderInProgress")).toBool(), false);
    QCOMPARE(store.value(QStringLiteral("diagnostics/unexplainedCrashCount")).toInt(), 0);
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
