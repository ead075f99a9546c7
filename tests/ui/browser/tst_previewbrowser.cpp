/*
 * Tests the preview browser widget as a whole: a test sets folders, designs and filters on a
 * library project, shows the browser and compares page state, grid rows, selection, zoom, request
 * limit and usage records. One library fixture lives for the whole run, but init() gives it a
 * fresh project and fresh models for each test, and cleanup() takes the browser down before them.
 * Usage records arrive through a callback that appends to a shared list, some after a pause. Tests
 * therefore clear that list just before the step they check, and poll where a record comes late.
 */
#include "ui/browser/previewbrowser.h"

#include "framework/gui/colorschemesource.h"
#include "framework/gui/stylesheets.h"
#include "framework/gui/theme.h"
#include "library/globalsettings.h"
#include "library/ifiltermodel.h"
#include "library/iselectionmodel.h"
#include "library/project.h"
#include "library/projectmodels.h"
#include "previews/previewcache.h"
#include "tests/support/showntext.h"
#include "tests/ui/browser/browsertestrun.h"
#include "ui/browser/embroiderygriddelegate.h"
#include "ui/browser/embroiderygridmodel.h"
#include "ui/browser/gridlistview.h"
#include "ui/browser/usagerecord.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Gives an empty string for a hidden label, so a hidden text and an empty one compare alike.
// Visibility is asked relative to the panel, which makes the result independent of whether the
// panel itself is shown. A label of that name must exist, as the pointer is used unchecked.
QString hintText(const GridListView *view, const QString &name)
{
    auto *label = view->hintPanel()->findChild<QLabel *>(name);
    return label->isVisibleTo(view->hintPanel()) ? label->text() : QString();
}

// Finds the button even while it is hidden, so a caller that cares about visibility has to ask for
// it separately.
QPushButton *hintButton(const GridListView *view, const QString &name)
{
    return view->hintPanel()->findChild<QPushButton *>(name);
}

// Runs `action` on the next menu or dialog that opens modally, then closes it.
void onNextModal(std::function<void(QWidget *)> action)
{
    // A menu or dialog blocks its caller in an event loop of its own, so this must be called
    // before the step that opens it; the timer then fires inside that loop. The action is captured
    // by copy because this function has long returned by then.
    QTimer::singleShot(50, [action] {
        QWidget *modal = QApplication::activePopupWidget();
        // A menu is a popup and not a modal widget, so popups are looked up first and dialogs
        // second.
        if (!modal)
            modal = QApplication::activeModalWidget();
        // With nothing open the action is never run. Callers notice this because the variable it
        // should have set keeps its first value.
        if (!modal)
            return;
        action(modal);
        // Closing ends the nested loop and lets the blocked caller go on to its checks.
        modal->close();
    });
}

} // namespace

// Qt Test runs the private slots in the order declared here, and a slot ending in _data supplies
// the rows for the test of the same name. The private helpers below the slots are not run as
// tests.
class TestPreviewBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void pageStateFollowsTheLibrary_data();
    void pageStateFollowsTheLibrary();
    void missingFolderIsNamedAsWritten_data();
    void missingFolderIsNamedAsWritten();
    void hintButtonsBecomeRequests();
    void schemeSwitchRedrawsTheIllustration();
    void rowsFollowFiltersAndLibraryChanges();
    void anotherFolderShowsFromItsTop();
    void zoomIsKeptAcrossARestart();
    void zoomStopsAtTheEndsOfTheSteps();
    void storedScaleThatIsNoStepGivesTheDefault();
    void selectionFlowsBothWays();
    void selectionBurstIsReportedOnce();
    void pendingRequestsFollowTheVisibleCapacity_data();
    void pendingRequestsFollowTheVisibleCapacity();
    void rightClickMenuActsOnTheClickedTile();
    void tileMenuButtonLeavesTheSelectionAlone();
    void previewSheetOpensForOneDesignOnly();

