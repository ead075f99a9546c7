// The starts after a render crash on a large restored library: designs that
// all have their digests and details in the library but no stored previews
// (the previews folder removed, as after a restore on another machine). The
// first start of the real program crashes on one design through
// VLM_TEST_RENDER_SIMCRASH (exit code 201); the second verifies the suspects
// in its dialog, and the time until its main window shows is taken, with the
// moments the dialog appeared and its scan ended. As a user would, the
// dialog is closed with Escape as soon as its scan has ended, and the
// notice that previews are paused with Return.
//
// With "unexplained", every design has its stored preview but the crashing
// one's does not decode, so no design is a suspect. With more than two
// starts, each start after the second runs until its fill has stored every
// design it can (or previews are paused) and is then ended by SIGTERM.
//
// Run by hand under a display with xdotool, e.g.
//   xvfb-run -a taskset -c 0,1 build/bench/bench_crashrecoverystart \
//       [designs] [stitches] [starts] [explained|unexplained]
// (20,000 designs of 60 to 300 stitches, two starts, "explained" by
// default; a DST stitch takes three bytes). Everything lies in a temporary
// folder.

#include "bench/distinctdesigns.h"
#include "framework/properties/gundostack.h"
#include "interop/organization.h"
#include "library/file.h"
#include "library/globalsettings.h"
#include "library/libraryfilepaths.h"
#include "library/naturalorder.h"
#include "library/project.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QThread>

#include <csignal>
#include <cstdio>

namespace {

const QByteArray WindowShownText("main window shown");
const QByteArray PausedText("previews stay paused for this run");

// The library as a filled one keeps it: every record with its digest, size,
// time and details.
void writeLibrary(const QList<BenchDesign> &designs, const QString &designFolder, int stitches)
{
    GlobalSettings settings;
    const QString libraryPath = libraryFilePaths(settings.applicationDataPath()).libraryPath;
    QDir().mkpath(QFileInfo(libraryPath).path());
    QSharedPointer<Project> project(new Project);
    project->setSmartFolders({designFolder}, QString());
    QList<QSharedPointer<IFile>> files;
    files.reserve(designs.size());
    for (const BenchDesign &design : designs) {
        const QFileInfo info(design.path);
        auto file = QSharedPointer<File>::create(project.data());
        file->setPath(design.path);
        file->setContentHash(design.digest);
        file->setFileSize(quint64(info.size()));
        file->setModificationDate(quint64(info.lastModified().toSecsSinceEpoch()));
        file->setName(info.completeBaseName());
        file->setDesignSize(QSizeF(20, 20));
        file->setStitchCount(stitches > 0 ? stitches : 100);
        files.append(file);
    }
    std::sort(files.begin(), files.end(), fileLessByPath);
    project->setFiles(files);
    project->undoStack()->clear();
    project->save(libraryPath);
}

QString runTool(const QStringList &arguments)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    tool.waitForFinished(10000);
    return QString::fromLatin1(tool.readAllStandardOutput()).trimmed();
}

double seconds(const QElapsedTimer &timer)
{
    return double(timer.elapsed()) / 1000.0;
}

bool scanEnded(const QString &scanLog)
{
    QFile log(scanLog);
    if (!log.open(QIODevice::ReadOnly))
        return false;
    const QByteArray lines = log.readAll();
    return lines.startsWith("summary ") || lines.contains("\nsummary ");
}

int storedPreviewCount(const QString &dataFolder)
{
    return int(QDir(dataFolder + QStringLiteral("/previews")).entryList({QStringLiteral("*.png")}, QDir::Files).size());
}

