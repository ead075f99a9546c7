/*
 * Runs the uploader against a loopback HTTP server, or a subclass that records requests, and
 * checks the bytes sent, the files skipped, the handling of replies and the choice of address.
 * Cases that upload hand a heap-allocated uploader to runToEnd(), which starts it and waits until
 * it has deleted itself. Anything wanted from the uploader must therefore be copied while it emits
 * finished. The address comes from an environment variable or a setting, and both are cleared
 * after each case so that the next one starts from the built-in address.
 */
#include "framework/core/gsettings.h"
#include "previews/rendercrashuploader.h"
#include "tests/support/loopbackhttpserver.h"
#include "tests/support/recordinglogsink.h"
#include "tests/support/settingssandbox.h"
#include "tests/support/temporarytree.h"

#include <QNetworkRequest>
#include <QPointer>
#include <QtTest>

#include <memory>

namespace {

// Keeps the requests instead of sending them, and goes on at once.
class RecordingUploader : public RenderCrashUploader
{
public:
    using RenderCrashUploader::RenderCrashUploader;
    // Entry i here belongs to entry i of bodies; both lists go away with the uploader.
    QList<QNetworkRequest> requests;
    QList<QByteArray> bodies;

protected:
    void sendRequest(const QNetworkRequest &request, const QByteArray &body) override
    {
        requests.append(request);
        bodies.append(body);
        // No reply will arrive to move the run along, so the override asks for the next file
        // itself. The zero timer does that from the event loop instead of nesting the call inside
        // the current one.
        QTimer::singleShot(0, this, &RenderCrashUploader::uploadNext);
    }
};

// Skips the 9 characters of "boundary=" and takes all that follows, so the boundary must be the
// last parameter. An empty header gives an empty result, which then fails the UUID check.
QByteArray boundaryOf(const QByteArray &contentType)
{
    return contentType.mid(contentType.indexOf("boundary=") + 9);
}

} // namespace

class TestRenderCrashUploader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void multipartBody_data();
    void multipartBody();
    void requestsOnTheWire();
    void replies_data();
    void replies();
    void stalledServerFailsAfterTransferTimeout();
    void requestSettingsAndSizeLimit();
    void nothingToSendFinishesAtOnce();
    void addressIsReadForEveryFile();
    void uploadAddress_data();
    void uploadAddress();

private:
    // Runs the uploader until it finishes; false when it does not.
    static bool runToEnd(RenderCrashUploader *uploader);

    // Created before the first case and kept until the test object goes, so it spans every use of
    // GSettings here.
    std::unique_ptr<SettingsSandbox> m_settings;
};

// The maker's service when neither the variable nor the settings name one.
const QString BuiltInAddress = QStringLiteral("https://services.hemloom.example/api/hemloom/render-crash-file");

void TestRenderCrashUploader::initTestCase()
{
    m_settings = std::make_unique<SettingsSandbox>();
}

// QtTest calls this after every data row too, so a variable or setting made by one row cannot
// reach the next.
void TestRenderCrashUploader::cleanup()
{
    qunsetenv("VLM_RENDER_CRASH_UPLOAD_URL");
    GSettings().remove(QStringLiteral("services"));
}

// The uploader must be on the heap, and the caller's pointer must not be used after a true result,
// since the object is gone by then.
bool TestRenderCrashUploader::runToEnd(RenderCrashUploader *uploader)
{
    QPointer<RenderCrashUploader> alive(uploader);
    // Connected before start(), so a finished signal emitted from inside start() is counted as
    // well.
    QSignalSpy finished(uploader, &RenderCrashUploader::finished);
    uploader->start();
    // Ten seconds is shorter than the default transfer timeout of 60000 ms, so a case with a
    // silent server has to shorten that timeout to pass.
    QDeadlineTimer deadline(10000);
    while (alive && !deadline.hasExpired())
        QTest::qWait(5);
    // Asks for exactly one finished signal and for the deletion; the spy keeps its record after
    // the sender is destroyed.
    return finished.size() == 1 && !alive;
}

void TestRenderCrashUploader::multipartBody_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("quotedName");

    QTest::newRow("plain name") << "Rose 2.pes" << QByteArray("Rose 2.pes");
    // Without the C++ escapes, a"b\c.pes becomes a\"b\\c.pes: 9 characters turn into 11.
    QTest::newRow("quote and backslash get a backslash") << "a\"b\\c.pes" << QByteArray("a\\\"b\\\\c.pes");
    // A line break inside the name would end the Content-Disposition line too early.
    QTest::newRow("line breaks are dropped") << "x\r\ny\n.pes" << QByteArray("xy.pes");
    QTest::newRow("non-ASCII in UTF-8") << QString::fromUtf8("Blüte.pes") << QByteArray("Bl\xc3\xbcte.pes");
}

