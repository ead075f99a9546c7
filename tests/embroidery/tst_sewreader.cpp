/*
 * Checks how SewReader turns the bytes of a SEW design into points and threads. Each case is built
 * in memory by sew(), read through readWith or readFailure, and compared as text. In the point
 * texts the letter is the kind of point and the numbers are its absolute position, so a pair of
 * stitches and the end read "S5,5 S7,4 E7,4".
 */
#include "embroidery/embthreadjanome.h"
#include "embroidery/sewreader.h"
#include "tests/support/bytewriter.h"
#include "tests/support/readertest.h"

#include <QtTest>

using namespace Embroidery;

namespace {

constexpr int StitchStart = 0x1D78;

// A SEW file: the colour count and chart indices, padding to 0x1D78, records.
QByteArray sew(const QList<int> &indices, const QByteArray &records = QByteArray())
{
    ByteWriter w;
    w.u16le(indices.size());
    for (int index : indices)
        w.u16le(index);
    return w.padTo(StitchStart, 0x33).bytes(records);
}

} // namespace

class TestSewReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs records() once for each row that records_data() adds; it finds the table by the
    // _data suffix.
    void records_data();
    void records();
    void chartIndicesWrapAround();
    void failures_data();
    void failures();
};

void TestSewReader::records_data()
{
    QTest::addColumn<QByteArray>("records");
    QTest::addColumn<QString>("points");
    QTest::newRow("no records: only the end") << QByteArray() << "E0,0";
    // 0xFB is -5 and y is negated, so the first pair lands on 5,5; the second adds 2 and -1,
    // giving 7,4.
    QTest::newRow("stitch pairs with y turned over") << bytesOf({0x05, 0xFB, 0x02, 0x01}) << "S5,5 S7,4 E7,4";
    // The two bytes after such a control are consumed without moving, so three pairs of 5,5 still
    // end at 0,0.
    QTest::newRow("odd controls are colour changes")
        << bytesOf({0x80, 0x01, 0x05, 0x05, 0x80, 0x03, 0x05, 0x05, 0x80, 0x81, 0x05, 0x05}) << "C0,0 C0,0 C0,0 E0,0";
    QTest::newRow("jumps") << bytesOf({0x80, 0x02, 0x01, 0xFF, 0x80, 0x04, 0x02, 0xFE}) << "J1,1 J3,3 E3,3";
    QTest::newRow("escaped stitch") << bytesOf({0x80, 0x10, 0xFD, 0x03}) << "S-3,-3 E-3,-3";
    QTest::newRow("other even control ends the records")
        << bytesOf({0x01, 0x00, 0x80, 0x08, 0x00, 0x00, 0x01, 0x00}) << "S1,0 E1,0";
    QTest::newRow("control zero ends the records") << bytesOf({0x80, 0x00, 0x00, 0x00, 0x01, 0x00}) << "E0,0";
    // An escape that lacks its last byte ends the records quietly, unlike the lone byte after a
    // whole record in failures_data(), which is an error.
    QTest::newRow("escape cut off at the end is accepted") << bytesOf({0x01, 0x00, 0x80, 0x02, 0x05}) << "S1,0 E1,0";
}

void TestSewReader::records()
{
    QFETCH(QByteArray, records);
    QFETCH(QString, points);
    QCOMPARE(pointsText(*readWith<SewReader>(sew({3}, records))), points);
}

void TestSewReader::chartIndicesWrapAround()
{
    const auto chart = EmbThreadJanome::palette();
    // Indices wrap at 79: 79 gives entry 0 and 80 gives entry 1, while 78 is still itself.
    const auto threads = readWith<SewReader>(sew({1, 79, 80, 78}))->threads();
    QCOMPARE(threads.size(), 4);
    QCOMPARE(threads[0], chart[1]);
    QCOMPARE(threads[1], chart[0]);
    QCOMPARE(threads[2], chart[1]);
    QCOMPARE(threads[3], chart[78]);
}

void TestSewReader::failures_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::newRow("file one byte short of the stitch block")
        << sew({1}).left(StitchStart - 1) << "SEW file too small for stitch block at 0x1D78.";
    QTest::newRow("odd trailing byte") << sew({1}, bytesOf({0x01, 0x00, 0x01})) << "Unexpected end of file.";
    // The count promises five indices but one follows, so the second index read fails at offset 4.
    QTest::newRow("colour list cut short")
        << ByteWriter().u16le(5).u16le(1).data() << "Unexpected end of file: readInt16LE at offset 0x4 (file size 0x4)";
    QTest::newRow("empty file") << QByteArray() << "Unexpected end of file: readInt16LE at offset 0x0 (file size 0x0)";
}

void TestSewReader::failures()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QCOMPARE(readFailure<SewReader>(bytes), message);
}

QTEST_GUILESS_MAIN(TestSewReader)
#include "tst_sewreader.moc"
