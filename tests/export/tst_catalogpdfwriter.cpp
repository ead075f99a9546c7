/*
 * Draws catalogs into PDF files and reads them back as text, page counts and pixels, next to
 * direct checks of the grouping and filtering functions. The drawing tests go through
 * drawCatalog(), which gives every document a new file in the shared temporary tree. The library
 * and the tree live from initTestCase() to cleanupTestCase(), so tests that write designs use
 * folders of their own. The expected numbers follow from a grid of four by four tiles on a page.
 */
#include "export/catalogpdfwriter.h"
#include "library/file.h"
#include "library/project.h"
#include "previews/previewcache.h"
#include "tests/export/catalogsamples.h"
#include "tests/export/pdftools.h"
#include "tests/support/libraryfixture.h"
#include "tests/support/recordingprogresslistener.h"
#include "tests/support/temporarytree.h"

#include <QDate>
#include <QPdfWriter>
#include <QTest>

#include <memory>

using CatalogSamples::addReadRecords;
using CatalogSamples::readRecord;
using CatalogSamples::writeDesigns;

// The catalog pages, drawn on a PDF writer and read back as a viewer sees them.
class TestCatalogPdfWriter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void groupsByFolder_data();
    void groupsByFolder();
    void onlyDesignsWithStitchesArePrintable();
    void pagesForDesignCounts_data();
    void pagesForDesignCounts();
    void headingsKeepARowBelowThem();
    void previewLiesInItsTile();
    void captionShowsNameAndRoundedSize();
    void cancelStopsBeforeTheNextTile();
    void noDesignDrawsNothing();

private:
    // Draws the designs into a new PDF of the tree and returns its path.
    QString drawCatalog(const QList<QSharedPointer<IFile>> &files, const QStringList &topFolders,
                        QPageSize::PageSizeId paper = QPageSize::A4, IProgressAbortListener *listener = nullptr,
                        bool *aborted = nullptr);

    std::unique_ptr<LibraryFixture> m_library;
    std::unique_ptr<TemporaryTree> m_tree;
    // Numbers the PDF files, so that no test reads or overwrites the document of another.
    int m_documents = 0;
};

void TestCatalogPdfWriter::initTestCase()
{
    // One library and data folder for the whole run: the process-wide
    // preview cache keeps the data folder it first saw.
    m_library = std::make_unique<LibraryFixture>();
    m_tree = std::make_unique<TemporaryTree>();
}

void TestCatalogPdfWriter::cleanupTestCase()
{
    // The preview cache goes first, while the data folder it holds on to still exists; then the
    // tree and the library go in the reverse order of their creation.
    PreviewCache::shutdownInstance();
    m_tree.reset();
    m_library.reset();
}

// The caller gets a path and not the writer: both local writers are gone on return, the catalog
// writer before the PDF device it points to, so the file can be read at once. The abort state has
// to be copied out before that.
QString TestCatalogPdfWriter::drawCatalog(const QList<QSharedPointer<IFile>> &files, const QStringList &topFolders,
                                          QPageSize::PageSizeId paper, IProgressAbortListener *listener,
                                          bool *aborted)
{
    const QString path = m_tree->path(QStringLiteral("catalog%1.pdf").arg(++m_documents));
    QPdfWriter pdf(path);
    pdf.setPageSize(QPageSize(paper));
    pdf.setResolution(300);
    CatalogPdfWriter writer(&pdf);
    writer.draw(files, topFolders, listener);
    if (aborted)
        *aborted = writer.aborted();
    return path;
}

