/*
 * Exercises the grid view as a user meets it: how many tiles fit, which keys and clicks open or
 * clear the selection, how the hint panel and the footer note are laid out, and whether the hint's
 * title is readable. Each test gets a new project and grid, and those that need rows call fill()
 * first. Outcomes are read from signals, widget geometry and, for the title, from the painted
 * pixels. A usage recorder installed for the whole run collects what the view reports, and is
 * emptied before each test.
 */
#include "ui/browser/gridlistview.h"

#include "framework/gui/colorschemesource.h"
#include "framework/gui/stylesheets.h"
#include "framework/gui/theme.h"
#include "library/project.h"
#include "tests/support/contrast.h"
#include "tests/ui/browser/browsertestrun.h"
#include "tests/ui/browser/testgrid.h"
#include "ui/browser/embroiderygriddelegate.h"
#include "ui/browser/embroiderygridmodel.h"
#include "ui/browser/usagerecord.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

class TestGridListView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void visibleCapacityCountsWholeColumnsAndAPartRow_data();
    void visibleCapacityCountsWholeColumnsAndAPartRow();
    void capacityIsAnnouncedWhenItChanges();
    void keys_data();
    void keys();
    void onlyTheLeftDoubleClickOpens();
    void hintWithoutTitleHidesThePanel();
    void illustrationNeedsItsWidthPlus80();
    void secondaryButtonsAreReused();
    void footerWidensTheScrollRange();
    void titleWithoutPictureReadsInBothSchemes_data();
    void titleWithoutPictureReadsInBothSchemes();

private:
    void fill(int count);

    std::unique_ptr<LibraryFixture> m_library;
    std::unique_ptr<TestGrid> m_grid;
    // Usage reports as "context/action", in the order they came in.
    QStringList m_recorded;
};

void TestGridListView::initTestCase()
{
    m_library = startBrowserTestRun();
    // The recorder is set for the whole process and captures this object, so cleanupTestCase() has
    // to take it away again.
    setUsageRecorder([this](const QString &context, const QString &action, const UsageDetails &) {
        m_recorded.append(context + QLatin1Char('/') + action);
    });
}

void TestGridListView::cleanupTestCase()
{
    setUsageRecorder({});
    endBrowserTestRun(m_library);
}

void TestGridListView::init()
{
    m_library->project = QSharedPointer<Project>::create();
    m_grid = std::make_unique<TestGrid>();
    m_recorded.clear();
}

void TestGridListView::cleanup()
{
    m_grid.reset();
}

void TestGridListView::fill(int count)
{
    m_grid->model.setFiles(m_library->addRecords(QStringLiteral("/nowhere/design %1.pes"), count));
}

void TestGridListView::visibleCapacityCountsWholeColumnsAndAPartRow_data()
{
    QTest::addColumn<QSize>("viewport");
    QTest::addColumn<double>("scale");
    // The last two rows aim at the lower bounds: a viewport too small for a single tile still
    // counts one column and one row.
    QTest::newRow("1000 x 700 at 100 %") << QSize(1000, 700) << 1.0;
    QTest::newRow("1000 x 700 at 33 %") << QSize(1000, 700) << 0.33;
    QTest::newRow("narrower than one tile") << QSize(100, 700) << 1.0;
    QTest::newRow("lower than one tile") << QSize(1000, 10) << 2.0;
}

void TestGridListView::visibleCapacityCountsWholeColumnsAndAPartRow()
{
    QFETCH(QSize, viewport);
    QFETCH(double, scale);
    m_grid->view.setScaleFactor(scale);
    m_grid->view.resize(viewport);
    // A hidden view does not lay out its viewport on resize(), and a frame would take some of the
    // room, so the viewport gets the wanted size directly.
    m_grid->view.viewport()->resize(viewport);
    const EmbroideryGridDelegate *delegate = m_grid->view.gridDelegate();
    // 20 pixels come off the width once, and each tile takes its own width plus 20. For a width of
    // 100 at full scale this is 80 / 240 = 0, which max() raises to 1.
    const int columns = std::max(1, (viewport.width() - 20) / (delegate->tileWidth() + 20));
    // A row that fits only in part counts in full, and one more is added: 2.5 rows of height give
    // 3 + 1 = 4. At a height of 10 the quotient is a small negative number, ceil() makes it 0, and
    // the result is 1.
    const int rows =
        std::max(1, int(std::ceil(double(viewport.height() - 20) / (delegate->tileHeight() + 20))) + 1);
    QCOMPARE(m_grid->view.visibleCapacity(), rows * columns);
    if (viewport == QSize(1000, 700) && scale == 1.0)
        QCOMPARE(columns, 4); // 980 / 240
}

