#include "interop/md5.h"
#include "interop/rendersocket.h"
#include "previews/previewrender.h"
#include "shellext/renderhelperclient.h"
#include "tests/support/designsamples.h"
#include "tests/support/lockfilestates.h"
#include "tests/support/programoutput.h"
#include "tests/support/programwait.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace {

QByteArray samplePes()
{
    for (const DesignSamples::Sample &sample : DesignSamples::allFormats())
        if (sample.suffix == QLatin1String("pes"))
            return sample.bytes;
    return {};
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The process serving a render socket, from the socket's peer credentials.
pid_t serverOf(const std::string &socketPath)
{
    sockaddr_un address{};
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

// The processes running `program`: the helpers of one installation. A
// zombie has no program any more.
QList<pid_t> processesOf(const QString &program)
{
    QList<pid_t> found;
    for (const QString &pid : QDir("/proc").entryList(QDir::Dirs)) {
        if (pid.toInt() > 0 && QFile::symLinkTarget("/proc/" + pid + "/exe") == program)
            found.append(pid_t(pid.toInt()));
    }
    return found;
}

} // namespace

class TestRealRenderHelper : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void helperServesTheThumbnail_data();
    void helperServesTheThumbnail();
    void uncachedDesignIsRenderedThenServedFromThePreviews();
    void helperIsReachableUnderALongRuntimeFolder();
    void thumbnailerSaysWhyThereIsNone_data();
    void thumbnailerSaysWhyThereIsNone();
    void sandboxedThumbnailerLeavesNoHelperBehind();
    void thumbnailerNamesALockNoHelperCanTake_data();
    void thumbnailerNamesALockNoHelperCanTake();

private:
    int run(const QString &program, const QStringList &arguments, const QString &runtimeFolder, QByteArray *output);
    int runHost(const QStringList &arguments, QByteArray *output);
    int runThumbnailer(const QString &folder, const QStringList &arguments, const QString &runtimeFolder,
                       QByteArray *output);
    void install(const QString &folder);
    std::string socketPath() const;

    QTemporaryDir m_root;
    QString m_runtimeFolder;
    // How the last run ended and its standard error, for a failed check of
    // its exit code.
    QString m_lastRun;
};

// Runs `program` as a file manager would run it, in the test's folders;
// its standard output and error come back together.
int TestRealRenderHelper::run(const QString &program, const QStringList &arguments, const QString &runtimeFolder,
                              QByteArray *output)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", m_root.path() + "/config");
    environment.insert("XDG_RUNTIME_DIR", runtimeFolder);
    environment.insert("XDG_DATA_HOME", m_root.path() + "/xdgdata");
    environment.insert("TMPDIR", m_root.path() + "/tmp");
    environment.remove("VLM_TEST_SETTINGS_INI");
    // The helper's start, sanitized on busy cores, takes longer than the
    // extension's own five seconds.
    environment.insert(ShellExt::requestWaitVariable, QString::number(ShellExt::longestRequestWaitMilliseconds));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(ProgramWaitMs);
    const QByteArray error = readStandardError(process);
    m_lastRun = stateAndStandardError(process);
    if (!finished)
        return -1;
    *output = process.readAllStandardOutput() + error;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
}

int TestRealRenderHelper::runHost(const QStringList &arguments, QByteArray *output)
{
    return run(SHELLEXT_HOST, QStringList{m_root.path() + "/app/hemloomShellExt.so"} + arguments, m_runtimeFolder,
               output);
}

// The thumbnailer command of the installation in `folder`.
int TestRealRenderHelper::runThumbnailer(const QString &folder, const QStringList &arguments,
                                         const QString &runtimeFolder, QByteArray *output)
{
    return run(m_root.path() + "/" + folder + "/hemloomZidididaz-thumbnailer", arguments, runtimeFolder, output);
}