private:
    void makeBrowser();
    QList<QSharedPointer<IFile>> addDesigns(const QString &folder, int count);
    QStringList recordedActions() const;
    // The same without the reports of content and selection that follow a
    // change after a pause: on busy cores a menu's or dialog's own loop runs
    // them while it is open.
    QStringList recordedActionsButDeferredReports() const;

    // Members are destroyed in reverse order of declaration. Keep the browser after the models and
    // the models after the library, since the browser is given a pointer to the models and both
    // are built on the library's project.
    std::unique_ptr<LibraryFixture> m_library;
    std::unique_ptr<ProjectModels> m_models;
    std::unique_ptr<PreviewBrowser> m_browser;
    // Action and details of each usage record, in order of arrival. Tests compare exact contents,
    // so leftovers from the set-up have to be cleared first.
    QList<QPair<QString, UsageDetails>> m_recorded;
};

void TestPreviewBrowser::initTestCase()
{
    m_library = startBrowserTestRun();
    installApplicationStyle(qApp, toolTipStyleSheet);
    // Stays installed for the whole run and collects into the list of this object. A wrong context
    // fails the test and leaves the record out, because QCOMPARE returns from the lambda at that
    // point.
    setUsageRecorder([this](const QString &context, const QString &action, const UsageDetails &details) {
        QCOMPARE(context, QStringLiteral("CenterView"));
        m_recorded.append({action, details});
    });
}

void TestPreviewBrowser::cleanupTestCase()
{
    // The recorder captured this object, so it is replaced with an empty one before the object
    // goes away.
    setUsageRecorder({});
    endBrowserTestRun(m_library);
}

// Runs before each test function and again before each data row, so no row sees the folders,
// filters or selection of the one before.
void TestPreviewBrowser::init()
{
    m_library->project = QSharedPointer<Project>::create();
    // The models are built on the project just created, so these two lines cannot change places.
    m_models = createProjectModels(m_library->project);
    // The browser writes its scale to the settings when it is destroyed, so a test that ends at
    // 200 would otherwise hand that scale to the next one.
    GlobalSettings().setGridScaleFactor(100);
    m_recorded.clear();
}

void TestPreviewBrowser::cleanup()
{
    // The browser was given a plain pointer to the models and has to go first. A test may have
    // reset the browser already; a second reset does nothing.
    m_browser.reset();
    m_models.reset();
}

// Call it once the library and filters are in the state the browser should start from. It can be
// called again within a test after m_browser is reset, which plays a restart of the program.
void TestPreviewBrowser::makeBrowser()
{
    m_browser = std::make_unique<PreviewBrowser>(nullptr, m_library->project, m_models.get());
    // A fixed size keeps the layout comparable; the right-click test relies on it for a point that
    // lies outside the tiles.
    m_browser->resize(1000, 700);
    m_browser->show();
    // Tile rectangles, the scroll range and visibility are read afterwards, and they need a window
    // that is really shown.
    QVERIFY(QTest::qWaitForWindowExposed(m_browser.get()));
}

// Adds designs numbered from 0 and returns them in that order. Tests rely on design i being in
// grid row i when the folder is shown alone.
QList<QSharedPointer<IFile>> TestPreviewBrowser::addDesigns(const QString &folder, int count)
{
    QList<QSharedPointer<IFile>> added;
    // The number is padded to two digits, so 7 in "/lib/a" becomes "/lib/a/design 07.pes". Without
    // the padding "design 10" would sort before "design 2" as plain text and the rows would not
    // match the list.
    for (int i = 0; i < count; ++i)
        added.append(m_library->addRecord(QStringLiteral("%1/design %2.pes").arg(folder).arg(i, 2, 10, QLatin1Char('0'))));
    return added;
}

QStringList TestPreviewBrowser::recordedActions() const
{
    QStringList actions;
    for (const auto &entry : m_recorded)
        actions.append(entry.first);
    return actions;
}

QStringList TestPreviewBrowser::recordedActionsButDeferredReports() const
{
    // Names must match the recorded ones exactly. A further report that comes after a pause
    // belongs in this list too, or tests comparing the whole remaining list would pass or fail by
    // timing.
    static const QStringList deferred{"content updated", "selection cleared", "rubberband selection",
                                      "single selection", "multi-selection"};
    QStringList actions = recordedActions();
    actions.removeIf([](const QString &action) { return deferred.contains(action); });
    return actions;
}

