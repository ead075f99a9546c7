/*
 * Shows the project's folder tree and keeps its selection in step with the directory of the filter
 * model, in both directions. A selection goes through onItemSelectionChanged to setDirectory, and
 * directoryFilterChanged comes back through onDirectoryFilterChanged. Changes in the project reach
 * observableChanged, which rebuilds the model and then restores expansion and selection by path.
 * m_expandedFolderPaths carries the open folders across rebuilds and is what the settings save;
 * m_updatingSelection marks selections made by code, so that they are not recorded as user
 * actions.
 */
#include "ui/panels/directoriesbox.h"

#include "framework/core/gsettingsbase.h"
#include "framework/gui/gsvgiconengine.h"
#include "framework/gui/gtreeview.h"
#include "library/ifiltermodel.h"
#include "library/pathhelpers.h"
#include "library/project.h"
#include "tracking/gui/onboardingtracker.h"
#include "ui/panels/folderactionsmenu.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

const QString FoldersContext = QStringLiteral("Folders");
const QString ExpandedFoldersKey = QStringLiteral("expandedFolders");

// Counts the descendants at every depth, not the item itself: two folders, one with three
// subfolders, give 2 + 3 = 5.
int countItems(const QStandardItem *item)
{
    int count = item->rowCount();
    for (int row = 0; row < item->rowCount(); ++row)
        count += countItems(item->child(row));
    return count;
}

} // namespace

DirectoriesBox::DirectoriesBox(QWidget *parent, const QSharedPointer<Project> &project, IFilterModel *filterModel)
    : GSideBarBox(tr("Folders"), parent, 0)
    , m_project(project)
    , m_model(project, createSvgIcon(QStringLiteral(":/icons/folder_yellow.svg")))
    , m_filterModel(filterModel)
{
    setCollapsible(false);
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    setContentLayout(layout);
    m_tree = new GTreeView(contentWidget());
    m_tree->setEmptyIcon(createSvgIcon(QStringLiteral(":/icons/folder_gray.svg")));
    m_tree->setEmptyText(tr("No folders yet"));

    auto *addAction = new QAction(createSvgIcon(QStringLiteral(":/icons/small_add.svg")), tr("Add folder"), this);
    connect(addAction, &QAction::triggered, this, &DirectoriesBox::addFolderRequested);
    addTitleAction(addAction);

    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setHeaderHidden(true);
    m_tree->setFrameShape(QFrame::NoFrame);
    m_tree->setModel(&m_model);
    layout->addWidget(m_tree);

    applyExpandedFolders();
    connect(m_tree, &QTreeView::expanded, this, &DirectoriesBox::onFolderExpanded);
    connect(m_tree, &QTreeView::collapsed, this, &DirectoriesBox::onFolderCollapsed);

    for (const QKeySequence &keys : {QKeySequence(Qt::Key_Delete), QKeySequence(Qt::CTRL | Qt::Key_Backspace)}) {
        auto *shortcut = new QShortcut(keys, m_tree);
        // The keys work only while the tree or a child of it has the focus, so Delete keeps its
        // meaning elsewhere in the window.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, &DirectoriesBox::removeSelectedDirectory);
    }

    m_project->fileList()->addObserver(this);
    m_project->smartFoldersProperty()->addObserver(this);
    m_project->missingFoldersProperty()->addObserver(this);

    // Must follow setModel, which gives the view a new selection model.
    connect(m_tree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &DirectoriesBox::onItemSelectionChanged);
    connect(m_filterModel, &IFilterModel::directoryFilterChanged, this, &DirectoriesBox::onDirectoryFilterChanged);

    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_tree, &QWidget::customContextMenuRequested, this, &DirectoriesBox::showFolderMenu);

    connect(m_tree->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!m_updatingSelection)
            OnboardingTracker::record(FoldersContext, QStringLiteral("folder selection changed"));
    });
    connect(m_tree, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        OnboardingTracker::record(
            FoldersContext, QStringLiteral("folder double-clicked"),
            {{QStringLiteral("hasChildren"), m_model.hasChildren(index) ? QStringLiteral("true") : QStringLiteral("false")}});
    });
    m_tree->viewport()->installEventFilter(this);
}

DirectoriesBox::~DirectoriesBox() = default;

void DirectoriesBox::restoreExpandedFolders(GSettingsBase &settings)
{
    // Without a saved list the default stays, with newly seen top-level folders open.
    if (!settings.contains(ExpandedFoldersKey))
        return;
    const QStringList folders = settings.value(ExpandedFoldersKey).toStringList();
    // Comes before the set is replaced, because each collapsed signal makes onFolderCollapsed
    // remove a path from it.
    m_tree->collapseAll();
    m_expandedFolderPaths = QSet<QString>(folders.begin(), folders.end());
    applyExpandedFolders();
}

