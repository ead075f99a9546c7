// Start of the main window on big libraries: from constructing the window to
// the first paint of its design grid, for libraries of 10,000 and 100,000
// designs whose previews are all in the previews folder, against loading the
// same library file alone with a library controller.
//
// Run by hand: bench_mainwindowstart [designs...]. The settings store and the
// data folder lie in a temporary folder; the 100,000 previews take a few
// hundred megabytes of disk there while it runs.

#include "app/mainwindow.h"
#include "bench/runtimes.h"
#include "framework/properties/gundostack.h"
#include "interop/organization.h"
#include "library/file.h"
#include "library/globalsettings.h"
#include "library/libraryfilepaths.h"
#include "library/naturalorder.h"
#include "library/project.h"
#include "library/projectcontroller.h"
#include "previews/previewcache.h"
#include "ui/browser/gridlistview.h"

#include <QApplication>
#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int Runs = 3;

// Counts the paints of the grid's viewport.
class PaintWatch : public QObject
{
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

QByteArray previewBytes()
{
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int i = 0; i < 64; ++i)
        image.setPixel(i, i, qRgb(200, 30, 60));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Writes the library file with `designs` records in one folder, and a preview
// for each of them.
void writeLibrary(int designs, const QString &designFolder)
{
    GlobalSettings settings;
    const QString libraryPath = libraryFilePaths(settings.applicationDataPath()).libraryPath;
    QDir().mkpath(QFileInfo(libraryPath).path());
    const QByteArray png = previewBytes();
    QDir().mkpath(settings.previewFilePath(QByteArray()));

    QSharedPointer<Project> project(new Project);
    project->setSmartFolders({designFolder}, QString());
    QList<QSharedPointer<IFile>> files;
    files.reserve(designs);
    for (int i = 0; i < designs; ++i) {
        auto file = QSharedPointer<File>::create(project.data());
        file->setPath(QStringLiteral("%1/design %2.pes").arg(designFolder).arg(i, 6, 10, QLatin1Char('0')));
        const QByteArray digest = QCryptographicHash::hash(file->path().toUtf8(), QCryptographicHash::Md5);
        file->setContentHash(digest);
        file->setFileSize(20000 + quint64(i));
        file->setModificationDate(1700000000 + quint64(i));
        file->setDesignSize(QSizeF(100, 80));
        file->setStitchCount(12000);
        files.append(file);
        QFile preview(settings.previewFilePath(digest));
        if (preview.open(QIODevice::WriteOnly))
            preview.write(png);
    }
    std::sort(files.begin(), files.end(), fileLessByPath);
    project->setFiles(files);
    project->undoStack()->clear();
    project->save(libraryPath);
}

void printRow(const QString &what, const RunTimes &times)
{
    std::printf("%-58s %10.1f %10.1f\n", qPrintable(what), times.bestMs, times.medianMs);
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir root;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root.filePath(QStringLiteral("config"))));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QString::fromLatin1(Interop::organizationName));
    QCoreApplication::setApplicationName(QStringLiteral("hemloomZidididaz"));

    QList<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.append(QByteArray(argv[i]).toInt());
    if (sizes.isEmpty())
        sizes = {10000, 100000};

    std::printf("%-58s %10s %10s\n", "step", "best ms", "median ms");
    for (int designs : sizes) {
        const QString data = root.filePath(QStringLiteral("data-%1").arg(designs));
        GlobalSettings().setApplicationDataPath(data);
        const QString designFolder = root.filePath(QStringLiteral("designs-%1").arg(designs));
        QDir().mkpath(designFolder);
        writeLibrary(designs, designFolder);

        const QString count = QLocale(QLocale::English).toString(designs);
        printRow(QStringLiteral("window start to first grid paint, %1 designs").arg(count), timeRuns(
                     Runs, [] { PreviewCache::instance().clear(); }, [] {
                         auto *window = new MainWindow;
                         PaintWatch watch;
                         auto *grid = window->findChild<GridListView *>();
                         grid->viewport()->installEventFilter(&watch);
                         window->show();
                         while (!watch.painted)
                             QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
                         grid->viewport()->removeEventFilter(&watch);
                         delete window;
                     }));
        printRow(QStringLiteral("  loading the library file alone, %1 designs").arg(count), timeRuns(Runs, [] {
                     ProjectController controller;
                     controller.loadOrCreateProject();
                 }));
    }
    PreviewCache::shutdownInstance();
    return 0;
}
