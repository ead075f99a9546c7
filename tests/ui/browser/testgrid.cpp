/*
 * Pairs a grid view with its own model and reads back single pixels of what the view paints.
 */
#include "tests/ui/browser/testgrid.h"

#include "ui/browser/embroiderygriddelegate.h"

#include <QTest>

TestGrid::TestGrid(const QList<QSharedPointer<IFile>> &files)
{
    model.setFiles(files);
    view.setModel(&model);
}

bool TestGrid::show(const QSize &size)
{
    view.resize(size);
    view.show();
    return QTest::qWaitForWindowExposed(&view);
}

// Goes from the tile's corner past the margin, then scales the point: with a side of 160, (0.375,
// 0.625) lands 60 right and 100 down.
QRgb TestGrid::shownAt(int row, const QPointF &point)
{
    const EmbroideryGridDelegate *delegate = view.gridDelegate();
    const QPoint onTile = view.visualRect(model.index(row)).topLeft()
                          + QPoint(delegate->imageMargin(), delegate->imageMargin())
                          + (point * delegate->imageSide()).toPoint();
    return view.viewport()->grab().toImage().pixel(onTile);
}
