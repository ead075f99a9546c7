/*
 * Drives a real MainWindow through folder changes, rescans, relocation, backup, saving, closing
 * and previews, with its questions answered by code instead of a user. One application serves the
 * whole run, while init() gives each test a new data folder, reset settings and a tree of four
 * designs. Hooks set in init() write choosers, message boxes, other dialogs and catalog records
 * into m_trace in the order they appear, and the tests compare those entries. What reached the
 * disk is checked through readStoredLibrary(), which doesn't see unsaved edits. Deleting m_window
 * and calling openWindow() again stands for a restart of the program.
 */
#include "app/hemloomapplication.h"
#include "app/mainwindow.h"
#include "app/preferencesdialog.h"
#include "app/programstartupsteps.h"
#include "export/catalogexportcontroller.h"
#include "framework/help/issuesfromwebpagereceiver.h"
#include "framework/gui/gaction.h"
#include "framework/gui/gtoolbar.h"
#include "framework/gui/messagebox.h"
#include "framework/gui/progressdialog.h"
#include "library/globalsettings.h"
#include "library/ifile.h"
#include "library/ifiltermodel.h"
#include "library/iselectionmodel.h"
#include "library/project.h"
#include "library/projectcontroller.h"
#include "library/projectmodels.h"
#include "previews/previewcache.h"
#include "tests/app/quietstartup.h"
#include "tests/support/designreadcounter.h"
#include "tests/support/designsamples.h"
#include "tests/support/recordingmetricssink.h"
#include "tests/support/settingssandbox.h"
#include "tests/support/showntext.h"
#include "tests/support/temporarytree.h"
#include "ui/browser/centerview.h"
#include "ui/browser/embroiderygridmodel.h"
#include "ui/browser/gridlistview.h"
#include "ui/browser/previewbrowser.h"
#include "ui/browser/statusbar.h"
#include "ui/panels/leftsidebar.h"
#include "ui/panels/propertiesbox.h"
#include "ui/panels/rightsidebar.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <cmath>
#include <memory>

namespace {

// What the window showed: titles of folder and file choosers, texts of
// message boxes, class names of other dialogs, catalog usage records.
struct Trace
{
    QStringList entries;
    // Gives an empty text when nothing was shown, so a test that expected a question fails on the
    // comparison instead of asserting inside last().
    QString last() const { return entries.isEmpty() ? QString() : entries.last(); }
};

// The library as the file on disk holds it, read by a controller of its own.
struct StoredLibrary
{
    QStringList folders;
    QStringList paths;
    // An unknown path gives an empty list, the same as a design without tags; check paths first
    // where the difference matters.
    QStringList tagsOf(const QString &path) const { return tags.value(path); }
    QHash<QString, QStringList> tags;
};

// A second controller loads the library afresh, so edits that the window holds but has not saved
// are missing from the result. The paths are sorted by character code, in which capitals come
// first: Small/daisy.jef stands before rose.pes, and the expected lists follow that order.
StoredLibrary readStoredLibrary()
{
    ProjectController reader;
    const QSharedPointer<Project> project = reader.loadOrCreateProject();
    StoredLibrary stored;
    stored.folders = project->smartFolders();
    for (const QSharedPointer<IFile> &file : project->files()) {
        stored.paths.append(file->path());
        stored.tags.insert(file->path(), file->tags());
    }
    stored.paths.sort();
    return stored;
}

// Puts an empty preview file where the previews are kept, for the reload to
// drop; the file's path, or an empty text where it could not be written.
QString placeStalePreview()
{
    // The path made from an empty hash is used as the folder in which the previews lie.
    const QString previews = GlobalSettings().previewFilePath(QByteArray());
    QFile file(previews + QStringLiteral("/00ff.png"));
    // The folder has to be made before the file is opened, since QFile creates no missing folders.
    // The || keeps that order and skips the opening when mkpath() fails.
    if (!QDir().mkpath(previews) || !file.open(QIODevice::WriteOnly))
        return QString();
    return file.fileName();
}

// Where the window says why a design shows the error tile.
enum class FailurePlace { Tooltip, PropertiesPanel, LargeView };

// What the large view of the selected design showed, opened by Space on the
// grid: its picture, and the text under it (empty when there is none); both
// empty when it did not open.
struct LargeViewShown
{
    QImage picture;
    QString problem;
};

// The sheet is read and closed by a timer that fires while the key press is still being handled.
// keyClick() therefore comes back after the sheet has gone, and the result can be returned at
// once. When no sheet opens, both members stay empty.
LargeViewShown openLargeView(QWidget *grid)
{
    LargeViewShown shown;
    QTimer reader;
    QObject::connect(&reader, &QTimer::timeout, [&shown] {
        // Another modal widget, or none yet, leaves the timer running for a further try 10 ms
        // later.
        QWidget *sheet = QApplication::activeModalWidget();
        if (!sheet || !sheet->inherits("PreviewSheet"))
            return;
        if (auto *label = sheet->findChild<QLabel *>(QStringLiteral("previewSheetProblem")))
            shown.problem = label->text();
        if (auto *picture = sheet->findChild<QLabel *>(QStringLiteral("previewSheetImage")))
            shown.picture = picture->pixmap().toImage();
        sheet->close();
    });
    // The timer must run before the key is sent: a modal sheet would hold the test inside
    // keyClick(), with nothing left to close it.
    reader.start(10);
    QTest::keyClick(grid, Qt::Key_Space);
    return shown;
}

QString largeViewProblem(QWidget *grid)
{
    return openLargeView(grid).problem;
}

// The error tile as the large view shows it, one and a half times its size.
QImage largeErrorTile()
{
    // lround() rounds halves away from zero, so a side of 75 would become 113 from 112.5. The
    // detour through QPixmap gives the image the format that a label's pixmap converts to; QImage
    // counts two images of different formats as unequal, even with the same picture.
    const QImage tile = PreviewCache::instance().errorImage();
    const QSize larger(int(std::lround(tile.width() * 1.5)), int(std::lround(tile.height() * 1.5)));
    return QPixmap::fromImage(tile.scaled(larger, Qt::KeepAspectRatio, Qt::SmoothTransformation)).toImage();
}

// Compares the full label, any mnemonic & included. It gives null when no button matches, which
// callers use to leave a box unanswered.
QPushButton *buttonWithText(QMessageBox &box, const QString &text)
{
    for (QAbstractButton *button : box.buttons()) {
        if (button->text() == text)
            return qobject_cast<QPushButton *>(button);
    }
    return nullptr;
}

// Shows the box as the user sees it and presses Enter on it: the text of the
// button that answered, empty when none did.
QString pressEnter(QMessageBox &box)
{
    // The box has to be visible and active first, because Enter goes to the focused or default
    // button and the test is about which one that is.
    box.show();
    QApplication::setActiveWindow(&box);
    if (!QTest::qWaitForWindowActive(&box))
        return QStringLiteral("(the box never became active)");
    // To the focused button, as a key reaches it: the window system's focus
    // may still be on the window under the box.
    QWidget *focused = QApplication::focusWidget();
    // The key goes to the focus widget if that belongs to this box, otherwise to the box itself,
    // which passes Enter to its default button.
    QTest::keyClick(focused && focused->window() == &box ? focused : &box, Qt::Key_Return);
    QAbstractButton *clicked = box.clickedButton();
    // The box is hidden by hand because it was shown with show() and not run. clickedButton()
    // keeps its value, so the presenter set in init() can still turn it into the return value. The
    // mnemonic is cut from the label here: "&No" is reported as "No".
    box.hide();
    return clicked ? clicked->text().remove(QLatin1Char('&')) : QString();
}

// Gives the recorded designs named "<path in the tree> <note|tag|favorite>...".
void annotateDesigns(const QList<QSharedPointer<IFile>> &files, const QString &root, const QStringList &annotations)
{
    // The first word is the path below the root and the rest are marks, so a path with a space in
    // it can't be used. A path that matches no record is skipped without an error. The note and
    // the tag have fixed texts, "stitch on felt" and "spring", which the relocation test looks for
    // later.
    for (const QString &annotation : annotations) {
        const QStringList words = annotation.split(QLatin1Char(' '));
        const QString path = root + QLatin1Char('/') + words.first();
        for (const QSharedPointer<IFile> &file : files) {
            if (file->path() != path)
                continue;
            if (words.contains(QLatin1String("note")))
                file->setNotes(QStringLiteral("stitch on felt"));
            if (words.contains(QLatin1String("tag")))
                file->setTags({QStringLiteral("spring")});
            if (words.contains(QLatin1String("favorite")))
                file->setFavorite(true);
        }
    }
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void startsWithTheFirstFolderSelected();
    void removeFolderFollowsTheFolderFilter();
    void statusBarShowsPreviewWorkOnly();
    void addFolderStoresTheFolder();
    void removeFolderAsksAndRemoves();
    void rescanRemovesMissingDesignsOnlyWhenConfirmed_data();
    void rescanRemovesMissingDesignsOnlyWhenConfirmed();
    void reloadAllFilesDropsThePreviews();
    void relocationMovesTheFolder();
    void relocationOntoALibraryFolderIsRefused();
    void questionsNameFoldersAsWritten_data();
    void questionsNameFoldersAsWritten();
    void questionsCountTheNotesTagsAndFavoritesThatGo_data();
    void questionsCountTheNotesTagsAndFavoritesThatGo();
    void relocationAfterADesignMovedOutCountsNoNotesItsCopyKeeps();
    void backupIsWrittenAndRestored();
    void copyToUsbWithoutSelectionExplains();
    void deactivationSaves();
    void failedDeactivationSaveStaysInTheStatusBar();
    void failedSaveIsShownUntilASaveSucceeds_data();
    void failedSaveIsShownUntilASaveSucceeds();
    void closeSavesAndKeepsTheWindowState();
    void failedSaveOnClose_data();
    void failedSaveOnClose();
    void unsavedEditsSurviveAChangedFile();
    void returnedFolderIsRescanned();
    void folderBackWithinATickOfARescanShowsItsDesigns();
    void changedFileIsReloadedWithoutEdits();
    void actionsReachTheirOperations_data();
    void actionsReachTheirOperations();
    void shortcutsReachTheirOperations_data();
    void shortcutsReachTheirOperations();
    void zoomButtonsStopAtTheLastSteps_data();
    void zoomButtonsStopAtTheLastSteps();
    void applicationEntriesArePlaced();
    void startupSweepCoversTheNamedDesigns();
    void failedDesignSaysWhyInEveryPlace_data();
    void failedDesignSaysWhyInEveryPlace();
    void largeViewTriesAFileThatDidNotOpen();
    void closingReportsTheTagCount_data();
    void closingReportsTheTagCount();
    void unitSwitchReachesTheOpenWindowAtOnce();
    void defaultBackupName();
    void nearestExistingFolder();

private:
    // Replaces a window that is still open, so a test has one at a time. Calling it twice in a
    // test plays a restart on the same data folder.
    MainWindow *openWindow();
    // The answer stays in force for later choosers until it is changed; an empty one stands for
    // Cancel.
    void answerChooser(const QString &answer);
    // The function gets the box before the window learns the answer, and answers by clicking a
    // button. Without a click the presenter returns No.
    void answerBoxes(const std::function<void(QMessageBox &)> &answer);
    void editTagsOfFirstDesign(const QStringList &tags);
    // Both accessors go through the window, so they need one that is open.
    IFilterModel *filter() const { return m_window->controller()->models()->filterModel(); }
    ISelectionModel *selection() const { return m_window->controller()->models()->selectionModel(); }
    // Replaces the library file by a folder, so that saving it fails.
    void breakLibraryFile();
    // Leaves nothing at the library's path, so that the next save can write a new file there. It
    // asks the window for the path and must run while that is alive.
    void repairLibraryFile();

    // The order of the next three matters: members are destroyed in reverse, so the application
    // would go before the start-up object and the settings it runs on. cleanupTestCase() resets
    // them in that same order.
    std::unique_ptr<SettingsSandbox> m_sandbox;
    std::unique_ptr<QuietStartup> m_startup;
    std::unique_ptr<HemloomApplication> m_application;
    // QApplication keeps a reference to argc and the pointer to argv for its whole life, so they
    // are members and not locals of initTestCase(). The name sits in a writable array, and argv
    // ends with a null pointer as in main().
    int m_argc = 1;
    char m_program[16] = "hemloomTest";
    char *m_argv[2] = {m_program, nullptr};
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<TemporaryTree> m_tree;
    // Turns null when the window is destroyed, by the test or by the window itself after closing.
    // Tests wait for that with QTRY_VERIFY(!m_window), and deleting it again through data() does
    // nothing.
    QPointer<MainWindow> m_window;
    Trace m_trace;
    QString m_chooserAnswer;
    // Empty means that no button is clicked, which the presenter reports as No.
    std::function<void(QMessageBox &)> m_boxAnswer;
    // Rejects modal dialogs that are neither message boxes nor progress dialogs, after noting
    // their class. A test that wants to read such a dialog has to stop this timer first.
    QTimer m_dialogCloser;
};

void TestMainWindow::initTestCase()
{
    // The platform plugin is chosen while the application is constructed, so this has to be set
    // before it. Likewise the data folder is moved into the sandbox before anything can ask for
    // its location.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    m_sandbox = std::make_unique<SettingsSandbox>();
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_sandbox->folder() + QStringLiteral("/data")));
    m_startup = std::make_unique<QuietStartup>();
    m_application = std::make_unique<HemloomApplication>(m_argc, m_argv);
    // The news area's feed: a local port that nobody serves.
    IssuesFromWebpageReceiver::setNewsUrlSource(
        [](const QString &, int) { return QUrl(QStringLiteral("http://127.0.0.1:9/news")); });
    QCoreApplication::processEvents(); // the start-up flow
    // Connected once for the whole run; init() starts the timer and cleanup() stops it. Message
    // boxes are left to the presenter and progress dialogs to the operation that shows them. Any
    // other dialog is recorded by class name, such as "ExportDialog", and rejected, so a modal one
    // can't block the test.
    connect(&m_dialogCloser, &QTimer::timeout, this, [this] {
        QWidget *modal = QApplication::activeModalWidget();
        auto *dialog = qobject_cast<QDialog *>(modal);
        if (!dialog || qobject_cast<ProgressDialog *>(dialog) || qobject_cast<QMessageBox *>(dialog))
            return;
        m_trace.entries.append(QString::fromLatin1(dialog->metaObject()->className()));
        dialog->reject();
    });
}