// The program, the extension and the thumbnailer command in one folder, as
// an installation lays them out; what is there already stays.
void TestRealRenderHelper::install(const QString &folder)
{
    QDir root(m_root.path());
    QVERIFY(root.mkpath(folder));
    const QList<QPair<QString, QString>> files = {{SHELLEXT_MODULE, "hemloomShellExt.so"},
                                                  {HLM_PROGRAM_PATH, "hemloomZidididaz"},
                                                  {THUMBNAILER, "hemloomZidididaz-thumbnailer"}};
    for (const auto &[source, name] : files) {
        const QString target = root.filePath(folder + "/" + name);
        QVERIFY(QFile::exists(target) || QFile::copy(source, target));
    }
}

void TestRealRenderHelper::initTestCase()
{
    QDir root(m_root.path());
    for (const char *folder : {"run", "tmp", "xdgdata", "data/previews"})
        QVERIFY(root.mkpath(folder));
    install("app");
    QSettings settings(root.filePath("config/Hemloom/hemloomZidididaz.conf"), QSettings::IniFormat);
    settings.setValue("applicationDataPath", root.filePath("data"));
    m_runtimeFolder = root.filePath("run");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtimeFolder));
}

std::string TestRealRenderHelper::socketPath() const
{
    return Interop::renderSocketPath(
        Interop::renderSocketName(QDir(m_root.path()).filePath("app/hemloomZidididaz").toStdString()));
}

void TestRealRenderHelper::helperServesTheThumbnail_data()
{
    using DesignSamples::Move;
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("design");
    QTest::addColumn<bool>("drawn");
    // 151 units scale to 400 pixels with a product a hair above 400.
    const QList<Move> line = {{Move::Jump, 10, 10}, {Move::Stitch, 100, 0}, {Move::Stitch, 51, 0}};
    const QList<Move> jumps = {{Move::Jump, 40, 30}, {Move::Jump, -60, 20}, {Move::Jump, 25, -45}};
    const QList<DesignSamples::Sample> lines = DesignSamples::formatsOf(line);
    const QList<DesignSamples::Sample> jumpDesigns = DesignSamples::formatsOf(jumps);
    for (const QString &suffix : {QStringLiteral("pes"), QStringLiteral("dst")}) {
        const auto ofSuffix = [&suffix](const QList<DesignSamples::Sample> &samples) {
            return std::find_if(samples.begin(), samples.end(), [&](const auto &s) { return s.suffix == suffix; })->bytes;
        };
        QTest::addRow("one straight line, %s", qPrintable(suffix)) << "line." + suffix << ofSuffix(lines) << true;
        QTest::addRow("jumps only, %s", qPrintable(suffix)) << "jumps." + suffix << ofSuffix(jumpDesigns) << false;
    }
    // Nothing to draw fails alike, whatever the format.
    QTest::newRow("pes without a design") << "empty.pes" << QByteArray("#PES0001") << false;
    QTest::newRow("1-byte dst") << "tiny.dst" << QByteArray(1, 'L') << false;
    QTest::newRow("16-byte dst") << "short.dst" << QByteArray("LA:short       \r") << false;
}

void TestRealRenderHelper::helperServesTheThumbnail()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, design);
    QFETCH(bool, drawn);
    QDir root(m_root.path());
    QVERIFY(writeFile(root.filePath(fileName), design));

    QByteArray output;
    const QString thumbnailPath = root.filePath(fileName + ".png");
    QVERIFY2(runHost({"thumbnail", root.filePath(fileName), thumbnailPath}, &output) == (drawn ? 0 : 1),
             qPrintable(m_lastRun));
    if (drawn) {
        // 400 pixels and the border of 20 on the longer side.
        const QImage thumbnail(thumbnailPath);
        QCOMPARE(thumbnail.width(), 440);
        QVERIFY2(thumbnail.height() < 440, qPrintable(QString::number(thumbnail.height())));
    } else {
        QVERIFY2(output.contains("thumbnail 0x80004005"), output);
        QVERIFY2(output.contains("[hemloomShellExt] render helper answered status 2 for "), output);
    }

    // The helper lives on its own: no child of the host is left, and its
    // standard streams are not the host's.
    QVERIFY2(output.contains("children 0\n"), output);
    const pid_t helper = serverOf(socketPath());
    QVERIFY(helper > 0);
    for (int fd = 0; fd < 3; ++fd) {
        const QString stream = QFile::symLinkTarget(QStringLiteral("/proc/%1/fd/%2").arg(helper).arg(fd));
        QCOMPARE(stream, QStringLiteral("/dev/null"));
    }
}

