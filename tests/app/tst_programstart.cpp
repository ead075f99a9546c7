#include "tests/support/designsamples.h"
#include "tests/support/lockfilestates.h"
#include "tests/support/privateprogramrun.h"
#include "tests/support/programoutput.h"
#include "tests/support/temporarytree.h"

#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QtTest>

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <csignal>
#include <memory>

namespace {

const QByteArray WindowShownText = "main window shown";
const QString LibraryPath = QStringLiteral("data/Hemloom/hemloomZidididaz/hemloom-zidididaz.hlml");

} // namespace

// The program's start and run as real processes, in private folders: a
// shutdown signal at any moment of the start, or while a modal window is
// open, ends the program in order; the desktop's MIME database tool,
// blocked, holds up neither the window nor the quit; and a FIFO in place of
// a file the start reads is left alone instead of blocking it.
class TestProgramStart : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void shutdownSignalDuringTheStartEndsInOrder_data();
    void shutdownSignalDuringTheStartEndsInOrder();
    void shutdownSignalInAModalWindowEndsInOrder_data();
    void shutdownSignalInAModalWindowEndsInOrder();
    void interruptWhilePreviewsAreDrawnEndsInOrder();
    void interruptIgnoredByTheStartingShellStaysIgnored();
    void blockedDatabaseToolHoldsUpNoStart();
    void fifoInPlaceOfAFileHoldsUpNoStart_data();
    void fifoInPlaceOfAFileHoldsUpNoStart();
    void settingsInTheWayAreToldInTheWindow_data();
    void settingsInTheWayAreToldInTheWindow();

private:
    std::unique_ptr<QProcess> start(const QString &program, const QProcessEnvironment &environment,
                                    const QStringList &arguments = {});
    QProcessEnvironment environment() const;
    // Exit code 0, no crash dump, no crash reporter started, the library
    // file as it was.
    void verifyEndedInOrder(QProcess &process);
    // The same but with the exit code given, whatever the run made of the
    // library file.
    void verifyEndedCleanly(QProcess &process, int exitCode = 0);
    // Processes started in this test's folders whose command line holds the
    // argument; all of them without one.
    QList<pid_t> processesWith(const QByteArray &argument = QByteArray()) const;
    // A FIFO at the path in the tree, in place of what was there.
    QByteArray makeFifo(const QString &path);

    std::unique_ptr<TemporaryTree> m_tree;
    QByteArray m_library;
};

void TestProgramStart::init()
{
    m_tree = std::make_unique<TemporaryTree>();
    m_tree->folder("designs");
    m_library = QStringLiteral("!ptf-1 hemloom_zidididaz schema=1 app=2.4.0\n{\n\tsmart_folders=[\"%1\"]\n"
                               "\tall_tags=[flowers]\n}\n")
                    .arg(m_tree->path("designs"))
                    .toUtf8();
    m_tree->file(LibraryPath, m_library);
}

void TestProgramStart::cleanup()
{
    // What a failing test left behind (a crash reporter, a blocked tool)
    // would wait for ever.
    for (pid_t left : processesWith())
        ::kill(left, SIGKILL);
    m_tree.reset();
}

QProcessEnvironment TestProgramStart::environment() const
{
    return privateProgramEnvironment(*m_tree);
}

std::unique_ptr<QProcess> TestProgramStart::start(const QString &program, const QProcessEnvironment &environment,
                                                  const QStringList &arguments)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment);
    process->start(program, arguments);
    if (!process->waitForStarted(ProgramWaitMs))
        qFatal("cannot start %s", qPrintable(program));
    return process;
}

QList<pid_t> TestProgramStart::processesWith(const QByteArray &argument) const
{
    const QByteArray ourTemp = "TMPDIR=" + QFile::encodeName(m_tree->path("tmp"));
    QList<pid_t> found;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &entry : entries) {
        bool number = false;
        const pid_t pid = pid_t(entry.toInt(&number));
        QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(entry));
        QFile environment(QStringLiteral("/proc/%1/environ").arg(entry));
        if (!number || !commandLine.open(QIODevice::ReadOnly) || !environment.open(QIODevice::ReadOnly))
            continue;
        if ((argument.isEmpty() || commandLine.readAll().split('\0').contains(argument))
            && environment.readAll().split('\0').contains(ourTemp))
            found.append(pid);
    }
    return found;
}

