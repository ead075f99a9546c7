/*
 * Drives a main window through its life with a document: naming settings, saving and restoring the
 * layout, asking before changes are lost, saving under a new name and placing menu actions.
 * PlanWindow replaces real file access with a record of save attempts and a switch that makes them
 * fail. Message boxes are answered by a recorder, while file dialogs are operated by a timer that
 * has to be queued before the call that opens them. Settings go to a sandbox shared by the tests,
 * so a test that needs a clean state removes the old keys first.
 */
#include "framework/core/gsettings.h"
#include "framework/gui/documenttype.h"
#include "framework/gui/gmainwindow.h"
#include "tests/support/recordingmessageboxes.h"
#include "tests/support/settingssandbox.h"

#include <QtTest>
#include <QFileDialog>
#include <QMenu>
#include <QSplitter>
#include <QTemporaryDir>

namespace {

// Document window without real files. Its central widget nests an unnamed splitter in a named one,
// so a test can tell which of the two has its sizes stored.
class PlanWindow : public GMainWindow
{
    Q_OBJECT

public:
    // QMetaObject can create an instance only through an invokable constructor, and initTestCase
    // registers the class by its meta-object.
    Q_INVOKABLE PlanWindow()
    {
        auto *outer = new QSplitter(this);
        outer->setObjectName(QStringLiteral("outer"));
        outer->addWidget(new QWidget);
        outer->addWidget(new QWidget);
        // Being created with outer as parent also makes this splitter a pane of outer, after the
        // two plain widgets.
        auto *unnamed = new QSplitter(outer);
        unnamed->addWidget(new QWidget);
        unnamed->addWidget(new QWidget);
        setCentralWidget(outer);
    }
    QSplitter *outer() const { return findChild<QSplitter *>(QStringLiteral("outer")); }
    // A null name matches any object name, so this finds the right splitter only while outer
    // contains no other.
    QSplitter *unnamed() const { return outer()->findChild<QSplitter *>(QString()); }

    bool loadFile(const QString &) override { return true; }
    // Records the path before looking at the outcome, so saved counts attempts, failed ones
    // included. The modified flag is cleared on success only.
    bool saveFile(const QString &path) override
    {
        saved.append(path);
        if (saveSucceeds)
            setWindowModified(false);
        return saveSucceeds;
    }

    QStringList saved;
    bool saveSucceeds = true;
};

// Runs the action on the file dialog that the next modal call opens.
void onNextDialog(std::function<void(QFileDialog *)> action)
{
    // The modal call blocks its caller, so the action is queued beforehand and runs in the
    // dialog's own event loop. An event loop running in between would fire it too early, and the
    // check for a file dialog would fail.
    QTimer::singleShot(0, [action] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        action(dialog);
    });
}

} // namespace

class TestGMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void settingsPrefix_data();
    void settingsPrefix();
    void geometryAndNamedSplittersSurviveARestart();
    void closingAsksBeforeChangesAreLost_data();
    void closingAsksBeforeChangesAreLost();
    void saveAsWritesWhereTheDialogSays();
    void applicationActionsAndPlacement();

private:
    // Lives as long as the test object, so what one window writes can still be there in a later
    // test.
    SettingsSandbox m_settings;
};

void TestGMainWindow::initTestCase()
{
    // Runs once before the first test. The suffix given here is the one
    // saveAsWritesWhereTheDialogSays expects on bare names.
    registerDocumentType(QStringLiteral("plan"), QStringLiteral("Plans"), QStringLiteral(".plan"), QString(), true,
                         false, true, PlanWindow::staticMetaObject);
}

void TestGMainWindow::settingsPrefix_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("prefix");
    // Only letters and digits remain: the colon, slashes, blank, hyphen and dot of the path drop
    // out, which leaves D, ab, cd and txt.
    QTest::newRow("blanks and signs") << QStringLiteral("D:/a b/c-d.txt") << QStringLiteral("Dabcdtxt");
    QTest::newRow("digits stay") << QStringLiteral("C:/Docs/Plan 1.txt") << QStringLiteral("CDocsPlan1txt");
    // Without a document there is no prefix, and the keys lie directly under windowSettings, as
    // the next test reads them.
    QTest::newRow("no document") << QString() << QString();
}

