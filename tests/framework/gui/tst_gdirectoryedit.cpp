/*
 * Checks which folder the chooser of GDirectoryEdit starts in, what it remembers, and how the
 * edit's text, its signal and a bound property follow each other. Dialogs are answered by a
 * callback that is registered before the edit opens its chooser. A chosen folder is stored under
 * "last_" plus the name of the bound property, so editors of equally named properties share it.
 * The settings live in a sandbox and the folders in a temporary tree; both last for the whole run,
 * and cleanup() removes the one key the tests write.
 */
#include "filenameholder.h"
#include "nextfiledialog.h"

#include "framework/core/gsettings.h"
#include "framework/gui/gdirectoryedit.h"
#include "tests/support/settingssandbox.h"
#include "tests/support/temporarytree.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Opens the chooser of the edit, answers with `choice` (empty: cancel) and
// returns the folder it started in.
QString runChooser(GDirectoryEdit &edit, const QString &choice)
{
    QString started;
    // Registered before triggerDialog(), which returns after the dialog has closed. For that
    // reason the callback may write to a local of this function.
    onNextDialog([&started, choice](QFileDialog *dialog) {
        // Read before the folder is changed below, otherwise the answer would be reported as the
        // start.
        started = dialog->directory().absolutePath();
        if (choice.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->setDirectory(choice);
        // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so the
        // file dialog's own version still runs.
        static_cast<QDialog *>(dialog)->accept();
    });
    edit.triggerDialog();
    return started;
}

} // namespace

class TestGDirectoryEdit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void chooserStartFolder_data();
    void chooserStartFolder();
    void choosingRemembersTheFolderPerProperty();
    void unboundEditorStoresNothing();
    void cancelChangesNothing();
    void setValueAnnouncesOnlyAChangeButAlwaysWrites();
    void typedFolderReachesTheProperty();

private:
    std::unique_ptr<SettingsSandbox> m_settings;
    TemporaryTree m_tree;
};

void TestGDirectoryEdit::initTestCase()
{
    m_settings = std::make_unique<SettingsSandbox>();
    // Real folders are needed, because the start folder depends on what exists. "designs/tulips"
    // is left out on purpose for the row about a missing folder.
    m_tree.folder(QStringLiteral("designs/roses")).folder(QStringLiteral("usb")).folder(QStringLiteral("last"));
}

void TestGDirectoryEdit::cleanup()
{
    // Runs after each data row too, so a remembered folder can't leak into the next one.
    GSettings().remove(QStringLiteral("last_path"));
}

void TestGDirectoryEdit::chooserStartFolder_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bound");
    QTest::addColumn<QString>("placeholder");
    QTest::addColumn<QString>("started");

    // The rows follow the order of preference: the typed folder, then the remembered one, then the
    // placeholder. Each row still offers the later choices that must lose.
    QTest::newRow("typed folder") << "designs/roses" << true << "usb" << "designs/roses";
    QTest::newRow("remembered folder of the bound property") << "" << true << "usb" << "last";
    // Without a property there is no name to look up, so the stored "last" folder is passed over.
    QTest::newRow("unbound: the placeholder folder") << "" << false << "usb" << "usb";
    QTest::newRow("missing placeholder folder: its parent") << "" << false << "designs/tulips" << "designs";
}

void TestGDirectoryEdit::chooserStartFolder()
{
    QFETCH(QString, text);
    QFETCH(bool, bound);
    QFETCH(QString, placeholder);
    QFETCH(QString, started);

    // Stored in the unbound rows as well, to show that they ignore it.
    GSettings().setValue(QStringLiteral("last_path"), m_tree.path(QStringLiteral("last")));
    FileNameHolder holder;
    GDirectoryEdit edit(nullptr);
    if (bound)
        edit.bindProperty(&holder, "path", true);
    edit.setPlaceholderText(m_tree.path(placeholder));
    // A typed path is relative to the process's current folder.
    QDir::setCurrent(m_tree.root());
    edit.setValue(GFileName(text));

    // The chooser is cancelled, since just its start folder matters here.
    QCOMPARE(runChooser(edit, QString()), m_tree.path(started));
}

