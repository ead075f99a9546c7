/*
 * Drives the client side of the render helper protocol against servers and programs under the
 * test's control, so that no real helper runs. A request goes through requestRenderFromHelper,
 * which either reaches a server listening on the socket of the given name or tries to start the
 * given program; the tests steer it by choosing which of the two exists. They then compare the
 * message, status, error code and PNG of the reply, and often also what arrived at the server or
 * whether a child process is left. The slots share a runtime folder and a socket name that init()
 * sets up afresh, so no socket or lock file carries over from one data row to the next.
 */
#include "fakerenderserver.h"
#include "shellext/renderhelperclient.h"
#include "tests/support/programwaitms.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>

namespace {

std::vector<std::uint8_t> toBytes(const QByteArray &data)
{
    return {data.begin(), data.end()};
}

// The buffer writes straight into `data`, and must be open before the image is saved to it. The
// content is one flat colour, which keeps the encoded size small enough for the two length bytes
// that replyFromTheHelper_data() fills in.
std::vector<std::uint8_t> pngOf(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(QColor(10, 200, 30));
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return toBytes(data);
}

// Builds a raw reply: a version byte, a status byte, a payload length of four bytes with the
// lowest first, then the payload. Nothing checks the length against `rest`, so a row can announce
// more or less than it sends. Each header value is cut to its low 8 bits.
std::vector<std::uint8_t> replyOf(std::initializer_list<int> header, const std::vector<std::uint8_t> &rest = {})
{
    std::vector<std::uint8_t> out;
    for (int value : header)
        out.push_back(std::uint8_t(value));
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
}

// The eight content bytes count towards the request size checked in nameOverTheLimitIsNotSent(),
// and the digest in cachedPreview() is taken from them.
ShellExt::StreamData design(std::u16string name = u"rose.pes")
{
    ShellExt::StreamData data;
    data.name = std::move(name);
    data.bytes = {'#', 'P', 'E', 'S', '0', '0', '0', '1'};
    data.initialized = true;
    return data;
}

// Ignores its argument, so whichever process the client asks about gets this same identity.
ShellExt::TokenIdentity lowIntegrity(int)
{
    return {"S-1-22-1-0", 0x1000, false};
}

} // namespace

// Lets QtTest carry byte vectors in data columns. It has to stand at global scope and ahead of the
// first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(std::vector<std::uint8_t>)

class TestRenderHelperClient : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cachedPreview_data();
    void cachedPreview();
    void replyFromTheHelper_data();
    void replyFromTheHelper();
    void failedReplySaysWhy_data();
    void failedReplySaysWhy();
    void nameOverTheLimitIsNotSent();
    void helperThatCannotStart();
    void testsRaiseTheLimits_data();
    void testsRaiseTheLimits();
    void helperThatExitsWithoutServing();
    void fakeHelperWaitsForALateFirstRequest();
    void lockNoHelperCanTakeIsNamed_data();
    void lockNoHelperCanTakeIsNamed();
    void sandboxedHostStartsNothing();
    void serverOfAnotherUserGetsNothing();

private:
    // Held by pointer so that init() can replace it; the folder before is deleted with its object,
    // along with sockets and locks in it.
    std::unique_ptr<QTemporaryDir> m_runtime;
    // Must not exist: a request that finds no server then fails to start a helper instead of
    // running some program.
    const std::string m_helper = "/nonexistent/folder/hemloomZidididaz";
    std::string m_name;
};

// QtTest calls this before each test function and again before each data row. The environment
// variable has to be set before a test asks for a socket or lock path, since those are meant to
// lie in this folder. Resetting the identity query drops a replacement an earlier test may have
// left.
void TestRenderHelperClient::init()
{
    m_runtime = std::make_unique<QTemporaryDir>();
    setenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime->path()).constData(), 1);
    m_name = Interop::renderSocketName(m_helper);
    ShellExt::setTokenIdentityQuery(nullptr);
}

