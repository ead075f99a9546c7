/*
 * Fills a tile grid with the files that pass the library's filter, and has the grid show a hint
 * when there are none. Changes of the file list or the filter run through refresh, which replaces
 * the rows, reapplies the library's selection and lets updatePageState pick the hint; the state
 * left in m_pageState decides what the hint's button does. Selection travels both ways between the
 * grid and the library's model, with m_syncing stopping the echo. Zooming moves an index through
 * scaleSteps. Usage records of content and selection wait on timers, so that a burst of changes
 * gives one record.
 */
#include "ui/browser/previewbrowser.h"

#include "library/globalsettings.h"
#include "library/ifiltermodel.h"
#include "library/iselectionmodel.h"
#include "library/project.h"
#include "library/projectmodels.h"
#include "previews/previewcache.h"
#include "ui/browser/designactionsmenu.h"
#include "ui/browser/embroiderygridmodel.h"
#include "ui/browser/folderhintimage.h"
#include "ui/browser/gridlistview.h"
#include "ui/browser/previewsheet.h"
#include "ui/browser/scalesteps.h"
#include "ui/browser/usagerecord.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString usageContext = QStringLiteral("CenterView");
constexpr int folderHintWidth = 460;
constexpr int missingFolderWidth = 220;
constexpr int minimumPendingRequests = 256;

UsageDetails countDetail(const QString &key, int value)
{
    return {{key, QString::number(value)}};
}

// The folder path in native form, breakable after every separator.
QString breakablePath(const QString &folder)
{
    const QString separator = QDir::separator();
    // U+200B is a zero-width space: invisible, but a place where a line may wrap. The result is
    // for display and no longer names the folder on disk.
    return QDir::toNativeSeparators(folder).replace(separator, separator + QChar(0x200B));
}

// A null pixmap counts as not cached, which is how changeEvent forces a redraw. The ratio is
// compared because a view moved to another screen may need a sharper or coarser picture.
bool cachedFor(const QPixmap &pixmap, double ratio)
{
    return !pixmap.isNull() && qFuzzyCompare(pixmap.devicePixelRatio(), ratio);
}

} // namespace

PreviewBrowser::PreviewBrowser(QWidget *parent, const QSharedPointer<Project> &project, ProjectModels *models)
    : QWidget(parent)
    , m_project(project)
    , m_models(models)
    , m_filterModel(models->filterModel())
{
    // Each new change restarts these single-shot timers, so a report goes out once things have
    // been quiet for 1000 ms (content) or 300 ms (selection). They must exist before the refresh
    // below, which starts the first one.
    m_contentReportTimer = new QTimer(this);
    m_contentReportTimer->setSingleShot(true);
    m_contentReportTimer->setInterval(1000);
    m_selectionReportTimer = new QTimer(this);
    m_selectionReportTimer->setSingleShot(true);
    m_selectionReportTimer->setInterval(300);
    connect(m_contentReportTimer, &QTimer::timeout, this, &PreviewBrowser::reportContent);
    connect(m_selectionReportTimer, &QTimer::timeout, this, &PreviewBrowser::reportSelection);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_gridModel = new EmbroideryGridModel(this);
    m_view = new GridListView(this);
    m_view->setModel(m_gridModel);

    connect(m_view, &GridListView::visibleCapacityChanged, this,
            [](int capacity) { PreviewCache::instance().limitPendingRequests(pendingRequestLimit(capacity)); });
    // setModel gives the view a new selection model, so this connection has to come after it.
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &PreviewBrowser::onGridSelectionChanged);
    connect(m_models->selectionModel(), &ISelectionModel::selectionChanged, this, &PreviewBrowser::applySelection);
    connect(m_view, &GridListView::openSelection, this, &PreviewBrowser::openPreviewSheet);
    connect(m_view, &GridListView::hintActionClicked, this, &PreviewBrowser::onHintAction);
    connect(m_view, &GridListView::hintSecondaryActionClicked, this, &PreviewBrowser::onHintSecondaryAction);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_view, &QWidget::customContextMenuRequested, this, &PreviewBrowser::onContextMenuRequested);
    connect(m_view, &GridListView::tileMenuButtonPressed, this, &PreviewBrowser::onTileMenuButtonPressed);
    layout->addWidget(m_view);

    m_project->fileList()->addObserver(this);
    refresh();
    connect(m_filterModel, &IFilterModel::filterChanged, this, [this] { refresh(); });
    connect(m_filterModel, &IFilterModel::directoryFilterChanged, this, [this] {
        updatePageState(m_gridModel->rowCount(), m_filterModel->directoryFileCount());
        // Another folder shows from its first row, not at the old offset.
        m_view->scrollToTop();
    });

    const int stored = GlobalSettings().gridScaleFactor();
    const auto step = std::find(scaleSteps.begin(), scaleSteps.end(), stored);
    // The setting holds a percentage, not an index. A stored value that is not among the steps
    // falls back to the default step.
    m_scaleIndex = step == scaleSteps.end() ? defaultScaleIndex : int(step - scaleSteps.begin());
    m_view->setScaleFactor(scaleSteps[m_scaleIndex] / 100.0);
    recordUsage(usageContext, QStringLiteral("grid scale at startup"),
                countDetail(QStringLiteral("value"), scaleSteps[m_scaleIndex]));
    // Sets the limit from the capacity as it now stands, whether or not the scaling above
    // signalled a change.
    PreviewCache::instance().limitPendingRequests(pendingRequestLimit(m_view->visibleCapacity()));
}