void TestMainWindow::cleanupTestCase()
{
    // The preview cache ends while the application still exists, and the settings sandbox goes
    // last, the reverse of the order in which they were set up.
    PreviewCache::shutdownInstance();
    m_application.reset();
    m_startup.reset();
    m_sandbox.reset();
}

// The settings live in a sandbox shared by the whole run, so values that an earlier test may have
// changed are put back here. Without "windowSettings" the window opens at its default size, and
// the grid scale of 100 is the start from which the zoom tests count.
void TestMainWindow::init()
{
    m_data = std::make_unique<QTemporaryDir>();
    GlobalSettings settings;
    settings.setApplicationDataPath(m_data->path());
    settings.setLastImportPath(QString());
    settings.setLastBackupPath(QString());
    settings.setGridScaleFactor(100);
    settings.remove(QStringLiteral("windowSettings"));
    m_tree = std::make_unique<TemporaryTree>();
    // Three designs below Flowers, one of them in the sub-folder Small, and one in Animals. The
    // counts 3, 1 and 5 in the tests come from this tree plus the files they add themselves.
    m_tree->file(QStringLiteral("Flowers/rose.pes"), DesignSamples::sampleOf(QStringLiteral("pes")))
        .file(QStringLiteral("Flowers/tulip.dst"), DesignSamples::sampleOf(QStringLiteral("dst")))
        .file(QStringLiteral("Flowers/Small/daisy.jef"), DesignSamples::sampleOf(QStringLiteral("jef")))
        .file(QStringLiteral("Animals/cat.exp"), DesignSamples::sampleOf(QStringLiteral("exp")));
    // The hooks below append to this trace, so the entries of the test before have to go first.
    m_trace = {};
    m_chooserAnswer.clear();
    m_boxAnswer = nullptr;
    // Records the title and the start folder as "title @ folder", then returns the prepared answer
    // without opening a chooser.
    MainWindow::setChooser([this](MainWindow::Choice, const QString &title, const QString &start) {
        m_trace.entries.append(title + QStringLiteral(" @ ") + start);
        return m_chooserAnswer;
    });
    // The text is recorded before the answer runs, so an answer that opens a further box finds its
    // own entry already in place. A clicked button without a standard role yields NoButton, and
    // code that offers such a button has to ask the box which one was clicked.
    setMessageBoxPresenter([this](QMessageBox &box) {
        m_trace.entries.append(box.text());
        if (m_boxAnswer)
            m_boxAnswer(box);
        return box.clickedButton() ? int(box.standardButton(box.clickedButton())) : int(QMessageBox::No);
    });
    // Keeps the action and its "mode" detail, giving for instance "catalog export dialog opened
    // pdf".
    CatalogExportController::setActionRecorder(
        [this](const QString &, const QString &action, const QMap<QString, QString> &details) {
            m_trace.entries.append(action + QLatin1Char(' ') + details.value(QStringLiteral("mode")));
        });
    // Started last, when the trace and the hooks it works beside are ready.
    m_dialogCloser.start(10);
}

// The window goes first, while its hooks are still set; deleting it, unlike close(), runs none of
// its closing questions. The hooks hold a pointer to this object and are emptied next. The folders
// are removed at the end, once the cache has stopped filling.
void TestMainWindow::cleanup()
{
    m_dialogCloser.stop();
    delete m_window.data();
    MainWindow::setChooser({});
    setMessageBoxPresenter({});
    CatalogExportController::setActionRecorder({});
    // Previews still being written would keep the data folder from going.
    QTRY_VERIFY(!PreviewCache::instance().isFillActive());
    // The cache outlives the test, and pictures left in memory would let the next one skip reading
    // its designs.
    PreviewCache::instance().clear();
    m_tree.reset();
    m_data.reset();
}

MainWindow *TestMainWindow::openWindow()
{
    // The window is deleted without being closed, so edits not yet saved are lost, just as after a
    // crash. Tests that need them in the next window save first.
    delete m_window.data();
    m_window = new MainWindow;
    m_window->show();
    return m_window;
}

void TestMainWindow::answerChooser(const QString &answer)
{
    m_chooserAnswer = answer;
}

void TestMainWindow::answerBoxes(const std::function<void(QMessageBox &)> &answer)
{
    m_boxAnswer = answer;
}

// Needs a library with at least one design, and tags that differ from the present ones, or nothing
// counts as changed. A failed QVERIFY in a helper leaves only the helper: the test is marked as
// failed, but its next line still runs.
void TestMainWindow::editTagsOfFirstDesign(const QStringList &tags)
{
    const QSharedPointer<IFile> file = m_window->project()->files().first();
    file->setTags(tags);
    QVERIFY(m_window->controller()->hasUnsavedChanges());
}

void TestMainWindow::breakLibraryFile()
{
    // A folder that holds another one can't be replaced by renaming a file onto it nor be opened
    // for writing, so saving fails even for a user with full rights, where taking away permissions
    // might not help.
    const QString path = m_window->controller()->projectFilePath();
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkpath(path + QStringLiteral("/blocked")));
}

void TestMainWindow::repairLibraryFile()
{
    QVERIFY(QDir(m_window->controller()->projectFilePath()).removeRecursively());
}

void TestMainWindow::startsWithTheFirstFolderSelected()
{
    // The data folder is new, so the first window has no library folder to select and nothing that
    // could be removed.
    openWindow();
    QVERIFY(filter()->directory().isEmpty());
    QVERIFY(!m_window->action(QStringLiteral("remove-folder"))->isEnabled());
    // addFolders() has written the library by the time it returns: the window is deleted right
    // after it, and the next one still finds both folders.
    m_window->addFolders({m_tree->path(QStringLiteral("Animals")), m_tree->path(QStringLiteral("Flowers"))});
    delete m_window.data();

    openWindow();
    QCOMPARE(filter()->directory(), m_tree->path(QStringLiteral("Animals")));
    QVERIFY(m_window->action(QStringLiteral("remove-folder"))->isEnabled());
    // The three panes side by side, the side bars at one width.
    QCOMPARE(m_window->mainSplitter()->count(), 3);
    QCOMPARE(m_window->leftSidebar()->minimumWidth(), m_window->rightSidebar()->minimumWidth());
    // The default size, seen because init() removed the stored window settings.
    QCOMPARE(m_window->size(), QSize(1024, 700));
}

void TestMainWindow::removeFolderFollowsTheFolderFilter()
{
    openWindow();
    m_window->addFolders({m_tree->path(QStringLiteral("Flowers"))});
    QAction *remove = m_window->action(QStringLiteral("remove-folder"));
    // A sub-folder of a library folder is not itself an entry of the library, so the action stays
    // off.
    filter()->setDirectory(m_tree->path(QStringLiteral("Flowers/Small")));
    QVERIFY(!remove->isEnabled());
    // Differs from the library folder in one capital letter, and the comparison heeds case: on a
    // case-sensitive file system these are two folders.
    filter()->setDirectory(m_tree->path(QStringLiteral("flowers")));
    QVERIFY(!remove->isEnabled());
    filter()->setDirectory(m_tree->path(QStringLiteral("Flowers")));
    QVERIFY(remove->isEnabled());
}

