/*
 * Exercises DesktopInteraction along its two paths. Revealing sorts the paths into folders to open
 * and groups to select, hands each group to the installed file manager and falls back to starting
 * the program explorer. Opening in an editor asks the installed associations for a program by
 * suffix and falls back to the default application. Doubles for both interfaces record the calls,
 * while OpenedUrls and RecordingProgram observe what is opened or started. The tests share one
 * tree and a changed PATH, both set up by initTestCase(), which Qt Test runs first.
 */
#include "framework/core/desktopinteraction.h"
#include "platform/fileassociations.h"
#include "platform/filemanager.h"
#include "tests/support/openedurls.h"
#include "tests/support/recordingprogram.h"
#include "tests/support/temporarytree.h"

#include <QtTest>

namespace {

// Records what the file manager was asked to show, and answers as told.
struct RecordingFileManager : Platform::FileManager
{
    struct Call
    {
        QString folder;
        QStringList paths;
    };
    // One entry for each request in the order of arrival, including those answered with false.
    QList<Call> calls;
    bool succeeds = true;

    // The double is installed for exactly its own lifetime. The destructor installs nullptr and
    // not the previous manager, so two of these must not overlap: the first to go would uninstall
    // the other.
    RecordingFileManager() { Platform::setFileManager(this); }
    ~RecordingFileManager() override { Platform::setFileManager(nullptr); }
    bool showItems(const QString &folder, const QStringList &paths) override
    {
        calls.append({folder, paths});
        return succeeds;
    }
};

// Answers every suffix with the same executable and notes which suffixes were asked for. It is
// installed from constructor to destructor and must not overlap with another one, since the
// destructor resets to nullptr.
struct GivenAssociations : Platform::FileAssociations
{
    QString executable;
    QStringList askedSuffixes;

    GivenAssociations() { Platform::setFileAssociations(this); }
    ~GivenAssociations() override { Platform::setFileAssociations(nullptr); }
    QString executableForSuffix(const QString &suffix) override
    {
        askedSuffixes.append(suffix);
        return executable;
    }
};

} // namespace

class TestDesktopInteraction : public QObject
{
    Q_OBJECT

private:
    QString at(const QString &relative) const { return m_tree.path(relative); }
    // Keeps the order and number of the entries, so expected lists can be compared with results
    // element by element.
    QStringList atAll(const QStringList &relatives) const
    {
        QStringList paths;
        for (const QString &relative : relatives)
            paths.append(at(relative));
        return paths;
    }

    // Shared by all tests and filled once. The names with "gone" and the folder "nowhere" are
    // never created in it; they play the deleted files.
    TemporaryTree m_tree;
    QString m_programs;

private Q_SLOTS:
    void initTestCase();
    void planReveal_data();
    void planReveal();
    void revealSelectsEachFolderGroup();
    void revealOpensFolderOfDeletedFile();
    void failedGroupStartsExplorerWithFirstPathOnly();
    void emptyRevealDoesNothing();
    void revealReturnsWhatNothingCouldShow();
    void editorCommand_data();
    void editorCommand();
    void editorSuffix_data();
    void editorSuffix();
    void openInEditorStartsTheMatchingEditor();
    void openInEditorWithoutLineUsesDefaultApplication();
    void openInEditorWithUnknownEditorUsesDefaultApplication();
};

void TestDesktopInteraction::initTestCase()
{
    m_tree.file(QStringLiteral("d/a.pes")).file(QStringLiteral("d/b.pes")).file(QStringLiteral("d/x.pes"));
    m_tree.file(QStringLiteral("e/c.pes")).folder(QStringLiteral("programs"));
    m_programs = at(QStringLiteral("programs"));
    // Put in front of the old PATH, so that a recording program in this folder is found before an
    // installed one of the same name. Started programs are looked up in this process's
    // environment, so this has to happen before any test starts one.
    qputenv("PATH", QFile::encodeName(m_programs) + ":" + qgetenv("PATH"));
}

