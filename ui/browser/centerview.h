#pragma once

#include "library/ifile.h"

#include <QSharedPointer>
#include <QWidget>

class FilterBar;
class NewsArea;
class PreviewBrowser;
class Project;
class ProjectModels;
class QAction;

// The middle pane of the main window: the filter bar above the design
// browser and the news area below it. The window reaches all three through
// this one object.
class CenterView : public QWidget
{
    Q_OBJECT

public:
    // models are not owned.
    CenterView(QWidget *parent, const QSharedPointer<Project> &project, ProjectModels *models);
    ~CenterView() override;

    // Hands the window's copy-to-USB action to the design menu.
    void setCopyToUsbAction(QAction *action);

    FilterBar *filterBarWidget() const { return filterBar; }
    PreviewBrowser *previewBrowserWidget() const { return previewBrowser; }
    NewsArea *newsAreaWidget() const { return newsArea; }

signals:
    void addFolderRequested();
    void selectNewLocationRequested(const QString &missingFolder);
    void removeFolderRequested();
    void copyToUsbRequested(const IFileList &files);

public slots:
    void zoomIn();
    void zoomOut();
    // Selects every design that passes the filters, also those not yet
    // scrolled into view.
    void selectAll();

private:
    FilterBar *filterBar = nullptr;
    PreviewBrowser *previewBrowser = nullptr;
    ProjectModels *models = nullptr;
    NewsArea *newsArea = nullptr;
};
