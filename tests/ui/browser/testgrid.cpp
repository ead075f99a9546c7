#include "tests/ui/browser/testgrid.h"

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
