#pragma once

#include "framework/gui/gsidebarbox.h"
#include "framework/properties/observer.h"
#include "library/directorymodel.h"

#include <QModelIndex>
#include <QSet>
#include <QSharedPointer>

class GSettingsBase;
class GTreeView;
class IFilterModel;
class Project;

// The "Folders" panel: the library's folders as a tree that drives and
// follows the folder filter, remembers which folders are open (also across
// runs, through the window settings) and offers the folder menu.
class DirectoriesBox : public GSideBarBox, public Observer
{
    Q_OBJECT

public:
    DirectoriesBox(QWidget *parent, const QSharedPointer<Project> &project, IFilterModel *filterModel);
    ~DirectoriesBox() override;

    // Key "expandedFolders" of the store, which the window has opened on its group.
    void restoreExpandedFolders(GSettingsBase &settings);
    void saveExpandedFolders(GSettingsBase &settings) const;

    GTreeView *tree() const { return m_tree; }
    const DirectoryModel &model() const { return m_model; }

    bool eventFilter(QObject *watched, QEvent *event) override;
    void observableChanged(Observable *observable) override;

signals:
    void removeSelectedDirectory();
    void addFolderRequested();

public slots:
    void onItemSelectionChanged();
    void onDirectoryFilterChanged(const QString &directory);
    void showFolderMenu(const QPoint &position);
    void onFolderExpanded(const QModelIndex &index);
    void onFolderCollapsed(const QModelIndex &index);

private:
    void applyExpandedFolders();
    void recordFolderStatistics();

    QSharedPointer<Project> m_project;
    DirectoryModel m_model;
    GTreeView *m_tree = nullptr;
    IFilterModel *m_filterModel;
    QSet<QString> m_expandedFolderPaths;
    QSet<QString> m_knownTopLevelFolders;
    bool m_updatingSelection = false;
    int m_lastTopLevelCount = -1;
    int m_lastSubfolderCount = -1;
};
