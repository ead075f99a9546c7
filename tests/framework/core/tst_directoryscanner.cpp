/*
 * Runs DirectoryScanner on small trees built on disk and compares what it finds as paths relative
 * to the tree's root. Many listing tests go through walked(), which runs scan() and
 * scanFilePaths() on the same tree, so a difference between the two walks fails them too. Others
 * cover progress steps, cancellation, folders that cannot be read in full, and the static
 * functions that list subfolders or look for one file. No tree is shared between tests, and
 * changes to permissions or the current folder are undone within the test that makes them.
 */
#include "framework/core/directoryscanner.h"
#include "tests/support/fileaccessrestriction.h"
#include "tests/support/recordinglogsink.h"
#include "tests/support/recordingprogresslistener.h"
#include "tests/support/temporarytree.h"

#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace {

// Expects the path as it is displayed; shortening a long one is left to the caller.
QString stepFor(const QString &shownPath)
{
    return QStringLiteral("Scanning directory '%1'").arg(shownPath);
}

// Paths below the tree's root, in the order given.
QStringList relativeTo(const TemporaryTree &tree, const QList<QFileInfo> &found)
{
    QStringList paths;
    for (const QFileInfo &info : found)
        paths.append(QDir(tree.root()).relativeFilePath(info.filePath()));
    return paths;
}

// The counterpart for walks that return plain paths. Neither overload resolves links, so a file
// reached through a link keeps the link's name in its path.
QStringList relativeTo(const TemporaryTree &tree, const QStringList &found)
{
    QStringList paths;
    for (const QString &path : found)
        paths.append(QDir(tree.root()).relativeFilePath(path));
    return paths;
}

// The files below the tree's root as scan() finds them, when scanFilePaths(),
// which walks the folders on its own, finds the same; else both, marked.
QStringList walked(const TemporaryTree &tree, const DirectoryScanner &scanner)
{
    const QStringList infos = relativeTo(tree, scanner.scan(tree.root()));
    const QStringList paths = relativeTo(tree, scanner.scanFilePaths(tree.root()));
    if (infos == paths)
        return infos;
    // The markers keep this list from equalling any expected one, so the comparison fails and
    // prints both results.
    return QStringList{QStringLiteral("scan:")} + infos + QStringList{QStringLiteral("scanFilePaths:")} + paths;
}

} // namespace

class TestDirectoryScanner : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scanOrderIsDepthFirstByCaseInsensitiveName();
    void filePatterns_data();
    void filePatterns();
    void excludedNamesAreExactAndCaseSensitive();
    void hiddenEntriesOnlyOnRequest();
    void progressTextPerFolder_data();
    void progressTextPerFolder();
    void oneProgressStepPerVisitedFolder();
    void cancellation_data();
    void cancellation();
    void scanFilePathsKeepTheGivenForm();
    void linksAreEnteredButLoopsEnd();
    void unlistableFoldersAreReported();
    void undecodableNamesAreReported();
    void deepTreeIsListedWhole();
    void filesAndSubfoldersOfOneFolder();
    void subfoldersRecursiveIsPreOrder();
    void subfoldersRecursiveEndsOnLinkLoop();
    void findFileRecursive_data();
    void findFileRecursive();
    void findFileRecursiveLogsWalkErrors();
    void findFileRecursiveThrowsForUntestableRoot();
};

