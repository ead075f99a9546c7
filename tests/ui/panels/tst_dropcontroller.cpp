/*
 * Drives a DropController with paths from a temporary folder tree and checks its answer: move the
 * directory filter, ask for a rescan, ask to add or relocate folders, or explain in a message box.
 * init() builds the tree and the fixtures; each test then calls makeController(), which plays the
 * window by connecting handlers to the controller's signals and logging them in m_added, m_rescans
 * and m_relocations. These handlers run inside the signal and create the design records there, so
 * tests can check filter and selection right after itemsDropped() returns. Only drops sent as
 * events need waiting.
 */
#include "embroidery/embroideryio.h"
#include "library/ifiltermodel.h"
#include "library/iselectionmodel.h"
#include "library/project.h"
#include "library/projectmodels.h"
#include "tests/support/libraryfixture.h"
#include "tests/support/recordingmessageboxes.h"
#include "tests/support/temporarytree.h"
#include "tests/ui/panels/recordedactions.h"
#include "ui/panels/dropcontroller.h"
#include "ui/panels/dropofferdialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QSignalSpy>
#include <QMimeData>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <memory>

class TestDropController : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs init() and cleanup() around each test function and around each data row, so no
    // tree, project or controller carries over.
    void init();
    void cleanup();

    void nothingUsableExplainsTheFormats();
    void knownFolderOnlyMovesTheFilter();
    void returnedFolderIsRescanned();
    void folderNamedLikeOneMissingFolderIsRelocated();
    void folderNamedLikeSeveralIsExplained();
    void newFoldersAndAnOfferAreAddedTogether();
    void declinedOfferAddsNothing();
    void bigFolderOfferShowsABoundedCount();
    void severalOfferedFoldersUseTheDialog();
    void unscannedDesignIsRescannedAndSelected();
    void addFolderChoice_data();
    void addFolderChoice();
    void dropsAnywhereOnTheWindowAreHandled();

private:
    void makeController(const QStringList &libraryFolders, const QStringList &missing = {});
    QString path(const QString &relative) const { return m_tree->path(relative); }

    std::unique_ptr<LibraryFixture> m_library;
    std::unique_ptr<RecordedActions> m_recorded;
    std::unique_ptr<TemporaryTree> m_tree;
    std::unique_ptr<ProjectModels> m_models;
    std::unique_ptr<QWidget> m_window;
    // Set anew by makeController(); init() leaves it alone, so a test must call makeController()
    // before it uses the pointer.
    DropController *m_controller = nullptr;
    // One entry per addFoldersRequested signal, holding the folders of that signal, so the nesting
    // shows whether folders came together or one by one.
    QList<QStringList> m_added;
    int m_rescans = 0;
    // Each entry is the missing folder, its new location and the offer flag as "true" or "false",
    // which lets one comparison cover all three arguments.
    QList<QStringList> m_relocations;
};

void TestDropController::init()
{
    m_library = std::make_unique<LibraryFixture>();
    m_recorded = std::make_unique<RecordedActions>();
    m_tree = std::make_unique<TemporaryTree>();
    // The tree holds one case per test: sub/a.pes gets a record in makeController(), unscanned.dst
    // lies in a library folder without one, and notes.txt has a suffix that no design format uses.
    m_tree->file("lib/known/sub/a.pes")
        .file("lib/known/unscanned.dst")
        .file("back/Returned/r.pes")
        .folder("new1")
        .folder("new2")
        .file("loose/l.jef")
        .file("loose2/m.pes")
        .file("moved/Designs/d.pes")
        .file("notes.txt");
    // One test object serves all test functions, so the logs must be emptied by hand.
    m_added.clear();
    m_rescans = 0;
    m_relocations.clear();
}

void TestDropController::cleanup()
{
    // Reverse order of dependence: the controller was given window, project and models, and the
    // models were built on the project, so m_library, which holds the project, goes last.
    m_window.reset();
    m_models.reset();
    m_tree.reset();
    m_recorded.reset();
    m_library.reset();
}

