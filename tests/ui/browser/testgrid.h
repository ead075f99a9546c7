#pragma once

#include "library/ifile.h"
#include "ui/browser/embroiderygridmodel.h"
#include "ui/browser/gridlistview.h"

#include <QSize>

// A design grid over a model of its own, as the browser pairs them.
struct TestGrid
{
    explicit TestGrid(const QList<QSharedPointer<IFile>> &files = {});
    // Shows the grid at that size; false when it never appears.
    bool show(const QSize &size);

    EmbroideryGridModel model;
    GridListView view;
};
