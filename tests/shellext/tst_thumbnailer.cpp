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

#include <sys/stat.h>

namespace {

const QColor red(200, 0, 0);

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

// The thumbnailer command as it is installed: beside the extension and the
// render helper (the tests' fake one), with the program's settings, data
// folder and runtime folder in one temporary folder.
class Installation
{
public:
    Installation()
    {
        QDir root(m_root.path());
        for (const char *folder : {"app", "data/previews", "run", "out"})
            root.mkpath(folder);
        QFile::copy(SHELLEXT_MODULE, app("hemloomShellExt.so"));
        QFile::copy(THUMBNAILER, app("hemloomZidididaz-thumbnailer"));
        QFile::copy(FAKE_RENDER_HELPER, app("hemloomZidididaz"));
        QSettings settings(path("config/Hemloom/hemloomZidididaz.conf"), QSettings::IniFormat);
        settings.setValue("applicationDataPath", path("data"));
    }

    QString path(const QString &relative) const { return m_root.path() + "/" + relative; }
    QString app(const QString &name) const { return path("app/" + name); }
    void write(const QString &relative, const QByteArray &bytes) const
    {
        QFile file(path(relative));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A design whose preview the program stored already.
    void writeCachedDesign(const QString &relative, const QByteArray &design, const QByteArray &png) const
    {
        write(relative, design);
        const std::vector<std::uint8_t> bytes(design.begin(), design.end());
        write("data/previews/" + QString::fromStdString(ShellExt::contentDigest(bytes)) + ".png", png);
    }

    int run(const QStringList &arguments, QByteArray *error = nullptr, const QString &runtimeFolder = QString())
    {
        QProcess command;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", path("config"));
        environment.insert("XDG_DATA_HOME", path("xdgdata"));
        environment.insert("XDG_RUNTIME_DIR", runtimeFolder.isEmpty() ? path("run") : runtimeFolder);
        // In a sanitizer build a finding must not pass for the exit code 1
        // of a thumbnail refused; the report still goes where the run keeps
        // them.
        environment.insert("ASAN_OPTIONS", sanitizerOptionsWith("exitcode=86"));
        // A helper's start on busy cores may take longer than the
        // extension's own five seconds.
        environment.insert(ShellExt::requestWaitVariable, QString::number(ShellExt::longestRequestWaitMilliseconds));
        command.setProcessEnvironment(environment);
        command.start(app("hemloomZidididaz-thumbnailer"), arguments);
        if (!command.waitForFinished(ProgramWaitMs))
            return -1;
        if (error)
            *error = command.readAllStandardError();
        if (command.exitStatus() == QProcess::NormalExit)
            return command.exitCode();
        // The check that follows sees only -2: say what ended the command.
        qWarning("the thumbnailer command crashed (signal %d); its standard error:\n%s", command.exitCode(),
                 (error ? *error : command.readAllStandardError()).constData());
        return -2;
    }

private:
    QTemporaryDir m_root;
};

} // namespace

class TestThumbnailer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void linksNoQt();
    void thumbnailFitsTheSizeAskedFor_data();
    void thumbnailFitsTheSizeAskedFor();
    void failureLeavesNoOutput_data();
    void failureLeavesNoOutput();
    void specialFilesHoldNothingUp_data();
    void specialFilesHoldNothingUp();
    void runtimeFolderHiddenBySandbox();
};

void TestThumbnailer::linksNoQt()
{
    QProcess ldd;
    ldd.start("ldd", {THUMBNAILER, SHELLEXT_MODULE});
    QVERIFY(ldd.waitForFinished(ProgramWaitMs));
    const QByteArray libraries = ldd.readAllStandardOutput();
    QVERIFY2(libraries.contains("libpng"), libraries);
    QVERIFY2(!libraries.contains("libQt"), libraries);
}