void TestRenderCrashUploader::multipartBody()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, quotedName);
    // The 7 content bytes start with a NUL, hence the explicit length, and contain the delimiter
    // text "--B" after a line break. They have to appear in the body unchanged.
    const RenderCrashUploader::Multipart multipart = RenderCrashUploader::multipartBody(
        fileName, QByteArray("\x00\r\n--B\xff", 7), QStringLiteral("2.4.0"), QStringLiteral("Debian 12"), "B");
    QCOMPARE(multipart.contentType, QByteArray("multipart/form-data; boundary=B"));
    // Adjacent literals are joined before any + is applied, so this is one long text with only the
    // quoted name and the content inserted. The order of the three parts is part of what is
    // compared.
    QCOMPARE(multipart.body, "--B\r\n"
                             "Content-Disposition: form-data; name=\"appVersion\"\r\n\r\n"
                             "2.4.0\r\n"
                             "--B\r\n"
                             "Content-Disposition: form-data; name=\"os\"\r\n\r\n"
                             "Debian 12\r\n"
                             "--B\r\n"
                             "Content-Disposition: form-data; name=\"file\"; filename=\""
                                 + quotedName + "\"\r\n"
                             "Content-Type: application/octet-stream\r\n\r\n"
                             + QByteArray("\x00\r\n--B\xff", 7) + "\r\n"
                             "--B--\r\n");
}

void TestRenderCrashUploader::requestsOnTheWire()
{
    TemporaryTree tree;
    tree.file("d/rose.pes", QByteArray("rose bytes")).file("d/tulip.dst", QByteArray("tulip\r\nbytes"));
    // The target exists and can be read; the entry must be skipped because it is a link.
    tree.file("outside/secret.txt", QByteArray("not a culprit")).link("d/link.pes", tree.path("outside/secret.txt"));
    LoopbackHttpServer server;
    qputenv("VLM_RENDER_CRASH_UPLOAD_URL", server.url("/api/hemloom/render-crash-file").toEncoded());
    RecordingLogSink log;

    // The two files to be skipped stand between the two good ones, so the run has to go on past
    // both to reach tulip.dst.
    auto *uploader = new RenderCrashUploader({tree.path("d/rose.pes"), tree.path("d/gone.pes"), tree.path("d/link.pes"),
                                              tree.path("d/tulip.dst")},
                                             "2.4.0", "Debian GNU/Linux 12");
    QVERIFY(runToEnd(uploader));

    const QList<LoopbackHttpServer::Request> requests = server.requests();
    QCOMPARE(requests.size(), 2);
    const QList<QByteArray> names{"rose.pes", "tulip.dst"};
    const QList<QByteArray> contents{"rose bytes", "tulip\r\nbytes"};
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(requests[i].method, QByteArray("POST"));
        QCOMPARE(requests[i].path, QByteArray("/api/hemloom/render-crash-file"));
        const QByteArray boundary = boundaryOf(requests[i].headers.value("content-type"));
        // fromString() gives a null UUID for text that is not one. The length of 36 means a UUID
        // without braces, which would make it 38.
        QVERIFY(!QUuid::fromString(QString::fromLatin1(boundary)).isNull());
        QCOMPARE(boundary.size(), 36);
        QCOMPARE(requests[i].headers.value("content-type"), "multipart/form-data; boundary=" + boundary);
        // The boundary differs from run to run, so the expected body is built with the one
        // received; the layout itself is checked in multipartBody().
        QCOMPARE(requests[i].body, RenderCrashUploader::multipartBody(QString::fromLatin1(names[i]), contents[i], "2.4.0",
                                                                      "Debian GNU/Linux 12", boundary)
                                       .body);
    }
    QVERIFY(boundaryOf(requests[0].headers.value("content-type")) != boundaryOf(requests[1].headers.value("content-type")));
    // The missing file and the link give different messages, in the order of the file list.
    QCOMPARE(log.messages("RenderCrashUploader"),
             (QStringList{"skipping missing or oversize file: \"" + tree.path("d/gone.pes") + "\"",
                          "skipping unreadable file: \"" + tree.path("d/link.pes") + "\""}));
}

void TestRenderCrashUploader::replies_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("accepted");

    // A reply is a success only with status 200 and a body that, once trimmed, is empty or exactly
    // "OK". The last row shows that "OK" does not make up for status 500.
    QTest::newRow("empty body") << 200 << QByteArray() << true;
    QTest::newRow("OK within white space") << 200 << QByteArray(" \r\nOK\n ") << true;
    QTest::newRow("ok in small letters") << 200 << QByteArray("ok") << false;
    QTest::newRow("other text") << 200 << QByteArray("queued") << false;
    QTest::newRow("server error") << 500 << QByteArray("OK") << false;
}