void TestGMainWindow::settingsPrefix()
{
    QFETCH(QString, path);
    QFETCH(QString, prefix);
    QCOMPARE(GMainWindow::settingsPrefix(path), prefix);
}

void TestGMainWindow::geometryAndNamedSplittersSurviveARestart()
{
    QList<int> outerSizes;
    {
        auto *window = new PlanWindow;
        // Becomes null when the window is deleted, which is how the test sees that closing also
        // destroys it.
        QPointer<PlanWindow> alive = window;
        // Hidden windows write nothing.
        window->saveWindowSettings(QString());
        QVERIFY(!GSettings().contains(QStringLiteral("windowSettings/geometry")));
        window->resize(640, 410);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->outer()->setSizes({100, 400});
        window->unnamed()->setSizes({10, 90});
        // The splitter fits the requested sizes to the space it has, so the later comparison uses
        // what it really made of 100 and 400.
        outerSizes = window->outer()->sizes();
        QVERIFY(window->close());
        // Deletion follows through the event loop after close has returned, hence the waiting
        // check.
        QTRY_VERIFY(!alive);
    }
    {
        // The splitter without a name is neither saved nor restored.
        GSettings settings;
        // The whole list of keys is compared, so an entry for the unnamed splitter under whatever
        // key would fail the test.
        settings.beginGroup(QStringLiteral("windowSettings"));
        QCOMPARE(settings.allKeys(), (QStringList{QStringLiteral("geometry"), QStringLiteral("outer"),
                                                  QStringLiteral("windowState")}));
    }

    // A second window plays the restarted program; it knows the layout only from the settings the
    // first one wrote when closing.
    auto *window = new PlanWindow;
    window->restoreWindowSettings(QString());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->size(), QSize(640, 410));
    QCOMPARE(window->outer()->sizes(), outerSizes);
    window->setWindowModified(false);
    window->close();
}

void TestGMainWindow::closingAsksBeforeChangesAreLost_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("saveSucceeds");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<int>("saves");
    QTest::newRow("save") << int(QMessageBox::Save) << true << true << 1;
    // The one attempt counts although it fails; the window then asks for another file name, and
    // cancelling that keeps it open.
    QTest::newRow("save fails, dialog cancelled") << int(QMessageBox::Save) << false << false << 1;
    QTest::newRow("discard") << int(QMessageBox::Discard) << true << true << 0;
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << true << false << 0;
}

void TestGMainWindow::closingAsksBeforeChangesAreLost()
{
    QFETCH(int, answer);
    QFETCH(bool, saveSucceeds);
    QFETCH(bool, closes);
    QFETCH(int, saves);
    QTemporaryDir folder;
    // Keys left by an earlier test would make the check for written geometry pass without a write.
    GSettings().remove(QStringLiteral("windowSettings"));
    auto *window = new PlanWindow;
    QPointer<PlanWindow> alive = window;
    window->saveSucceeds = saveSucceeds;
    window->setCurrentFile(folder.filePath(QStringLiteral("a.plan")));
    window->show();
    window->setWindowModified(true);
    RecordingMessageBoxes boxes(answer);
    // Only a failed save leads to the file dialog. The rejection must be queued before
    // closeWindow, which does not return while the dialog is open.
    if (!saveSucceeds)
        onNextDialog([](QFileDialog *dialog) { dialog->reject(); });

    QCOMPARE(window->closeWindow(), closes);
    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.shown().first().text, QStringLiteral("The document has been modified."));
    QCOMPARE(boxes.shown().first().buttons,
             QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    QCOMPARE(boxes.shown().first().defaultButton, QMessageBox::Save);
    QCOMPARE(window->saved.size(), saves);
    const QString prefix = GMainWindow::settingsPrefix(folder.filePath(QStringLiteral("a.plan")));
    // Geometry is written when the window closes and also when a save was tried, even a failed
    // one: that row gives false || 1 > 0, so the key must exist. After Cancel it is false || 0 >
    // 0, and no key may be there.
    QCOMPARE(GSettings().contains(QStringLiteral("windowSettings/%1/geometry").arg(prefix)), closes || saves > 0);
    if (closes) {
        QTRY_VERIFY(!alive);
    } else {
        QVERIFY(window->isVisible());
        // An unmodified window closes without asking, so the refused close can be cleaned up.
        window->setWindowModified(false);
        window->close();
        QTRY_VERIFY(!alive);
    }
}

