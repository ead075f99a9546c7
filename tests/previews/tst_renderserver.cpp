/*
 * Drives a RenderServer through a real Unix socket and checks its replies, log, stored previews,
 * memory count, limits and ways of ending. For each data row a fresh folder tree, settings
 * sandbox, fake renderer and socket name are made; makeServer wires the fake renderer and a
 * recording exit handler into the server, and clients then send it requests. Server and clients
 * live on the test's own thread, so a test has to wait through the event loop (QTRY_ macros,
 * qWait) or the server cannot answer. Renders whose name starts with "hold" stay running until the
 * test releases them, which lets it examine a busy server.
 */
#include "interop/organization.h"
#include "interop/rendersocket.h"
#include "previews/quarantinelist.h"
#include "previews/renderserver.h"
#include "previews/rendersupport.h"
#include "tests/support/renderclient.h"
#include "tests/support/settingssandbox.h"
#include "tests/support/temporarytree.h"

#include <QCryptographicHash>
#include <QImage>
#include <QMutex>
#include <QSemaphore>
#include <QtEndian>
#include <QtTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>

namespace {

// A renderer whose outcome the file name picks, that can hold renders until
// released and records what it saw. Shared by every copy the server makes.
struct FakeRenderer
{
    // The counters are atomic because renders run at the same time on the server's threads while
    // the test thread reads them.
    std::atomic<int> running{0};
    std::atomic<int> mostAtOnce{0};
    std::atomic<int> started{0};
    std::atomic<int> runningLarge{0};
    std::atomic<int> mostLargeAtOnce{0};
    // One permit lets one held render go on. Permits are remembered, so a release that comes
    // before the render starts still counts.
    QSemaphore release;
    // Guards names and data while renders append. The tests read both lists without it, at points
    // where no render is due to start.
    QMutex mutex;
    QStringList names;
    QList<QByteArray> data;

    // One opaque flat colour, so the picture survives PNG encoding and decoding unchanged and a
    // test can compare it pixel by pixel once both sides are in the same format.
    static QImage image()
    {
        QImage picture(4, 3, QImage::Format_ARGB32);
        picture.fill(qRgba(200, 100, 50, 255));
        return picture;
    }

    // Grey noise: its PNG is more than a socket holds (about 300 KiB),
    // and quick to encode.
    static QImage largeImage()
    {
        // Built once, on first use. The initialisation of a local static is thread-safe, which
        // matters because two renders may ask for the picture at the same moment.
        static const QImage picture = [] {
            QImage noise(768, 768, QImage::Format_Grayscale8);
            // The fixed seed gives the same pixels on every run, so a decoded reply can be
            // compared with the picture. The arithmetic is unsigned and wraps at 32 bits by
            // definition.
            quint32 state = 12345;
            for (int y = 0; y < noise.height(); ++y) {
                uchar *line = noise.scanLine(y);
                for (int x = 0; x < noise.width(); ++x) {
                    state = state * 1664525u + 1013904223u;
                    // Takes the top byte of the state, as the low bits of such a generator repeat
                    // after short periods and would give a regular pattern that compresses well.
                    line[x] = uchar(state >> 24);
                }
            }
            return noise;
        }();
        return picture;
    }

    // Runs on a server thread. It records the call, updates the counters, waits if the name starts
    // with "hold", and then picks the outcome from the name. The prefixes exclude one another, but
    // "large" may stand anywhere: "hold-large.pes" is first held and then answered with the large
    // picture.
    PreviewRender::Result operator()(const QString &name, const QByteArray &bytes)
    {
        {
            QMutexLocker lock(&mutex);
            // Recorded before the render counts as started, so a test that has seen started rise
            // will find the name in the list.
            names.append(name);
            data.append(bytes);
        }
        const int now = ++running;
        // Raises the maximum without a lock. With now at 2 and most at 1 the exchange stores 2; if
        // another thread stored 2 first, the failed exchange reloads most as 2 and the loop ends.
        int most = mostAtOnce;
        while (now > most && !mostAtOnce.compare_exchange_weak(most, now)) {
        }
        // Goes by the name, whereas the server goes by the size of the data. A test about large
        // designs has to choose names and sizes that agree.
        const bool large = name.contains(QLatin1String("large"));
        if (large && ++runningLarge > mostLargeAtOnce)
            mostLargeAtOnce = runningLarge.load();
        // Comes after the bookkeeping and before the hold: once a test sees this count rise, the
        // render is recorded and either held or finishing.
        ++started;
        // Bounded, so that a failing test cannot leave the server's
        // destructor waiting for ever.
        if (name.startsWith(QLatin1String("hold")))
            release.tryAcquire(1, 10000);
        --running;
        if (large)
            --runningLarge;

        PreviewRender::Result result;
        // Hashes the bytes the server handed over, so the stored file's name and the digest in the
        // log can be worked out in a test with md5().
        result.contentHash = QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
        result.status = PreviewRender::Ok;
        result.image = image();
        // "madeup" stands for a design whose colours are not its own. Its preview is still
        // answered with status 0 but must not be stored.
        result.hasOwnColors = !name.startsWith(QLatin1String("madeup"));
        if (name.startsWith(QLatin1String("unsupported")))
            result.status = PreviewRender::Unsupported;
        else if (name.startsWith(QLatin1String("failed")))
            result.status = PreviewRender::Failed;
        else if (name.startsWith(QLatin1String("unreadable")))
            result = failure({DesignFailure::Unreadable, QStringLiteral("bad h\u00e9ader")}, result.contentHash);
        else if (name.startsWith(QLatin1String("nothing")))
            result = failure({DesignFailure::NothingToDraw, {}}, result.contentHash);
        else if (name.startsWith(QLatin1String("quarantined")))
            result.status = PreviewRender::Quarantined;
        else if (name.startsWith(QLatin1String("nullimage")))
            result.image = QImage();
        else if (name.contains(QLatin1String("large")))
            result.image = largeImage();
        // Outcomes other than Ok carry no picture. "nullimage" is the odd one out: it stays Ok
        // with a null picture, and the server has to turn that into a failed reply itself.
        if (result.status != PreviewRender::Ok)
            result.image = QImage();
        return result;
    }

