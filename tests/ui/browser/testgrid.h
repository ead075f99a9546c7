#pragma once

#include "library/ifile.h"
#include "ui/browser/embroiderygridmodel.h"
#include "ui/browser/gridlistview.h"

#include <QPointF>
#include <QRgb>
#include <QSize>

// A point inside the error tile's triangle, in fractions of its side.
inline constexpr QPointF insideErrorTriangle(0.375, 0.625);

// A design grid over a model of its own, as the browser pairs them.
struct TestGrid
{
    explicit TestGrid(const QList<QSharedPointer<IFile>> &files = {});
    // Shows the grid at that size; false when it never appears.
    bool show(const QSize &size);
    // What the grid shows now at a point of a row's preview square, given
    // in fractions of its side; painting it may ask for the preview.
    QRgb shownAt(int row, const QPointF &point);

    EmbroideryGridModel model;
    GridListView view;
};
