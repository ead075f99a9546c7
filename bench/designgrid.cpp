// The design grid with a large library: the time to the first painted grid,
// a scroll by one page, Ctrl+A (select all, mirrored into the library's
// selection) and 1,000 previews arriving, beside the same steps on a stock
// icon-mode list view of plain image tiles in the same run.
#include "bench/runtimes.h"
#include "framework/core/organization.h"
#include "framework/gui/colorschemesource.h"
#include "framework/gui/stylesheets.h"
#include "framework/gui/theme.h"
#include "library/file.h"
#include "library/globalsettings.h"
#include "library/ifiltermodel.h"
#include "library/iselectionmodel.h"
#include "library/project.h"
#include "library/projectmodels.h"
#include "previews/previewcache.h"
#include "ui/browser/embroiderygridmodel.h"
#include "ui/browser/gridlistview.h"
#include "ui/browser/previewbrowser.h"

#include <QApplication>
#include <QListView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

constexpr int designCount = 50000;
constexpr int arrivals = 1000;
constexpr int runs = 7;
const QSize windowSize(1280, 900);

// Processes events until the widget has been painted once more.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QWidget *widget)
    {
        widget->installEventFilter(this);
    }
    void waitForPaint()
    {
        m_painted = false;
        while (!m_painted)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted = true;
        return false;
    }

private:
    bool m_painted = false;
};

void repaintNow(QAbstractItemView *view)
{
    QCoreApplication::processEvents();
    view->viewport()->repaint();
}

void scrollPage(QAbstractItemView *view)
{
    QScrollBar *bar = view->verticalScrollBar();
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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir sandbox;
    qputenv("XDG_CONFIG_HOME", sandbox.filePath(QStringLiteral("config")).toUtf8());
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QString::fromLatin1(Hemloom::OrganizationName));
    QCoreApplication::setApplicationName(QStringLiteral("hemloomZidididaz"));
    GlobalSettings().setApplicationDataPath(sandbox.filePath(QStringLiteral("data")));
    GlobalSettings().setImperialUnits(false);
    ColorSchemeSource::instance().setOverride(ColorScheme::Light);
    installApplicationStyle(&application, toolTipStyleSheet);

    QSharedPointer<Project> project(new Project);
    project->setSmartFolders({QStringLiteral("/bench")}, QStringLiteral("add directory"));
    QList<QSharedPointer<IFile>> files;
    files.reserve(designCount);
    for (int i = 0; i < designCount; ++i) {
        auto file = QSharedPointer<File>::create(project.data());
        file->setPath(QStringLiteral("/bench/folder %1/design number %2.pes").arg(i / 500).arg(i));
        file->setDesignSize(QSizeF(100 + i % 50, 80));
        files.append(file);
    }
    project->setFiles(files);
    std::unique_ptr<ProjectModels> models = createProjectModels(project);
    models->filterModel()->setDirectory(QStringLiteral("/bench"));

    // The design grid.
    std::unique_ptr<PreviewBrowser> browser;
    const RunTimes gridFirstPaint = timeRuns(
        runs, [&browser] { browser.reset(); },
        [&] {
            browser = std::make_unique<PreviewBrowser>(nullptr, project, models.get());
            PaintWatch watch(browser->view()->viewport());
            browser->resize(windowSize);
            browser->show();
            watch.waitForPaint();
        });
    GridListView *view = browser->view();
    const RunTimes gridScroll = timeRuns(runs * 3, [view] { scrollPage(view); });
    // The same without preview requests: the grid's own share of a scroll.
    PreviewCache::instance().setPaused(true);
    const RunTimes gridScrollPaused = timeRuns(runs * 3, [view] { scrollPage(view); });
    PreviewCache::instance().setPaused(false);
    const RunTimes gridSelectAll = timeRuns(
        runs, [view] { view->clearSelection(); },
        [view] {
            view->selectAll();
            repaintNow(view);
        });
    const int selected = int(models->selectionModel()->selection().size());
    view->verticalScrollBar()->setValue(0);
    EmbroideryGridModel *gridModel = browser->gridModel();
    const RunTimes gridArrivals = timeRuns(runs, [&] {
        for (int i = 0; i < arrivals; ++i)
            gridModel->previewAvailable(files.at(i));
        repaintNow(view);
    });
    const int visible = view->visibleCapacity();
    browser.reset();

    // Plain image tiles of the same size in a stock icon-mode list view.
    QPixmap tileImage(200, 200);
    tileImage.fill(Qt::darkCyan);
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
            watch.waitForPaint();
        });
    QListView *plainView = plain.get();
    const RunTimes plainScroll = timeRuns(runs * 3, [plainView] { scrollPage(plainView); });
    const RunTimes plainSelectAll = timeRuns(
        runs, [plainView] { plainView->clearSelection(); },
        [plainView] {
            plainView->selectAll();
            repaintNow(plainView);
        });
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
    printRow("scroll, preview requests paused", gridScrollPaused, plainScroll);
    printRow("Ctrl+A (select all)", gridSelectAll, plainSelectAll);
    printRow("1,000 previews arriving", gridArrivals, plainArrivals);
    std::printf("designs in the library's selection after Ctrl+A: %d\n", selected);
    PreviewCache::shutdownInstance();
    return 0;
}