    // Builds a fresh result that replaces the one made so far, so the hash has to be passed in
    // again. The status stays at the default of Result, which renderOutcomes expects to see
    // answered as 2.
    static PreviewRender::Result failure(const DesignFailure &why, const QByteArray &contentHash)
    {
        PreviewRender::Result result;
        result.contentHash = contentHash;
        result.failure = why;
        return result;
    }
};

// Four bytes, lowest first, whatever the byte order of the machine: 258 becomes 02 01 00 00.
QByteArray le32(quint32 value)
{
    const quint32 little = qToLittleEndian(value);
    return QByteArray(reinterpret_cast<const char *>(&little), 4);
}

// Two bytes per UTF-16 unit, low byte first, with no length and no terminator: "r" becomes 72 00.
// A character outside the basic plane is two units and so takes four bytes.
QByteArray utf16(const QString &name)
{
    QByteArray bytes;
    for (const QChar unit : name)
        bytes.append(char(unit.unicode() & 0xff)).append(char(unit.unicode() >> 8));
    return bytes;
}

// The exact bytes of a reply without a picture: version 1, the status, the payload's length as
// four bytes, then the payload. Status 1 without a payload is 01 01 00 00 00 00; status 2 with the
// payload 02 is 01 02 01 00 00 00 02.
QByteArray refusedReply(int status, const QByteArray &payload = QByteArray())
{
    return QByteArray(1, char(1)) + char(status) + le32(quint32(payload.size())) + payload;
}

// The same digest the fake renderer reports as contentHash, so tests can tell in advance the name
// of a stored preview and the digest in a log line.
QByteArray md5(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
}

// A client on a plain non-blocking socket, which reads only when asked: what
// the server sends piles up unread meanwhile. Waits let the server in this
// thread run.
class RawClient
{
public:
    // Tries to connect for up to 5 s. After a failure m_fd is -1, so that a later send returns
    // false and the destructor closes nothing.
    explicit RawClient(const QString &path)
        : m_fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0))
    {
        // Zeroed first, because the copy below brings no terminator along; the zero after the path
        // ends it.
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray native = QFile::encodeName(path);
        std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
        QDeadlineTimer deadline(5000);
        while (::connect(m_fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
            // A non-blocking connect to a Unix socket reports a full backlog as EAGAIN, which is
            // worth another try. Other errors, such as a missing socket file, end the attempt at
            // once.
            if (errno != EAGAIN || deadline.hasExpired()) {
                ::close(m_fd);
                m_fd = -1;
                return;
            }
            QTest::qWait(1); // the server's backlog is full until it accepts
        }
    }
    ~RawClient()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    // True once the bytes are all handed to the socket. A full socket is waited out in the event
    // loop, for 5 s in total, since the server that must empty it runs in this same thread.
    bool send(const QByteArray &bytes)
    {
        QDeadlineTimer deadline(5000);
        for (qsizetype sent = 0; sent < bytes.size();) {
            // May take fewer bytes than offered, so the loop goes on from what was sent.
            // MSG_NOSIGNAL makes a write to a closed connection an error instead of a SIGPIPE that
            // would end the test program.
            const ssize_t count = ::send(m_fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
            if (count > 0)
                sent += count;
            else if (count < 0 && errno == EAGAIN && !deadline.hasExpired())
                QTest::qWait(1);
            else
                return false;
        }
        return true;
    }
    // The server then sees the end of the stream, while this side can still receive.
    void shutdownSending() { ::shutdown(m_fd, SHUT_WR); }
    // Takes what has arrived; true once the server has closed the connection.
    bool readToEnd()
    {
        char piece[65536];
        for (;;) {
            // Reads until the socket is empty (EAGAIN, so false) or finished. An error such as a
            // reset connection also counts as closed. What was read stays in received, so the call
            // can be repeated, as QTRY_VERIFY does, and carries on where it stopped.
            const ssize_t count = ::recv(m_fd, piece, sizeof piece, MSG_DONTWAIT);
            if (count > 0)
                received.append(piece, count);
            else
                return count == 0 || errno != EAGAIN;
        }
    }

    QByteArray received;

private:
    int m_fd;
};

} // namespace

// The fixture and its tests. Members hold what one data row needs and are made anew by init; the
// serial number alone runs on through the whole program.
class TestRenderServer : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase once, init and cleanup around each data row, and a slot ending in
    // _data before the slot it feeds with rows.
    void initTestCase();
    void init();
    void cleanup();
    void requestInPieces_data();
    void requestInPieces();
    void refusedAtOnce_data();
    void refusedAtOnce();
    void longestNameIsServed();
    void renderOutcomes_data();
    void renderOutcomes();
    void atMostTwoRendersAtOnce();
    void storesOnlyNewPreviewsWithOwnColours_data();
    void storesOnlyNewPreviewsWithOwnColours();
    void budgetIsMeasuredOnceAndCounted();
    void clientGoneDuringRenderStillStores();
    void stalledClientDoesNotBlockOthers();
    void stalledRequestIsDroppedAndServerIdlesOut_data();
    void stalledRequestIsDroppedAndServerIdlesOut();
    void drippingRequestIsDroppedAtItsTimeLimit();
    void requestMemoryStaysWithinTheBound();
    void connectionsOverTheCountAreRefused();
    void repliesNotTakenAreDroppedAtTheirLimit();
    void halfClosedClientGetsItsReply_data();
    void halfClosedClientGetsItsReply();
    void largeDesignsRenderOneAtATime();
    void watchdogQuarantinesLongestRender();
    void idleExitReleasesTheName();
    void versionMismatchEndsOnceIdle();
    void unreachableServerEndsOnceIdle_data();
    void unreachableServerEndsOnceIdle();
    void secondServerOnSameNameIsRefusedSilently();
    void shutdownRequestStopsOnce();
    void shutdownMessages_data();
    void shutdownMessages();

private:
    std::unique_ptr<RenderServer> makeServer(const QString &logName = QStringLiteral("render-server.log"));
    bool listen(RenderServer &server);
    QString socketPath() const;
    QString previewsFolder() const { return m_tree->path("data/previews") + QLatin1Char('/'); }
    QString logText(const QString &logName = QStringLiteral("render-server.log")) const;
    bool holdOneRender(RenderClient &client);

    std::unique_ptr<TemporaryTree> m_tree;
    std::unique_ptr<SettingsSandbox> m_sandbox;
    // Shared with the servers' renderer callbacks, so the test can release and count renders while
    // a server uses it.
    std::shared_ptr<FakeRenderer> m_renderer;
    // Codes passed to the exit handler, which in a test records them instead of ending the
    // process. An orderly end is seen through the exitRequested signal instead, so tests check
    // both ways to tell which one was taken.
    QList<int> m_exitCodes;
    QString m_pipeName;
    // Makes each row's socket name different, so a server of one row cannot be in the way of the
    // next.
    int m_serial = 0;
};

void TestRenderServer::initTestCase()
{
    // Set before a test makes a server or touches settings: a QSettings made without arguments
    // takes its place of storage from these two names.
    QCoreApplication::setOrganizationName(QString::fromLatin1(Interop::organizationName));
    QCoreApplication::setApplicationName(QStringLiteral("hemloomZidididaz"));
}

