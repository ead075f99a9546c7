/*
 * Pins down the string helpers for library paths: joining, containment, relative paths, drive
 * roots, names for display and cleaning. The paths are plain text and need not exist. Volume
 * labels come from a replaceable lookup, which init() sets and cleanup() removes around each row,
 * so the results do not depend on the drives of the machine. Where a test method has the name of
 * the helper it checks, the helper is called with a leading "::", since the bare name would mean
 * the method.
 */
#include "library/pathhelpers.h"

#include <QtTest>

class TestPathHelpers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void joinPath_data();
    void joinPath();
    void isInsideFolder_data();
    void isInsideFolder();
    void pathRelativeToFolder_data();
    void pathRelativeToFolder();
    void driveOfRootPath_data();
    void driveOfRootPath();
    void names_data();
    void names();
    void labelsAreAskedForRootsOnly();
    void cleanPath_data();
    void cleanPath();
};

void TestPathHelpers::init()
{
    // Drive D: is labelled "Data" and the root "/" is labelled "System".
    setVolumeLabelLookup([](const QString &root) {
        if (root == QLatin1String("D:/"))
            return QStringLiteral("Data");
        if (root == QLatin1String("/"))
            return QStringLiteral("System");
        return QString();
    });
}

void TestPathHelpers::cleanup()
{
    // An empty function takes the lookup away. This matters after labelsAreAskedForRootsOnly(),
    // whose lambda holds a reference to a local list that is gone once the test returns.
    setVolumeLabelLookup({});
}

void TestPathHelpers::joinPath_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("joined");
    QTest::newRow("drive root") << "D:/" << "x" << "D:/x";
    QTest::newRow("folder") << "D:/Emb" << "x" << "D:/Emb/x";
    QTest::newRow("folder with slash") << "D:/Emb/" << "a/x.pes" << "D:/Emb/a/x.pes";
    // An empty name is the way to get the folder's prefix with exactly one slash at its end; the
    // next row shows that doing it twice adds no second slash.
    QTest::newRow("empty name gives the prefix") << "D:/Emb" << "" << "D:/Emb/";
    QTest::newRow("prefix of a prefix") << "D:/Emb/" << "" << "D:/Emb/";
    QTest::newRow("unix root") << "/" << "home" << "/home";
}

void TestPathHelpers::joinPath()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QString, joined);
    QCOMPARE(::joinPath(folder, name), joined);
}

void TestPathHelpers::isInsideFolder_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("inside");
    QTest::newRow("file in folder") << "D:/Emb/x.pes" << "D:/Emb" << true;
    QTest::newRow("folder given with slash") << "D:/Emb/x.pes" << "D:/Emb/" << true;
    QTest::newRow("deeper") << "D:/Emb/a/b/x.pes" << "D:/Emb" << true;
    QTest::newRow("folder is not inside itself") << "D:/Emb" << "D:/Emb" << false;
    // This path equals the prefix "D:/Emb/" and has nothing after it. Being inside takes at least
    // one more character.
    QTest::newRow("folder with slash is not inside itself") << "D:/Emb/" << "D:/Emb" << false;
    // The prefix compared is "D:/Emb/" with its slash; here an 'r' stands in that place. Without
    // the slash this path would pass.
    QTest::newRow("name that only starts alike") << "D:/Embroidery/x.pes" << "D:/Emb" << false;
    QTest::newRow("letter case counts") << "D:/emb/x.pes" << "D:/Emb" << false;
    QTest::newRow("drive root") << "D:/x.pes" << "D:/" << true;
    QTest::newRow("unix root") << "/x" << "/" << true;
}

void TestPathHelpers::isInsideFolder()
{
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QFETCH(bool, inside);
    QCOMPARE(::isInsideFolder(path, folder), inside);
}

// The prefix "D:/Emb/" has 7 characters, and dropping 7 from "C:/Other/x.pes" leaves "r/x.pes". A
// caller must therefore make sure of containment first, for example with isInsideFolder().
void TestPathHelpers::pathRelativeToFolder_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("relative");
    QTest::newRow("one level") << "D:/Emb/x.pes" << "D:/Emb" << "x.pes";
    QTest::newRow("folder with slash") << "D:/Emb/a/x.pes" << "D:/Emb/" << "a/x.pes";
    QTest::newRow("drive root") << "D:/a/x.pes" << "D:/" << "a/x.pes";
    // Not tested for containment: the prefix length is cut off regardless.
    QTest::newRow("unrelated path is cut blindly") << "C:/Other/x.pes" << "D:/Emb" << "r/x.pes";
}