void TestProgramStart::verifyEndedInOrder(QProcess &process)
{
    verifyEndedCleanly(process);
    QFile library(m_tree->path(LibraryPath));
    QVERIFY(library.open(QIODevice::ReadOnly));
    QCOMPARE(library.readAll(), m_library);
}

void TestProgramStart::verifyEndedCleanly(QProcess &process, int exitCode)
{
    HLM_VERIFY_FINISHED(process, ProgramWaitMs);
    HLM_VERIFY_EXIT_CODE(process, exitCode);
    const QString crashFolder = m_tree->path(QStringLiteral("tmp/hemloom-%1/hemloomzidididaz-crashlogs").arg(::getuid()));
    const QStringList dumps = QDir(crashFolder).entryList(QDir::Files);
    QVERIFY2(dumps.isEmpty(), qPrintable(dumps.join(u' ')));
    QVERIFY(processesWith("--report-crash").isEmpty());
}

void TestProgramStart::shutdownSignalDuringTheStartEndsInOrder_data()
{
    QTest::addColumn<QByteArray>("moment"); // see startupsignalhost.cpp
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<bool>("windowShown");
    QTest::addColumn<bool>("afterRenderCrash");

    QTest::newRow("close request while the application object is built")
        << QByteArray("application") << QByteArray("TERM") << false << false;
    QTest::newRow("close request while the window is built")
        << QByteArray("window") << QByteArray("TERM") << false << false;
    QTest::newRow("end of session while the window is built")
        << QByteArray("window") << QByteArray("HUP") << false << false;
    QTest::newRow("close request once the window is built")
        << QByteArray("built") << QByteArray("TERM") << true << false;
    QTest::newRow("close request at the scan after a render crash")
        << QByteArray("verification") << QByteArray("TERM") << false << true;
    QTest::newRow("end of session at the consent dialog")
        << QByteArray("consent") << QByteArray("HUP") << true << false;
    // Ctrl+C in the terminal that started the program.
    QTest::newRow("interrupt once the window is built") << QByteArray("built") << QByteArray("INT") << true << false;
    QTest::newRow("interrupt at the scan after a render crash")
        << QByteArray("verification") << QByteArray("INT") << false << true;
}

// The signal reaches the program through its own start-up steps, at the
// moment the row names; every path it takes must hold for what exists by
// then, and the quit must happen, not wait for anyone.
void TestProgramStart::shutdownSignalDuringTheStartEndsInOrder()
{
    QFETCH(QByteArray, moment);
    QFETCH(QByteArray, signal);
    QFETCH(bool, windowShown);
    QFETCH(bool, afterRenderCrash);
    if (afterRenderCrash) {
        // A design the crashed run had not finished, which the scan verifies.
        m_tree->file("designs/rose.pes", QByteArray("not a design"));
        m_library.replace("\tall_tags", "\tfiles=[{file absolute_file_path=\"" + QFile::encodeName(m_tree->path("designs/rose.pes"))
                                            + "\"}]\n\tall_tags");
        m_tree->file(LibraryPath, m_library);
        m_tree->file("config/Hemloom/hemloomZidididaz.conf", QByteArray("[diagnostics]\nrenderInProgress=true\n"));
    }
    QProcessEnvironment signalling = environment();
    signalling.insert(QStringLiteral("HLM_SIGNAL_AT"), QString::fromLatin1(moment));
    signalling.insert(QStringLiteral("HLM_SIGNAL"), QString::fromLatin1(signal));

    auto program = start(QStringLiteral(HLM_SIGNAL_HOST_PATH), signalling);
    verifyEndedInOrder(*program);
    QCOMPARE(readStandardError(*program).contains(WindowShownText), windowShown);
}

