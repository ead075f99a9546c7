// The design grid with a large library: the time to the first painted grid,
// a scroll by one page, Ctrl+A (select all, mirrored into the library's
// selection) and 1,000 previews arriving, beside the same steps on a stock
// icon-mode list view of plain image tiles in the same run.
#include "bench/benchlibrary.h"
#include "bench/gridbenchapplication.h"
#include "bench/paintwatch.h"
#include "bench/runtimes.h"
#include "library/globalsettings.h"
#include "library/iselectionmodel.h"
#include "previews/previewcache.h"
#include "ui/browser/embroiderygridmodel.h"
#include "ui/browser/gridlistview.h"
#include "ui/browser/previewbrowser.h"

#include <QListView>
#include <QScrollBar>
#include <QStandardItemModel>

#include <cstdio>
#include <memory>

namespace {

constexpr int designCount = 50000;
// Must not exceed designCount: the arrival steps index the first 1,000 files and the first 1,000
// rows of the plain model without a range check.
constexpr int arrivals = 1000;
constexpr int runs = 7;
const QSize windowSize(1280, 900);

// The first paint of a window with the whole library may take long, but
// not this long.
constexpr int paintLimitMs = 60000;

// Pending events are delivered first, then repaint() paints synchronously, so the painting falls
// inside the timed step. With update() it would only be scheduled.
void repaintNow(QAbstractItemView *view)
{
    QCoreApplication::processEvents();
    view->viewport()->repaint();
}

void scrollPage(QAbstractItemView *view)
{
    QScrollBar *bar = view->verticalScrollBar();
    // Wraps to the top once the next page would reach the end, since a bar already at its maximum
    // would not move and the run would time no scrolling. With a page of 800 and a maximum of
    // 10,000, 8,000 goes on to 8,800, but 9,200 goes back to 0.
    bar->setValue(bar->value() + bar->pageStep() >= bar->maximum() ? 0 : bar->value() + bar->pageStep());
    view->viewport()->repaint();
}

void printRow(const char *step, const RunTimes &grid, const RunTimes &plain)
{
    std::printf("%-34s %10.2f %10.2f %12.2f %12.2f\n", step, grid.bestMs, grid.medianMs, plain.bestMs, plain.medianMs);
}

} // namespace