// The folders have to exist before the environment variable points into them, and the variable has
// to be set before a server listens or a socket path is asked for.
void TestRenderServer::init()
{
    m_tree = std::make_unique<TemporaryTree>();
    m_tree->folder("run").folder("data/previews");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_tree->path("run")));
    m_sandbox = std::make_unique<SettingsSandbox>();
    m_renderer = std::make_shared<FakeRenderer>();
    m_exitCodes.clear();
    m_pipeName = RenderServer::defaultPipeName() + QStringLiteral("-test") + QString::number(++m_serial);
}

void TestRenderServer::cleanup()
{
    // Lets held renders end, so that a server still alive can be destroyed.
    m_renderer->release.release(100);
    // In the reverse order of their making. The renderer is left alone here; the next init
    // replaces it, and a callback that still holds the old one keeps it alive.
    m_sandbox.reset();
    m_tree.reset();
}

// Returns a server that does not listen yet, so a test can lower limits first. A test with several
// servers gives each its own log name, to tell whose lines it reads.
std::unique_ptr<RenderServer> TestRenderServer::makeServer(const QString &logName)
{
    auto server = std::make_unique<RenderServer>(previewsFolder(), m_tree->path(logName));
    // Captures the shared pointer by value, not this: copies of the callback count into the same
    // FakeRenderer and keep it alive for as long as they exist.
    server->renderer = [renderer = m_renderer](const QString &name, const QByteArray &bytes) {
        return (*renderer)(name, bytes);
    };
    server->exitHandler = [this](int code) { m_exitCodes.append(code); };
    return server;
}

bool TestRenderServer::listen(RenderServer &server)
{
    return server.listen(m_pipeName) == RenderServer::ListenResult::Listening;
}

QString TestRenderServer::socketPath() const
{
    return QString::fromStdString(Interop::renderSocketPath(m_pipeName.toStdString()));
}

// Reads the log afresh on each call, so it can be polled. A log that does not exist gives an empty
// string, the same as an empty one.
QString TestRenderServer::logText(const QString &logName) const
{
    QFile file(m_tree->path(logName));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Sends a request whose render the fake renderer holds until released;
// true once it runs.
bool TestRenderServer::holdOneRender(RenderClient &client)
{
    // Has to be the first render of its test, since it waits for started to be exactly 1. On
    // success the render is still held: the caller must release it, or it ends by itself after 10
    // s.
    if (!QTest::qWaitFor([&client] { return client.connected(); }))
        return false;
    client.send(RenderClient::request(QStringLiteral("hold.pes"), "busy"));
    return QTest::qWaitFor([this] { return m_renderer->started.load() == 1; });
}

void TestRenderServer::requestInPieces_data()
{
    // A piece size of 0 means the request goes out in one write.
    QTest::addColumn<int>("pieceSize");
    QTest::addColumn<QByteArray>("trailing");
    QTest::newRow("whole") << 0 << QByteArray();
    QTest::newRow("byte by byte") << 1 << QByteArray();
    QTest::newRow("in odd pieces") << 7 << QByteArray();
    QTest::newRow("bytes after the request are ignored") << 0 << QByteArray("\x01\x02\x03 more");
}

void TestRenderServer::requestInPieces()
{
    QFETCH(int, pieceSize);
    QFETCH(QByteArray, trailing);
    auto server = makeServer();
    QVERIFY(listen(*server));

    // The length is given because the data holds a zero byte, where a plain literal would be cut:
    // 13 characters of text and two binary bytes make 15. They also show that the data is not
    // treated as text.
    const QByteArray design("design bytes \x00\xff", 15);
    const QByteArray request = RenderClient::request(QStringLiteral("rose.pes"), design) + trailing;
    RenderClient client(socketPath());
    QTRY_VERIFY(client.connected());
    if (pieceSize == 0) {
        client.send(request);
    } else {
        for (qsizetype at = 0; at < request.size(); at += pieceSize) {
            client.send(request.mid(at, pieceSize));
            // Gives the server a chance to read this piece before the next one is written, so that
            // it has to resume a request it has seen in part.
            QTest::qWait(1);
        }
    }
    QTRY_VERIFY(client.closed());
    QCOMPARE(client.status(), 0);
    QCOMPARE(client.version(), 1);
    QImage decoded;
    QVERIFY(decoded.loadFromData(client.png(), "png"));
    QCOMPARE(decoded.convertToFormat(QImage::Format_ARGB32), FakeRenderer::image());
    // One entry means one render: neither the pieces nor the trailing bytes, which begin like a
    // request of version 1, set off another.
    QCOMPARE(m_renderer->names, QStringList{QStringLiteral("rose.pes")});
    QCOMPARE(m_renderer->data, QList<QByteArray>{design});
}

void TestRenderServer::refusedAtOnce_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("logLine");
    // Rows stop as early as the reason for the refusal is known, so a server that waited for the
    // rest of the request would not answer and the test would time out.
    const QByteArray name = utf16(QStringLiteral("rose.pes"));
    QTest::newRow("version 0, first byte alone") << QByteArray(1, '\0') << 4
                                                 << "version mismatch: request version 0, helper version 1, exiting";
    QTest::newRow("version 2, first byte alone") << QByteArray(1, '\2') << 4
                                                 << "version mismatch: request version 2, helper version 1, exiting";
    // 260 units are still accepted, as longestNameIsServed shows, so 261 is the smallest length
    // refused.
    QTest::newRow("name of 261 units, before the name") << RenderClient::requestHeader(1, 261) << 1
                                                        << "refused: oversize request";
    // 64 * 1024 * 1024 is 67108864, so this is one byte over. The 8 is the number of units in
    // "rose.pes".
    QTest::newRow("data over 64 MiB, before the data")
        << RenderClient::requestHeader(1, 8) + name + le32(67108865) << 1 << "refused: oversize request";
    QTest::newRow("no suffix") << RenderClient::request(QStringLiteral("rose"), "x") << 1
                               << "refused: unsupported suffix (no suffix)";
    QTest::newRow("empty name") << RenderClient::request(QString(), "x") << 1 << "refused: unsupported suffix (no suffix)";
    QTest::newRow("not a design") << RenderClient::request(QStringLiteral("Notes.TXT"), "x") << 1
                                  << "refused: unsupported suffix .txt";
    // A line feed written raw would let a client add log lines of its own. The expected text has
    // it as \x0a and ends with the real line feed, so the whole suffix is shown to stay in one
    // line.
    QTest::newRow("line feed in the suffix stays in its line")
        << RenderClient::request(QStringLiteral("rose.p\nstart pid=1"), "x") << 1
        << "refused: unsupported suffix .p\\x0astart pid=1\n";
}