void TestRenderHelperClient::cachedPreview_data()
{
    QTest::addColumn<std::vector<std::uint8_t>>("content");
    QTest::addColumn<bool>("found");
    const std::vector<std::uint8_t> png = pngOf(3, 2);
    QTest::newRow("complete PNG") << png << true;
    QTest::newRow("empty file") << std::vector<std::uint8_t>{} << false;
    // Only the last byte is missing, which belongs to the checksum of the closing IEND chunk; the
    // signature and the image data are intact.
    QTest::newRow("PNG without its IEND trailer") << std::vector<std::uint8_t>(png.begin(), png.end() - 1) << false;
    QTest::newRow("not a PNG") << std::vector<std::uint8_t>(40, 'x') << false;
    // Made sparse by the test: the limit is checked before anything is read.
    QTest::newRow("one byte over 16 MiB") << std::vector<std::uint8_t>{0xff} << false;
}

void TestRenderHelperClient::cachedPreview()
{
    QFETCH(std::vector<std::uint8_t>, content);
    QFETCH(bool, found);
    QTemporaryDir previews;
    const std::string digest = ShellExt::contentDigest(design().bytes);
    const QString path = previews.path() + "/" + QString::fromStdString(digest) + ".png";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The row's own content is not written here. Resizing gives a file of 16777217 bytes, one more
    // than 16 * 1024 * 1024, without storing that much data.
    if (QByteArray(QTest::currentDataTag()) == "one byte over 16 MiB") {
        QVERIFY(file.resize(16 * 1024 * 1024 + 1));
    } else {
        file.write(reinterpret_cast<const char *>(content.data()), qint64(content.size()));
    }
    file.close();

    const auto cached = ShellExt::lookupCachedPreview(previews.path().toStdString() + "/", digest);
    QCOMPARE(cached.has_value(), found);
    if (found)
        QCOMPARE(*cached, content);
    // A digest without a file finds nothing, even though the folder holds a preview for another
    // one.
    QVERIFY(!ShellExt::lookupCachedPreview(previews.path().toStdString() + "/", "0123").has_value());
}

void TestRenderHelperClient::replyFromTheHelper_data()
{
    QTest::addColumn<std::vector<std::uint8_t>>("reply");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("pngBytes");
    const std::vector<std::uint8_t> png = pngOf(4, 4);
    const int size = int(png.size());
    // The length is split into its two low bytes: 300 would become 0x2c and 0x01. This holds for
    // sizes below 65536.
    QTest::newRow("ok with a PNG") << replyOf({1, 0, size & 0xff, size >> 8, 0, 0}, png) << true << 0 << "" << size;
    QTest::newRow("quarantined without PNG") << replyOf({1, 3, 0, 0, 0, 0}) << true << 3 << "" << 0;
    // Two bytes are announced and four follow; the PNG is the first two.
    QTest::newRow("bytes after the reply are ignored")
        << replyOf({1, 0, 2, 0, 0, 0}, {7, 7, 7, 7}) << true << 0 << "" << 2;
    // Two bytes are enough to refuse the reply: the status 4 is still passed on, but the reply
    // does not count as complete.
    QTest::newRow("another protocol version") << replyOf({2, 4}) << false << 4
                                              << "render helper speaks another protocol version" << 0;
    // The length bytes 1, 0, 0, 1 make 1 + 0x01000000 = 16777217, one over the limit. No payload
    // follows, yet the message is about the limits and not about an incomplete response, so the
    // header alone decides.
    QTest::newRow("PNG over 16 MiB") << replyOf({1, 0, 1, 0, 0, 1}) << false << 255
                                     << "response exceeds the protocol limits" << 0;
    QTest::newRow("stops before the announced PNG") << replyOf({1, 0, 10, 0, 0, 0}, {1, 2, 3}) << false << 255
                                                    << "incomplete response from the render helper" << 0;
    // Three of the six header bytes. The status byte 0 has arrived by then, but an incomplete
    // reply reports 255 so that it cannot pass for a success.
    QTest::newRow("stops inside the header") << replyOf({1, 0, 10}) << false << 255
                                             << "incomplete response from the render helper" << 0;
    QTest::newRow("closes without a byte") << std::vector<std::uint8_t>{} << false << 255
                                           << "incomplete response from the render helper" << 0;
}