void TestPreviewBrowser::pageStateFollowsTheLibrary_data()
{
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QStringList>("missing");
    QTest::addColumn<QString>("directory");
    QTest::addColumn<int>("favourites"); // of the 12 designs in /lib/a; -1: no favourites filter
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("subtitle");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("footer");

    // The folder filter still names /lib/a and designs exist there, yet the empty folder list
    // decides the state.
    QTest::newRow("no folders, with a folder filter left")
        << QStringList{} << QStringList{} << "/lib/a" << -1 << int(PreviewBrowser::NoFolders)
        << "Add the folder that contains your embroidery files"
        << "hemloomZidididaz finds all designs in that folder and in all its subfolders." << "Add folder..." << "";
    // The state is Normal although a title shows: the hint panel is also used for plain messages
    // without a button.
    QTest::newRow("no folder chosen") << QStringList{"/lib"} << QStringList{} << "" << -1 << int(PreviewBrowser::Normal)
                                      << "Select a folder to browse embroidery files" << "" << "" << "";
    // The folder holds no designs either, so this row fixes that "missing" wins over "empty". The
    // expected path has a zero-width space behind each slash, which gives a long path places to
    // wrap without changing how it looks.
    QTest::newRow("folder missing, though empty")
        << QStringList{"/lib", "/usb/stick"} << QStringList{"/usb/stick"} << "/usb/stick" << -1
        << int(PreviewBrowser::FolderMissing) << "Folder not available:"
        << QString::fromUtf8("/\u200Busb/\u200Bstick") << "Select New Location..." << "";
    // Folder paths are compared with regard to letter case: "/usb/Stick" does not match
    // "/usb/stick", so the folder counts as present and merely empty.
    QTest::newRow("missing only in another letter case")
        << QStringList{"/lib", "/usb/stick"} << QStringList{"/usb/Stick"} << "/usb/stick" << -1
        << int(PreviewBrowser::Normal) << "This folder contains no embroidery files" << "" << "" << "";
    // An empty title stands for a hidden hint panel, which the test checks from this column.
    QTest::newRow("all designs shown") << QStringList{"/lib"} << QStringList{} << "/lib/a" << -1
                                       << int(PreviewBrowser::Normal) << "" << "" << "" << "";
    // Nine of the twelve designs are favourites, so the favourites filter hides 12 - 9 = 3. Tiles
    // remain, so the count goes to the footer and not to the hint.
    QTest::newRow("three hidden by filters") << QStringList{"/lib"} << QStringList{} << "/lib/a" << 9
                                             << int(PreviewBrowser::Normal) << "" << "" << ""
                                             << "3 more files hidden by active filters";
    // Zero turns the filter on with no favourite marked, so all twelve are hidden and the message
    // moves from the footer to the hint, with a button to clear the filters.
    QTest::newRow("all hidden by filters") << QStringList{"/lib"} << QStringList{} << "/lib/a" << 0
                                           << int(PreviewBrowser::AllFilesHidden)
                                           << "All 12 files are hidden by active filters" << "" << "Clear Filters"
                                           << "";
}

void TestPreviewBrowser::pageStateFollowsTheLibrary()
{
    QFETCH(QStringList, folders);
    QFETCH(QStringList, missing);
    QFETCH(QString, directory);
    QFETCH(int, favourites);
    const QList<QSharedPointer<IFile>> designs = addDesigns(QStringLiteral("/lib/a"), 12);
    // Marks the first designs of the folder: nine for 9, none for 0 and none for -1.
    for (int i = 0; i < std::max(favourites, 0); ++i)
        designs.at(i)->setFavorite(true);
    m_library->project->setSmartFolders(folders, QStringLiteral("add directory"));
    m_library->project->missingFoldersProperty()->assignValue(missing);
    m_models->filterModel()->setDirectory(directory);
    // This is where 0 and -1 part: 0 filters for favourites and finds none, -1 leaves the filter
    // off.
    m_models->filterModel()->setFavoritesOnly(favourites >= 0);
    // Built last, so the rows check the state worked out at construction.
    // hintButtonsBecomeRequests() covers changes under a browser that is already open.
    makeBrowser();

    GridListView *view = m_browser->view();
    QTEST(m_browser->pageState(), "state");
    QTEST(hintText(view, "hintTitle"), "title");
    QTEST(hintText(view, "hintSubtitle"), "subtitle");
    // The text counts only while the button shows; a hidden button compares as "no action",
    // whatever text it still holds.
    QTEST(hintButton(view, "hintButton")->isVisibleTo(view->hintPanel()) ? hintButton(view, "hintButton")->text()
                                                                         : QString(),
          "action");
    QTEST(view->footerText(), "footer");
    QFETCH(QString, title);
    // The panel must show exactly when the row expects a title, so an empty panel may not cover
    // the tiles.
    QCOMPARE(view->hintPanel()->isVisible(), !title.isEmpty());
    const bool illustrated = m_browser->pageState() == PreviewBrowser::NoFolders
                             || m_browser->pageState() == PreviewBrowser::FolderMissing;
    // The two states in which a folder has to be added or found again carry a picture; plain
    // messages and the filter hint do not.
    QCOMPARE(view->isHintIllustrated(), illustrated);
    // The second button is looked up only for a missing folder, where relocating is not the only
    // way out.
    if (m_browser->pageState() == PreviewBrowser::FolderMissing)
        QCOMPARE(hintButton(view, "hintSecondaryButton0")->text(), QStringLiteral("Remove from Library"));
}

