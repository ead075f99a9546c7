/*
 * Drives a file name edit together with the file dialog it opens, using folders made once for the
 * whole run and settings kept in a sandbox. The dialog tests prepare the edit, then call
 * runDialog, which hooks the next dialog, triggers it, records what it shows and either cancels it
 * or picks a file. The other tests go through a bound holder object or the inner line edit, and
 * check which names reach the property. The last_path setting is the state that could leak from
 * one test into another, so cleanup removes it.
 */
#include "filenameholder.h"
#include "nextfiledialog.h"

#include "framework/core/gsettings.h"
#include "framework/gui/gfilenameedit.h"
#include "tests/support/settingssandbox.h"
#include "tests/support/temporarytree.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// A snapshot of the dialog taken before any answer is given. The mode starts as AcceptOpen, so a
// comparison of the mode alone can't tell an open dialog from one that never appeared; the folder
// can, since it starts empty.
struct DialogSeen
{
    QString folder;
    QStringList selected;
    QStringList nameFilters;
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
};

// Opens the dialog of the edit, answers with `choice` (empty: cancel) and
// tells what the dialog showed.
DialogSeen runDialog(GFileNameEdit &edit, const QString &choice)
{
    DialogSeen seen;
    // The handler has to be registered before triggerDialog. It writes into the local `seen` by
    // reference, so the dialog must be finished by the time triggerDialog returns.
    onNextDialog([&seen, choice](QFileDialog *dialog) {
        // All of this is read before selectFile below, which would replace the selection and may
        // change the folder.
        seen.folder = dialog->directory().absolutePath();
        seen.selected = dialog->selectedFiles();
        seen.nameFilters = dialog->nameFilters();
        seen.mode = dialog->acceptMode();
        if (choice.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(choice);
        // QFileDialog declares accept() as protected, while in QDialog it is public. Calling
        // through the base class compiles and, as the function is virtual, still runs the file
        // dialog's own version.
        static_cast<QDialog *>(dialog)->accept();
    });
    edit.triggerDialog();
    return seen;
}

QList<GValidationState> refuseTxt(QObject *, QString text)
{
    // The comparison is case-sensitive: "notes.txt" is refused, while "notes.tx" and "notes.TXT"
    // pass. An empty list means there is no objection.
    if (text.endsWith(QLatin1String(".txt")))
        return GValidationState::errorList(QStringLiteral("not a design"));
    return {};
}

// A validator's owner for the file name edit.
class TxtRefuser
{
public:
    QList<GValidationState> check(QObject *source, QString text)
    {
        sources.append(source);
        return refuseTxt(source, text);
    }
    // One entry per validator call, in call order. The pointers are kept for comparison and are
    // not dereferenced here.
    QList<QObject *> sources;
};

} // namespace

class TestGFileNameEdit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void fileTypesAreOfferedByTheDialog_data();
    void fileTypesAreOfferedByTheDialog();
    void dialogStartPath_data();
    void dialogStartPath();
    void choosingStoresTheFilesFolder();
    void unboundEditorStoresNothing();
    void cleanPressedEmptiesTheProperty();
    void setValueWritesOnlyADifferentName();
    void typedNamesPassTheValidators();

private:
    std::unique_ptr<SettingsSandbox> m_settings;
    TemporaryTree m_tree;
};

void TestGFileNameEdit::initTestCase()
{
    // QtTest runs this before the first test function, so the sandbox exists before any test reads
    // or writes GSettings.
    m_settings = std::make_unique<SettingsSandbox>();
    // The data rows name these entries by relative path. "designs/tulip.pes" and the folder
    // "nowhere" are not created, because their rows need a missing file and a missing folder.
    m_tree.file(QStringLiteral("designs/rose.pes"))
        .folder(QStringLiteral("tools/Stitch.app"))
        .folder(QStringLiteral("tools/Stitch.APP"))
        .folder(QStringLiteral("default"))
        .folder(QStringLiteral("last"))
        .folder(QStringLiteral("out"));
}

void TestGFileNameEdit::cleanup()
{
    // Runs after each test function and also after each data row, so a folder remembered by one
    // row can't become the start folder of the next.
    GSettings().remove(QStringLiteral("last_path"));
}

void TestGFileNameEdit::fileTypesAreOfferedByTheDialog_data()
{
    // The first word of "how" picks the setter and the remaining words are its arguments, which
    // lets one test body serve both ways of setting the types.
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("matchAll");
    QTest::addColumn<QStringList>("suffixes");
    QTest::addColumn<QStringList>("filters");

    // Only the star is dropped from "*.pes", so the stored suffix is ".pes". With matchAll on, the
    // catch-all entry comes last.
    QTest::newRow("star filter keeps the dot")
        << "filter *.pes" << true << QStringList{".pes"} << QStringList{"Designs (*.pes)", "All files (*.*)"};
    // Just one leading star is removed, leaving "*.pes" as the suffix, while the dialog still
    // shows the pattern as it was given.
    QTest::newRow("double star keeps the second") << "filter **.pes" << false << QStringList{"*.pes"}
                                                  << QStringList{"Designs (**.pes)"};
    // With two extensions a combined entry comes first, followed by one entry for each extension
    // in the given order.
    QTest::newRow("extensions get a dot each")
        << "extensions pes dst" << true << QStringList{".pes", ".dst"}
        << QStringList{"All known types (*.pes *.dst)", "Designs (*.pes)", "Designs (*.dst)", "All files (*.*)"};
}

