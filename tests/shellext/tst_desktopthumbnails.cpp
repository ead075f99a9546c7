// The desktop's own thumbnail service, tumbler, makes the thumbnails of
// designs through the thumbnailer entry that the program's first start
// registered: tumbler runs the thumbnailer command, which loads the
// extension, which asks the program's render helper. The test runs on a
// session bus of its own and in private XDG folders.
#include "interop/md5.h"
#include "interop/rendersocket.h"
#include "previews/previewrender.h"
#include "app/shellextensionregistration.h"
#include "shellext/renderhelperclient.h"
#include "tests/support/designsamples.h"
#include "tests/support/programoutput.h"
#include "tests/support/programwait.h"
#include "tests/support/testruntimefolder.h"
#include "tests/support/unlowerablepriority.h"

#include <QCryptographicHash>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace {

const QString ThumbnailerService = QStringLiteral("org.freedesktop.thumbnails.Thumbnailer1");
const QString ThumbnailerPath = QStringLiteral("/org/freedesktop/thumbnails/Thumbnailer1");
const QString TumblerActivation = QStringLiteral("/usr/share/dbus-1/services/org.xfce.Tumbler.Thumbnailer1.service");
// The test re-runs itself under a bus of its own; this marks the inner run.
const char PrivateBusMark[] = "HLM_TEST_PRIVATE_SESSION_BUS";

// The process serving a Unix socket, from the socket's peer credentials.
pid_t serverOf(const std::string &socketPath)
{
    sockaddr_un address{};
    if (socketPath.empty() || socketPath.size() >= sizeof address.sun_path)
        return 0;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ucred credentials{};
    socklen_t size = sizeof credentials;
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
        && getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0;
    close(fd);
    return ok ? credentials.pid : 0;
}

// Tumbler's program, as its bus activation names it.
QString tumblerProgram()
{
    QSettings activation(TumblerActivation, QSettings::IniFormat);
    return activation.value(QStringLiteral("D-BUS Service/Exec")).toString();
}

// The pixels that differ between two pictures of one size, compared with
// premultiplied alpha over the pixels where either shows something: 0 for
// the same picture, near 255 for two designs that do not overlap.
double meanDifference(const QImage &a, const QImage &b)
{
    const QImage first = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage second = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double sum = 0;
    int pixels = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            const QRgb p = first.pixel(x, y);
            const QRgb q = second.pixel(x, y);
            if (qAlpha(p) < 16 && qAlpha(q) < 16)
                continue;
            sum += (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q))
                    + std::abs(qAlpha(p) - qAlpha(q)))
                / 4.0;
            ++pixels;
        }
    }
    return pixels == 0 ? 255 : sum / pixels;
}

} // namespace

class TestDesktopThumbnails : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void tumblerMakesThumbnailsOfEveryFormat();
    void brokenDesignGetsNoThumbnailAndTheServiceGoesOn();

public Q_SLOTS:
    void onReady(uint handle, const QStringList &uris);
    void onError(uint handle, const QStringList &uris, int code, const QString &message);
    void onFinished(uint handle);

private:
    QProcessEnvironment environment() const;
    QString path(const QString &relative) const { return QDir(m_root.path()).filePath(relative); }
    QString writeDesign(const QString &name, const QByteArray &bytes);
    static QString uriOf(const QString &file);
    QString cachedThumbnail(const QString &uri) const;
    // Queues the files and waits until tumbler finished them.
    void thumbnail(const QStringList &files);

    QTemporaryDir m_root;
    QString m_program;
    QProcess m_tumbler;
    QHash<QString, QString> m_mimeTypes; // suffix -> type
    QStringList m_ready;
    QStringList m_failed;
    QString m_errors;
    QList<uint> m_finished;
};