void TestDesktopInteraction::planReveal_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QStringList>("foldersToOpen");
    QTest::addColumn<QStringList>("groups"); // "folder: path path"

    QTest::newRow("existing files grouped by folder")
        << QStringList{"d/a.pes", "d/b.pes", "e/c.pes"} << QStringList{} << QStringList{"d: d/a.pes d/b.pes", "e: e/c.pes"};
    QTest::newRow("groups in order of first path, paths in input order")
        << QStringList{"e/c.pes", "d/b.pes", "d/a.pes"} << QStringList{} << QStringList{"e: e/c.pes", "d: d/b.pes d/a.pes"};
    QTest::newRow("deleted file opens its folder") << QStringList{"d/gone.pes"} << QStringList{"d"} << QStringList{};
    QTest::newRow("deleted file of a missing folder is ignored")
        << QStringList{"nowhere/gone.pes"} << QStringList{} << QStringList{};
    // The order is that of first mention: e comes from gone1, d from gone, and gone2 adds nothing
    // because e is already noted.
    QTest::newRow("folder of deleted files noted once")
        << QStringList{"e/gone1.pes", "d/gone.pes", "e/gone2.pes"} << QStringList{"e", "d"} << QStringList{};
    // Selecting d/a.pes shows d already, so d/gone.pes adds no folder to open, even though it
    // comes first in the input.
    QTest::newRow("folder with an existing file is not opened separately")
        << QStringList{"d/gone.pes", "d/a.pes"} << QStringList{} << QStringList{"d: d/a.pes"};
    QTest::newRow("nothing to reveal") << QStringList{} << QStringList{} << QStringList{};
}

void TestDesktopInteraction::planReveal()
{
    QFETCH(QStringList, paths);
    QFETCH(QStringList, foldersToOpen);
    QFETCH(QStringList, groups);

    const DesktopInteraction::RevealPlan plan = DesktopInteraction::planReveal(atAll(paths));
    QCOMPARE(plan.foldersToOpen, atAll(foldersToOpen));
    QStringList actualGroups;
    for (const DesktopInteraction::RevealGroup &group : plan.groups) {
        // Writes the group in the notation of the data rows: folder d with a.pes and b.pes becomes
        // "d: d/a.pes d/b.pes". Relative paths are needed because the rows cannot know where the
        // temporary tree lies.
        QString text = QDir(m_tree.root()).relativeFilePath(group.folder) + QLatin1Char(':');
        for (const QString &path : group.paths)
            text += QLatin1Char(' ') + QDir(m_tree.root()).relativeFilePath(path);
        actualGroups.append(text);
    }
    QCOMPARE(actualGroups, groups);
}

void TestDesktopInteraction::revealSelectsEachFolderGroup()
{
    RecordingFileManager fileManager;
    OpenedUrls opened;
    // e/c.pes stands between two files of d, so two calls come out only if paths are grouped
    // across the whole list and not just between neighbours. d/gone.pes vanishes, because d has a
    // group of its own.
    DesktopInteraction::revealInExplorer(nullptr, atAll({"d/a.pes", "e/c.pes", "d/b.pes", "d/gone.pes"}));

    QCOMPARE(fileManager.calls.size(), 2);
    QCOMPARE(fileManager.calls[0].folder, at("d"));
    QCOMPARE(fileManager.calls[0].paths, atAll({"d/a.pes", "d/b.pes"}));
    QCOMPARE(fileManager.calls[1].folder, at("e"));
    QCOMPARE(fileManager.calls[1].paths, atAll({"e/c.pes"}));
    QCOMPARE(opened.paths, QStringList());
}

void TestDesktopInteraction::revealOpensFolderOfDeletedFile()
{
    RecordingFileManager fileManager;
    OpenedUrls opened;
    DesktopInteraction::revealFileInExplorer(nullptr, at("e/gone.pes"));
    DesktopInteraction::revealFileInExplorer(nullptr, at("nowhere/gone.pes"));

    // One entry after two calls: e still exists and is opened, while "nowhere" does not and is
    // passed over silently.
    QCOMPARE(opened.paths, QStringList{at("e")});
    QCOMPARE(fileManager.calls.size(), 0);
}

