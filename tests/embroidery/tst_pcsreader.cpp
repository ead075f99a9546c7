/*
 * Checks how PcsReader reads the colour table and the 9-byte records of a PCS file, and the shared
 * table of default colours. The pcs helper writes the bytes, with a record count that may differ
 * from the records given. Record positions are absolute, so the reader compares each with the one
 * before to choose between a stitch, a trim with a jump, or a skipped copy. A file cut inside the
 * header fails with a message, while one cut inside the records keeps what was whole.
 */
#include "embroidery/defaultcolortable.h"
#include "embroidery/pcsreader.h"
#include "tests/support/bytewriter.h"
#include "tests/support/readertest.h"

#include <QtTest>

using namespace Embroidery;

namespace {

struct Record
{
    // Position in file units, before scaling and turning y over. It is written as 24 bits, so it
    // must lie within -8388608 to 8388607.
    int x;
    int y;
    int flags = 0;
};

ByteWriter &colorTable(ByteWriter &w, const QList<int> &colors)
{
    w.u8(0x32).u8(0x02).u16le(colors.size());
    // The table takes 4 + 4 * n bytes: two lead bytes, a 16-bit count, then red, green, blue and a
    // zero byte per colour. The offsets in headerCutShort_data rest on this.
    for (int c : colors)
        w.bytes({(c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF, 0x00});
    return w;
}

// A PCS file: the colour table, the record count (by default the number of
// records given) and the 9-byte records.
QByteArray pcs(const QList<int> &colors, const QList<Record> &records = {}, int count = -1)
{
    ByteWriter w;
    colorTable(w, colors).u16le(count < 0 ? records.size() : count);
    // The mask keeps the low 24 bits of the two's complement value, so -3 is stored as 0xFFFFFD
    // and has to be sign-extended when read.
    for (const Record &r : records)
        w.u8(0x00).u24le(quint32(r.x) & 0xFFFFFF).u8(0x00).u24le(quint32(r.y) & 0xFFFFFF).u8(r.flags);
    return w;
}

const QList<int> someColor{0x123456};

} // namespace

Q_DECLARE_METATYPE(QList<Record>)

class TestPcsReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaultColorTable();
    void colorTable_data();
    void colorTable();
    void records_data();
    void records();
    void recordListCutShort();
    void headerCutShort_data();
    void headerCutShort();
};

void TestPcsReader::defaultColorTable()
{
    const QList<int> &table = Embroidery::defaultColorTable();
    QCOMPARE(table.size(), 16);
    QCOMPARE(table.first(), 0x000000);
    QCOMPARE(table[1], 0x000080);
    QCOMPARE(table[6], 0xFF00FF);
    QCOMPARE(table[14], 0xC0C0C0);
    QCOMPARE(table.last(), 0xFFFFFF);
    // Equal addresses show that each call hands out the same table, so a reference to it stays
    // usable after the call.
    QCOMPARE(&Embroidery::defaultColorTable(), &table);
}

void TestPcsReader::colorTable_data()
{
    const QList<int> defaults = Embroidery::defaultColorTable();
    QTest::addColumn<QList<int>>("colors");
    QTest::addColumn<bool>("missingColors");
    // Colours count as missing when the list is a leading part of the default table, from no
    // colours up to all sixteen. One colour more, another order or a single own colour makes the
    // list count as the design's own.
    QTest::newRow("no colours") << QList<int>{} << true;
    QTest::newRow("first three default colours") << defaults.mid(0, 3) << true;
    QTest::newRow("all sixteen default colours") << defaults << true;
    QTest::newRow("seventeen colours starting with the defaults") << defaults + QList<int>{0x000000} << false;
    QTest::newRow("default colours out of order") << QList<int>{0x000000, 0xFFFFFF} << false;
    QTest::newRow("own colour before default ones") << QList<int>{0x123456, 0x000080, 0x0000FF} << false;
    QTest::newRow("own colours") << QList<int>{0xFF8000, 0x00A0FF} << false;
}

void TestPcsReader::colorTable()
{
    QFETCH(QList<int>, colors);
    QFETCH(bool, missingColors);
    const auto pattern = readWith<PcsReader>(pcs(colors));
    QCOMPARE(pattern->missingColors(), missingColors);
    const auto threads = pattern->threads();
    QCOMPARE(threads.size(), colors.size());
    for (int i = 0; i < colors.size(); ++i) {
        // The file stores no alpha, so the reader's colour is expected to be fully opaque.
        QCOMPARE(threads[i]->color(), QRgb(colors[i]) | 0xFF000000u);
        QCOMPARE(threads[i]->description(), QString::number(i));
        QVERIFY(threads[i]->catalogNumber().isEmpty() && threads[i]->brand().isEmpty()
                && threads[i]->chart().isEmpty());
    }
}

