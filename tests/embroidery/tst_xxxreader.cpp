/*
 * Feeds hand-built byte strings to the XXX reader and compares the pattern it returns, or its
 * failure message, with the expected text. Two builders lay out the file: one puts the colour
 * table six bytes after the records, the other puts it behind a closing 0x7F 0x7F record and lets
 * the header's stitch-end offset say anything. The data rows pin down how records are decoded,
 * where decoding stops, which mark locates the colour table, and what happens when bytes run out.
 */
#include "embroidery/xxxreader.h"
#include "tests/support/bytewriter.h"
#include "tests/support/readertest.h"

#include <QtTest>

using namespace Embroidery;

namespace {

using Colors = QList<quint32>;

// An XXX file: header with the colour count k and the stitch-end offset C,
// records from 0x100, then six unused bytes and the colour table. C defaults to
// the true end of the records.
QByteArray xxx(const QByteArray &records, const Colors &colors = {}, int k = -1, qint32 stitchEnd = -1)
{
    ByteWriter w;
    w.padTo(0x27).u16le(k < 0 ? colors.size() : k).padTo(0xFC).i32le(0).bytes(records);
    // The end is known only now, so the offset at 0xFC was written as zero and is patched here.
    // Two bytes of records from 0x100 give 0x102.
    const int end = w.size();
    w.patchU32le(0xFC, quint32(stitchEnd < 0 ? end : stitchEnd));
    if (!colors.isEmpty()) {
        w.fill(6);
        for (quint32 c : colors)
            w.u32be(c);
    }
    return w;
}

// An XXX file as the commercial writers leave it: the records, the closing
// 0x7F 0x7F record, two more bytes, then the colour table; the header's
// stitch-end offset C is whatever the writer put there.
QByteArray xxxWithClosingRecord(const QByteArray &records, const Colors &colors, qint32 stitchEnd)
{
    ByteWriter w;
    w.padTo(0x27).u16le(colors.size()).padTo(0xFC).i32le(stitchEnd).bytes(records);
    // These six bytes keep the table as far from the closing record's start as xxx() keeps it from
    // C. After four record bytes the closing record is at 0x104 and the table at 0x10A.
    w.bytes({0x7F, 0x7F, 0x00, 0x00, 0x00, 0x00});
    for (quint32 c : colors)
        w.u32be(c);
    return w;
}

} // namespace

// Qt Test runs a _data slot before the slot it is named after; QFETCH then reads the columns by
// name, so names and types must agree.
class TestXxxReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void records_data();
    void records();
    void stitchEndAndColorTable_data();
    void stitchEndAndColorTable();
    void tableAfterClosingRecord_data();
    void tableAfterClosingRecord();
    void truncatedData_data();
    void truncatedData();
};