// The window's side: adding scans the new folders at once, rescanning finds
// every design of the library folders.
void TestDropController::makeController(const QStringList &libraryFolders, const QStringList &missing)
{
    m_library->project->setSmartFolders(libraryFolders, "add directory");
    // The missing list is set directly, whatever the disk says. A folder can thus be listed as
    // missing and still exist, which is the state returnedFolderIsRescanned() needs.
    m_library->project->missingFoldersProperty()->assignValue(missing);
    m_library->addRecord(path("lib/known/sub/a.pes"));
    m_models = createProjectModels(m_library->project);
    m_window = std::make_unique<QWidget>();
    m_controller = new DropController(m_window.get(), m_library->project, m_models.get());
    // The connections below copy this lambda, since they run long after makeController() has
    // returned. It records every file it finds without looking at suffixes; the folders scanned in
    // these tests hold designs only.
    const auto scan = [this](const QStringList &folders) {
        for (const QString &folder : folders) {
            QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
            while (files.hasNext()) {
                const QString file = files.next();
                // A file that has a record is skipped, so scanning the same folder again creates
                // no duplicates.
                if (!m_library->record(file))
                    m_library->addRecord(file);
            }
        }
    };
    // The folder list is extended before the scan, so the new records belong to library folders
    // from the start.
    connect(m_controller, &DropController::addFoldersRequested, this, [this, scan](const QStringList &folders) {
        m_added.append(folders);
        m_library->project->setSmartFolders(m_library->project->smartFolders() + folders, "add directory");
        scan(folders);
    });
    // Missing folders are scanned too: QDirIterator finds nothing in a path that doesn't exist and
    // finds the designs of one that is back.
    connect(m_controller, &DropController::rescanRequested, this, [this, scan] {
        ++m_rescans;
        scan(m_library->project->smartFolders());
    });
    connect(m_controller, &DropController::relocationRequested, this,
            [this](const QString &missingFolder, const QString &newLocation, bool offerAddAsNew) {
                m_relocations.append({missingFolder, newLocation, offerAddAsNew ? "true" : "false"});
            });
}

void TestDropController::nothingUsableExplainsTheFormats()
{
    makeController({path("lib/known")});
    RecordingMessageBoxes boxes;
    // One path exists but is no design, the other doesn't exist. The report of unusable items
    // counts both (2), while the summary of the drop counts just the existing one (1 file,
    // ".txt").
    m_controller->itemsDropped({path("notes.txt"), path("deleted meanwhile.pes")});
    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.shown().first().text, QStringLiteral("Nothing to add"));
    QStringList suffixes = Embroidery::EmbroideryIO::supportedFilePatterns();
    // The patterns have the form "*.pes"; the box lists them without the star, in the same order.
    // The fixed first entry and the size of 13 make this test fail when the list of formats
    // changes.
    suffixes.replaceInStrings("*", "");
    QCOMPARE(suffixes.first(), QStringLiteral(".pes"));
    QCOMPARE(suffixes.size(), 13);
    QVERIFY(boxes.shown().first().informativeText.contains("Supported formats: " + suffixes.join(", ")));
    QCOMPARE(m_recorded->detailsOf("unusable drop explained").value("items"), QStringLiteral("2"));
    QCOMPARE(m_recorded->detailsOf("items dropped: 0 folders, 1 files").value("extensions"), QStringLiteral(".txt"));
    QVERIFY(m_added.isEmpty());
}

void TestDropController::knownFolderOnlyMovesTheFilter()
{
    makeController({path("lib/known")});
    // The dropped folder is no library folder itself but lies inside one. The filter must move to
    // the subfolder, not to the library folder above it.
    m_controller->itemsDropped({path("lib/known/sub")});
    QVERIFY(m_added.isEmpty());
    QCOMPARE(m_rescans, 0);
    QCOMPARE(m_models->filterModel()->directory(), path("lib/known/sub"));
}

void TestDropController::returnedFolderIsRescanned()
{
    // back/Returned is a library folder that is listed as missing although it exists on disk. That
    // alone turns the drop into a rescan, where a folder not listed as missing only moves the
    // filter.
    makeController({path("lib/known"), path("back/Returned")}, {path("back/Returned")});
    m_controller->itemsDropped({path("back/Returned")});
    QCOMPARE(m_rescans, 1);
    QVERIFY(m_added.isEmpty());
    QCOMPARE(m_models->filterModel()->directory(), path("back/Returned"));
}