void TestMainWindow::statusBarShowsPreviewWorkOnly()
{
    openWindow();
    m_window->addFolders({m_tree->path(QStringLiteral("Flowers"))});
    QDir previews(GlobalSettings().previewFilePath(QByteArray()));
    // One picture per design of Flowers. The files are waited for as well as the fill, since a
    // picture can reach the disk after the fill has ended.
    QTRY_COMPARE(previews.entryList({QStringLiteral("*.png")}, QDir::Files).size(), 3);
    QTRY_VERIFY(!PreviewCache::instance().isFillActive());
    QVERIFY(m_window->windowStatusBar()->isHidden());
    delete m_window.data();

    // A start while previews are missing shows the work at once.
    for (const QString &name : previews.entryList({QStringLiteral("*.png")}, QDir::Files))
        QVERIFY(previews.remove(name));
    // With the files gone but the pictures still in memory, the next window would have nothing to
    // prepare.
    PreviewCache::instance().clear();
    openWindow();
    QVERIFY(PreviewCache::instance().isFillActive());
    QVERIFY(m_window->windowStatusBar()->isVisible());
    QTRY_VERIFY(!PreviewCache::instance().isFillActive());
    QVERIFY(m_window->windowStatusBar()->isHidden());
}

void TestMainWindow::addFolderStoresTheFolder()
{
    // The chooser is expected to start one level above the last folder imported: Old for
    // Old/Designs.
    GlobalSettings().setLastImportPath(m_tree->path(QStringLiteral("Old/Designs")));
    openWindow();
    // The answer comes with native separators and a slash at its end; the settings, the filter and
    // the library must all hold the plain path without that slash.
    answerChooser(QDir::toNativeSeparators(m_tree->path(QStringLiteral("Flowers"))) + QLatin1Char('/'));
    m_window->addDirectory();

    QCOMPARE(m_trace.entries.first(), QStringLiteral("Select the folder with your embroidery files @ ")
                                          + m_tree->path(QStringLiteral("Old")));
    const QString flowers = m_tree->path(QStringLiteral("Flowers"));
    QCOMPARE(GlobalSettings().lastImportPath(), flowers);
    QCOMPARE(filter()->directory(), flowers);
    const StoredLibrary stored = readStoredLibrary();
    QCOMPARE(stored.folders, QStringList{flowers});
    QCOMPARE(stored.paths, (QStringList{flowers + "/Small/daisy.jef", flowers + "/rose.pes", flowers + "/tulip.dst"}));

    // A cancelled chooser changes nothing.
    answerChooser(QString());
    m_window->addDirectory();
    QCOMPARE(readStoredLibrary().folders, QStringList{flowers});
}

// Goes through the three outcomes in turn: a sub-folder is refused with a message, No leaves the
// library alone, and Yes removes the folder with its designs. No needs no preparation, because an
// unanswered box counts as No.
void TestMainWindow::removeFolderAsksAndRemoves()
{
    openWindow();
    const QString animals = m_tree->path(QStringLiteral("Animals"));
    const QString flowers = m_tree->path(QStringLiteral("Flowers"));
    m_window->addFolders({animals, flowers});

    // A subfolder cannot go.
    filter()->setDirectory(flowers + QStringLiteral("/Small"));
    m_window->removeSelectedDirectory();
    QCOMPARE(m_trace.last(), QStringLiteral("Subfolders cannot be removed"));
    QCOMPARE(readStoredLibrary().folders.size(), 2);

    // No keeps the folder.
    filter()->setDirectory(animals);
    m_window->removeSelectedDirectory();
    QCOMPARE(m_trace.last(), QStringLiteral("Remove selected folder from list?"));
    QCOMPARE(readStoredLibrary().folders.size(), 2);

    answerBoxes([](QMessageBox &box) { box.button(QMessageBox::Yes)->click(); });
    m_window->removeSelectedDirectory();
    QCOMPARE(readStoredLibrary().folders, QStringList{flowers});
    // After Animals is removed the filter moves to the folder that remains; after the last folder
    // it becomes empty and the action goes off.
    QCOMPARE(filter()->directory(), flowers);
    filter()->setDirectory(flowers);
    m_window->removeSelectedDirectory();
    const StoredLibrary stored = readStoredLibrary();
    QVERIFY(stored.folders.isEmpty());
    QVERIFY(stored.paths.isEmpty());
    QVERIFY(filter()->directory().isEmpty());
    QVERIFY(!m_window->action(QStringLiteral("remove-folder"))->isEnabled());
}

void TestMainWindow::rescanRemovesMissingDesignsOnlyWhenConfirmed_data()
{
    QTest::addColumn<bool>("confirm");
    // Whether the missing file is put back while the question is still on the screen.
    QTest::addColumn<bool>("backBeforeTheAnswer");
    QTest::newRow("yes removes them") << true << false;
    QTest::newRow("no keeps them with their tags") << false << false;
    QTest::newRow("yes keeps those back by then with their tags") << true << true;
}

void TestMainWindow::rescanRemovesMissingDesignsOnlyWhenConfirmed()
{
    QFETCH(bool, confirm);
    QFETCH(bool, backBeforeTheAnswer);
    openWindow();
    const QString flowers = m_tree->path(QStringLiteral("Flowers"));
    m_window->addFolders({flowers});
    for (const QSharedPointer<IFile> &file : m_window->project()->files()) {
        if (file->path().endsWith(QStringLiteral("rose.pes")))
            file->setTags({QStringLiteral("red")});
    }
    // The tag is saved before the file disappears, so that the stored library can show later
    // whether the record survived with it.
    QVERIFY(m_window->controller()->saveIfModified());
    const QString rose = flowers + QStringLiteral("/rose.pes");
    const QString away = m_tree->path(QStringLiteral("rose.pes"));
    // The file moves to the root of the tree, outside the scanned folder, so the rescan can't come
    // across it in another place.
    QVERIFY(QFile::rename(rose, away));

    QString listed;
    // The flags are copied and only the listed text is written back. Putting the file back happens
    // before the click, so a Yes meets a design that exists again by then, and that one must be
    // kept.
    answerBoxes([=, &listed](QMessageBox &box) {
        listed = box.informativeText();
        if (backBeforeTheAnswer)
            QVERIFY(QFile::rename(away, rose));
        if (confirm)
            box.button(QMessageBox::Yes)->click();
    });
    m_window->rescanDirectories();
    QCOMPARE(m_trace.last(), QStringLiteral("1 file is no longer accessible."));
    // The question names the designs it would remove.
    QVERIFY2(listed.startsWith(QDir::toNativeSeparators(flowers + QStringLiteral("/rose.pes")) + QStringLiteral("\n\n")
                               + QStringLiteral("Remove it from your")),
             qPrintable(listed));
    // From here on boxes count as answered with No, so a second question about the same file
    // changes nothing.
    answerBoxes(nullptr);
    const StoredLibrary stored = readStoredLibrary();
    // The record goes in one case out of three: Yes was clicked and the file was still away.
    const bool kept = !confirm || backBeforeTheAnswer;
    QCOMPARE(stored.paths.contains(rose), kept);
    if (kept)
        QCOMPARE(stored.tagsOf(rose), QStringList{QStringLiteral("red")});
    QVERIFY(!m_window->progressDialog()->isVisible());

    // With nothing missing nothing is asked.
    m_trace.entries.clear();
    m_window->rescanDirectories();
    // A second rescan asks again exactly when the record was kept and its file is still away.
    // After "no" that holds and an entry is expected; after "yes" the record is gone, and after a
    // return the file is there, so the trace must stay empty.
    const bool stillMissing = kept && !QFileInfo::exists(rose);
    QVERIFY2(stillMissing != m_trace.entries.isEmpty(), qPrintable(m_trace.entries.join('|')));
}

void TestMainWindow::reloadAllFilesDropsThePreviews()
{
    openWindow();
    m_window->addFolders({m_tree->path(QStringLiteral("Flowers"))});
    const QString stale = placeStalePreview();
    QVERIFY(!stale.isEmpty());

    // The rescan comes first to show that it leaves the preview files alone; the reload then has
    // to delete them, without a question and without losing designs.
    m_window->rescanDirectories();
    QVERIFY(QFileInfo::exists(stale));
    m_window->reloadAllFiles();
    QVERIFY(!QFileInfo::exists(stale));
    QVERIFY(m_trace.entries.isEmpty());
    QCOMPARE(readStoredLibrary().paths.size(), 3);
}

void TestMainWindow::relocationMovesTheFolder()
{
    openWindow();
    const QString flowers = m_tree->path(QStringLiteral("Flowers"));
    m_window->addFolders({flowers});
    // The folder is moved between two windows, so the second one meets it as missing from its
    // start.
    delete m_window.data();
    const QString moved = m_tree->path(QStringLiteral("Moved/Blooms"));
    // QDir::rename() makes no folders on the way, so Moved has to exist before Flowers can become
    // Moved/Blooms.
    QVERIFY(QDir().mkpath(m_tree->path(QStringLiteral("Moved"))));
    QVERIFY(QDir().rename(flowers, moved));

    openWindow();
    QCOMPARE(m_window->project()->missingFolders(), QStringList{flowers});
    answerChooser(moved);
    m_window->selectNewLocation(flowers);
    // The chooser starts at the nearest folder that still exists.
    QCOMPARE(m_trace.entries.first(), QStringLiteral("Select New Location @ ") + m_tree->root());
    // Every design was found again: nothing to ask.
    QCOMPARE(m_trace.entries.size(), 1);
    const StoredLibrary stored = readStoredLibrary();
    QCOMPARE(stored.folders, QStringList{moved});
    QCOMPARE(stored.paths, (QStringList{moved + "/Small/daisy.jef", moved + "/rose.pes", moved + "/tulip.dst"}));
    // The filter follows the folder to its new path.
    QCOMPARE(filter()->directory(), moved);
}

void TestMainWindow::relocationOntoALibraryFolderIsRefused()
{
    openWindow();
    const QString flowers = m_tree->path(QStringLiteral("Flowers"));
    const QString animals = m_tree->path(QStringLiteral("Animals"));
    m_window->addFolders({flowers, animals});
    // Small is no entry of the library itself but lies inside Flowers, and that is enough to
    // refuse it; otherwise its designs would belong to two folders.
    m_window->relocateFolder(animals, flowers + QStringLiteral("/Small"), true);
    QCOMPARE(m_trace.last(), QStringLiteral("'Small' is already in your library"));
    // The folders come back in sorted order although Flowers was added first.
    QCOMPARE(readStoredLibrary().folders, (QStringList{animals, flowers}));
}

void TestMainWindow::questionsNameFoldersAsWritten_data()
{
    QTest::addColumn<bool>("relocation");
    QTest::addColumn<QString>("name");
    // Each name gives two rows, one for each of the two questions that show a folder's name.
    for (const MarkupName &name : markupNames()) {
        QTest::addRow("new location, %s", name.row) << true << name.fileName;
        QTest::addRow("removal, %s", name.row) << false << name.fileName;
    }
}