void TestRenderServer::refusedAtOnce()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QFETCH(QString, logLine);
    auto server = makeServer();
    QVERIFY(listen(*server));

    RenderClient client(socketPath());
    QTRY_VERIFY(client.connected());
    client.send(bytes);
    QTRY_VERIFY(client.closed());
    // The whole reply is compared. Its first byte is 1 even when the request named version 0 or 2:
    // the server answers in its own version.
    QCOMPARE(client.received(), refusedReply(status));
    QVERIFY2(logText().contains(logLine), qPrintable(logText()));
    QVERIFY(m_renderer->names.isEmpty());
}

void TestRenderServer::longestNameIsServed()
{
    auto server = makeServer();
    QVERIFY(listen(*server));
    // 260 units, a folder part included: only the last component is rendered.
    const QString name = QStringLiteral("C:\\designs\\") + QString(245, QLatin1Char('r')) + QStringLiteral(".PES");
    QCOMPARE(name.size(), 260);
    RenderClient client(socketPath());
    QTRY_VERIFY(client.connected());
    client.send(RenderClient::request(name, "x"));
    QTRY_VERIFY(client.closed());
    QCOMPARE(client.status(), 0);
    // mid(11) cuts off the folder part and leaves 249 units, which the renderer gets with their
    // case unchanged.
    QCOMPARE(m_renderer->names, QStringList{name.mid(11)});
}

void TestRenderServer::renderOutcomes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("logLine");
    // What a failed reply carries: why, when the renderer said so.
    QTest::addColumn<QByteArray>("payload");
    // The log names a design by the first four bytes of its MD5, written as eight hex digits; for
    // the data "x" that is 9dd4e461.
    const QString digest = QString::fromLatin1(md5("x").left(4).toHex());
    QTest::newRow("ok is not logged") << "ok-client-logo.pes" << 0 << "" << QByteArray();
    QTest::newRow("unsupported") << "unsupported-client-logo.pes" << 1 << "render unsupported: .pes " + digest
                                 << QByteArray();
    QTest::newRow("failed") << "failed-client-logo.DST" << 2 << "render failed: .dst " + digest << QByteArray();
    QTest::newRow("failed with the reader's message")
        << "unreadable-client-logo.pes" << 2 << "render failed: .pes " + digest << QByteArray("\x01" "bad h\xc3\xa9" "ader");
    // Reason 2 comes without a message, so the payload is this single byte.
    QTest::newRow("failed with nothing to draw")
        << "nothing-client-logo.exp" << 2 << "render failed: .exp " + digest << QByteArray("\x02");
    QTest::newRow("quarantined") << "quarantined-client-logo.jef" << 3 << "render quarantined: .jef " + digest
                                 << QByteArray();
    // The renderer reports Ok here, but there is nothing to encode, so the client must get status
    // 2 and not an empty picture.
    QTest::newRow("ok without an image is failed") << "nullimage-client-logo.pes" << 2 << "render failed: .pes " + digest
                                                   << QByteArray();
}

void TestRenderServer::renderOutcomes()
{
    QFETCH(QString, name);
    QFETCH(int, status);
    QFETCH(QString, logLine);
    QFETCH(QByteArray, payload);
    auto server = makeServer();
    QVERIFY(listen(*server));
    RenderClient client(socketPath());
    QTRY_VERIFY(client.connected());
    client.send(RenderClient::request(name, "x"));
    QTRY_VERIFY(client.closed());
    QCOMPARE(client.status(), status);
    // Replies with a status other than 0 are known to the byte. A successful one carries a PNG,
    // which requestInPieces checks by decoding it.
    if (status != 0)
        QCOMPARE(client.received(), refusedReply(status, payload));
    const QString log = logText();
    // An empty expectation asks for more than no match: the log must have no render line at all.
    QVERIFY2(logLine.isEmpty() ? !log.contains(QLatin1String("render ")) : log.contains(logLine), qPrintable(log));
    // The names in the rows share this part, so finding it would mean that a user's file name got
    // into the log. Suffix and digest are what may stand there.
    QVERIFY(!log.contains(QLatin1String("client-logo")));
}

void TestRenderServer::atMostTwoRendersAtOnce()
{
    auto server = makeServer();
    // Longer than either wait of 300 ms below but shorter than both together: a third render timed
    // from its arrival would pass 400 ms and show up in m_exitCodes.
    server->renderLimitMs = 400;
    QVERIFY(listen(*server));
    std::vector<std::unique_ptr<RenderClient>> clients;
    for (int i = 0; i < 3; ++i) {
        clients.push_back(std::make_unique<RenderClient>(socketPath()));
        QTRY_VERIFY(clients.back()->connected());
        clients.back()->send(RenderClient::request(QStringLiteral("hold%1.pes").arg(i), QByteArray::number(i)));
    }
    QTRY_COMPARE(m_renderer->started.load(), 2);
    // The third waits in the pool's queue, and waiting does not count
    // against the render limit: only running renders are watched.
    QTest::qWait(300);
    QCOMPARE(m_renderer->started.load(), 2);
    m_renderer->release.release(2);
    // The third can start only when a thread is free, so its start shows that a finished render
    // hands its place on.
    QTRY_COMPARE(m_renderer->started.load(), 3);
    QTest::qWait(300);
    QVERIFY(m_exitCodes.isEmpty());
    m_renderer->release.release(1);
    for (auto &client : clients) {
        QTRY_VERIFY(client->closed());
        QCOMPARE(client->status(), 0);
    }
    QCOMPARE(m_renderer->mostAtOnce.load(), 2);
}

void TestRenderServer::storesOnlyNewPreviewsWithOwnColours_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("existing");
    QTest::addColumn<bool>("stored");
    QTest::newRow("own colours: stored") << "rose.pes" << QByteArray() << true;
    QTest::newRow("made-up colours: answered, not stored") << "madeup.dst" << QByteArray() << false;
    QTest::newRow("existing preview is left alone") << "rose.pes" << QByteArray("older preview") << false;
}

