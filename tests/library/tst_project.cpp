/*
 * Tests Project, which holds the tags, smart folders, design records and thread pool of a library,
 * and which of its changes can be undone. addTag(), removeTag() and setSmartFolders() leave undo
 * steps, while setAllTags(), setFiles() and pruneThreadPool() change the data without one. The
 * tests use assignValue() to put in raw states that the setters would sort, and ChangeCounter to
 * see how often a property reports a change. The data model has to be set up once before the first
 * Project is made.
 */
#include "framework/core/error.h"
#include "framework/properties/gundostack.h"
#include "library/datamodelbootstrap.h"
#include "library/project.h"
#include "library/threadpool.h"
#include "tests/support/changecounter.h"
#include "tests/support/errortext.h"

#include <QtTest>

namespace {

// Makes a record that belongs to no list yet; it joins the library when a test hands it to
// setFiles() or appendShared().
QSharedPointer<IFile> record(Project &project, const QString &path, const QList<int> &threadIds = {})
{
    QSharedPointer<File> file(new File(&project));
    file->setPath(path);
    file->setThreadIds(threadIds);
    return file;
}

QStringList paths(const QList<QSharedPointer<IFile>> &files)
{
    QStringList paths;
    for (const QSharedPointer<IFile> &file : files)
        paths << file->path();
    return paths;
}

// Gives the ids in pool order. An id is not a position: after pruning, position 0 can hold id 1.
QList<int> poolIds(Project &project)
{
    QList<int> ids;
    for (int i = 0; i < project.threadPool()->count(); ++i)
        ids << project.threadPool()->at(i)->id();
    return ids;
}

} // namespace

class TestProject : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newProjectIsEmpty();
    void addTag_data();
    void addTag();
    void addTagSortsAnUnsortedList();
    void removeTag_data();
    void removeTag();
    void removeTagLeavesRecords();
    void setAllTagsSortsWithoutUndo();
    void setSmartFoldersIsUndoable();
    void setFilesSortsWithoutUndo();
    void filesIsASnapshot();
    void fileListTakesOnlyFiles();
    void clearEmptiesEverything();
    void pruneThreadPoolKeepsUsedThreads();
    void checkThreadReferencesNamesUnknownId();
};

void TestProject::initTestCase()
{
    bootstrapDataModel();
}

void TestProject::newProjectIsEmpty()
{
    Project project;
    // Pins the order of the members as well as their names. The missing folders are not among
    // them, and their property has no parent, as checked below.
    QCOMPARE(project.memberNames(),
             (QStringList{"preset_collections", "smart_folders", "files", "thread_pool", "all_tags"}));
    QVERIFY(project.files().isEmpty());
    QVERIFY(project.smartFolders().isEmpty());
    QVERIFY(project.allTags().isEmpty());
    QVERIFY(project.missingFolders().isEmpty());
    QCOMPARE(project.threadPool()->count(), 0);
    QCOMPARE(project.undoStack()->count(), 0);
    QCOMPARE(project.member("smart_folders"), project.smartFoldersProperty());
    QCOMPARE(project.member("files"), project.fileList());
    QCOMPARE(project.member("thread_pool"), project.threadPool());
    QCOMPARE(project.member("all_tags"), project.allTagsProperty());
    QCOMPARE(project.missingFoldersProperty()->parent(), nullptr);
}

void TestProject::addTag_data()
{
    QTest::addColumn<QStringList>("tags");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("steps");

    QTest::newRow("sorted in") << QStringList{"a", "c"} << "b" << QStringList{"a", "b", "c"} << 1;
    QTest::newRow("present tag") << QStringList{"a", "b"} << "b" << QStringList{"a", "b"} << 0;
    QTest::newRow("other case is another tag") << QStringList{"b"} << "B" << QStringList{"B", "b"} << 1;
    // Natural order puts 9 before 10; plain string order would put "tag10" first.
    QTest::newRow("by number") << QStringList{"tag10"} << "tag9" << QStringList{"tag9", "tag10"} << 1;
}

void TestProject::addTag()
{
    QFETCH(QStringList, tags);
    QFETCH(QString, tag);
    QFETCH(QStringList, expected);
    QFETCH(int, steps);
    Project project;
    // Leaves no undo step, so the count below is that of addTag() alone.
    project.setAllTags(tags);
    project.addTag(tag);
    QCOMPARE(project.allTags(), expected);
    QCOMPARE(project.undoStack()->count(), steps);
    if (steps) {
        QCOMPARE(project.undoStack()->text(0), QString("new tag"));
        project.undoStack()->undo();
        // Holds because the rows that expect a step give their tags already sorted; setAllTags()
        // would otherwise have changed the order before the tag was added.
        QCOMPARE(project.allTags(), tags);
    }
}