// With one top folder a heading is the path below it, and empty for designs directly inside. With
// several, the folder's own name comes first, as in "Alpha/Sub". Groups are sorted by heading,
// while the designs in a group keep the order of the input.
void TestCatalogPdfWriter::groupsByFolder_data()
{
    QTest::addColumn<QStringList>("topFolders");
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QStringList>("expected"); // "heading: name name", groups in order

    QTest::newRow("one top folder: direct designs first, subfolders relative")
        << QStringList{"/lib"} << QStringList{"/lib/Flowers/Roses/a.pes", "/lib/b.pes", "/lib/Flowers/c.dst", "/lib/d.pes"}
        << QStringList{": b.pes d.pes", "Flowers: c.dst", "Flowers/Roses: a.pes"};
    QTest::newRow("two top folders: short names before the subfolder")
        << QStringList{"/home/u/Alpha", "/media/Beta/"}
        << QStringList{"/media/Beta/x.jef", "/home/u/Alpha/Sub/y.pes", "/home/u/Alpha/z.pes"}
        << QStringList{"Alpha: z.pes", "Alpha/Sub: y.pes", "Beta: x.jef"};
    // The doubled slash in the path is cleaned up in the heading. A design outside the top folder
    // is headed by its full folder path.
    QTest::newRow("outside every top folder, one top")
        << QStringList{"/lib"} << QStringList{"/other//place/e.pes", "/lib/f.pes"}
        << QStringList{": f.pes", "/other/place: e.pes"};
    QTest::newRow("outside every top folder, two tops: heading starts with a slash")
        << QStringList{"/lib", "/lib2"} << QStringList{"/other/e.pes"} << QStringList{"//other: e.pes"};
    // Capitals sort before small letters, so "Zoo" comes before "apple". Within the group z.pes
    // stays ahead of y.pes, because designs are not sorted.
    QTest::newRow("headings sort case-sensitively")
        << QStringList{"/lib"} << QStringList{"/lib/apple/a.pes", "/lib/Zoo/z.pes", "/lib/Zoo/y.pes"}
        << QStringList{"Zoo: z.pes y.pes", "apple: a.pes"};
    // A plain comparison of the path's start would take /library for a part of /lib.
    QTest::newRow("a folder that only starts like a top folder is outside it")
        << QStringList{"/lib"} << QStringList{"/library/g.pes"} << QStringList{"/library: g.pes"};
}

void TestCatalogPdfWriter::groupsByFolder()
{
    QFETCH(QStringList, topFolders);
    QFETCH(QStringList, paths);
    QFETCH(QStringList, expected);
    Project project;
    QList<QSharedPointer<IFile>> files;
    for (const QString &path : paths)
        files.append(readRecord(&project, path));
    QStringList groups;
    // Flattens each group to one string, so that a single comparison covers the headings, the
    // members and the order of both.
    for (const CatalogGroup &group : groupByFolder(files, topFolders)) {
        QStringList names;
        for (const QSharedPointer<IFile> &file : group.files)
            names.append(file->path().section(QLatin1Char('/'), -1));
        groups.append(group.heading + QStringLiteral(": ") + names.join(QLatin1Char(' ')));
    }
    QCOMPARE(groups, expected);
}

void TestCatalogPdfWriter::onlyDesignsWithStitchesArePrintable()
{
    Project project;
    const auto a = readRecord(&project, "/lib/a.pes", QSizeF(10, 10), 5);
    // This record has no size and a count of 0 and drops out; a count of 1 is enough for b.pes to
    // stay, and the order is kept.
    const auto empty = readRecord(&project, "/lib/empty.pes", QSizeF(0, 0), 0);
    const auto b = readRecord(&project, "/lib/b.pes", QSizeF(10, 10), 1);
    QCOMPARE(printableFiles({a, empty, b}), (QList<QSharedPointer<IFile>>{a, b}));
}

void TestCatalogPdfWriter::pagesForDesignCounts_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("paper");
    QTest::addColumn<QSizeF>("pagePoints");
    QTest::addColumn<int>("pages");
    // Four rows of four tiles fit a page of either paper.
    QTest::newRow("1 design, A4") << 1 << int(QPageSize::A4) << QSizeF(595.28, 841.89) << 1;
    QTest::newRow("17 designs, A4") << 17 << int(QPageSize::A4) << QSizeF(595.28, 841.89) << 2;
    // 100 designs fill six pages of 16, which makes 96, and leave 4 for a seventh.
    QTest::newRow("100 designs, A4") << 100 << int(QPageSize::A4) << QSizeF(595.28, 841.89) << 7;
    // The page sizes are in points of 1/72 inch: 8.5 by 11 inches give 612 by 792.
    QTest::newRow("17 designs, US Letter") << 17 << int(QPageSize::Letter) << QSizeF(612, 792) << 2;
    QTest::newRow("100 designs, US Letter") << 100 << int(QPageSize::Letter) << QSizeF(612, 792) << 7;
}

