/*
 * Checks how the render socket is named, where its folder lies and how private it is, how long its
 * path may be, and whether a peer of another user is told apart. Most folder tests put a
 * `RuntimeFolder` in scope first, because the `Interop` functions find the folder through
 * XDG_RUNTIME_DIR; the variable belongs to the whole process and is put back when the scope ends.
 * Expected names and paths are built here from the effective user id rather than taken from
 * `Interop`. The cases that need a second user are skipped unless the tests run as root.
 */
#include "interop/rendersocket.h"

#include <QCryptographicHash>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Built by hand so that it can contradict `Interop::defaultRenderSocketName()`. For effective user
// id 1000 it is "hemloom-render-S-1-22-1-1000".
const QString defaultName = QStringLiteral("hemloom-render-S-1-22-1-") + QString::number(geteuid());

// A temporary folder whose path leaves room for a socket's name, whatever
// TMPDIR holds.
QString shortTemporaryPattern()
{
    return QStringLiteral("/tmp/hlm-rendersocket-XXXXXX");
}

// Uses lstat so that a symbolic link is judged itself, not its target. The mask drops the file
// type bits; a failed lstat gives 0, which cannot pass for the expected 0700.
mode_t modeOf(const QByteArray &path)
{
    struct stat status{};
    return lstat(path.constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// Points the runtime folder at `folder` for one test.
class RuntimeFolder
{
public:
    explicit RuntimeFolder(const QByteArray &folder)
    {
        const char *old = std::getenv("XDG_RUNTIME_DIR");
        // An unset variable and an empty one are different states, so the destructor needs this
        // flag besides the saved text.
        m_hadOld = old != nullptr;
        // Copied before setenv, which may invalidate the pointer that getenv returned.
        if (old)
            m_old = old;
        setenv("XDG_RUNTIME_DIR", folder.constData(), 1);
    }
    // Runs on an early return as well, so a failed check does not leak its runtime folder into the
    // next test.
    ~RuntimeFolder()
    {
        if (m_hadOld)
            setenv("XDG_RUNTIME_DIR", m_old.constData(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
    }

private:
    bool m_hadOld = false;
    QByteArray m_old;
};

} // namespace

class TestRenderSocket : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nameCarriesUserAndHelperDigest_data();
    void nameCarriesUserAndHelperDigest();
    void isValidRenderSocketName_data();
    void isValidRenderSocketName();
    void folderIsMadePrivate_data();
    void folderIsMadePrivate();
    void folderWithoutRuntimeFolderIsPerUserInTmp();
    void runtimeFolderTooLongForTheSocketsFallsBackToTmp_data();
    void runtimeFolderTooLongForTheSocketsFallsBackToTmp();
    void socketPathMustFitAnAddress();
    void peerOfAnotherUserIsRefused();
};

void TestRenderSocket::nameCarriesUserAndHelperDigest_data()
{
    QTest::addColumn<QString>("helperPath");
    QTest::newRow("ascii path") << "/opt/hemloom/hemloomZidididaz";
    QTest::newRow("non-ASCII path") << QString::fromUtf8("/home/j\u00fcrgen/\u523a\u7ee3/hemloomZidididaz");
    // One character but two UTF-16 units, so it adds four bytes to the digest's input.
    QTest::newRow("character beyond the basic plane") << QString::fromUtf8("/opt/\U0001F9F5/hemloomZidididaz");
}

void TestRenderSocket::nameCarriesUserAndHelperDigest()
{
    QFETCH(QString, helperPath);
    // `size()` counts 16-bit units, hence twice as many bytes. utf16() gives them in the machine's
    // own byte order, which is little-endian only on such a machine.
    const QByteArray utf16le(reinterpret_cast<const char *>(helperPath.utf16()), helperPath.size() * 2);
    const QString digest = QString::fromLatin1(QCryptographicHash::hash(utf16le, QCryptographicHash::Md5).toHex());
    const std::string name = Interop::renderSocketName(helperPath.toStdString());
    // Only the first 16 of the 32 hex digits of the MD5 digest enter the name, which keeps its
    // length the same for every helper path.
    QCOMPARE(QString::fromStdString(name), defaultName + "-" + digest.left(16));
    QVERIFY(Interop::isValidRenderSocketName(name));
}

void TestRenderSocket::isValidRenderSocketName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    const QString otherUser = QStringLiteral("hemloom-render-S-1-22-1-") + QString::number(geteuid() + 1);
    QTest::newRow("default name") << defaultName << true;
    QTest::newRow("letters and digits after the dash") << defaultName + "-0123abcdXYZ" << true;
    QTest::newRow("dash alone") << defaultName + "-" << false;
    QTest::newRow("underscore") << defaultName + "-abc_1" << false;
    QTest::newRow("non-ASCII letter") << defaultName + QString::fromUtf8("-\u00e9") << false;
    QTest::newRow("path separator") << defaultName + "-a/b" << false;
    // For user id 1000 this name ends in 10000, which is another user's default name, so a plain
    // prefix test would not do.
    QTest::newRow("no dash before the suffix") << defaultName + "0" << false;
    QTest::newRow("another user's name") << otherUser << false;
    QTest::newRow("another user's name with a suffix") << otherUser + "-0123" << false;
    QTest::newRow("prefix alone") << "hemloom-render-" << false;
}

void TestRenderSocket::isValidRenderSocketName()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QCOMPARE(Interop::isValidRenderSocketName(name.toStdString()), valid);
}