void TestRenderCrashUploader::replies()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    TemporaryTree tree;
    tree.file("a.pes", 10).file("b.pes", 20);
    LoopbackHttpServer server;
    server.setReplies({{status, body, false}});
    qputenv("VLM_RENDER_CRASH_UPLOAD_URL", server.url("/up").toEncoded());
    RecordingLogSink log;

    QVERIFY(runToEnd(new RenderCrashUploader({tree.path("a.pes"), tree.path("b.pes")}, "1", "os")));
    // A failed file is not sent again, and the next one still goes.
    QCOMPARE(server.requests().size(), 2);
    const QStringList warnings = log.messages("RenderCrashUploader");
    // Compares with the row's "accepted" column: no warning at all means the upload was taken.
    QTEST(warnings.isEmpty(), "accepted");
    for (const QString &warning : warnings)
        QVERIFY2(warning.startsWith("upload failed: \"") && warning.endsWith("\"" + QString::fromUtf8(body.trimmed()) + "\""),
                 qPrintable(warning));
}

void TestRenderCrashUploader::stalledServerFailsAfterTransferTimeout()
{
    TemporaryTree tree;
    tree.file("a.pes", 10).file("b.pes", 10);
    LoopbackHttpServer server;
    // The true in the first entry leaves that request without an answer; the second gets a normal
    // "OK".
    server.setReplies({{200, {}, true}, {200, "OK", false}});
    qputenv("VLM_RENDER_CRASH_UPLOAD_URL", server.url("/up").toEncoded());
    RecordingLogSink log;

    auto *uploader = new RenderCrashUploader({tree.path("a.pes"), tree.path("b.pes")}, "1", "os");
    // Only the upload the server leaves unanswered gets the short wait: on a
    // busy machine the answered one can be still for longer than that.
    uploader->setTransferTimeout(1000);
    // The first request has already gone out with 1000 ms, so the change affects only the second.
    // With the uploader as context, the connection ends when it is deleted.
    connect(&server, &LoopbackHttpServer::requestReceived, uploader, [uploader] {
        uploader->setTransferTimeout(RenderCrashUploader::defaultTransferTimeoutMilliseconds);
    });
    QVERIFY(runToEnd(uploader));
    QCOMPARE(server.requests().size(), 2);
    // One warning for two requests: a.pes timed out, and b.pes was still sent and accepted.
    QCOMPARE(log.messages("RenderCrashUploader").size(), 1);
    QVERIFY(log.messages("RenderCrashUploader").first().startsWith("upload failed:"));
}

void TestRenderCrashUploader::requestSettingsAndSizeLimit()
{
    TemporaryTree tree;
    tree.file("limit.pes").file("over.pes");
    QFile limit(tree.path("limit.pes")), over(tree.path("over.pes"));
    // 20971520 is 20 * 1024 * 1024, the largest size still sent; the other file is one byte
    // longer. resize() gives the files their length without a buffer of that size here.
    QVERIFY(limit.open(QIODevice::ReadWrite) && limit.resize(20971520));
    QVERIFY(over.open(QIODevice::ReadWrite) && over.resize(20971521));
    RecordingLogSink log;

    auto *uploader = new RecordingUploader({tree.path("over.pes"), tree.path("limit.pes")}, "1", "os");
    QPointer<RecordingUploader> alive(uploader);
    QList<QNetworkRequest> requests;
    QList<QByteArray> bodies;
    // Copies both lists while the uploader still exists, because runToEnd() returns only after it
    // is gone.
    connect(uploader, &RenderCrashUploader::finished, this, [&] {
        requests = uploader->requests;
        bodies = uploader->bodies;
    });
    QVERIFY(runToEnd(uploader));
    QCOMPARE(requests.size(), 1);
    // Neither the variable nor the setting is present in this case, so the built-in address is
    // used.
    QCOMPARE(requests[0].url(), QUrl(BuiltInAddress));
    QCOMPARE(requests[0].transferTimeout(), 60000);
    // This policy does not follow a redirect from https to http.
    QCOMPARE(requests[0].attribute(QNetworkRequest::RedirectPolicyAttribute).toInt(),
             int(QNetworkRequest::NoLessSafeRedirectPolicy));
    QCOMPARE(requests[0].rawHeaderList(), QList<QByteArray>{"Content-Type"});
    // The body is larger than the file because the form fields and boundaries are added around it.
    QVERIFY(bodies[0].size() > 20971520);
    QCOMPARE(log.messages("RenderCrashUploader"),
             QStringList{"skipping missing or oversize file: \"" + tree.path("over.pes") + "\""});
}