void TestRealRenderHelper::uncachedDesignIsRenderedThenServedFromThePreviews()
{
    QDir root(m_root.path());
    const QByteArray design = samplePes();
    QVERIFY(!design.isEmpty());
    QVERIFY(writeFile(root.filePath("Rose.PES"), design));

    QByteArray output;
    QVERIFY2(runHost({"thumbnail", root.filePath("Rose.PES"), root.filePath("thumbnail.png")}, &output) == 0,
             qPrintable(m_lastRun));
    const QImage expected = PreviewRender::render("rose.pes", design).image.convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!expected.isNull());
    const QImage thumbnail = QImage(root.filePath("thumbnail.png")).convertToFormat(QImage::Format_ARGB32);
    const int border = (std::max(expected.width(), expected.height()) + 10) / 20;
    QCOMPARE(thumbnail.size(), expected.size() + QSize(2 * border, 2 * border));
    // The same pixels, but for the rounding of colours under partial
    // alpha on the way through the premultiplied form.
    int largestDifference = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb want = expected.pixel(x, y);
            const QRgb got = thumbnail.pixel(border + x, border + y);
            QCOMPARE(qAlpha(got), qAlpha(want));
            if (qAlpha(want) > 0)
                largestDifference = std::max({largestDifference, std::abs(qRed(got) - qRed(want)),
                                              std::abs(qGreen(got) - qGreen(want)), std::abs(qBlue(got) - qBlue(want))});
        }
    }
    QVERIFY2(largestDifference <= 2, qPrintable(QString::number(largestDifference)));
    QCOMPARE(thumbnail.pixelColor(0, 0).alpha(), 0);

    // The helper stored its render under the design's digest.
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t *>(design.constData()),
                                              std::size_t(design.size()));
    const QString stored = root.filePath("data/previews/" + QString::fromStdString(Interop::Md5::hexDigest(bytes)) + ".png");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(stored), ProgramWaitMs);

    // With the helper stopped and gone, the preview comes from that file.
    const std::string socketPath = this->socketPath();
    const pid_t helper = serverOf(socketPath);
    QVERIFY(helper > 0);
    QVERIFY(::kill(helper, SIGTERM) == 0);
    // Its socket stops answering (the process itself may linger as a
    // zombie where nothing reaps orphans).
    QTRY_VERIFY_WITH_TIMEOUT(serverOf(socketPath) == 0, ProgramWaitMs);
    QVERIFY(QFile::remove(root.filePath("app/hemloomZidididaz")));

    QVERIFY2(runHost({"preview", root.filePath("Rose.PES"), root.filePath("preview.png"), "600", "500"}, &output) == 0,
             qPrintable(m_lastRun));
    const QImage pane(root.filePath("preview.png"));
    QCOMPARE(pane.size(), QSize(600, 500));
    QVERIFY2(!output.contains("render helper"), output);
}