void TestCatalogPdfWriter::pagesForDesignCounts()
{
    QFETCH(int, count);
    QFETCH(int, paper);
    QFETCH(QSizeF, pagePoints);
    QFETCH(int, pages);
    // Count and paper are both in the folder name, because the rows share one tree and 17 and 100
    // occur with either paper.
    const QString folder = QStringLiteral("count%1-%2").arg(count).arg(paper);
    const QStringList paths = writeDesigns(*m_tree, folder, count);
    const QList<QSharedPointer<IFile>> files = addReadRecords(m_library->project.data(), paths);
    // The designs lie directly in the one top folder, so their group has an empty heading and the
    // page counts depend on the tiles alone.
    const QString pdf = drawCatalog(files, {m_tree->path(folder)}, QPageSize::PageSizeId(paper));

    QCOMPARE(PdfTools::pageCount(pdf), pages);
    const QSizeF size = PdfTools::pageSizePoints(pdf);
    // A difference of less than one point is allowed, since the sizes in the table are rounded.
    QVERIFY2(qAbs(size.width() - pagePoints.width()) < 1 && qAbs(size.height() - pagePoints.height()) < 1,
             qPrintable(PdfTools::info(pdf).value("Page size")));
    const QStringList texts = PdfTools::pageTexts(pdf);
    QCOMPARE(texts.size(), pages);
    const QString date = QDate::currentDate().toString(Qt::ISODate);
    int captions = 0;
    for (int page = 0; page < pages; ++page) {
        QVERIFY2(texts[page].contains(QStringLiteral("Page %1").arg(page + 1)), qPrintable(texts[page]));
        QVERIFY(texts[page].contains(date));
        // Every design has the same size and each tile shows it once, so the sum over the pages
        // counts the tiles drawn.
        captions += int(texts[page].count(QStringLiteral("80mm x 60mm")));
    }
    QCOMPARE(captions, count);
    for (const QString &path : paths)
        QVERIFY2(texts.join(QString()).contains(path.section(QLatin1Char('/'), -1)), qPrintable(path));
}

void TestCatalogPdfWriter::headingsKeepARowBelowThem()
{
    // Groups of 16, 3 and 5 designs: the first fills the four rows of an A4
    // page; the room left below would still hold the next heading, but not a
    // row under it, so the heading moves on to the next page.
    const QString top = m_tree->path("headings");
    QList<QSharedPointer<IFile>> files;
    const QList<QPair<QString, int>> groups = {{"Animals", 16}, {"Birds", 3}, {"Cats", 5}};
    // The file names start with the group's name in small letters, as in "birds001.", so a
    // case-sensitive search tells a heading from a caption.
    for (const auto &[name, count] : groups)
        files += addReadRecords(m_library->project.data(),
                                writeDesigns(*m_tree, "headings/" + name, count, name.toLower()));
    const QString pdf = drawCatalog(files, {top});
    const QStringList texts = PdfTools::pageTexts(pdf);
    for (const auto &[name, count] : groups) {
        int headingPage = -1;
        int firstDesignPage = -1;
        for (int page = 0; page < texts.size(); ++page) {
            // The heading has to be a line of its own, at the start of the page's text or after a
            // line break.
            if (headingPage < 0 && texts[page].contains(QRegularExpression("(^|\\n)" + name + "\\n")))
                headingPage = page;
            if (firstDesignPage < 0 && texts[page].contains(name.toLower() + "001."))
                firstDesignPage = page;
        }
        QVERIFY2(headingPage >= 0, qPrintable(name));
        // A design that was not found leaves -1 here and fails too, because the heading's page is
        // at least 0 by now.
        QCOMPARE(headingPage, firstDesignPage);
    }
    // Animals takes the first page. Birds needs one row and Cats two, for 4 and 1 designs, so both
    // groups fit on the second.
    QCOMPARE(texts.size(), 2);
    QVERIFY(!texts[0].contains("Birds"));
    QVERIFY(texts[1].contains("Birds") && texts[1].contains("Cats"));
}

