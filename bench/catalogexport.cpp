// The catalog of 100 and 1,000 designs as a PDF: drawing time and file size,
// beside drawing the same previews at the same tile size onto a plain page
// image in the same run. The previews are rendered once before the timed
// runs, as the export's preparation leaves them in the cache.

#include "bench/runtimes.h"
#include "export/catalogpdfwriter.h"
#include "library/globalsettings.h"
#include "library/project.h"
#include "previews/previewcache.h"
#include "tests/export/catalogsamples.h"
#include "tests/support/settingssandbox.h"
#include "tests/support/temporarytree.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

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

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    SettingsSandbox settings;
    TemporaryTree tree;
    GlobalSettings().setApplicationDataPath(tree.path("data"));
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
    PreviewCache::shutdownInstance();
    return 0;
}