void TestRenderServer::storesOnlyNewPreviewsWithOwnColours()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, existing);
    QFETCH(bool, stored);
    // A preview is named after the MD5 of the design's bytes, not after its file name.
    const QString previewPath = previewsFolder() + QString::fromLatin1(md5("design").toHex()) + QStringLiteral(".png");
    // Not a PNG, so a server that wrote over the file would be noticed in the comparison at the
    // end.
    if (!existing.isEmpty())
        m_tree->file("data/previews/" + QFileInfo(previewPath).fileName(), existing);

    auto server = makeServer();
    QVERIFY(listen(*server));
    RenderClient client(socketPath());
    QTRY_VERIFY(client.connected());
    client.send(RenderClient::request(name, "design"));
    QTRY_VERIFY(client.closed());
    QCOMPARE(client.status(), 0);
    server.reset(); // waits for the disk writer's queue

    QImage written;
    if (stored) {
        QVERIFY(written.load(previewPath, "png"));
        QCOMPARE(written.convertToFormat(QImage::Format_ARGB32), FakeRenderer::image());
        // The PNG the client got, not encoded a second time.
        QFile file(previewPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), client.png());
    } else if (!existing.isEmpty()) {
        QFile file(previewPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), existing);
    } else {
        QVERIFY(!QFile::exists(previewPath));
    }
}

void TestRenderServer::budgetIsMeasuredOnceAndCounted()
{
    // Only "*.png" files directly in the folder count.
    m_tree->file("data/previews/filler.PNG", 1000).file("data/previews/notes.txt", 5000).file("data/previews/sub/x.png", 5000);
    auto server = makeServer();
    server->previewsFolderBudget = 1001;
    QVERIFY(listen(*server));

    // The checks return from this lambda, not from the test, which is why it has no return value.
    // The client is gone after each call.
    const auto request = [&](const QByteArray &data) {
        RenderClient client(socketPath());
        QTRY_VERIFY(client.connected());
        client.send(RenderClient::request(QStringLiteral("rose.pes"), data));
        QTRY_VERIFY(client.closed());
        QCOMPARE(client.status(), 0);
    };
    // 1000 of 1001 bytes are in use, so this one is stored although it takes the total past the
    // budget: the check looks at what is there before the write.
    request("first");
    // The folder shrinks, but the helper believes its own count.
    QFile::remove(m_tree->path("data/previews/filler.PNG"));
    // By the server's count the budget is now used up. Measured again, the folder would hold just
    // the first small preview, and this one would be stored too.
    request("second");
    server.reset();
    QVERIFY(QFile::exists(previewsFolder() + QString::fromLatin1(md5("first").toHex()) + ".png"));
    QVERIFY(!QFile::exists(previewsFolder() + QString::fromLatin1(md5("second").toHex()) + ".png"));
}

void TestRenderServer::clientGoneDuringRenderStillStores()
{
    auto server = makeServer();
    QVERIFY(listen(*server));
    {
        RenderClient client(socketPath());
        QTRY_VERIFY(client.connected());
        client.send(RenderClient::request(QStringLiteral("hold.pes"), "gone"));
        QTRY_COMPARE(m_renderer->started.load(), 1);
    }
    // The client went with its scope. The wait lets the server notice that before the render ends,
    // so the result comes back to a connection that is gone.
    QTest::qWait(50);
    m_renderer->release.release();
    QTRY_VERIFY(QFile::exists(previewsFolder() + QString::fromLatin1(md5("gone").toHex()) + ".png"));
}

void TestRenderServer::stalledClientDoesNotBlockOthers()
{
    auto server = makeServer();
    QVERIFY(listen(*server));
    RenderClient stalled(socketPath());
    QTRY_VERIFY(stalled.connected());
    // Twelve bytes break off inside the request, so the server has to keep this connection open
    // and wait.
    stalled.send(RenderClient::request(QStringLiteral("rose.pes"), "0123456789").left(12));

    RenderClient other(socketPath());
    QTRY_VERIFY(other.connected());
    other.send(RenderClient::request(QStringLiteral("rose.pes"), "abc"));
    QTRY_VERIFY(other.closed());
    QCOMPARE(other.status(), 0);
    // Still open: the other client was served beside it, not because the stalled one had been
    // dropped.
    QVERIFY(!stalled.closed());
}

void TestRenderServer::stalledRequestIsDroppedAndServerIdlesOut_data()
{
    QTest::addColumn<QByteArray>("sent");
    const QByteArray request = RenderClient::request(QStringLiteral("rose.pes"), QByteArray(100, 'x'));
    QTest::newRow("nothing at all") << QByteArray();
    QTest::newRow("half a header") << request.left(3);
    // The data is 100 bytes long, so 50 are missing and the server already knows the full size it
    // waits for.
    QTest::newRow("header and half the data") << request.left(request.size() - 50);
}

// A client that stops half-way used to hold its buffer and keep the helper
// from its idle exit for ever.
void TestRenderServer::stalledRequestIsDroppedAndServerIdlesOut()
{
    QFETCH(QByteArray, sent);
    auto server = makeServer();
    // The connection goes after 200 ms of silence, and the 300 ms of idleness can end the server
    // only after that. Both are far below the time QTRY allows.
    server->requestSilenceLimitMs = 200;
    server->idleLimitMs = 300;
    QSignalSpy exits(server.get(), &RenderServer::exitRequested);
    QVERIFY(listen(*server));
    RenderClient stalled(socketPath());
    QTRY_VERIFY(stalled.connected());
    if (!sent.isEmpty())
        stalled.send(sent);

    QTRY_VERIFY(stalled.closed());
    // A dropped request gets no reply, unlike a refused one, so the client just sees the
    // connection close.
    QVERIFY(stalled.received().isEmpty());
    QVERIFY2(logText().contains(QLatin1String("dropped: request silent for 200 ms")), qPrintable(logText()));
    QCOMPARE(server->heldRequestBytes(), qint64(0));
    QTRY_COMPARE(exits.size(), 1);
    QVERIFY(logText().contains(QLatin1String("idle exit")));
    QVERIFY(m_renderer->names.isEmpty());
}

void TestRenderServer::drippingRequestIsDroppedAtItsTimeLimit()
{
    auto server = makeServer();
    server->requestSilenceLimitMs = 300;
    server->requestTimeLimitMs = 600;
    QVERIFY(listen(*server));
    const QByteArray request = RenderClient::request(QStringLiteral("rose.pes"), QByteArray(100, 'x'));
    RenderClient dripping(socketPath());
    QTRY_VERIFY(dripping.connected());
    // A byte every 100 ms never reaches the 300 ms of silence, so only the limit of 600 ms on the
    // whole request can end it. Sending all of it would take more than 10 s, long past that limit.
    for (qsizetype at = 0; at < request.size() && !dripping.closed(); ++at) {
        dripping.send(request.mid(at, 1));
        QTest::qWait(100);
    }
    QVERIFY(dripping.closed());
    QVERIFY(logText().contains(QLatin1String("dropped: request not complete within 600 ms")));
    QVERIFY(m_renderer->names.isEmpty());
}