void TestXxxReader::records_data()
{
    QTest::addColumn<QByteArray>("records");
    QTest::addColumn<QString>("points");
    // Moves are signed bytes added to the last position, with y negated: 0x05, 0xFB is (5, -5) and
    // lands on 5,5; then 0xFE, 0x01 is (-2, 1) and lands on 3,4.
    QTest::newRow("stitch with y turned over") << bytesOf({0x05, 0xFB, 0xFE, 0x01}) << "S5,5 S3,4 E3,4";
    QTest::newRow("long jump 0x7D") << bytesOf({0x7D, 0x10, 0x00, 0xF0, 0xFF}) << "J16,16 E16,16";
    // The operands are little-endian 16-bit values: 0x8000 is -32768, and its negation 32768 no
    // longer fits a signed 16-bit type.
    QTest::newRow("long jump 0x7E") << bytesOf({0x7E, 0x00, 0x01, 0x00, 0x80}) << "J256,32768 E256,32768";
    QTest::newRow("jump") << bytesOf({0x7F, 0x01, 0x02, 0xFD}) << "J2,3 E2,3";
    QTest::newRow("trim without move") << bytesOf({0x01, 0x01, 0x7F, 0x03, 0x00, 0x00}) << "S1,-1 T1,-1 E1,-1";
    // The trim stays at the position before the move, and the move follows as a jump. A zero move,
    // as in the row above, adds no jump.
    QTest::newRow("trim with move") << bytesOf({0x7F, 0x03, 0x05, 0x00}) << "T0,0 J5,0 E5,0";
    QTest::newRow("colour changes ignore their move")
        << bytesOf({0x7F, 0x08, 0x05, 0x05, 0x7F, 0x0A, 0x01, 0x01, 0x7F, 0x17, 0x01, 0x01}) << "C0,0 C0,0 C0,0 E0,0";
    // Each unknown record still takes up four bytes, but its move must not count: the stitch lands
    // on 1,0, not shifted by them.
    QTest::newRow("unknown controls add nothing")
        << bytesOf({0x7F, 0x09, 0x05, 0x05, 0x7F, 0x02, 0x01, 0x01, 0x7F, 0x19, 0x01, 0x01, 0x01, 0x00}) << "S1,0 E1,0";
    QTest::newRow("0x18 ends the records") << bytesOf({0x01, 0x00, 0x7F, 0x18, 0x00, 0x00, 0x01, 0x00}) << "S1,0 E1,0";
    QTest::newRow("0x7F 0x7F ends the records") << bytesOf({0x7F, 0x7F, 0x00, 0x00, 0x01, 0x00}) << "E0,0";
    QTest::newRow("no records: only the end") << QByteArray() << "E0,0";
}

void TestXxxReader::records()
{
    QFETCH(QByteArray, records);
    QFETCH(QString, points);
    QCOMPARE(pointsText(*readWith<XxxReader>(xxx(records))), points);
    // The same records with a colour table after them, where the whole
    // records are decoded before the last few bytes of the file.
    QCOMPARE(pointsText(*readWith<XxxReader>(xxx(records, {0x00FF0000, 0x0000FF00}))), points);
}

void TestXxxReader::stitchEndAndColorTable_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("points");
    QTest::addColumn<QStringList>("colors");
    // The top byte of an entry is dropped: 0xAB123456 reads as #123456.
    QTest::newRow("table after the records")
        << xxx(bytesOf({0x01, 0x00}), {0x00FF0000, 0xAB123456}) << "S1,0 E1,0" << QStringList{"#ff0000", "#123456"};
    QTest::newRow("table shorter than announced")
        << xxx(bytesOf({0x01, 0x00}), {0x00FF0000, 0x0000FF00}, 3) << "S1,0 E1,0" << QStringList{"#ff0000", "#00ff00"};
    QTest::newRow("fewer colours announced than stored")
        << xxx(bytesOf({0x01, 0x00}), {0x00FF0000, 0x0000FF00}, 1) << "S1,0 E1,0" << QStringList{"#ff0000"};
    // The four-byte record starts at 0x100, before C = 0x102, so it is decoded whole although it
    // ends at 0x104.
    QTest::newRow("record may run past the stitch end")
        << xxx(bytesOf({0x7F, 0x01, 0x02, 0x03}), {}, 0, 0x102) << "J2,-3 E2,-3" << QStringList();
    {
        // C below 0x100: every byte after 0x100 is a record; the table lies at 0x86.
        ByteWriter w;
        w.padTo(0x27).u16le(1).padTo(0x86).u32be(0x00ABCDEF).padTo(0xFC).i32le(0x80).bytes({0x01, 0x01, 0x02, 0x02});
        QTest::newRow("stitch end below 0x100") << w.data() << "S1,-1 S3,-3 E3,-3" << QStringList{"#abcdef"};
    }
    QTest::newRow("stitch end past the file")
        << xxx(bytesOf({0x01, 0x00, 0x01, 0x00}), {}, 2, 0x7FFFFFF0) << "S1,0 S2,0 E2,0" << QStringList();
    QTest::newRow("negative stitch end")
        << xxx(bytesOf({0x01, 0x00}), {}, 2, -4) << "S1,0 E1,0" << QStringList();
}

