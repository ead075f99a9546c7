#include "ui/browser/embroiderygriddelegate.h"

#include "framework/gui/colorschemesource.h"
#include "framework/gui/stylesheets.h"
#include "framework/gui/theme.h"
#include "library/globalsettings.h"
#include "library/project.h"
#include "previews/metadataupdater.h"
#include "previews/previewcache.h"
#include "previews/previewprojectservices.h"
#include "tests/support/designsamples.h"
#include "tests/support/recordinglogsink.h"
#include "tests/support/temporarytree.h"
#include "tests/ui/browser/browsertestrun.h"
#include "tests/ui/browser/testgrid.h"
#include "ui/browser/embroiderygridmodel.h"
#include "ui/browser/gridlistview.h"
#include "ui/stylesheets/appstylesheets.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

const QColor previewBlue(0, 0, 255);
const QColor textArea(245, 248, 253);
const QColor selectedTextArea(190, 208, 247);

bool isDark(const QColor &color)
{
    return color.lightness() < 100;
}

// Whether any pixel of the rectangle is dark (text drawn there).
bool hasInk(const QImage &image, const QRect &rect)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (isDark(image.pixelColor(x, y)))
                return true;
    return false;
}

} // namespace

class TestEmbroideryGridDelegate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void geometryOfEveryZoomStep_data();
    void geometryOfEveryZoomStep();
    void tilesPaintPreviewNameAndOverlays_data();
    void tilesPaintPreviewNameAndOverlays();
    void heartTogglesOnReleaseAndKeepsTheSelection();
    void menuButtonPressIsAnnouncedOnce();
    void designChangedSinceItsRecordIsReadOnce_data();
    void designChangedSinceItsRecordIsReadOnce();

private:
    void showGrid(const QList<QSharedPointer<IFile>> &files);

    std::unique_ptr<LibraryFixture> m_library;
    std::unique_ptr<TestGrid> m_grid;
};

void TestEmbroideryGridDelegate::initTestCase()
{
    installApplicationStyle(qApp, toolTipStyleSheet);
    m_library = startBrowserTestRun();
}

void TestEmbroideryGridDelegate::cleanupTestCase()
{
    endBrowserTestRun(m_library);
}

void TestEmbroideryGridDelegate::init()
{
    m_library->project = QSharedPointer<Project>::create();
    GlobalSettings().setImperialUnits(false);
}

void TestEmbroideryGridDelegate::cleanup()
{
    m_grid.reset();
    PreviewCache::instance().clear();
    ColorSchemeSource::instance().setOverride(ColorScheme::Light);
}

void TestEmbroideryGridDelegate::showGrid(const QList<QSharedPointer<IFile>> &files)
{
    m_grid = std::make_unique<TestGrid>(files);
    QVERIFY(m_grid->show(QSize(1000, 700)));
}

void TestEmbroideryGridDelegate::geometryOfEveryZoomStep_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("imageSide");
    QTest::addColumn<int>("imageMargin");
    QTest::addColumn<int>("tileWidth");
    QTest::addColumn<int>("textLines");
    QTest::addColumn<int>("previewAt1");
    QTest::addColumn<int>("previewAt2");
    QTest::newRow("33 %") << 0.33 << 66 << 3 << 72 << 1 << 66 << 132;
    QTest::newRow("50 %") << 0.5 << 100 << 5 << 110 << 1 << 100 << 200;
    QTest::newRow("75 %") << 0.75 << 150 << 7 << 164 << 2 << 150 << 300;
    QTest::newRow("100 %") << 1.0 << 200 << 10 << 220 << 2 << 200 << 400;
    QTest::newRow("150 %") << 1.5 << 300 << 15 << 330 << 2 << 300 << 400;
    QTest::newRow("200 %") << 2.0 << 400 << 20 << 440 << 2 << 400 << 400;
}

void TestEmbroideryGridDelegate::geometryOfEveryZoomStep()
{
    QFETCH(double, scale);
    EmbroideryGridDelegate delegate;
    delegate.setScale(scale);
    QTEST(delegate.imageSide(), "imageSide");
    QTEST(delegate.imageMargin(), "imageMargin");
    QTEST(delegate.tileWidth(), "tileWidth");
    QTEST(delegate.textLines(), "textLines");
    QTEST(delegate.previewSize(1.0), "previewAt1");
    QTEST(delegate.previewSize(2.0), "previewAt2");
    const int lineSpacing = QFontMetrics(QFont()).lineSpacing();
    QCOMPARE(delegate.textHeight(), delegate.textLines() * lineSpacing + 2 * (delegate.textLines() == 1 ? 5 : 10));
    QCOMPARE(delegate.tileHeight(), delegate.tileWidth() + delegate.textHeight());
    QCOMPARE(delegate.sizeHint({}, {}), QSize(delegate.tileWidth(), delegate.tileHeight()));
}