void TestPreviewBrowser::missingFolderIsNamedAsWritten_data()
{
    QTest::addColumn<QString>("name");
    for (const MarkupName &name : markupNames())
        QTest::newRow(name.row) << name.fileName;
}

// The page of a missing folder names it under its title: a folder named
// "<a href=...>rose.pes" showed there as a link, "<b>tulip</b>" in bold.
void TestPreviewBrowser::missingFolderIsNamedAsWritten()
{
    QFETCH(QString, name);
    const QString folder = QStringLiteral("/usb/") + name;
    m_library->project->setSmartFolders({QStringLiteral("/lib"), folder}, QStringLiteral("add directory"));
    m_library->project->missingFoldersProperty()->assignValue(QStringList{folder});
    m_models->filterModel()->setDirectory(folder);
    makeBrowser();
    QCOMPARE(m_browser->pageState(), int(PreviewBrowser::FolderMissing));
    const auto *subtitle = m_browser->view()->hintPanel()->findChild<QLabel *>(QStringLiteral("hintSubtitle"));
    // Both slashes of "/usb/" get their zero-width space, and the name must follow character for
    // character.
    QCOMPARE(shownText(subtitle), QString::fromUtf8("/\u200Busb/\u200B") + name);
    QCOMPARE(shownLinks(subtitle), QStringList());
}

// One button serves all states, so the test walks a single browser through three of them and
// checks that each click leads to the request of the current state. The fresh project has no
// folders, which makes "add folder" the first.
void TestPreviewBrowser::hintButtonsBecomeRequests()
{
    makeBrowser();
    GridListView *view = m_browser->view();
    QSignalSpy addFolder(m_browser.get(), &PreviewBrowser::addFolderRequested);
    hintButton(view, "hintButton")->click();
    QCOMPARE(addFolder.count(), 1);

    m_library->project->setSmartFolders({"/lib", "/usb/stick"}, QStringLiteral("add directory"));
    m_library->project->missingFoldersProperty()->assignValue(QStringList{"/usb/stick"});
    m_models->filterModel()->setDirectory(QStringLiteral("/usb/stick"));
    // Compared without running the event loop, so the page state has to follow the project and
    // filter changes at once.
    QCOMPARE(m_browser->pageState(), int(PreviewBrowser::FolderMissing));
    QSignalSpy relocate(m_browser.get(), &PreviewBrowser::selectNewLocationRequested);
    QSignalSpy remove(m_browser.get(), &PreviewBrowser::removeFolderRequested);
    hintButton(view, "hintButton")->click();
    hintButton(view, "hintSecondaryButton0")->click();
    QCOMPARE(relocate.count(), 1);
    // The request carries the path of the missing folder, so the receiver need not ask the filter
    // for it.
    QCOMPARE(relocate.first().at(0).toString(), QStringLiteral("/usb/stick"));
    QCOMPARE(remove.count(), 1);

    addDesigns(QStringLiteral("/lib/a"), 2);
    m_models->filterModel()->setDirectory(QStringLiteral("/lib/a"));
    // Neither of the two designs is a favourite, so this hides both.
    m_models->filterModel()->setFavoritesOnly(true);
    QCOMPARE(m_browser->pageState(), int(PreviewBrowser::AllFilesHidden));
    QSignalSpy clear(m_models->filterModel(), &IFilterModel::clearAllFilters);
    // Drops what the earlier steps recorded, because the list is compared as a whole after the
    // click.
    m_recorded.clear();
    hintButton(view, "hintButton")->click();
    QCOMPARE(clear.count(), 1);
    QCOMPARE(recordedActions(), QStringList({"clicked 'clear filters'"}));
    // Still one from the first step: the later clicks on the same button did not ask for a folder
    // again.
    QCOMPARE(addFolder.count(), 1);
}

