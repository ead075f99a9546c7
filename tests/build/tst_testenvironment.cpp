#include "tests/support/programoutput.h"
#include "tests/support/programwait.h"
#include "tests/support/temporarytree.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QProcess>
#include <QtTest>

#include <signal.h>

// What the test registration (cmake/Hemloom.cmake) gives every test: on any
// machine, exactly the fonts of the packages scripts/setup.sh installs, one
// of which covers the Japanese interface, also in a checkout deep in a home
// folder, and a settings folder that no other test shares, made from the
// settings template.
class TestTestEnvironment : public QObject
{
    Q_OBJECT

private slots:
    void fontsAreThoseOfTheSetupOnly();
    void fontsStartCleanlyInADeepCheckout();
    void settingsFolderIsTheTestsOwn();
    void settingsFolderHoldsTheTemplate();
    void runtimeFolderOfAnEndedTestIsCleared_data();
    void runtimeFolderOfAnEndedTestIsCleared();
    void runtimeFolderOfARunningTestIsKept();
    void runtimeFolderBeingMadeIsKept();
    void endOfAProcessCountsWhenNoticedBefore_data();
    void endOfAProcessCountsWhenNoticedBefore();
};

namespace {

const QString settingsTemplate = QStringLiteral(HLM_TEST_SETTINGS_TEMPLATE);

// The entries below a folder, relative to it, a folder's with a "/" at the end.
QStringList entriesBelow(const QString &folder)
{
    const QDir root(folder);
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        entries << root.relativeFilePath(it.filePath()) + (it.fileInfo().isDir() ? QStringLiteral("/") : QString());
    }
    entries.sort();
    return entries;
}

// Starts a process that holds a test runtime folder until it is ended, and
// gives the folder; empty when it did not tell.
QString startHolder(QProcess &holder, const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    holder.setProcessEnvironment(environment);
    holder.start(QStringLiteral(HLM_RUNTIME_FOLDER_HOLDER), {});
    const QDeadlineTimer deadline(ProgramWaitMs);
    while (!holder.canReadLine() && holder.waitForReadyRead(int(deadline.remainingTime()))) {
    }
    return QString::fromLocal8Bit(holder.readLine()).trimmed();
}

bool isStopped(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = status.readAll();
    return line.mid(line.lastIndexOf(')') + 2, 1) == "T";
}

void endHolder(QProcess &holder)
{
    holder.terminate();
    holder.waitForFinished(ProgramWaitMs);
}

} // namespace

void TestTestEnvironment::fontsAreThoseOfTheSetupOnly()
{
    // fonts-dejavu-core and fonts-droid-fallback.
    const QStringList setup = {QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Sans Mono"),
                               QStringLiteral("DejaVu Serif"), QStringLiteral("Droid Sans Fallback")};
    // Qt's generic names stand for fonts of the list.
    const QStringList generic = {QStringLiteral("Monospace"), QStringLiteral("Sans Serif"), QStringLiteral("Serif")};
    const QStringList families = QFontDatabase::families();
    for (const QString &family : families) {
        QVERIFY2(setup.contains(family) || generic.contains(family),
                 qPrintable(family + QStringLiteral(" is no font of the setup")));
    }
    QVERIFY2(families.contains(QStringLiteral("DejaVu Sans")), qPrintable(families.join(QStringLiteral(", "))));
    QVERIFY2(QFontDatabase::families(QFontDatabase::Japanese).contains(QStringLiteral("Droid Sans Fallback")),
             qPrintable(QFontDatabase::families(QFontDatabase::Japanese).join(QStringLiteral(", "))));
}

// A checkout deep in a home folder gives each test a settings folder of well
// over 100 characters; fontconfig reads its per-user files there once a
// process first asks for a font, so a child process starts the fonts in such
// a folder, made from the template as the registration makes each test's.
// The sanitized run ends the child with a leak report if the start leaks.
void TestTestEnvironment::fontsStartCleanlyInADeepCheckout()
{
    TemporaryTree tree;
    const QString home = QStringLiteral("home/a-user-with-a-long-name/projects/embroidery/"
                                        "a-checkout-deep-in-the-home-folder");
    const QString settings = home + QStringLiteral("/build-asan/tests/config/build.testenvironment");
    tree.folder(settings);
    QVERIFY2(tree.path(settings).size() > 128, qPrintable(tree.path(settings)));
    const QStringList entries = entriesBelow(settingsTemplate);
    QVERIFY2(!entries.isEmpty(), qPrintable(settingsTemplate));
    for (const QString &entry : entries) {
        const QString path = settings + QLatin1Char('/') + entry;
        if (entry.endsWith(QLatin1Char('/'))) {
            tree.folder(path);
        } else {
            QFile file(settingsTemplate + QLatin1Char('/') + entry);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
            tree.file(path, file.readAll());
        }
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), tree.path(home));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), tree.path(settings));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("fontsAreThoseOfTheSetupOnly")});
    QVERIFY(child.waitForFinished(ProgramWaitMs));
    const QByteArray output = child.readAll();
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        qWarning().noquote() << output;
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
}

