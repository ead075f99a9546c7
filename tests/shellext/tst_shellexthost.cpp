#include "interop/rendersocket.h"
#include "shellext/renderhelperclient.h"
#include "tests/support/programwait.h"
#include "tests/support/sanitizeroptions.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace {

QByteArray pngOf(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// True once a server takes a connection on the socket, which is closed at once.
bool serves(const std::string &socketPath)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool connected = ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    close(fd);
    return connected;
}

// One installation as the file manager finds it: the extension and the
// render helper side by side, the program's settings, data folder and
// runtime folder, all in one temporary folder.
class Installation
{
public:
    Installation()
    {
        QDir root(m_root.path());
        root.mkpath("app");
        root.mkpath("data/previews");
        root.mkpath("run");
        QFile::copy(SHELLEXT_MODULE, modulePath());
        QFile::copy(FAKE_RENDER_HELPER, app("hemloomZidididaz"));
        QSettings settings(m_root.path() + "/config/Hemloom/hemloomZidididaz.conf", QSettings::IniFormat);
        settings.setValue("applicationDataPath", m_root.path() + "/data");
    }

    QString path(const QString &relative) const { return m_root.path() + "/" + relative; }
    QString app(const QString &name) const { return path("app/" + name); }
    QString modulePath() const { return app("hemloomShellExt.so"); }
    QString previewOf(const QByteArray &design) const
    {
        const std::vector<std::uint8_t> bytes(design.begin(), design.end());
        return path("data/previews/" + QString::fromStdString(ShellExt::contentDigest(bytes)) + ".png");
    }
    int helperStarts() const { return int(helperStreams().size()); }
    // One line per helper start: what its standard input, output and error were.
    QStringList helperStreams() const
    {
        QFile log(app("starts.log"));
        if (!log.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    void switchOff()
    {
        QSettings settings(path("config/Hemloom/hemloomZidididaz.conf"), QSettings::IniFormat);
        settings.setValue("shellext/disabled", "true");
    }
    // The helper serves only after `seconds`: a script in its place that
    // waits, then runs it.
    void delayHelper(int seconds)
    {
        QVERIFY(QFile::rename(app("hemloomZidididaz"), app("serving-helper")));
        const QString script = QStringLiteral("#!/bin/sh\nsleep %1\nexec \"${0%/*}/serving-helper\" \"$@\"\n");
        writeFile(app("hemloomZidididaz"), script.arg(seconds).toUtf8());
        QVERIFY(QFile::setPermissions(app("hemloomZidididaz"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    // Runs the host with the extension's own waits for the helper, not
    // those the tests raise.
    void keepTheExtensionsWaits() { m_raisedWaits = false; }
    // The helper's socket, in the runtime folder of the runs.
    std::string socketPath() const
    {
        const QByteArray testsFolder = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(path("run")));
        const std::string socketPath =
            Interop::renderSocketPath(Interop::renderSocketName(app("hemloomZidididaz").toStdString()));
        if (testsFolder.isNull())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", testsFolder);
        return socketPath;
    }

    // Runs the host on a design file; returns its exit code.
    int run(const QStringList &arguments, QByteArray *output = nullptr, QByteArray *log = nullptr)
    {
        QProcess host;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", path("config"));
        environment.insert("XDG_RUNTIME_DIR", path("run"));
        // In a sanitizer build a finding must not pass for the exit code 1
        // of "no bitmap"; the report still goes where the run keeps them.
        environment.insert("ASAN_OPTIONS", sanitizerOptionsWith("exitcode=86"));
        // A helper's start on busy cores may take longer than the
        // extension's own five seconds.
        if (m_raisedWaits)
            environment.insert(ShellExt::requestWaitVariable, QString::number(ShellExt::longestRequestWaitMilliseconds));
        else
            environment.remove(ShellExt::requestWaitVariable);
        host.setProcessEnvironment(environment);
        host.start(SHELLEXT_HOST, QStringList{modulePath()} + arguments);
        if (!host.waitForFinished(ProgramWaitMs))
            return -1;
        if (output)
            *output = host.readAllStandardOutput();
        if (log)
            *log = host.readAllStandardError();
        return host.exitStatus() == QProcess::NormalExit ? host.exitCode() : -2;
    }

private:
    QTemporaryDir m_root;
    bool m_raisedWaits = true;
};

const QColor red(200, 0, 0);

} // namespace

class TestShellExtHost : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void exportsOnlyItsEntryPoints();
    void cachedPreviewIsServedWithoutTheHelper();
    void uncachedDesignIsRenderedByTheHelper_data();
    void uncachedDesignIsRenderedByTheHelper();
    void nothingIsServed_data();
    void nothingIsServed();
    void helperThatIsSlowToServe_data();
    void helperThatIsSlowToServe();
};

void TestShellExtHost::exportsOnlyItsEntryPoints()
{
    QProcess nm;
    nm.start("nm", {"-D", "--defined-only", SHELLEXT_MODULE});
    if (!nm.waitForFinished(ProgramWaitMs) || nm.exitCode() != 0)
        QSKIP("nm is not available");
    QStringList exported;
    for (const QByteArray &line : nm.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() == 3 && fields[1] == "T")
            exported << QString::fromLatin1(fields[2]);
    }
    exported.sort();
    QCOMPARE(exported, (QStringList{"DllCanUnloadNow", "DllGetClassObject"}));
}

void TestShellExtHost::cachedPreviewIsServedWithoutTheHelper()
{
    Installation installation;
    const QByteArray design = "#PES0001 cached";
    writeFile(installation.path("rose.pes"), design);
    writeFile(installation.previewOf(design), pngOf(400, 300, red));
    QByteArray output;
    QCOMPARE(installation.run({"thumbnail", installation.path("rose.pes"), installation.path("out.png")}, &output), 0);
    QVERIFY2(output.contains("size 440x340"), output);
    QVERIFY(output.contains("unload 0x00000000"));
    QCOMPARE(installation.helperStarts(), 0);
    const QImage thumbnail(installation.path("out.png"));
    QCOMPARE(thumbnail.pixelColor(220, 170), red);
    QCOMPARE(thumbnail.pixelColor(5, 5).alpha(), 0);
}

void TestShellExtHost::uncachedDesignIsRenderedByTheHelper_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("corruptCache");
    QTest::addColumn<QSize>("size");
    QTest::newRow("thumbnail") << "thumbnail" << false << QSize(44, 34);
    QTest::newRow("thumbnail past a corrupt cached PNG") << "thumbnail" << true << QSize(44, 34);
    QTest::newRow("preview pane") << "preview" << false << QSize(120, 90);
}

void TestShellExtHost::uncachedDesignIsRenderedByTheHelper()
{
    QFETCH(QString, mode);
    QFETCH(bool, corruptCache);
    QFETCH(QSize, size);
    Installation installation;
    const QByteArray design = "#PES0001 uncached";
    writeFile(installation.path("rose.PES"), design);
    writeFile(installation.app("reply.png"), pngOf(40, 30, red));
    if (corruptCache) {
        // Signature and trailer are right, the image between them is not.
        QByteArray broken = pngOf(40, 30, red);
        for (int i = 16; i < broken.size() - 12; ++i)
            broken[i] = char(broken[i] ^ 0x55);
        writeFile(installation.previewOf(design), broken);
    }
    QByteArray output;
    QStringList arguments{mode, installation.path("rose.PES"), installation.path("out.png")};
    if (mode == "preview")
        arguments << "120" << "90";
    QCOMPARE(installation.run(arguments, &output), 0);
    // The helper runs on its own: no child of the file manager, and none of
    // its standard streams, which the host's reader would wait on.
    QVERIFY2(output.contains("children 0\n"), output);
    QCOMPARE(installation.helperStreams(), QStringList{"start /dev/null /dev/null /dev/null"});
    const QImage image(installation.path("out.png"));
    QCOMPARE(image.size(), size);
    QCOMPARE(image.pixelColor(size.width() / 2, size.height() / 2), red);
    QVERIFY(output.contains("unload 0x00000000"));
}

void TestShellExtHost::nothingIsServed_data()
{
    QTest::addColumn<QString>("case_");
    QTest::addColumn<QString>("logLine");
    QTest::newRow("switched off") << "off" << "[hemloomShellExt] refused: switched off (shellext\\disabled)";
    QTest::newRow("not a design suffix") << "suffix" << "[hemloomShellExt] refused: unsupported or missing stream name";
    QTest::newRow("helper reply shorter than announced")
        << "short" << "[hemloomShellExt] render helper: incomplete response from the render helper (status 255, error 0)";
    QTest::newRow("helper reply longer than the limit")
        << "long" << "[hemloomShellExt] render helper: response exceeds the protocol limits (status 255, error 0)";
    QTest::newRow("helper sends no PNG") << "garbage"
                                         << "[hemloomShellExt] render helper sent an unreadable PNG for ";
}

void TestShellExtHost::nothingIsServed()
{
    QFETCH(QString, case_);
    QFETCH(QString, logLine);
    Installation installation;
    const QString designPath = installation.path(case_ == "suffix" ? "notes.txt" : "rose.pes");
    writeFile(designPath, "#PES0001 " + case_.toLatin1());
    writeFile(installation.app("reply.png"), pngOf(40, 30, red));
    if (case_ == "off")
        installation.switchOff();
    else if (case_ == "short")
        writeFile(installation.app("reply.raw"), QByteArray("\x01\x00\x10\x00\x00\x00" "abc", 9));
    else if (case_ == "long")
        writeFile(installation.app("reply.raw"), QByteArray("\x01\x00\x01\x00\x00\x01", 6));
    else if (case_ == "garbage")
        writeFile(installation.app("reply.raw"), QByteArray("\x01\x00\x03\x00\x00\x00" "abc", 9));
    QByteArray output;
    QByteArray log;
    QCOMPARE(installation.run({"thumbnail", designPath, installation.path("out.png")}, &output, &log), 1);
    QVERIFY2(output.contains("thumbnail 0x80004005 alpha 2"), output);
    QVERIFY2(output.contains("children 0\n"), output);
    QVERIFY2(log.startsWith(logLine.toUtf8()), log);
    QVERIFY(!QFile::exists(installation.path("out.png")));
    QCOMPARE(installation.helperStarts(), case_ == "off" || case_ == "suffix" ? 0 : 1);
}

void TestShellExtHost::helperThatIsSlowToServe_data()
{
    QTest::addColumn<bool>("raisedWaits");
    // Five seconds, the helper's start included.
    QTest::newRow("the extension's own wait") << false;
    QTest::newRow("the wait the tests raise") << true;
}

// A helper that serves only after eight seconds, as a sanitized one may on
// busy cores: three more than the extension's own wait, so that a host held
// up for a moment still gives up before it serves.
void TestShellExtHost::helperThatIsSlowToServe()
{
    QFETCH(bool, raisedWaits);
    Installation installation;
    installation.delayHelper(8);
    if (!raisedWaits)
        installation.keepTheExtensionsWaits();
    writeFile(installation.path("rose.pes"), "#PES0001 slow");
    writeFile(installation.app("reply.png"), pngOf(40, 30, red));
    QByteArray output;
    QByteArray log;
    const int exitCode = installation.run({"thumbnail", installation.path("rose.pes"), installation.path("out.png")},
                                          &output, &log);
    QVERIFY2(output.contains("children 0\n"), output);
    if (raisedWaits) {
        QCOMPARE(exitCode, 0);
        QVERIFY2(log.isEmpty(), log);
        QCOMPARE(QImage(installation.path("out.png")).size(), QSize(44, 34));
    } else {
        QCOMPARE(exitCode, 1);
        QVERIFY2(log.startsWith("[hemloomShellExt] render helper: render helper did not answer in time"), log);
        // It comes up all the same; once it has had a connection it idles out.
        const std::string socketPath = installation.socketPath();
        QTRY_VERIFY_WITH_TIMEOUT(serves(socketPath), ProgramWaitMs);
    }
    QCOMPARE(installation.helperStarts(), 1);
}

QTEST_GUILESS_MAIN(TestShellExtHost)
#include "tst_shellexthost.moc"
