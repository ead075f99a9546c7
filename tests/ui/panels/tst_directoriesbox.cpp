/*
 * Checks the folder tree panel against a small library with two top-level folders and a few
 * subfolders. The panel sits between the project, whose folders and records shape the tree, and
 * the filter model, whose directory follows the selection and in turn moves it. Tests change one
 * side and read the other, along with the open folders kept in the settings and the user actions
 * held by the recorder. init() prepares everything but the box, which each test creates with
 * makeBox() once its library is in the state it needs.
 */
#include "framework/core/gsettings.h"
#include "framework/gui/gtreeview.h"
#include "library/ifiltermodel.h"
#include "library/project.h"
#include "library/projectmodels.h"
#include "tests/support/libraryfixture.h"
#include "tests/support/openedurls.h"
#include "tests/ui/panels/recordedactions.h"
#include "ui/panels/directoriesbox.h"
#include "ui/panels/folderactionsmenu.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

class TestDirectoriesBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void topLevelFoldersStartOpen();
    void storedEmptyListClosesEverythingButNewFolders();
    void savedFoldersAreSortedAndInsideTheLibrary();
    void openFoldersSurviveARestart();
    void treeSelectionDrivesTheFilter();
    void filterSetElsewhereSelectsTheFolder();
    void filterInsideAFolderThatGoesMissingMovesToIt();
    void currentFolderSurvivesARebuild();
    void folderStatisticsAreRecordedOnChange();
    void requestsReachTheSignals();
    void folderMenuOpensTheFolderUnlessMissing_data();
    void folderMenuOpensTheFolderUnlessMissing();
    void rightClickShowsTheMenuOnItemsOnly();
    void everyFolderShowsTheFolderIcon();

private:
    void makeBox();
    // Looks the index up on every call, because an index taken earlier does not survive a rebuild
    // of the tree.
    bool isOpen(const QString &path) const
    {
        return m_box->tree()->isExpanded(m_box->model().indexOfFolder(path));
    }

    std::unique_ptr<LibraryFixture> m_library;
    std::unique_ptr<RecordedActions> m_recorded;
    std::unique_ptr<ProjectModels> m_models;
    std::unique_ptr<DirectoriesBox> m_box;
};

void TestDirectoriesBox::init()
{
    m_library = std::make_unique<LibraryFixture>();
    // The recorder writes a setting as it starts, so it is created after the fixture and removed
    // before it.
    m_recorded = std::make_unique<RecordedActions>();
    m_library->project->setSmartFolders({"/lib/one", "/lib/two"}, "add directory");
    // Subfolders are not declared anywhere: they come from the paths of the records, here a and b
    // under one, and c under two.
    m_library->addRecord("/lib/one/a/x.pes");
    m_library->addRecord("/lib/one/b/y.pes");
    m_library->addRecord("/lib/two/c/z.pes");
    m_models = createProjectModels(m_library->project);
}

void TestDirectoriesBox::cleanup()
{
    // Taken down in reverse order of creation, since the box uses the filter model and the
    // project, and the models use the project.
    m_box.reset();
    m_models.reset();
    m_recorded.reset();
    m_library.reset();
}

// Kept apart from init() so that a test can change the library first. A second call acts as a
// restart: the new box is built, then the old one is destroyed.
void TestDirectoriesBox::makeBox()
{
    m_box = std::make_unique<DirectoriesBox>(nullptr, m_library->project, m_models->filterModel());
}

void TestDirectoriesBox::topLevelFoldersStartOpen()
{
    makeBox();
    GSettings settings;
    m_box->restoreExpandedFolders(settings); // no key: nothing changes
    QVERIFY(isOpen("/lib/one"));
    QVERIFY(isOpen("/lib/two"));
    // Only the top level opens by default.
    QVERIFY(!isOpen("/lib/one/a"));
}

void TestDirectoriesBox::storedEmptyListClosesEverythingButNewFolders()
{
    makeBox();
    GSettings settings;
    // A stored empty list means that the user closed everything, unlike a missing key, which
    // leaves the default state.
    settings.setValue("expandedFolders", QStringList());
    m_box->restoreExpandedFolders(settings);
    QVERIFY(!isOpen("/lib/one"));
    QVERIFY(!isOpen("/lib/two"));
    m_library->project->setSmartFolders({"/lib/one", "/lib/two", "/lib/three"}, "add directory");
    m_library->addRecord("/lib/three/d/w.pes");
    // The new folder was not known when the list was stored, so it opens like any new top-level
    // folder, while the closed ones stay closed through the rebuild.
    QVERIFY(isOpen("/lib/three"));
    QVERIFY(!isOpen("/lib/one"));
}

void TestDirectoriesBox::savedFoldersAreSortedAndInsideTheLibrary()
{
    makeBox();
    // Expanded as b before a, so the saved order can only come from sorting.
    m_box->tree()->expand(m_box->model().indexOfFolder("/lib/one/b"));
    m_box->tree()->expand(m_box->model().indexOfFolder("/lib/one/a"));
    m_box->tree()->expand(m_box->model().indexOfFolder("/lib/two/c"));
    // Takes two out of the library while two and two/c are open, so neither may reach the saved
    // list.
    m_library->project->setSmartFolders({"/lib/one"}, "remove directory");
    GSettings settings;
    m_box->saveExpandedFolders(settings);
    QCOMPARE(settings.value("expandedFolders").toStringList(), (QStringList{"/lib/one", "/lib/one/a", "/lib/one/b"}));
}