void TestThumbnailer::thumbnailFitsTheSizeAskedFor_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<QSize>("expected");
    // The extension's 400 × 300 preview with its border of 20 is 440 × 340.
    QTest::newRow("normal") << "128" << QSize(128, 99);
    QTest::newRow("large") << "256" << QSize(256, 198);
    QTest::newRow("exact") << "440" << QSize(440, 340);
    QTest::newRow("never enlarged") << "1024" << QSize(440, 340);
    QTest::newRow("tiny") << "1" << QSize(1, 1);
}

void TestThumbnailer::thumbnailFitsTheSizeAskedFor()
{
    QFETCH(QString, size);
    QFETCH(QSize, expected);
    Installation installation;
    installation.writeCachedDesign("My Rose.PES", "#PES0001 cached", pngOf(400, 300, red));
    // A file manager may make the output file itself and read the PNG
    // through the handle it keeps (tumbler does).
    installation.write("out/thumb.png", {});
    QFile handle(installation.path("out/thumb.png"));
    QVERIFY(handle.open(QIODevice::ReadOnly));
    QByteArray error;
    QCOMPARE(installation.run({installation.path("My Rose.PES"), installation.path("out/thumb.png"), size}, &error), 0);
    QVERIFY2(error.isEmpty(), error);
    const QImage thumbnail = QImage::fromData(handle.readAll());
    QCOMPARE(thumbnail.size(), expected);
    // Straight alpha: a pixel that covers some border is still pure red.
    QCOMPARE(thumbnail.pixelColor(expected.width() / 2, expected.height() / 2).rgb(), red.rgb());
    if (expected.width() > 1) {
        // The border stays transparent, and no colour bleeds from it.
        QCOMPARE(thumbnail.pixelColor(0, 0).alpha(), 0);
        const QColor edge = thumbnail.pixelColor(expected.width() / 2, expected.height() * 20 / 340);
        QVERIFY2(edge.alpha() == 0 || edge.red() >= 199, qPrintable(edge.name(QColor::HexArgb)));
    }
    QCOMPARE(QDir(installation.path("out")).entryList(QDir::Files), QStringList{"thumb.png"});
}

void TestThumbnailer::failureLeavesNoOutput_data()
{
    QTest::addColumn<QString>("design");
    QTest::addColumn<QString>("size");
    QTest::addColumn<bool>("withModule");
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing design") << "gone.pes" << "128" << true << "out/thumb.png" << 1 << "cannot read";
    QTest::newRow("folder as design") << "data" << "128" << true << "out/thumb.png" << 1 << "not a regular file";
    QTest::newRow("no design suffix") << "rose.txt" << "128" << true << "out/thumb.png" << 1 << "refused the design";
    // The fake helper answers "failed" without its reply file.
    QTest::newRow("helper renders nothing") << "other.pes" << "128" << true << "out/thumb.png" << 1
                                            << "gave no thumbnail";
    QTest::newRow("size zero") << "rose.pes" << "0" << true << "out/thumb.png" << 2 << "size";
    QTest::newRow("size not a number") << "rose.pes" << "12px" << true << "out/thumb.png" << 2 << "size";
    QTest::newRow("no module beside it") << "rose.pes" << "128" << false << "out/thumb.png" << 2 << "cannot load";
    QTest::newRow("output folder missing") << "rose.pes" << "128" << true << "out/none/thumb.png" << 2
                                           << "cannot write";
}

void TestThumbnailer::failureLeavesNoOutput()
{
    QFETCH(QString, design);
    QFETCH(QString, size);
    QFETCH(bool, withModule);
    QFETCH(QString, output);
    QFETCH(int, exitCode);
    QFETCH(QString, reason);
    Installation installation;
    installation.writeCachedDesign("rose.pes", "#PES0001 cached", pngOf(400, 300, red));
    installation.writeCachedDesign("rose.txt", "#PES0001 cached", pngOf(400, 300, red));
    installation.write("other.pes", "#PES0001 not cached");
    if (!withModule)
        QVERIFY(QFile::remove(installation.app("hemloomShellExt.so")));

    QByteArray error;
    QCOMPARE(installation.run({installation.path(design), installation.path(output), size}, &error), exitCode);
    QVERIFY2(error.contains("hemloomZidididaz-thumbnailer: ") && error.contains(reason.toUtf8()), error);
    QVERIFY(QDir(installation.path("out")).entryList(QDir::Files).isEmpty());
}