void TestProgramStart::shutdownSignalInAModalWindowEndsInOrder_data()
{
    QTest::addColumn<QByteArray>("opened"); // see modalsignalhost.cpp
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<QByteArray>("window");

    QTest::newRow("close request in Preferences") << QByteArray("preferences") << QByteArray("TERM")
                                                  << QByteArray("PreferencesDialog");
    QTest::newRow("end of session in Preferences") << QByteArray("preferences") << QByteArray("HUP")
                                                   << QByteArray("PreferencesDialog");
    QTest::newRow("close request in the About box") << QByteArray("about") << QByteArray("TERM") << QByteArray("About");
    QTest::newRow("close request at a question") << QByteArray("remove-folder") << QByteArray("TERM")
                                                 << QByteArray("QMessageBox");
    QTest::newRow("end of session in the file dialog of a backup") << QByteArray("create-backup") << QByteArray("HUP")
                                                                  << QByteArray("QFileDialog");
    QTest::newRow("close request in the catalog's options") << QByteArray("save-catalog-pdf") << QByteArray("TERM")
                                                           << QByteArray("CatalogExportDialog");
    QTest::newRow("close request in the feedback dialog") << QByteArray("feedback") << QByteArray("TERM")
                                                         << QByteArray("FeedbackDialog");
    QTest::newRow("close request in a folder's menu") << QByteArray("folder menu") << QByteArray("TERM")
                                                     << QByteArray("FolderActionsMenu");
    QTest::newRow("interrupt in Preferences") << QByteArray("preferences") << QByteArray("INT")
                                              << QByteArray("PreferencesDialog");
}

// The signal comes while the modal window's own event loop runs, with an
// edit of the library not saved yet: the window ends by its own way out (a
// question is answered no), and the program closes as a quit from the menu
// would, saving the edit.
void TestProgramStart::shutdownSignalInAModalWindowEndsInOrder()
{
    QFETCH(QByteArray, opened);
    QFETCH(QByteArray, signal);
    QFETCH(QByteArray, window);
    QProcessEnvironment signalling = environment();
    signalling.insert(QStringLiteral("HLM_OPEN"), QString::fromLatin1(opened));
    signalling.insert(QStringLiteral("HLM_SIGNAL"), QString::fromLatin1(signal));

    auto program = start(QStringLiteral(HLM_MODAL_SIGNAL_HOST_PATH), signalling, {QStringLiteral("--disable-tracking")});
    verifyEndedCleanly(*program);
    QVERIFY(readStandardError(*program).contains("shutdown signal sent in " + window + '\n'));
    QFile library(m_tree->path(LibraryPath));
    QVERIFY(library.open(QIODevice::ReadOnly));
    const QByteArray saved = library.readAll();
    QVERIFY2(saved.contains("unsaved") && saved.contains(QFile::encodeName(m_tree->path("designs"))), saved.constData());
}

// Ctrl+C in the terminal that started the program, while the previews of a
// library are being drawn: the program ends as a close request ends it, so
// the render-in-progress marker is cleared and the next start does not take
// the end for a crash.
void TestProgramStart::interruptWhilePreviewsAreDrawnEndsInOrder()
{
    QByteArray files;
    for (int i = 0; i < 40; ++i) {
        const QString design = QStringLiteral("designs/design%1.dst").arg(i);
        m_tree->file(design, DesignSamples::sampleOf(QStringLiteral("dst")) + QByteArray(i, 'x'));
        files += "{file absolute_file_path=\"" + QFile::encodeName(m_tree->path(design)) + "\"}";
    }
    m_library.replace("\tall_tags", "\tfiles=[" + files + "]\n\tall_tags");
    m_tree->file(LibraryPath, m_library);

    auto program = start(QStringLiteral(HLM_PROGRAM_PATH), environment(), {QStringLiteral("--disable-tracking")});
    const QByteArray error = readErrorUntil(*program, WindowShownText);
    QVERIFY2(error.contains(WindowShownText), error.constData());
    ::kill(pid_t(program->processId()), SIGINT);
    verifyEndedCleanly(*program);
    QSettings store(m_tree->path(QStringLiteral("config/Hemloom/hemloomZidididaz.conf")), QSettings::IniFormat);
    QCOMPARE(store.value(QStringLiteral("diagnostics/renderInProgress"), false).toBool(), false);
}