void TestRenderHelperClient::replyFromTheHelper()
{
    QFETCH(std::vector<std::uint8_t>, reply);
    QFETCH(bool, complete);
    QFETCH(int, status);
    QFETCH(QString, message);
    QFETCH(int, pngBytes);
    const ShellExt::StreamData data = design(u"C:\\designs\\rose.PES");
    FakeRenderServer server(m_name, reply);
    QVERIFY(server.listening());
    const ShellExt::HelperReply answer = ShellExt::requestRenderFromHelper(m_helper, m_name, data, {});
    server.wait();
    // The name goes out as the caller gave it, with its folders, backslashes and capital letters.
    QCOMPARE(server.received(), *Interop::encodeRenderRequest(u"C:\\designs\\rose.PES", data.bytes));
    QCOMPARE(answer.complete, complete);
    QCOMPARE(int(answer.status), status);
    QCOMPARE(QString::fromUtf8(answer.message), message);
    QCOMPARE(int(answer.png.size()), pngBytes);
    // The error code stays 0 for protocol failures too; helperThatCannotStart() shows it filled
    // from the system's error.
    QCOMPARE(answer.errorCode, 0u);
    if (pngBytes > 0)
        QCOMPARE(answer.png, std::vector<std::uint8_t>(reply.begin() + 6, reply.begin() + 6 + pngBytes));
}

// With status 2 the payload is not a PNG but a reason byte followed by the message. In the first
// row the length 4 covers the reason 1 and the three letters of "bad".
void TestRenderHelperClient::failedReplySaysWhy_data()
{
    QTest::addColumn<std::vector<std::uint8_t>>("reply");
    QTest::addColumn<int>("reason"); // 0: none known
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("the reader's message") << replyOf({1, 2, 4, 0, 0, 0}, {1, 'b', 'a', 'd'}) << 1 << QByteArray("bad");
    QTest::newRow("nothing to draw") << replyOf({1, 2, 1, 0, 0, 0}, {2}) << 2 << QByteArray();
    QTest::newRow("a helper that says nothing") << replyOf({1, 2, 0, 0, 0, 0}) << 0 << QByteArray();
    // An unknown reason is treated like none at all, and the reply still counts as complete.
    QTest::newRow("a reason not known here") << replyOf({1, 2, 2, 0, 0, 0}, {9, 'x'}) << 0 << QByteArray();
}

void TestRenderHelperClient::failedReplySaysWhy()
{
    QFETCH(std::vector<std::uint8_t>, reply);
    QFETCH(int, reason);
    QFETCH(QByteArray, message);
    FakeRenderServer server(m_name, reply);
    QVERIFY(server.listening());
    const ShellExt::HelperReply answer = ShellExt::requestRenderFromHelper(m_helper, m_name, design(), {});
    server.wait();
    QVERIFY(answer.complete);
    QCOMPARE(int(answer.status), 2);
    QVERIFY(answer.png.empty());
    // An absent failure is read as 0, matching the column's value for no known reason.
    QCOMPARE(answer.failure ? int(answer.failure->reason) : 0, reason);
    if (answer.failure)
        QCOMPARE(QByteArray::fromStdString(answer.failure->message), message);
}