void TestDirectoryScanner::scanOrderIsDepthFirstByCaseInsensitiveName()
{
    TemporaryTree tree;
    // The names are created out of order on purpose. Within a folder its files come first, then
    // its subfolders one after the other, so B/w.pes and B/y.pes precede B/x/deep.pes although x
    // sorts before y. Folding puts a before B and B before c.
    tree.file(QStringLiteral("b.pes"))
        .file(QStringLiteral("A.pes"))
        .file(QStringLiteral("a/z.pes"))
        .file(QStringLiteral("B/y.pes"))
        .file(QStringLiteral("B/x/deep.pes"))
        .file(QStringLiteral("B/w.pes"))
        .file(QStringLiteral("c/v.pes"))
        .file(QStringLiteral("_u.pes"))
        .file(QStringLiteral("10.pes"))
        .file(QStringLiteral("9.pes"));
    const DirectoryScanner scanner;
    // Character order of the case-folded names, not natural order: "10"
    // before "9", "_" before letters.
    QCOMPARE(walked(tree, scanner),
             (QStringList{"10.pes", "9.pes", "_u.pes", "A.pes", "b.pes", "a/z.pes", "B/w.pes", "B/y.pes",
                          "B/x/deep.pes", "c/v.pes"}));

    // Names beyond ASCII fold too, and come after ASCII letters.
    TemporaryTree other;
    // Both capital and small a-umlaut fold to U+00E4, which lies beyond z, so Zebra.pes comes
    // before them. Between the two, the second letter decides: p before r.
    other.file(QString::fromUtf8("\u00e4rger.pes"))
        .file(QStringLiteral("Zebra.pes"))
        .file(QString::fromUtf8("\u00c4pfel.pes"))
        .file(QStringLiteral("apfel.pes"));
    QCOMPARE(walked(other, scanner),
             (QStringList{"apfel.pes", "Zebra.pes", QString::fromUtf8("\u00c4pfel.pes"), QString::fromUtf8("\u00e4rger.pes")}));
}

void TestDirectoryScanner::filePatterns_data()
{
    QTest::addColumn<QStringList>("include");
    QTest::addColumn<QStringList>("suffixes");
    QTest::addColumn<QStringList>("exclude");
    QTest::addColumn<QStringList>("expected");
    // In the order of the walk: first the files of the root, then the folders keep and old.
    // ROSE.PES comes before rose.pes.bak because, once folded, it is the beginning of that name.
    const QStringList all{"b.DST", "c.jef", "ROSE.PES", "rose.pes.bak", "keep/k.pes", "old/o.pes"};
    QTest::newRow("no patterns list every file") << QStringList() << QStringList() << QStringList() << all;
    // ROSE.PES matches in spite of its capitals; rose.pes.bak does not, as the pattern has to
    // reach the end of the name.
    QTest::newRow("include pattern ignores case and anchors the end")
        << QStringList{"*.pes"} << QStringList() << QStringList()
        << QStringList{"ROSE.PES", "keep/k.pes", "old/o.pes"};
    // The pattern is held against the whole path, which starts with the folders above the file and
    // not with "rose".
    QTest::newRow("a pattern without a leading star selects nothing")
        << QStringList{"rose*"} << QStringList() << QStringList() << QStringList();
    // Suffixes are given without dot or star and ignore case too, so "dst" finds b.DST.
    QTest::newRow("suffixes") << QStringList() << QStringList{"pes", "dst"} << QStringList()
                              << QStringList{"b.DST", "ROSE.PES", "keep/k.pes", "old/o.pes"};
    QTest::newRow("patterns see the whole path")
        << QStringList{"*/keep/*"} << QStringList() << QStringList() << QStringList{"keep/k.pes"};
    // The include pattern admits three files. The first exclude pattern then removes old/o.pes and
    // the second ROSE.PES, which leaves keep/k.pes.
    QTest::newRow("exclude wins over include")
        << QStringList{"*.pes"} << QStringList() << QStringList{"*/old/*", "*/ROSE*"} << QStringList{"keep/k.pes"};
    QTest::newRow("exclude alone") << QStringList() << QStringList() << QStringList{"*.bak"}
                                   << QStringList{"b.DST", "c.jef", "ROSE.PES", "keep/k.pes", "old/o.pes"};
}