void TestTestEnvironment::settingsFolderIsTheTestsOwn()
{
    const QString config = QDir::cleanPath(qEnvironmentVariable("XDG_CONFIG_HOME"));
    QVERIFY2(config.endsWith(QStringLiteral("/tests/config/build.testenvironment")), qPrintable(config));
}

void TestTestEnvironment::settingsFolderHoldsTheTemplate()
{
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    QVERIFY(!config.isEmpty());
    const QStringList own = entriesBelow(config);
    const QStringList entries = entriesBelow(settingsTemplate);
    QVERIFY2(!entries.isEmpty(), qPrintable(settingsTemplate));
    for (const QString &entry : entries)
        QVERIFY2(own.contains(entry), qPrintable(entry + QStringLiteral(" is missing from ") + own.join(u' ')));
}

// ctest kills a test at its timeout, and a crashed test never gets to its
// exit handlers: the next test process clears what they left.
void TestTestEnvironment::runtimeFolderOfAnEndedTestIsCleared_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("killed at the timeout") << SIGKILL;
    QTest::newRow("ended by a signal it does not handle") << SIGHUP;
}

void TestTestEnvironment::runtimeFolderOfAnEndedTestIsCleared()
{
    QFETCH(int, signalNumber);
    QProcess ended;
    const QString endedFolder = startHolder(ended);
    QVERIFY2(QFileInfo(endedFolder).isDir(), qPrintable(endedFolder));
    QCOMPARE(::kill(pid_t(ended.processId()), signalNumber), 0);
    QVERIFY(ended.waitForFinished(ProgramWaitMs));

    QProcess next;
    const QString nextFolder = startHolder(next);
    QVERIFY2(QFileInfo(nextFolder).isDir(), qPrintable(nextFolder));
    // Another test process starting at the same time may be the one that
    // clears it, and still be at it.
    QTRY_VERIFY2_WITH_TIMEOUT(!QFileInfo::exists(endedFolder), qPrintable(endedFolder), ProgramWaitMs);
    endHolder(next);
}

void TestTestEnvironment::runtimeFolderOfARunningTestIsKept()
{
    QProcess running;
    const QString runningFolder = startHolder(running);
    QVERIFY2(QFileInfo(runningFolder).isDir(), qPrintable(runningFolder));
    QProcess next;
    QVERIFY(!startHolder(next).isEmpty());
    QVERIFY(QFileInfo(runningFolder).isDir());
    QVERIFY(QFileInfo(qEnvironmentVariable("XDG_RUNTIME_DIR")).isDir());
    endHolder(next);
    endHolder(running);
}

// A process that has made its folder but not yet flocked its lock is held
// there while another starts and clears folders.
void TestTestEnvironment::runtimeFolderBeingMadeIsKept()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HLM_TEST_RUNTIME_FOLDER_STOP_BEFORE_LOCK"), QStringLiteral("1"));
    QProcess making;
    making.setProcessEnvironment(environment);
    making.start(QStringLiteral(HLM_RUNTIME_FOLDER_HOLDER), {});
    QVERIFY(making.waitForStarted(ProgramWaitMs));
    QVERIFY(QTest::qWaitFor([&] { return isStopped(making.processId()); }, ProgramWaitMs));

    QProcess next;
    QVERIFY(!startHolder(next).isEmpty());
    ::kill(pid_t(making.processId()), SIGCONT);
    const QDeadlineTimer deadline(ProgramWaitMs);
    while (!making.canReadLine() && making.waitForReadyRead(int(deadline.remainingTime()))) {
    }
    const QString madeFolder = QString::fromLocal8Bit(making.readLine()).trimmed();
    QVERIFY2(QFileInfo(madeFolder + QStringLiteral("/owner.lock")).isFile(), qPrintable(madeFolder));
    endHolder(next);
    endHolder(making);
}

// The support's check on a process's end, which a test makes after it has
// waited for output or run an event loop: a child that ended meanwhile, as
// it does on a fast machine, has ended all the same.
void TestTestEnvironment::endOfAProcessCountsWhenNoticedBefore_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("noticeFirst");
    QTest::addColumn<bool>("finished");
    QTest::newRow("ended, noticed in an event loop") << "/bin/true" << QStringList() << true << true;
    QTest::newRow("ends during the check") << "/bin/true" << QStringList() << false << true;
    QTest::newRow("runs past the time") << "/bin/sleep" << QStringList{"60"} << false << false;
    QTest::newRow("never started") << "/no/such/program" << QStringList() << true << false;
}

void TestTestEnvironment::endOfAProcessCountsWhenNoticedBefore()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(bool, noticeFirst);
    QFETCH(bool, finished);
    QProcess process;
    process.start(program, arguments);
    if (noticeFirst)
        QTRY_COMPARE_WITH_TIMEOUT(process.state(), QProcess::NotRunning, ProgramWaitMs);
    QCOMPARE(hasFinished(process, finished ? ProgramWaitMs : 200), finished);
    process.kill();
    process.waitForFinished(ProgramWaitMs);
}

QTEST_MAIN(TestTestEnvironment)
#include "tst_testenvironment.moc"