// A script that starts the program in the background has it ignore Ctrl+C,
// which belongs to the job in the foreground: the program keeps running.
void TestProgramStart::interruptIgnoredByTheStartingShellStaysIgnored()
{
    QProcess program;
    program.setProcessEnvironment(environment());
    program.setChildProcessModifier([] { ::signal(SIGINT, SIG_IGN); });
    program.start(QStringLiteral(HLM_PROGRAM_PATH), {QStringLiteral("--disable-tracking")});
    QVERIFY(program.waitForStarted(ProgramWaitMs));
    const QByteArray error = readErrorUntil(program, WindowShownText);
    QVERIFY2(error.contains(WindowShownText), error.constData());
    ::kill(pid_t(program.processId()), SIGINT);
    QVERIFY2(!program.waitForFinished(1000), qPrintable(stateAndStandardError(program)));
    ::kill(pid_t(program.processId()), SIGTERM);
    verifyEndedInOrder(program);
}

// A FIFO among the MIME packages blocks the desktop's database tool for
// ever, and with no database written every later start runs it again: the
// window comes all the same, and the tool is ended after its limit.
void TestProgramStart::blockedDatabaseToolHoldsUpNoStart()
{
    m_tree->folder("data/mime/packages");
    QVERIFY(::mkfifo(QFile::encodeName(m_tree->path("data/mime/packages/blocked.xml")).constData(), 0600) == 0);
    const QByteArray ended = "\"update-mime-database\" did not finish within 5000 ms and was ended";
    // The tool's argument.
    const QByteArray mimeFolder = QFile::encodeName(m_tree->path("data/mime"));

    auto first = start(QStringLiteral(HLM_PROGRAM_PATH), environment());
    QByteArray error = readErrorUntil(*first, WindowShownText);
    QVERIFY2(error.contains(WindowShownText), error.constData());
    error += readErrorUntil(*first, ended);
    QVERIFY2(error.contains(ended), error.constData());
    QTRY_VERIFY_WITH_TIMEOUT(processesWith(mimeFolder).isEmpty(), ProgramWaitMs);
    ::kill(pid_t(first->processId()), SIGTERM);
    verifyEndedInOrder(*first);

    // The next start meets the same tool, and a close request while it runs.
    auto next = start(QStringLiteral(HLM_PROGRAM_PATH), environment());
    QTRY_VERIFY_WITH_TIMEOUT(!processesWith(mimeFolder).isEmpty(), ProgramWaitMs);
    ::kill(pid_t(next->processId()), SIGTERM);
    verifyEndedInOrder(*next);
    QVERIFY(processesWith(mimeFolder).isEmpty());
}

void TestProgramStart::fifoInPlaceOfAFileHoldsUpNoStart_data()
{
    QTest::addColumn<QString>("path"); // in the tree
    QTest::addColumn<QByteArray>("awaited"); // on standard error
    QTest::addColumn<bool>("warned"); // a warning names the FIFO
    QTest::addColumn<int>("exitCode");

    QTest::newRow("thumbnailer entry") << QStringLiteral("data/thumbnailers/hemloomZidididaz.thumbnailer")
                                       << WindowShownText << true << 0;
    QTest::newRow("MIME package") << QStringLiteral("data/mime/packages/hemloomZidididaz-designs.xml")
                                  << WindowShownText << true << 0;
    QTest::newRow("MIME database cache") << QStringLiteral("data/mime/mime.cache") << WindowShownText << true << 0;
    QTest::newRow("registry") << QStringLiteral("config/hemloom/user-registry.ini") << WindowShownText << false << 0;
    QTest::newRow("settings") << QStringLiteral("config/Hemloom/hemloomZidididaz.conf") << WindowShownText << true << 0;
    QTest::newRow("organization's settings") << QStringLiteral("config/Hemloom.conf") << WindowShownText << true << 0;
    // Qt looks into a lock it cannot make for its owner.
    QTest::newRow("settings lock") << QStringLiteral("config/Hemloom/hemloomZidididaz.conf.lock") << WindowShownText
                                   << true << 0;
    // The library cannot be done without: the user is told, and the
    // program ends once the message is closed.
    QTest::newRow("library") << LibraryPath << QByteArray("the library could not be loaded") << false << 1;
}