void TestDirectoryScanner::filePatterns()
{
    QFETCH(QStringList, include);
    QFETCH(QStringList, suffixes);
    QFETCH(QStringList, exclude);
    QFETCH(QStringList, expected);
    TemporaryTree tree;
    for (const char *name : {"ROSE.PES", "b.DST", "c.jef", "rose.pes.bak", "keep/k.pes", "old/o.pes"})
        tree.file(QString::fromLatin1(name));
    DirectoryScanner scanner;
    // The setters are called only for rows that have something to set, so the other rows also test
    // the defaults of a new scanner.
    if (!include.isEmpty())
        scanner.setIncludePatterns(include);
    if (!suffixes.isEmpty())
        scanner.setFileSuffixes(suffixes);
    scanner.setExcludePatterns(exclude);
    QCOMPARE(walked(tree, scanner), expected);

    // The constructors compile the same patterns.
    if (!include.isEmpty() && exclude.isEmpty()) {
        // The second constructor argument holds excluded names, not exclude patterns. That is why
        // rows with exclude patterns are left out here; the suffix rows drop out because their
        // include list is empty.
        QCOMPARE(walked(tree, DirectoryScanner(include, {})), expected);
        if (include.size() == 1)
            QCOMPARE(walked(tree, DirectoryScanner(include.first())), expected);
    }
}

void TestDirectoryScanner::excludedNamesAreExactAndCaseSensitive()
{
    TemporaryTree tree;
    tree.file(QStringLiteral(".git/in-git.pes"))
        .file(QStringLiteral(".GIT/upper.pes"))
        .file(QStringLiteral("x.git/suffixed.pes"))
        .file(QStringLiteral("__MACOSX/mac.pes"))
        .file(QStringLiteral("top.pes"));
    DirectoryScanner scanner({}, {QStringLiteral("_vti_cnf"), QStringLiteral("__MACOSX"), QStringLiteral(".git"),
                                  QStringLiteral(".svn")});
    // Without this, the .git and .GIT folders would be missing for being hidden, and the test
    // would say nothing about excluded names.
    scanner.setIncludeHidden(true);
    // .git and __MACOSX are left out. .GIT differs in case and x.git only ends in an excluded
    // name, so both are entered.
    QCOMPARE(walked(tree, scanner),
             (QStringList{"top.pes", ".GIT/upper.pes", "x.git/suffixed.pes"}));
    // An empty list lifts every exclusion, so all five files turn up.
    scanner.setExcludedNames({});
    QCOMPARE(walked(tree, scanner).size(), 5);
}

void TestDirectoryScanner::hiddenEntriesOnlyOnRequest()
{
    TemporaryTree tree;
    tree.file(QStringLiteral(".hidden.pes")).file(QStringLiteral(".secret/inside.pes")).file(QStringLiteral("shown.pes"));
    DirectoryScanner scanner;
    // inside.pes is not hidden by its own name, but its folder is and therefore is not entered.
    QCOMPARE(walked(tree, scanner), QStringList{"shown.pes"});
    scanner.setIncludeHidden(true);
    QCOMPARE(walked(tree, scanner),
             (QStringList{".hidden.pes", "shown.pes", ".secret/inside.pes"}));
}

void TestDirectoryScanner::progressTextPerFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("shown");
    QTest::newRow("short path") << "C:/a" << "C:/a";
    // "/missing/" has 9 characters, and 31 more make exactly 40, the longest path that is shown
    // whole.
    const QString forty = QStringLiteral("/missing/") + QString(31, QLatin1Char('x'));
    QTest::newRow("exactly 40 characters stays whole") << forty << forty;
    // 20 characters plus 30 make 50. The last 40 start after "/missing/0", so the shown text is
    // "...123456789/" followed by the 30 letters.
    const QString fifty = QStringLiteral("/missing/0123456789/") + QString(30, QLatin1Char('y'));
    QTest::newRow("50 characters keep their last 40") << fifty << QStringLiteral("...") + fifty.right(40);
}

void TestDirectoryScanner::progressTextPerFolder()
{
    QFETCH(QString, folder);
    QFETCH(QString, shown);
    RecordingProgressListener listener;
    DirectoryScanner scanner;
    scanner.setProgressReceiver(&listener);
    // A folder where nothing is found still gets its step, so these paths need no tree behind
    // them.
    QVERIFY(scanner.scan(folder).isEmpty());
    QCOMPARE(listener.steps, QStringList{stepFor(shown)});
}