// Each request holds its whole size from its header on, until its render
// ends; one that would pass the bound is dropped, and later ones are served
// once memory is free again.
void TestRenderServer::requestMemoryStaysWithinTheBound()
{
    const QByteArray design(100000, 'd');
    const QByteArray arriving = RenderClient::request(QStringLiteral("slow.pes"), design);
    const QByteArray rendering = RenderClient::request(QStringLiteral("hold.pes"), design);
    auto server = makeServer();
    // Room for two requests and 1000 bytes to spare, so a third of 100000 bytes cannot fit. The
    // two sizes are equal, as both names have eight characters.
    server->requestMemoryBound = arriving.size() + rendering.size() + 1000;
    QVERIFY(listen(*server));

    RenderClient slow(socketPath());
    QTRY_VERIFY(slow.connected());
    slow.send(arriving.left(20000));
    // 20000 bytes were sent, but the full size is counted. Counting just what has arrived would
    // let many started requests outgrow the bound together later on.
    QTRY_COMPARE(server->heldRequestBytes(), qint64(arriving.size()));
    RenderClient held(socketPath());
    QTRY_VERIFY(held.connected());
    held.send(rendering);
    QTRY_COMPARE(m_renderer->started.load(), 1);
    QCOMPARE(server->heldRequestBytes(), qint64(arriving.size() + rendering.size()));

    RenderClient over(socketPath());
    QTRY_VERIFY(over.connected());
    // 30 bytes reach far enough for the server to learn the announced size, and it drops the
    // request without waiting for the data.
    over.send(RenderClient::request(QStringLiteral("over.pes"), design).left(30));
    QTRY_VERIFY(over.closed());
    QVERIFY(over.received().isEmpty());
    QVERIFY2(logText().contains(QStringLiteral("refused: request memory bound of %1 bytes reached")
                                    .arg(server->requestMemoryBound)),
             qPrintable(logText()));
    // The dropped request must leave nothing behind in the count, or the bound would shrink with
    // each one.
    QCOMPARE(server->heldRequestBytes(), qint64(arriving.size() + rendering.size()));

    m_renderer->release.release();
    QTRY_VERIFY(held.closed());
    QCOMPARE(held.status(), 0);
    // The finished render gave back its share, and the request still arriving keeps its own. That
    // leaves room for the next request, which is as large as the others.
    QCOMPARE(server->heldRequestBytes(), qint64(arriving.size()));
    RenderClient next(socketPath());
    QTRY_VERIFY(next.connected());
    next.send(RenderClient::request(QStringLiteral("next.pes"), design));
    QTRY_VERIFY(next.closed());
    QCOMPARE(next.status(), 0);
    QVERIFY(!slow.closed());
}

void TestRenderServer::connectionsOverTheCountAreRefused()
{
    auto server = makeServer();
    server->maxConnections = 2;
    QVERIFY(listen(*server));
    auto first = std::make_unique<RenderClient>(socketPath());
    RenderClient second(socketPath());
    QTRY_VERIFY(first->connected() && second.connected());
    QTest::qWait(50); // both are taken by the server
    // The system completes the connection before the server looks at it, so a refusal shows as a
    // close, not as a failed connect.
    RenderClient third(socketPath());
    QTRY_VERIFY(third.closed());
    QVERIFY(logText().contains(QLatin1String("refused: more than 2 connections")));

    // Frees one of the two places. The wait lets the server see the close, as otherwise the fourth
    // client could be counted as one too many.
    first.reset();
    QTest::qWait(50);
    RenderClient fourth(socketPath());
    QTRY_VERIFY(fourth.connected());
    fourth.send(RenderClient::request(QStringLiteral("rose.pes"), "abc"));
    QTRY_VERIFY(fourth.closed());
    QCOMPARE(fourth.status(), 0);
}

// Clients whose replies are larger than the socket's buffer and who never
// read them used to hold their connections for ever: with the count full,
// everyone else was refused, and the helper never went idle.
void TestRenderServer::repliesNotTakenAreDroppedAtTheirLimit()
{
    auto server = makeServer();
    // None is dropped before the limit is lowered below, however long busy
    // cores take to make the 64 replies.
    server->replyWriteLimitMs = 10 * 60 * 1000;
    QSignalSpy exits(server.get(), &RenderServer::exitRequested);
    QVERIFY(listen(*server));
    std::vector<std::unique_ptr<RawClient>> unread;
    for (int i = 0; i < server->maxConnections; ++i) {
        unread.push_back(std::make_unique<RawClient>(socketPath()));
        // The names contain "large" but do not start with "hold": these renders finish by
        // themselves and give replies too big for the socket, which RawClient leaves unread.
        QVERIFY(unread.back()->send(RenderClient::request(QStringLiteral("large%1.pes").arg(i), QByteArray::number(i))));
    }
    QTRY_COMPARE_WITH_TIMEOUT(m_renderer->started.load(), server->maxConnections, 60000);
    // One more than the allowed count. It is closed without a reply while the others hold their
    // places.
    RenderClient refused(socketPath());
    // The server encodes 64 large replies meanwhile, slow under a sanitizer.
    QTRY_VERIFY_WITH_TIMEOUT(refused.closed(), 60000);
    QVERIFY(refused.received().isEmpty());

    // A short limit from here on, so that the test need not wait for the usual 10 s.
    server->replyWriteLimitMs = 300;
    const QString dropped = QStringLiteral("dropped: reply not taken within 300 ms");
    QTRY_COMPARE_WITH_TIMEOUT(logText().count(dropped), server->maxConnections, 60000);
    // Served while the others still hold their sockets, unread.
    RenderClient good(socketPath());
    QTRY_VERIFY_WITH_TIMEOUT(good.connected(), 60000);
    good.send(RenderClient::request(QStringLiteral("rose.pes"), "abc"));
    QTRY_VERIFY_WITH_TIMEOUT(good.closed(), 60000);
    QCOMPARE(good.status(), 0);
    for (auto &client : unread) {
        QVERIFY(client->readToEnd());
        // A full reply is 6 bytes (version, status, four bytes of length) and the PNG. Less than
        // that shows the reply was cut off, not delivered late.
        QVERIFY(client->received.size() < 6 + encodePng(FakeRenderer::largeImage()).size());
    }
    // Nothing is left to keep the helper from its idle exit.
    server->idleLimitMs = 100;
    server->checkIdle();
    QTRY_COMPARE(exits.size(), 1);
}

void TestRenderServer::halfClosedClientGetsItsReply_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("status");
    QTest::newRow("rendered after the half-close") << "hold.pes" << 0;
    QTest::newRow("large reply rendered after the half-close") << "hold-large.pes" << 0;
    QTest::newRow("refused") << "notes.txt" << 1;
}