void TestGridListView::capacityIsAnnouncedWhenItChanges()
{
    // The spy has to exist before the view is resized and shown, because the resize and the show
    // together may announce the capacity just once.
    QSignalSpy announced(&m_grid->view, &GridListView::visibleCapacityChanged);
    m_grid->view.resize(1000, 700);
    m_grid->view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_grid->view));
    QCOMPARE(announced.count(), 1);
    QCOMPARE(announced.last().at(0).toInt(), m_grid->view.visibleCapacity());
    // This scale leaves the capacity as it was, so nothing may be sent; half the scale changes it
    // and brings the second signal.
    m_grid->view.setScaleFactor(1.0);
    QCOMPARE(announced.count(), 1);
    m_grid->view.setScaleFactor(0.5);
    QCOMPARE(announced.count(), 2);
    QCOMPARE(announced.last().at(0).toInt(), m_grid->view.visibleCapacity());
}

void TestGridListView::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("clears");
    QTest::addColumn<bool>("opens");
    QTest::newRow("Ctrl+D clears") << int(Qt::Key_D) << int(Qt::ControlModifier) << true << false;
    QTest::newRow("Escape clears") << int(Qt::Key_Escape) << int(Qt::NoModifier) << true << false;
    // The extra Shift must keep this key from being taken for Ctrl+D: the selection stays and
    // nothing opens.
    QTest::newRow("Ctrl+Shift+D goes to the base") << int(Qt::Key_D) << int(Qt::ControlModifier | Qt::ShiftModifier)
                                                   << false << false;
    QTest::newRow("Space opens") << int(Qt::Key_Space) << int(Qt::NoModifier) << false << true;
    QTest::newRow("Shift+Space opens") << int(Qt::Key_Space) << int(Qt::ShiftModifier) << false << true;
    QTest::newRow("Ctrl+Space opens") << int(Qt::Key_Space) << int(Qt::ControlModifier) << false << true;
}

void TestGridListView::keys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, clears);
    QFETCH(bool, opens);
    fill(3);
    m_grid->view.show();
    // Row 1 is current and selected, and row 2 is selected as well. A clearing key has to drop
    // both, and a Space that toggled would deselect row 1, which the last check would notice.
    m_grid->view.selectionModel()->setCurrentIndex(m_grid->model.index(1), QItemSelectionModel::ClearAndSelect);
    m_grid->view.selectionModel()->select(m_grid->model.index(2), QItemSelectionModel::Select);
    QSignalSpy open(&m_grid->view, &GridListView::openSelection);
    QTest::keyClick(&m_grid->view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(m_grid->view.selectionModel()->selectedIndexes().isEmpty(), clears);
    QCOMPARE(open.count(), opens ? 1 : 0);
    // Space never toggles the current tile's selection.
    if (opens)
        QVERIFY(m_grid->view.selectionModel()->isSelected(m_grid->model.index(1)));
}

void TestGridListView::onlyTheLeftDoubleClickOpens()
{
    fill(2);
    m_grid->view.resize(600, 600);
    m_grid->view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_grid->view));
    QSignalSpy open(&m_grid->view, &GridListView::openSelection);
    QSignalSpy doubleClicked(&m_grid->view, &QAbstractItemView::doubleClicked);
    // The right button is tried on top of a tile, where a double click has the best chance of
    // opening something.
    const QPoint centre = m_grid->view.visualRect(m_grid->model.index(0)).center();
    QTest::mouseDClick(m_grid->view.viewport(), Qt::RightButton, {}, centre);
    QCOMPARE(open.count(), 0);
    QVERIFY(m_recorded.isEmpty());
    // Anywhere counts, between tiles too.
    QTest::mouseDClick(m_grid->view.viewport(), Qt::LeftButton, {}, QPoint(590, 590));
    QCOMPARE(open.count(), 1);
    // The view answers with openSelection instead of the base class's signal, so a listener on
    // doubleClicked hears nothing.
    QCOMPARE(doubleClicked.count(), 0);
    // Comparing the whole list also shows that one double click is reported once.
    QCOMPARE(m_recorded, QStringList({QStringLiteral("CenterView/design double-clicked")}));
}