void TestDirectoryScanner::oneProgressStepPerVisitedFolder()
{
    TemporaryTree tree;
    tree.file(QStringLiteral("b/x/f.pes")).folder(QStringLiteral("a")).folder(QStringLiteral(".hidden"));
    RecordingProgressListener listener;
    DirectoryScanner scanner;
    scanner.setProgressReceiver(&listener);
    scanner.setAbortCheck(&listener);
    // The start path is deliberately not in its simplest form. The steps are expected to show it
    // as given, with "b/.." kept in front of every subfolder.
    scanner.scan(tree.path(QStringLiteral("b/..")));
    const QString root = tree.path(QStringLiteral("b/.."));
    // The length of the temporary root is not known beforehand, so the limit of 40 characters is
    // applied here in the same way as in the scanner.
    const auto shown = [](const QString &path) { return path.size() > 40 ? "..." + path.right(40) : path; };
    // One step for each of the four folders, parents before children. An empty folder such as a
    // counts, the hidden one does not.
    QCOMPARE(listener.steps, (QStringList{stepFor(shown(root)), stepFor(shown(root + "/a")),
                                          stepFor(shown(root + "/b")), stepFor(shown(root + "/b/x"))}));
}

void TestDirectoryScanner::cancellation_data()
{
    QTest::addColumn<int>("stopAfterSteps");
    QTest::addColumn<QStringList>("expected");
    // The tree has four folders, visited as root, s, s/t, u. Stopping after n steps keeps the
    // files of the first n folders: with 2 these are the root and s, so s/c.pes is found and
    // s/t/d.pes is not.
    QTest::newRow("before the first folder") << 0 << QStringList();
    QTest::newRow("after the first folder") << 1 << QStringList{"a.pes", "b.pes"};
    QTest::newRow("after two folders keeps both") << 2 << QStringList{"a.pes", "b.pes", "s/c.pes"};
    QTest::newRow("never") << -1 << QStringList{"a.pes", "b.pes", "s/c.pes", "s/t/d.pes", "u/e.pes"};
}

void TestDirectoryScanner::cancellation()
{
    QFETCH(int, stopAfterSteps);
    QFETCH(QStringList, expected);
    TemporaryTree tree;
    for (const char *name : {"a.pes", "b.pes", "s/c.pes", "s/t/d.pes", "u/e.pes"})
        tree.file(QString::fromLatin1(name));
    // Both walks: with file information and with paths alone.
    for (const bool pathsAlone : {false, true}) {
        RecordingProgressListener listener;
        // A negative count means the listener never asks to stop.
        listener.cancelAfterSteps(stopAfterSteps);
        DirectoryScanner scanner;
        scanner.setProgressReceiver(&listener);
        scanner.setAbortCheck(&listener);
        const QStringList found = pathsAlone ? relativeTo(tree, scanner.scanFilePaths(tree.root()))
                                             : relativeTo(tree, scanner.scan(tree.root()));
        QCOMPARE(found, expected);
        // A folder that is not visited any more is not announced either, so the number of steps
        // equals the limit; the uncancelled run reports all four folders.
        QCOMPARE(listener.steps.size(), stopAfterSteps < 0 ? 4 : stopAfterSteps);
    }
}

void TestDirectoryScanner::scanFilePathsKeepTheGivenForm()
{
    TemporaryTree tree;
    tree.file(QStringLiteral("lib/a.pes")).file(QStringLiteral("lib/sub/b.pes"));
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(tree.root()));
    const QStringList relative = DirectoryScanner().scanFilePaths(QStringLiteral("lib"));
    // The current folder belongs to the whole process. It is restored before the first comparison,
    // because a failing QCOMPARE leaves the test at once.
    QDir::setCurrent(previous);
    QCOMPARE(relative, (QStringList{"lib/a.pes", "lib/sub/b.pes"}));
    QCOMPARE(DirectoryScanner().scanFilePaths(tree.path(QStringLiteral("lib"))),
             (QStringList{tree.path("lib/a.pes"), tree.path("lib/sub/b.pes")}));
}