void TestDropController::folderNamedLikeOneMissingFolderIsRelocated()
{
    // Only the last part of the path, "Designs", links the missing folder to the dropped one; the
    // parents differ.
    makeController({path("lib/known"), "/gone/Designs"}, {"/gone/Designs"});
    m_controller->itemsDropped({path("moved/Designs")});
    QCOMPARE(m_relocations, (QList<QStringList>{{"/gone/Designs", path("moved/Designs"), "true"}}));
    QVERIFY(m_added.isEmpty());
}

void TestDropController::folderNamedLikeSeveralIsExplained()
{
    // The second "designs" differs in case and isn't listed as missing, yet it counts as a folder
    // of the same name. It makes the choice ambiguous, so a box replaces the relocation request
    // seen in the test above.
    makeController({path("lib/known"), "/gone/Designs", "/other/designs"}, {"/gone/Designs"});
    RecordingMessageBoxes boxes;
    m_controller->itemsDropped({path("moved/Designs")});
    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.shown().first().text, QStringLiteral("Several folders are named 'Designs'"));
    QVERIFY(boxes.shown().first().plainText);
    QVERIFY(m_relocations.isEmpty());
    QVERIFY(m_added.isEmpty());
}

void TestDropController::newFoldersAndAnOfferAreAddedTogether()
{
    makeController({path("lib/known")});
    RecordingMessageBoxes boxes(QMessageBox::Yes);
    // Two new folders need no question, but a single file does: the offer is for its parent
    // folder, loose.
    m_controller->itemsDropped({path("new1"), path("new2"), path("loose/l.jef")});
    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.shown().first().text, QStringLiteral("Add folder 'loose' to your library?"));
    QCOMPARE(boxes.shown().first().informativeText.trimmed(), QStringLiteral("It contains 1 designs."));
    // One signal with three folders, sent after the answer. Three entries of one folder each would
    // fail here.
    QCOMPARE(m_added, (QList<QStringList>{{path("new1"), path("new2"), path("loose")}}));
    // No rescan is needed because the handler of addFoldersRequested has scanned the new folders
    // already.
    QCOMPARE(m_rescans, 0);
    // The filter goes to the folder of the dropped design, not to new1 or new2, so the selected
    // design is within the filter.
    QCOMPARE(m_models->filterModel()->directory(), path("loose"));
    const QList<QSharedPointer<IFile>> selected = m_models->selectionModel()->selection();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first()->path(), path("loose/l.jef"));
    QCOMPARE(m_recorded->detailsOf("folder offer shown"), (QMap<QString, QString>{{"folders", "1"}, {"files", "1"}}));
    QCOMPARE(m_recorded->detailsOf("folder offer accepted").value("folders"), QStringLiteral("1"));
    QCOMPARE(m_recorded->detailsOf("items dropped: 2 folders, 1 files").value("extensions"), QStringLiteral(".jef"));
}

void TestDropController::declinedOfferAddsNothing()
{
    // A folder name is shown as written, even when it reads like markup.
    m_tree->file("<b>odd/o.pes");
    makeController({path("lib/known")});
    RecordingMessageBoxes boxes(QMessageBox::No);
    m_controller->itemsDropped({path("<b>odd/o.pes")});
    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.shown().first().text, QStringLiteral("Add folder '<b>odd' to your library?"));
    QVERIFY(boxes.shown().first().plainText);
    QVERIFY(m_added.isEmpty());
    QVERIFY(m_recorded->actions("Folders").contains("folder offer declined"));
}

void TestDropController::bigFolderOfferShowsABoundedCount()
{
    // Files d0 to d999 make exactly 1000 designs. The text already reads "1000+" at that number,
    // so the plus sign means "at least", not "more than".
    for (int i = 0; i < 1000; ++i)
        m_tree->file(QStringLiteral("big/d%1.pes").arg(i));
    makeController({path("lib/known")});
    RecordingMessageBoxes boxes(QMessageBox::No);
    m_controller->itemsDropped({path("big/d7.pes")});
    QCOMPARE(boxes.shown().first().informativeText.trimmed(), QStringLiteral("It contains 1000+ designs."));
}

