/*
 * Checks naturalCompare() and naturalSort(), where digit runs count as numbers and letter case
 * only breaks ties. One table of pairs serves two tests, once as written and once with the
 * arguments swapped. Because collation can depend on the locale of the process, holdsInLocale()
 * starts the comparing and sorting tests again in child runs, one per locale.
 * requestedTestLocale() tells a run whether it is such a child. The parent judges a child by its
 * exit code.
 */
#include "library/naturalorder.h"
#include "tests/support/localerun.h"

#include <QLocale>
#include <QtTest>

class TestNaturalOrder : public QObject
{
    Q_OBJECT

private slots:
    void compare_data();
    void compare();
    void compareIsAntisymmetric_data();
    void compareIsAntisymmetric();
    void sort_data();
    void sort();
    void childRunsInRequestedLocale();
    void holdsInLocale_data();
    void holdsInLocale();
};

void TestNaturalOrder::compare_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("expected"); // sign only

    QTest::newRow("file2 before file10") << "file2" << "file10" << -1;
    QTest::newRow("file10 after file9") << "file10" << "file9" << 1;
    QTest::newRow("paths by number") << "/d/x2.pes" << "/d/x10.pes" << -1;
    QTest::newRow("case does not separate words") << "apple" << "Banana" << -1;
    QTest::newRow("Apple before apple by tie-break") << "Apple" << "apple" << -1;
    QTest::newRow("identical strings") << "Tag9" << "Tag9" << 0;
    QTest::newRow("empty strings") << "" << "" << 0;
    QTest::newRow("empty before text") << "" << "a" << -1;
    QTest::newRow("prefix first") << "tag" << "tag1" << -1;
    QTest::newRow("number inside text") << "a2b" << "a10b" << -1;
    // The dot splits two numbers: 1 equals 1, then 9 is below 10. Read as decimal fractions the
    // order would be the other way round.
    QTest::newRow("two numbers") << "v1.9" << "v1.10" << -1;
    // Equal beginnings that end inside a number.
    QTest::newRow("shared digit, longer number") << "/d/a1z" << "/d/a10" << -1;
    // After the shared "/d/x12" stand '3' and 'b', and by code unit the digit comes first. The
    // whole numbers decide instead: 123 is above 12.
    QTest::newRow("shared digits, shorter number") << "/d/x123" << "/d/x12b" << 1;
    QTest::newRow("shared leading zeros") << "/d/a007" << "/d/a07" << -1; // equal values, then by code unit
    QTest::newRow("shared leading zeros, by value") << "/d/a009" << "/d/a010" << -1;
    // By code unit 'R' (0x52) would precede 'a' (0x61); ignoring case, r follows a.
    QTest::newRow("case after shared part") << "/d/folder/Rose" << "/d/folder/apple" << 1;
    QTest::newRow("non-ASCII case after shared part") << QString::fromUtf8("/d/\u00c4x") << QString::fromUtf8("/d/\u00e4y") << -1;
}

void TestNaturalOrder::compare()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, expected);
    const int result = naturalCompare(a, b);
    // Reduces the result to its sign, since its size means nothing: -5 gives 0 - 1 = -1.
    QCOMPARE((result > 0) - (result < 0), expected);
}

void TestNaturalOrder::compareIsAntisymmetric_data()
{
    // A row added to compare_data() is thereby checked in both directions.
    compare_data();
}

// The order must be total for sorting: swapping the arguments swaps the sign.
void TestNaturalOrder::compareIsAntisymmetric()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, expected);
    const int result = naturalCompare(b, a);
    QCOMPARE((result > 0) - (result < 0), -expected);
}

void TestNaturalOrder::sort_data()
{
    QTest::addColumn<QStringList>("input");
    QTest::addColumn<QStringList>("expected");

    // Both nines come before ten; between them 'T' (0x54) precedes 't' (0x74).
    QTest::newRow("tags by number and case") << QStringList{"Tag10", "tag9", "Tag9"}
                                             << QStringList{"Tag9", "tag9", "Tag10"};
    QTest::newRow("files by number") << QStringList{"file10", "file2", "file1"}
                                     << QStringList{"file1", "file2", "file10"};
    QTest::newRow("mixed case words") << QStringList{"rose", "Daisy", "apple"}
                                      << QStringList{"apple", "Daisy", "rose"};
}

void TestNaturalOrder::sort()
{
    QFETCH(QStringList, input);
    QFETCH(QStringList, expected);
    naturalSort(input);
    QCOMPARE(input, expected);
}

// Makes sure a child run really runs in the locale it was started for, so a
// passing C row exercises the C locale's collator.
void TestNaturalOrder::childRunsInRequestedLocale()
{
    const QString requested = requestedTestLocale();
    if (requested.isEmpty())
        QSKIP("only in a child run");
    // "en_US.UTF-8" becomes "en_US" and "C.UTF-8" becomes "C", the form in which QLocale gives its
    // name.
    const QString language = requested.section(QLatin1Char('.'), 0, 0);
    const QString expected = language == QLatin1String("POSIX") ? QStringLiteral("C") : language;
    QCOMPARE(QLocale::system().name(), expected);
}

void TestNaturalOrder::holdsInLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("C") << "C";
    QTest::newRow("POSIX") << "POSIX";
    QTest::newRow("C.UTF-8") << "C.UTF-8";
    QTest::newRow("en_US") << "en_US.UTF-8";
    QTest::newRow("de_DE") << "de_DE.UTF-8";
}

void TestNaturalOrder::holdsInLocale()
{
    // Keeps a child from starting children of its own.
    if (!requestedTestLocale().isEmpty())
        QSKIP("already a child run");
    QFETCH(QString, locale);
    // The child runs just the functions named here, so a new test that depends on the locale must
    // be added to the list.
    const LocaleRun run = rerunInLocale(
        locale, {"childRunsInRequestedLocale", "compare", "compareIsAntisymmetric", "sort"});
    // Printed before the comparison, because a failing QCOMPARE leaves the function.
    if (run.exitCode != 0)
        qWarning().noquote() << run.output;
    QCOMPARE(run.exitCode, 0);
}

QTEST_GUILESS_MAIN(TestNaturalOrder)
#include "tst_naturalorder.moc"