void TestGDirectoryEdit::choosingRemembersTheFolderPerProperty()
{
    FileNameHolder holder;
    GDirectoryEdit edit(nullptr);
    edit.bindProperty(&holder, "path", false);
    QSignalSpy changed(&edit, &GAbstractFilePathEdit::valueChanged);

    runChooser(edit, m_tree.path(QStringLiteral("usb")));
    QCOMPARE(edit.value(), m_tree.path(QStringLiteral("usb")));
    QCOMPARE(holder.path(), GFileName(m_tree.path(QStringLiteral("usb"))));
    // The number of signals is left open, as the edit may announce a value more than once while
    // taking it over.
    QVERIFY(!changed.isEmpty());
    QCOMPARE(GSettings().value(QStringLiteral("last_path")).toString(), m_tree.path(QStringLiteral("usb")));

    // Another editor of a property of that name starts there.
    FileNameHolder other;
    GDirectoryEdit second(nullptr);
    second.bindProperty(&other, "path", true);
    // The second edit has a holder of its own and no text, so the stored setting is its one link
    // to the first.
    QCOMPARE(runChooser(second, QString()), m_tree.path(QStringLiteral("usb")));
}

void TestGDirectoryEdit::unboundEditorStoresNothing()
{
    GDirectoryEdit edit(nullptr);
    runChooser(edit, m_tree.path(QStringLiteral("usb")));
    QCOMPARE(edit.value(), m_tree.path(QStringLiteral("usb")));
    // "last_" is the key that would result from an empty property name.
    QVERIFY(!GSettings().contains(QStringLiteral("last_")));
    QVERIFY(!GSettings().contains(QStringLiteral("last_path")));
}

void TestGDirectoryEdit::cancelChangesNothing()
{
    FileNameHolder holder;
    holder.setPath(GFileName(m_tree.path(QStringLiteral("designs"))));
    GDirectoryEdit edit(nullptr);
    edit.bindProperty(&holder, "path", false);
    // Binding may write, so counting starts after it.
    holder.writes = 0;

    runChooser(edit, QString());
    QCOMPARE(edit.value(), m_tree.path(QStringLiteral("designs")));
    QCOMPARE(holder.writes, 0);
    QVERIFY(!GSettings().contains(QStringLiteral("last_path")));
}

void TestGDirectoryEdit::setValueAnnouncesOnlyAChangeButAlwaysWrites()
{
    FileNameHolder holder;
    GDirectoryEdit edit(nullptr);
    edit.bindProperty(&holder, "path", true);
    QSignalSpy changed(&edit, &GAbstractFilePathEdit::valueChanged);

    // Once through the typed-text path while the text is set, once by setValue.
    edit.setValue(GFileName(QStringLiteral("/designs")));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.last()[0].value<GFileName>(), GFileName(QStringLiteral("/designs")));
    QCOMPARE(holder.path(), GFileName(QStringLiteral("/designs")));
    QCOMPARE(holder.writes, 2);

    changed.clear();
    const int writes = holder.writes;
    edit.setValue(GFileName(QStringLiteral("/designs")));
    QCOMPARE(changed.count(), 0);
    // Setting the same folder again is silent but still writes once, so a setter with side effects
    // runs each time.
    QCOMPARE(holder.writes, writes + 1);
}

void TestGDirectoryEdit::typedFolderReachesTheProperty()
{
    FileNameHolder holder;
    GDirectoryEdit edit(nullptr);
    edit.bindProperty(&holder, "path", false);
    QSignalSpy changed(&edit, &GAbstractFilePathEdit::valueChanged);

    auto *line = edit.findChild<QLineEdit *>();
    // Four keys mean up to four writes and signals, from "/" to "/usb"; the checks look at the
    // final ones.
    QTest::keyClicks(line, QStringLiteral("/usb"));
    QCOMPARE(holder.path(), GFileName(QStringLiteral("/usb")));
    QCOMPARE(changed.last()[0].value<GFileName>(), GFileName(QStringLiteral("/usb")));

    // A change of the property is shown.
    holder.setPath(GFileName(QStringLiteral("/cards")));
    QCOMPARE(edit.value(), QStringLiteral("/cards"));
}

QTEST_MAIN(TestGDirectoryEdit)
#include "tst_gdirectoryedit.moc"
