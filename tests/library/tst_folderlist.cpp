/*
 * Table-driven check of folder list clean-up: each row gives a stored list and the list expected
 * once cleanPaths and then normalizeFolderList have run over it. Duplicate and nested folders must
 * fold into their outermost folder, and the result must come out in natural order whatever the
 * input order.
 */
#include "library/folderlist.h"
#include "library/pathhelpers.h"

#include <QtTest>

class TestFolderList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void normalize_data();
    void normalize();
};

void TestFolderList::normalize_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("trailing slash, duplicate and nested folder collapse")
        << QStringList{"C:/a/", "C:/a/b", "C:/a"} << QStringList{"C:/a"};
    QTest::newRow("natural order") << QStringList{"D:/x10", "D:/x9"} << QStringList{"D:/x9", "D:/x10"};
    // A bare startsWith would drop /data/designs2 as a child of /data/designs, so nesting has to
    // respect the folder boundary.
    QTest::newRow("common name prefix is not nesting")
        << QStringList{"/data/designs2", "/data/designs"} << QStringList{"/data/designs", "/data/designs2"};
    QTest::newRow("nesting compares case-sensitively")
        << QStringList{"/designs/sub", "/Designs"} << QStringList{"/Designs", "/designs/sub"};
    QTest::newRow("deeply nested under a later entry")
        << QStringList{"/m/a/b/c", "/z", "/m"} << QStringList{"/m", "/z"};
    QTest::newRow("backslashes and dots") << QStringList{"C:\\work\\.\\designs\\..\\x"} << QStringList{"C:/work/x"};
    QTest::newRow("already clean stays") << QStringList{"/a", "/b"} << QStringList{"/a", "/b"};
    QTest::newRow("empty") << QStringList() << QStringList();
}

void TestFolderList::normalize()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, expected);
    QCOMPARE(normalizeFolderList(cleanPaths(stored)), expected);
}

QTEST_GUILESS_MAIN(TestFolderList)
#include "tst_folderlist.moc"