void TestDirectoryScanner::linksAreEnteredButLoopsEnd()
{
    // The link targets lie in a second tree, so the linked files can be reached in no other way
    // than through the links.
    TemporaryTree outside;
    outside.file(QStringLiteral("shared/s.pes")).file(QStringLiteral("single.pes"));
    TemporaryTree tree;
    tree.file(QStringLiteral("a.pes"))
        .file(QStringLiteral("sub/b.pes"))
        .link(QStringLiteral("sub/up"), QStringLiteral(".."))
        .link(QStringLiteral("sub/self"), QStringLiteral("."))
        .link(QStringLiteral("linked"), outside.path(QStringLiteral("shared")))
        .link(QStringLiteral("linked.pes"), outside.path(QStringLiteral("single.pes")))
        .link(QStringLiteral("dangling.pes"), QStringLiteral("nowhere.pes"));
    // sub/up leads back to the root and sub/self to sub itself, so entering either would list the
    // same files again. The link "linked" leads somewhere new and is entered, with s.pes reported
    // below the link's name. The dangling link is no file and is left out.
    QCOMPARE(walked(tree, DirectoryScanner()),
             (QStringList{"a.pes", "linked.pes", "linked/s.pes", "sub/b.pes"}));
}

void TestDirectoryScanner::unlistableFoldersAreReported()
{
    TemporaryTree tree;
    tree.file(QStringLiteral("a.pes"))
        .file(QStringLiteral("locked/hidden.pes"))
        .folder(QStringLiteral("empty"))
        .file(QStringLiteral("open/b.pes"));
    const QString locked = tree.path(QStringLiteral("locked"));
    QVERIFY(QFile::setPermissions(locked, QFileDevice::Permissions()));
    // Restores access on every way out, including the returns hidden in QVERIFY and QSKIP. It is
    // declared after the tree and so runs before the tree's destructor, which could not clear a
    // folder it may not read.
    const auto unlock = qScopeGuard([&locked] { QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner); });

    QStringList unlistable;
    QStringList found;
    {
        FileAccessRestriction restriction;
        // Root may read folders whatever their permission bits say. If that cannot be prevented,
        // the test would find the locked file, so it is skipped.
        if (!restriction.isActive())
            QSKIP("file permissions cannot be made to bind this process");
        found = DirectoryScanner().scanFilePaths(tree.root(), &unlistable);
        // A folder that is gone is missing, not unlistable.
        DirectoryScanner().scanFilePaths(tree.path(QStringLiteral("gone")), &unlistable);
    }
    QCOMPARE(relativeTo(tree, found), (QStringList{"a.pes", "open/b.pes"}));
    // Both calls received the same list, so this also shows that the second one neither added the
    // missing folder nor cleared the earlier entry. The empty folder is readable and does not
    // appear.
    QCOMPARE(unlistable, QStringList{locked});
}

void TestDirectoryScanner::undecodableNamesAreReported()
{
    TemporaryTree tree;
    tree.file(QStringLiteral("a.pes")).file(QStringLiteral("latin/good.pes"));
    const QString latin = tree.path(QStringLiteral("latin"));
    // "Rosé.pes" as Latin-1: no valid UTF-8.
    const QByteArray badName = QFile::encodeName(latin) + "/Ros\xE9.pes";
    // Created with open(), because the name has to reach the disk as raw bytes; a QString would be
    // encoded on the way and the single byte E9 lost. O_EXCL makes the call fail if the file is
    // already there.
    const int fd = ::open(badName.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    QVERIFY(fd >= 0);
    ::close(fd);

    RecordingLogSink sink;
    QStringList unlistable;
    const QStringList found = DirectoryScanner().scanFilePaths(tree.root(), &unlistable);
    // The undecodable name does not spoil its neighbours: good.pes in the same folder is still
    // listed, while the folder itself is reported as incomplete.
    QCOMPARE(relativeTo(tree, found), (QStringList{"a.pes", "latin/good.pes"}));
    QCOMPARE(unlistable, QStringList{latin});
    const QStringList warnings = sink.messages(QStringLiteral("DirectoryScanner"));
    // One warning, which names the folder concerned.
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().contains(latin), qPrintable(warnings.first()));
}