// A folder named "<a href=...>rose.pes" showed in the question as a link to
// another address, "<b>tulip</b> & <i>co</i>.pes" in bold and italics.
void TestMainWindow::questionsNameFoldersAsWritten()
{
    QFETCH(bool, relocation);
    QFETCH(QString, name);
    QStringList shown;
    QStringList links;
    answerBoxes([&](QMessageBox &box) {
        // These are the object names QMessageBox gives its text and informative text. The labels
        // are read, not the strings passed in, because it is the label that decides whether markup
        // is interpreted.
        for (const char *labelName : {"qt_msgbox_label", "qt_msgbox_informativelabel"}) {
            const auto *label = box.findChild<QLabel *>(QLatin1String(labelName));
            shown.append(shownText(label));
            links += shownLinks(label);
        }
    });
    const QString folder = m_tree->path(name);
    openWindow();
    if (relocation) {
        const QString flowers = m_tree->path(QStringLiteral("Flowers"));
        m_window->addFolders({flowers});
        delete m_window.data();
        // The window is closed and the folder moved first; the extra design is then written into
        // the folder under its new name.
        QVERIFY(QDir().rename(flowers, folder));
        // A design more than before: the move is asked about.
        m_tree->file(name + QStringLiteral("/lily.pes"), DesignSamples::sampleOf(QStringLiteral("pes")));
        openWindow();
        m_window->relocateFolder(flowers, folder, false);
    } else {
        m_tree->file(name + QStringLiteral("/lily.pes"), DesignSamples::sampleOf(QStringLiteral("pes")));
        m_window->addFolders({folder});
        filter()->setDirectory(folder);
        m_window->removeSelectedDirectory();
    }
    // Two labels mean that one box was shown. None would leave the check for links without
    // anything to check, and four would mean a second question.
    QCOMPARE(shown.size(), 2);
    const QString asked = shown.join(QLatin1Char('\n'));
    QVERIFY2(asked.contains(name), qPrintable(asked));
    QCOMPARE(links, QStringList());
}

void TestMainWindow::questionsCountTheNotesTagsAndFavoritesThatGo_data()
{
    QTest::addColumn<bool>("relocation");
    QTest::addColumn<bool>("toEmptyFolder");
    // Entries in the form that annotateDesigns() reads.
    QTest::addColumn<QStringList>("annotations");
    QTest::addColumn<QString>("informative"); // %1: the folder removed
    QTest::addColumn<QString>("details");
    // The label of the button that Enter presses, which is the box's default choice.
    QTest::addColumn<QString>("enterClicks");

    // The %1 stays in the text until the test knows the folder's path, which differs in each run.
    const QString oneGoes = QStringLiteral("%1\n\n1 design in this folder has tags, notes, or favorites, which will "
                                           "be lost, even if you add the folder again.");
    QTest::newRow("removal, only another folder annotated")
        << false << false << QStringList{"Animals/cat.exp tag"} << "%1" << "" << "No";
    QTest::newRow("removal, a note") << false << false << QStringList{"Flowers/tulip.dst note"} << oneGoes << ""
                                     << "No";
    QTest::newRow("removal, a tag") << false << false << QStringList{"Flowers/Small/daisy.jef tag"} << oneGoes
                                    << "" << "No";
    QTest::newRow("removal, a favorite only")
        << false << false << QStringList{"Flowers/rose.pes favorite"} << oneGoes << "" << "No";
    // Three designs are annotated, but cat.exp lies in Animals, so two are counted; rose.pes
    // counts once despite its three marks.
    QTest::newRow("removal, two designs, one with all three")
        << false << false
        << QStringList{"Flowers/rose.pes note tag favorite", "Flowers/Small/daisy.jef tag", "Animals/cat.exp note"}
        << "%1\n\n2 designs in this folder have tags, notes, or favorites, which will be lost, even if you add the "
           "folder again."
        << "" << "No";

    // Moved to Moved/Blooms: rose.pes in its place, Small/daisy.jef moved
    // into Other, tulip.dst gone, lily.pes new.
    const QString followed = QStringLiteral("2 designs found in the new location will keep their tags, notes, and "
                                            "favorites.");
    // Appears when a design about to be removed has a mark; "them" refers to the missing designs
    // counted in the line before.
    const QString lost = QStringLiteral("1 of them has tags, notes, or favorites, which will be lost.");
    const QString summary = followed + "\n1 new design will be added.\n1 missing design will be removed.";
    const QString details =
        followed + "\n\n1 new design will be added.\n    lily.pes\n\n1 missing design will be removed.";
    // The marked designs are both found again, so nothing is lost and Enter may go ahead with
    // Update. In the rows after this one a marked design goes, and Enter means Cancel.
    QTest::newRow("relocation, only designs that follow annotated")
        << true << false << QStringList{"Flowers/rose.pes note tag favorite", "Flowers/Small/daisy.jef tag"} << summary
        << details + "\n    tulip.dst" << "Update";
    QTest::newRow("relocation, a note goes")
        << true << false << QStringList{"Flowers/tulip.dst note"} << summary + '\n' + lost
        << details + '\n' + lost + "\n    tulip.dst" << "Cancel";
    QTest::newRow("relocation, a tag goes") << true << false << QStringList{"Flowers/tulip.dst tag"}
                                            << summary + '\n' + lost << details + '\n' + lost + "\n    tulip.dst"
                                            << "Cancel";
    QTest::newRow("relocation, a favorite only goes")
        << true << false << QStringList{"Flowers/tulip.dst favorite"} << summary + '\n' + lost
        << details + '\n' + lost + "\n    tulip.dst" << "Cancel";
    // No design is found in an empty folder, so the three of Flowers are missing. Two of them are
    // marked, and the tag on cat.exp in Animals doesn't count.
    QTest::newRow("relocation to an empty folder, two of three annotated")
        << true << true << QStringList{"Flowers/rose.pes favorite", "Flowers/tulip.dst note", "Animals/cat.exp tag"}
        << "3 missing designs will be removed.\n2 of them have tags, notes, or favorites, which will be lost."
        << "3 missing designs will be removed.\n2 of them have tags, notes, or favorites, which will be lost.\n"
           "    Small/daisy.jef\n    rose.pes\n    tulip.dst"
        << "Cancel";
}

// Removing a folder whose 5,000 designs all had notes and tags asked only
// "Remove selected folder from list?", and a relocation that dropped noted
// designs answered Update to Enter: both questions now say how many designs
// with notes, tags or favourites go, and then Enter keeps them.
void TestMainWindow::questionsCountTheNotesTagsAndFavoritesThatGo()
{
    QFETCH(bool, relocation);
    QFETCH(bool, toEmptyFolder);
    QFETCH(QStringList, annotations);
    QFETCH(QString, informative);
    QFETCH(QString, details);
    QFETCH(QString, enterClicks);

    const QString flowers = m_tree->path(QStringLiteral("Flowers"));
    const QString animals = m_tree->path(QStringLiteral("Animals"));
    openWindow();
    m_window->addFolders({animals, flowers});
    annotateDesigns(m_window->project()->files(), m_tree->root(), annotations);
    // The relocation rows open a new window, which reads the marks from the disk.
    QVERIFY(m_window->controller()->saveIfModified());

    QStringList texts;
    QString shownInformative;
    QString shownDetails;
    QString clicked;
    // The texts are read before Enter is pressed. Taking the answer from the real default button,
    // not from a chosen one, is what shows which choice a careless Enter makes.
    answerBoxes([&](QMessageBox &box) {
        texts.append(box.text());
        shownInformative = box.informativeText().trimmed();
        shownDetails = box.detailedText();
        clicked = pressEnter(box);
    });
    if (relocation) {
        delete m_window.data();
        const QString blooms = m_tree->path(QStringLiteral("Moved/Blooms"));
        QVERIFY(QDir().mkpath(blooms));
        if (toEmptyFolder) {
            QVERIFY(QDir(flowers).removeRecursively());
        } else {
            // The folder was made so that its parent exists, and is removed again because the
            // rename needs its target to be free.
            QVERIFY(QDir().rmdir(blooms));
            QVERIFY(QDir().rename(flowers, blooms));
            QVERIFY(QDir().mkpath(blooms + QStringLiteral("/Other")));
            // The design changes its sub-folder, so it can't be found under its old relative path
            // and has to be recognised otherwise.
            QVERIFY(QDir().rename(blooms + QStringLiteral("/Small/daisy.jef"),
                                  blooms + QStringLiteral("/Other/daisy.jef")));
            QVERIFY(QFile::remove(blooms + QStringLiteral("/tulip.dst")));
            m_tree->file(QStringLiteral("Moved/Blooms/lily.pes"), DesignSamples::sampleOf(QStringLiteral("pes")));
        }
        openWindow();
        m_window->relocateFolder(flowers, blooms, false);
        // Comparing the whole list also shows that there was one question and no second.
        QCOMPARE(texts, QStringList{QStringLiteral("Use '%1' as the new location of '%2'?").arg(blooms, flowers)});
    } else {
        filter()->setDirectory(flowers);
        m_window->removeSelectedDirectory();
        QCOMPARE(texts, QStringList{QStringLiteral("Remove selected folder from list?")});
        // Filled in for removals alone: the relocation texts hold no %1, and arg() would print a
        // warning for them.
        informative = informative.arg(QDir::toNativeSeparators(flowers));
    }
    QCOMPARE(shownInformative, informative);
    QCOMPARE(shownDetails, details);
    // Empty when Enter pressed no button, and a text in brackets when the box never became active,
    // so both show up here as a mismatch.
    QCOMPARE(clicked, enterClicks);
    // The safe answer left the folder and its records as they were.
    QCOMPARE(readStoredLibrary().folders.contains(flowers), enterClicks != QLatin1String("Update"));
}

