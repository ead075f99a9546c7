/*
 * Checks which library files stay selected, in what order, and how often selectionChanged is
 * emitted. Each test puts files into a fresh project, builds the models with createProjectModels,
 * then edits the selection, the filter or the project and counts signals with a spy. Direct edits
 * emit on each call, while a narrowed list emits only if the filter's list really changes. The
 * models are built from the project, so the project has to exist first.
 */
#include "framework/properties/changebracket.h"
#include "library/file.h"
#include "library/ifiltermodel.h"
#include "library/iselectionmodel.h"
#include "library/project.h"
#include "library/projectmodels.h"

#include <QSignalSpy>
#include <QTest>

using Files = QList<QSharedPointer<IFile>>;

// The selection model alone and wired to the filter by createProjectModels.
class TestProjectModels : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void filterHidingOneOfThreeEmitsOnceInOrder();
    void filterKeepingSelectionEmitsNothing();
    void removedDesignsLeaveOnceAfterBracket();
    void setAndClearAlwaysEmit();
    void selectAllTakesLibraryOrder();

private:
    QSharedPointer<IFile> add(const QString &path);

    QSharedPointer<Project> m_project;
    std::unique_ptr<ProjectModels> m_models;
};

void TestProjectModels::init()
{
    // The models were built on the old project, so they go before it is replaced.
    m_models.reset();
    m_project.reset(new Project);
}

QSharedPointer<IFile> TestProjectModels::add(const QString &path)
{
    auto file = QSharedPointer<File>::create(m_project.data());
    file->setPath(path);
    // setFiles takes the whole list, so one more file means reading the list, appending and
    // writing it back.
    Files files = m_project->files();
    files.append(file);
    m_project->setFiles(files);
    return file;
}

void TestProjectModels::filterHidingOneOfThreeEmitsOnceInOrder()
{
    const QSharedPointer<IFile> c = add("/d/c.pes");
    const QSharedPointer<IFile> a = add("/d/a.pes");
    const QSharedPointer<IFile> b = add("/d/b.dst");
    m_models = createProjectModels(m_project);
    m_models->filterModel()->setDirectory("/d");
    ISelectionModel *selection = m_models->selectionModel();
    // The order c, b, a differs from both the order of adding (c, a, b) and path order, so {c, a}
    // below proves that the survivors keep the selection's own order.
    selection->setSelection({c, b, a});
    QSignalSpy spy(selection, &ISelectionModel::selectionChanged);
    m_models->filterModel()->setFileType("pes");
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<Files>(), (Files{c, a}));
    QCOMPARE(selection->selection(), (Files{c, a}));

    // An empty list clears the selection.
    m_models->filterModel()->setDirectory("/elsewhere");
    QCOMPARE(spy.count(), 2);
    QVERIFY(selection->selection().isEmpty());
}

void TestProjectModels::filterKeepingSelectionEmitsNothing()
{
    const QSharedPointer<IFile> a = add("/d/a.pes");
    const QSharedPointer<IFile> b = add("/d/b.pes");
    const QSharedPointer<IFile> hidden = add("/other/h.pes");
    m_models = createProjectModels(m_project);
    m_models->filterModel()->setDirectory("/d");
    ISelectionModel *selection = m_models->selectionModel();
    // Hidden stays selected until the filter next changes its list.
    selection->setSelection({a, hidden});
    QSignalSpy spy(selection, &ISelectionModel::selectionChanged);
    m_models->filterModel()->setFileType("pes");
    // Both files in /d are .pes, so the list stays a, b and no pruning happens.
    QCOMPARE(spy.count(), 0);
    QCOMPARE(selection->selection(), (Files{a, hidden}));
    m_models->filterModel()->setSearchExpression("a");
    // The search drops b from the list; that change prunes hidden too, though b was never
    // selected.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(selection->selection(), Files{a});
    Q_UNUSED(b);
}

void TestProjectModels::removedDesignsLeaveOnceAfterBracket()
{
    const QSharedPointer<IFile> a = add("/d/a.pes");
    const QSharedPointer<IFile> b = add("/d/sub/b.pes");
    const QSharedPointer<IFile> c = add("/d/sub/c.pes");
    m_models = createProjectModels(m_project);
    ISelectionModel *selection = m_models->selectionModel();
    selection->setSelection({c, a, b});
    QSignalSpy spy(selection, &ISelectionModel::selectionChanged);
    {
        // One edit drops b, the next drops c. The signal waits for the bracket's scope to end, so
        // both arrive as one change.
        ChangeBracket bracket;
        m_project->setFiles({a, c});
        m_project->setFiles({a});
        QCOMPARE(spy.count(), 0);
    }
    QCOMPARE(spy.count(), 1);
    QCOMPARE(selection->selection(), Files{a});
}

void TestProjectModels::setAndClearAlwaysEmit()
{
    const QSharedPointer<IFile> a = add("/d/a.pes");
    m_models = createProjectModels(m_project);
    ISelectionModel *selection = m_models->selectionModel();
    QSignalSpy spy(selection, &ISelectionModel::selectionChanged);
    selection->setSelection({a});
    selection->setSelection({a});
    selection->clearSelection();
    selection->clearSelection();
    // Repeating the same selection, or clearing an empty one, still emits: four calls, four
    // signals.
    QCOMPARE(spy.count(), 4);
    QVERIFY(spy.at(3).at(0).value<Files>().isEmpty());
}

void TestProjectModels::selectAllTakesLibraryOrder()
{
    m_models = createProjectModels(m_project);
    ISelectionModel *selection = m_models->selectionModel();
    QSignalSpy spy(selection, &ISelectionModel::selectionChanged);
    selection->selectAll();
    QCOMPARE(spy.count(), 1);
    QVERIFY(selection->selection().isEmpty());

    // Added as b, then a, so the expected {a, b} cannot be the order of adding.
    const QSharedPointer<IFile> b = add("/d/b.pes");
    const QSharedPointer<IFile> a = add("/d/a.pes");
    selection->selectAll();
    QCOMPARE(selection->selection(), (Files{a, b}));
}

QTEST_GUILESS_MAIN(TestProjectModels)
#include "tst_projectmodels.moc"