void TestDesktopInteraction::failedGroupStartsExplorerWithFirstPathOnly()
{
    RecordingFileManager fileManager;
    fileManager.succeeds = false;
    // Created in the folder that initTestCase() put at the front of PATH, so that starting
    // "explorer" reaches this recorder.
    RecordingProgram explorer(m_programs, QStringLiteral("explorer"));
    DesktopInteraction::revealInExplorer(nullptr, atAll({"d/b.pes", "d/a.pes", "d/x.pes"}));

    QCOMPARE(fileManager.calls.size(), 1);
    const std::optional<QStringList> arguments = explorer.waitForArguments();
    // The arguments come as an optional. QVERIFY leaves the test if it is empty, so the
    // dereference below is reached only with a value.
    QVERIFY(arguments);
    // The first path in input order, not by name: b.pes was given before a.pes. The other two
    // paths are not passed on.
    QCOMPARE(*arguments, (QStringList{"/select,", at("d/b.pes")}));
}

void TestDesktopInteraction::emptyRevealDoesNothing()
{
    RecordingFileManager fileManager;
    OpenedUrls opened;
    DesktopInteraction::revealInExplorer(nullptr, {});
    QCOMPARE(fileManager.calls.size(), 0);
    QCOMPARE(opened.paths.size(), 0);
}

void TestDesktopInteraction::revealReturnsWhatNothingCouldShow()
{
    OpenedUrls opened;
    {
        // The block makes this manager go before the next one is created. If it went later, its
        // destructor would uninstall the second one.
        RecordingFileManager fileManager;
        // An empty result means nothing stayed unshown; opening the folder e counts as having
        // shown e/gone.pes.
        QCOMPARE(DesktopInteraction::revealInExplorer(nullptr, atAll({"d/a.pes", "e/gone.pes"})), QStringList());
    }
    // No file manager and no program to fall back on: the caller learns which
    // paths stayed unshown. The folder of the vanished design still opened.
    QFile::remove(m_programs + QStringLiteral("/explorer"));
    RecordingFileManager fileManager;
    fileManager.succeeds = false;
    // The first part has already opened e. Without clearing, the final comparison would see it
    // twice.
    opened.paths.clear();
    QCOMPARE(DesktopInteraction::revealInExplorer(nullptr, atAll({"d/a.pes", "e/gone.pes", "d/b.pes"})),
             atAll({"d/a.pes", "d/b.pes"}));
    QCOMPARE(opened.paths, QStringList{at("e")});
}

void TestDesktopInteraction::editorCommand_data()
{
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments"); // empty program: no command

    const QString code = QStringLiteral("C:\\Program Files\\Microsoft VS Code\\Code.exe");
    QTest::newRow("Visual Studio Code") << code << code << QStringList{"-g", "C:/site/index.HTML:12"};
    QTest::newRow("Code.exe in any case") << "C:\\x\\CODE.EXE" << "C:\\x\\CODE.EXE" << QStringList{"-g", "C:/site/index.HTML:12"};
    QTest::newRow("PhpStorm") << "C:\\JetBrains\\bin\\PhpStorm64.exe" << "C:\\JetBrains\\bin\\PhpStorm64.exe"
                              << QStringList{"--line", "12", "C:/site/index.HTML"};
    QTest::newRow("WebStorm") << "C:\\jb\\BIN\\webstorm.exe" << "C:\\jb\\BIN\\webstorm.exe"
                              << QStringList{"--line", "12", "C:/site/index.HTML"};
    QTest::newRow("Notepad++") << "C:\\npp\\Notepad++.exe" << "C:\\npp\\Notepad++.exe"
                               << QStringList{"C:/site/index.HTML", "-n12"};
    // The program to start is not the associated one: the file name is replaced by subl.exe while
    // the folder C:\Sublime stays.
    QTest::newRow("Sublime Text goes through subl") << "C:\\Sublime\\sublime_text.exe" << "C:\\Sublime\\subl.exe"
                                                    << QStringList{"C:/site/index.HTML:12"};
    // Unlike Code.exe, which the row with CODE.EXE finds in any case, a different case here yields
    // no command.
    QTest::newRow("Sublime Text matched in its own case only") << "C:\\Sublime\\Sublime_Text.exe" << "" << QStringList{};
    // The name has to follow a folder separator; the bare name is not recognized.
    QTest::newRow("Code.exe without a folder before it") << "Code.exe" << "" << QStringList{};
    QTest::newRow("unknown editor") << "C:\\Windows\\notepad.exe" << "" << QStringList{};
    QTest::newRow("no associated program") << "" << "" << QStringList{};
}

