#include "ui/browser/gridaccessibility.h"

#include "framework/core/organization.h"
#include "library/project.h"
#include "previews/previewcache.h"
#include "tests/support/libraryfixture.h"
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
    QAccessibleInterface *grid() const { return QAccessible::queryAccessibleInterface(m_view.get()); }
    void fill(int count);

    std::unique_ptr<LibraryFixture> m_library;
    std::unique_ptr<EmbroideryGridModel> m_model;
    std::unique_ptr<GridListView> m_view;
};

void TestGridAccessibility::initTestCase()
{
    QCoreApplication::setOrganizationName(QString::fromLatin1(Hemloom::OrganizationName));
    QCoreApplication::setApplicationName(QStringLiteral("hemloomZidididaz"));
    m_library = std::make_unique<LibraryFixture>();
}

void TestGridAccessibility::cleanupTestCase()
{
    PreviewCache::shutdownInstance();
    m_library.reset();
}

void TestGridAccessibility::init()
{
    m_library->project = QSharedPointer<Project>::create();
    m_model = std::make_unique<EmbroideryGridModel>();
    m_view = std::make_unique<GridListView>();
    m_view->setModel(m_model.get());
    m_view->resize(600, 400);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void TestGridAccessibility::cleanup()
{
    m_view.reset();
    m_model.reset();
}

void TestGridAccessibility::fill(int count)
{
    QList<QSharedPointer<IFile>> files;
    for (int i = 0; i < count; ++i)
        files.append(m_library->addRecord(QStringLiteral("/designs/flower %1.pes").arg(i)));
    m_model->setFiles(files);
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
    m_model->setFiles({});
    QCOMPARE(grid()->childCount(), 0);
    QVERIFY(!grid()->child(0));
}

void TestGridAccessibility::shrunkModelLeavesTheItemInvalid()
{
    fill(3);
    QAccessibleInterface *item = grid()->child(2);
    QVERIFY(item->isValid());
    m_model->setFiles({m_model->fileAt(0)});
    QVERIFY(!item->isValid());
    QVERIFY(item->rect().isEmpty());
    QVERIFY(item->text(QAccessible::Name).isEmpty());
    QAccessible::State state = item->state();
    QVERIFY(state.focusable && state.selectable);
    QVERIFY(!state.selected && !state.focused);
}

void TestGridAccessibility::selectionAndFocusPerItem()
{
    fill(6);
    QItemSelectionModel *selection = m_view->selectionModel();
    selection->select(m_model->index(2), QItemSelectionModel::Select);
    selection->setCurrentIndex(m_model->index(5), QItemSelectionModel::Select);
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
    const QRect visual = m_view->visualRect(m_model->index(39));
    QVERIFY(visual.top() > m_view->viewport()->height()); // scrolled out of view
    QCOMPARE(last->rect(), QRect(m_view->viewport()->mapToGlobal(visual.topLeft()), visual.size()));
}

void TestGridAccessibility::foreignInterfaceHasNoIndex()
{
    fill(1);
    GridListView other;
    QCOMPARE(grid()->indexOfChild(QAccessible::queryAccessibleInterface(&other)), -1);
}

QTEST_MAIN(TestGridAccessibility)
#include "tst_gridaccessibility.moc"
