/*
 * Checks the list and item interfaces the grid view offers to assistive tools: names, roles,
 * states, rectangles and hit tests. A new project and a newly shown grid are made before each
 * test, and fill() then puts numbered designs in the model, so that row n is named "flower n.pes".
 * The tests query the view's interface afterwards and compare its children with the model, the
 * selection and the view's geometry.
 */
#include "ui/browser/gridaccessibility.h"

#include "library/project.h"
#include "tests/ui/browser/browsertestrun.h"
#include "tests/ui/browser/testgrid.h"
#include "ui/browser/embroiderygridmodel.h"
#include "ui/browser/gridlistview.h"

#include <QAccessible>
#include <QtTest>

#include <memory>

// What a screen reader sees of the grid, through Qt's accessibility
// interfaces.
class TestGridAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void oneNamedItemPerDesign();
    void childrenOutsideTheRowsAreNull();
    void shrunkModelLeavesTheItemInvalid();
    void selectionAndFocusPerItem();
    void rectangleIsInScreenCoordinates();
    void foreignInterfaceHasNoIndex();

private:
    // Qt keeps one interface per object, so repeated calls reach the same list and its children
    // can be compared by pointer.
    QAccessibleInterface *grid() const { return QAccessible::queryAccessibleInterface(&m_grid->view); }
    void fill(int count);

    std::unique_ptr<LibraryFixture> m_library;
    std::unique_ptr<TestGrid> m_grid;
};

void TestGridAccessibility::initTestCase()
{
    m_library = startBrowserTestRun();
}

void TestGridAccessibility::cleanupTestCase()
{
    endBrowserTestRun(m_library);
}

void TestGridAccessibility::init()
{
    m_library->project = QSharedPointer<Project>::create();
    m_grid = std::make_unique<TestGrid>();
    QVERIFY(m_grid->show(QSize(600, 400)));
}

void TestGridAccessibility::cleanup()
{
    m_grid.reset();
}

void TestGridAccessibility::fill(int count)
{
    m_grid->model.setFiles(m_library->addRecords(QStringLiteral("/designs/flower %1.pes"), count));
}

void TestGridAccessibility::oneNamedItemPerDesign()
{
    fill(4);
    QAccessibleInterface *list = grid();
    QVERIFY(list);
    QCOMPARE(list->role(), QAccessible::List);
    QCOMPARE(list->childCount(), 4);
    for (int row = 0; row < 4; ++row) {
        QAccessibleInterface *item = list->child(row);
        QVERIFY(item);
        QCOMPARE(item->role(), QAccessible::ListItem);
        QCOMPARE(item->text(QAccessible::Name), QStringLiteral("flower %1.pes").arg(row));
        QVERIFY(item->text(QAccessible::Description).isEmpty());
        QCOMPARE(list->indexOfChild(item), row);
        QCOMPARE(item->parent(), list);
    }
    // Asking twice must give the same item, as a client may hold on to the pointer.
    QCOMPARE(list->child(0), list->child(0));

    // A hit test finds the tile under the point.
    const QRect tile = list->child(2)->rect();
    QCOMPARE(list->childAt(tile.center().x(), tile.center().y()), list->child(2));
}

void TestGridAccessibility::childrenOutsideTheRowsAreNull()
{
    fill(2);
    QVERIFY(!grid()->child(-1));
    QVERIFY(!grid()->child(2));
    m_grid->model.setFiles({});
    QCOMPARE(grid()->childCount(), 0);
    QVERIFY(!grid()->child(0));
}

void TestGridAccessibility::shrunkModelLeavesTheItemInvalid()
{
    fill(3);
    // The pointer is kept across the model change on purpose: row 2 goes away while a client still
    // holds its item.
    QAccessibleInterface *item = grid()->child(2);
    QVERIFY(item->isValid());
    m_grid->model.setFiles({m_grid->model.fileAt(0)});
    QVERIFY(!item->isValid());
    QVERIFY(item->rect().isEmpty());
    QVERIFY(item->text(QAccessible::Name).isEmpty());
    QAccessible::State state = item->state();
    // The general abilities stay set on an item without a row; only what depends on the row is
    // dropped.
    QVERIFY(state.focusable && state.selectable);
    QVERIFY(!state.selected && !state.focused);
}

void TestGridAccessibility::selectionAndFocusPerItem()
{
    fill(6);
    QItemSelectionModel *selection = m_grid->view.selectionModel();
    selection->select(m_grid->model.index(2), QItemSelectionModel::Select);
    // Select adds row 5 without clearing row 2, which gives two selected tiles but only one with
    // focus.
    selection->setCurrentIndex(m_grid->model.index(5), QItemSelectionModel::Select);
    QAccessible::State five = grid()->child(5)->state();
    QAccessible::State two = grid()->child(2)->state();
    QAccessible::State three = grid()->child(3)->state();
    QVERIFY(five.selected && five.focused);
    QVERIFY(two.selected && !two.focused);
    QVERIFY(!three.selected && !three.focused);
}

void TestGridAccessibility::rectangleIsInScreenCoordinates()
{
    fill(40);
    QAccessibleInterface *last = grid()->child(39);
    const QRect visual = m_grid->view.visualRect(m_grid->model.index(39));
    QVERIFY(visual.top() > m_grid->view.viewport()->height()); // scrolled out of view
    // visualRect() counts from the viewport's corner, so the viewport, not the view, maps it to
    // the screen. The rectangle is neither clipped nor emptied for a tile out of sight.
    QCOMPARE(last->rect(), QRect(m_grid->view.viewport()->mapToGlobal(visual.topLeft()), visual.size()));
}

void TestGridAccessibility::foreignInterfaceHasNoIndex()
{
    fill(1);
    // A second view has a valid interface of its own, but it is no child of this list.
    GridListView other;
    QCOMPARE(grid()->indexOfChild(QAccessible::queryAccessibleInterface(&other)), -1);
}

QTEST_MAIN(TestGridAccessibility)
#include "tst_gridaccessibility.moc"