QProcessEnvironment TestDesktopThumbnails::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", path("home"));
    environment.insert("XDG_DATA_HOME", path("data"));
    environment.insert("XDG_DATA_DIRS", "/usr/local/share:/usr/share");
    environment.insert("XDG_CONFIG_HOME", path("config"));
    environment.insert("XDG_CACHE_HOME", path("cache"));
    environment.insert("XDG_RUNTIME_DIR", path("run"));
    environment.insert("TMPDIR", path("tmp"));
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.remove("VLM_TEST_SETTINGS_INI");
    // Tumbler hands its environment on to the thumbnailer command: the
    // helper's start, sanitized on busy cores, takes longer than the
    // extension's own five seconds.
    environment.insert(ShellExt::requestWaitVariable, QString::number(ShellExt::longestRequestWaitMilliseconds));
    return environment;
}

void TestDesktopThumbnails::initTestCase()
{
    QVERIFY2(qEnvironmentVariableIsSet(PrivateBusMark), "runs only on the session bus main() starts for it");
    QDir root(m_root.path());
    for (const char *folder : {"home", "data", "config", "cache", "run", "tmp", "designs", "my programs"})
        QVERIFY(root.mkpath(folder));
    // The program where a user might keep it: a folder with a blank in its
    // name, the module and the thumbnailer command beside it.
    for (const char *file : {HLM_PROGRAM_PATH, SHELLEXT_MODULE, THUMBNAILER_PATH})
        QVERIFY(QFile::copy(file, path("my programs/") + QFileInfo(file).fileName()));
    m_program = path("my programs/hemloomZidididaz");

    // Its first start registers the thumbnailer with the desktop.
    QProcess program;
    program.setProcessEnvironment(environment());
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(m_program, {});
    QVERIFY(program.waitForStarted(ProgramWaitMs));
    QByteArray output;
    QDeadlineTimer deadline(ProgramWaitMs);
    while (!output.contains("main window shown") && program.state() == QProcess::Running && !deadline.hasExpired()) {
        program.waitForReadyRead(100);
        output += readStandardError(program);
    }
    QVERIFY2(output.contains("main window shown"), output);
    ::kill(pid_t(program.processId()), SIGTERM);
    HLM_VERIFY_FINISHED(program, ProgramWaitMs);
    QVERIFY(QFile::exists(path("data/thumbnailers/hemloomZidididaz.thumbnailer")));
    QVERIFY(QFile::exists(path("data/mime/mime.cache")));

    // The types tumbler is asked for are those of the desktop's database.
    qputenv("XDG_DATA_HOME", QFile::encodeName(path("data")));
    qputenv("XDG_DATA_DIRS", "/usr/local/share:/usr/share");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(path("run")));
    for (const DesignMimeType &type : designMimeTypes())
        m_mimeTypes.insert(type.suffix, type.name);
    QCOMPARE(m_mimeTypes.size(), 13);

    // Tumbler itself, started here so that it sees the private folders;
    // asked only once it owns its name, so the bus never starts another.
    const QString tumbler = tumblerProgram();
    QVERIFY2(QFileInfo(tumbler).isExecutable(), qPrintable("tumbler is not installed: " + tumbler));
    m_tumbler.setProcessEnvironment(environment());
    m_tumbler.setProcessChannelMode(QProcess::ForwardedChannels);
    // Tumbler lowers itself to the lowest priority; beside other tests that
    // keep the cores busy it would take a minute to come up.
    m_tumbler.setChildProcessModifier([] {
        if (!makePriorityUnlowerable()) {
            static const char warning[] = "tumbler runs at the lowest priority: it may be slow on busy cores\n";
            [[maybe_unused]] const auto written = ::write(STDERR_FILENO, warning, sizeof warning - 1);
        }
    });
    m_tumbler.start(tumbler, {});
    QVERIFY(m_tumbler.waitForStarted(ProgramWaitMs));
    QDBusConnection bus = QDBusConnection::sessionBus();
    QVERIFY2(bus.isConnected(), qPrintable(bus.lastError().message()));
    const QString notRegistered = waitWhileRunning(
        m_tumbler, ProgramWaitMs, [&bus] { return bus.interface()->isServiceRegistered(ThumbnailerService).value(); });
    QVERIFY2(notRegistered.isEmpty(), qPrintable("tumbler did not take its name: " + notRegistered));
    QCOMPARE(bus.interface()->servicePid(ThumbnailerService).value(), uint(m_tumbler.processId()));

    const QString interface = ThumbnailerService;
    QVERIFY(bus.connect(ThumbnailerService, ThumbnailerPath, interface, "Ready", this, SLOT(onReady(uint, QStringList))));
    QVERIFY(bus.connect(ThumbnailerService, ThumbnailerPath, interface, "Error", this,
                        SLOT(onError(uint, QStringList, int, QString))));
    QVERIFY(bus.connect(ThumbnailerService, ThumbnailerPath, interface, "Finished", this, SLOT(onFinished(uint))));
}