void TestProject::addTagSortsAnUnsortedList()
{
    Project project;
    project.allTagsProperty()->assignValue({"z", "b", "x"}); // as a reader stores it
    // The list is not in order, so a search for the right place would mislead; the whole list has
    // to come out sorted.
    project.addTag("c");
    QCOMPARE(project.allTags(), (QStringList{"b", "c", "x", "z"}));
}

void TestProject::removeTag_data()
{
    QTest::addColumn<QStringList>("tags");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("steps");

    QTest::newRow("absent tag") << QStringList{"a"} << "b" << QStringList{"a"} << 0;
    // Of two equal tags the first goes and the second stays, and what is left keeps its order.
    QTest::newRow("first of duplicates") << QStringList{"b", "a", "b"} << "b" << QStringList{"a", "b"} << 1;
    QTest::newRow("case-sensitive") << QStringList{"a"} << "A" << QStringList{"a"} << 0;
}

void TestProject::removeTag()
{
    QFETCH(QStringList, tags);
    QFETCH(QString, tag);
    QFETCH(QStringList, expected);
    QFETCH(int, steps);
    Project project;
    // Stores the list as given, duplicates and order included, and adds no undo step.
    project.allTagsProperty()->assignValue(tags);
    project.removeTag(tag);
    QCOMPARE(project.allTags(), expected);
    QCOMPARE(project.undoStack()->count(), steps);
    if (steps)
        QCOMPARE(project.undoStack()->text(0), QString("remove tag"));
}

// Removing a tag from the project's list does not touch the records that carry it; a caller who
// wants it gone there must change the records too.
void TestProject::removeTagLeavesRecords()
{
    Project project;
    const QSharedPointer<IFile> file = record(project, "/d/a.pes");
    file->setTags({"b"});
    project.setFiles({file});
    project.setAllTags({"b"});
    project.removeTag("b");
    QVERIFY(project.allTags().isEmpty());
    QCOMPARE(file->tags(), QStringList{"b"});
}

void TestProject::setAllTagsSortsWithoutUndo()
{
    Project project;
    ChangeCounter counter({project.allTagsProperty()});
    project.setAllTags({"b", "a"});
    QCOMPARE(project.allTags(), (QStringList{"a", "b"}));
    QCOMPARE(project.undoStack()->count(), 0);
    QCOMPARE(counter.total(), 1);
    // The list already has this value, so no second change is reported.
    project.setAllTags({"a", "b"});
    QCOMPARE(counter.total(), 1);
}

void TestProject::setSmartFoldersIsUndoable()
{
    Project project;
    project.setSmartFolders({"/b", "/a"}, "add directory");
    // Unlike tags, smart folders keep the order they are given in; the setter does not sort.
    QCOMPARE(project.smartFolders(), (QStringList{"/b", "/a"}));
    // Setting an equal list must add no step, or an undo would seem to do nothing.
    project.setSmartFolders({"/b", "/a"}, "add directory");
    QCOMPARE(project.undoStack()->count(), 1);
    project.undoStack()->undo();
    QVERIFY(project.smartFolders().isEmpty());
    // Puts the first edit back on the stack, so that the next one has a step to merge with.
    project.undoStack()->redo();
    // A directly following edit of the same list merges into one step.
    project.setSmartFolders({"/b"}, "remove directory");
    QCOMPARE(project.undoStack()->count(), 1);
    QCOMPARE(project.undoStack()->text(0), QString("remove directory"));
    // The merged step goes back to the state before the first edit, the empty list, and not to
    // "/b" and "/a".
    project.undoStack()->undo();
    QVERIFY(project.smartFolders().isEmpty());
}

void TestProject::setFilesSortsWithoutUndo()
{
    Project project;
    ChangeCounter counter({project.fileList()});
    // Three records arrive unsorted but count as one change. By number and without regard to case
    // the order is x2, X3, x10.
    project.setFiles({record(project, "C:/d/x10.pes"), record(project, "C:/d/x2.pes"), record(project, "C:/d/X3.pes")});
    QCOMPARE(paths(project.files()), (QStringList{"C:/d/x2.pes", "C:/d/X3.pes", "C:/d/x10.pes"}));
    QCOMPARE(project.undoStack()->count(), 0);
    QCOMPARE(counter.total(), 1);
    // The records were made with the project; taking them in gives them the list as parent.
    QCOMPARE(project.fileList()->at(0)->parent(), static_cast<Property *>(project.fileList()));

    // A record added later is inserted at its place.
    project.fileList()->appendShared(record(project, "C:/d/x5.pes").staticCast<File>());
    QCOMPARE(paths(project.files()), (QStringList{"C:/d/x2.pes", "C:/d/X3.pes", "C:/d/x5.pes", "C:/d/x10.pes"}));
}