int main(int argc, char **argv)
{
    GridBenchApplication application(argc, argv);
    GlobalSettings().setImperialUnits(false);

    BenchLibrary library(designCount);
    const QSharedPointer<Project> &project = library.project;
    const QList<QSharedPointer<IFile>> &files = library.files;
    ProjectModels *models = library.models.get();

    // The design grid.
    std::unique_ptr<PreviewBrowser> browser;
    // The reset callback drops the previous browser before a new one is built. The browser of the
    // last run has to survive, as the steps below go on using it.
    const RunTimes gridFirstPaint = timeRuns(
        runs, [&browser] { browser.reset(); },
        [&] {
            browser = std::make_unique<PreviewBrowser>(nullptr, project, models);
            PaintWatch watch(browser->view()->viewport());
            browser->resize(windowSize);
            browser->show();
            watch.arm();
            watch.waitForPaint(paintLimitMs);
        });
    // Owned by the browser, like the grid model below: neither pointer may be used after
    // browser.reset().
    GridListView *view = browser->view();
    const RunTimes gridScroll = timeRuns(runs * 3, [view] { scrollPage(view); });
    // The same without preview requests: the grid's own share of a scroll.
    PreviewCache::instance().setPaused(true);
    // The pause is set on the shared cache instance, so it has to be lifted again before the next
    // steps.
    const RunTimes gridScrollPaused = timeRuns(runs * 3, [view] { scrollPage(view); });
    PreviewCache::instance().setPaused(false);
    // Clearing first gives each run a full selection to make; otherwise later runs would select
    // what is already selected.
    const RunTimes gridSelectAll = timeRuns(
        runs, [view] { view->clearSelection(); },
        [view] {
            view->selectAll();
            repaintNow(view);
        });
    // Read from the library's selection model, not from the view, so the number shows how much of
    // the last Ctrl+A was mirrored: 50,000 if all of it was.
    const int selected = int(models->selectionModel()->selection().size());
    view->verticalScrollBar()->setValue(0);
    EmbroideryGridModel *gridModel = browser->gridModel();
    // One run is 1,000 separate notifications followed by a single forced repaint, not a repaint
    // per preview.
    const RunTimes gridArrivals = timeRuns(runs, [&] {
        for (int i = 0; i < arrivals; ++i)
            gridModel->previewAvailable(files.at(i));
        repaintNow(view);
    });
    const int visible = view->visibleCapacity();
    // The grid goes before the plain view is timed, so that its events are not handled inside the
    // plain view's processEvents().
    browser.reset();

    // Plain image tiles of the same size in a stock icon-mode list view.
    QPixmap tileImage(200, 200);
    // QPixmap shares its data implicitly, so the 50,000 items refer to one image. Separate copies
    // at 4 bytes a pixel would take 160,000 bytes each, about 8 GB in all.
    tileImage.fill(Qt::darkCyan);
    // Declared before the view that uses it, so it is destroyed after that view; setModel() does
    // not take ownership.
    QStandardItemModel plainModel;
    for (int i = 0; i < designCount; ++i) {
        auto *item = new QStandardItem(QStringLiteral("design number %1.pes").arg(i));
        item->setData(tileImage, Qt::DecorationRole);
        plainModel.appendRow(item);
    }
    std::unique_ptr<QListView> plain;
    const RunTimes plainFirstPaint = timeRuns(
        runs, [&plain] { plain.reset(); },
        [&] {
            plain = std::make_unique<QListView>();
            plain->setViewMode(QListView::IconMode);
            plain->setResizeMode(QListView::Adjust);
            plain->setUniformItemSizes(true);
            plain->setIconSize(QSize(200, 200));
            plain->setSpacing(20);
            plain->setSelectionMode(QAbstractItemView::ExtendedSelection);
            plain->setModel(&plainModel);
            PaintWatch watch(plain->viewport());
            plain->resize(windowSize);
            plain->show();
            watch.arm();
            watch.waitForPaint(paintLimitMs);
        });
    QListView *plainView = plain.get();
    const RunTimes plainScroll = timeRuns(runs * 3, [plainView] { scrollPage(plainView); });
    const RunTimes plainSelectAll = timeRuns(
        runs, [plainView] { plainView->clearSelection(); },
        [plainView] {
            plainView->selectAll();
            repaintNow(plainView);
        });
    // The rows updated next are the first 1,000, so the view has to be at the top for the repaint
    // to include some of them.
    plainView->verticalScrollBar()->setValue(0);
    const RunTimes plainArrivals = timeRuns(runs, [&] {
        for (int i = 0; i < arrivals; ++i)
            plainModel.item(i)->setData(tileImage, Qt::DecorationRole);
        repaintNow(plainView);
    });

    std::printf("%d designs, window %dx%d, %d tiles visible at 100 %%, %d runs (ms)\n", designCount,
                windowSize.width(), windowSize.height(), visible, runs);
    std::printf("%-34s %10s %10s %12s %12s\n", "step", "grid best", "grid med", "plain best", "plain med");
    printRow("first paint", gridFirstPaint, plainFirstPaint);
    printRow("scroll by one page", gridScroll, plainScroll);
    // The plain view requests no previews, so its one scroll timing serves both scroll rows.
    printRow("scroll, preview requests paused", gridScrollPaused, plainScroll);
    printRow("Ctrl+A (select all)", gridSelectAll, plainSelectAll);
    printRow("1,000 previews arriving", gridArrivals, plainArrivals);
    std::printf("designs in the library's selection after Ctrl+A: %d\n", selected);
    PreviewCache::shutdownInstance();
    return 0;
}