void TestDesktopThumbnails::cleanupTestCase()
{
    if (m_tumbler.state() != QProcess::NotRunning) {
        m_tumbler.terminate();
        if (!m_tumbler.waitForFinished(5000))
            m_tumbler.kill();
        m_tumbler.waitForFinished(5000);
    }
    // The render helper the extension started lives on by itself.
    if (!m_program.isEmpty()) {
        const pid_t helper = serverOf(Interop::renderSocketPath(Interop::renderSocketName(m_program.toStdString())));
        if (helper > 0)
            ::kill(helper, SIGTERM);
    }
}

void TestDesktopThumbnails::onReady(uint, const QStringList &uris)
{
    m_ready += uris;
}

void TestDesktopThumbnails::onError(uint, const QStringList &uris, int code, const QString &message)
{
    m_failed += uris;
    m_errors += QStringLiteral("%1: %2\n").arg(code).arg(message);
}

void TestDesktopThumbnails::onFinished(uint handle)
{
    m_finished.append(handle);
}

QString TestDesktopThumbnails::writeDesign(const QString &name, const QByteArray &bytes)
{
    QFile file(path("designs/" + name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write a design");
    return file.fileName();
}

QString TestDesktopThumbnails::uriOf(const QString &file)
{
    return QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded);
}

QString TestDesktopThumbnails::cachedThumbnail(const QString &uri) const
{
    const QByteArray digest = QCryptographicHash::hash(uri.toUtf8(), QCryptographicHash::Md5).toHex();
    return path("cache/thumbnails/normal/" + QString::fromLatin1(digest) + ".png");
}

void TestDesktopThumbnails::thumbnail(const QStringList &files)
{
    QStringList uris;
    QStringList types;
    for (const QString &file : files) {
        uris << uriOf(file);
        types << m_mimeTypes.value(QFileInfo(file).suffix().toLower());
    }
    QDBusInterface thumbnailer(ThumbnailerService, ThumbnailerPath, ThumbnailerService);
    thumbnailer.setTimeout(ProgramWaitMs);
    const QDBusReply<uint> handle
        = thumbnailer.call("Queue", uris, types, QStringLiteral("normal"), QStringLiteral("default"), 0u);
    QVERIFY2(handle.isValid(), qPrintable(handle.error().message()));
    const QString notFinished = waitWhileRunning(m_tumbler, ProgramWaitMs, [&] { return m_finished.contains(handle.value()); });
    QVERIFY2(notFinished.isEmpty(), qPrintable("tumbler did not finish the files: " + notFinished));
}

void TestDesktopThumbnails::tumblerMakesThumbnailsOfEveryFormat()
{
    QStringList files;
    QList<QByteArray> designs;
    QSet<QString> suffixes;
    for (const DesignSamples::Sample &sample : DesignSamples::allFormats()) {
        files << writeDesign(QStringLiteral("sample%1.%2").arg(files.size()).arg(sample.suffix), sample.bytes);
        designs << sample.bytes;
        suffixes << sample.suffix;
    }
    QCOMPARE(suffixes.size(), 13);
    thumbnail(files);
    QVERIFY2(m_failed.isEmpty(), qPrintable(m_failed.join(' ') + '\n' + m_errors));
    // The longer wait reached the extension through tumbler: the helper it
    // started has it in its environment.
    const pid_t helper = serverOf(Interop::renderSocketPath(Interop::renderSocketName(m_program.toStdString())));
    QVERIFY(helper > 0);
    QFile helperEnvironment(QStringLiteral("/proc/%1/environ").arg(helper));
    QVERIFY(helperEnvironment.open(QIODevice::ReadOnly));
    const QByteArray raisedWait = QByteArray(ShellExt::requestWaitVariable) + '='
        + QByteArray::number(ShellExt::longestRequestWaitMilliseconds);
    QVERIFY(helperEnvironment.readAll().split('\0').contains(raisedWait));

    for (int i = 0; i < files.size(); ++i) {
        const QString name = QFileInfo(files[i]).fileName();
        QVERIFY2(m_ready.contains(uriOf(files[i])), qPrintable(name));
        const QImage thumbnail(cachedThumbnail(uriOf(files[i])));
        QVERIFY2(!thumbnail.isNull(), qPrintable(name));
        // The helper's 400-pixel preview with its transparent border, made
        // smaller to the 128 pixels of the normal size.
        const QImage preview = PreviewRender::render(name, designs[i]).image;
        QVERIFY(!preview.isNull());
        const int border = (std::max(preview.width(), preview.height()) + 10) / 20;
        QImage padded(preview.size() + QSize(2 * border, 2 * border), QImage::Format_ARGB32_Premultiplied);
        padded.fill(Qt::transparent);
        QPainter(&padded).drawImage(border, border, preview);
        const QImage expected = padded.scaled(128, 128, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QCOMPARE(std::max(thumbnail.width(), thumbnail.height()), 128);
        QVERIFY2(std::abs(thumbnail.width() - expected.width()) <= 1 && std::abs(thumbnail.height() - expected.height()) <= 1,
                 qPrintable(QStringLiteral("%1: %2x%3").arg(name).arg(thumbnail.width()).arg(thumbnail.height())));
        // Compared at a coarse grid, where the two ways of scaling agree.
        const auto coarse = [](const QImage &image) {
            return image.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        };
        const double difference = meanDifference(coarse(thumbnail), coarse(expected));
        QVERIFY2(difference < 12, qPrintable(QStringLiteral("%1 differs by %2").arg(name).arg(difference)));
        // The design turned upside down would not pass.
        QVERIFY(meanDifference(coarse(thumbnail), coarse(expected.mirrored(true, true))) > 24);
    }
}

void TestDesktopThumbnails::brokenDesignGetsNoThumbnailAndTheServiceGoesOn()
{
    const QString broken = writeDesign("broken.dst", QByteArray("LA:short       \r"));
    m_failed.clear();
    thumbnail({broken});
    QCOMPARE(m_failed, QStringList{uriOf(broken)});
    QVERIFY(!QFile::exists(cachedThumbnail(uriOf(broken))));

    const QString good = writeDesign("later.jef", DesignSamples::sampleOf("jef"));
    m_failed.clear();
    thumbnail({good});
    QVERIFY2(m_failed.isEmpty(), qPrintable(m_errors));
    const QImage thumbnail(cachedThumbnail(uriOf(good)));
    QCOMPARE(std::max(thumbnail.width(), thumbnail.height()), 128);
}

// Runs the tests on a session bus of their own (dbus-run-session), never on
// the bus of the user's desktop.
int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet(PrivateBusMark)) {
        qputenv(PrivateBusMark, "1");
        handOverTestRuntimeFolder();
        std::vector<char *> arguments{const_cast<char *>("dbus-run-session"), const_cast<char *>("--")};
        arguments.insert(arguments.end(), argv, argv + argc);
        arguments.push_back(nullptr);
        execvp("dbus-run-session", arguments.data());
        std::perror("cannot run dbus-run-session (package dbus-daemon)");
        return 1;
    }
    QCoreApplication application(argc, argv);
    TestDesktopThumbnails test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desktopthumbnails.moc"