void TestRenderSocket::folderIsMadePrivate_data()
{
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("missing folder is created") << "missing" << true;
    QTest::newRow("own open folder is closed") << "open" << true;
    QTest::newRow("symbolic link is refused") << "link" << false;
    QTest::newRow("regular file is refused") << "file" << false;
    QTest::newRow("folder of another user is refused") << "foreign" << false;
}

void TestRenderSocket::folderIsMadePrivate()
{
    QFETCH(QString, setUp);
    QFETCH(bool, accepted);
    QTemporaryDir runtime(shortTemporaryPattern());
    const QByteArray folder = QFile::encodeName(runtime.path()) + "/hemloom";
    if (setUp == "open") {
        // The umask can take bits away from the mode given to mkdir but not from chmod, so the
        // second call is what makes the folder really open.
        QVERIFY(mkdir(folder.constData(), 0700) == 0 && chmod(folder.constData(), 0777) == 0);
    } else if (setUp == "link") {
        QVERIFY(QDir(runtime.path()).mkdir("elsewhere"));
        QVERIFY(symlink((runtime.path() + "/elsewhere").toLocal8Bit().constData(), folder.constData()) == 0);
    } else if (setUp == "file") {
        QFile file(QString::fromLocal8Bit(folder));
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (setUp == "foreign") {
        if (geteuid() != 0)
            QSKIP("needs root to give the folder to another user");
        QVERIFY(mkdir(folder.constData(), 0700) == 0 && chown(folder.constData(), 65534, 65534) == 0);
    }

    // Declared after `runtime`, so the variable is restored before the temporary folder is
    // removed.
    const RuntimeFolder pointed(QFile::encodeName(runtime.path()));
    // The path is worked out in the refused cases too; only ensuring the folder and asking for a
    // socket path in it report the refusal, with an empty string.
    QCOMPARE(QByteArray::fromStdString(Interop::renderSocketFolderPath()), folder);
    const std::string ensured = Interop::ensureRenderSocketFolder();
    QCOMPARE(!ensured.empty(), accepted);
    const std::string socket = Interop::renderSocketPath(Interop::defaultRenderSocketName());
    QCOMPARE(!socket.empty(), accepted);
    if (accepted) {
        QCOMPARE(modeOf(folder), mode_t(0700));
        QCOMPARE(QString::fromStdString(socket), QString::fromLocal8Bit(folder) + "/" + defaultName);
        QCOMPARE(QString::fromStdString(Interop::renderLockFilePath(Interop::defaultRenderSocketName())),
                 QString::fromLocal8Bit(folder) + "/" + defaultName + ".lock");
    }
}

void TestRenderSocket::folderWithoutRuntimeFolderIsPerUserInTmp()
{
    // Neither an empty value nor a relative path counts as a runtime folder.
    for (const char *runtime : {"", "relative/folder"}) {
        const RuntimeFolder pointed(runtime);
        QCOMPARE(Interop::renderSocketFolderPath(), "/tmp/hemloom-" + std::to_string(geteuid()));
    }
}

void TestRenderSocket::runtimeFolderTooLongForTheSocketsFallsBackToTmp_data()
{
    QTest::addColumn<int>("runtimeLength");
    QTest::addColumn<bool>("used");
    // "<runtime>/hemloom/<name>" and its terminating zero must fit 108 bytes,
    // for the extension's render socket and the single instance's alike.
    const int longestName = int(std::max(Interop::renderSocketName("/opt/x").size(), Interop::longestInstanceSocketName));
    // 107 is 108 less the terminating zero, and "/hemloom/" takes 9. For user id 1000 a render
    // socket name has 45 bytes; if no instance name is longer, 107 - 9 - 45 leaves 53 for the
    // runtime folder.
    const int longestRuntime = 107 - int(std::strlen("/hemloom/")) - longestName;
    QTest::newRow("longest that fits") << longestRuntime << true;
    QTest::newRow("one byte longer") << longestRuntime + 1 << false;
    QTest::newRow("150 bytes") << 150 << false;
}

void TestRenderSocket::runtimeFolderTooLongForTheSocketsFallsBackToTmp()
{
    QFETCH(int, runtimeLength);
    QFETCH(bool, used);
    // The slash counts towards the length and keeps the path absolute; a relative one would fall
    // back to /tmp whatever its length.
    const QByteArray runtime = "/" + QByteArray(runtimeLength - 1, 'r');
    const RuntimeFolder pointed(runtime);
    const std::string tmpFolder = "/tmp/hemloom-" + std::to_string(geteuid());
    QCOMPARE(Interop::renderSocketFolderPath(), used ? runtime.toStdString() + "/hemloom" : tmpFolder);
    if (!used) {
        // The extension and the helper find each other there.
        const std::string name = Interop::renderSocketName("/opt/hemloom/hemloomZidididaz");
        QCOMPARE(Interop::renderSocketPath(name), tmpFolder + "/" + name);
        // The folder is not ensured explicitly here: once `renderSocketPath()` has answered, it
        // must be there and be private.
        QCOMPARE(modeOf(QByteArray::fromStdString(tmpFolder)), mode_t(0700));
    }
}

void TestRenderSocket::socketPathMustFitAnAddress()
{
    QTemporaryDir runtime;
    const RuntimeFolder pointed(QFile::encodeName(runtime.path()));
    const std::string folder = Interop::ensureRenderSocketFolder();
    QVERIFY(!folder.empty());
    // 108 bytes with the slash: no room left for the terminating zero.
    const std::string longName = Interop::defaultRenderSocketName() + "-"
        + std::string(108 - folder.size() - 1 - Interop::defaultRenderSocketName().size() - 1, 'n');
    // With a folder of 30 bytes and a default name of 28, the filler is 108 - 30 - 1 - 28 - 1 = 48
    // letters, and the whole path is 30 + 1 + 77 = 108.
    QCOMPARE(folder.size() + 1 + longName.size(), std::size_t(108));
    // One letter less makes 107 bytes, and the terminating zero fills the last place.
    QVERIFY(!Interop::renderSocketPath(longName.substr(0, longName.size() - 1)).empty());
    QVERIFY(Interop::renderSocketPath(longName).empty());
    QVERIFY(Interop::renderSocketPath("not-a-valid-name").empty());
}

void TestRenderSocket::peerOfAnotherUserIsRefused()
{
    int pair[2];
    QVERIFY(socketpair(AF_UNIX, SOCK_STREAM, 0, pair) == 0);
    // Both ends of a socketpair belong to this process, so the peer has the same user.
    QVERIFY(Interop::peerIsSameUser(pair[0]));
    close(pair[0]);
    close(pair[1]);

    if (geteuid() != 0)
        QSKIP("needs root to connect as another user");
    QTemporaryDir folder(shortTemporaryPattern());
    // A QTemporaryDir is open to its owner only; the other user must be able to pass through it to
    // reach the socket.
    QVERIFY(chmod(QFile::encodeName(folder.path()).constData(), 0755) == 0);
    const QByteArray path = QFile::encodeName(folder.path()) + "/s";
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The extra byte is the terminating zero. The short pattern keeps the path at 30 bytes, well
    // inside sun_path.
    std::memcpy(address.sun_path, path.constData(), path.size() + 1);
    const int server = socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(bind(server, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0);
    // Connecting needs write permission on the socket file, and the umask decides what bind left
    // of it.
    QVERIFY(chmod(path.constData(), 0777) == 0);
    // Must come before the fork, or the child's connect could be refused.
    QVERIFY(listen(server, 1) == 0);

    const pid_t child = fork();
    if (child == 0) {
        const int client = socket(AF_UNIX, SOCK_STREAM, 0);
        // The group goes first, because after setuid the process may no longer change it.
        // Connecting comes last, so that the kernel records the new user as the peer.
        const bool ok = setgid(65534) == 0 && setuid(65534) == 0
            && ::connect(client, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
        // Leaves without the exit handlers and the buffered output that the child inherited from
        // the test process.
        _exit(ok ? 0 : 1);
    }
    // The connection waits in the backlog, so the child need not outlive it.
    int status = 0;
    // Waiting before accept turns a child that failed to connect into a failed check instead of an
    // accept that blocks for good.
    waitpid(child, &status, 0);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const int connection = accept(server, nullptr, nullptr);
    QVERIFY(connection >= 0);
    QVERIFY(!Interop::peerIsSameUser(connection));
    close(connection);
    close(server);
}

QTEST_APPLESS_MAIN(TestRenderSocket)
#include "tst_rendersocket.moc"