void TestXxxReader::stitchEndAndColorTable()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, points);
    QFETCH(QStringList, colors);
    const auto pattern = readWith<XxxReader>(bytes);
    QCOMPARE(pointsText(*pattern), points);
    QCOMPARE(threadColors(*pattern), colors);
    for (const auto &thread : pattern->threads())
        QVERIFY(thread->description().isEmpty() && thread->catalogNumber().isEmpty() && thread->brand().isEmpty());
}

void TestXxxReader::tableAfterClosingRecord_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("points");
    const Colors colors{0x00FF0000, 0x000000FF};
    const QByteArray twoStitches = bytesOf({0x01, 0x00, 0x02, 0x00});
    QTest::newRow("stitch end 0") << xxxWithClosingRecord(twoStitches, colors, 0) << "S1,0 S3,0 E3,0";
    // C stops the stitches after the first record, yet the colours must still come from behind the
    // closing record.
    QTest::newRow("stitch end inside the stitch data")
        << xxxWithClosingRecord(twoStitches, colors, 0x102) << "S1,0 E1,0";
    QTest::newRow("stitch end at the closing record")
        << xxxWithClosingRecord(twoStitches, colors, 0x104) << "S1,0 S3,0 E3,0";
    QTest::newRow("stitch end past the file")
        << xxxWithClosingRecord(twoStitches, colors, 0x7FFFFFF0) << "S1,0 S3,0 E3,0";
    QTest::newRow("stitch end pointing into the header")
        << xxxWithClosingRecord(twoStitches, colors, 0x20) << "S1,0 S3,0 E3,0";
    QTest::newRow("0x18 end code before the closing record")
        << xxxWithClosingRecord(bytesOf({0x01, 0x00, 0x7F, 0x18, 0x00, 0x00}), colors, 0) << "S1,0 E1,0";
    // The closing record has to be sought record by record. The long jump at 0x102 holds 0x7F 0x7F
    // at 0x103; taken for the closing record, they would put the table at 0x109 and give black and
    // red instead of red and blue.
    QTest::newRow("long jump operands 0x7F 0x7F are not the closing record")
        << xxxWithClosingRecord(bytesOf({0x01, 0x00, 0x7D, 0x7F, 0x7F, 0x01, 0x00}), colors, 0x102) << "S1,0 E1,0";
    // Without a closing record the header's offset still locates the table.
    QTest::newRow("no closing record: table at the stitch end")
        << xxx(bytesOf({0x01, 0x00, 0x7F, 0x18, 0x00, 0x00}), colors) << "S1,0 E1,0";
}

void TestXxxReader::tableAfterClosingRecord()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, points);
    const auto pattern = readWith<XxxReader>(bytes);
    QCOMPARE(pointsText(*pattern), points);
    QCOMPARE(threadColors(*pattern), (QStringList{"#ff0000", "#0000ff"}));
}

void TestXxxReader::truncatedData_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty file") << QByteArray() << "Unexpected end of file: seek at offset 0x0 (file size 0x0)";
    QTest::newRow("header cut before the stitch end")
        << QByteArray(0xFD, '\0') << "Unexpected end of file: readInt32LE at offset 0xfc (file size 0xfd)";
    // C lies far past the file, so decoding goes on until the first operand, at 0x101, finds one
    // byte where it needs two.
    QTest::newRow("long jump cut off")
        << xxx(bytesOf({0x7D, 0x10}), {}, 0, 0x7FFFFFF0)
        << "Unexpected end of file: readInt16LE at offset 0x101 (file size 0x102)";
    QTest::newRow("stitch cut off")
        << xxx(bytesOf({0x01}), {}, 0, 0x7FFFFFF0)
        << "Unexpected end of file: readInt8 at offset 0x101 (file size 0x101)";
}

void TestXxxReader::truncatedData()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QCOMPARE(readFailure<XxxReader>(bytes), message);
}

QTEST_GUILESS_MAIN(TestXxxReader)
#include "tst_xxxreader.moc"
