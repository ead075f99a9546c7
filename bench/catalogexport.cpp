// The catalog of 100 and 1,000 designs as a PDF: drawing time and file size,
// beside drawing the same previews at the same tile size onto a plain page
// image in the same run. The previews are rendered once before the timed
// runs, as the export's preparation leaves them in the cache.
//
// Then whole catalogs of 2,000 designs as the user makes them, through the
// export controller and its dialogs: the first, of designs never read, and
// one after a start (every design read, its PNG stored, nothing in memory).
// Wall time beside the process's CPU time, and the replacements of the
// settings file, counted from outside as inotify reports them; each write
// is an fsync that the GUI thread waits for. Target: a fixed number of
// writes per catalog, whatever its size.
//
//   bench_catalogexport [designs of the whole catalogs]   (default 2000)

#include "bench/distinctdesigns.h"
#include "bench/previewfolderwaits.h"
#include "bench/runtimes.h"
#include "export/catalogexportcontroller.h"
#include "export/catalogexportdialog.h"
#include "export/catalogpdfwriter.h"
#include "interop/organization.h"
#include "library/file.h"
#include "library/globalsettings.h"
#include "library/ifile.h"
#include "library/project.h"
#include "library/projectcontroller.h"
#include "previews/previewcache.h"
#include "previews/previewprojectservices.h"
#include "tests/export/catalogsamples.h"
#include "tests/support/recordingmessageboxes.h"
#include "tests/support/replacementcounter.h"
#include "tests/support/settingssandbox.h"
#include "tests/support/temporarytree.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QRadioButton>
#include <QThread>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>

namespace {

QByteArray writeCatalog(const QList<QSharedPointer<IFile>> &files, const QStringList &topFolders)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setResolution(300);
        CatalogPdfWriter writer(&pdf);
        writer.draw(files, topFolders, nullptr);
    }
    return buffer.data();
}

// The previews alone: the same tiles of an A4 page at 300 dpi, one page
// image drawn over and over.
void drawPlainPages(const QList<QSharedPointer<IFile>> &files)
{
    QImage page(2480, 3508, QImage::Format_ARGB32_Premultiplied);
    const qreal tile = 2480 * 0.9 * 0.9 / 4.5;
    QPainter painter(&page);
    int index = 0;
    for (const QSharedPointer<IFile> &file : files) {
        if (index % 20 == 0)
            page.fill(Qt::white);
        const int row = (index % 20) / 4;
        const int column = index % 4;
        const QImage image = PreviewCache::instance().preview(file, 0, nullptr);
        const QRectF box(column * tile * 1.1, row * tile * 1.3, tile, tile);
        painter.drawImage(QRectF(box.topLeft(), QSizeF(image.size()).scaled(box.size(), Qt::KeepAspectRatio)), image);
        ++index;
    }
}

void compareWithPlainPages(TemporaryTree &tree)
{
    Project project;
    std::printf("%8s %14s %12s %18s %8s\n", "designs", "catalog ms", "PDF KiB", "plain image ms", "ratio");
    for (int count : {100, 1000}) {
        const QString folder = QStringLiteral("lib%1").arg(count);
        QStringList paths;
        // Ten folders, so the catalog has headings.
        for (int part = 0; part < 10; ++part) {
            paths += CatalogSamples::writeDesigns(tree, QStringLiteral("%1/Folder%2").arg(folder).arg(part),
                                                  count / 10, QStringLiteral("d"), part * count / 10);
        }
        const QList<QSharedPointer<IFile>> files = CatalogSamples::addReadRecords(&project, paths);
        for (const QSharedPointer<IFile> &file : files)
            PreviewCache::instance().preview(file, 0, nullptr);
        const QStringList tops{tree.path(folder)};
        QByteArray pdf;
        const int runs = 3;
        const RunTimes catalog = timeRuns(runs, [&] { pdf = writeCatalog(files, tops); });
        const RunTimes plain = timeRuns(runs, [&] { drawPlainPages(files); });
        std::printf("%8d %14.1f %12.0f %18.1f %8.2f\n", count, catalog.medianMs, pdf.size() / 1024.0,
                    plain.medianMs, catalog.medianMs / plain.medianMs);
    }
}

double processCpuSeconds()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Saves under the path in the file dialog once it is up.
void answerFileDialog(const QString &pdfPath)
{
    QTimer::singleShot(10, [pdfPath] {
        auto *files = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!files)
            return answerFileDialog(pdfPath);
        files->setOption(QFileDialog::DontConfirmOverwrite);
        files->selectFile(pdfPath);
        if (auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            name->setText(QFileInfo(pdfPath).fileName());
        static_cast<QDialog *>(files)->accept();
    });
}

