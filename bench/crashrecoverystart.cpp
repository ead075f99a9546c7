// The start after a render crash on a large restored library: designs that
// all have their digests and details in the library but no stored previews
// (the previews folder removed, as after a restore on another machine). The
// first start of the real program crashes on one design through
// VLM_TEST_RENDER_SIMCRASH (exit code 201); the second start verifies the
// suspects in its dialog, and the time until its main window shows is taken,
// with the moments the dialog appeared and its scan ended. The dialog is
// closed with Escape as soon as its scan has ended, as a user would.
//
// Run by hand under a display with xdotool, e.g.
//   xvfb-run -a taskset -c 0,1 build/bench/bench_crashrecoverystart [designs] [stitches]
// (20,000 designs of 60 to 300 stitches by default; a DST stitch takes three
// bytes). Everything lies in a temporary folder.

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
#include <QProcess>
#include <QThread>

#include <csignal>
#include <cstdio>

namespace {

const QByteArray WindowShownText("main window shown");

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

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "needs a display with xdotool: run it under xvfb-run -a\n");
        return 2;
    }
    const int count = argc > 1 ? QByteArray(argv[1]).toInt() : 20000;
    const int stitches = argc > 2 ? QByteArray(argv[2]).toInt() : 0;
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

    const QList<BenchDesign> designs = generateDistinctDesigns(tree, QStringLiteral("designs"), count, qMax(1, count / 500), stitches);
    GlobalSettings settings;
    settings.setApplicationDataPath(tree.path("data/hemloom"));
    settings.setValue(QStringLiteral("firstStart"), false);
    settings.sync();
    writeLibrary(designs, tree.path("designs"), stitches);
    const QString dataFolder = settings.applicationDataPath();
    QDir(dataFolder + QStringLiteral("/previews")).removeRecursively();
    std::printf("%d restored designs, no stored previews\n", count);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("VLM_TEST_RENDER_SIMCRASH"), designs.first().path);
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/hemloomZidididaz");

    // The crashing start.
    {
        QProcess first;
        first.setProcessEnvironment(environment);
        QElapsedTimer timer;
        timer.start();
        first.start(program, {QStringLiteral("--disable-tracking")});
        first.waitForFinished(600000);
        std::printf("start 1: ended with %d after %.1f s\n", first.exitCode(), seconds(timer));
        if (first.exitCode() != 201)
            std::printf("%s\n", first.readAllStandardError().constData());
    }

    // The start after it: its verification, then the window.
    QProcess second;
    second.setProcessEnvironment(environment);
    QElapsedTimer timer;
    timer.start();
    second.start(program, {QStringLiteral("--disable-tracking")});
    second.waitForStarted();
    double dialogShown = -1;
    double scanEnded = -1;
    double windowShown = -1;
    QByteArray error;
    QString dialog;
    const QString log = dataFolder + QStringLiteral("/render-diagnostic.log");
    while (second.state() == QProcess::Running && timer.elapsed() < 1800000) {
        second.waitForReadyRead(50);
        error += second.readAllStandardError();
        if (error.contains(WindowShownText)) {
            windowShown = seconds(timer);
            break;
        }
        if (dialog.isEmpty()) {
            dialog = runTool({QStringLiteral("search"), QStringLiteral("--name"), QStringLiteral("Verifying design files")})
                         .section(QLatin1Char('\n'), 0, 0);
            if (!dialog.isEmpty())
                dialogShown = seconds(timer);
            continue;
        }
        QFile scanLog(log);
        if (scanEnded < 0 && scanLog.open(QIODevice::ReadOnly) && scanLog.readAll().contains("\nsummary ")) {
            scanEnded = seconds(timer);
            runTool({QStringLiteral("key"), QStringLiteral("--window"), dialog, QStringLiteral("Escape")});
        }
    }
    QFile scanLog(log);
    QByteArray summary;
    if (scanLog.open(QIODevice::ReadOnly))
        for (const QByteArray &line : scanLog.readAll().split('\n'))
            if (line.startsWith("summary ") || line.startsWith("culprit "))
                summary += "  " + line + '\n';
    std::printf("start 2: dialog after %.1f s, scan ended after %.1f s, window after %.1f s\n%s", dialogShown,
                scanEnded, windowShown, summary.constData());
    ::kill(pid_t(second.processId()), SIGTERM);
    second.waitForFinished(60000);
    std::printf("start 2: ended with %d\n", second.exitCode());
    return 0;
}
