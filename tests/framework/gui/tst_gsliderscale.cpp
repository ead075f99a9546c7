/*
 * Checks the lookup table that turns slider positions into values and back. A scale is filled once
 * from a range, two halves, three sloped segments or repeated doubling; valueAt() then reads an
 * entry and indexOf() finds the first entry not below a value. With integers many neighbouring
 * entries are equal, so going from index to value and back may land on a lower index. The data
 * rows pin the edges where segments meet and where division truncates.
 */
#include "framework/gui/gsliderscale.h"

#include <QtTest>

class TestGSliderScale : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void valueAt_data();
    void valueAt();
    void indexOf_data();
    void indexOf();
    void everyFilledTableRises_data();
    void everyFilledTableRises();
    void floatingScaleDividesExactly();
    void powersOfTwo();
    void clampUsesTheFieldsNotTheTable();
    void segmentsOutsideTheirLimitsStayInTheTable();
};

namespace {

// The data tables store the form as a plain int, which spares the enum a metatype declaration for
// QFETCH.
enum Form { Default, Linear, TwoHalves, ThreeSegments };

// Maps a row's form to a constructor. In the three-segment form the slopes 4 and 20 are divided by
// the last argument, 100, per entry, and 25 and 50 are the percentages of entries in the first two
// segments. The third segment fills the rest up to the maximum.
GSliderScale<int> makeScale(int form)
{
    switch (form) {
    case Linear: return GSliderScale<int>(0, 9999);
    case TwoHalves: return GSliderScale<int>(10, 100, 1000);
    case ThreeSegments: return GSliderScale<int>(10, 5000, 4, 20, 25, 50, 100);
    default: return GSliderScale<int>();
    }
}

} // namespace

void TestGSliderScale::valueAt_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("value");

    QTest::newRow("default: first entry is the minimum") << int(Default) << 0 << 1;
    QTest::newRow("default: entry 100 still 1") << int(Default) << 100 << 1;
    // The range 1 to 100 has 99 steps over 9999 intervals, so the value rises once every 101
    // entries: 1 + 101 * 99 / 9999 = 2.
    QTest::newRow("default: entry 101 is 2") << int(Default) << 101 << 2;
    QTest::newRow("default: entry 9998 is 99") << int(Default) << 9998 << 99;
    QTest::newRow("default: only the last entry is 100") << int(Default) << 9999 << 100;
    QTest::newRow("linear 0..9999 maps one to one") << int(Linear) << 4321 << 4321;
    QTest::newRow("halves: first") << int(TwoHalves) << 0 << 10;
    QTest::newRow("halves: end of the first half is mid") << int(TwoHalves) << 4999 << 100;
    QTest::newRow("halves: start of the second half is mid") << int(TwoHalves) << 5000 << 100;
    // 10 + 2500 * 90 / 4999 is 55.009, cut to 55.
    QTest::newRow("halves: between steps of the first half") << int(TwoHalves) << 2500 << 55;
    QTest::newRow("halves: last") << int(TwoHalves) << 9999 << 1000;
    QTest::newRow("segments: first") << int(ThreeSegments) << 0 << 10;
    QTest::newRow("segments: entry 1 truncates to 10") << int(ThreeSegments) << 1 << 10;
    // 10 + 2499 * 4 / 100 is 109.96, cut to 109.
    QTest::newRow("segments: end of the first") << int(ThreeSegments) << 2499 << 109;
    // The first entry of the second segment adds the whole slope, 109 + 20 = 129, not a hundredth
    // of it. The values 110 to 128 are therefore missing from the table.
    QTest::newRow("segments: second starts one slope2 step up") << int(ThreeSegments) << 2500 << 129;
    // 4999 entries further on: 129 + 4999 * 20 / 100 is 1128.8, cut to 1128.
    QTest::newRow("segments: end of the second") << int(ThreeSegments) << 7499 << 1128;
    QTest::newRow("segments: third starts one step up") << int(ThreeSegments) << 7500 << 1129;
    QTest::newRow("segments: last is exactly the maximum") << int(ThreeSegments) << 9999 << 5000;
}

void TestGSliderScale::valueAt()
{
    QFETCH(int, form);
    QFETCH(int, index);
    QFETCH(int, value);
    const GSliderScale<int> scale = makeScale(form);
    QCOMPARE(scale.count(), 10000);
    QCOMPARE(scale.valueAt(index), value);
}

void TestGSliderScale::indexOf_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("index");

    QTest::newRow("default: below the minimum") << int(Default) << 0 << 0;
    QTest::newRow("default: the minimum") << int(Default) << 1 << 0;
    QTest::newRow("default: 2") << int(Default) << 2 << 101;
    // 49 steps above the minimum at 101 entries each: 49 * 101 = 4949.
    QTest::newRow("default: 50") << int(Default) << 50 << 4949;
    QTest::newRow("default: the maximum") << int(Default) << 100 << 9999;
    // A value above the table gives the last index, so the result can still be passed to
    // valueAt().
    QTest::newRow("default: above the maximum") << int(Default) << 101 << 9999;
    QTest::newRow("halves: mid is found in the first half") << int(TwoHalves) << 100 << 4999;
    // The second half rises by 900 over 4999 intervals. Five entries past 5000 give 100.9, cut to
    // 100; the sixth is the first to reach 101.
    QTest::newRow("halves: just above mid") << int(TwoHalves) << 101 << 5006;
    // 115 falls in the gap between 109 and 129, so the next higher entry is returned.
    QTest::newRow("segments: a value skipped between segments") << int(ThreeSegments) << 115 << 2500;
    QTest::newRow("segments: the maximum") << int(ThreeSegments) << 5000 << 9999;
}