// Chooses all designs in the export dialog and saves under the path, as
// the user would, once each dialog is up.
void answerDialogs(const QString &pdfPath)
{
    QTimer::singleShot(10, [pdfPath] {
        auto *dialog = qobject_cast<CatalogExportDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return answerDialogs(pdfPath);
        for (QRadioButton *radio : dialog->findChildren<QRadioButton *>()) {
            if (radio->text().startsWith(QLatin1String("All designs")))
                radio->setChecked(true);
        }
        dialog->accept();
        answerFileDialog(pdfPath);
    });
}

struct CatalogRun
{
    double wallSeconds = 0;
    double cpuSeconds = 0;
    int settingsWrites = 0;
    bool written = false;
};

CatalogRun makeCatalog(ProjectController &library, const QString &pdfPath, ReplacementCounter &writes)
{
    QFile::remove(pdfPath);
    CatalogExportController controller(nullptr, library.project(), library.models(), &library, nullptr);
    answerDialogs(pdfPath);
    writes.take();
    QElapsedTimer wall;
    const double cpuBefore = processCpuSeconds();
    wall.start();
    controller.saveCatalogPdf();
    CatalogRun run;
    run.wallSeconds = wall.nsecsElapsed() / 1e9;
    run.cpuSeconds = processCpuSeconds() - cpuBefore;
    run.settingsWrites = writes.take();
    run.written = QFileInfo(pdfPath).size() > 0;
    return run;
}

void printRun(const char *what, int designs, const CatalogRun &run)
{
    std::printf("%-30s %8d %9.2f %9.2f %15d%s\n", what, designs, run.wallSeconds, run.cpuSeconds,
                run.settingsWrites, run.written ? "" : "  (no catalog written)");
    std::fflush(stdout);
}

void wholeCatalogs(TemporaryTree &tree, const SettingsSandbox &settings, int count)
{
    // Each with a digest, and so a preview, of its own.
    const QList<BenchDesign> designs = generateDistinctDesigns(tree, QStringLiteral("whole"), count, 10);
    PreviewProjectServices services(PreviewCache::instance());
    ProjectController library(&services);
    library.loadOrCreateProject();
    library.project()->setSmartFolders({tree.path(QStringLiteral("whole"))}, QStringLiteral("add directory"));
    // As a scan leaves them: size and time known, nothing read yet.
    QList<QSharedPointer<IFile>> files;
    for (const BenchDesign &design : designs) {
        const QFileInfo info(design.path);
        auto file = QSharedPointer<File>::create(library.project().data());
        file->setPath(design.path);
        file->setFileSize(quint64(info.size()));
        file->setModificationDate(quint64(info.lastModified().toSecsSinceEpoch()));
        files.append(file);
    }
    library.project()->setFiles(files);
    PreviewCache::instance().clear();
    RecordingMessageBoxes boxes;
    ReplacementCounter writes(settings.nativeStorePath());
    const QString pdf = tree.path(QStringLiteral("whole.pdf"));

    std::printf("\n%-30s %8s %9s %9s %15s\n", "catalog", "designs", "wall s", "CPU s", "settings writes");
    printRun("designs never read", count, makeCatalog(library, pdf, writes));
    // A catalog stores the previews it drew as the disk writer has room;
    // the fill stores the others, as it does after a start.
    const QString previews = tree.path(QStringLiteral("data/previews"));
    bool filled = false;
    const QMetaObject::Connection fillEnd = QObject::connect(
        &PreviewCache::instance(), &PreviewCache::previewWorkFinished, [&filled] { filled = true; });
    PreviewCache::instance().startSweep(library.project()->files());
    if (!runEventsUntil([&] { return filled && pngCount(previews) >= count; }, 300000))
        std::printf("(only %d of the previews were stored)\n", pngCount(previews));
    QObject::disconnect(fillEnd);
    // The workers clear the render marker once they find no work.
    QThread::msleep(300);
    PreviewCache::instance().clear();
    printRun("after a start, previews stored", count, makeCatalog(library, pdf, writes));
    std::printf("\ntarget: the same few settings writes for every catalog, whatever its size\n");
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QString::fromLatin1(Interop::organizationName));
    QCoreApplication::setApplicationName(QStringLiteral("hemloomZidididaz"));
    const int wholeCount = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 2000;
    SettingsSandbox settings;
    TemporaryTree tree;
    GlobalSettings().setApplicationDataPath(tree.path("data"));
    compareWithPlainPages(tree);
    wholeCatalogs(tree, settings, wholeCount);
    PreviewCache::shutdownInstance();
    return 0;
}
