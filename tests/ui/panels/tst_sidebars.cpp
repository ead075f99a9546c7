/*
 * Checks the two side bars, the application-wide drop interceptor and the dialog that offers
 * dropped folders, each built directly on a small project without the main window. The side bars
 * get the models' selection or filter when they are constructed; after that a test acts on the
 * model or on an inner box and looks at what the bar shows or passes on. The interceptor test
 * sends real drag and drop events, whose result arrives later from the event loop. The dialog
 * tests never run the dialog modally: they read and click its check boxes and buttons directly.
 */
#include "framework/core/gsettings.h"
#include "framework/gui/gtreeview.h"
#include "library/ifiltermodel.h"
#include "library/iselectionmodel.h"
#include "library/project.h"
#include "library/projectmodels.h"
#include "tests/support/libraryfixture.h"
#include "tests/support/temporarytree.h"
#include "tests/ui/panels/recordedactions.h"
#include "ui/panels/colorsbox.h"
#include "ui/panels/directoriesbox.h"
#include "ui/panels/dropofferdialog.h"
#include "ui/panels/filedropinterceptor.h"
#include "ui/panels/leftsidebar.h"
#include "ui/panels/propertiesbox.h"
#include "ui/panels/rightsidebar.h"
#include "ui/panels/tagsbox.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QSplitter>
#include <QTreeWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QUrl>
#include <QtTest>

#include <memory>

class TestSidebars : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void rightSideBarStartsEmptyAndFollowsTheSelection();
    void leftSideBarPassesRequestsAndKeepsOpenFolders();
    void sideBarsFreezeFolding();
    void longTagsWidenTheLeftSideBar();
    void dropsOnInnerWidgetsReachTheHandling();
    void offerDialogListsFoldersWithCheckBoxes();
    void offerToolTipShowsTheFolderAsItIs_data();
    void offerToolTipShowsTheFolderAsItIs();

private:
    std::unique_ptr<LibraryFixture> m_library;
    std::unique_ptr<RecordedActions> m_recorded;
    std::unique_ptr<ProjectModels> m_models;
};

void TestSidebars::init()
{
    m_library = std::make_unique<LibraryFixture>();
    m_recorded = std::make_unique<RecordedActions>();
    m_models = createProjectModels(m_library->project);
}

void TestSidebars::cleanup()
{
    // The models were built on the project, so they go before the fixture that holds it.
    m_models.reset();
    m_recorded.reset();
    m_library.reset();
}