void TestGMainWindow::saveAsWritesWhereTheDialogSays()
{
    QTemporaryDir folder;
    auto *window = new PlanWindow;
    QPointer<PlanWindow> alive = window;
    window->show();
    // Set so that the check for an unmodified window at the end proves that the successful save
    // cleared the flag.
    window->setWindowModified(true);

    // Without a file, save asks for a name; cancelling changes nothing.
    onNextDialog([](QFileDialog *dialog) { dialog->reject(); });
    window->save();
    QVERIFY(window->saved.isEmpty());
    QVERIFY(window->currentFileName().isEmpty());

    // A failed save asks again; the plans' suffix is added to a bare name.
    window->saveSucceeds = false;
    onNextDialog([&](QFileDialog *dialog) {
        dialog->selectFile(folder.filePath(QStringLiteral("first")));
        // QFileDialog makes accept protected, while QDialog's is public; the call is virtual, so
        // the file dialog's own version still runs.
        static_cast<QDialog *>(dialog)->accept();
        // Queued from inside the first dialog's handler. Once that returns, the dialog ends,
        // saving first.plan fails, and the second dialog opens, whose event loop runs this action.
        onNextDialog([&](QFileDialog *again) {
            window->saveSucceeds = true;
            again->selectFile(folder.filePath(QStringLiteral("plan")));
            static_cast<QDialog *>(again)->accept();
        });
    });
    window->saveAs();
    // Both attempts are listed in order. The name plan gets the suffix too, since it merely spells
    // the same word and has no dot.
    QCOMPARE(window->saved, (QStringList{folder.filePath(QStringLiteral("first.plan")),
                                         folder.filePath(QStringLiteral("plan.plan"))}));
    QCOMPARE(window->currentFileName(), folder.filePath(QStringLiteral("plan.plan")));
    QVERIFY(!window->isModified());
    window->close();
    QTRY_VERIFY(!alive);
}

void TestGMainWindow::applicationActionsAndPlacement()
{
    PlanWindow window;
    // The window lives on the stack and must not delete itself when closed.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    QMenu file;
    QMenu help;
    QAction *existing = help.addAction(QStringLiteral("Manual"));
    QAction newAction(QStringLiteral("New"));
    QAction quit(QStringLiteral("Quit"));
    quit.setMenuRole(QAction::QuitRole);
    QAction preferences(QStringLiteral("Preferences"));
    preferences.setMenuRole(QAction::PreferencesRole);
    QAction about(QStringLiteral("About"));
    about.setMenuRole(QAction::AboutRole);
    // The menu role decides the place, not the order in the list: Quit is passed second but ends
    // up last in the file menu, and About goes to the top of the help menu.
    window.insertApplicationActions(&file, &help, {&newAction, &quit, &preferences, &about});
    const QList<QAction *> fileActions = file.actions();
    QCOMPARE(fileActions.size(), 5);
    QVERIFY(fileActions.at(0)->isSeparator());
    QCOMPARE(fileActions.at(1), &newAction);
    QCOMPARE(fileActions.at(2), &preferences);
    QVERIFY(fileActions.at(3)->isSeparator());
    QCOMPARE(fileActions.at(4), &quit);
    QCOMPARE(help.actions(), (QList<QAction *>{&about, existing}));

    const QRect available = window.screen()->availableGeometry();
    // Larger than the screen on purpose: the size is cut to the available area less 20 each way,
    // so 1920 x 1040 would give 1900 x 1020, still centred.
    window.centerOnScreen(5000, 5000);
    QCOMPARE(window.geometry().size(), available.size() - QSize(20, 20));
    QCOMPARE(window.geometry().center(), available.center());
}

QTEST_MAIN(TestGMainWindow)
#include "tst_gmainwindow.moc"
