/*
 * Checks how dropped files and folders are sorted against the library's folders, how designs in a
 * folder are counted and how a path is matched to a library record. analyse() works on plain path
 * strings and turns the result into lines through describe() to compare it with a table row. The
 * counting and lookup tests build real files and links in a temporary tree, since both depend on
 * what the disk holds. Volume labels come from a process-wide lookup that analyse() replaces and
 * resets.
 */
#include "library/dropanalysis.h"
#include "library/ifile.h"
#include "library/pathhelpers.h"
#include "library/project.h"
#include "tests/support/libraryfixture.h"
#include "tests/support/temporarytree.h"

#include <QtTest>

namespace {

const QStringList DesignPatterns{"*.pes", "*.pec", "*.dst", "*.xxx", "*.exp", "*.sew", "*.jef",
                                 "*.hus", "*.vp3", "*.vip", "*.pcs", "*.shv", "*.emd"};

// A budget that a count of a few thousand entries never spends, however slow
// the machine.
constexpr std::chrono::hours UnspentBudget{1};

// The analysis as lines that a table row can spell out: "list: entry" per
// entry, lists in declaration order, pairs as "a -> b", groups as
// "folder: file, file".
QStringList describe(const DropAnalysis &analysis)
{
    QStringList lines;
    for (const QString &folder : analysis.newFolders)
        lines.append(QStringLiteral("new: ") + folder);
    // The two-argument arg() fills both places in one pass, so a percent sign in a path is not
    // taken for a place. The group's count and truncated flag are not shown;
    // groupsStartWithCountZero() checks them.
    for (const DropFolderGroup &group : analysis.designFolderGroups)
        lines.append(QStringLiteral("group: %1: %2").arg(group.folder, group.files.join(QStringLiteral(", "))));
    for (const QString &file : analysis.knownDesignFiles)
        lines.append(QStringLiteral("known file: ") + file);
    for (const QString &folder : analysis.knownFolders)
        lines.append(QStringLiteral("known: ") + folder);
    for (const QString &folder : analysis.returnedFolders)
        lines.append(QStringLiteral("returned: ") + folder);
    for (const auto &offer : analysis.relocationOffers)
        lines.append(QStringLiteral("relocate: %1 -> %2").arg(offer.first, offer.second));
    for (const QString &folder : analysis.ambiguousFolders)
        lines.append(QStringLiteral("ambiguous: ") + folder);
    return lines;
}

} // namespace

class TestDropAnalysis : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void analyse_data();
    void analyse();
    void groupsStartWithCountZero();
    void suffixSetAndMatchKey_data();
    void suffixSetAndMatchKey();
    void countDesignFiles_data();
    void countDesignFiles();
    void countStopsWhenTimeBudgetIsSpent();
    void findLibraryFile();
};