void TestGSliderScale::indexOf()
{
    QFETCH(int, form);
    QFETCH(int, value);
    QFETCH(int, index);
    const GSliderScale<int> scale = makeScale(form);
    QCOMPARE(scale.indexOf(value), index);
    // The index found stands for a value not below the one asked for.
    if (value <= scale.valueAt(scale.count() - 1))
        QVERIFY(scale.valueAt(index) >= value);
}

void TestGSliderScale::everyFilledTableRises_data()
{
    QTest::addColumn<int>("form");
    QTest::newRow("default") << int(Default);
    QTest::newRow("two halves") << int(TwoHalves);
    QTest::newRow("three segments") << int(ThreeSegments);
}

void TestGSliderScale::everyFilledTableRises()
{
    QFETCH(int, form);
    const GSliderScale<int> scale = makeScale(form);
    // Equal neighbours are allowed, but a falling pair would break the search for the first entry
    // not below a value.
    for (int i = 1; i < scale.count(); ++i)
        QVERIFY2(scale.valueAt(i - 1) <= scale.valueAt(i), qPrintable(QStringLiteral("at %1").arg(i)));
    // Every index maps back to the first index of its value.
    for (int i : {0, 1, 2500, 5000, 7777, 9999}) {
        const int back = scale.indexOf(scale.valueAt(i));
        QCOMPARE(scale.valueAt(back), scale.valueAt(i));
        QVERIFY(back <= i);
    }
}

void TestGSliderScale::floatingScaleDividesExactly()
{
    const GSliderScale<double> linear(0.0, 1.0);
    QCOMPARE(linear.valueAt(0), 0.0);
    QCOMPARE(linear.valueAt(9999), 1.0);
    QVERIFY(qFuzzyCompare(linear.valueAt(1), 1.0 / 9999));
    // 0.5 * 9999 is 4999.5, so entry 5000 is the first that is not below 0.5.
    QCOMPARE(linear.indexOf(0.5), 5000);

    const GSliderScale<double> segments(10.0, 5000.0, 4.0, 20.0, 25, 50, 100);
    // The double table keeps the fraction that the int table drops: 10 + 4 / 100 = 10.04.
    QVERIFY(qFuzzyCompare(segments.valueAt(1), 10.04));
    QVERIFY(qFuzzyCompare(segments.valueAt(2500), segments.valueAt(2499) + 20.0));
    QVERIFY(qFuzzyCompare(segments.valueAt(9999), 5000.0));
}

void TestGSliderScale::powersOfTwo()
{
    const GSliderScale<int> scale = GSliderScale<int>::powersOfTwo(3, 100);
    // The doubling starts at the minimum, not at a power of two: 3, 6, 12, 24, 48, 96. The next
    // value, 192, is above 100.
    QCOMPARE(scale.count(), 6);
    QCOMPARE(scale.valueAt(0), 3);
    QCOMPARE(scale.valueAt(5), 96);
    // 7 lies between 6 and 12, and the search goes up to 12 at index 2.
    QCOMPARE(scale.indexOf(7), 2);
    QCOMPARE(scale.indexOf(100), 5);
    // 2^0 to 2^30 are 31 entries; one more doubling would not fit in a 32-bit int.
    QCOMPARE(GSliderScale<int>::powersOfTwo(1, 1 << 30).count(), 31);
}

void TestGSliderScale::clampUsesTheFieldsNotTheTable()
{
    GSliderScale<int> scale;
    QCOMPARE(scale.clamp(0), 1);
    QCOMPARE(scale.clamp(500), 100);
    QCOMPARE(scale.clamp(42), 42);
    scale.setRangeAndCount(-5, 5, 10002);
    QCOMPARE(scale.count(), 10002);
    QCOMPARE(scale.clamp(-10), -5);
    QCOMPARE(scale.clamp(50), 5);
    // The table is kept and only grown: it now disagrees with the range.
    QCOMPARE(scale.valueAt(9999), 100);
    // The two entries added by the larger count are 0 and are not filled from the new range.
    QCOMPARE(scale.valueAt(10001), 0);
}

void TestGSliderScale::segmentsOutsideTheirLimitsStayInTheTable()
{
    // No first segment and no room for a third.
    const GSliderScale<int> noFirst(0, 100, 1, 1, 0, 100, 1);
    QCOMPARE(noFirst.count(), 10000);
    QCOMPARE(noFirst.valueAt(9999), 100);
    const GSliderScale<int> empty = GSliderScale<int>::powersOfTwo(8, 4);
    QCOMPARE(empty.count(), 0);
    // An empty table also answers 0, so count() has to be checked before that index is used with
    // valueAt().
    QCOMPARE(empty.indexOf(5), 0);
}

QTEST_APPLESS_MAIN(TestGSliderScale)
#include "tst_gsliderscale.moc"