void TestEmbroideryGridDelegate::tilesPaintPreviewNameAndOverlays_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("dark");
    for (const double scale : {0.33, 0.5, 0.75, 1.0, 1.5, 2.0}) {
        QTest::addRow("%d %% light", int(scale * 100 + 0.5)) << scale << false;
        QTest::addRow("%d %% dark", int(scale * 100 + 0.5)) << scale << true;
    }
}

// Tile 0: a favourite with a landscape preview and a long name, selected.
// Tile 1: neither favourite nor selected, its preview still loading.
void TestEmbroideryGridDelegate::tilesPaintPreviewNameAndOverlays()
{
    QFETCH(double, scale);
    QFETCH(bool, dark);
    ColorSchemeSource::instance().setOverride(dark ? ColorScheme::Dark : ColorScheme::Light);

    const QByteArray digest = QByteArray::fromHex("00112233445566778899aabbccddeeff");
    const QString png = GlobalSettings().previewFilePath(digest);
    QVERIFY(QDir().mkpath(QFileInfo(png).path()));
    QImage landscape(400, 200, QImage::Format_RGB32);
    landscape.fill(previewBlue);
    // A worker of the previous row may still be reading this file: it is
    // replaced whole, never seen half written.
    QSaveFile file(png);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(landscape.save(&file, "PNG"));
    QVERIFY(file.commit());
    QSharedPointer<IFile> favourite = m_library->addRecord(
        QStringLiteral("/designs/a very long design name that never fits on one line.pes"), 1, 1, digest);
    favourite->setFavorite(true);
    favourite->setDesignSize(QSizeF(100, 50));
    QSharedPointer<IFile> plain = m_library->addRecord(QStringLiteral("/nowhere/plain.pes"));
    showGrid({favourite, plain});
    m_grid->view.setScaleFactor(scale);
    m_grid->view.selectionModel()->select(m_grid->model.index(0), QItemSelectionModel::Select);
    const EmbroideryGridDelegate *delegate = m_grid->view.gridDelegate();
    const int width = delegate->tileWidth();
    const int side = delegate->imageSide();
    const int margin = delegate->imageMargin();
    const QPoint tile0 = m_grid->view.visualRect(m_grid->model.index(0)).topLeft();
    const QPoint tile1 = m_grid->view.visualRect(m_grid->model.index(1)).topLeft();

    // The landscape preview arrives from the workers, the tile is painted
    // again and the preview fills the square's width and half its height.
    const int drawnHeight = side / 2;
    const int top = margin + (side - drawnHeight) / 2;
    const QPoint previewCentre = tile0 + QPoint(width / 2, top + drawnHeight / 2);
    QTRY_COMPARE(m_grid->view.viewport()->grab().toImage().pixelColor(previewCentre), previewBlue);
    const QImage shot = m_grid->view.viewport()->grab().toImage();
    QCOMPARE(shot.pixelColor(tile0 + QPoint(width / 2, top - 2)), QColor(Qt::white));
    QCOMPARE(shot.pixelColor(tile0 + QPoint(width - 1, 1)), QColor(Qt::white));

    // Text areas in the selected and the normal colour, the same in both schemes.
    QCOMPARE(shot.pixelColor(tile0 + QPoint(width - 2, width + 2)), selectedTextArea);
    QCOMPARE(shot.pixelColor(tile1 + QPoint(width - 2, width + 2)), textArea);

    // The long name is drawn and elided inside its line; the size only on two lines.
    const int textMargin = delegate->textLines() == 1 ? 5 : 10;
    const int lineSpacing = QFontMetrics(QFont()).lineSpacing();
    const QRect nameLine(tile0.x() + textMargin, tile0.y() + width + textMargin, width - 2 * textMargin, lineSpacing);
    QVERIFY(hasInk(shot, nameLine));
    QVERIFY(!hasInk(shot, QRect(tile0.x() + width - textMargin + 1, nameLine.top(), textMargin - 1, lineSpacing)));
    if (delegate->textLines() == 2)
        QVERIFY(hasInk(shot, nameLine.translated(0, lineSpacing)));
    else
        QCOMPARE(delegate->tileHeight(), width + lineSpacing + 2 * textMargin);

    // The heart of the favourite shows without hover; the other tile shows
    // neither heart nor menu button.
    const int inset = int(5 * scale);
    const QColor heart = shot.pixelColor(tile0 + QPoint(inset + 10, inset + 11));
    QVERIFY2(heart.red() > 150 && heart.green() < 120, qPrintable(heart.name()));
    const QColor noHeart = shot.pixelColor(tile1 + QPoint(inset + 10, inset + 11));
    QVERIFY2(noHeart.red() < 150 || noHeart.green() > 150, qPrintable(noHeart.name()));

    // Between the tiles the grid's own background of the scheme.
    const QColor background = shot.pixelColor(tile0 + QPoint(width + 5, 5));
    QCOMPARE(background.name(), dark ? ThemeColors::soft : QStringLiteral("#c0c0c0"));
}