// Deep enough that a per-folder cost growing with the depth (resolving the
// whole path of every folder) makes the scan take minutes instead of a
// moment; bench_folders measures the growth.
void TestDirectoryScanner::deepTreeIsListedWhole()
{
    // With two characters per level the relative path is 2000 characters long, which leaves room
    // for the root below Linux's usual limit of 4096 bytes for a path.
    const int depth = 1000;
    TemporaryTree tree;
    QString relative;
    for (int level = 0; level < depth; ++level)
        relative += QStringLiteral("d/");
    // relative ends in a slash, so file names can be appended to it directly.
    tree.file(QStringLiteral("top.pes")).file(relative + QStringLiteral("bottom.pes"));
    // A link at the bottom back to the root ends the walk, not loops it.
    tree.link(relative + QStringLiteral("back"), tree.root());
    QStringList unlistable;
    const QStringList found = DirectoryScanner().scanFilePaths(tree.root(), &unlistable);
    QCOMPARE(relativeTo(tree, found), (QStringList{"top.pes", relative + QStringLiteral("bottom.pes")}));
    QVERIFY(unlistable.isEmpty());
    // One folder per level; the link back to the root is not counted as another.
    QCOMPARE(DirectoryScanner::subfoldersRecursive(tree.root()).size(), depth);
}

void TestDirectoryScanner::filesAndSubfoldersOfOneFolder()
{
    TemporaryTree tree;
    tree.file(QStringLiteral("b.pes"))
        .file(QStringLiteral("A.txt"))
        .file(QStringLiteral("Sub/x.pes"))
        .folder(QStringLiteral("a"))
        .folder(QStringLiteral(".git"))
        .folder(QStringLiteral("skip"));
    // The first list holds include patterns for files, the second exact names to exclude.
    DirectoryScanner scanner({QStringLiteral("*.pes")}, {QStringLiteral("skip")});
    const QDir dir(tree.root());
    // A.txt fails the pattern, and Sub/x.pes is missing because files() looks into this one folder
    // only.
    QCOMPARE(relativeTo(tree, scanner.files(dir)), QStringList{"b.pes"});
    // The file pattern has no effect on folders. "skip" is left out by its name and .git because
    // it is hidden.
    QCOMPARE(relativeTo(tree, scanner.subfolders(dir)), (QStringList{"a", "Sub"}));
    scanner.setIncludeHidden(true);
    // Now .git appears, as the list of names given to the constructor replaces any other and does
    // not mention it.
    QCOMPARE(relativeTo(tree, scanner.subfolders(dir)), (QStringList{".git", "a", "Sub"}));
}

void TestDirectoryScanner::subfoldersRecursiveIsPreOrder()
{
    TemporaryTree tree;
    tree.folder(QStringLiteral("b/y"))
        .folder(QStringLiteral("b/x/deep"))
        .folder(QStringLiteral("a"))
        .folder(QStringLiteral(".hidden/inner"))
        .folder(QStringLiteral("skipped-by-no-one"))
        .file(QStringLiteral("file.pes"));
    // A static function, so no scanner's patterns or excluded names come into play; hidden folders
    // are left out together with what is below them.
    const QStringList found = DirectoryScanner::subfoldersRecursive(tree.root());
    // Each folder is followed by everything below it before its next sibling: b, b/x, b/x/deep,
    // and only then b/y.
    QCOMPARE(relativeTo(tree, found), (QStringList{"a", "b", "b/x", "b/x/deep", "b/y", "skipped-by-no-one"}));
    QVERIFY(QFileInfo(found.first()).isAbsolute());
}