// A client may shut down its sending side once its request is out, and
// still read the reply.
void TestRenderServer::halfClosedClientGetsItsReply()
{
    QFETCH(QString, name);
    QFETCH(int, status);
    auto server = makeServer();
    QVERIFY(listen(*server));
    RawClient client(socketPath());
    QVERIFY(client.send(RenderClient::request(name, "design")));
    client.shutdownSending();
    QTest::qWait(100); // the server sees the half-close while it renders
    // For the refused row there is no render to release, and the permit stays unused.
    m_renderer->release.release();
    // Polled because the large reply does not fit the socket at once: each call empties it and
    // lets the server write the next part.
    QTRY_VERIFY(client.readToEnd());
    QCOMPARE(replyStatus(client.received), status);
    if (status == 0) {
        QImage decoded;
        QVERIFY(decoded.loadFromData(replyPng(client.received), "png"));
        QCOMPARE(decoded.convertToFormat(QImage::Format_ARGB32),
                 (name.contains(QLatin1String("large")) ? FakeRenderer::largeImage() : FakeRenderer::image())
                     .convertToFormat(QImage::Format_ARGB32));
    } else {
        QCOMPARE(client.received, refusedReply(status));
    }
}

// Two designs over the size render one after the other; a small one behind
// them takes the other thread meanwhile.
void TestRenderServer::largeDesignsRenderOneAtATime()
{
    auto server = makeServer();
    // 600 bytes are over this limit; 500 bytes are exactly at it and so not over.
    server->largeDesignBytes = 500;
    QVERIFY(listen(*server));
    const QList<QPair<QString, int>> designs = {
        {QStringLiteral("hold-large1.pes"), 600}, {QStringLiteral("hold-large2.pes"), 600},
        {QStringLiteral("hold-small1.pes"), 100}, {QStringLiteral("hold-small2.pes"), 500}};
    std::vector<std::unique_ptr<RenderClient>> clients;
    for (const auto &[name, size] : designs) {
        clients.push_back(std::make_unique<RenderClient>(socketPath()));
        QTRY_VERIFY(clients.back()->connected());
        const int startedBefore = m_renderer->started.load();
        // Waiting until a request is seen before sending the next one fixes the order of the
        // queue. Without that, the small design could arrive before the second large one and the
        // test would show nothing.
        const qint64 heldBefore = server->heldRequestBytes();
        clients.back()->send(RenderClient::request(name, QByteArray(size, 'd')));
        // Taken in this order.
        QTRY_VERIFY(server->heldRequestBytes() > heldBefore || m_renderer->started.load() > startedBefore);
    }
    QTRY_COMPARE(m_renderer->started.load(), 2);
    // Time for a third render to start by mistake. Both threads are taken, by one large and one
    // small design.
    QTest::qWait(100);
    QCOMPARE(m_renderer->started.load(), 2);
    QStringList running = m_renderer->names;
    // The two renders run on different threads and may have recorded their names in either order.
    running.sort();
    QCOMPARE(running, (QStringList{QStringLiteral("hold-large1.pes"), QStringLiteral("hold-small1.pes")}));

    // One permit for each design, those still queued included, so that the rest run through
    // without another release.
    m_renderer->release.release(4);
    for (auto &client : clients) {
        QTRY_VERIFY(client->closed());
        QCOMPARE(client->status(), 0);
    }
    QCOMPARE(m_renderer->mostLargeAtOnce.load(), 1);
}

void TestRenderServer::watchdogQuarantinesLongestRender()
{
    auto server = makeServer();
    server->renderLimitMs = 300;
    QVERIFY(listen(*server));
    RenderClient first(socketPath());
    QTRY_VERIFY(first.connected());
    first.send(RenderClient::request(QStringLiteral("hold-first.pes"), "first design"));
    QTRY_COMPARE(m_renderer->started.load(), 1);
    // Puts the second render about 150 ms behind: when the first reaches 300 ms, the second is
    // about half-way and must not be the one blamed.
    QTest::qWait(150);
    RenderClient second(socketPath());
    QTRY_VERIFY(second.connected());
    second.send(RenderClient::request(QStringLiteral("hold-second.dst"), "second design"));
    QTRY_COMPARE(m_renderer->started.load(), 2);

    // Comes through the exit handler, not the signal: a render that hangs cannot be waited for.
    // Code 3 sets this end apart from the orderly ones, which use 0.
    QTRY_COMPARE_WITH_TIMEOUT(m_exitCodes, QList<int>{3}, 5000);
    const QString first8 = QString::fromLatin1(md5("first design").left(4).toHex());
    QVERIFY2(logText().contains("watchdog: render of .pes " + first8 + " exceeded 300 ms, quarantining and exiting"),
             qPrintable(logText()));

    // Read back through a fresh load of the store, as another process would.
    QuarantineList::instance().reload();
    const QList<QuarantineList::Entry> entries = QuarantineList::instance().entries();
    QCOMPARE(entries.size(), 1);
    // The list keeps the full digest, while the log line has its first eight digits.
    QCOMPARE(entries.first().hash, QString::fromLatin1(md5("first design").toHex()));
    QCOMPARE(entries.first().path, QStringLiteral("hold-first.pes"));
    // The length of "first design". A client sends no file times, so the time checked below is
    // about the moment of quarantine.
    QCOMPARE(entries.first().size, qint64(12));
    QVERIFY(qAbs(entries.first().mtime - QDateTime::currentSecsSinceEpoch()) < 60);

    // The watchdog stops after ending the process.
    QTest::qWait(1200);
    QCOMPARE(m_exitCodes, QList<int>{3});
    // Lets both renders end, so that destroying the server need not wait out the rest of their 10
    // s.
    m_renderer->release.release(2);
}

void TestRenderServer::idleExitReleasesTheName()
{
    auto server = makeServer();
    server->idleLimitMs = 100;
    QSignalSpy exits(server.get(), &RenderServer::exitRequested);
    QVERIFY(listen(*server));
    QTRY_COMPARE(exits.size(), 1);
    // The first argument of the first signal, which is the exit code.
    QCOMPARE(exits.first().first().toInt(), 0);
    QVERIFY(logText().contains(QLatin1String("idle exit")));

    // The old server object still exists here, so the name must have been given up at the exit and
    // not in the destructor.
    auto next = makeServer(QStringLiteral("next.log"));
    QVERIFY(listen(*next));
}