void TestEmbroideryGridDelegate::heartTogglesOnReleaseAndKeepsTheSelection()
{
    QSharedPointer<IFile> a = m_library->addRecord(QStringLiteral("/nowhere/a.pes"));
    QSharedPointer<IFile> b = m_library->addRecord(QStringLiteral("/nowhere/b.pes"));
    QSharedPointer<IFile> c = m_library->addRecord(QStringLiteral("/nowhere/c.pes"));
    showGrid({a, b, c});
    m_grid->view.selectionModel()->select(QItemSelection(m_grid->model.index(0), m_grid->model.index(1)),
                                          QItemSelectionModel::Select);
    QStyleOptionViewItem option;
    option.rect = m_grid->view.visualRect(m_grid->model.index(2));
    const QPoint heart = m_grid->view.gridDelegate()->favoriteRect(option).center();

    QTest::mousePress(m_grid->view.viewport(), Qt::LeftButton, {}, heart);
    QVERIFY(!c->isFavorite());
    QTest::mouseRelease(m_grid->view.viewport(), Qt::LeftButton, {}, heart);
    QVERIFY(c->isFavorite());
    QCOMPARE(m_grid->view.selectionModel()->selectedIndexes().size(), 2);
    QVERIFY(!m_grid->view.selectionModel()->isSelected(m_grid->model.index(2)));

    // Elsewhere on the tile the click selects as usual.
    QTest::mouseClick(m_grid->view.viewport(), Qt::LeftButton, {}, option.rect.center());
    QCOMPARE(m_grid->view.selectionModel()->selectedIndexes(), QModelIndexList({m_grid->model.index(2)}));
    QVERIFY(c->isFavorite());
}

void TestEmbroideryGridDelegate::menuButtonPressIsAnnouncedOnce()
{
    QSharedPointer<IFile> a = m_library->addRecord(QStringLiteral("/nowhere/a.pes"));
    QSharedPointer<IFile> b = m_library->addRecord(QStringLiteral("/nowhere/b.pes"));
    showGrid({a, b});
    QSignalSpy pressed(&m_grid->view, &GridListView::tileMenuButtonPressed);
    QStyleOptionViewItem option;
    option.rect = m_grid->view.visualRect(m_grid->model.index(1));
    const QRect menu = m_grid->view.gridDelegate()->menuRect(option);
    QCOMPARE(menu.topRight(), option.rect.topLeft() + QPoint(m_grid->view.gridDelegate()->tileWidth() - 5 - 1, 5));

    QTest::mouseClick(m_grid->view.viewport(), Qt::LeftButton, {}, menu.center());
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(pressed.first().at(0).toModelIndex(), m_grid->model.index(1));
    QCOMPARE(pressed.first().at(1).toPoint(), QPoint(menu.left(), menu.bottom() + 1));
    QVERIFY(m_grid->view.selectionModel()->selectedIndexes().isEmpty());
}

void TestEmbroideryGridDelegate::designChangedSinceItsRecordIsReadOnce_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("recorded");
    QTest::addColumn<QByteArray>("onDisk");
    QTest::addColumn<int>("secondsLater");
    const QByteArray dst = DesignSamples::sampleOf(QStringLiteral("dst"));
    const QByteArray pes = DesignSamples::sampleOf(QStringLiteral("pes"));
    QTest::newRow("saved again") << QStringLiteral("rose.dst") << dst << dst << 60;
    QTest::newRow("cut short, its time set back") << QStringLiteral("cut.pes") << pes << pes.left(40) << 0;
}