void TestGFileNameEdit::fileTypesAreOfferedByTheDialog()
{
    QFETCH(QString, how);
    QFETCH(bool, matchAll);
    QFETCH(QStringList, suffixes);
    QFETCH(QStringList, filters);

    GFileNameEdit edit(nullptr);
    edit.setDialogMode(GFileNameEdit::OpenDialog);
    // Earlier types are replaced.
    edit.setFileExtensions({QStringLiteral("jef")}, QStringLiteral("Old"));
    // "extensions pes dst" splits into three words, and mid(1) passes on "pes" and "dst".
    const QStringList words = how.split(QLatin1Char(' '));
    if (words[0] == QLatin1String("filter"))
        edit.setFileFilter(words[1], QStringLiteral("Designs"), matchAll);
    else
        edit.setFileExtensions(words.mid(1), QStringLiteral("Designs"), matchAll);

    QCOMPARE(edit.fileTypes().suffixes, suffixes);
    for (const QString &suffix : suffixes)
        QCOMPARE(edit.fileTypes().description(suffix), QStringLiteral("Designs"));
    // For the last row this asks about "rose.dst" and then "rose.DST". The second must be unknown,
    // so the ending is matched with its case.
    QVERIFY(edit.hasKnownExtension(QStringLiteral("rose") + suffixes.last()));
    QVERIFY(!edit.hasKnownExtension(QStringLiteral("rose") + suffixes.last().toUpper()));
    QCOMPARE(runDialog(edit, QString()).nameFilters, filters);
}

void TestGFileNameEdit::dialogStartPath_data()
{
    // All paths are relative to the temporary tree. An empty "selected" means that the selection
    // isn't compared for that row.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("suggested");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("selected");

    // The modes are held as int because a value streamed into a row must have exactly the type of
    // its column.
    const int save = GFileNameEdit::SaveDialog;
    const int open = GFileNameEdit::OpenDialog;
    QTest::newRow("existing file") << "designs/rose.pes" << open << "" << "designs" << "designs/rose.pes";
    QTest::newRow("missing file in an existing folder")
        << "designs/tulip.pes" << save << "" << "designs" << "designs/tulip.pes";
    // The remembered folder "last" exists in this row too, so the row also shows that a name in a
    // missing folder leads to the default directory and not to the remembered one.
    QTest::newRow("file in a missing folder: the default directory")
        << "nowhere/tulip.pes" << save << "" << "default" << "";
    QTest::newRow("bundle: the folder that holds it") << "tools/Stitch.app" << open << "" << "tools" << "";
    // Only the lower-case ending makes the entry count as a bundle. With ".APP" it is an ordinary
    // folder and the dialog opens inside it.
    QTest::newRow("capital bundle ending: the entry itself")
        << "tools/Stitch.APP" << open << "" << "tools/Stitch.APP" << "";
    QTest::newRow("save mode: the suggested name") << "" << save << "out/catalog.pdf" << "out" << "out/catalog.pdf";
    // With no name in the edit, the remembered folder wins over the default directory, which is
    // set in every row.
    QTest::newRow("open mode ignores the suggested name") << "" << open << "out/catalog.pdf" << "last" << "";
}

void TestGFileNameEdit::dialogStartPath()
{
    QFETCH(QString, text);
    QFETCH(int, mode);
    QFETCH(QString, suggested);
    QFETCH(QString, folder);
    QFETCH(QString, selected);

    // The key is "last_" followed by the name of the bound property, here "path". That is why the
    // edit is bound to a holder although the holder's value is not checked.
    GSettings().setValue(QStringLiteral("last_path"), m_tree.path(QStringLiteral("last")));
    FileNameHolder holder;
    GFileNameEdit edit(nullptr);
    edit.bindProperty(&holder, "path", true);
    edit.setDialogMode(mode);
    edit.setDefaultDirectory(m_tree.path(QStringLiteral("default")));
    // For an empty column the setter is not called at all, so the edit keeps its initial state
    // instead of receiving a path built from an empty name.
    if (!suggested.isEmpty())
        edit.setSuggestedSaveName(m_tree.path(suggested));
    if (!text.isEmpty())
        edit.setValue(m_tree.path(text));

    const DialogSeen seen = runDialog(edit, QString());
    QCOMPARE(seen.mode, mode == GFileNameEdit::SaveDialog ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    QCOMPARE(seen.folder, m_tree.path(folder));
    if (!selected.isEmpty())
        QCOMPARE(seen.selected, QStringList{m_tree.path(selected)});
}

// Follows one choice through all its effects: a single signal, the edit's value, the bound
// property, and the file's folder in the settings. The folder is stored without the file name, so
// "designs/rose.pes" leaves "designs".
void TestGFileNameEdit::choosingStoresTheFilesFolder()
{
    FileNameHolder holder;
    GFileNameEdit edit(nullptr);
    edit.bindProperty(&holder, "path", false);
    edit.setDialogMode(GFileNameEdit::OpenDialog);
    edit.setFileExtensions({QStringLiteral("pes")}, QStringLiteral("Designs"));
    QSignalSpy selected(&edit, &GFileNameEdit::fileSelected);

    const QString rose = m_tree.path(QStringLiteral("designs/rose.pes"));
    runDialog(edit, rose);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected[0][0].value<GFileName>(), GFileName(rose));
    QCOMPARE(edit.value(), rose);
    QCOMPARE(holder.path(), GFileName(rose));
    QCOMPARE(GSettings().value(QStringLiteral("last_path")).toString(), m_tree.path(QStringLiteral("designs")));
    QCOMPARE(edit.lastDirectory(), m_tree.path(QStringLiteral("designs")));
}

