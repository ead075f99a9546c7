/*
 * Stacks the filter bar, the design browser and the news area in one column without gaps. Requests
 * raised in the browser pass through signal to signal, so the window connects to this object
 * alone, and zooming goes straight down to the browser.
 */
#include "ui/browser/centerview.h"

#include "library/ifiltermodel.h"
#include "library/iselectionmodel.h"
#include "library/project.h"
#include "library/projectmodels.h"
#include "ui/browser/filterbar.h"
#include "ui/browser/newsarea.h"
#include "ui/browser/previewbrowser.h"

#include <QVBoxLayout>

CenterView::CenterView(QWidget *parent, const QSharedPointer<Project> &project, ProjectModels *models)
    : QWidget(parent)
    , models(models)
{
    filterBar = new FilterBar(this, project, models->filterModel());
    previewBrowser = new PreviewBrowser(this, project, models);
    connect(previewBrowser, &PreviewBrowser::addFolderRequested, this, &CenterView::addFolderRequested);
    connect(previewBrowser, &PreviewBrowser::selectNewLocationRequested, this, &CenterView::selectNewLocationRequested);
    connect(previewBrowser, &PreviewBrowser::removeFolderRequested, this, &CenterView::removeFolderRequested);
    connect(previewBrowser, &PreviewBrowser::copyToUsbRequested, this, &CenterView::copyToUsbRequested);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(filterBar);
    layout->addWidget(previewBrowser);
    newsArea = new NewsArea(this);
    layout->addWidget(newsArea);
}

CenterView::~CenterView() = default;

void CenterView::setCopyToUsbAction(QAction *action)
{
    previewBrowser->setCopyToUsbAction(action);
}

void CenterView::zoomIn()
{
    previewBrowser->zoomIn();
}

void CenterView::zoomOut()
{
    previewBrowser->zoomOut();
}

void CenterView::selectAll()
{
    // The list comes from the filter model's result rather than from the grid's tiles, so it does
    // not depend on scrolling. A design that the filters leave out is not in it, and with no match
    // the selection receives an empty list.
    models->selectionModel()->setSelection(models->filterModel()->filteredFiles());
}