PreviewBrowser::~PreviewBrowser()
{
    // Zoom steps change only the index in memory; the percentage is stored here, once, when the
    // browser goes away.
    GlobalSettings().setGridScaleFactor(scaleSteps[m_scaleIndex]);
}

int PreviewBrowser::pendingRequestLimit(int visibleCapacity)
{
    // Two viewports' worth of tiles, but never below the minimum: a capacity of 40 gives 256, one
    // of 200 gives 400.
    return std::max(minimumPendingRequests, 2 * visibleCapacity);
}

int PreviewBrowser::scalePercent() const
{
    return scaleSteps[m_scaleIndex];
}

void PreviewBrowser::setCopyToUsbAction(QAction *action)
{
    // Handed to each design menu as it is built; null until this has been called.
    m_copyToUsbAction = action;
}

void PreviewBrowser::observableChanged(Observable *observable)
{
    if (observable == m_project->fileList())
        refresh();
}

void PreviewBrowser::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    const QEvent::Type type = event->type();
    if (type == QEvent::ApplicationPaletteChange || type == QEvent::PaletteChange || type == QEvent::LanguageChange) {
        // Emptying both caches makes updatePageState draw the illustrations anew, and it also
        // fetches the hint texts again through tr(), so a palette or language change shows at
        // once.
        m_folderHintCache = QPixmap();
        m_missingFolderCache = QPixmap();
        updatePageState(m_gridModel->rowCount(), m_filterModel->directoryFileCount());
    }
}

void PreviewBrowser::refresh()
{
    const IFileList files = m_filterModel->filteredFiles();
    // The rows go in first, because applySelection looks the selected files up in the grid model
    // and would otherwise get rows of the old list.
    m_gridModel->setFiles(files);
    applySelection(m_models->selectionModel()->selection());
    updatePageState(int(files.size()), m_filterModel->directoryFileCount());
    m_visibleCount = int(files.size());
    m_contentReportTimer->start();
}