// One start: how it ended and when each of its moments came.
void runStart(int number, const QString &program, const QProcessEnvironment &environment, const QString &dataFolder,
              int designCount, bool untilFilled)
{
    const QString scanLog = dataFolder + QStringLiteral("/render-diagnostic.log");
    QFile::remove(scanLog);
    QProcess process;
    process.setProcessEnvironment(environment);
    QElapsedTimer timer;
    timer.start();
    process.start(program, {QStringLiteral("--disable-tracking")});
    process.waitForStarted();
    double dialogShown = -1;
    double scanDone = -1;
    double windowShown = -1;
    bool paused = false;
    QByteArray error;
    QString dialog;
    while (process.state() == QProcess::Running && timer.elapsed() < 1800000) {
        process.waitForReadyRead(50);
        error += process.readAllStandardError();
        if (windowShown < 0 && error.contains(WindowShownText))
            windowShown = seconds(timer);
        if (!paused && error.contains(PausedText)) {
            paused = true;
            const QString notice = runTool({QStringLiteral("search"), QStringLiteral("--name"),
                                            QStringLiteral("Preview generation paused")});
            if (!notice.isEmpty())
                runTool({QStringLiteral("key"), QStringLiteral("--window"), notice.section(QLatin1Char('\n'), 0, 0),
                         QStringLiteral("Return")});
        }
        // The first start runs until it crashes.
        if (windowShown >= 0 && number > 1
            && (!untilFilled || paused || storedPreviewCount(dataFolder) >= designCount - 1))
            break;
        if (windowShown >= 0)
            continue;
        if (dialog.isEmpty()) {
            dialog = runTool({QStringLiteral("search"), QStringLiteral("--name"), QStringLiteral("Verifying design files")})
                         .section(QLatin1Char('\n'), 0, 0);
            if (!dialog.isEmpty())
                dialogShown = seconds(timer);
        } else if (scanDone < 0 && scanEnded(scanLog)) {
            scanDone = seconds(timer);
            runTool({QStringLiteral("key"), QStringLiteral("--window"), dialog, QStringLiteral("Escape")});
        }
    }
    const double ran = seconds(timer);
    if (process.state() == QProcess::Running)
        ::kill(pid_t(process.processId()), SIGTERM);
    process.waitForFinished(60000);
    std::printf("start %d: ended with %d after %.1f s", number, process.exitCode(), ran);
    if (dialogShown >= 0)
        std::printf("; verification dialog after %.1f s, its scan ended after %.1f s", dialogShown, scanDone);
    if (windowShown >= 0)
        std::printf("; window after %.1f s", windowShown);
    if (paused)
        std::printf("; previews paused");
    if (untilFilled && !paused && windowShown >= 0)
        std::printf("; %d previews stored", storedPreviewCount(dataFolder));
    std::printf("\n");
    if (process.exitStatus() == QProcess::CrashExit || (process.exitCode() != 0 && process.exitCode() != 201))
        std::printf("%s\n", (error + process.readAllStandardError()).constData());
    QFile log(scanLog);
    if (log.open(QIODevice::ReadOnly))
        for (const QByteArray &line : log.readAll().split('\n'))
            if (line.startsWith("summary ") || line.startsWith("culprit "))
                std::printf("  %s\n", line.constData());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "needs a display with xdotool: run it under xvfb-run -a\n");
        return 2;
    }
    const int count = argc > 1 ? QByteArray(argv[1]).toInt() : 20000;
    const int stitches = argc > 2 ? QByteArray(argv[2]).toInt() : 0;
    const int starts = argc > 3 ? QByteArray(argv[3]).toInt() : 2;
    const bool unexplained = argc > 4 && qstrcmp(argv[4], "unexplained") == 0;
    TemporaryTree tree;
    for (const char *folder : {"config", "data", "cache", "run", "tmp"})
        tree.folder(QString::fromLatin1(folder));
    QFile::setPermissions(tree.path("run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QStringList variables{"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR", "TMPDIR"};
    const QStringList folders{"config", "data", "cache", "run", "tmp"};
    for (int i = 0; i < variables.size(); ++i)
        qputenv(variables.at(i).toLatin1().constData(), QFile::encodeName(tree.path(folders.at(i))));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QString::fromLatin1(Interop::organizationName));
    QCoreApplication::setApplicationName(QStringLiteral("hemloomZidididaz"));

    const QList<BenchDesign> designs =
        generateDistinctDesigns(tree, QStringLiteral("designs"), count, qMax(1, count / 500), stitches);
    GlobalSettings settings;
    settings.setApplicationDataPath(tree.path("data/hemloom"));
    settings.setValue(QStringLiteral("firstStart"), false);
    settings.sync();
    writeLibrary(designs, tree.path("designs"), stitches);
    const QString dataFolder = settings.applicationDataPath();
    const QString previews = dataFolder + QStringLiteral("/previews/");
    QDir(previews).removeRecursively();
    if (unexplained) {
        QDir().mkpath(previews);
        QImage picture(40, 40, QImage::Format_ARGB32);
        picture.fill(Qt::darkGreen);
        for (const BenchDesign &design : designs)
            picture.save(previews + QString::fromLatin1(design.digest.toHex()) + QStringLiteral(".png"), "PNG");
        QFile broken(previews + QString::fromLatin1(designs.first().digest.toHex()) + QStringLiteral(".png"));
        if (broken.open(QIODevice::WriteOnly | QIODevice::Truncate))
            broken.write("\x89PNG\r\n\x1a\n cut short");
        std::printf("%d restored designs with stored previews, the crashing one's cut short\n", count);
    } else {
        std::printf("%d restored designs, no stored previews\n", count);
    }
    std::fflush(stdout);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("VLM_TEST_RENDER_SIMCRASH"), designs.first().path);
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/hemloomZidididaz");
    for (int start = 1; start <= starts; ++start)
        runStart(start, program, environment, dataFolder, count, start > 2);
    return 0;
}