// Needs no library content, since a project without folders already shows an illustrated page.
void TestPreviewBrowser::schemeSwitchRedrawsTheIllustration()
{
    makeBrowser();
    auto *illustration = m_browser->view()->hintPanel()->findChild<QLabel *>(QStringLiteral("hintIllustration"));
    const QImage light = illustration->pixmap().toImage();
    QVERIFY(!light.isNull());
    ColorSchemeSource::instance().setOverride(ColorScheme::Dark);
    // Gives a redraw that is queued by the scheme change the chance to run before the picture is
    // read.
    QCoreApplication::processEvents();
    const QImage dark = illustration->pixmap().toImage();
    // Back to light before the comparisons, because a failing one returns at once and would leave
    // the dark scheme to the tests that follow.
    ColorSchemeSource::instance().setOverride(ColorScheme::Light);
    QCoreApplication::processEvents();
    QCOMPARE(dark.size(), light.size());
    QVERIFY(dark != light);
    // The way back must give the very same pixels as at the start, so this also expects the run to
    // start in the light scheme.
    QCOMPARE(illustration->pixmap().toImage(), light);
}

void TestPreviewBrowser::rowsFollowFiltersAndLibraryChanges()
{
    m_library->project->setSmartFolders({"/lib"}, QStringLiteral("add directory"));
    addDesigns(QStringLiteral("/lib/a"), 3);
    addDesigns(QStringLiteral("/lib/b"), 2);
    m_models->filterModel()->setDirectory(QStringLiteral("/lib/a"));
    makeBrowser();
    EmbroideryGridModel *grid = m_browser->gridModel();
    QCOMPARE(grid->rowCount(), 3);

    // Added while the browser is open: the fourth row must be there without a new filter setting
    // or a pass of the event loop.
    m_library->addRecord(QStringLiteral("/lib/a/new.pes"));
    QCOMPARE(grid->rowCount(), 4);
    m_models->filterModel()->setDirectory(QStringLiteral("/lib/b"));
    QCOMPARE(grid->rowCount(), 2);
    // Two rows alone would not prove much; the name shows that the rows start again at the first
    // design of the new folder.
    QCOMPARE(grid->index(0).data(EmbroideryGridModel::NameRole).toString(), QStringLiteral("design 00.pes"));

    // The first refresh is reported once the content has settled.
    QTRY_VERIFY(recordedActions().contains(QStringLiteral("content updated")));
}

void TestPreviewBrowser::anotherFolderShowsFromItsTop()
{
    m_library->project->setSmartFolders({"/lib"}, QStringLiteral("add directory"));
    // Both folders hold 60 designs, enough to scroll at this window size. As they are equally
    // long, the old scroll position would also be valid in the second one, so the view does not
    // get back to 0 merely by its range shrinking.
    addDesigns(QStringLiteral("/lib/a"), 60);
    addDesigns(QStringLiteral("/lib/b"), 60);
    m_models->filterModel()->setDirectory(QStringLiteral("/lib/a"));
    makeBrowser();
    QScrollBar *bar = m_browser->view()->verticalScrollBar();
    // The range is known only after the tiles are laid out, so it is polled; setting the value
    // earlier would leave the bar at 0 and the test without meaning.
    QTRY_VERIFY(bar->maximum() > 0);
    bar->setValue(bar->maximum());

    m_models->filterModel()->setDirectory(QStringLiteral("/lib/b"));
    QCoreApplication::processEvents();
    QCOMPARE(bar->value(), 0);
    const QModelIndex first = m_browser->gridModel()->index(0);
    // A scroll value of 0 does not prove the layout is right, so the first tile is also looked up
    // by the point at its centre, and its top must not lie above the view.
    QCOMPARE(m_browser->view()->indexAt(m_browser->view()->visualRect(first).center()), first);
    QVERIFY(m_browser->view()->visualRect(first).top() >= 0);
}