void PreviewBrowser::updatePageState(int visibleCount, int folderCount)
{
    const QString folder = m_filterModel->directory();
    GridListView::Hint hint;
    // The order of the tests matters, as the first match wins. A library without folders comes
    // before the question of a chosen folder, and a missing folder before the file count, so that
    // it is not reported as merely empty. Of 12 files, 9 visible give a note about 3 hidden ones;
    // none visible gives the hint to clear the filters.
    if (m_project->smartFolders().isEmpty()) {
        m_pageState = NoFolders;
        hint.title = tr("Add the folder that contains your embroidery files");
        hint.subtitle = tr("hemloomZidididaz finds all designs in that folder and in all its subfolders.");
        hint.illustration = folderHintIllustration();
        hint.actionText = tr("Add folder...");
        hint.footnote = tr("or drop files and folders here");
    } else if (folder.isEmpty()) {
        m_pageState = Normal;
        hint.title = tr("Select a folder to browse embroidery files");
    } else if (m_project->missingFolders().contains(folder)) {
        m_pageState = FolderMissing;
        hint.title = tr("Folder not available:");
        hint.subtitle = breakablePath(folder);
        hint.illustration = missingFolderIllustration();
        hint.actionText = tr("Select New Location...");
        hint.secondaryActions = {tr("Remove from Library")};
    } else if (folderCount == 0) {
        m_pageState = Normal;
        hint.title = tr("This folder contains no embroidery files");
    } else if (visibleCount > 0) {
        m_pageState = Normal;
        // The hint is still empty here, which removes one left from an earlier state. The other
        // branches instead share the calls at the end, where the note is cleared.
        m_view->setHint(hint);
        const int hidden = folderCount - visibleCount;
        m_view->setFooterText(hidden >= 1 ? tr("%n more files hidden by active filters", nullptr, hidden)
                                          : QString());
        return;
    } else {
        m_pageState = AllFilesHidden;
        hint.title = tr("All %n files are hidden by active filters", nullptr, folderCount);
        hint.actionText = tr("Clear Filters");
    }
    m_view->setHint(hint);
    m_view->setFooterText(QString());
}

QPixmap PreviewBrowser::folderHintIllustration()
{
    const double ratio = m_view->devicePixelRatioF();
    if (!cachedFor(m_folderHintCache, ratio))
        m_folderHintCache = FolderHintImage::folderHintPixmap(folderHintWidth, ratio);
    return m_folderHintCache;
}

QPixmap PreviewBrowser::missingFolderIllustration()
{
    const double ratio = m_view->devicePixelRatioF();
    if (!cachedFor(m_missingFolderCache, ratio))
        m_missingFolderCache = FolderHintImage::missingFolderPixmap(missingFolderWidth, ratio);
    return m_missingFolderCache;
}

void PreviewBrowser::onHintAction()
{
    // The one button has a different meaning in each state, so m_pageState must match the hint on
    // show; updatePageState sets both together. The hints given in the Normal state carry no
    // action text.
    switch (m_pageState) {
    case AllFilesHidden:
        recordUsage(usageContext, QStringLiteral("clicked 'clear filters'"));
        emit m_filterModel->clearAllFilters();
        break;
    case NoFolders:
        emit addFolderRequested();
        break;
    case FolderMissing:
        emit selectNewLocationRequested(m_filterModel->directory());
        break;
    default:
        break;
    }
}

void PreviewBrowser::onHintSecondaryAction(int index)
{
    // Index 0 is the single entry that updatePageState puts into secondaryActions for a missing
    // folder.
    if (m_pageState == FolderMissing && index == 0)
        emit removeFolderRequested();
}

bool PreviewBrowser::canZoomIn() const
{
    return m_scaleIndex < int(scaleSteps.size()) - 1;
}

bool PreviewBrowser::canZoomOut() const
{
    return m_scaleIndex > 0;
}

void PreviewBrowser::zoomIn()
{
    // At the last step nothing happens at all: no rescaling, no scaleChanged and no usage record.
    if (!canZoomIn())
        return;
    ++m_scaleIndex;
    applyScale();
    recordUsage(usageContext, QStringLiteral("changed grid scale"),
                countDetail(QStringLiteral("value"), scaleSteps[m_scaleIndex]));
}

void PreviewBrowser::zoomOut()
{
    if (!canZoomOut())
        return;
    --m_scaleIndex;
    applyScale();
    recordUsage(usageContext, QStringLiteral("changed grid scale"),
                countDetail(QStringLiteral("value"), scaleSteps[m_scaleIndex]));
}