// Flowers/rose.pes, with a note and a tag, was moved into Animals, then
// Flowers renamed Blooms. Relocating Flowers to Blooms removed the record
// and its notes, warning that they were lost and answering Cancel to Enter.
// The rescan between gives the design in Animals a record with the same
// ones, and once its preview is read, nothing is lost.
void TestMainWindow::relocationAfterADesignMovedOutCountsNoNotesItsCopyKeeps()
{
    const QString flowers = m_tree->path(QStringLiteral("Flowers"));
    const QString animals = m_tree->path(QStringLiteral("Animals"));
    const QString blooms = m_tree->path(QStringLiteral("Blooms"));
    // Looks the record up anew on each call, as the rescan changes the list. An unknown path gives
    // a null pointer.
    const auto record = [this](const QString &path) {
        for (const QSharedPointer<IFile> &file : m_window->project()->files()) {
            if (file->path() == path)
                return file;
        }
        return QSharedPointer<IFile>();
    };
    // A design gets its content hash when it has been read; two records can be recognised as the
    // same design only after both have one.
    const auto allRead = [this] {
        const QList<QSharedPointer<IFile>> files = m_window->project()->files();
        return std::all_of(files.cbegin(), files.cend(),
                           [](const QSharedPointer<IFile> &file) { return !file->contentHash().isEmpty(); });
    };
    openWindow();
    m_window->addFolders({animals, flowers});
    annotateDesigns(m_window->project()->files(), m_tree->root(), {"Flowers/rose.pes note tag"});
    // The original is read before it moves away, because afterwards there is no file at its path
    // from which a hash could come. The longer limit leaves time for reading the designs on a slow
    // machine.
    QTRY_VERIFY_WITH_TIMEOUT(allRead(), 30000);
    QVERIFY(m_window->controller()->saveIfModified());

    QVERIFY(QDir().rename(flowers + QStringLiteral("/rose.pes"), animals + QStringLiteral("/rose.pes")));
    QVERIFY(QDir().rename(flowers, blooms));
    // Flowers is missing at this point, so its records stay, and the new file in Animals gets a
    // record of its own with the same note.
    m_window->rescanDirectories();
    const QSharedPointer<IFile> copy = record(animals + QStringLiteral("/rose.pes"));
    QVERIFY(copy);
    QCOMPARE(copy->notes(), QStringLiteral("stitch on felt"));
    QCOMPARE(record(flowers + QStringLiteral("/rose.pes"))->notes(), QStringLiteral("stitch on felt"));
    // The copy now needs its hash too; without it the old record's note would still count as lost.
    QTRY_VERIFY_WITH_TIMEOUT(allRead(), 30000);

    QString shownInformative;
    QString clicked;
    answerBoxes([&](QMessageBox &box) {
        shownInformative = box.informativeText().trimmed();
        clicked = pressEnter(box);
    });
    m_window->relocateFolder(flowers, blooms, false);
    // tulip.dst and Small/daisy.jef are the two designs found. rose.pes is the missing one, and no
    // line about lost notes follows, since the copy in Animals keeps them.
    QCOMPARE(shownInformative, QStringLiteral("2 designs found in the new location will keep their tags, notes, and "
                                              "favorites.\n1 missing design will be removed."));
    QCOMPARE(clicked, QStringLiteral("Update"));
    const StoredLibrary stored = readStoredLibrary();
    QCOMPARE(stored.folders, (QStringList{animals, blooms}));
    // The tag arrived with the copy and is still there after the old record was removed.
    QCOMPARE(stored.tagsOf(animals + QStringLiteral("/rose.pes")), QStringList{QStringLiteral("spring")});
    QVERIFY(!stored.paths.contains(flowers + QStringLiteral("/rose.pes")));
}

void TestMainWindow::backupIsWrittenAndRestored()
{
    openWindow();
    const QString flowers = m_tree->path(QStringLiteral("Flowers"));
    m_window->addFolders({flowers});
    const QString backup = m_tree->path(QStringLiteral("Backups/mine.hlmb"));
    QVERIFY(QDir().mkpath(m_tree->path(QStringLiteral("Backups"))));
    // The same answer serves the backup and, further down, the restore, so both use one file.
    answerChooser(backup);
    m_window->backupProject();
    QVERIFY(m_trace.entries.first().startsWith(QStringLiteral("Create Backup @ ")));
    QVERIFY(QFileInfo(backup).size() > 0);
    QCOMPARE(GlobalSettings().lastBackupPath(), m_tree->path(QStringLiteral("Backups")));

    // Boxes that offer no Yes are left without a click; button() gives null for them.
    answerBoxes([](QMessageBox &box) {
        if (QAbstractButton *yes = box.button(QMessageBox::Yes))
            yes->click();
    });
    // The library is emptied in between, so the folder and its three designs found at the end can
    // have come from the backup alone.
    filter()->setDirectory(flowers);
    m_window->removeSelectedDirectory();
    QVERIFY(readStoredLibrary().folders.isEmpty());

    // Cleared so that the chooser and the question of the restore are the entries at 0 and 1.
    m_trace.entries.clear();
    m_window->restoreProject();
    QCOMPARE(m_trace.entries.first(),
             QStringLiteral("Restore Backup @ ") + m_tree->path(QStringLiteral("Backups")));
    QCOMPARE(m_trace.entries.at(1), QStringLiteral("Restore backup?"));
    const StoredLibrary stored = readStoredLibrary();
    QCOMPARE(stored.folders, QStringList{flowers});
    QCOMPARE(stored.paths.size(), 3);

    // A backup that cannot be written is reported.
    answerChooser(m_tree->path(QStringLiteral("Flowers/rose.pes/inside.hlmb")));
    // The chosen path treats the file rose.pes as a folder, so nothing can be created below it.
    m_window->backupProject();
    QCOMPARE(m_trace.last(), QStringLiteral("Backup failed"));
}

void TestMainWindow::copyToUsbWithoutSelectionExplains()
{
    openWindow();
    m_window->exportSelectedFiles();
    QCOMPARE(m_trace.entries, QStringList{QStringLiteral("No embroidery files selected!")});
    m_window->addFolders({m_tree->path(QStringLiteral("Flowers"))});
    // Selects the designs directly in the model, as a user would in the grid.
    selection()->setSelection(m_window->project()->files());
    m_window->exportSelectedFiles();
    // The dialog closer recorded the dialog's class and rejected it, so nothing is copied.
    QCOMPARE(m_trace.last(), QStringLiteral("ExportDialog"));
}

void TestMainWindow::deactivationSaves()
{
    openWindow();
    m_window->addFolders({m_tree->path(QStringLiteral("Flowers"))});
    editTagsOfFirstDesign({QStringLiteral("spring")});
    const QString path = m_window->project()->files().first()->path();
    // Called directly, since the state of the application doesn't change by itself in a test
    // without a desktop.
    m_window->applicationStateChanged(Qt::ApplicationInactive);
    QVERIFY(!m_window->controller()->hasUnsavedChanges());
    QCOMPARE(readStoredLibrary().tagsOf(path), QStringList{QStringLiteral("spring")});
}

void TestMainWindow::failedDeactivationSaveStaysInTheStatusBar()
{
    openWindow();
    m_window->addFolders({m_tree->path(QStringLiteral("Flowers"))});
    // The fill has to be over first: it shows the status bar for its own work, and its results
    // change the library as well.
    QTRY_VERIFY(!PreviewCache::instance().isFillActive());
    QVERIFY(m_window->windowStatusBar()->isHidden());
    editTagsOfFirstDesign({QStringLiteral("spring")});
    breakLibraryFile();
    // Hidden triggers a save here and Inactive does below, so either state on the way to the
    // background is enough.
    m_window->applicationStateChanged(Qt::ApplicationHidden);
    QVERIFY(m_window->windowStatusBar()->isVisible());
    QCOMPARE(m_window->windowStatusBar()->currentMessage(),
             QStringLiteral("Couldn't save your library \u2014 will retry on the next change."));
    QVERIFY(m_window->controller()->hasUnsavedChanges());

    // With the path free again, the retry succeeds without a new edit, because the failed save
    // left the changes marked as unsaved.
    repairLibraryFile();
    m_window->applicationStateChanged(Qt::ApplicationInactive);
    QVERIFY(m_window->windowStatusBar()->currentMessage().isEmpty());
    QVERIFY(m_window->windowStatusBar()->isHidden());
    QVERIFY(!m_window->controller()->hasUnsavedChanges());
}

void TestMainWindow::failedSaveIsShownUntilASaveSucceeds_data()
{
    QTest::addColumn<bool>("byFill");
    QTest::newRow("save after an operation") << false;
    QTest::newRow("save at the end of a preview fill") << true;
}

void TestMainWindow::failedSaveIsShownUntilASaveSucceeds()
{
    QFETCH(bool, byFill);
    const QString warning = QStringLiteral("Couldn't save your library \u2014 will retry on the next change.");
    openWindow();
    StatusBar *bar = m_window->windowStatusBar();
    m_window->addFolders({m_tree->path(QStringLiteral("Flowers"))});
    // Two ways to a failed save. In the first the folder is stored normally and the save at the
    // end of the preview fill fails; in the second the fill is over and the save of the next
    // operation fails.
    if (byFill) {
        // The operation saved; the fill's results then change the library.
        breakLibraryFile();
        // If the fill had already ended, its save would have come before the file was broken and
        // no warning could follow.
        QVERIFY(PreviewCache::instance().isFillActive());
        QVERIFY(bar->currentMessage().isEmpty());
        QTRY_COMPARE(bar->currentMessage(), warning);
    } else {
        // Waits, so that the failing save is the one made by addFolders() and not one made by the
        // fill.
        QTRY_VERIFY(!PreviewCache::instance().isFillActive());
        editTagsOfFirstDesign({QStringLiteral("spring")});
        breakLibraryFile();
        m_window->addFolders({m_tree->path(QStringLiteral("Animals"))});
        QCOMPARE(bar->currentMessage(), warning);
    }
    QTRY_VERIFY(!PreviewCache::instance().isFillActive());
    // The end of a fill normally hides the bar; with a warning in it, the bar has to stay.
    QVERIFY(bar->isVisible());
    QCOMPARE(bar->currentMessage(), warning);
    QVERIFY(m_window->controller()->hasUnsavedChanges());

    // The next operation's save succeeds: the warning goes at once, though
    // the window never lost the foreground.
    repairLibraryFile();
    // A folder new to the library, so that the operation has something to store.
    m_tree->file(QStringLiteral("Birds/owl.exp"), DesignSamples::sampleOf(QStringLiteral("exp")));
    m_window->addFolders({m_tree->path(QStringLiteral("Birds"))});
    QVERIFY(bar->currentMessage().isEmpty());
    QVERIFY(!m_window->controller()->hasUnsavedChanges());
    // The warning is gone at once, but adding Birds started a new fill, and the bar hides when
    // that ends.
    QTRY_VERIFY(!PreviewCache::instance().isFillActive());
    QVERIFY(bar->isHidden());
}

void TestMainWindow::closeSavesAndKeepsTheWindowState()
{
    openWindow();
    m_window->addFolders({m_tree->path(QStringLiteral("Flowers"))});
    editTagsOfFirstDesign({QStringLiteral("summer")});
    const QString path = m_window->project()->files().first()->path();
    m_window->resize(900, 640);
    // The splitter fits the wished sizes to its width and to the minimum widths of the panes, so
    // the sizes it really took are read back and compared after the restart.
    m_window->mainSplitter()->setSizes({300, 300, 300});
    const QList<int> sizes = m_window->mainSplitter()->sizes();
    QVERIFY(m_window->close());
    // The window is destroyed from the event loop some time after close() has returned, so the
    // test waits for the pointer to turn null.
    QTRY_VERIFY(!m_window);
    QVERIFY(m_trace.entries.isEmpty());
    QCOMPARE(readStoredLibrary().tagsOf(path), QStringList{QStringLiteral("summer")});

    openWindow();
    QCOMPARE(m_window->size(), QSize(900, 640));
    QCOMPARE(m_window->mainSplitter()->sizes(), sizes);
}

void TestMainWindow::failedSaveOnClose_data()
{
    // One label for each box expected, in order; an empty one matches no button and leaves that
    // box unanswered.
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("backupWritten");

    QTest::newRow("retry after space was freed") << QStringList{"Retry"} << true << true << false;
    QTest::newRow("quit without saving") << QStringList{"Quit Without Saving"} << true << false << false;
    QTest::newRow("box closed otherwise keeps the window") << QStringList{""} << false << false << false;
    // A written backup doesn't settle the matter: the library itself is still unsaved, so the box
    // comes again and needs a second answer.
    QTest::newRow("backup, then the box again") << QStringList{"Save a Backup\u2026", "Quit Without Saving"} << true
                                                << false << true;
}