void TestGridListView::hintWithoutTitleHidesThePanel()
{
    m_grid->view.resize(800, 600);
    m_grid->view.show();
    GridListView::Hint hint;
    hint.title = QStringLiteral("Title");
    hint.actionText = QStringLiteral("Act");
    m_grid->view.setHint(hint);
    QVERIFY(m_grid->view.hintPanel()->isVisible());
    // Kept for the end of the test: hiding the panel must not move or resize it.
    const QRect shown = m_grid->view.hintPanel()->geometry();
    QVERIFY(m_grid->view.viewport()->rect().contains(shown.center()));

    // The title alone decides whether there is a panel; other texts do not bring it up.
    GridListView::Hint untitled;
    untitled.subtitle = QStringLiteral("ignored");
    untitled.actionText = QStringLiteral("ignored");
    m_grid->view.setHint(untitled);
    QVERIFY(!m_grid->view.hintPanel()->isVisible());
    QCOMPARE(m_grid->view.hintPanel()->geometry(), shown);
}

void TestGridListView::illustrationNeedsItsWidthPlus80()
{
    QPixmap picture(460, 100);
    picture.fill(Qt::blue);
    GridListView::Hint hint;
    hint.title = QStringLiteral("Add a folder");
    hint.illustration = picture;
    hint.actionText = QStringLiteral("Add folder...");
    m_grid->view.setFrameShape(QFrame::NoFrame);
    m_grid->view.show();
    auto *illustration = m_grid->view.hintPanel()->findChild<QLabel *>(QStringLiteral("hintIllustration"));
    auto *title = m_grid->view.hintPanel()->findChild<QLabel *>(QStringLiteral("hintTitle"));

    // The picture is 460 wide and needs 460 + 80 = 540 pixels of viewport. What the view itself
    // takes up beside the viewport is added to the outer width, so that the viewport ends up at
    // 539, one short, and at 540 further down.
    m_grid->view.resize(539 + m_grid->view.width() - m_grid->view.viewport()->width(), 700);
    m_grid->view.setHint(hint);
    QCOMPARE(m_grid->view.viewport()->width(), 539);
    QVERIFY(!illustration->isVisible());
    // This follows the hint and not the room: the picture is hidden for now, yet the hint counts
    // as illustrated and its title stays bold.
    QVERIFY(m_grid->view.isHintIllustrated());
    QVERIFY(title->font().bold());

    m_grid->view.resize(540 + m_grid->view.width() - m_grid->view.viewport()->width(), 700);
    QVERIFY(illustration->isVisible());

    // Too low for the picture: it is dropped and the rest is centred.
    m_grid->view.resize(m_grid->view.width(), 150);
    QVERIFY(!illustration->isVisible());
    const QRect panel = m_grid->view.hintPanel()->geometry();
    // One pixel of difference is allowed because centres are rounded to whole pixels.
    QVERIFY(qAbs(panel.center().y() - m_grid->view.viewport()->rect().center().y()) <= 1);

    // A hint without a picture gives the plain look back.
    hint.illustration = QPixmap();
    m_grid->view.setHint(hint);
    QVERIFY(!m_grid->view.isHintIllustrated());
    QVERIFY(!title->font().bold());
}