void TestDesktopInteraction::editorCommand()
{
    QFETCH(QString, executable);
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);

    const auto command = DesktopInteraction::editorCommand(executable, QStringLiteral("C:/site/index.HTML"), 12);
    // An empty program in the row stands for an empty optional. The arguments of such rows are
    // never compared, as there is no command to take them from.
    QCOMPARE(bool(command), !program.isEmpty());
    if (command) {
        QCOMPARE(command->program, program);
        QCOMPARE(command->arguments, arguments);
    }
}

void TestDesktopInteraction::editorSuffix_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("suffix");
    // Web pages are looked up by the suffix js instead of their own, and HTML in capitals counts
    // as html.
    QTest::newRow("web page in upper case") << "C:/site/index.HTML" << "js";
    QTest::newRow("htm") << "/a/b.htm" << "js";
    QTest::newRow("xhtml") << "/a/b.xhtml" << "js";
    QTest::newRow("other suffix in lower case") << "/a/b.CPP" << "cpp";
    QTest::newRow("no suffix") << "/a/README" << "";
}

void TestDesktopInteraction::editorSuffix()
{
    QFETCH(QString, path);
    QFETCH(QString, suffix);
    QCOMPARE(DesktopInteraction::editorSuffix(path), suffix);
}

void TestDesktopInteraction::openInEditorStartsTheMatchingEditor()
{
    GivenAssociations associations;
    OpenedUrls opened;
    // On a Unix file system the backslash is an ordinary character, so this is one file directly
    // in the programs folder. Its path still ends in "\Code.exe", which gives the editor match the
    // separator it needs.
    RecordingProgram editor(m_programs, QStringLiteral("vscode\\Code.exe"));
    associations.executable = editor.path();

    QString used;
    // initTestCase() does not create d/index.HTML; the editor is expected to be started for it all
    // the same.
    QVERIFY(DesktopInteraction::openInEditor(at("d/index.HTML"), 12, &used));
    QCOMPARE(associations.askedSuffixes, QStringList{"js"});
    QCOMPARE(used, editor.path());
    const std::optional<QStringList> arguments = editor.waitForArguments();
    QVERIFY(arguments);
    QCOMPARE(*arguments, (QStringList{"-g", at("d/index.HTML") + ":12"}));
    QCOMPARE(opened.paths.size(), 0);
}

void TestDesktopInteraction::openInEditorWithoutLineUsesDefaultApplication()
{
    GivenAssociations associations;
    associations.executable = QStringLiteral("C:\\vscode\\Code.exe");
    OpenedUrls opened;

    // A preset value, so that any write to it would show.
    QString used = QStringLiteral("untouched");
    // With -1 for the line, the associations are not even asked, although they would name a known
    // editor. The default application opens the file and the name of the used program is left
    // alone.
    QVERIFY(DesktopInteraction::openInEditor(at("d/a.pes"), -1, &used));
    QCOMPARE(opened.paths, QStringList{at("d/a.pes")});
    QCOMPARE(used, "untouched");
    QCOMPARE(associations.askedSuffixes.size(), 0);
}

void TestDesktopInteraction::openInEditorWithUnknownEditorUsesDefaultApplication()
{
    GivenAssociations associations;
    // An executable that matches none of the known editors, so no command line with a line number
    // can be built for it.
    associations.executable = QStringLiteral("/usr/bin/gedit");
    OpenedUrls opened;

    QString used;
    QVERIFY(DesktopInteraction::openInEditor(at("d/a.pes"), 3, &used));
    QCOMPARE(opened.paths, QStringList{at("d/a.pes")});
    // With a line given, the fallback does report itself, in contrast to the call with -1, which
    // leaves the string as it was.
    QCOMPARE(used, "default");
}

QTEST_MAIN(TestDesktopInteraction)
#include "tst_desktopinteraction.moc"