void TestPathHelpers::pathRelativeToFolder()
{
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QFETCH(QString, relative);
    QCOMPARE(::pathRelativeToFolder(path, folder), relative);
}

// A root is one letter, a colon and at most one forward slash. The letter keeps its case, so "d:/"
// gives "d:", and anything else gives an empty string.
void TestPathHelpers::driveOfRootPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("drive");
    QTest::newRow("drive") << "D:" << "D:";
    QTest::newRow("drive with slash") << "d:/" << "d:";
    QTest::newRow("folder on a drive") << "D:/Emb" << "";
    // Backslashes are not understood here; cleanPath() turns "D:\" into "D:/" beforehand.
    QTest::newRow("drive with backslash") << "D:\\" << "";
    QTest::newRow("digit is no drive") << "1:/" << "";
    QTest::newRow("unix root") << "/" << "";
    QTest::newRow("empty") << "" << "";
}

void TestPathHelpers::driveOfRootPath()
{
    QFETCH(QString, path);
    QFETCH(QString, drive);
    QCOMPARE(::driveOfRootPath(path), drive);
}

void TestPathHelpers::names_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("shortName");
    QTest::addColumn<QString>("displayName");
    QTest::addColumn<QString>("displayPath");
    QTest::newRow("labelled drive") << "D:/" << "Data" << "Data (D:)" << "Data (D:)";
    QTest::newRow("labelled drive without slash") << "D:" << "Data" << "Data (D:)" << "Data (D:)";
    // Without a label the names fall back on the drive, while the display path keeps the root's
    // separator in its native form.
    QTest::newRow("drive without label") << "E:/" << "E:" << "E:" << "E:\\";
    QTest::newRow("folder on a labelled drive") << "D:/Emb/Flowers" << "Flowers" << "Flowers" << "D:\\Emb\\Flowers";
    QTest::newRow("labelled unix root") << "/" << "System" << "System" << "System";
    // Separators turn into backslashes just for paths that begin with a drive; this one stays as
    // it is.
    QTest::newRow("unix folder") << "/home/anna/Designs" << "Designs" << "Designs" << "/home/anna/Designs";
    // The name is what follows the last slash, here nothing, so paths should be cleaned before
    // they are shown.
    QTest::newRow("trailing slash leaves an empty name") << "/home/anna/" << "" << "" << "/home/anna/";
}

void TestPathHelpers::names()
{
    QFETCH(QString, path);
    QFETCH(QString, shortName);
    QFETCH(QString, displayName);
    QFETCH(QString, displayPath);
    QCOMPARE(folderShortName(path), shortName);
    QCOMPARE(folderDisplayName(path), displayName);
    QCOMPARE(folderDisplayPath(path), displayPath);
}

void TestPathHelpers::labelsAreAskedForRootsOnly()
{
    QStringList asked;
    // Replaces the lookup from init() with one that notes the roots it is asked for and knows no
    // label.
    setVolumeLabelLookup([&asked](const QString &root) {
        asked.append(root);
        return QString();
    });
    QCOMPARE(folderShortName(QStringLiteral("/")), QStringLiteral("/"));
    folderShortName(QStringLiteral("D:"));
    folderShortName(QStringLiteral("D:/Emb"));
    folderShortName(QStringLiteral("/home"));
    // The bare "D:" was asked as "D:/", and the two folders led to no question at all.
    QCOMPARE(asked, (QStringList{"/", "D:/"}));
}

void TestPathHelpers::cleanPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("cleaned");
    QTest::newRow("backslashes and trailing backslash") << "C:\\Designs\\Roses\\" << "C:/Designs/Roses";
    QTest::newRow("mixed separators") << "C:\\Designs/Roses" << "C:/Designs/Roses";
    QTest::newRow("repeated separators") << "/home//anna///Designs/" << "/home/anna/Designs";
    QTest::newRow("dot parts") << "/home/anna/./x/../Designs" << "/home/anna/Designs";
    // The slash of a root must survive: on Windows "D:" alone means the current folder of that
    // drive, not its root.
    QTest::newRow("drive root keeps its slash") << "D:\\" << "D:/";
    QTest::newRow("drive root with slash") << "D:/" << "D:/";
    QTest::newRow("bare drive") << "D:" << "D:";
    QTest::newRow("unix root") << "/" << "/";
}

void TestPathHelpers::cleanPath()
{
    QFETCH(QString, path);
    QFETCH(QString, cleaned);
    QCOMPARE(::cleanPath(path), cleaned);
}

QTEST_GUILESS_MAIN(TestPathHelpers)
#include "tst_pathhelpers.moc"
