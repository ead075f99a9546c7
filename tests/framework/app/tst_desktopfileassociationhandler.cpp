/*
 * Checks the parsing of open commands, the choice of openable files, the registry rows and desktop
 * files written for a file type, and the socket that receives open commands. The registry is an
 * in-memory store and XDG_DATA_HOME is a temporary folder, both set once in initTestCase; cleanup
 * empties the store after each test. For the socket, sendFromChild plays a second process, which
 * may also run as another user.
 */
#include "framework/app/desktopfileassociationhandler.h"
#include "framework/app/openrequest.h"
#include "platform/memoryregistrystore.h"
#include "tests/support/recordinglogsink.h"
#include "tests/support/recordingmessageboxes.h"

#include <QtTest>
#include <QTemporaryDir>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

namespace {

const QString Classes = QStringLiteral("Software\\Classes\\");

QString rowOf(Platform::MemoryRegistryStore &store, const QString &key, const QString &name = QString())
{
    const std::optional<Platform::RegistryValue> value = store.value(Classes + key, name);
    return value ? value->text : QStringLiteral("<none>");
}

// A second process, as the given user (-1: this one), sends the command text.
int sendFromChild(const QString &socketPath, const QByteArray &text, int uid = -1)
{
    const QByteArray path = socketPath.toLocal8Bit();
    const pid_t child = fork();
    if (child == 0) {
        // The child leaves by _exit, which runs no exit handlers and flushes no buffers copied
        // from the parent. The codes name the failed step: 2 for the change of user, 3 for the
        // connection, 4 for the write.
        if (uid >= 0 && setuid(uid_t(uid)) != 0)
            _exit(2);
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        if (fd < 0 || connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
            _exit(3);
        const bool sent = write(fd, text.constData(), size_t(text.size())) == text.size();
        close(fd);
        _exit(sent ? 0 : 4);
    }
    int status = 0;
    // This blocks the test's event loop until the child ends. The child needs no answer: the
    // kernel completes the connection and buffers a short write before the listening side accepts.
    waitpid(child, &status, 0);
    // A child killed by a signal has no exit code; -1 keeps that apart from the codes 0 to 4.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

class TestDesktopFileAssociationHandler : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void openCommandText_data();
    void openCommandText();
    void openableFiles_data();
    void openableFiles();
    void registrationWritesOnceAndUnregistersOnlyItsOwn();
    void takenSuffixAndFailedWritesStopTheirChain();
    void openCommandsComeFromThisUserOnly();

private:
    QTemporaryDir m_data;
    Platform::MemoryRegistryStore m_store;
};

void TestDesktopFileAssociationHandler::initTestCase()
{
    QVERIFY(m_data.isValid());
    // Set before any test creates a handler, so that desktop entries and MIME packages land in the
    // temporary folder and not in the user's own data.
    qputenv("XDG_DATA_HOME", m_data.path().toLocal8Bit());
    Platform::setRegistryStore(&m_store);
}

void TestDesktopFileAssociationHandler::cleanup()
{
    // Runs after each data row too. The registration test compares whole sets of keys, so nothing
    // may be left from an earlier test.
    m_store.setKeys({});
}

void TestDesktopFileAssociationHandler::openCommandText_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("path");
    // Backslashes come back as slashes, so the expected path differs from the text between the
    // quotes.
    QTest::newRow("open") << QStringLiteral("[open(\"C:\\Designs\\a.hlml\")]") << QStringLiteral("C:/Designs/a.hlml");
    QTest::newRow("verb in capitals") << QStringLiteral("[OPEN(\"/d/a b.pes\")]") << QStringLiteral("/d/a b.pes");
    // The path itself contains )], so ending the argument at the first closing pair would cut it
    // to /d/x(1.
    QTest::newRow("argument up to the last bracket") << QStringLiteral("[open(\"/d/x(1)].pes\")]")
                                                     << QStringLiteral("/d/x(1)].pes");
    QTest::newRow("unquoted") << QStringLiteral("[open(x)]") << QString();
    QTest::newRow("other verb") << QStringLiteral("[print(\"/d/a.pes\")]") << QString();
    QTest::newRow("no brackets") << QStringLiteral("open(\"/d/a.pes\")") << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestDesktopFileAssociationHandler::openCommandText()
{
    QFETCH(QString, command);
    QFETCH(QString, path);
    QCOMPARE(pathOfOpenCommand(command), path);
}

void TestDesktopFileAssociationHandler::openableFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("openable");
    QTest::newRow("design") << QStringLiteral("rose.pes") << true;
    QTest::newRow("suffix in capitals") << QStringLiteral("ROSE.DST") << true;
    QTest::newRow("library") << QStringLiteral("my.hlml") << true;
    QTest::newRow("other type") << QStringLiteral("notes.sh") << false;
    QTest::newRow("missing file") << QStringLiteral("gone.pes") << false;
    // The suffix is an accepted one, so this row is refused only because the name belongs to a
    // folder.
    QTest::newRow("folder") << QStringLiteral("folder.pes") << false;
}

void TestDesktopFileAssociationHandler::openableFiles()
{
    QFETCH(QString, name);
    QFETCH(bool, openable);
    QTemporaryDir folder;
    // gone.pes is not created, so its row fails for the missing file alone; notes.sh exists and
    // fails for its suffix alone.
    for (const char *file : {"rose.pes", "ROSE.DST", "my.hlml", "notes.sh"}) {
        QFile touch(folder.filePath(QString::fromLatin1(file)));
        QVERIFY(touch.open(QIODevice::WriteOnly));
    }
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder.pes")));
    const QStringList suffixes{QStringLiteral("pes"), QStringLiteral("dst"), QStringLiteral("hlml")};
    QCOMPARE(isOpenableFile(folder.filePath(name), suffixes), openable);
}

void TestDesktopFileAssociationHandler::registrationWritesOnceAndUnregistersOnlyItsOwn()
{
    // These two keys stand for another program's entries; they must survive the registration and
    // the unregistration below.
    QVERIFY(m_store.setValue(Classes + QStringLiteral(".other"), QString(), Platform::RegistryValue::string(QStringLiteral("someone"))));
    QVERIFY(m_store.setValue(Classes + QStringLiteral("someone\\shell"), QString(), Platform::RegistryValue::string(QStringLiteral("x"))));
    const auto before = m_store.keys();
    QTemporaryDir sockets;
    DesktopFileAssociationHandler handler(sockets.filePath(QStringLiteral("s")));
    const QString app = handler.applicationName();
    QCOMPARE(app, QStringLiteral("tst_app_desktopfileassociationhandler"));
    const QString exe = QLatin1Char('"') + QCoreApplication::applicationFilePath() + QLatin1Char('"');

    // Open and New are asked for but not Print, and the icon has index 3; the rows below check
    // each of these choices.
    handler.registerFileTypes(QStringLiteral("hlm.test"), QStringLiteral("Test files"), QStringLiteral(".hlmt"),
                              QStringLiteral("/icons/doc.ico"), 3, true,
                              GFileAssociationHandler::Open | GFileAssociationHandler::New);
    QCOMPARE(rowOf(m_store, QStringLiteral("hlm.test")), QStringLiteral("Test files"));
    QCOMPARE(rowOf(m_store, QStringLiteral("hlm.test\\DefaultIcon")), QStringLiteral("\"/icons/doc.ico\",3"));
    QCOMPARE(rowOf(m_store, QStringLiteral("hlm.test\\shell\\Open\\command")), exe + QStringLiteral(" --gui \"%1\""));
    QCOMPARE(rowOf(m_store, QStringLiteral("hlm.test\\shell\\Open\\ddeexec")), QStringLiteral("[open(\"%1\")]"));
    QCOMPARE(rowOf(m_store, QStringLiteral("hlm.test\\shell\\Open\\ddeexec\\application")), app);
    QCOMPARE(rowOf(m_store, QStringLiteral("hlm.test\\shell\\Open\\ddeexec\\topic")), QStringLiteral("system"));
    QCOMPARE(rowOf(m_store, QStringLiteral("hlm.test\\shell\\New\\command")), exe + QStringLiteral(" -new \"%1\""));
    QCOMPARE(rowOf(m_store, QStringLiteral("hlm.test\\shell\\Print\\command")), QStringLiteral("<none>"));
    QCOMPARE(rowOf(m_store, QStringLiteral(".hlmt")), QStringLiteral("hlm.test"));
    QCOMPARE(rowOf(m_store, QStringLiteral(".hlmt\\ShellNew"), QStringLiteral("NullFile")), QString());

    QFile entry(handler.desktopEntryPath(QStringLiteral("hlm.test")));
    QVERIFY(entry.open(QIODevice::ReadOnly));
    const QByteArray entryText = entry.readAll();
    QVERIFY(entryText.contains("MimeType=application/x-hlm.test;"));
    // The registry command passes the file as %1, while a desktop entry uses the field code %f for
    // a single file.
    QVERIFY(entryText.contains(" --gui %f"));
    QFile package(handler.mimePackagePath(QStringLiteral("hlm.test")));
    QVERIFY(package.open(QIODevice::ReadOnly));
    QVERIFY(package.readAll().contains("<glob pattern=\"*.hlmt\"/>"));
    QCOMPARE(handler.desktopEntryPath(QStringLiteral("hlm.test")),
             m_data.filePath(QStringLiteral("applications/%1-hlm.test.desktop").arg(app)));

    // Once registered, registering again changes nothing.
    const int writes = m_store.writeCount();
    const QDateTime entryTime = QFileInfo(entry).lastModified();
    const auto registered = m_store.keys();
    // The pause gives a rewritten entry file a later modification time, so that a needless rewrite
    // shows in the comparison below.
    QTest::qWait(20);
    handler.registerFileTypes(QStringLiteral("hlm.test"), QStringLiteral("Test files"), QStringLiteral(".hlmt"),
                              QStringLiteral("/icons/doc.ico"), 3, true,
                              GFileAssociationHandler::Open | GFileAssociationHandler::New);
    QCOMPARE(m_store.writeCount(), writes);
    QCOMPARE(QFileInfo(entry).lastModified(), entryTime);
    // Only the key paths are compared here; the unchanged write count covers the values.
    QCOMPARE(m_store.keys().keys(), registered.keys());

    handler.unregisterFileTypes(QStringLiteral("hlm.test"), QStringLiteral(".hlmt"));
    // The whole hlm.test tree and .hlmt are gone, and the key paths equal those taken before the
    // registration.
    QCOMPARE(m_store.keys().keys(), before.keys());
    QCOMPARE(rowOf(m_store, QStringLiteral(".other")), QStringLiteral("someone"));
    QVERIFY(!QFile::exists(handler.desktopEntryPath(QStringLiteral("hlm.test"))));
    QVERIFY(!QFile::exists(handler.mimePackagePath(QStringLiteral("hlm.test"))));
}

void TestDesktopFileAssociationHandler::takenSuffixAndFailedWritesStopTheirChain()
{
    QVERIFY(m_store.setValue(Classes + QStringLiteral(".taken"), QString(), Platform::RegistryValue::string(QStringLiteral("otherApp"))));
    QTemporaryDir sockets;
    DesktopFileAssociationHandler handler(sockets.filePath(QStringLiteral("s")));
    RecordingMessageBoxes boxes;

    // Makes one write in the middle of the Open chain fail. The later ddeexec key of Open must
    // then be missing, while New is a chain of its own and is still written.
    m_store.failWritesOf(Classes + QStringLiteral("mine\\shell\\Open\\command"), QString());
    handler.registerFileTypes(QStringLiteral("mine"), QStringLiteral("Mine"), QStringLiteral(".taken"),
                              QStringLiteral("/i.ico"), 0, true,
                              GFileAssociationHandler::Open | GFileAssociationHandler::New);
    QCOMPARE(rowOf(m_store, QStringLiteral(".taken")), QStringLiteral("otherApp"));
    // ShellNew would sit below the suffix key that belongs to the other program, so it must not be
    // created either.
    QVERIFY(!m_store.keyInfo(Classes + QStringLiteral(".taken\\ShellNew")));
    QVERIFY(!m_store.keyInfo(Classes + QStringLiteral("mine\\shell\\Open\\ddeexec")));
    QCOMPARE(rowOf(m_store, QStringLiteral("mine\\shell\\New\\ddeexec")), QStringLiteral("[new(\"%1\")]"));
    // The failed write gives one box; the suffix that was already taken adds none.
    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.shown().first().text, QStringLiteral("Error in setting Registry values"));
    QVERIFY(boxes.shown().first().informativeText.contains(QStringLiteral("Software\\Classes\\mine\\shell\\Open\\command")));