void DirectoriesBox::saveExpandedFolders(GSettingsBase &settings) const
{
    const QStringList topLevel = m_project->smartFolders();
    QStringList kept;
    for (const QString &path : m_expandedFolderPaths) {
        for (const QString &folder : topLevel) {
            // Drops paths no longer under a top-level folder of the project; the break keeps a
            // path from being listed twice when such folders are nested.
            if (path == folder || isInsideFolder(path, folder)) {
                kept.append(path);
                break;
            }
        }
    }
    // A QSet has no fixed order; sorting gives the same set the same saved value.
    kept.sort(Qt::CaseSensitive);
    settings.setValue(ExpandedFoldersKey, kept);
}

bool DirectoriesBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_tree->viewport() && event->type() == QEvent::ContextMenu
        && m_tree->indexAt(static_cast<QContextMenuEvent *>(event)->pos()).isValid())
        OnboardingTracker::record(FoldersContext, QStringLiteral("folder right-clicked"));
    // The click is only recorded; passing the event on lets the menu still open.
    return GSideBarBox::eventFilter(watched, event);
}

void DirectoriesBox::observableChanged(Observable *)
{
    m_updatingSelection = true;
    m_model.rebuild();
    applyExpandedFolders();
    m_updatingSelection = false;

    // A rebuild replaces every item and so drops the selection: the current
    // folder is selected again by its path while it is still in the tree.
    const QString directory = m_filterModel->directory();
    onDirectoryFilterChanged(directory);
    for (const QString &missing : m_project->missingFolders()) {
        // A directory inside a missing folder is replaced by that folder: with /a/b as the
        // directory and /a missing, the filter moves to /a.
        if (isInsideFolder(directory, missing)) {
            m_filterModel->setDirectory(missing);
            break;
        }
    }
    recordFolderStatistics();
}

void DirectoriesBox::onItemSelectionChanged()
{
    const QModelIndexList rows = m_tree->selectionModel()->selectedRows(0);
    // An empty selection clears the directory. setDirectory may signal back, but selecting the row
    // that is already selected emits no further selectionChanged, which ends the loop.
    m_filterModel->setDirectory(rows.isEmpty() ? QString() : m_model.folderPathAt(rows.first()));
}

void DirectoriesBox::onDirectoryFilterChanged(const QString &directory)
{
    const QModelIndex index = m_model.indexOfFolder(directory);
    // A folder that is not in the tree leaves the selection as it is.
    if (!index.isValid())
        return;
    m_tree->scrollTo(index, QAbstractItemView::EnsureVisible);
    // Silences only the tracking; onItemSelectionChanged still runs if the selection changes.
    m_updatingSelection = true;
    m_tree->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_updatingSelection = false;
}

void DirectoriesBox::showFolderMenu(const QPoint &position)
{
    const QModelIndex index = m_tree->indexAt(position);
    const QString path = index.isValid() ? m_model.folderPathAt(index) : QString();
    if (path.isEmpty())
        return;
    bool unavailable = false;
    for (const QString &missing : m_project->missingFolders())
        unavailable = unavailable || isInsideFolder(path, missing);
    FolderActionsMenu menu(this, path, unavailable);
    menu.exec(m_tree->viewport()->mapToGlobal(position));
}

void DirectoriesBox::onFolderExpanded(const QModelIndex &index)
{
    // Kept as paths, since indexes do not survive a rebuild.
    m_expandedFolderPaths.insert(m_model.folderPathAt(index));
}

void DirectoriesBox::onFolderCollapsed(const QModelIndex &index)
{
    m_expandedFolderPaths.remove(m_model.folderPathAt(index));
}

void DirectoriesBox::applyExpandedFolders()
{
    for (const QString &folder : m_project->smartFolders()) {
        // Opens a top-level folder the first time it is seen; a known one stays closed if the user
        // closed it, because its path has left the set.
        if (!m_knownTopLevelFolders.contains(folder)) {
            m_knownTopLevelFolders.insert(folder);
            m_expandedFolderPaths.insert(folder);
        }
    }
    // Copied: expanding calls onFolderExpanded, which inserts into the set.
    const QSet<QString> paths = m_expandedFolderPaths;
    for (const QString &path : paths) {
        const QModelIndex index = m_model.indexOfFolder(path);
        // Paths without an item stay in the set, so a folder that comes back opens again.
        if (index.isValid())
            m_tree->expand(index);
    }
}

void DirectoriesBox::recordFolderStatistics()
{
    const int top = m_model.invisibleRootItem()->rowCount();
    // The full count includes the top level: 5 items with 2 on top leave 3 subfolders.
    const int sub = countItems(m_model.invisibleRootItem()) - top;
    // Rebuilds that leave both counts unchanged are not recorded again.
    if (top == m_lastTopLevelCount && sub == m_lastSubfolderCount)
        return;
    m_lastTopLevelCount = top;
    m_lastSubfolderCount = sub;
    OnboardingTracker::record(FoldersContext, QStringLiteral("folder model updated"),
                              {{QStringLiteral("toplevel folders"), QString::number(top)},
                               {QStringLiteral("subfolders"), QString::number(sub)}});
}