void TestDirectoriesBox::openFoldersSurviveARestart()
{
    makeBox();
    // One folder open by default is closed and one closed by default is opened, so a box that
    // ignored the stored list would fail both ways.
    m_box->tree()->collapse(m_box->model().indexOfFolder("/lib/two"));
    m_box->tree()->expand(m_box->model().indexOfFolder("/lib/one/a"));
    {
        GSettings settings;
        m_box->saveExpandedFolders(settings);
    }
    makeBox();
    GSettings settings;
    m_box->restoreExpandedFolders(settings);
    QVERIFY(isOpen("/lib/one"));
    QVERIFY(isOpen("/lib/one/a"));
    QVERIFY(!isOpen("/lib/two"));
    // Open folders come back after a rebuild of the tree too.
    m_library->addRecord("/lib/one/a/new.pes");
    // The added record rebuilds the tree after the restore, so the restored state has to be
    // carried over and not applied just once.
    QVERIFY(isOpen("/lib/one/a"));
}

void TestDirectoriesBox::treeSelectionDrivesTheFilter()
{
    makeBox();
    IFilterModel *filter = m_models->filterModel();
    QItemSelectionModel *selection = m_box->tree()->selectionModel();
    selection->select(m_box->model().indexOfFolder("/lib/one/a"), QItemSelectionModel::ClearAndSelect);
    QCOMPARE(filter->directory(), QStringLiteral("/lib/one/a"));
    // One selection must count as one action, even though it also changes the filter, which
    // reports back to the panel.
    QCOMPARE(m_recorded->actions("Folders").count("folder selection changed"), 1);
    selection->clearSelection();
    // Deselecting in the tree clears the filter; the reverse does not hold, as the next test
    // shows.
    QVERIFY(filter->directory().isEmpty());
}

void TestDirectoriesBox::filterSetElsewhereSelectsTheFolder()
{
    makeBox();
    IFilterModel *filter = m_models->filterModel();
    filter->setDirectory("/lib/two/c");
    QCOMPARE(m_box->tree()->selectionModel()->selectedRows(), QModelIndexList{m_box->model().indexOfFolder("/lib/two/c")});
    // A directory set from outside is not a choice made in this panel and is not recorded as one.
    QCOMPARE(m_recorded->actions("Folders").count("folder selection changed"), 0);
    // An empty filter or one without an item leaves the highlight alone.
    filter->setDirectory(QString());
    filter->setDirectory("/elsewhere");
    QCOMPARE(m_box->tree()->selectionModel()->selectedRows(), QModelIndexList{m_box->model().indexOfFolder("/lib/two/c")});
}

void TestDirectoriesBox::filterInsideAFolderThatGoesMissingMovesToIt()
{
    makeBox();
    IFilterModel *filter = m_models->filterModel();
    filter->setDirectory("/lib/one/a");
    // Marks the parent of the filtered folder as missing; the filter then moves up from /lib/one/a
    // to /lib/one.
    m_library->project->missingFoldersProperty()->assignValue({"/lib/one"});
    QCOMPARE(filter->directory(), QStringLiteral("/lib/one"));
}

void TestDirectoriesBox::currentFolderSurvivesARebuild()
{
    makeBox();
    m_models->filterModel()->setDirectory("/lib/one/b");
    // A rescan or a restore changes the designs and the folders; the tree is
    // built anew.
    m_library->addRecord("/lib/two/d/w.pes");
    // Swapping the two top-level folders changes the row numbers, so the selection can only be
    // restored by path.
    m_library->project->setSmartFolders({"/lib/two", "/lib/one"}, "add directory");
    // Clearing the selection normally empties the filter, so a rebuild must not pass its own loss
    // of selection on as if the user had deselected.
    QCOMPARE(m_models->filterModel()->directory(), QStringLiteral("/lib/one/b"));
    const QModelIndexList selected = m_box->tree()->selectionModel()->selectedRows(0);
    QCOMPARE(selected.size(), 1);
    QCOMPARE(m_box->model().folderPathAt(selected.first()), QStringLiteral("/lib/one/b"));
}

void TestDirectoriesBox::folderStatisticsAreRecordedOnChange()
{
    // Emptied before the box exists, so the first statistics are 0 and 0.
    m_library->project->setSmartFolders({}, "remove");
    m_library->project->setFiles({});
    makeBox();
    m_library->project->missingFoldersProperty()->assignValue({});
    m_library->project->missingFoldersProperty()->assignValue({"x"});
    // The two assignments change the missing folders but neither count, so they add no second
    // entry.
    QCOMPARE(m_recorded->actions("Folders").count("folder model updated"), 1);
    QCOMPARE(m_recorded->detailsOf("folder model updated"),
             (QMap<QString, QString>{{"toplevel folders", "0"}, {"subfolders", "0"}}));
    m_library->project->setSmartFolders({"/lib/one"}, "add directory");
    m_library->addRecord("/lib/one/a/x.pes");
    // One smart folder with one record in a subfolder gives 1 and 1, read from the latest entry.
    QCOMPARE(m_recorded->detailsOf("folder model updated"),
             (QMap<QString, QString>{{"toplevel folders", "1"}, {"subfolders", "1"}}));
}