void TestDropAnalysis::analyse_data()
{
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("library");
    QTest::addColumn<QStringList>("missing");
    QTest::addColumn<QStringList>("expected");

    const QStringList none;
    QTest::newRow("nothing dropped") << none << none << QStringList{"C:/Emb"} << none << none;
    QTest::newRow("only files that are no designs")
        << none << QStringList{"C:/x/readme.txt", "C:/x/photo.jpg", "C:/x/noext"} << none << none << none;
    QTest::newRow("backslashes and trailing backslash are cleaned")
        << QStringList{"C:\\Designs\\New\\"} << none << QStringList{"C:/Emb"} << none
        << QStringList{"new: C:/Designs/New"};
    QTest::newRow("library folders are cleaned too")
        << QStringList{"C:/Emb/Sub"} << none << QStringList{"C:\\Emb\\"} << none << QStringList{"known: C:/Emb/Sub"};
    QTest::newRow("library folder itself is known")
        << QStringList{"C:/Emb"} << none << QStringList{"C:/Emb"} << none << QStringList{"known: C:/Emb"};
    QTest::newRow("folder only starting like a library folder is new")
        << QStringList{"C:/Embroidery"} << none << QStringList{"C:/Emb"} << none << QStringList{"new: C:/Embroidery"};
    // Paths are compared with case, and a folder of the same name that is present is no reason to
    // offer relocation, so this one is new.
    QTest::newRow("other letter case is no known folder")
        << QStringList{"C:/emb"} << none << QStringList{"C:/Emb"} << none << QStringList{"new: C:/emb"};
    // Now C:/Emb is missing. The path still differs, but both names fold to the key emb, so the
    // dropped folder may be the moved one.
    QTest::newRow("other letter case of a missing folder offers relocation")
        << QStringList{"C:/emb"} << none << QStringList{"C:/Emb"} << QStringList{"C:/Emb"}
        << QStringList{"relocate: C:/emb -> C:/Emb"};
    // The exact path of a missing folder wins over a match by name, which would offer to relocate
    // the folder to itself.
    QTest::newRow("missing folder is back")
        << QStringList{"A/Roses/"} << none << QStringList{"A/Roses"} << QStringList{"A/Roses"}
        << QStringList{"returned: A/Roses"};
    // Being missing does not take a folder out of the library, so what lies below it counts as
    // known.
    QTest::newRow("folder inside a missing library folder is known")
        << QStringList{"A/Roses/Red"} << none << QStringList{"A/Roses"} << QStringList{"A/Roses"}
        << QStringList{"known: A/Roses/Red"};
    QTest::newRow("same name in capitals offers relocation")
        << QStringList{"X/ROSES"} << none << QStringList{"A/Roses", "B/Other"} << QStringList{"A/Roses"}
        << QStringList{"relocate: X/ROSES -> A/Roses"};
    // E followed by U+0301 composes to one letter and folds to the same small letter as in the
    // library name. The offer keeps both paths as they were written.
    QTest::newRow("decomposed accent matches composed name")
        << QStringList{QStringLiteral("X/ROSE\u0301")} << none << QStringList{QStringLiteral("A/Ros\u00e9")}
        << QStringList{QStringLiteral("A/Ros\u00e9")}
        << QStringList{QStringLiteral("relocate: X/ROSE\u0301 -> A/Ros\u00e9")};
    // Two library folders have the key roses. Although one of them is present, the missing one is
    // not taken as the sure target.
    QTest::newRow("several folders of the name, one missing")
        << QStringList{"X/Roses"} << none << QStringList{"A/Roses", "B/Roses"} << QStringList{"A/Roses"}
        << QStringList{"ambiguous: X/Roses"};
    QTest::newRow("folder of the name present only")
        << QStringList{"X/Roses"} << none << QStringList{"B/Roses"} << none << QStringList{"new: X/Roses"};
    // A drive root has no folder name, so its volume label stands in; analyse() sets labels that
    // differ in case alone.
    QTest::newRow("labelled drive roots are matched by label")
        << QStringList{"E:/"} << none << QStringList{"D:/"} << QStringList{"D:/"} << QStringList{"relocate: E:/ -> D:/"};
    QTest::newRow("design file with upper-case suffix in a library folder")
        << none << QStringList{"C:/Emb/rose.PES"} << QStringList{"C:/Emb"} << none
        << QStringList{"known file: C:/Emb/rose.PES"};
    // C:/New is not in the library, but the dropped folder already covers the file, so it makes no
    // group of its own.
    QTest::newRow("design file below a folder dropped with it")
        << QStringList{"C:/New"} << QStringList{"C:/New/sub/rose.dst"} << QStringList{"C:/Emb"} << none
        << QStringList{"new: C:/New", "known file: C:/New/sub/rose.dst"};
    // A sorts before b by character code although b was dropped first. The text file is left out
    // of its group.
    QTest::newRow("groups in case-sensitive folder order, files in drop order")
        << none << QStringList{"/X/b/1.pes", "/X/A/2.pes", "/X/b/3.jef", "/X/b/readme.txt"} << QStringList{"C:/Emb"}
        << none << QStringList{"group: /X/A: /X/A/2.pes", "group: /X/b: /X/b/1.pes, /X/b/3.jef"};
    QTest::newRow("file on a drive root groups under the root")
        << none << QStringList{"E:\\rose.pes"} << QStringList{"C:/Emb"} << none << QStringList{"group: E:/: E:/rose.pes"};
    QTest::newRow("file on the unix root groups under it")
        << none << QStringList{"/rose.pes"} << QStringList{"/home/Emb"} << none << QStringList{"group: /: /rose.pes"};
    QTest::newRow("nothing is de-duplicated")
        << QStringList{"C:/New", "C:/New/"} << QStringList{"E:/a.pes", "E:/a.pes"} << none << none
        << QStringList{"new: C:/New", "new: C:/New", "group: E:/: E:/a.pes, E:/a.pes"};
}