    // Unregistering leaves the other program's suffix alone.
    handler.unregisterFileTypes(QStringLiteral("mine"), QStringLiteral(".taken"));
    QCOMPARE(rowOf(m_store, QStringLiteral(".taken")), QStringLiteral("otherApp"));
    QVERIFY(!m_store.keyInfo(Classes + QStringLiteral("mine")));
}

void TestDesktopFileAssociationHandler::openCommandsComeFromThisUserOnly()
{
    QTemporaryDir sockets;
    QVERIFY(sockets.isValid());
    const QString file = sockets.filePath(QStringLiteral("rose.pes"));
    QFile touch(file);
    QVERIFY(touch.open(QIODevice::WriteOnly));
    touch.close();

    const QString socketPath = sockets.filePath(QStringLiteral("app-system"));
    DesktopFileAssociationHandler handler(socketPath);
    QVERIFY(handler.isListening());
    handler.setAcceptedSuffixes({QStringLiteral("pes")});
    QStringList opened;
    handler.setOpenHandler([&opened](const QString &path) { opened.append(path); });

    // Three commands in one write, each ended by a newline: an accepted file, a suffix that is not
    // in the accepted list, and another verb. Only the first may reach the open handler.
    const QByteArray commands = "[open(\"" + file.toUtf8() + "\")]\n[open(\"" + sockets.filePath(QStringLiteral("x.sh")).toUtf8()
        + "\")]\n[print(\"" + file.toUtf8() + "\")]\n";
    QCOMPARE(sendFromChild(socketPath, commands), 0);
    QTRY_COMPARE(opened, QStringList{file});

    // Let another user reach the socket, so that only the peer check stands.
    QVERIFY(QFile::setPermissions(sockets.path(), QFileDevice::Permissions(0x7777)));
    // Connecting to a Unix socket on Linux needs write permission on the socket file, besides
    // search permission on its folder.
    QVERIFY(::chmod(socketPath.toLocal8Bit().constData(), 0777) == 0);
    RecordingLogSink log;
    // This step needs the right to change users. Without it the child leaves with 2 before it
    // connects, and the awaited log line cannot appear.
    sendFromChild(socketPath, "[open(\"" + file.toUtf8() + "\")]\n", 65534);
    QTRY_VERIFY(log.contains(QStringLiteral("refused an open command of another user")));
    // The refusal is already logged; the pause gives a command that slipped through time to reach
    // the open handler before the last comparison.
    QTest::qWait(50);
    QCOMPARE(opened, QStringList{file});
}

QTEST_MAIN(TestDesktopFileAssociationHandler)
#include "tst_desktopfileassociationhandler.moc"