void TestThumbnailer::specialFilesHoldNothingUp_data()
{
    QTest::addColumn<QString>("fifo");
    QTest::addColumn<QString>("design");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("reason");
    // A FIFO without a writer would hold a blocking open for ever.
    QTest::newRow("design") << "fifo.pes" << "fifo.pes" << 1 << "cannot read";
    // The defaults then: the helper draws the design.
    QTest::newRow("settings file") << "config/Hemloom/hemloomZidididaz.conf" << "rose.pes" << 0 << "";
    QTest::newRow("preview in the previews folder")
        << "data/previews/" + QString::fromStdString(ShellExt::contentDigest(std::vector<std::uint8_t>{'r'})) + ".png"
        << "r.pes" << 0 << "";
    // Nothing reads it: the command must not wait for a reader either.
    QTest::newRow("output") << "out/thumb.png" << "rose.pes" << 2 << "cannot write";
}

void TestThumbnailer::specialFilesHoldNothingUp()
{
    QFETCH(QString, fifo);
    QFETCH(QString, design);
    QFETCH(int, exitCode);
    QFETCH(QString, reason);
    Installation installation;
    installation.write("rose.pes", "#PES0001 not cached");
    installation.write("r.pes", "r");
    installation.write("app/reply.png", pngOf(400, 300, red));
    QFile::remove(installation.path(fifo));
    QCOMPARE(::mkfifo(QFile::encodeName(installation.path(fifo)).constData(), 0600), 0);

    // Bounded by the run's own time limit, so that a command that does
    // wait cannot hang the test.
    QByteArray error;
    QCOMPARE(installation.run({installation.path(design), installation.path("out/thumb.png"), "128"}, &error),
             exitCode);
    if (exitCode == 0) {
        QVERIFY2(error.isEmpty(), error);
        QCOMPARE(QImage(installation.path("out/thumb.png")).width(), 128);
    } else {
        QVERIFY2(error.contains(reason.toUtf8()) && error.contains("not a regular file"), error);
    }
    QVERIFY(QFileInfo(installation.path(fifo)).exists());
}

void TestThumbnailer::runtimeFolderHiddenBySandbox()
{
    // A sandbox hands on the session's runtime folder but does not show it:
    // the helper is still reached, through a folder of the run's own that
    // goes with it.
    Installation installation;
    installation.write("app/reply.png", pngOf(400, 300, red));
    installation.write("rose.pes", "#PES0001 not cached");
    QByteArray error;
    QCOMPARE(installation.run({installation.path("rose.pes"), installation.path("out/thumb.png"), "256"}, &error,
                              installation.path("run/hidden")),
             0);
    QVERIFY2(error.isEmpty(), error);
    QCOMPARE(QImage(installation.path("out/thumb.png")).size(), QSize(256, 198));

    // The helper names the folder it was started in. Other runs' folders
    // come and go in /tmp meanwhile; this run's is gone once it has ended.
    QFile started(installation.app("runtime-folders.log"));
    QVERIFY(started.open(QIODevice::ReadOnly));
    const QStringList folders = QString::fromLocal8Bit(started.readAll()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(folders.size(), 1);
    QVERIFY2(folders.first().startsWith("/tmp/hemloom-thumbnailer-"), qPrintable(folders.first()));
    QVERIFY2(!QFileInfo::exists(folders.first()), qPrintable(folders.first()));
    QVERIFY(!QFile::exists(installation.path("run/hidden")));
}

QTEST_GUILESS_MAIN(TestThumbnailer)
#include "tst_thumbnailer.moc"