void TestDirectoriesBox::requestsReachTheSignals()
{
    makeBox();
    m_box->show();
    QSignalSpy remove(m_box.get(), &DirectoriesBox::removeSelectedDirectory);
    QSignalSpy add(m_box.get(), &DirectoriesBox::addFolderRequested);
    m_box->tree()->setFocus();
    // Qt matches shortcuts against the active window and the focused widget, so both are set
    // before the keys are sent.
    QApplication::setActiveWindow(m_box.get());
    QTest::keyClick(m_box->tree(), Qt::Key_Delete);
    // Ctrl+Backspace asks for removal just like Delete. On macOS, Qt's ControlModifier is the
    // Command key.
    QTest::keyClick(m_box->tree(), Qt::Key_Backspace, Qt::ControlModifier);
    QCOMPARE(remove.count(), 2);
    // The action is found by its English text. Every match is triggered, so the count of 1 below
    // also rules out a second action sending the signal.
    for (QAction *action : m_box->findChildren<QAction *>()) {
        if (action->text() == "Add folder")
            action->trigger();
    }
    QCOMPARE(add.count(), 1);
}

void TestDirectoriesBox::folderMenuOpensTheFolderUnlessMissing_data()
{
    QTest::addColumn<bool>("missing");
    QTest::newRow("available folder") << false;
    QTest::newRow("folder inside a missing one") << true;
}

void TestDirectoriesBox::folderMenuOpensTheFolderUnlessMissing()
{
    QFETCH(bool, missing);
    OpenedUrls opened;
    // The path is the same for both rows; the flag alone decides whether the action is enabled.
    FolderActionsMenu menu(nullptr, "/lib/one/a", missing);
    QList<QAction *> actions = menu.actions();
    QCOMPARE(actions.size(), 1);
    QCOMPARE(actions.first()->objectName(), QStringLiteral("openFolderAction"));
    QCOMPARE(actions.first()->text(), QStringLiteral("Open in File Manager"));
    QCOMPARE(actions.first()->isEnabled(), !missing);
    if (missing)
        return;
    actions.first()->trigger();
    QCOMPARE(opened.paths, QStringList{"/lib/one/a"});
    QCOMPARE(m_recorded->actions("Folders").last(), QStringLiteral("open folder in file manager"));
}

void TestDirectoriesBox::rightClickShowsTheMenuOnItemsOnly()
{
    m_library->project->missingFoldersProperty()->assignValue({"/lib/two"});
    makeBox();
    m_box->resize(300, 400);
    m_box->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_box.get()));
    QList<bool> shownEnabled;
    const auto openMenu = [&](const QString &folder) {
        // The open menu holds up showFolderMenu() in its own event loop, so the timer has to be
        // started first. It fires inside that loop, notes whether the first action is enabled and
        // closes the menu, which lets the test go on.
        QTimer::singleShot(50, this, [&shownEnabled] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                shownEnabled.append(menu->actions().first()->isEnabled());
                menu->close();
            }
        });
        // No folder stands for a point near the bottom of the 400-pixel-high box, below the few
        // rows.
        const QPoint position = folder.isEmpty() ? QPoint(5, 390)
                                                 : m_box->tree()->visualRect(m_box->model().indexOfFolder(folder)).center();
        m_box->showFolderMenu(position);
    };
    openMenu("/lib/two"); // a missing folder itself is available
    openMenu("/lib/one/a");
    openMenu(QString());
    // Three requests give two entries, because the click on the empty area opens no menu.
    QCOMPARE(shownEnabled, (QList<bool>{true, true}));
}


// The icon of a row comes from the panel; a blank square is what users saw
// when the model was left without one.
void TestDirectoriesBox::everyFolderShowsTheFolderIcon()
{
    // Makes one folder missing, so the loop covers available and missing folders alike.
    m_library->project->missingFoldersProperty()->assignValue({"/lib/two"});
    makeBox();
    for (const QString &path : {"/lib/one", "/lib/one/a", "/lib/two"}) {
        const QModelIndex index = m_box->model().indexOfFolder(path);
        QVERIFY2(index.isValid(), qPrintable(path));
        const QIcon icon = qvariant_cast<QIcon>(index.data(Qt::DecorationRole));
        const QImage image = icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
        // Counts the pixels that are not fully transparent. A missing icon gives an empty image
        // and a count of 0, and a blank one gives 0 as well. More than 16 of the 256 pixels means
        // more than a single row's worth.
        int visible = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                visible += qAlpha(image.pixel(x, y)) > 0;
        QVERIFY2(visible > 16, qPrintable(path));
    }
}

QTEST_MAIN(TestDirectoriesBox)
#include "tst_directoriesbox.moc"