void TestCatalogPdfWriter::previewLiesInItsTile()
{
    const QString folder = m_tree->path("preview");
    const QList<QSharedPointer<IFile>> files =
        addReadRecords(m_library->project.data(), writeDesigns(*m_tree, "preview", 1, "dst"));
    const QString pdf = drawCatalog(files, {folder});

    // Where the page layout puts the first tile: the content area is the
    // printable area less 5 % of its width on every side.
    QPdfWriter reference(m_tree->path("reference.pdf"));
    reference.setPageSize(QPageSize(QPageSize::A4));
    // Nothing is drawn on the reference writer; it only supplies the printable area that a
    // QPdfWriter has on A4 by default.
    const QRectF paint = reference.pageLayout().paintRectPoints();
    // At 72 dpi a pixel is a point, so layout positions in points can be used as pixel positions
    // directly.
    const int dpi = 72;
    const QImage page = PdfTools::pageImage(pdf, 1, dpi);
    QVERIFY(!page.isNull());
    const qreal inset = 0.05 * paint.width();
    // Four tiles of width w and five gaps of 0.1 w, counting those at both edges, make 4.5 w. The
    // first tile therefore starts 0.1 w inside the content area.
    const qreal w = (paint.width() - 2 * inset) / 4.5;
    const QPointF tile = paint.topLeft() + QPointF(inset + 0.1 * w, inset);
    // The image keeps a tenth of the tile free on every side, which leaves a square of 0.8 w.
    const QRect imageBox = QRectF(tile, QSizeF(w, w)).adjusted(0.1 * w, 0.1 * w, -0.1 * w, -0.1 * w).toRect();

    int coloured = 0;
    for (int y = imageBox.top(); y <= imageBox.bottom(); ++y) {
        for (int x = imageBox.left(); x <= imageBox.right(); ++x) {
            const QColor c = page.pixelColor(x, y);
            // White, grey and black have equal channels and a spread of 0, so a spread above 40
            // points to coloured thread and not to paper, text or the caption band.
            if (qMax(qMax(c.red(), c.green()), c.blue()) - qMin(qMin(c.red(), c.green()), c.blue()) > 40)
                ++coloured;
        }
    }
    QVERIFY2(coloured > 20, qPrintable(QString::number(coloured)));
    // The caption band under the image is light grey; the second tile's
    // place stays white.
    const QPoint band = (tile + QPointF(w / 2, w + 2)).toPoint();
    QCOMPARE(page.pixelColor(band).red(), 224);
    // The second tile starts 1.1 w to the right of the first; another half tile leads to its
    // middle, 1.6 w.
    QCOMPARE(page.pixelColor((tile + QPointF(1.6 * w, w / 2)).toPoint()), QColor(Qt::white));
}

void TestCatalogPdfWriter::captionShowsNameAndRoundedSize()
{
    Project &project = *m_library->project;
    const QString longName = QStringLiteral("a-very-long-design-name-that-does-not-fit-a-tile-at-all.pes");
    // 100.4 is rounded down and 99.6 up, so both sides read 100mm. Cutting off the decimals would
    // show 99mm.
    const auto rounded = readRecord(&project, "/nowhere/rounded.pes", QSizeF(100.4, 99.6));
    const auto longOne = readRecord(&project, "/nowhere/" + longName, QSizeF(12, 7));
    const QString text = PdfTools::text(drawCatalog({rounded, longOne}, {"/nowhere"}));
    QVERIFY2(text.contains("100mm x 100mm"), qPrintable(text));
    QVERIFY(text.contains("12mm x 7mm"));
    // A name too wide for its tile is shortened: its start stays and the ellipsis U+2026 takes the
    // place of the rest.
    QVERIFY(!text.contains(longName));
    QVERIFY(text.contains(QStringLiteral("a-very-long")));
    QVERIFY(text.contains(QChar(0x2026)));
}

void TestCatalogPdfWriter::cancelStopsBeforeTheNextTile()
{
    const QList<QSharedPointer<IFile>> files =
        addReadRecords(m_library->project.data(), writeDesigns(*m_tree, "cancel", 17));
    RecordingProgressListener listener;
    listener.cancelAfterSteps(5);
    bool aborted = false;
    const QString pdf = drawCatalog(files, {m_tree->path("cancel")}, QPageSize::A4, &listener, &aborted);
    QVERIFY(aborted);
    QCOMPARE(listener.starts, QList<int>{17});
    // The tile of the fifth step is still drawn and the sixth is not begun, so steps and captions
    // agree at 5. The total was announced once, as 17, and the shortened document can still be
    // read.
    QCOMPARE(listener.steps.size(), 5);
    QCOMPARE(listener.steps.last(), QStringLiteral("Exporting embroidery pattern 5/17..."));
    QCOMPARE(PdfTools::text(pdf).count(QStringLiteral("80mm x 60mm")), 5);
}

void TestCatalogPdfWriter::noDesignDrawsNothing()
{
    RecordingProgressListener listener;
    const QString pdf = drawCatalog({}, {}, QPageSize::A4, &listener);
    // The listener is started even for an empty list, with a total of 0, and the PDF still holds
    // one blank page.
    QCOMPARE(listener.starts, QList<int>{0});
    QCOMPARE(PdfTools::pageCount(pdf), 1);
    QCOMPARE(PdfTools::text(pdf).trimmed(), QString());
}

QTEST_MAIN(TestCatalogPdfWriter)
#include "tst_catalogpdfwriter.moc"