void TestRenderServer::versionMismatchEndsOnceIdle()
{
    auto server = makeServer();
    QSignalSpy exits(server.get(), &RenderServer::exitRequested);
    QVERIFY(listen(*server));
    RenderClient busy(socketPath());
    QVERIFY(holdOneRender(busy));

    RenderClient mismatch(socketPath());
    QTRY_VERIFY(mismatch.connected());
    mismatch.send(QByteArray(1, '\2'));
    QTRY_VERIFY(mismatch.closed());
    QCOMPARE(mismatch.status(), 4);
    QTest::qWait(100);
    // The mismatch alone must not end the server: a render for another client is under way. The
    // end comes once that client has its reply.
    QCOMPARE(exits.size(), 0); // the running job still needs its reply

    m_renderer->release.release();
    QTRY_VERIFY(busy.closed());
    QCOMPARE(busy.status(), 0);
    QTRY_COMPARE(exits.size(), 1);
    QCOMPARE(exits.first().first().toInt(), 0);
}

void TestRenderServer::unreachableServerEndsOnceIdle_data()
{
    QTest::addColumn<bool>("wholeFolder");
    QTest::addColumn<bool>("madeAnew");
    QTest::addColumn<bool>("byIdleExit");
    QTest::newRow("socket file removed") << false << false << false;
    QTest::newRow("folder removed") << true << false << false;
    QTest::newRow("folder made anew by the next helper") << true << true << false;
    // Gone before the check saw it: the idle exit leaves the names alone too.
    QTest::newRow("idle exit after the folder was made anew") << true << true << true;
}

void TestRenderServer::unreachableServerEndsOnceIdle()
{
    QFETCH(bool, wholeFolder);
    QFETCH(bool, madeAnew);
    QFETCH(bool, byIdleExit);
    auto server = makeServer();
    // In each row one of the two timers is set to ten minutes, out of the test's reach, so that
    // the exit can come from the other one alone.
    server->socketCheckMs = byIdleExit ? 600000 : 50;
    server->idleLimitMs = byIdleExit ? 100 : 600000;
    QSignalSpy exits(server.get(), &RenderServer::exitRequested);
    QVERIFY(listen(*server));
    RenderClient busy(socketPath());
    QVERIFY(holdOneRender(busy));

    // The folder holds the server's names, so removing it takes more than the socket file. The
    // connection already made outlives both kinds of removal, and the busy client can still get
    // its reply.
    if (wholeFolder)
        QVERIFY(QDir(QFileInfo(socketPath()).path()).removeRecursively());
    else
        QVERIFY(QFile::remove(socketPath()));
    std::unique_ptr<RenderServer> next;
    if (madeAnew) {
        next = makeServer(QStringLiteral("next.log"));
        QVERIFY(listen(*next));
    }
    // Several rounds of the 50 ms check, or three times the idle limit, pass while the render is
    // held.
    QTest::qWait(300);
    QVERIFY(m_exitCodes.isEmpty()); // the running render still owes its reply

    m_renderer->release.release();
    QTRY_VERIFY(busy.closed());
    QCOMPARE(busy.status(), 0);
    // The unreachable server ends through the exit handler with code 0 and sends no signal. The
    // handlers of both servers write to this list, so a single entry also shows that the next one
    // did not end.
    QTRY_COMPARE(m_exitCodes, QList<int>{0});
    QCOMPARE(exits.size(), 0);
    if (madeAnew) {
        // The next helper keeps its socket and its lock.
        RenderClient client(socketPath());
        QTRY_VERIFY(client.connected());
        client.send(RenderClient::request(QStringLiteral("ok.pes"), "x"));
        QTRY_VERIFY(client.closed());
        QCOMPARE(client.status(), 0);
        // The old server is gone as far as users can tell, but the name has to stay with the next
        // one: a third server is turned away, which it would not be if the old one had taken the
        // lock file with it.
        QCOMPARE(makeServer(QStringLiteral("third.log"))->listen(m_pipeName), RenderServer::ListenResult::NameTaken);
    }
}

void TestRenderServer::secondServerOnSameNameIsRefusedSilently()
{
    auto first = makeServer();
    QVERIFY(listen(*first));
    auto second = makeServer(QStringLiteral("second.log"));
    QVERIFY(!listen(*second));
    // The loser must leave no trace, so its log may not even be created; the name has to be
    // claimed before the first line is written.
    QVERIFY(!QFile::exists(m_tree->path("second.log")));

    // The first one still serves.
    RenderClient client(socketPath());
    QTRY_VERIFY(client.connected());
    client.send(RenderClient::request(QStringLiteral("rose.pes"), "x"));
    QTRY_VERIFY(client.closed());
    QCOMPARE(client.status(), 0);
}

void TestRenderServer::shutdownRequestStopsOnce()
{
    auto server = makeServer();
    QSignalSpy exits(server.get(), &RenderServer::exitRequested);
    QVERIFY(listen(*server));
    // Called twice because a shutdown can be announced more than once; the second call must bring
    // neither another signal nor another log line.
    server->onShutdownRequested();
    server->onShutdownRequested();
    QCOMPARE(exits.size(), 1);
    QCOMPARE(logText().count(QLatin1String("shutdown requested")), 1);
    // After the shutdown a new client gets no reply, whether its connection fails or is closed.
    RenderClient late(socketPath());
    QTRY_VERIFY(late.closed());
    QVERIFY(late.received().isEmpty());
}

void TestRenderServer::shutdownMessages_data()
{
    QTest::addColumn<Platform::ShutdownMessage>("message");
    QTest::addColumn<bool>("shutdown");
    QTest::addColumn<bool>("sessionMayEnd");
    // Needs no server: the reaction depends on the message alone. Asking whether the session may
    // end is answered with yes but does not shut down yet, since the end can still be cancelled;
    // the shutdown comes with the message that it does end.
    QTest::newRow("close request") << Platform::ShutdownMessage::Close << true << false;
    QTest::newRow("session ends") << Platform::ShutdownMessage::EndSession << true << false;
    QTest::newRow("may the session end") << Platform::ShutdownMessage::QueryEndSession << false << true;
    QTest::newRow("session end cancelled") << Platform::ShutdownMessage::EndSessionCancelled << false << false;
}

void TestRenderServer::shutdownMessages()
{
    QFETCH(Platform::ShutdownMessage, message);
    QFETCH(bool, shutdown);
    QFETCH(bool, sessionMayEnd);
    const ShutdownReaction reaction = reactToShutdownMessage(message);
    QCOMPARE(reaction.shutdown, shutdown);
    QCOMPARE(reaction.sessionMayEnd, sessionMayEnd);
}

// Runs the tests with a QCoreApplication, so no display is needed; QImage works without one. The
// include after it is needed because a class with Q_OBJECT is defined in this source file and not
// in a header.
QTEST_GUILESS_MAIN(TestRenderServer)
#include "tst_renderserver.moc"