// The limit counts UTF-16 units of the whole name, suffix included: 256 letters and ".pes" make
// 260, which is sent, while 261 is refused before a byte goes out.
void TestRenderHelperClient::nameOverTheLimitIsNotSent()
{
    for (const int length : {260, 261}) {
        FakeRenderServer server(m_name, replyOf({1, 1, 0, 0, 0, 0}));
        const ShellExt::HelperReply answer = ShellExt::requestRenderFromHelper(
            m_helper, m_name, design(std::u16string(length - 4, u'n') + u".pes"), {});
        server.wait();
        const std::vector<std::uint8_t> &received = server.received();
        if (length == 260) {
            QVERIFY(answer.complete);
            // Two bytes for each unit of the name: 9 + 520 + 8 = 537 bytes in all.
            QCOMPARE(received.size(), 9 + 2 * 260 + design().bytes.size());
        } else {
            QCOMPARE(QString::fromUtf8(answer.message), QString("request exceeds the protocol limits"));
            QVERIFY(received.empty());
        }
    }
}

// With no server listening, the client turns to starting `m_helper`, which does not exist. The
// system's reason, ENOENT, comes back in the error code, and the status is 255 because no helper
// answered.
void TestRenderHelperClient::helperThatCannotStart()
{
    const ShellExt::HelperReply answer =
        ShellExt::requestRenderFromHelper(m_helper, m_name, design(), {ProgramWaitMs, ProgramWaitMs});
    QCOMPARE(QString::fromUtf8(answer.message), QString("could not start the render helper"));
    QCOMPARE(answer.errorCode, std::uint32_t(ENOENT));
    QCOMPARE(int(answer.status), 255);
}

// The variable can only lengthen a limit, each one on its own: 7000 lifts the 5000 of connecting
// but leaves the 20000 of the exchange. Values above 60000 are capped there, whereas one that does
// not fit an int, or is not entirely a positive number, is ignored and both defaults stay.
void TestRenderHelperClient::testsRaiseTheLimits_data()
{
    QTest::addColumn<QByteArray>("value"); // null: the variable is not set
    QTest::addColumn<int>("connect");
    QTest::addColumn<int>("exchange");
    QTest::newRow("not set") << QByteArray() << 5000 << 20000;
    QTest::newRow("longer than both") << QByteArray("30000") << 30000 << 30000;
    QTest::newRow("longer than connecting only") << QByteArray("7000") << 7000 << 20000;
    QTest::newRow("shorter than both") << QByteArray("1000") << 5000 << 20000;
    QTest::newRow("the longest wait") << QByteArray("60000") << 60000 << 60000;
    QTest::newRow("past the longest wait") << QByteArray("600000") << 60000 << 60000;
    QTest::newRow("past an int") << QByteArray("99999999999") << 5000 << 20000;
    QTest::newRow("zero") << QByteArray("0") << 5000 << 20000;
    QTest::newRow("negative") << QByteArray("-30000") << 5000 << 20000;
    QTest::newRow("empty") << QByteArray("") << 5000 << 20000;
    QTest::newRow("with a unit") << QByteArray("30000ms") << 5000 << 20000;
    QTest::newRow("not a number") << QByteArray("long") << 5000 << 20000;
}

void TestRenderHelperClient::testsRaiseTheLimits()
{
    QFETCH(QByteArray, value);
    QFETCH(int, connect);
    QFETCH(int, exchange);
    // Runs even when a failed comparison returns early; a leftover value would stretch the limits
    // of later tests in this process.
    const auto unset = qScopeGuard([] { unsetenv(ShellExt::requestWaitVariable); });
    // A null array means unset and an empty one means set to nothing; the "empty" row relies on
    // this difference.
    if (value.isNull())
        unsetenv(ShellExt::requestWaitVariable);
    else
        setenv(ShellExt::requestWaitVariable, value.constData(), 1);
    const ShellExt::RequestLimits limits = ShellExt::requestLimits();
    QCOMPARE(limits.connectMilliseconds, connect);
    QCOMPARE(limits.exchangeMilliseconds, exchange);
}