void TestPreviewBrowser::zoomIsKeptAcrossARestart()
{
    makeBrowser();
    QCOMPARE(m_browser->scalePercent(), 100);
    m_browser->zoomIn();
    m_browser->zoomIn();
    QCOMPARE(m_browser->scalePercent(), 200);
    // The browser counts in percent and the delegate in factors: 200 becomes 2.0.
    QCOMPARE(m_browser->view()->gridDelegate()->scale(), 2.0);
    QCOMPARE(GlobalSettings().gridScaleFactor(), 100); // written only when the browser goes
    // Destroying the browser is what writes the scale, so the setting can be checked only after
    // this.
    m_browser.reset();
    QCOMPARE(GlobalSettings().gridScaleFactor(), 200);

    m_recorded.clear();
    makeBrowser();
    QCOMPARE(m_browser->scalePercent(), 200);
    QCOMPARE(m_browser->view()->gridDelegate()->scale(), 2.0);
    // One record and no more: taking over the stored scale is reported as the startup scale, not
    // as a change made by the user.
    QCOMPARE(m_recorded.size(), 1);
    QCOMPARE(m_recorded.first().first, QStringLiteral("grid scale at startup"));
    QCOMPARE(m_recorded.first().second.value("value"), QStringLiteral("200"));
}

void TestPreviewBrowser::zoomStopsAtTheEndsOfTheSteps()
{
    // 33 is the lowest step, so zooming out has nowhere to go from the start.
    GlobalSettings().setGridScaleFactor(33);
    makeBrowser();
    // Removes the startup record, so that the list staying empty shows that a zoom without effect
    // reports nothing.
    m_recorded.clear();
    for (int i = 0; i < 3; ++i)
        m_browser->zoomOut();
    QCOMPARE(m_browser->scalePercent(), 33);
    QVERIFY(m_recorded.isEmpty());
    // Six calls for five steps: the fifth reaches 200, the sixth changes nothing and so must not
    // be recorded.
    for (int i = 0; i < 6; ++i)
        m_browser->zoomIn();
    QCOMPARE(m_browser->scalePercent(), 200);
    QCOMPARE(recordedActions(), QStringList(5, QStringLiteral("changed grid scale")));
    QCOMPARE(m_recorded.last().second.value("value"), QStringLiteral("200"));
}

void TestPreviewBrowser::storedScaleThatIsNoStepGivesTheDefault()
{
    // 120 lies between two steps. It could not be stepped from, so the browser falls back to 100.
    GlobalSettings().setGridScaleFactor(120);
    makeBrowser();
    QCOMPARE(m_browser->scalePercent(), 100);
    m_browser.reset();
    // The default is also written back, so the unusable value does not survive the first run.
    QCOMPARE(GlobalSettings().gridScaleFactor(), 100);
}

void TestPreviewBrowser::selectionFlowsBothWays()
{
    m_library->project->setSmartFolders({"/lib"}, QStringLiteral("add directory"));
    const QList<QSharedPointer<IFile>> designs = addDesigns(QStringLiteral("/lib/a"), 6);
    m_models->filterModel()->setDirectory(QStringLiteral("/lib/a"));
    makeBrowser();
    GridListView *view = m_browser->view();
    ISelectionModel *selection = m_models->selectionModel();

    // Grid to library, in row order.
    view->selectionModel()->select(m_browser->gridModel()->index(4), QItemSelectionModel::Select);
    view->selectionModel()->select(m_browser->gridModel()->index(1), QItemSelectionModel::Select);
    // Row 4 was selected before row 1, yet the library gets them as 1, 4: the order of the rows
    // counts, not the order of selecting.
    QCOMPARE(selection->selection(), QList<QSharedPointer<IFile>>({designs.at(1), designs.at(4)}));

    // Library to grid: the rest is deselected, the first becomes current.
    selection->setSelection({designs.at(5), designs.at(2)});
    QModelIndexList rows = view->selectionModel()->selectedIndexes();
    // A selection model promises no order for its indexes, so they are sorted before the
    // comparison.
    std::sort(rows.begin(), rows.end());
    QCOMPARE(rows, QModelIndexList({m_browser->gridModel()->index(2), m_browser->gridModel()->index(5)}));
    // The list named design 5 first, but row 2 becomes current: "first" means the topmost row.
    QCOMPARE(view->currentIndex().row(), 2);

    // A refresh selects the library's selection again.
    m_library->addRecord(QStringLiteral("/lib/a/design 99.pes"));
    // Rebuilding the rows could lose the grid's selection; both designs must still be selected,
    // and the new one must not join them.
    QCOMPARE(view->selectionModel()->selectedIndexes().size(), 2);

    // Ctrl+A in the grid selects every design of the library's selection.
    view->setFocus();
    // The view needs the focus set above for the shortcut to act on it. Seven designs are the six
    // from the start plus the one added since.
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(selection->selection().size(), 7);
}