// Each of these reads would wait for ever for a writer to the FIFO, and no
// shutdown signal would end the wait: the start goes on (or ends with its
// message), the FIFO stays as it is, and a close request ends the program.
void TestProgramStart::fifoInPlaceOfAFileHoldsUpNoStart()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, awaited);
    QFETCH(bool, warned);
    QFETCH(int, exitCode);
    const QByteArray fifo = makeFifo(path);
    QVERIFY(!fifo.isEmpty());

    auto program = start(QStringLiteral(HLM_PROGRAM_PATH), environment(), {QStringLiteral("--disable-tracking")});
    const QByteArray error = readErrorUntil(*program, awaited);
    QVERIFY2(error.contains(awaited), error.constData());
    if (warned)
        QVERIFY2(error.contains('"' + fifo + '"') && error.contains("left as it is"), error.constData());
    ::kill(pid_t(program->processId()), SIGTERM);
    verifyEndedCleanly(*program, exitCode);
    struct stat status{};
    QVERIFY(::lstat(fifo.constData(), &status) == 0 && S_ISFIFO(status.st_mode));
}

QByteArray TestProgramStart::makeFifo(const QString &path)
{
    const QByteArray fifo = QFile::encodeName(m_tree->path(path));
    QFile::remove(m_tree->path(path));
    QDir().mkpath(QFileInfo(m_tree->path(path)).path());
    return ::mkfifo(fifo.constData(), 0600) == 0 ? fifo : QByteArray();
}

void TestProgramStart::settingsInTheWayAreToldInTheWindow_data()
{
    QTest::addColumn<QString>("path"); // in the tree
    QTest::addColumn<QList<LockFileState>>("chain"); // at the path, at its ".rmlock", at the ".rmlock" of that, ...
    QTest::addColumn<bool>("readOnlyFolder"); // the path's folder
    QTest::addColumn<QByteArray>("told"); // the first line of the message
    QTest::addColumn<QByteArray>("named"); // appended to the path: the file the message names
    const QByteArray settingsFile = "The settings file is not a regular file:";
    const QByteArray settingsLock = "A lock file of the settings is not a regular file that you can write:";
    const QByteArray settingsLockKept =
        "A lock file of the settings was left in a folder that you cannot write, so it cannot be cleared:";
    const QString settings = QStringLiteral("config/Hemloom/hemloomZidididaz.conf");
    const QString lock = settings + QStringLiteral(".lock");
    const QString organizationLock = QStringLiteral("config/Hemloom.conf.lock");
    using S = LockFileState;
    QTest::newRow("settings") << settings << QList{S::Fifo} << false << settingsFile << QByteArray();
    QTest::newRow("organization's settings") << QStringLiteral("config/Hemloom.conf") << QList{S::Fifo} << false
                                             << settingsFile << QByteArray();
    QTest::newRow("settings lock") << lock << QList{S::Fifo} << false << settingsLock << QByteArray();
    // Qt's lock waits for ever for a folder in its place to go, for a link
    // it can neither make nor read, and for a stale lock it cannot open to
    // clear it.
    QTest::newRow("folder as settings lock") << lock << QList{S::Folder} << false << settingsLock << QByteArray();
    QTest::newRow("dangling link as settings lock") << lock << QList{S::DanglingLink} << false << settingsLock
                                                    << QByteArray();
    QTest::newRow("settings lock linked to itself") << lock << QList{S::LinkToItself} << false << settingsLock
                                                    << QByteArray();
    QTest::newRow("stale settings lock this user cannot write") << lock << QList{S::ReadOnlyStaleLock} << false
                                                                << settingsLock << QByteArray();
    // Before it clears a stale lock, Qt takes the removal lock beside it
    // without a time limit, reading its owner with a plain open.
    QTest::newRow("FIFO as removal lock") << lock << QList{S::StaleLock, S::Fifo} << false << settingsLock
                                          << QByteArray(".rmlock");
    QTest::newRow("removal lock linked to a FIFO") << lock << QList{S::StaleLock, S::LinkToFifo} << false
                                                   << settingsLock << QByteArray(".rmlock");
    QTest::newRow("removal lock linked to /dev/zero") << lock << QList{S::StaleLock, S::LinkToZeroDevice} << false
                                                      << settingsLock << QByteArray(".rmlock");
    QTest::newRow("folder as removal lock") << lock << QList{S::StaleLock, S::Folder} << false << settingsLock
                                            << QByteArray(".rmlock");
    QTest::newRow("socket as removal lock") << lock << QList{S::StaleLock, S::Socket} << false << settingsLock
                                            << QByteArray(".rmlock");
    QTest::newRow("dangling link as removal lock") << lock << QList{S::StaleLock, S::DanglingLink} << false
                                                   << settingsLock << QByteArray(".rmlock");
    QTest::newRow("FIFO as removal lock of the organization's settings")
        << organizationLock << QList{S::StaleLock, S::Fifo} << false << settingsLock << QByteArray(".rmlock");
    // A stale removal lock is cleared the same way, through the one beside it.
    QTest::newRow("FIFO as removal lock of a stale removal lock")
        << lock << QList{S::StaleLock, S::StaleLock, S::Fifo} << false << settingsLock << QByteArray(".rmlock.rmlock");
    // A removal lock that is not stale yet is too, once it is: the first
    // write of the settings waited for that, and then for ever on the FIFO.
    QTest::newRow("FIFO beyond a young removal lock of a killed remover")
        << lock << QList{S::StaleLock, S::EmptyFile, S::Fifo} << false << settingsLock << QByteArray(".rmlock.rmlock");
    // Qt can neither make the removal lock there nor remove the stale lock.
    QTest::newRow("stale settings lock in a folder this user cannot write")
        << lock << QList{S::StaleLock} << true << settingsLockKept << QByteArray();
    // Qt waits for the running process the lock names until the lock is
    // stale, and then cannot clear it there.
    QTest::newRow("young settings lock of a running process in a folder this user cannot write")
        << lock << QList{S::LiveLock} << true << settingsLockKept << QByteArray();
}