void TestMainWindow::failedSaveOnClose()
{
    QFETCH(QStringList, clicks);
    QFETCH(bool, closes);
    QFETCH(bool, saved);
    QFETCH(bool, backupWritten);

    openWindow();
    m_window->addFolders({m_tree->path(QStringLiteral("Flowers"))});
    editTagsOfFirstDesign({QStringLiteral("autumn")});
    const QString path = m_window->project()->files().first()->path();
    // Fetched now, because after closing there is no controller left to ask.
    const QString libraryFile = m_window->controller()->projectFilePath();
    breakLibraryFile();
    const QString backup = m_tree->path(QStringLiteral("rescue.hlmb"));
    answerChooser(backup);
    int box = 0;
    QStringList titles;
    answerBoxes([&](QMessageBox &shown) {
        titles.append(shown.windowTitle());
        // value() gives an empty text past the end of the list, so an unexpected further box goes
        // unanswered and shows up in the count below.
        const QString click = clicks.value(box++);
        // The path is freed before the button is clicked, since the click lets the window try to
        // save again straight away.
        if (click == QLatin1String("Retry"))
            repairLibraryFile();
        if (QPushButton *button = buttonWithText(shown, click))
            button->click();
    });

    QCOMPARE(m_window->close(), closes);
    QCOMPARE(box, int(clicks.size()));
    QCOMPARE(titles.first(), QStringLiteral("Couldn't save your library"));
    QCOMPARE(QFileInfo::exists(backup), backupWritten);
    if (closes) {
        QTRY_VERIFY(!m_window);
    } else {
        QVERIFY(m_window->isVisible());
        // The edit is still there for the next attempt.
        QVERIFY(m_window->controller()->hasUnsavedChanges());
        // The window stayed open with its edit, so once the file can be written an ordinary save
        // must store it.
        repairLibraryFile();
        QVERIFY(m_window->controller()->saveIfModified());
        // Changes the test's own copy of the value, so that the check below looks for the tag
        // instead of for the blocking folder.
        saved = true;
    }
    if (saved)
        QCOMPARE(readStoredLibrary().tagsOf(path), QStringList{QStringLiteral("autumn")});
    else
        QVERIFY(QFileInfo(libraryFile).isDir()); // nothing was written over it
}

void TestMainWindow::unsavedEditsSurviveAChangedFile()
{
    openWindow();
    m_window->addFolders({m_tree->path(QStringLiteral("Flowers"))});
    const QString libraryFile = m_window->controller()->projectFilePath();
    const QString copy = m_tree->path(QStringLiteral("other.hlml"));
    // The copy is made before the edit, so it lacks the tag. Writing it back later plays another
    // program's version of the library.
    QVERIFY(QFile::copy(libraryFile, copy));
    editTagsOfFirstDesign({QStringLiteral("mine")});
    const QString path = m_window->project()->files().first()->path();

    // Another program writes the file.
    QVERIFY(QFile::remove(libraryFile));
    // QFile::copy() doesn't overwrite, hence the removal just before.
    QVERIFY(QFile::copy(copy, libraryFile));
    QFile touched(libraryFile);
    QVERIFY(touched.open(QIODevice::ReadWrite));
    // The time is set five seconds ahead so that it surely differs from that of the window's own
    // save; the two writes may lie within one step of the file system's clock.
    QVERIFY(touched.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
    touched.close();

    m_window->applicationStateChanged(Qt::ApplicationActive);
    QCOMPARE(m_trace.entries, QStringList{QStringLiteral("Your library file was changed by another program.")});
    QCOMPARE(m_window->project()->files().first()->tags(), QStringList{QStringLiteral("mine")});
    // Told once.
    m_window->applicationStateChanged(Qt::ApplicationActive);
    QCOMPARE(m_trace.entries.size(), 1);

    // The next save writes the window's version over the other one, as the user has been told of
    // the change.
    m_window->applicationStateChanged(Qt::ApplicationInactive);
    QCOMPARE(readStoredLibrary().tagsOf(path), QStringList{QStringLiteral("mine")});
}

void TestMainWindow::returnedFolderIsRescanned()
{
    openWindow();
    const QString flowers = m_tree->path(QStringLiteral("Flowers"));
    const QString animals = m_tree->path(QStringLiteral("Animals"));
    m_window->addFolders({animals, flowers});
    delete m_window.data();
    // The drive with the folder is unplugged.
    const QString away = m_tree->path(QStringLiteral("Away"));
    QVERIFY(QDir().rename(animals, away));

    openWindow();
    QCOMPARE(m_window->project()->missingFolders(), QStringList{animals});
    m_window->checkReturnedFolders(); // a tick sees it missing
    QVERIFY(QDir().rename(away, animals));
    // A design added while the folder was away shows that its return leads to a scan and not just
    // to a cleared mark.
    m_tree->file(QStringLiteral("Animals/dog.jef"), DesignSamples::sampleOf(QStringLiteral("jef")));

    // Not under an open dialog.
    QDialog dialog(m_window);
    // A modal dialog stands for a user in the middle of something. The check has to leave the
    // folder marked as missing and pick it up on a later tick.
    dialog.setModal(true);
    dialog.show();
    QVERIFY(QApplication::activeModalWidget());
    m_window->checkReturnedFolders();
    QCOMPARE(m_window->project()->missingFolders(), QStringList{animals});
    dialog.hide();

    m_window->checkReturnedFolders();
    QVERIFY(m_window->project()->missingFolders().isEmpty());
    QVERIFY(!m_window->progressDialog()->isVisible());
    const StoredLibrary stored = readStoredLibrary();
    QVERIFY(stored.paths.contains(animals + QStringLiteral("/dog.jef")));
    // The four designs of the tree and the new dog.jef.
    QCOMPARE(stored.paths.size(), 5);
}

// A stick pulled for F5 and plugged back in before the next tick.
void TestMainWindow::folderBackWithinATickOfARescanShowsItsDesigns()
{
    openWindow();
    const QString flowers = m_tree->path(QStringLiteral("Flowers"));
    const QString animals = m_tree->path(QStringLiteral("Animals"));
    m_window->addFolders({animals, flowers});
    filter()->setDirectory(animals);
    PreviewBrowser *browser = m_window->centerView()->previewBrowserWidget();
    QCOMPARE(browser->gridModel()->rowCount(), 1);

    const QString away = m_tree->path(QStringLiteral("Away"));
    QVERIFY(QDir().rename(animals, away));
    m_trace.entries.clear();
    // The rescan itself finds the folder missing, before any tick has seen it so. The tick after
    // it must still treat the folder as one that returned.
    m_window->rescanDirectories();
    QCOMPARE(m_window->project()->missingFolders(), QStringList{animals});
    QCOMPARE(browser->pageState(), int(PreviewBrowser::FolderMissing));
    QVERIFY(QDir().rename(away, animals));

    m_window->checkReturnedFolders(); // the next tick
    QVERIFY(m_window->project()->missingFolders().isEmpty());
    QCOMPARE(browser->pageState(), int(PreviewBrowser::Normal));
    QCOMPARE(browser->gridModel()->rowCount(), 1);
    // Neither the loss nor the return asked anything: designs of a missing folder are not offered
    // for removal as single missing files are.
    QVERIFY(m_trace.entries.isEmpty());
}

void TestMainWindow::changedFileIsReloadedWithoutEdits()
{
    openWindow();
    const QString flowers = m_tree->path(QStringLiteral("Flowers"));
    m_window->addFolders({flowers});
    const QString libraryFile = m_window->controller()->projectFilePath();
    {
        // Another program adds a folder.
        ProjectController other;
        // This controller writes the same library file from outside the window and is gone at the
        // end of the block, before the file's time is changed.
        other.loadOrCreateProject();
        other.addDirectories({m_tree->path(QStringLiteral("Animals"))});
    }
    QFile touched(libraryFile);
    QVERIFY(touched.open(QIODevice::ReadWrite));
    // Five seconds ahead, so the change is noticed even when both writes fall into one step of the
    // file system's clock.
    QVERIFY(touched.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
    touched.close();

    m_window->applicationStateChanged(Qt::ApplicationActive);
    // With no edits of its own at stake, the window takes over the new file without a message.
    QVERIFY(m_trace.entries.isEmpty());
    QCOMPARE(m_window->project()->smartFolders(), (QStringList{m_tree->path(QStringLiteral("Animals")), flowers}));
}

void TestMainWindow::actionsReachTheirOperations_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // Counted over every entry of the menu, separators included, which is why no row has 4 or 7.
    QTest::addColumn<int>("fileMenuPlace"); // -1: not in the File menu
    QTest::addColumn<int>("toolBarPlace"); // -1: not in the tool bar, counting actions only
    // How the trace, or the text put together for actions that leave no trace, has to begin.
    QTest::addColumn<QString>("reaches");

    QTest::newRow("add folder") << "add-folder" << "&Add folder..." << 0 << 0
                                << "Select the folder with your embroidery files";
    QTest::newRow("remove folder") << "remove-folder" << "&Remove folder" << 1 << 1
                                   << "Remove selected folder from list?";
    // Three, although rose.pes was deleted from the disk: its record stays until a rescan is
    // confirmed. The design in Animals is kept out by the folder filter.
    QTest::newRow("select all") << "select-all" << "Select all" << -1 << -1 << "selected 3";
    // One step up from 100; the row after it goes one step down, to 75.
    QTest::newRow("zoom in") << "zoom-in" << "&Zoom in" << -1 << 4 << "scale 150";
    QTest::newRow("zoom out") << "zoom-out" << "&Zoom out" << -1 << 3 << "scale 75";
    QTest::newRow("copy to usb") << "transfer-to-machine" << "Copy to USB" << -1 << 5 << "ExportDialog";
    QTest::newRow("rescan") << "rescan" << "Re&scan" << 2 << 2 << "1 file is no longer accessible.";
    QTest::newRow("reload all files") << "reload-all-files" << "Re&load all files" << 3 << -1 << "previews deleted";
    QTest::newRow("create backup") << "create-backup" << "Create &Backup..." << 5 << -1 << "Create Backup";
    QTest::newRow("restore backup") << "restore-backup" << "Restore Bac&kup..." << 6 << -1 << "Restore Backup";
    QTest::newRow("save catalog pdf") << "save-catalog-pdf" << "Save as PDF..." << 8 << 6
                                      << "catalog export dialog opened pdf";
    QTest::newRow("print catalog") << "print-catalog" << "Print catalog..." << 9 << 7
                                   << "catalog export dialog opened print";
}

void TestMainWindow::actionsReachTheirOperations()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(int, fileMenuPlace);
    QFETCH(int, toolBarPlace);
    QFETCH(QString, reaches);

    openWindow();
    const QString flowers = m_tree->path(QStringLiteral("Flowers"));
    const QString animals = m_tree->path(QStringLiteral("Animals"));
    m_window->addFolders({flowers, animals});
    filter()->setDirectory(flowers);
    // The missing file gives the rescan something to ask about; with nothing missing it would
    // leave no trace to check.
    QVERIFY(QFile::remove(flowers + QStringLiteral("/rose.pes")));
    const QString stale = placeStalePreview();
    QVERIFY(!stale.isEmpty());
    QCOMPARE(m_window->centerView()->previewBrowserWidget()->scalePercent(), 100);

    GAction *action = m_window->action(name);
    QVERIFY(action);
    QCOMPARE(action->text(), text);
    QCOMPARE(m_window->fileMenu()->actions().indexOf(action), fileMenuPlace);
    // The tool bar also holds separators and entries that are no GAction of this window. They are
    // left out, so the places count the window's own actions.
    QList<QAction *> toolActions;
    for (QAction *candidate : m_window->windowToolBar()->toolBar()->actions()) {
        if (m_window->findChildren<GAction *>().contains(candidate))
            toolActions.append(candidate);
    }
    QCOMPARE(toolActions.indexOf(action), toolBarPlace);

    QStringList clicked;
    // The hook refers to a local list, so it is emptied right after the trigger and before a check
    // can leave the function.
    GAction::setTriggerHook([&clicked](GAction *triggered) { clicked.append(triggered->objectName()); });
    // Without a selection this action ends in a message instead of the export dialog.
    if (name == QLatin1String("transfer-to-machine"))
        selection()->setSelection(m_window->project()->files().mid(0, 1));
    // Drops what the preparation may have recorded, so the first entry belongs to the action.
    m_trace.entries.clear();
    action->trigger();
    GAction::setTriggerHook({});
    QCOMPARE(clicked, QStringList{name});

    // Selecting, zooming and deleting previews leave no entry, so for these the text is made from
    // the state they changed.
    QString reached = m_trace.entries.join(QLatin1Char('|'));
    if (name == QLatin1String("select-all"))
        reached = QStringLiteral("selected %1").arg(selection()->selection().size());
    if (name.startsWith(QLatin1String("zoom-")))
        reached = QStringLiteral("scale %1").arg(m_window->centerView()->previewBrowserWidget()->scalePercent());
    if (name == QLatin1String("reload-all-files") && !QFileInfo::exists(stale))
        reached = QStringLiteral("previews deleted");
    // Compares the beginning because choosers add " @ " and their start folder, and a follow-up
    // entry may come after a "|".
    QVERIFY2(reached.startsWith(reaches), qPrintable(reached));
}