// A runtime folder too deep for a socket's address: the extension and the
// helper meet in the private folder in /tmp instead.
void TestRealRenderHelper::helperIsReachableUnderALongRuntimeFolder()
{
    QDir root(m_root.path());
    install("app");
    const QString base = root.filePath("run-");
    const QString runtime = base + QString(std::max<qsizetype>(150 - base.size(), 1), QLatin1Char('r'));
    QVERIFY(runtime.size() >= 150);
    QVERIFY(root.mkpath(runtime));
    m_runtimeFolder = runtime;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    const std::string socketPath = this->socketPath();
    QCOMPARE(QString::fromStdString(socketPath).section('/', 0, -2), QStringLiteral("/tmp/hemloom-%1").arg(geteuid()));

    using DesignSamples::Move;
    // Not one of the designs above, whose previews are on disk.
    const QList<Move> line = {{Move::Jump, 20, 10}, {Move::Stitch, 100, 0}, {Move::Stitch, 52, 0}};
    QByteArray design;
    for (const DesignSamples::Sample &sample : DesignSamples::formatsOf(line))
        if (sample.suffix == QLatin1String("dst"))
            design = sample.bytes;
    QVERIFY(writeFile(root.filePath("deep.dst"), design));

    QByteArray output;
    QVERIFY2(runHost({"thumbnail", root.filePath("deep.dst"), root.filePath("deep.png")}, &output) == 0,
             qPrintable(m_lastRun));
    QVERIFY2(!output.contains("render helper"), output);
    QCOMPARE(QImage(root.filePath("deep.png")).width(), 440);

    // The helper served from there; it is ended so as not to linger in /tmp.
    const pid_t helper = serverOf(socketPath);
    QVERIFY(helper > 0);
    QVERIFY(::kill(helper, SIGTERM) == 0);
    QTRY_VERIFY_WITH_TIMEOUT(serverOf(socketPath) == 0, ProgramWaitMs);
    m_runtimeFolder = root.filePath("run");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtimeFolder));
}

void TestRealRenderHelper::thumbnailerSaysWhyThereIsNone_data()
{
    using DesignSamples::Move;
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("design");
    QTest::addColumn<QString>("reason");
    const QByteArray broken("#PES0001 broken");
    const QString readerMessage = PreviewRender::render("broken.pes", broken).failure.detail;
    QVERIFY(!readerMessage.isEmpty());
    QTest::newRow("the reader refuses it") << "broken.pes" << broken
                                           << "the design could not be read: " + readerMessage;
    const QList<Move> jumps = {{Move::Jump, 40, 30}, {Move::Jump, -60, 20}};
    for (const DesignSamples::Sample &sample : DesignSamples::formatsOf(jumps)) {
        if (sample.suffix == QLatin1String("dst"))
            QTest::newRow("jumps only") << "jumps-only.dst" << sample.bytes << "the design has nothing to draw";
    }
    QTest::newRow("too short for a stitch") << "short.dst" << QByteArray("LA:short       \r")
                                            << "the design has nothing to draw";
}

void TestRealRenderHelper::thumbnailerSaysWhyThereIsNone()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, design);
    QFETCH(QString, reason);
    install("app");
    QDir root(m_root.path());
    QVERIFY(writeFile(root.filePath(fileName), design));

    QByteArray error;
    QVERIFY2(runThumbnailer("app", {root.filePath(fileName), root.filePath("why.png"), "128"}, m_runtimeFolder, &error)
                 == 1,
             qPrintable(m_lastRun));
    const QString expected = "hemloomZidididaz-thumbnailer: no thumbnail for " + root.filePath(fileName) + ": " + reason;
    QVERIFY2(QString::fromUtf8(error).contains(expected + "\n"), error.constData());
    QVERIFY(!QFile::exists(root.filePath("why.png")));
}