void TestProject::filesIsASnapshot()
{
    Project project;
    project.setFiles({record(project, "/a.pes")});
    const QList<QSharedPointer<IFile>> snapshot = project.files();
    // Replaces the list in the project, while the copy taken before keeps its one record alive
    // through the shared pointer.
    project.setFiles({record(project, "/b.pes"), record(project, "/c.pes")});
    QCOMPARE(paths(snapshot), QStringList{"/a.pes"});
    const QList<QSharedPointer<IFile>> live = project.files();
    // The list is a copy but its records are shared, so an edit through it reaches the project.
    live.first()->setNotes("seen");
    QCOMPARE(project.fileList()->at(0)->notes(), QString("seen"));
}

void TestProject::fileListTakesOnlyFiles()
{
    Project project;
    auto *thread = new Thread(&project);
    QCOMPARE(errorText([&] { project.fileList()->append(thread); }),
             QString("cannot add property to list (expected item tag 'file'): wrong type"));
    // The refused thread was not taken over by the list, so it is still ours to delete.
    delete thread;
    QCOMPARE(project.fileList()->count(), 0);
}

void TestProject::clearEmptiesEverything()
{
    Project project;
    project.setSmartFolders({"/a"}, "add directory");
    project.missingFoldersProperty()->assignValue({"/a"});
    project.setAllTags({"t"});
    project.threadPool()->findOrAddThread(Qt::red, "Red", "");
    project.setFiles({record(project, "/a/x.pes", {0})});

    // An empty project shows what clear() reports when there is nothing to clear: no change for
    // the smart folders, but one for the file list.
    Project emptyProject;
    ChangeCounter counter({project.smartFoldersProperty(), project.fileList(), project.threadPool(),
                           emptyProject.smartFoldersProperty(), emptyProject.fileList()});
    project.clear();
    emptyProject.clear();
    QVERIFY(project.smartFolders().isEmpty());
    QVERIFY(project.missingFolders().isEmpty());
    QVERIFY(project.allTags().isEmpty());
    QVERIFY(project.files().isEmpty());
    QCOMPARE(project.threadPool()->count(), 0);
    QCOMPARE(project.undoStack()->count(), 0);
    // Clearing starts the ids again at 0, which is possible because no record is left that could
    // refer to an old one.
    QCOMPARE(project.threadPool()->findOrAddThread(Qt::blue, "Blue", "")->id(), 0);
    QCOMPARE(counter.changes(project.smartFoldersProperty()), 1);
    QCOMPARE(counter.changes(emptyProject.smartFoldersProperty()), 0);
    QCOMPARE(counter.changes(emptyProject.fileList()), 1);
}

void TestProject::pruneThreadPoolKeepsUsedThreads()
{
    Project project;
    ThreadPool *pool = project.threadPool();
    // Four different colours make four entries, with the ids 0 to 3.
    for (int id = 0; id < 4; ++id)
        pool->findOrAddThread(QColor(id, 0, 0), QString(), QString());
    // The ids in use are 1 and 3, with 1 named twice. Threads 0 and 2 go, and the pool reports
    // both removals as one change.
    project.setFiles({record(project, "/a.pes", {1}), record(project, "/b.pes", {3, 1})});
    ChangeCounter counter({pool});
    project.pruneThreadPool();
    QCOMPARE(poolIds(project), (QList<int>{1, 3}));
    QCOMPARE(counter.changes(pool), 1);
    QCOMPARE(project.undoStack()->count(), 0);

    project.setFiles({});
    project.pruneThreadPool();
    QCOMPARE(pool->count(), 0);
    // Pruning empties the pool but does not start the ids again, in contrast to clear(): after 0
    // to 3 the next is 4.
    QCOMPARE(pool->findOrAddThread(Qt::red, "", "")->id(), 4);
}

void TestProject::checkThreadReferencesNamesUnknownId()
{
    Project project;
    project.threadPool()->findOrAddThread(Qt::red, "", "");
    // Both 7 and 8 are unknown to a pool that holds just id 0; the check stops at the first one
    // and names it.
    project.setFiles({record(project, "/a.pes", {0}), record(project, "/b.pes", {0, 7, 8})});
    QCOMPARE(errorText([&] { project.checkThreadReferences(); }),
             QString("Corrupt project: file references unknown thread id 7"));
    project.setFiles({record(project, "/a.pes", {0})});
    QCOMPARE(errorText([&] { project.checkThreadReferences(); }), QString());
}

QTEST_GUILESS_MAIN(TestProject)
#include "tst_project.moc"