void TestPreviewBrowser::selectionBurstIsReportedOnce()
{
    m_library->project->setSmartFolders({"/lib"}, QStringLiteral("add directory"));
    addDesigns(QStringLiteral("/lib/a"), 3);
    m_models->filterModel()->setDirectory(QStringLiteral("/lib/a"));
    makeBrowser();
    // Waits for the content report first; arriving later, it would be counted among the selection
    // reports below.
    QTRY_VERIFY(recordedActions().contains(QStringLiteral("content updated")));
    m_recorded.clear();
    QItemSelectionModel *grid = m_browser->view()->selectionModel();
    grid->select(QItemSelection(m_browser->gridModel()->index(0), m_browser->gridModel()->index(1)),
                 QItemSelectionModel::Select);
    // Undoes the selection before the pause is over, so the one report must describe the final
    // state with 0 designs and the two selected ones never appear.
    grid->clearSelection();
    QTRY_COMPARE(m_recorded.size(), 1);
    QCOMPARE(m_recorded.first().first, QStringLiteral("selection cleared"));
    QCOMPARE(m_recorded.first().second.value("designs"), QStringLiteral("0"));

    // The library's own selection changes record nothing.
    m_models->selectionModel()->setSelection({m_browser->gridModel()->fileAt(2)});
    // The wait has to outlast the pause before a report, otherwise the unchanged count would prove
    // nothing. It also catches a late second report of the burst above.
    QTest::qWait(350);
    QCOMPARE(m_recorded.size(), 1);
}

// The rows follow twice the capacity with a floor of 256: 40 would give 80 and is raised to 256,
// 128 gives exactly 256, and 200 gives 400.
void TestPreviewBrowser::pendingRequestsFollowTheVisibleCapacity_data()
{
    QTest::addColumn<int>("capacity");
    QTest::addColumn<int>("limit");
    QTest::newRow("40 tiles") << 40 << 256;
    QTest::newRow("128 tiles") << 128 << 256;
    QTest::newRow("200 tiles") << 200 << 400;
}

void TestPreviewBrowser::pendingRequestsFollowTheVisibleCapacity()
{
    QFETCH(int, capacity);
    QTEST(PreviewBrowser::pendingRequestLimit(capacity), "limit");

    // The browser hands every new capacity on to the preview cache.
    GlobalSettings().setGridScaleFactor(33);
    makeBrowser();
    // Reads the limit from the shared cache anew at each call, so the same lambda serves before
    // and after the resize.
    const auto limit = [] { return PreviewCache::instance().queue().limit(); };
    QCOMPARE(limit(), PreviewBrowser::pendingRequestLimit(m_browser->view()->visibleCapacity()));
    m_browser->resize(2400, 1600);
    QCoreApplication::processEvents();
    // Above 128 the doubled capacity exceeds the floor of 256. Without this check the next line
    // could fail just because the floor applied.
    QVERIFY(m_browser->view()->visibleCapacity() > 128);
    QCOMPARE(limit(), 2 * m_browser->view()->visibleCapacity());
}