// Without a bound property there is no name to build a settings key from. The chosen file still
// becomes the value, but no folder is remembered, and the bare prefix "last_" must not be used as
// a key either.
void TestGFileNameEdit::unboundEditorStoresNothing()
{
    GFileNameEdit edit(nullptr);
    edit.setDialogMode(GFileNameEdit::OpenDialog);
    QVERIFY(edit.propertyName().isEmpty());
    runDialog(edit, m_tree.path(QStringLiteral("designs/rose.pes")));
    QCOMPARE(edit.value(), m_tree.path(QStringLiteral("designs/rose.pes")));
    QVERIFY(edit.lastDirectory().isEmpty());
    QVERIFY(!GSettings().contains(QStringLiteral("last_")));
}

void TestGFileNameEdit::cleanPressedEmptiesTheProperty()
{
    FileNameHolder holder;
    // Set before binding, so the first comparison shows that bindProperty takes over the value the
    // property already has.
    holder.setPath(GFileName(QStringLiteral("/designs/rose.pes")));
    GFileNameEdit edit(nullptr);
    edit.bindProperty(&holder, "path", false);
    QCOMPARE(edit.value(), QStringLiteral("/designs/rose.pes"));

    edit.cleanPressed();
    QCOMPARE(edit.value(), QString());
    QVERIFY(holder.path().isEmpty());
}

void TestGFileNameEdit::setValueWritesOnlyADifferentName()
{
    FileNameHolder holder;
    holder.setPath(GFileName(QStringLiteral("/designs/rose.pes")));
    GFileNameEdit edit(nullptr);
    edit.bindProperty(&holder, "path", false);
    // Reset after setPath and bindProperty, so that only writes caused by the setValue calls below
    // are counted.
    holder.writes = 0;

    edit.setValue(GFileName(QStringLiteral("/designs/rose.pes")));
    QCOMPARE(holder.writes, 0);
    edit.setValue(QStringLiteral("/designs/tulip.pes"));
    QCOMPARE(holder.path(), GFileName(QStringLiteral("/designs/tulip.pes")));
}

void TestGFileNameEdit::typedNamesPassTheValidators()
{
    FileNameHolder holder;
    GFileNameEdit edit(nullptr);
    edit.bindProperty(&holder, "path", true);
    TxtRefuser refuser;
    edit.addValidator(&refuser, &TxtRefuser::check);
    QSignalSpy changed(&edit, &GAbstractFilePathEdit::valueChanged);
    auto *line = edit.findChild<QLineEdit *>();

    // keyClicks sends one character at a time, so the validators and the property may see every
    // prefix from "r" on. The checks use last() to look at the state after the final key.
    QTest::keyClicks(line, QStringLiteral("rose.pes"));
    QCOMPARE(holder.path(), GFileName(QStringLiteral("rose.pes")));
    QCOMPARE(changed.last()[0].value<GFileName>(), GFileName(QStringLiteral("rose.pes")));
    // The validators see the file name edit as the source, not its line edit.
    QCOMPARE(refuser.sources.last(), &edit);

    line->clear();
    // The spy is emptied after the line, because clearing the line may itself announce a value.
    changed.clear();
    QTest::keyClicks(line, QStringLiteral("notes.txt"));
    // Prefixes such as "notes.tx" are not refused, so the property may well hold one of them. What
    // matters is that the complete name never arrives, neither in the property nor in a signal.
    QVERIFY(holder.path() != GFileName(QStringLiteral("notes.txt")));
    for (const QList<QVariant> &signal : std::as_const(changed))
        QVERIFY(signal[0].value<GFileName>() != GFileName(QStringLiteral("notes.txt")));

    // A name set directly bypasses them and reaches the property.
    edit.setValue(QStringLiteral("other.txt"));
    QCOMPARE(holder.path(), GFileName(QStringLiteral("other.txt")));
}

QTEST_MAIN(TestGFileNameEdit)
#include "tst_gfilenameedit.moc"