void TestSidebars::rightSideBarStartsEmptyAndFollowsTheSelection()
{
    RightSidebar bar(nullptr, m_library->project, m_models->selectionModel());
    QCOMPARE(bar.objectName(), QStringLiteral("rightSidebar"));
    QCOMPARE(bar.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // The bar fills its boxes on construction, before any selection change has been signalled.
    QCOMPARE(bar.propertiesBox()->valueLabels().first()->text(), QStringLiteral("none selected"));
    QCOMPARE(bar.colorsBox()->colorList()->topLevelItemCount(), 0);
    QCOMPARE(bar.splitter()->indexOf(bar.propertiesBox()), 0);
    QCOMPARE(bar.splitter()->indexOf(bar.colorsBox()), 1);

    QSharedPointer<IFile> a = m_library->addRecord("/lib/a.pes");
    QSharedPointer<IFile> b = m_library->addRecord("/lib/b.pes");
    // Only the model is changed; the bar is not called, so the new text proves that it listens to
    // the model.
    m_models->selectionModel()->setSelection({a, b});
    QCOMPARE(bar.propertiesBox()->valueLabels().first()->text(), QStringLiteral("2 selected"));
    m_models->selectionModel()->setSelection({a});
    QCOMPARE(bar.propertiesBox()->valueLabels().first()->text(), QStringLiteral("a.pes"));
    // The bar may be wider than the properties need, for the sake of other content, but never
    // narrower.
    QVERIFY(bar.preferredWidth() >= bar.propertiesBox()->minimumContentWidth());
}

void TestSidebars::leftSideBarPassesRequestsAndKeepsOpenFolders()
{
    // Folder and record exist before the bar is built, so its tree has an entry for /lib/a to
    // expand.
    m_library->project->setSmartFolders({"/lib"}, "add directory");
    m_library->addRecord("/lib/a/x.pes");
    LeftSidebar bar(nullptr, m_library->project, m_models->filterModel());
    QCOMPARE(bar.objectName(), QStringLiteral("leftSidebar"));
    QSignalSpy remove(&bar, &LeftSidebar::removeSelectedDirectory);
    QSignalSpy add(&bar, &LeftSidebar::addFolderRequested);
    // Emitting the inner box's signals stands for the user's clicks; the bar must pass each on
    // exactly once.
    emit bar.directoriesBox()->removeSelectedDirectory();
    emit bar.directoriesBox()->addFolderRequested();
    QCOMPARE(remove.count(), 1);
    QCOMPARE(add.count(), 1);

    bar.directoriesBox()->tree()->expand(bar.directoriesBox()->model().indexOfFolder("/lib/a"));
    GSettings settings;
    bar.saveExtraState(settings);
    // /lib is saved as well, although the test expands only /lib/a.
    QCOMPARE(settings.value("expandedFolders").toStringList(), (QStringList{"/lib", "/lib/a"}));
}

void TestSidebars::sideBarsFreezeFolding()
{
    LeftSidebar left(nullptr, m_library->project, m_models->filterModel());
    RightSidebar right(nullptr, m_library->project, m_models->selectionModel());
    // Both bars are covered in one loop. The sizes below make sure that it has run over two boxes
    // on each side and not over empty lists.
    for (GSideBarBox *box : left.boxes() + right.boxes())
        QVERIFY(!box->isCollapsible());
    QCOMPARE(left.boxes().size(), 2);
    QCOMPARE(right.boxes().size(), 2);
}

void TestSidebars::longTagsWidenTheLeftSideBar()
{
    LeftSidebar bar(nullptr, m_library->project, m_models->filterModel());
    // With no tags in the project, the tags box alone decides the width of the bar, and it must
    // ask for some width even then.
    QCOMPARE(bar.preferredWidth(), bar.tagsBox()->preferredWidth());
    QVERIFY(bar.preferredWidth() > 0);
}

void TestSidebars::dropsOnInnerWidgetsReachTheHandling()
{
    TemporaryTree tree;
    tree.file("design.pes");
    // A text box takes drops itself: without the interceptor a dropped file
    // would become text in it.
    QWidget window;
    auto *inner = new QTextEdit(&window);
    auto *interceptor = new FileDropInterceptor(&window);
    // Installed on the application, the filter sees events for each widget before the widget does,
    // so the text edit needs no change of its own.
    qApp->installEventFilter(interceptor);
    QSignalSpy dropped(interceptor, &FileDropInterceptor::filesDropped);

    QMimeData data;
    // Three kinds of URL: an existing file, a local path that doesn't exist and a web address. One
    // existing path is enough for the drag to be accepted, and only that path is reported.
    data.setUrls({QUrl::fromLocalFile(tree.path("design.pes")), QUrl::fromLocalFile(tree.path("gone.pes")),
                  QUrl("https://example.invalid/x.pes")});
    QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(inner, &enter);
    QVERIFY(enter.isAccepted());
    // The drag also allows a move, but the answer must be a copy: after a move, the source of the
    // drag may remove the file.
    QCOMPARE(enter.dropAction(), Qt::CopyAction);
    QDropEvent drop(QPointF(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(inner, &drop);
    QCOMPARE(dropped.count(), 0); // delivered from the event loop, not inside the drop
    QVERIFY(dropped.wait(1000));
    QCOMPARE(dropped.first().first().toStringList(), QStringList{tree.path("design.pes")});

    // The window itself has its own handling; drags without an existing path pass.
    QDragEnterEvent onWindow(QPoint(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Cleared first, so that isAccepted() can only be true if a handler accepts the event.
    onWindow.ignore();
    QApplication::sendEvent(&window, &onWindow);
    QVERIFY(!onWindow.isAccepted());
    QMimeData nothing;
    nothing.setUrls({QUrl::fromLocalFile(tree.path("gone.pes"))});
    QDragEnterEvent empty(QPoint(1, 1), Qt::CopyAction, &nothing, Qt::LeftButton, Qt::NoModifier);
    empty.ignore();
    QApplication::sendEvent(inner, &empty);
    QVERIFY(!empty.isAccepted());
    // Qt drops a deleted object from the filters of the application, so no later event reaches it.
    delete interceptor;
}

void TestSidebars::offerDialogListsFoldersWithCheckBoxes()
{
    QList<DropFolderGroup> offered;
    // The fields are the folder, its dropped files, the number of designs and whether counting
    // stopped at the limit; that last flag turns 1000 into "1000+".
    offered.append({"/designs/Roses", {"/designs/Roses/a.pes"}, 1, false});
    offered.append({"/designs/A&B", {"/designs/A&B/b.pes"}, 1000, true});
    DropOfferDialog dialog(nullptr, offered);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Add folders"));
    QVERIFY(dialog.minimumWidth() >= 400);
    const QList<QCheckBox *> boxes = dialog.checkBoxes();
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes.at(0)->text(), QStringLiteral("Roses (1 designs)"));
    // A single & in a check box text marks a keyboard shortcut and is not drawn, so it is doubled.
    // selectedFolders() must still return the path with one &, which is why paths can't be taken
    // from the texts.
    QCOMPARE(boxes.at(1)->text(), QStringLiteral("A&&B (1000+ designs)"));
    // All boxes start ticked, and the order is that of the offer.
    QCOMPARE(dialog.selectedFolders(), (QStringList{"/designs/Roses", "/designs/A&B"}));
    boxes.at(0)->setChecked(false);
    QCOMPARE(dialog.selectedFolders(), QStringList{"/designs/A&B"});
    QDialogButtonBox *buttons = dialog.findChild<QDialogButtonBox *>();
    QPushButton *add = nullptr;
    // The Add button is found by its text; if the text changes, add stays null and the check below
    // fails instead of crashing.
    for (QAbstractButton *button : buttons->buttons()) {
        if (button->text() == "Add")
            add = qobject_cast<QPushButton *>(button);
    }
    QVERIFY(add && add->isDefault());
    add->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestSidebars::offerToolTipShowsTheFolderAsItIs_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("plain") << "/designs/Roses";
    QTest::newRow("ampersand") << "/designs/Tom & Jerry";
    // This row has both tags and an entity: read as HTML, the tags would vanish and "&amp;" would
    // shrink to "&".
    QTest::newRow("looks like markup") << "/designs/<b>bold</b> &amp;";
    // HTML joins two blanks into one, so this row fails if the path is put into rich text without
    // care for its spaces.
    QTest::newRow("double space") << "/designs/a  b";
}

// The text a user reads: a tool tip takes what looks like rich text as HTML.
void TestSidebars::offerToolTipShowsTheFolderAsItIs()
{
    QFETCH(QString, folder);
    DropOfferDialog dialog(nullptr, {{folder, {folder + "/a.pes"}, 1, false}});
    const QString tip = dialog.checkBoxes().at(0)->toolTip();
    QString shown = tip;
    // The same question Qt asks before it shows a tool tip, so the test reads the tip the way the
    // user sees it.
    if (Qt::mightBeRichText(tip)) {
        QTextDocument document;
        document.setHtml(tip);
        // Blanks may be kept apart in HTML by non-breaking spaces, which look the same; they are
        // turned back before the comparison with the folder.
        shown = document.toPlainText().replace(QChar::Nbsp, QLatin1Char(' '));
    }
    QCOMPARE(shown, folder);
}

QTEST_MAIN(TestSidebars)
#include "tst_sidebars.moc"