void TestMainWindow::shortcutsReachTheirOperations_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("reaches");

    QTest::newRow("F5 rescans") << QKeySequence(QKeySequence::Refresh) << "1 file is no longer accessible.";
    QTest::newRow("shift F5 reloads") << QKeySequence(Qt::SHIFT | Qt::Key_F5) << "previews deleted";
    QTest::newRow("select all") << QKeySequence(QKeySequence::SelectAll) << "selected 3";
    QTest::newRow("close key closes") << QKeySequence(QKeySequence::Close) << "closed";
}

void TestMainWindow::shortcutsReachTheirOperations()
{
    QFETCH(QKeySequence, keys);
    QFETCH(QString, reaches);

    openWindow();
    const QString flowers = m_tree->path(QStringLiteral("Flowers"));
    m_window->addFolders({flowers});
    filter()->setDirectory(flowers);
    QVERIFY(QFile::remove(flowers + QStringLiteral("/rose.pes")));
    const QString stale = placeStalePreview();
    QVERIFY(!stale.isEmpty());
    // Shortcuts of a window work only while it is active, so the keys wait for that.
    QApplication::setActiveWindow(m_window);
    QVERIFY(QTest::qWaitForWindowActive(m_window));

    QTest::keySequence(m_window.data(), keys);
    QString reached = m_trace.entries.join(QLatin1Char('|'));
    // The close key may destroy the window at once or a little later. The later case is covered by
    // the wait below, but the model must not be asked for its selection through a null window.
    if (!m_window)
        reached = QStringLiteral("closed");
    else if (keys == QKeySequence(QKeySequence::SelectAll))
        reached = QStringLiteral("selected %1").arg(selection()->selection().size());
    else if (keys == QKeySequence(Qt::SHIFT | Qt::Key_F5) && !QFileInfo::exists(stale))
        reached = QStringLiteral("previews deleted");
    if (reaches == QLatin1String("closed"))
        QTRY_VERIFY(!m_window);
    else
        QVERIFY2(reached.startsWith(reaches), qPrintable(reached));
}

void TestMainWindow::zoomButtonsStopAtTheLastSteps_data()
{
    // The scale saved by an earlier run, with the expected state of both buttons at the start.
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("zoomInOpen");
    QTest::addColumn<bool>("zoomOutOpen");
    QTest::newRow("middle step") << 100 << true << true;
    QTest::newRow("largest step") << 200 << false << true;
    QTest::newRow("smallest step") << 33 << true << false;
}

// Zoom in and Zoom out stayed enabled at the largest and smallest steps,
// where clicking them did nothing: their tool-bar buttons are greyed there,
// from the start and after each step.
void TestMainWindow::zoomButtonsStopAtTheLastSteps()
{
    QFETCH(int, stored);
    QFETCH(bool, zoomInOpen);
    QFETCH(bool, zoomOutOpen);
    // Stored before the window opens, since the window reads it while it is built.
    GlobalSettings().setGridScaleFactor(stored);
    openWindow();
    GAction *zoomIn = m_window->action(QStringLiteral("zoom-in"));
    GAction *zoomOut = m_window->action(QStringLiteral("zoom-out"));
    QToolBar *toolBar = m_window->windowToolBar()->toolBar();
    // Asks the buttons on the tool bar and not the actions, as the buttons are what the user sees
    // greyed.
    const auto buttonsOpen = [&] {
        return QPair<bool, bool>(toolBar->widgetForAction(zoomIn)->isEnabled(),
                                 toolBar->widgetForAction(zoomOut)->isEnabled());
    };
    QCOMPARE(buttonsOpen(), qMakePair(zoomInOpen, zoomOutOpen));

    // Six steps in all: a button still open after them would stay open.
    PreviewBrowser *browser = m_window->centerView()->previewBrowserWidget();
    // Ends early when the action goes off. From 200 down to 33 takes five steps, so six tries are
    // enough from any start, and an action that never goes off can't loop forever.
    for (int step = 0; step < 6 && zoomOut->isEnabled(); ++step)
        zoomOut->trigger();
    QCOMPARE(browser->scalePercent(), 33);
    QCOMPARE(buttonsOpen(), qMakePair(true, false));
    for (int step = 0; step < 6 && zoomIn->isEnabled(); ++step)
        zoomIn->trigger();
    QCOMPARE(browser->scalePercent(), 200);
    QCOMPARE(buttonsOpen(), qMakePair(false, true));
    // One step away from the end has to bring Zoom in back.
    zoomOut->trigger();
    QCOMPARE(buttonsOpen(), qMakePair(true, true));
}

void TestMainWindow::applicationEntriesArePlaced()
{
    openWindow();
    const QList<QAction *> file = m_window->fileMenu()->actions();
    // The File menu ends with Preferences, a separator and Quit, and is checked from its end so
    // that entries added above don't matter. The roles let macOS move these entries to the
    // application menu.
    QCOMPARE(file.at(file.size() - 2)->isSeparator(), true);
    QCOMPARE(file.last()->menuRole(), QAction::QuitRole);
    QCOMPARE(file.at(file.size() - 3)->menuRole(), QAction::PreferencesRole);
    const QList<QAction *> help = m_window->helpMenu()->actions();
    QCOMPARE(help.first()->menuRole(), QAction::AboutRole);
    QCOMPARE(help.at(1), m_application->tutorialsAction());
    for (QAction *action : help)
        QVERIFY(action->objectName() != QLatin1String("documentation"));
    const QList<QAction *> tools = m_window->windowToolBar()->toolBar()->actions();
    QCOMPARE(tools.at(tools.size() - 2), m_application->tutorialsAction());
    QCOMPARE(tools.last(), m_application->feedbackAction());
    QVERIFY(!m_application->tutorialsAction()->icon().isNull());

    // Preferences opens its dialog on the window.
    QApplication::setActiveWindow(m_window);
    // The dialog runs modally until the dialog closer records its class and rejects it.
    file.at(file.size() - 3)->trigger();
    QCOMPARE(m_trace.entries, QStringList{QStringLiteral("PreferencesDialog")});
}

void TestMainWindow::startupSweepCoversTheNamedDesigns()
{
    openWindow();
    const QString flowers = m_tree->path(QStringLiteral("Flowers"));
    m_window->addFolders({flowers});
    // The window of the preparation has to go, so that the search below can find just the one made
    // by the start-up steps.
    delete m_window.data();

    ProgramStartupSteps steps;
    StartupWindow *window = steps.createMainWindow();
    for (QWidget *candidate : QApplication::topLevelWidgets()) {
        // createMainWindow() returns another type, so the window is looked up among the top-level
        // widgets. Held in m_window, it is deleted by cleanup() like the others.
        if (auto *found = qobject_cast<MainWindow *>(candidate))
            m_window = found;
    }
    QVERIFY(m_window);
    QStringList designs;
    for (const StartupWindow::Design &design : window->designs())
        designs.append(design.path);
    designs.sort();
    QCOMPARE(designs, (QStringList{flowers + "/Small/daisy.jef", flowers + "/rose.pes", flowers + "/tulip.dst"}));

    // After a recovery only the designs named are swept.
    // The load's own sweep is done when all three previews are on disk.
    QDir previews(GlobalSettings().previewFilePath(QByteArray()));
    QTRY_COMPARE(previews.entryList({QStringLiteral("*.png")}, QDir::Files).size(), 3);
    QTRY_VERIFY(!PreviewCache::instance().isFillActive());
    for (const QString &name : previews.entryList({QStringLiteral("*.png")}, QDir::Files))
        QVERIFY(previews.remove(name));
    // Both the files and the pictures in memory are dropped, so a picture that appears afterwards
    // was made by the sweep below.
    PreviewCache::instance().clear();
    steps.startSweep({flowers + QStringLiteral("/rose.pes")});
    QVERIFY(PreviewCache::instance().isFillActive());
    QTRY_VERIFY(!PreviewCache::instance().isFillActive());
    // One file and not three: the other two designs of the library were not named. It may be
    // written after the fill has ended, hence the wait.
    QTRY_COMPARE(previews.entryList({QStringLiteral("*.png")}, QDir::Files).size(), 1);
}

void TestMainWindow::failedDesignSaysWhyInEveryPlace_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason"); // how what is shown begins
    // Stored as int because the enum is not registered with Qt's meta-type system, which QFETCH
    // relies on.
    QTest::addColumn<int>("place");
    const QList<QPair<const char *, FailurePlace>> places = {{"tooltip", FailurePlace::Tooltip},
                                                             {"Properties panel", FailurePlace::PropertiesPanel},
                                                             {"large view", FailurePlace::LargeView}};
    // Two kinds of broken file in three places give six rows.
    for (const auto &[placeName, place] : places) {
        // Every record of a file of zeros is a stitch that does not move.
        QTest::addRow("nothing to draw, %s", placeName)
            << "zeros.dst" << QByteArray(512 + 3 * 100, '\0') << "The design has nothing to draw." << int(place);
        // Cut off inside its header: the reader refuses it.
        QTest::addRow("cut short, %s", placeName)
            << "cut.pes" << DesignSamples::sampleOf(QStringLiteral("pes")).left(40)
            << "The design could not be read: Unexpected end of file" << int(place);
    }
}