void TestDirectoryScanner::subfoldersRecursiveEndsOnLinkLoop()
{
    TemporaryTree tree;
    // The target is resolved from the folder that holds the link, so "../.." from a/b is the root.
    // The link is neither followed nor listed.
    tree.folder(QStringLiteral("a/b")).link(QStringLiteral("a/b/up"), QStringLiteral("../.."));
    QCOMPARE(relativeTo(tree, DirectoryScanner::subfoldersRecursive(tree.root())), (QStringList{"a", "a/b"}));
}

void TestDirectoryScanner::findFileRecursive_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    // An empty result stands for "not found", and a root that does not exist is no error.
    QTest::newRow("root does not exist") << "missing" << "a.pes" << "";
    // The root itself is not a candidate, even when its own name matches.
    QTest::newRow("root is a file") << "top.pes" << "top.pes" << "";
    QTest::newRow("match below the root") << "" << "deep.pes" << "one/two/deep.pes";
    // The name is compared with the end of the whole path, so it need not begin at a folder
    // separator. Callers that want an exact file name have to check the result. The same rule lets
    // "two/deep.pes" match in the next row.
    QTest::newRow("name matches the end of a longer name") << "" << "a.pes" << "one/xa.pes";
    QTest::newRow("name may carry folders") << "" << "two/deep.pes" << "one/two/deep.pes";
    QTest::newRow("case-sensitive") << "" << "DEEP.pes" << "";
    QTest::newRow("folders are not files") << "" << "two" << "";
    QTest::newRow("no match") << "" << "none.pes" << "";
}

void TestDirectoryScanner::findFileRecursive()
{
    QFETCH(QString, root);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    TemporaryTree tree;
    tree.file(QStringLiteral("top.pes")).file(QStringLiteral("one/xa.pes")).file(QStringLiteral("one/two/deep.pes"));
    const QString found = DirectoryScanner::findFileRecursive(tree.path(root), name);
    // An empty expectation has to be handled apart, because tree.path() with an empty string gives
    // the root and not an empty path.
    QCOMPARE(found, expected.isEmpty() ? QString() : tree.path(expected));
}

void TestDirectoryScanner::findFileRecursiveLogsWalkErrors()
{
    TemporaryTree tree;
    // Asking whether a self-referencing link is a file fails during the walk.
    tree.link(QStringLiteral("sub/loop"), QStringLiteral("loop"));
    RecordingLogSink sink;
    // An error during the walk does not reach the caller as an exception. It gives the same empty
    // result as a file that was not found, and only the log tells the two apart.
    QCOMPARE(DirectoryScanner::findFileRecursive(tree.root(), QStringLiteral("a.pes")), QString());
    const QStringList records = sink.recordsContaining(QStringLiteral("DirectoryScanner::findFileRecursive: unexpected error:"));
    QCOMPARE(records.size(), 1);
    QVERIFY(records.first().contains(QLatin1String("WARN")));
    QVERIFY(records.first().contains(QLatin1String("DirectoryScanner")));
}

void TestDirectoryScanner::findFileRecursiveThrowsForUntestableRoot()
{
    TemporaryTree tree;
    tree.link(QStringLiteral("loop"), QStringLiteral("loop"));
    // To test "below", the system must first resolve the link "loop", which points to itself. That
    // fails with an error other than "not found", so the missing-root case does not apply, and an
    // error at the root is thrown and not logged.
    QVERIFY_THROWS_EXCEPTION(std::filesystem::filesystem_error,
                             DirectoryScanner::findFileRecursive(tree.path(QStringLiteral("loop/below")),
                                                                 QStringLiteral("a.pes")));
}

QTEST_GUILESS_MAIN(TestDirectoryScanner)
#include "tst_directoryscanner.moc"