void TestGridListView::secondaryButtonsAreReused()
{
    m_grid->view.show();
    GridListView::Hint hint;
    hint.title = QStringLiteral("Folder not available:");
    hint.secondaryActions = {QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")};
    // The first hint makes three buttons and the second needs one. The other two remain children
    // of the panel and can still be found by name, but they have to be hidden and without text.
    m_grid->view.setHint(hint);
    hint.secondaryActions = {QStringLiteral("only")};
    m_grid->view.setHint(hint);
    QList<QPushButton *> buttons;
    for (int i = 0; i < 3; ++i)
        buttons.append(
            m_grid->view.hintPanel()->findChild<QPushButton *>(QStringLiteral("hintSecondaryButton%1").arg(i)));
    QVERIFY(buttons.at(0)->isVisible());
    QCOMPARE(buttons.at(0)->text(), QStringLiteral("only"));
    for (int i = 1; i < 3; ++i) {
        QVERIFY(!buttons.at(i)->isVisible());
        QVERIFY(buttons.at(i)->text().isEmpty());
    }
    QSignalSpy clicked(&m_grid->view, &GridListView::hintSecondaryActionClicked);
    buttons.at(0)->click();
    QCOMPARE(clicked.count(), 1);
    // The signal carries the position of the action in secondaryActions.
    QCOMPARE(clicked.first().at(0).toInt(), 0);
}

void TestGridListView::footerWidensTheScrollRange()
{
    m_grid->view.resize(1000, 400);
    m_grid->view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_grid->view));
    // Without rows the note is kept but neither drawn nor scrolled to.
    m_grid->view.setFooterText(QStringLiteral("3 more files hidden by active filters"));
    QCOMPARE(m_grid->view.verticalScrollBar()->maximum(), 0);

    fill(3);
    // A list view puts off its layout until the event loop runs, so visualRect() is read only
    // after that.
    QCoreApplication::processEvents();
    // All tiles fit, the note would fall below the viewport.
    const int tileBottom = m_grid->view.visualRect(m_grid->model.index(2)).bottom();
    // Makes the viewport end 25 pixels below the last tile. The note starts 21 pixels below it, so
    // a line of text no longer fits.
    m_grid->view.resize(1000, m_grid->view.height() - m_grid->view.viewport()->height() + tileBottom + 25);
    QCoreApplication::processEvents();
    const QRect last = m_grid->view.visualRect(m_grid->model.index(2));
    // The new height must neither scroll nor rearrange the tiles, or the sums below would start
    // from a wrong place.
    QCOMPARE(last.bottom(), tileBottom);
    // The -1 is there because QRect::bottom() is the last row inside the rectangle. With a font 15
    // pixels high the note ends 35 below the tile; adding the margin of 21 and taking off the 25
    // already visible leaves a scroll maximum of 31.
    const int noteBottom = last.bottom() + 21 + m_grid->view.fontMetrics().height() - 1;
    QCOMPARE(m_grid->view.verticalScrollBar()->maximum(), noteBottom + 21 - m_grid->view.viewport()->height());

    // The same text again changes nothing.
    QSignalSpy ranged(m_grid->view.verticalScrollBar(), &QScrollBar::rangeChanged);
    m_grid->view.setFooterText(QStringLiteral("3 more files hidden by active filters"));
    QCOMPARE(ranged.count(), 0);
}

void TestGridListView::titleWithoutPictureReadsInBothSchemes_data()
{
    QTest::addColumn<bool>("dark");
    for (const bool dark : {false, true})
        QTest::newRow(dark ? "dark" : "light") << dark;
}

// "All 211 files are hidden by active filters" was placeholder grey on the
// dark grid, 3.1:1: its strongest pixel must read 4.5:1 from the grid.
void TestGridListView::titleWithoutPictureReadsInBothSchemes()
{
    QFETCH(bool, dark);
    installApplicationStyle(qApp, [] { return toolTipStyleSheet(); });
    // Set up before the override, so that the light scheme is back for later tests even when a
    // failed check returns early.
    const auto light = qScopeGuard([] { ColorSchemeSource::instance().setOverride(ColorScheme::Light); });
    ColorSchemeSource::instance().setOverride(dark ? ColorScheme::Dark : ColorScheme::Light);
    m_grid->view.resize(800, 600);
    m_grid->view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_grid->view));
    GridListView::Hint hint;
    hint.title = QStringLiteral("All 211 files are hidden by active filters");
    hint.actionText = QStringLiteral("Clear Filters");
    m_grid->view.setHint(hint);
    // The hint has to be laid out and painted before the viewport is grabbed.
    QApplication::processEvents();

    const QImage shown = m_grid->view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const double scale = shown.devicePixelRatio();
    auto *title = m_grid->view.hintPanel()->findChild<QLabel *>(QStringLiteral("hintTitle"));
    // The grabbed image is in device pixels while widget positions are not: at a ratio of 2, a
    // title at (10, 20) starts at pixel (20, 40).
    const QRect area(QPointF(title->mapTo(m_grid->view.viewport(), QPoint(0, 0)) * scale).toPoint(),
                     title->size() * scale);
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[shown.pixel(x, y)];
    // Letters cover less of the title's area than what lies behind them, so the most frequent
    // colour is taken as the background.
    const QColor grid(std::max_element(counts.begin(), counts.end(), [](const auto &a, const auto &b) {
                          return a.second < b.second;
                      })->first);
    // 1.0 is the ratio of two equal colours, the lowest there is. Smoothed letter edges blend into
    // the background, so only the strongest pixel tells the text colour's contrast.
    double strongest = 1.0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            strongest = std::max(strongest, Contrast::ratio(QColor(shown.pixel(x, y)), grid));
    QVERIFY2(strongest >= 4.5, qPrintable(QStringLiteral("title on %1 is %2:1").arg(grid.name()).arg(strongest)));
}

QTEST_MAIN(TestGridListView)
#include "tst_gridlistview.moc"