// A design with nothing to draw is not called unreadable, neither when it
// was just read nor after a restart, when the reason comes from the record
// of the failed read.
void TestMainWindow::failedDesignSaysWhyInEveryPlace()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QFETCH(int, place);
    m_tree->file(QStringLiteral("Failed/") + name, bytes);
    const QString folder = m_tree->path(QStringLiteral("Failed"));
    // The first round reads the file and keeps the reason. The second opens a new window on the
    // saved library with an emptied cache, so the reason has to come from the stored record.
    for (const char *start : {"first start", "after a restart"}) {
        openWindow();
        // In the second round the folder is already in the library.
        if (!m_window->project()->smartFolders().contains(folder))
            m_window->addFolders({folder});
        filter()->setDirectory(folder);
        // The folder Failed holds one file and is the one folder of this library, so the first
        // design is the broken one. An empty list gives null, caught by the next line.
        const QSharedPointer<IFile> design = m_window->project()->files().value(0);
        QVERIFY(design);
        // The reading runs in the background; until it has failed there is no reason to show.
        QTRY_VERIFY(!PreviewCache::instance().failure(design).isNull());
        selection()->setSelection({design});

        PreviewBrowser *browser = m_window->centerView()->previewBrowserWidget();
        QString shown;
        if (place == int(FailurePlace::Tooltip)) {
            // The first line of the tool tip is the file's name, and what follows it is the
            // reason.
            const QString tip = browser->gridModel()->index(0).data(Qt::ToolTipRole).toString();
            QCOMPARE(tip.section(QLatin1Char('\n'), 0, 0), name);
            shown = tip.section(QLatin1Char('\n'), 1);
        } else if (place == int(FailurePlace::PropertiesPanel)) {
            QLabel *problem = m_window->rightSidebar()->propertiesBox()->problemLabel();
            QVERIFY(!problem->isHidden());
            shown = problem->text();
        } else {
            m_dialogCloser.stop(); // it would close the large view before it is read
            shown = largeViewProblem(browser->view());
        }
        QVERIFY2(shown.startsWith(reason), qPrintable(QStringLiteral("%1: %2").arg(start, shown)));

        // Without this save the second round would find no record and read the file again, which
        // is not what it is meant to show.
        QVERIFY(m_window->controller()->saveIfModified());
        QTRY_VERIFY(!PreviewCache::instance().isFillActive());
        delete m_window.data();
        // Deleting the window leaves the shared cache alone, so its memory of the failure is
        // emptied by hand.
        PreviewCache::instance().clear();
    }
}

// A sub-folder that comes back is noticed by no check: the pipeline keeps
// its designs as not opening until a rescan, and the large view said so
// while the file was there. Opened by the user, it tries the file once,
// and only the file.
void TestMainWindow::largeViewTriesAFileThatDidNotOpen()
{
    // Counts how often each file is read, so the test can tell a single try from repeated ones.
    DesignReadCounter reads;
    PreviewCache &cache = PreviewCache::instance();
    // Both conditions are needed: the queue may be empty while a fill is still going on, and
    // single requests run without a fill.
    const auto settled = [&cache] { return cache.queue().isIdle() && !cache.isFillActive(); };
    // The counter goes before the cache's workers: none may be reading then.
    const auto idleAtTheEnd = qScopeGuard([&] { QTRY_VERIFY(settled()); });
    openWindow();
    m_window->addFolders({m_tree->path(QStringLiteral("Flowers"))});
    QTRY_VERIFY(settled());
    const QString small = m_tree->path(QStringLiteral("Flowers/Small"));
    const QString path = small + QStringLiteral("/daisy.jef");
    QSharedPointer<IFile> daisy;
    for (const QSharedPointer<IFile> &file : m_window->project()->files()) {
        if (file->path() == path)
            daisy = file;
    }
    QVERIFY(daisy);
    // A design that was never read has no hash, and the path of its picture could not be worked
    // out below.
    QVERIFY(!daisy->contentHash().isEmpty());

    // Away, with no picture of it kept: the next fill cannot open it. The
    // disk writer stores the picture after the fill has ended.
    const QString png = GlobalSettings().previewFilePath(daisy->contentHash());
    QTRY_VERIFY(QFile::exists(png));
    // The folder is moved first, then the picture is deleted and the memory emptied. With one of
    // the pictures left, the sweep would not have to open the file and no failure would arise.
    QVERIFY(QDir().rename(small, m_tree->path(QStringLiteral("Small away"))));
    QVERIFY(QFile::remove(png));
    cache.clear();
    cache.startSweep(m_window->project()->files());
    QTRY_VERIFY(settled());
    // An access failure means that the file could not be opened, as opposed to one that was opened
    // and could not be read.
    QVERIFY(cache.failure(daisy).isAccessFailure());
    filter()->setDirectory(small);
    selection()->setSelection({daisy});
    QWidget *grid = m_window->centerView()->previewBrowserWidget()->view();
    m_dialogCloser.stop(); // it would close the large view before it is read

    // Reads made by the loading and the sweep don't count; from here on only the openings do.
    reads.reset();
    for (int opening = 1; opening <= 2; ++opening) {
        const LargeViewShown shown = openLargeView(grid);
        QCOMPARE(shown.problem, QStringLiteral("The file could not be opened: No such file or directory"));
        QCOMPARE(shown.picture, largeErrorTile());
        QTRY_VERIFY(settled());
        // One more read for each opening: the count is 1 after the first and 2 after the second,
        // so the known failure neither stops the try nor leads to several.
        QCOMPARE(reads.reads(path), opening);
    }

    // Back without a rescan.
    QVERIFY(QDir().rename(m_tree->path(QStringLiteral("Small away")), small));
    const LargeViewShown shown = openLargeView(grid);
    QVERIFY(shown.problem.isEmpty());
    QVERIFY(!shown.picture.isNull());
    QVERIFY(shown.picture != largeErrorTile());
    QVERIFY(cache.failure(daisy).isNull());
    // The successful opening also has to clear the queue's mark, or the design would still count
    // as not opening elsewhere.
    QVERIFY(!cache.queue().isUnopened(PreviewRequestQueue::pathKey(path)));
}

// Switched in Preferences, the units change at once in the grid and the
// Properties panel alike; the panel used to keep millimetres until the next
// start.
void TestMainWindow::unitSwitchReachesTheOpenWindowAtOnce()
{
    // The setting is shared by the run and init() doesn't reset it, so it is set here and put back
    // at the end.
    GlobalSettings().setImperialUnits(false);
    openWindow();
    m_window->addFolders({m_tree->path(QStringLiteral("Flowers"))});
    const QSharedPointer<IFile> design = m_window->project()->files().value(0);
    QVERIFY(design);
    // The size is known once the file has been read; before that neither place has a unit to show.
    QTRY_VERIFY(design->designSize().isValid());
    // The filter is set to the design's own folder, which may be the sub-folder, so that the grid
    // has a row for it.
    filter()->setDirectory(QFileInfo(design->path()).path());
    selection()->setSelection({design});
    // The third value label of the panel is the one that shows the size.
    ElidedLabel *size = m_window->rightSidebar()->propertiesBox()->valueLabels().at(2);
    EmbroideryGridModel *grid = m_window->centerView()->previewBrowserWidget()->gridModel();
    QTRY_VERIFY(!grid->rowsForFiles({design}).isEmpty());
    const QModelIndex tile = grid->index(grid->rowsForFiles({design}).first());
    QVERIFY(size->text().endsWith(QStringLiteral("mm")));
    QVERIFY(tile.data(EmbroideryGridModel::SizeTextRole).toString().endsWith(QStringLiteral("mm")));

    PreferencesDialog preferences(m_window);
    // The dialog is never shown; the click on its check box alone has to store the setting and
    // update the open window.
    preferences.findChild<QCheckBox *>(QStringLiteral("useImperialUnits"))->click();
    // Inches end in a double quote. Once the grid has changed, the panel is checked without a
    // further wait, since both have to follow the same switch.
    QTRY_VERIFY(tile.data(EmbroideryGridModel::SizeTextRole).toString().endsWith(QLatin1Char('"')));
    QVERIFY2(size->text().endsWith(QLatin1Char('"')), qPrintable(size->text()));
    GlobalSettings().setImperialUnits(false);
}

void TestMainWindow::closingReportsTheTagCount_data()
{
    QTest::addColumn<int>("tags");
    // The number is reported as a range: 10 is the lowest count in "10-49", and 1000 the lowest
    // above 999.
    QTest::addColumn<QString>("label");
    QTest::newRow("none") << 0 << "0";
    QTest::newRow("ten") << 10 << "10-49";
    QTest::newRow("a thousand") << 1000 << ">999";
}

void TestMainWindow::closingReportsTheTagCount()
{
    QFETCH(int, tags);
    QFETCH(QString, label);
    // Created before the window, so that it is in place when closing sends the report.
    RecordingMetricsSink metrics;
    openWindow();
    QStringList names;
    for (int i = 0; i < tags; ++i)
        names.append(QStringLiteral("tag %1").arg(i));
    m_window->project()->setAllTags(names);
    QVERIFY(m_window->close());
    QTRY_VERIFY(!m_window);
    QStringList reported;
    for (const RecordingMetricsSink::Report &report : metrics.reports()) {
        // The tag count travels as a property of a report without an event name; other reports are
        // passed over. The list must end up with one entry, so a count reported twice fails as
        // well.
        if (report.event.isEmpty() && report.properties.contains(QStringLiteral("num tags")))
            reported.append(report.properties.value(QStringLiteral("num tags")).toString());
    }
    QCOMPARE(reported, QStringList{label});
}

void TestMainWindow::defaultBackupName()
{
    // The single-digit month, day, minute and second show that each is padded with a zero, which
    // keeps backups in order of time when sorted by name.
    QCOMPARE(MainWindow::defaultBackupName(QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9))),
             QStringLiteral("hemloom-backup-2026-03-05-140709.hlmb"));
}

void TestMainWindow::nearestExistingFolder()
{
    const QString root = m_tree->root();
    // A folder that exists is its own answer. Gone/Deeper climbs two levels to the root of the
    // tree, and a path whose top folder is missing ends at "/".
    QCOMPARE(MainWindow::nearestExistingFolder(root + QStringLiteral("/Flowers")), root + QStringLiteral("/Flowers"));
    QCOMPARE(MainWindow::nearestExistingFolder(root + QStringLiteral("/Gone/Deeper")), root);
    QCOMPARE(MainWindow::nearestExistingFolder(QStringLiteral("/no-such-top/folder")), QStringLiteral("/"));
}

// No application is made by this macro, because initTestCase() creates the program's own once the
// environment is ready and a process can hold just one.
QTEST_APPLESS_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
