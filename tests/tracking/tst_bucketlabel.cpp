/*
 * Checks how bucketLabel names the range a number falls in, given ascending bounds that each
 * belong to the range they close. The table supplies bounds, value and expected text, and a single
 * slot compares them row by row.
 */
#include "tracking/bucketlabel.h"

#include <QtTest>

class TestBucketLabel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void labels_data();
    void labels();
};

void TestBucketLabel::labels_data()
{
    QTest::addColumn<QList<int>>("bounds");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("label");

    const QList<int> tags{0, 9, 49, 99, 499, 999};
    QTest::newRow("zero is its own bound") << tags << 0 << "0";
    QTest::newRow("one opens the next range") << tags << 1 << "1-9";
    QTest::newRow("upper bound belongs to its range") << tags << 9 << "1-9";
    QTest::newRow("one above a bound starts the next") << tags << 10 << "10-49";
    QTest::newRow("last bound") << tags << 999 << "500-999";
    // No range is open at the top, so 1000 gets the last bound with a sign, not a pair of numbers.
    QTest::newRow("above every bound") << tags << 1000 << ">999";
    QTest::newRow("negative counts as the first range") << tags << -3 << "0";
    // The first range starts at 0 whatever its bound: with 1 as first bound it is "0-1", and the
    // next starts at 2.
    QTest::newRow("first range may span several numbers") << QList<int>{1, 5} << 0 << "0-1";
    QTest::newRow("middle range") << QList<int>{1, 5} << 2 << "2-5";
    QTest::newRow("above short list") << QList<int>{1, 5} << 6 << ">5";

    const QList<int> sizes{0, 1, 9, 49, 99, 499, 999, 4999, 9999, 49999, 99999, 499999, 999999};
    // After bound 0 the range runs from 1 to 1, written "1", not "1-1".
    QTest::newRow("single-number range 1") << sizes << 1 << "1";
    QTest::newRow("library of 12 folders") << sizes << 12 << "10-49";
    QTest::newRow("library of 1000 designs") << sizes << 1000 << "1000-4999";
    QTest::newRow("a million") << sizes << 1000000 << ">999999";
}

void TestBucketLabel::labels()
{
    QFETCH(QList<int>, bounds);
    QFETCH(int, value);
    QFETCH(QString, label);
    QCOMPARE(bucketLabel(value, bounds), label);
}

QTEST_GUILESS_MAIN(TestBucketLabel)
#include "tst_bucketlabel.moc"