void TestPreviewBrowser::rightClickMenuActsOnTheClickedTile()
{
    m_library->project->setSmartFolders({"/lib"}, QStringLiteral("add directory"));
    const QList<QSharedPointer<IFile>> designs = addDesigns(QStringLiteral("/lib/a"), 5);
    // The parent folder is chosen on purpose: the designs show here too, and "Go to Folder" has
    // somewhere to move to.
    m_models->filterModel()->setDirectory(QStringLiteral("/lib"));
    makeBrowser();
    GridListView *view = m_browser->view();
    m_models->selectionModel()->setSelection({designs.at(0), designs.at(1), designs.at(2)});
    m_recorded.clear();

    // On a selected tile: the menu is for all three, the clicked one first.
    QString header;
    onNextModal([&header](QWidget *menu) { header = static_cast<QMenu *>(menu)->actions().first()->text(); });
    // The signal is emitted directly in place of a mouse event. It returns only after the menu has
    // closed, so the header is filled in by the next line, and capturing it by reference holds.
    emit view->customContextMenuRequested(view->visualRect(m_browser->gridModel()->index(1)).center());
    QCOMPARE(header, QStringLiteral("3 designs selected"));

    // On an unselected tile: that tile alone, and "Go to Folder" moves the filter.
    onNextModal([&header](QWidget *menu) {
        header = static_cast<QMenu *>(menu)->actions().first()->text();
        for (QAction *action : static_cast<QMenu *>(menu)->actions())
            if (action->objectName() == QLatin1String("goToFolderAction"))
                action->trigger();
    });
    emit view->customContextMenuRequested(view->visualRect(m_browser->gridModel()->index(3)).center());
    QCOMPARE(header, QStringLiteral("design 03.pes"));
    QCOMPARE(m_models->filterModel()->directory(), QStringLiteral("/lib/a"));
    // The right click replaced the selection of three by the clicked tile, and that selection
    // outlived the change of folder.
    QCOMPARE(m_models->selectionModel()->selection(), QList<QSharedPointer<IFile>>({designs.at(3)}));
    QCOMPARE(view->currentIndex().row(), 3);

    // Below the tiles: no menu, nothing recorded.
    m_recorded.clear();
    // Close to the bottom right corner of the 1000 x 700 window; five tiles do not reach that far.
    emit view->customContextMenuRequested(QPoint(990, 690));
    QVERIFY(m_recorded.isEmpty());
}

// The counterpart to the right click: the button on an unselected tile opens the menu for that
// tile, but the two selected designs stay selected.
void TestPreviewBrowser::tileMenuButtonLeavesTheSelectionAlone()
{
    m_library->project->setSmartFolders({"/lib"}, QStringLiteral("add directory"));
    const QList<QSharedPointer<IFile>> designs = addDesigns(QStringLiteral("/lib/a"), 3);
    m_models->filterModel()->setDirectory(QStringLiteral("/lib/a"));
    makeBrowser();
    GridListView *view = m_browser->view();
    m_models->selectionModel()->setSelection({designs.at(0), designs.at(1)});
    m_recorded.clear();
    QString header;
    onNextModal([&header](QWidget *menu) { header = static_cast<QMenu *>(menu)->actions().first()->text(); });
    emit view->tileMenuButtonPressed(m_browser->gridModel()->index(2), QPoint(10, 10));
    QCOMPARE(header, QStringLiteral("design 02.pes"));
    // The menu's own loop can let the delayed reports through, so they are filtered out before the
    // exact comparison.
    QCOMPARE(recordedActionsButDeferredReports(), QStringList({"design menu button clicked"}));
    QCOMPARE(m_models->selectionModel()->selection(), QList<QSharedPointer<IFile>>({designs.at(0), designs.at(1)}));
}

void TestPreviewBrowser::previewSheetOpensForOneDesignOnly()
{
    m_library->project->setSmartFolders({"/lib"}, QStringLiteral("add directory"));
    const QList<QSharedPointer<IFile>> designs = addDesigns(QStringLiteral("/lib/a"), 2);
    m_models->filterModel()->setDirectory(QStringLiteral("/lib/a"));
    makeBrowser();
    m_recorded.clear();
    // With two designs selected it is unclear which one to show, so Space must do nothing.
    m_models->selectionModel()->setSelection(designs);
    QTest::keyClick(m_browser->view(), Qt::Key_Space);
    QVERIFY(m_recorded.isEmpty());

    m_models->selectionModel()->setSelection({designs.at(1)});
    bool opened = false;
    // The class is asked for by name, so another dialog opening here would not pass. The flag also
    // stays false if nothing opened at all.
    onNextModal([&opened](QWidget *sheet) { opened = sheet->inherits("PreviewSheet"); });
    // Returns after the sheet was closed by the queued action, which is why the flag can be
    // checked right away.
    QTest::keyClick(m_browser->view(), Qt::Key_Space);
    QVERIFY(opened);
    QCOMPARE(recordedActionsButDeferredReports(), QStringList({"preview sheet opened"}));
}

// The test class is declared in this source file, so the output of moc for it has to be included
// below; without it the program does not link.
QTEST_MAIN(TestPreviewBrowser)
#include "tst_previewbrowser.moc"