void TestDropController::severalOfferedFoldersUseTheDialog()
{
    makeController({path("lib/known")});
    QStringList boxTexts;
    bool untickSecond = false;
    // Must be called before itemsDropped(), which blocks while the dialog is open; the zero timer
    // fires in the dialog's own event loop. The inner lambda copies accept because that parameter
    // is gone by then, while the other variables live as long as the test.
    const auto answer = [&](bool accept) {
        QTimer::singleShot(0, this, [&, accept] {
            auto *dialog = qobject_cast<DropOfferDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            boxTexts.clear();
            for (QCheckBox *box : dialog->checkBoxes())
                boxTexts.append(box->text());
            // Index 1 is loose2: the rows are sorted, although loose2 was dropped first. Unticking
            // it must leave only loose in the signal.
            if (untickSecond)
                dialog->checkBoxes().at(1)->setChecked(false);
            accept ? dialog->accept() : dialog->reject();
        });
    };
    answer(false);
    m_controller->itemsDropped({path("loose2/m.pes"), path("loose/l.jef")});
    QCOMPARE(boxTexts, (QStringList{"loose (1 designs)", "loose2 (1 designs)"}));
    QVERIFY(m_added.isEmpty());
    QCOMPARE(m_recorded->actions("Folders").last(), QStringLiteral("folder offer declined"));

    untickSecond = true;
    answer(true);
    m_controller->itemsDropped({path("loose2/m.pes"), path("loose/l.jef")});
    QCOMPARE(m_added, (QList<QStringList>{{path("loose")}}));
    QCOMPARE(m_models->selectionModel()->selection().first()->path(), path("loose/l.jef"));
}

void TestDropController::unscannedDesignIsRescannedAndSelected()
{
    makeController({path("lib/known")});
    // The file lies in a library folder but has no record to select. The rescan handler creates it
    // during the signal, and the controller can then find and select it.
    m_controller->itemsDropped({path("lib/known/unscanned.dst")});
    QCOMPARE(m_rescans, 1);
    QCOMPARE(m_models->filterModel()->directory(), path("lib/known"));
    QCOMPARE(m_models->selectionModel()->selection().first()->path(), path("lib/known/unscanned.dst"));
}

void TestDropController::addFolderChoice_data()
{
    // chosen and filter are relative to the temporary tree; filter is the folder where the
    // directory filter must end up.
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("added");
    QTest::addColumn<QString>("filter");
    QTest::newRow("new folder is added") << "new1" << true << "new1";
    QTest::newRow("library folder only moves the filter") << "lib/known" << false << "lib/known";
    QTest::newRow("folder inside the library only moves the filter") << "lib/known/sub" << false << "lib/known/sub";
}

void TestDropController::addFolderChoice()
{
    QFETCH(QString, chosen);
    QFETCH(bool, added);
    QFETCH(QString, filter);
    makeController({path("lib/known")});
    RecordingMessageBoxes boxes;
    // Same decisions as for a drop, but reached through a chosen folder: no message box and no
    // offer may appear in any row.
    m_controller->addFolderPaths({path(chosen)});
    QCOMPARE(m_added.size(), added ? 1 : 0);
    QCOMPARE(m_models->filterModel()->directory(), path(filter));
    QVERIFY(boxes.shown().isEmpty());
    QVERIFY(!m_recorded->actions("Folders").contains("folder offer shown"));
}

void TestDropController::dropsAnywhereOnTheWindowAreHandled()
{
    makeController({path("lib/known")});
    // A text edit takes drops itself, so it shows whether the file drop is caught before the
    // widget handles it; its text must stay empty.
    auto *notes = new QTextEdit(m_window.get());
    IFilterModel *filter = m_models->filterModel();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path("lib/known/sub"))});

    // On a widget inside the window.
    QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(notes, &enter);
    QDropEvent drop(QPointF(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(notes, &drop);
    // Has to wait, because the dropped paths are handled from the event loop, not inside
    // sendEvent().
    QTRY_COMPARE(filter->directory(), path("lib/known/sub"));
    QVERIFY(notes->toPlainText().isEmpty());

    // On the window itself, whose handlers forward to the controller.
    filter->setDirectory(QString());
    // The filter was emptied just before, so the comparison at the end can't pass on the result of
    // the first drop.
    QDragEnterEvent windowEnter(QPoint(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    m_controller->dragEnterEvent(&windowEnter);
    QVERIFY(windowEnter.isAccepted());
    QDropEvent windowDrop(QPointF(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    m_controller->dropEvent(&windowDrop);
    QTRY_COMPARE(filter->directory(), path("lib/known/sub"));
}

QTEST_MAIN(TestDropController)
#include "tst_dropcontroller.moc"