void TestDropAnalysis::analyse()
{
    QFETCH(QStringList, folders);
    QFETCH(QStringList, files);
    QFETCH(QStringList, library);
    QFETCH(QStringList, missing);
    QFETCH(QStringList, expected);

    // Drive D: is "Data", drive E: is "data": the same name when case is folded.
    setVolumeLabelLookup([](const QString &root) {
        if (root == QLatin1String("D:/"))
            return QStringLiteral("Data");
        return root == QLatin1String("E:/") ? QStringLiteral("data") : QString();
    });
    // Resets the lookup also when a failing QCOMPARE returns early, so the next test is not
    // affected.
    const auto restore = qScopeGuard([] { setVolumeLabelLookup({}); });

    const DropAnalysis analysis = analyseDroppedPaths(folders, files, library, DesignPatterns, missing);
    QCOMPARE(describe(analysis), expected);
    QCOMPARE(analysis.isEmpty(), expected.isEmpty());
}

// The analysis does not count the designs in a group's folder, so the count is still 0 and nothing
// is marked as cut short.
void TestDropAnalysis::groupsStartWithCountZero()
{
    const DropAnalysis analysis = analyseDroppedPaths({}, {"/X/a.pes"}, {}, DesignPatterns, {});
    QCOMPARE(analysis.designFolderGroups.size(), 1);
    QCOMPARE(analysis.designFolderGroups.first().designCount, 0);
    QCOMPARE(analysis.designFolderGroups.first().truncated, false);
}

void TestDropAnalysis::suffixSetAndMatchKey_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("result");
    QTest::newRow("suffix of a pattern") << "suffix" << "*.PES" << "pes";
    QTest::newRow("suffix after the last dot") << "suffix" << "*.tar.gz" << "gz";
    QTest::newRow("pattern without a dot is taken whole") << "suffix" << "Makefile" << "makefile";
    QTest::newRow("key folds case") << "key" << "C:/Emb/ROSES" << "roses";
    // The first accent is decomposed and the second composed; both end as the same small letter.
    QTest::newRow("key composes accents") << "key" << QStringLiteral("C:/E\u0301T\u00c9") << QStringLiteral("\u00e9t\u00e9");
    // The root has no last name, so its key is the path itself.
    QTest::newRow("key of the unix root") << "key" << "/" << "/";
}

void TestDropAnalysis::suffixSetAndMatchKey()
{
    QFETCH(QString, function);
    QFETCH(QString, input);
    QFETCH(QString, result);
    if (function == QLatin1String("suffix"))
        QCOMPARE(designSuffixSet({input}), QSet<QString>{result});
    else
        QCOMPARE(folderMatchKey(input), result);
}

void TestDropAnalysis::countDesignFiles_data()
{
    QTest::addColumn<int>("designs");
    QTest::addColumn<bool>("withPatterns");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("truncated");
    QTest::newRow("more than the limit") << 1200 << true << 1000 << true;
    // Counting stops on reaching 1000, so truncated says that more may exist, not that more do.
    QTest::newRow("exactly the limit") << 1000 << true << 1000 << true;
    QTest::newRow("one below the limit") << 999 << true << 999 << false;
    QTest::newRow("no patterns") << 20 << false << 0 << false;
}

void TestDropAnalysis::countDesignFiles()
{
    QFETCH(int, designs);
    QFETCH(bool, withPatterns);
    QFETCH(int, count);
    QFETCH(bool, truncated);

    // Designs spread over subfolders with upper- and lower-case suffixes, plus
    // files that do not count: other types and designs in a hidden folder.
    TemporaryTree tree;
    for (int i = 0; i < designs; ++i)
        tree.file(QStringLiteral("sub%1/d%2.%3").arg(i % 7).arg(i).arg(i % 2 ? "PES" : "dst"));
    // .y.pes is hidden in a visible folder. Were it or .hidden/x.pes counted, the 999 row would
    // reach the limit.
    tree.file(QStringLiteral("notes.txt")).file(QStringLiteral(".hidden/x.pes")).file(QStringLiteral("sub1/.y.pes"));

    // The time budget has a test of its own: here no slow machine may spend it.
    bool stopped = !truncated;
    QCOMPARE(::countDesignFiles(tree.root(), withPatterns ? DesignPatterns : QStringList(), &stopped, UnspentBudget),
             count);
    QCOMPARE(stopped, truncated);
}