// A design whose record has no digest yet and no longer describes its file:
// the library kept no digest for a record that did not match, so the tile
// asked again under the design's path after every read, and two threads read
// it in turn for as long as the grid showed it.
void TestEmbroideryGridDelegate::designChangedSinceItsRecordIsReadOnce()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, recorded);
    QFETCH(QByteArray, onDisk);
    QFETCH(int, secondsLater);
    const bool readable = onDisk == recorded;
    TemporaryTree tree;
    const QDateTime written = QDateTime::currentDateTime().addDays(-1);
    tree.file(name, recorded, written);
    const QSharedPointer<IFile> design = m_library->addRecordOf(tree.path(name));
    tree.file(name, onDisk, written.addSecs(secondsLater));
    // The picture the read finds for the design as it is now.
    const QByteArray digest = QCryptographicHash::hash(onDisk, QCryptographicHash::Md5);
    QImage stored(400, 400, QImage::Format_RGB32);
    stored.fill(previewBlue);
    QVERIFY(QDir().mkpath(QFileInfo(GlobalSettings().previewFilePath(digest)).path()));
    QVERIFY(stored.save(GlobalSettings().previewFilePath(digest), "PNG"));

    PreviewCache &cache = PreviewCache::instance();
    PreviewProjectServices services(cache);
    const std::unique_ptr<IMetaDataUpdater> updater = services.createMetaDataUpdater(
        m_library->project, {[] { return false; }, [] { return true; }, [] { return false; }}, {});
    // Every read of the design ends with this signal; late results of the
    // rows before are not counted.
    QSignalSpy results(&cache, &PreviewCache::designProcessed);
    const QByteArray designKey = PreviewRequestQueue::designKey(digest, design->path());
    const auto reads = [&results, &design, &designKey] {
        return int(std::count_if(results.cbegin(), results.cend(), [&design, &designKey](const QList<QVariant> &result) {
            const QByteArray key = result.at(0).toByteArray();
            return key == PreviewRequestQueue::pathKey(design->path()) || key == designKey;
        }));
    };
    RecordingLogSink log;
    // The paints of a window coming up ask again while the first read's
    // result is on its way.
    showGrid({design});
    const QPoint onPicture = (insideErrorTriangle * 400).toPoint();
    const QRgb shown = readable ? previewBlue.rgb() : cache.errorImage().pixel(onPicture);
    QTRY_COMPARE(reads(), 1);
    QTRY_COMPARE(m_grid->shownAt(0, insideErrorTriangle), shown);

    // Nothing works on it any more, in the grid or in any view that asks.
    for (int paint = 0; paint < 5; ++paint) {
        QTest::qWait(100);
        m_grid->view.viewport()->repaint();
    }
    QCOMPARE(reads(), 1);
    QCOMPARE(cache.queue().pendingCount(), 0);
    QVERIFY(!cache.queue().isActive(PreviewRequestQueue::pathKey(design->path())));
    QVERIFY(!cache.queue().isActive(designKey));
    // A design read well takes what a rescan would give its record; the
    // bytes of one that held none are remembered by this session only.
    QCOMPARE(design->contentHash(), readable ? digest : QByteArray());
    QCOMPARE(cache.preview(design, 0, nullptr).pixel(onPicture), shown);
    QCOMPARE(reads(), 1);
    const QString why = m_grid->model.index(0).data(Qt::ToolTipRole).toString();
    if (readable) {
        QCOMPARE(why, QString());
        QVERIFY(cache.failure(design).isNull());
    } else {
        QVERIFY2(why.startsWith(name + QStringLiteral("\nThe design could not be read: ")), qPrintable(why));
        QCOMPARE(cache.failure(design).kind, DesignFailure::Unreadable);
    }
    // The reader's line and the worker's, once.
    QCOMPARE(log.messages(QStringLiteral("PreviewPipelineWorker")).size(), readable ? 0 : 1);
    QCOMPARE(log.recordsContaining(design->path()).size(), readable ? 0 : 2);
}

QTEST_MAIN(TestEmbroideryGridDelegate)
#include "tst_embroiderygriddelegate.moc"