void PreviewBrowser::applyScale()
{
    // The tile to keep in sight is the current one, or else the first of the selected ones. New
    // tile sizes move the rows, so the scrolling has to follow the scaling.
    QModelIndex target = m_view->currentIndex();
    if (!target.isValid()) {
        const QModelIndexList selected = m_view->selectionModel()->selectedIndexes();
        if (!selected.isEmpty())
            target = selected.first();
    }
    m_view->setScaleFactor(scaleSteps[m_scaleIndex] / 100.0);
    if (target.isValid())
        m_view->scrollTo(target, QAbstractItemView::EnsureVisible);
    emit scaleChanged();
}

void PreviewBrowser::onGridSelectionChanged()
{
    // Set while applySelection is changing the grid. Returning here keeps a selection that came
    // from the library from being sent back to it, and from being reported as the user's doing.
    if (m_syncing)
        return;
    m_syncing = true;
    const auto clearSyncing = qScopeGuard([this] { m_syncing = false; });
    QModelIndexList indexes = m_view->selectionModel()->selectedIndexes();
    // selectedIndexes promises no order; sorting by row hands the files to the library in the
    // order the grid shows them.
    std::sort(indexes.begin(), indexes.end(),
              [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    IFileList files;
    files.reserve(indexes.size());
    for (const QModelIndex &index : std::as_const(indexes))
        if (QSharedPointer<IFile> file = m_gridModel->fileAt(index.row()))
            files.append(file);
    m_selectedCount = int(files.size());
    // Remembered until the report, since the drag may be over by the time the timer fires.
    if (m_view->isDragSelecting())
        m_rubberBandSelection = true;
    m_selectionReportTimer->start();
    m_models->selectionModel()->setSelection(files);
}

void PreviewBrowser::applySelection(const IFileList &files)
{
    // Stops the echo of onGridSelectionChanged: its setSelection call can signal back to this
    // method while the grid already shows that selection.
    if (m_syncing)
        return;
    m_syncing = true;
    const auto clearSyncing = qScopeGuard([this] { m_syncing = false; });
    const QList<int> rows = m_gridModel->rowsForFiles(files);
    QItemSelection selection;
    // Neighbouring rows merge into one range: a selection of all designs is
    // then one range, not one per design.
    for (int i = 0; i < rows.size();) {
        // Rows 2, 3, 4 and 7 become the ranges 2 to 4 and 7 to 7; a repeated row joins the range
        // as well. This relies on the rows being in rising order.
        int last = i;
        while (last + 1 < rows.size() && rows.at(last + 1) <= rows.at(last) + 1)
            ++last;
        selection.select(m_gridModel->index(rows.at(i)), m_gridModel->index(rows.at(last)));
        i = last + 1;
    }
    QItemSelectionModel *selectionModel = m_view->selectionModel();
    // With no rows the selection is empty, and this simply clears the grid's selection.
    selectionModel->select(selection, QItemSelectionModel::ClearAndSelect);
    // NoUpdate moves the current tile without touching the ranges just selected. When no row
    // matches, the current tile stays as it is.
    if (!rows.isEmpty())
        selectionModel->setCurrentIndex(m_gridModel->index(rows.first()), QItemSelectionModel::NoUpdate);
}

void PreviewBrowser::reportSelection()
{
    QString action;
    // An empty selection is tested first, so a drag that ends up catching nothing counts as
    // cleared. The count is the one at the latest change, not at the first of a burst.
    if (m_selectedCount == 0)
        action = QStringLiteral("selection cleared");
    else if (m_rubberBandSelection)
        action = QStringLiteral("rubberband selection");
    else if (m_selectedCount == 1)
        action = QStringLiteral("single selection");
    else
        action = QStringLiteral("multi-selection");
    recordUsage(usageContext, action, countDetail(QStringLiteral("designs"), m_selectedCount));
    m_rubberBandSelection = false;
}

void PreviewBrowser::reportContent()
{
    // Compares counts, not files: going from 5 designs to 5 others records nothing. The reported
    // count starts at -1, so even an empty first content is recorded.
    if (m_visibleCount == m_reportedCount)
        return;
    m_reportedCount = m_visibleCount;
    recordUsage(usageContext, QStringLiteral("content updated"), countDetail(QStringLiteral("designs"), m_visibleCount));
}

void PreviewBrowser::onContextMenuRequested(const QPoint &position)
{
    const QModelIndex index = m_view->indexAt(position);
    if (!index.isValid() || !m_gridModel->fileAt(index.row()))
        return;
    recordUsage(usageContext, QStringLiteral("design right-clicked"));
    showDesignMenu(menuFiles(index), position);
}

IFileList PreviewBrowser::menuFiles(const QModelIndex &index)
{
    QItemSelectionModel *selectionModel = m_view->selectionModel();
    // A click outside the selection first makes that tile the whole selection; a click inside it
    // keeps the selection, and the menu serves all of it.
    if (!selectionModel->isSelected(index))
        selectionModel->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    QModelIndexList indexes = selectionModel->selectedIndexes();
    // The clicked design goes first and the rest follow by row: with rows 2, 5 and 8 selected, a
    // click on 5 gives 5, 2, 8.
    std::sort(indexes.begin(), indexes.end(), [&index](const QModelIndex &a, const QModelIndex &b) {
        if ((a.row() == index.row()) != (b.row() == index.row()))
            return a.row() == index.row();
        return a.row() < b.row();
    });
    IFileList files;
    for (const QModelIndex &selected : std::as_const(indexes))
        if (QSharedPointer<IFile> file = m_gridModel->fileAt(selected.row()))
            files.append(file);
    return files;
}

void PreviewBrowser::onTileMenuButtonPressed(const QModelIndex &index, const QPoint &position)
{
    QSharedPointer<IFile> file = m_gridModel->fileAt(index.row());
    if (!file)
        return;
    recordUsage(usageContext, QStringLiteral("design menu button clicked"));
    m_view->setMenuIndex(index);
    // The button's menu serves its own tile alone, whatever is selected. The call returns only
    // after the menu has closed, so the menu index stays set for as long as the menu is open.
    showDesignMenu({file}, position);
    m_view->setMenuIndex(QModelIndex());
}

void PreviewBrowser::showDesignMenu(const IFileList &files, const QPoint &position)
{
    QStringList paths;
    paths.reserve(files.size());
    for (const QSharedPointer<IFile> &file : files)
        paths.append(file->path());
    DesignActionsMenu menu(this, paths, m_project->missingFolders(), m_filterModel->directory(), m_copyToUsbAction);
    // The menu itself knows just paths; the lambdas carry their own copy of the file list for the
    // actions that need the files.
    connect(&menu, &DesignActionsMenu::copyToUsbRequested, this, [this, files] { emit copyToUsbRequested(files); });
    connect(&menu, &DesignActionsMenu::goToFolderRequested, this,
            [this, files](const QString &folder) { goToFolder(folder, files); });
    // The position is in viewport coordinates, as indexAt expects too, so it is mapped from the
    // viewport and not from the view.
    menu.exec(m_view->viewport()->mapToGlobal(position));
}

void PreviewBrowser::goToFolder(const QString &folder, const IFileList &files)
{
    // The folder changes before the selection, because applySelection can only select files that
    // the grid holds. It also sets the current tile, to which the view then scrolls.
    m_filterModel->setDirectory(folder);
    m_models->selectionModel()->setSelection(files);
    if (m_view->currentIndex().isValid())
        m_view->scrollTo(m_view->currentIndex(), QAbstractItemView::EnsureVisible);
}

void PreviewBrowser::openPreviewSheet()
{
    // This local list keeps the file alive while the sheet runs its own event loop, during which
    // the library's selection may change.
    const IFileList selection = m_models->selectionModel()->selection();
    if (selection.size() != 1)
        return;
    recordUsage(usageContext, QStringLiteral("preview sheet opened"));
    const QSharedPointer<IFile> &file = selection.first();
    const QImage image = PreviewCache::instance().previewAskedByUser(file);
    PreviewSheet sheet(this, image, QFileInfo(file->path()).fileName(), PreviewCache::instance().failure(file).text());
    sheet.exec();
}