// The run keeps its settings apart from what it cannot read or lock, so the
// stored data folder and the run's changes are lost: a message box says so
// and names the file, a close request while it is open ends the program in
// order, and the file is left as it was.
void TestProgramStart::settingsInTheWayAreToldInTheWindow()
{
    QFETCH(QString, path);
    QFETCH(QList<LockFileState>, chain);
    QFETCH(bool, readOnlyFolder);
    QFETCH(QByteArray, told);
    QFETCH(QByteArray, named);
    const QByteArray placed = QFile::encodeName(m_tree->path(path));
    const QByteArray folder = QFile::encodeName(QFileInfo(m_tree->path(path)).path());
    QVERIFY(QDir().mkpath(QFile::decodeName(folder)));
    QVERIFY(placeLockChain(chain, placed));
    if (readOnlyFolder)
        QVERIFY(::chmod(folder.constData(), 0555) == 0);
    const auto writableAgain = qScopeGuard([&folder] { ::chmod(folder.constData(), 0700); });
    const QByteArray inTheWay = placed + named;
    struct stat before{};
    QVERIFY(::lstat(inTheWay.constData(), &before) == 0);
    QProcessEnvironment signalling = environment();
    signalling.insert(QStringLiteral("HLM_SIGNAL_AT"), QStringLiteral("message box"));
    signalling.insert(QStringLiteral("HLM_SIGNAL"), QStringLiteral("TERM"));

    // Root writes any file: the program runs without the powers that let
    // it, as a user's would.
    auto program = std::make_unique<QProcess>();
    program->setProcessEnvironment(signalling);
    program->setChildProcessModifier([] {
        for (int power : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            ::prctl(PR_CAPBSET_DROP, power, 0, 0, 0);
    });
    program->start(QStringLiteral(HLM_SIGNAL_HOST_PATH), {QStringLiteral("--disable-tracking")});
    QVERIFY(program->waitForStarted(ProgramWaitMs));
    verifyEndedCleanly(*program);
    const QByteArray error = readStandardError(*program);
    QVERIFY2(error.contains("message box shown: Your settings cannot be read or kept this time.\n" + told + '\n'
                            + inTheWay + '\n'),
             error.constData());
    const qsizetype windowShown = error.indexOf(WindowShownText);
    QVERIFY(windowShown >= 0 && windowShown < error.indexOf("message box shown"));
    struct stat after{};
    QVERIFY(::lstat(inTheWay.constData(), &after) == 0);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode, before.st_mode);
}

QTEST_GUILESS_MAIN(TestProgramStart)
#include "tst_programstart.moc"