void TestRenderHelperClient::helperThatExitsWithoutServing()
{
    // Connecting keeps trying for as long as the limit allows; an ended
    // helper cuts that short, and it is collected, not left behind as a
    // zombie.
    const ShellExt::HelperReply answer =
        ShellExt::requestRenderFromHelper("/bin/true", m_name, design(), {ProgramWaitMs, ProgramWaitMs});
    QCOMPARE(QString::fromUtf8(answer.message), QString("render helper exited without serving"));
    // With -1 and ECHILD the process has no children at all. A helper still running would give 0,
    // and an uncollected one its process id.
    QCOMPARE(waitpid(-1, nullptr, WNOHANG), -1);
    QCOMPARE(errno, ECHILD);
}

// The tests' stand-in for the helper serves a host that is held up on busy
// cores for longer than its idle time between its start and its request.
void TestRenderHelperClient::fakeHelperWaitsForALateFirstRequest()
{
    const QTemporaryDir folder;
    const QString helper = folder.filePath("hemloomZidididaz");
    QVERIFY(QFile::copy(FAKE_RENDER_HELPER, helper));
    const QByteArray helperPath = QFile::encodeName(helper);
    const std::string socketPath = Interop::renderSocketPath(m_name);
    QVERIFY(!socketPath.empty());
    // posix_spawn wants pointers to non-const characters but does not change the strings. The
    // socket name is the one the request below uses, so both sides meet at the same path.
    char *const arguments[] = {const_cast<char *>(helperPath.constData()), const_cast<char *>("--render-server"),
                               m_name.data(), nullptr};
    pid_t pid = 0;
    QCOMPARE(posix_spawn(&pid, helperPath.constData(), nullptr, nullptr, arguments, environ), 0);
    bool ended = false;
    int status = 0;
    // Ends and collects the helper when a check fails on the way. Once it has been collected its
    // process id may belong to another process, so it must not be signalled then.
    const auto endHelper = qScopeGuard([&] {
        if (!ended) {
            ::kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    });
    // Remembers that the helper was collected, so waitpid is not called for it again and `status`
    // keeps the exit status for the checks at the end.
    const auto reap = [&] { return ended = ended || waitpid(pid, &status, WNOHANG) == pid; };

    // Stops waiting as soon as the socket appears or the helper ends, whichever is first; the next
    // check tells the two apart.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(QString::fromStdString(socketPath)) || reap(), ProgramWaitMs);
    QVERIFY2(!ended, "the fake helper ended before it listened");
    QTest::qSleep(3000);
    // `m_helper` does not exist, so a complete answer can only come from the helper already
    // running.
    const ShellExt::HelperReply answer =
        ShellExt::requestRenderFromHelper(m_helper, m_name, design(), {ProgramWaitMs, ProgramWaitMs});
    QVERIFY2(answer.complete, answer.message);
    QCOMPARE(int(answer.status), 2);

    // Idle after its first request, it ends by itself.
    QTRY_VERIFY_WITH_TIMEOUT(reap(), ProgramWaitMs);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
}

void TestRenderHelperClient::lockNoHelperCanTakeIsNamed_data()
{
    QTest::addColumn<bool>("madeByTheHelper");
    // No helper is started only to end at once.
    QTest::newRow("there before a helper starts") << false;
    // The helper started ends without serving, and the request with it.
    QTest::newRow("made while the helper starts") << true;
}

void TestRenderHelperClient::lockNoHelperCanTakeIsNamed()
{
    QFETCH(bool, madeByTheHelper);
    const std::string lockPath = Interop::renderLockFilePath(m_name);
    QVERIFY(!lockPath.empty());
    std::string helper = m_helper;
    const QTemporaryDir helperFolder;
    if (madeByTheHelper) {
        helper = QFile::encodeName(helperFolder.filePath("hemloomZidididaz")).toStdString();
        QFile script(QString::fromStdString(helper));
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The shell is replaced by mkfifo, so the process started as the helper creates the FIFO
        // at the lock's path and exits. The single quotes allow spaces in the path, but not a
        // single quote.
        script.write("#!/bin/sh\nexec mkfifo '" + QByteArray::fromStdString(lockPath) + "'\n");
        // Closing writes out the buffered script and leaves no open writer, which could keep the
        // system from executing the file.
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    } else {
        // Here `helper` is the missing program, so any attempt to start it would yield the message
        // about starting instead of the one about the lock.
        QCOMPARE(mkfifo(lockPath.c_str(), 0600), 0);
    }

    const ShellExt::HelperReply answer =
        ShellExt::requestRenderFromHelper(helper, m_name, design(), {ProgramWaitMs, ProgramWaitMs});
    QCOMPARE(QString::fromUtf8(answer.message), QString("the render helper cannot take its lock"));
    QCOMPARE(QString::fromStdString(answer.detail), "\"" + QString::fromStdString(lockPath) + "\" is a FIFO");
    QCOMPARE(answer.errorCode, 0u);
    // lstat looks at the path without opening it, as opening a FIFO can block. The client names
    // the obstacle but leaves it in place.
    struct stat left{};
    QVERIFY(lstat(lockPath.c_str(), &left) == 0 && S_ISFIFO(left.st_mode));
    QCOMPARE(waitpid(-1, nullptr, WNOHANG), -1);
}

void TestRenderHelperClient::sandboxedHostStartsNothing()
{
    ShellExt::setTokenIdentityQuery(&lowIntegrity);
    // This program exists and could be started, so the refusal comes from the host's identity and
    // not from a failed start.
    const ShellExt::HelperReply answer = ShellExt::requestRenderFromHelper("/bin/true", m_name, design(), {});
    // Reset ahead of the checks, because a failing one returns from the function at once.
    ShellExt::setTokenIdentityQuery(nullptr);
    QVERIFY(QString::fromUtf8(answer.message).startsWith("host is sandboxed"));
    QCOMPARE(waitpid(-1, nullptr, WNOHANG), -1);
}

void TestRenderHelperClient::serverOfAnotherUserGetsNothing()
{
    if (geteuid() != 0)
        QSKIP("needs root to listen as another user");
    // The socket is bound here; the child of another user listens on it, so
    // the connection's peer is that user.
    const std::string path = Interop::renderSocketPath(m_name);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    // The child gets this descriptor through fork; close-on-exec has no effect on it, as the child
    // never calls exec.
    const int server = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    QVERIFY(bind(server, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0);
    int ready[2];
    QVERIFY(pipe(ready) == 0);
    const pid_t child = fork();
    if (child == 0) {
        // The group has to change first: once the user is no longer root, setgid would be refused.
        if (setgid(65534) != 0 || setuid(65534) != 0 || listen(server, 4) != 0)
            _exit(1);
        (void)!write(ready[1], "r", 1);
        const int connection = accept(server, nullptr, nullptr);
        std::uint8_t byte;
        // Report whether any byte of the request arrived.
        const ssize_t got = recv(connection, &byte, 1, 0);
        // recv returns 0 when the client closes without sending, which becomes exit status 0; a
        // received byte becomes 2. _exit skips the exit handlers inherited from the test process.
        _exit(got > 0 ? 2 : 0);
    }
    char signal;
    // Blocks until the child is listening, so that the request below cannot arrive too early and
    // be refused.
    QCOMPARE(read(ready[0], &signal, 1), ssize_t(1));
    const ShellExt::HelperReply answer = ShellExt::requestRenderFromHelper(m_helper, m_name, design(), {});
    int status = 0;
    waitpid(child, &status, 0);
    close(server);
    close(ready[0]);
    close(ready[1]);
    QCOMPARE(QString::fromUtf8(answer.message),
             QString("pipe server is not trusted (other user, lower integrity or AppContainer)"));
    QVERIFY(WIFEXITED(status));
    // Exit status 0 means the child accepted the connection and saw it end without a byte of the
    // design.
    QCOMPARE(WEXITSTATUS(status), 0);
}

QTEST_APPLESS_MAIN(TestRenderHelperClient)
#include "tst_renderhelperclient.moc"
