/*
 * Checks how ShvReader splits a stream of records into colour blocks and picks threads from the
 * SHV chart. shv() builds a file from block lengths, chart indices and raw records; the tests
 * compare the points, threads or error message that come back. The failure cases name exact file
 * offsets, so they depend on the layout that shv() writes.
 */
#include "embroidery/embthreadshv.h"
#include "embroidery/shvreader.h"
#include "tests/support/bytewriter.h"
#include "tests/support/readertest.h"

#include <QtTest>

using namespace Embroidery;

namespace {

struct Color
{
    // Counted in the reader's units, not bytes: a plain two-byte record uses one unit, a long jump
    // of six bytes uses three.
    qint32 blockLength;
    int chartIndex;
};

// An SHV file: skipped lead-in, a 3-character name, a preview image of 10 by 5
// (10 * 3 + 4 bytes), the colour list and the records. Skipped parts hold
// filler bytes that would show as moves if the reader landed in them.
QByteArray shv(const QList<Color> &colors, const QByteArray &records = QByteArray())
{
    ByteWriter w;
    // The colour list starts at 86 + 1 + 3 + 2 + 34 + 1 + 18 = 145 (0x91).
    w.fill(86, 0x41).u8(3).ascii("Ivy").u8(10).u8(5).fill(34, 0x01).u8(colors.size()).fill(18, 0x02);
    // An entry takes 14 bytes, but the last one only 12, so the records begin two bytes earlier
    // than equal entries would put them.
    for (int i = 0; i < colors.size(); ++i)
        w.i32be(colors[i].blockLength).u8(colors[i].chartIndex).fill(i == colors.size() - 1 ? 7 : 9, 0x03);
    return w.bytes(records);
}

} // namespace

// Lets addColumn and QFETCH carry the list as a meta-type. The macro has to stand at global scope,
// before the first use.
Q_DECLARE_METATYPE(QList<Color>)

class TestShvReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void records_data();
    void records();
    void threadsFromTheChart();
    void failures_data();
    void failures();
};

void TestShvReader::records_data()
{
    QTest::addColumn<QList<Color>>("colors");
    QTest::addColumn<QByteArray>("records");
    QTest::addColumn<QString>("points");
    const QList<Color> one{{1000, 1}};
    QTest::newRow("plain records keep their sign") << one << bytesOf({0x05, 0xFB, 0xFF, 0x02}) << "S5,-5 S4,-3 E4,-3";
    // The change comes only when another record follows: the second block is also used up exactly,
    // yet nothing but the end comes after it.
    QTest::newRow("blocks change colour when used up")
        << QList<Color>{{3, 1}, {2, 2}} << bytesOf({0x01, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x01, 0x00, 0x01})
        << "S1,0 S2,0 S3,0 C3,0 S3,1 S3,2 E3,2";
    // The jump uses all three units of the first block, so the colour changes at 16,-16. Jump mode
    // outlives that change and makes the next record a jump too.
    QTest::newRow("long jump uses three units and starts jump mode")
        << QList<Color>{{3, 1}, {5, 2}} << bytesOf({0x80, 0x01, 0x00, 0x10, 0xFF, 0xF0, 0x01, 0x01})
        << "J16,-16 C16,-16 J17,-15 E17,-15";
    QTest::newRow("jump mode ends with 0x80 0x02; 0x80 0x03 changes nothing")
        << one
        << bytesOf({0x80, 0x01, 0x00, 0x00, 0x00, 0x00, 0x01, 0x01, 0x80, 0x02, 0x01, 0x01, 0x80, 0x03, 0x01, 0x01})
        << "J0,0 J1,1 S2,2 S3,3 E3,3";
    // The two bytes are themselves the move, -128 and 5, but they cost two units. That uses up the
    // first block, so the colour changes before the next record.
    QTest::newRow("0x80 with another byte moves x by -128 in two units")
        << QList<Color>{{2, 1}, {1, 2}} << bytesOf({0x80, 0x05, 0x01, 0x00}) << "S-128,5 C-128,5 S-127,5 E-127,5";
    QTest::newRow("-128 moves are jumps in jump mode")
        << one << bytesOf({0x80, 0x01, 0x00, 0x00, 0x00, 0x00, 0x80, 0xFB}) << "J0,0 J-128,-5 E-128,-5";
    QTest::newRow("no colours: colour change at the origin first")
        << QList<Color>{} << bytesOf({0x01, 0x00, 0x01, 0x00}) << "C0,0 S1,0 S2,0 E2,0";
    QTest::newRow("empty block changes colour before its first record")
        << QList<Color>{{0, 1}, {5, 2}} << bytesOf({0x01, 0x00}) << "C0,0 S1,0 E1,0";
    QTest::newRow("data beyond the last block gets one more colour change")
        << QList<Color>{{1, 1}} << bytesOf({0x01, 0x00, 0x01, 0x00, 0x01, 0x00}) << "S1,0 C1,0 S2,0 S3,0 E3,0";
    QTest::newRow("trailing single byte is ignored") << one << bytesOf({0x01, 0x00, 0x01}) << "S1,0 E1,0";
    QTest::newRow("no records: only the end") << one << QByteArray() << "E0,0";
}

void TestShvReader::records()
{
    QFETCH(QList<Color>, colors);
    QFETCH(QByteArray, records);
    QFETCH(QString, points);
    QCOMPARE(pointsText(*readWith<ShvReader>(shv(colors, records))), points);
}

void TestShvReader::threadsFromTheChart()
{
    const auto chart = EmbThreadShv::palette();
    // Indices wrap at 43: 43 gives entry 0 and 44 entry 1, while 42 stays. Threads come from the
    // colour list alone, as no records follow here.
    const auto threads = readWith<ShvReader>(shv({{1, 5}, {1, 43}, {1, 44}, {1, 42}}))->threads();
    QCOMPARE(threads.size(), 4);
    QCOMPARE(threads[0], chart[5]);
    QCOMPARE(threads[1], chart[0]);
    QCOMPARE(threads[2], chart[1]);
    QCOMPARE(threads[3], chart[42]);
}

void TestShvReader::failures_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::newRow("lead-in cut short")
        << QByteArray(50, 'A') << "Unexpected end of file: skip at offset 0x0 (file size 0x32)";
    // Keeps the 14 bytes of the first entry and two of the second, so the length read at 145 + 14
    // = 159 (0x9f) runs out.
    QTest::newRow("colour list cut short")
        << shv({{1, 1}, {1, 2}}).left(86 + 1 + 3 + 2 + 34 + 1 + 18 + 14 + 2)
        << "Unexpected end of file: readInt32BE at offset 0x9f (file size 0xa1)";
    // With one colour the records start at 157 (0x9d). The x value is read at 0x9f, and y at 0xa1
    // finds a single byte.
    QTest::newRow("long jump without its data")
        << shv({{10, 1}}, bytesOf({0x80, 0x01, 0x00, 0x10, 0xFF}))
        << "Unexpected end of file: readInt16BE at offset 0xa1 (file size 0xa2)";
}

void TestShvReader::failures()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QCOMPARE(readFailure<ShvReader>(bytes), message);
}

QTEST_GUILESS_MAIN(TestShvReader)
#include "tst_shvreader.moc"