void TestDropAnalysis::countStopsWhenTimeBudgetIsSpent()
{
    TemporaryTree tree;
    for (int i = 0; i < 600; ++i)
        tree.file(QStringLiteral("f%1.%2").arg(i).arg(i < 100 ? "pes" : "txt"));
    // With a budget spent before the count starts, the count ends at the
    // first check, after 512 entries, and says that more entries were left.
    const std::chrono::milliseconds spent(-1);
    bool truncated = false;
    const int count = ::countDesignFiles(tree.root(), DesignPatterns, &truncated, spent);
    // The order of entries is not fixed. With 88 of 600 entries left unread, 12 to 100 of the 100
    // designs may have been seen, so no exact count can be expected.
    QVERIFY(count <= 100);
    QVERIFY(truncated);

    TemporaryTree exact;
    for (int i = 0; i < 512; ++i)
        exact.file(QStringLiteral("f%1.pes").arg(i));
    // The same check after 512 entries finds none left, so the count is complete. truncated is
    // still true from the call before and has to be cleared.
    QCOMPARE(::countDesignFiles(exact.root(), DesignPatterns, &truncated, spent), 512);
    QVERIFY(!truncated);

    // A folder that does not exist counts as empty, not as an error.
    QCOMPARE(::countDesignFiles(tree.path(QStringLiteral("gone")), DesignPatterns, &truncated, UnspentBudget), 0);
    QVERIFY(!truncated);
    QCOMPARE(::countDesignFiles(tree.root(), DesignPatterns, nullptr, UnspentBudget), 100);
}

void TestDropAnalysis::findLibraryFile()
{
    TemporaryTree tree;
    // ROSE.PES and other.pes are links to rose.pes, and alias leads to its folder, so several
    // paths reach one file. gone.pes gets a record below but no file.
    tree.file(QStringLiteral("designs/rose.pes"), 10)
        .link(QStringLiteral("alias"), tree.path(QStringLiteral("designs")))
        .link(QStringLiteral("designs/ROSE.PES"), QStringLiteral("rose.pes"))
        .link(QStringLiteral("designs/other.pes"), QStringLiteral("rose.pes"));
    LibraryFixture library;
    const QString rose = tree.path(QStringLiteral("designs/rose.pes"));
    const QSharedPointer<IFile> record = library.addRecord(rose);
    library.addRecord(tree.path(QStringLiteral("designs/gone.pes")));
    const QList<QSharedPointer<IFile>> files = library.project->files();

    QCOMPARE(::findLibraryFile(files, rose), record);
    QCOMPARE(::findLibraryFile(files, tree.path(QStringLiteral("designs//./rose.pes"))), record);
    // Another form of the path to the same file, with a file name equal but for case.
    QCOMPARE(::findLibraryFile(files, tree.path(QStringLiteral("alias/rose.pes"))), record);
    QCOMPARE(::findLibraryFile(files, tree.path(QStringLiteral("designs/ROSE.PES"))), record);
    // The same file under another name is not the record's design.
    QVERIFY(!::findLibraryFile(files, tree.path(QStringLiteral("designs/other.pes"))));
    // A record whose file is gone is found by its exact path only.
    QVERIFY(::findLibraryFile(files, tree.path(QStringLiteral("designs/gone.pes"))));
    // With no file on disk, alias/gone.pes cannot be shown to be the same file as the record's.
    QVERIFY(!::findLibraryFile(files, tree.path(QStringLiteral("alias/gone.pes"))));
    QVERIFY(!::findLibraryFile(files, tree.path(QStringLiteral("designs/none.pes"))));
}

QTEST_GUILESS_MAIN(TestDropAnalysis)
#include "tst_dropanalysis.moc"