// A sandbox that hides the session's runtime folder: every run meets the
// helper it starts in a private folder of its own, which it removes at its
// end. No helper outlives its folder, although none reached the idle time.
void TestRealRenderHelper::sandboxedThumbnailerLeavesNoHelperBehind()
{
    // An installation of its own, so that its helpers are told apart from
    // the one that serves the runtime folder of the other tests.
    install("sandboxed");
    QDir root(m_root.path());
    const QString program = root.filePath("sandboxed/hemloomZidididaz");

    using DesignSamples::Move;
    for (int run = 0; run < 3; ++run) {
        // A design of its own each time, so that none comes from the
        // previews the helpers before stored.
        const QList<Move> line = {{Move::Jump, 10, 10}, {Move::Stitch, 60 + run, 0}, {Move::Stitch, 40, 30}};
        QByteArray design;
        for (const DesignSamples::Sample &sample : DesignSamples::formatsOf(line))
            if (sample.suffix == QLatin1String("exp"))
                design = sample.bytes;
        const QString designPath = root.filePath(QStringLiteral("sandboxed-%1.exp").arg(run));
        QVERIFY(writeFile(designPath, design));

        QByteArray error;
        const QString thumbnail = root.filePath(QStringLiteral("sandboxed-%1.png").arg(run));
        QVERIFY2(runThumbnailer("sandboxed", {designPath, thumbnail, "128"}, root.filePath("hidden-runtime"), &error) == 0,
                 qPrintable(m_lastRun));
        QVERIFY2(error.isEmpty(), error.constData());
        QCOMPARE(QImage(thumbnail).width(), 128);
    }
    QVERIFY(!QFile::exists(root.filePath("hidden-runtime")));
    QTRY_VERIFY_WITH_TIMEOUT(processesOf(program).isEmpty(), ProgramWaitMs);
}

void TestRealRenderHelper::thumbnailerNamesALockNoHelperCanTake_data()
{
    QTest::addColumn<QList<LockFileState>>("chain"); // the lock, its ".rmlock", the ".rmlock" of that, ...
    QTest::addColumn<QString>("reason");
    using S = LockFileState;
    QTest::newRow("FIFO as lock") << QList{S::Fifo} << "%1\" is a FIFO";
    QTest::newRow("removal lock linked to /dev/zero") << QList{S::StaleLock, S::LinkToZeroDevice}
                                                      << "%1.rmlock\" is a symbolic link";
    QTest::newRow("FIFO as removal lock of a stale removal lock") << QList{S::StaleLock, S::StaleLock, S::Fifo}
                                                                  << "%1.rmlock.rmlock\" is a FIFO";
}

// Each request used to wait out the 5 s of connecting and leave its helper
// waiting on the lock for ever.
void TestRealRenderHelper::thumbnailerNamesALockNoHelperCanTake()
{
    QFETCH(QList<LockFileState>, chain);
    QFETCH(QString, reason);
    // An installation of its own: its socket, lock and helpers are this test's.
    install("oddlock");
    QDir root(m_root.path());
    const QString program = root.filePath("oddlock/hemloomZidididaz");
    const auto endHelpers = qScopeGuard([&program] {
        for (const pid_t helper : processesOf(program))
            ::kill(helper, SIGKILL);
    });
    const QString lockPath =
        QString::fromStdString(Interop::renderLockFilePath(Interop::renderSocketName(program.toStdString())));
    QVERIFY(placeLockChain(chain, QFile::encodeName(lockPath)));
    const auto removeOddFiles = qScopeGuard([&lockPath, levels = chain.size()] {
        for (int level = 0; level < levels; ++level)
            QFile::remove(QFile::decodeName(lockChainName(QFile::encodeName(lockPath), level)));
    });
    const QString designPath = root.filePath("oddlock.pes");
    QVERIFY(writeFile(designPath, "#PES0001 behind an odd lock"));

    QByteArray error;
    QVERIFY2(runThumbnailer("oddlock", {designPath, root.filePath("oddlock.png"), "128"}, m_runtimeFolder, &error) == 1,
             qPrintable(m_lastRun));
    const QString expected = "hemloomZidididaz-thumbnailer: no thumbnail for " + designPath
                           + ": the render helper cannot take its lock: \"" + reason.arg(lockPath) + "\n";
    QVERIFY2(QString::fromUtf8(error).contains(expected), error.constData());
    QTRY_VERIFY_WITH_TIMEOUT(processesOf(program).isEmpty(), ProgramWaitMs);
}

QTEST_GUILESS_MAIN(TestRealRenderHelper)
#include "tst_realrenderhelper.moc"