void TestRenderCrashUploader::nothingToSendFinishesAtOnce()
{
    auto *empty = new RecordingUploader({}, "1", "os");
    QVERIFY(runToEnd(empty));
    RecordingLogSink log;
    auto *missing = new RecordingUploader({"/no/such/a.pes", "/no/such/b.pes"}, "1", "os");
    // Starts at -1 so that a handler that never ran is not mistaken for a run that sent 0
    // requests.
    int sent = -1;
    connect(missing, &RenderCrashUploader::finished, this, [&] { sent = int(missing->requests.size()); });
    QVERIFY(runToEnd(missing));
    QCOMPARE(sent, 0);
    QCOMPARE(log.messages("RenderCrashUploader").size(), 2);
}

void TestRenderCrashUploader::addressIsReadForEveryFile()
{
    TemporaryTree tree;
    tree.file("a.pes", 10).file("b.pes", 10);
    LoopbackHttpServer first, second;
    qputenv("VLM_RENDER_CRASH_UPLOAD_URL", first.url("/one").toEncoded());
    // Changes the variable while the first upload is under way. An uploader that kept the address
    // from its start would send both files to the first server.
    connect(&first, &LoopbackHttpServer::requestReceived, this,
            [&] { qputenv("VLM_RENDER_CRASH_UPLOAD_URL", second.url("/two").toEncoded()); });
    QVERIFY(runToEnd(new RenderCrashUploader({tree.path("a.pes"), tree.path("b.pes")}, "1", "os")));
    QCOMPARE(first.requests().size(), 1);
    QCOMPARE(second.requests().size(), 1);
    QCOMPARE(second.requests().first().path, QByteArray("/two"));
}

void TestRenderCrashUploader::uploadAddress_data()
{
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("used"); // empty: refused

    // Built in is a placeholder that no server answers, as the other services'.
    QTest::newRow("nothing set") << QByteArray() << QString() << BuiltInAddress;
    QTest::newRow("blank setting") << QByteArray() << "  " << BuiltInAddress;
    // The blanks around the address are trimmed before use.
    QTest::newRow("deployment's setting")
        << QByteArray() << " https://crashes.example.org/up " << "https://crashes.example.org/up";
    QTest::newRow("variable before setting")
        << QByteArray("https://upload.example/x") << "https://crashes.example.org/up" << "https://upload.example/x";
    // A setting has to meet the same https rule as the variable, and a refused one does not fall
    // back to the built-in address.
    QTest::newRow("setting in plain http") << QByteArray() << "http://crashes.example.org/up" << "";
    QTest::newRow("https anywhere")
        << QByteArray("https://upload.example/x") << QString() << "https://upload.example/x";
    // Plain http is accepted for the loopback names in this row and the next two, which is what
    // lets the other cases use a local server.
    QTest::newRow("http to 127.0.0.1")
        << QByteArray("http://127.0.0.1:8080/x") << QString() << "http://127.0.0.1:8080/x";
    QTest::newRow("http to localhost") << QByteArray("http://localhost/x") << QString() << "http://localhost/x";
    QTest::newRow("http to ::1") << QByteArray("http://[::1]/x") << QString() << "http://[::1]/x";
    QTest::newRow("plain http elsewhere") << QByteArray("http://upload.example/x") << QString() << "";
    // An address in a private network is not loopback, so plain http is refused there too.
    QTest::newRow("http to a local network address") << QByteArray("http://192.168.1.2/x") << QString() << "";
    QTest::newRow("other scheme") << QByteArray("ftp://127.0.0.1/x") << QString() << "";
    QTest::newRow("file") << QByteArray("file:///etc/passwd") << QString() << "";
}

void TestRenderCrashUploader::uploadAddress()
{
    QFETCH(QByteArray, variable);
    QFETCH(QString, setting);
    QFETCH(QString, used);
    if (!variable.isEmpty())
        qputenv("VLM_RENDER_CRASH_UPLOAD_URL", variable);
    // Tests for null, not for empty, so only rows with QString() leave the setting out.
    if (!setting.isNull())
        GSettings().setValue(QStringLiteral("services/renderCrashUpload"), setting);
    // Two steps: uploadAddress() picks the text by precedence, and uploadUrl() returns a URL only
    // if it accepts that text.
    const std::optional<QUrl> url = RenderCrashUploader::uploadUrl(RenderCrashUploader::uploadAddress());
    // A refused address has no value and is compared as an empty string, which matches the "" in
    // those rows.
    QCOMPARE(url ? url->toString() : QString(), used);
}

QTEST_GUILESS_MAIN(TestRenderCrashUploader)
#include "tst_rendercrashuploader.moc"