void TestPcsReader::records_data()
{
    QTest::addColumn<QList<Record>>("records");
    QTest::addColumn<QString>("points");
    QTest::newRow("no records") << QList<Record>{} << "E0,0";
    QTest::newRow("coordinates scale by 5/3 and y turns over") << QList<Record>{{3, 3}, {-3, 6}}
                                                               << "S5,-5 S-5,-10 E-5,-10";
    QTest::newRow("first stitch at the origin") << QList<Record>{{0, 0}} << "S0,0 E0,0";
    QTest::newRow("first stitch far from the origin") << QList<Record>{{100, 0}} << "T0,0 J166.667,0 E166.667,0";
    // The limit applies to file units, before scaling: (36, 48) is exactly 60 away and stays a
    // stitch, although its scaled length is 100. At 61, in the next row, the thread is trimmed at
    // the old position and a jump follows.
    QTest::newRow("60 units away is a stitch") << QList<Record>{{36, 48}} << "S60,-80 E60,-80";
    QTest::newRow("61 units away is a trim and a jump") << QList<Record>{{0, 61}} << "T0,0 J0,-101.667 E0,-101.667";
    // When the next record repeats a position, the first of the pair becomes a trim at 5,0 and a
    // jump to 10,0, and the second gives no point.
    QTest::newRow("doubled stitch moves and the copy is skipped")
        << QList<Record>{{3, 0}, {6, 0}, {6, 0}, {9, 0}} << "S5,0 T5,0 J10,0 S15,0 E15,0";
    QTest::newRow("doubled only when the copy has no flags")
        << QList<Record>{{3, 0}, {3, 0, 0x01}, {6, 0}} << "S5,0 C5,0 S10,0 E10,0";
    // The 1000 in the colour change record is ignored. Distance is still measured from 30, so the
    // record at 60 is only 30 away and remains a stitch; measured from 1000 it would become a trim
    // and a jump.
    QTest::newRow("colour change keeps the previous position")
        << QList<Record>{{30, 0}, {1000, 0, 0x01}, {60, 0}} << "S50,0 C50,0 S100,0 E100,0";
    QTest::newRow("bit 0 wins over bit 2") << QList<Record>{{30, 0}, {1000, 0, 0x05}} << "S50,0 C50,0 E50,0";
    QTest::newRow("bit 2 trims and jumps there")
        << QList<Record>{{3, 0}, {300, 0, 0x04}, {303, 0}} << "S5,0 T5,0 J500,0 S505,0 E505,0";
    QTest::newRow("other flags stop the walk")
        << QList<Record>{{3, 0}, {6, 0, 0x02}, {9, 0}} << "S5,0 E5,0";
    // Both coordinates are at the ends of the 24-bit range. Their squares add up to about 2^47,
    // which would overflow 32-bit arithmetic and could make the move look short.
    QTest::newRow("long move measured in 64 bits")
        << QList<Record>{{-8388608, 8388607}} << "T0,0 J-1.3981e+07,-1.3981e+07 E-1.3981e+07,-1.3981e+07";
}

void TestPcsReader::records()
{
    QFETCH(QList<Record>, records);
    QFETCH(QString, points);
    QCOMPARE(pointsText(*readWith<PcsReader>(pcs(someColor, records))), points);
}

void TestPcsReader::recordListCutShort()
{
    // The last record has 5 of its 9 bytes, and a count larger than the list.
    const QByteArray bytes = pcs(someColor, {{3, 0}, {6, 0}, {9, 0}}, 7);
    // Neither the partial record nor the four records the count promises beyond it raise an error:
    // the two whole records are kept and the end point is set after them.
    QCOMPARE(pointsText(*readWith<PcsReader>(bytes.left(bytes.size() - 4))), QStringLiteral("S5,0 S10,0 E10,0"));
}

void TestPcsReader::headerCutShort_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::newRow("no colour count")
        << QByteArray("\x32\x02\x01", 3) << "Unexpected end of file: readInt16LE at offset 0x2 (file size 0x3)";
    // Four header bytes and one whole colour fill the 8 bytes, so the second colour fails on its
    // first read.
    QTest::newRow("colour table cut short")
        << pcs({0x123456, 0x654321}).left(8) << "Unexpected end of file: readInt24BE at offset 0x8 (file size 0x8)";
    QTest::newRow("no record count")
        << pcs(someColor).left(8) << "Unexpected end of file: readInt16LE at offset 0x8 (file size 0x8)";
}

void TestPcsReader::headerCutShort()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QCOMPARE(readFailure<PcsReader>(bytes), message);
}

QTEST_GUILESS_MAIN(TestPcsReader)
#include "tst_pcsreader.moc"
