#pragma once

#include "framework/properties/observer.h"
#include "library/ifile.h"

#include <QList>
#include <QPixmap>
#include <QSharedPointer>
#include <QWidget>

class EmbroideryGridModel;
class GridListView;
class IFilterModel;
class ISelectionModel;
class Project;
class ProjectModels;
class QAction;
class QItemSelection;
class QTimer;


// The design grid of the centre pane, kept in step with the library and
// its filter. When there is nothing to show it says why (no folders, no
// folder chosen, folder missing, empty folder, everything filtered out) and
// offers the way on. Also zooms in steps kept between runs, mirrors the
// selection both ways with the library's selection model, opens the design
// menu and the large preview, and bounds the preview requests pending to
// what the grid can show.
class PreviewBrowser : public QWidget, public Observer
{
    Q_OBJECT

public:
    enum PageState {
        Normal = 0,
        AllFilesHidden = 1,
        NoFolders = 2,
        FolderMissing = 3,
    };

    PreviewBrowser(QWidget *parent, const QSharedPointer<Project> &project, ProjectModels *models);
    ~PreviewBrowser() override;

    void setCopyToUsbAction(QAction *action);
    void updatePageState(int visibleCount, int folderCount);
    void applySelection(const IFileList &files);

    void observableChanged(Observable *observable) override;

    int pageState() const { return m_pageState; }
    int scalePercent() const;
    // Whether a zoom step is left in that direction.
    bool canZoomIn() const;
    bool canZoomOut() const;
    GridListView *view() const { return m_view; }
    EmbroideryGridModel *gridModel() const { return m_gridModel; }

    // The pending-request limit for a visible capacity.
    static int pendingRequestLimit(int visibleCapacity);

signals:
    void copyToUsbRequested(const IFileList &files);
    void addFolderRequested();
    void selectNewLocationRequested(const QString &folder);
    void removeFolderRequested();
    // After each zoom step.
    void scaleChanged();

public slots:
    void zoomIn();
    void zoomOut();

protected:
    void changeEvent(QEvent *event) override;

private:
    void refresh();
    void applyScale();
    void onGridSelectionChanged();
    void onHintAction();
    void onHintSecondaryAction(int index);
    void onContextMenuRequested(const QPoint &position);
    void onTileMenuButtonPressed(const QModelIndex &index, const QPoint &position);
    IFileList menuFiles(const QModelIndex &index);
    void showDesignMenu(const IFileList &files, const QPoint &position);
    void goToFolder(const QString &folder, const IFileList &files);
    void openPreviewSheet();
    void reportSelection();
    void reportContent();
    QPixmap folderHintIllustration();
    QPixmap missingFolderIllustration();

    int m_pageState = Normal;
    QSharedPointer<Project> m_project;
    ProjectModels *m_models = nullptr;
    IFilterModel *m_filterModel = nullptr;
    GridListView *m_view = nullptr;
    EmbroideryGridModel *m_gridModel = nullptr;
    QAction *m_copyToUsbAction = nullptr;
    QPixmap m_folderHintCache;
    QPixmap m_missingFolderCache;
    bool m_syncing = false;
    int m_scaleIndex = 3;
    QTimer *m_contentReportTimer = nullptr;
    QTimer *m_selectionReportTimer = nullptr;
    int m_visibleCount = 0;
    int m_selectedCount = 0;
    bool m_rubberBandSelection = false;
    int m_reportedCount = -1;
};
