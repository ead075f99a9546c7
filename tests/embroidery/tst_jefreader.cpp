/*
 * Checks how JefReader reads stitch records and colour indices, and how it fails on broken files.
 * The jef helper builds a whole file in memory from an index list, record bytes and, if wanted, a
 * false stitch offset. Points are compared as text and threads as positions in the Janome chart.
 * The two are tied together: a colour change that reaches an index of 0 becomes a stop, and that
 * entry then drops out of the thread list.
 */
#include "embroidery/embthreadjanome.h"
#include "embroidery/jefreader.h"
#include "tests/support/bytewriter.h"
#include "tests/support/readertest.h"

#include <QtTest>

#include <optional>

using namespace Embroidery;

namespace {

constexpr int IndexListOffset = 116;

// A JEF file: stitch offset, colour count and indices in a header whose
// skipped parts hold filler bytes, then the records. The stitch offset
// defaults to the end of the index list.
QByteArray jef(const QList<qint32> &indices, const QByteArray &records = QByteArray(),
               std::optional<qint32> stitchOffset = std::nullopt)
{
    // The header parts add up to IndexListOffset: 4 bytes of stitch offset, 20 of filler, 4 of
    // colour count and 88 of filler make 116. Changing one fill length would shift the index list
    // away from where the default stitch offset expects it.
    ByteWriter w;
    w.i32le(stitchOffset.value_or(IndexListOffset + 4 * indices.size()));
    w.fill(20, 0x11).i32le(indices.size()).fill(88, 0x22);
    for (qint32 index : indices)
        w.i32le(index);
    return w.bytes(records);
}

// Threads as Janome chart indices, an empty entry as -1.
QList<int> chartIndices(const EmbPattern &pattern)
{
    // indexOf gives -1 for whatever is not in the chart, so an empty thread and a foreign one look
    // the same in the result.
    const auto chart = EmbThreadJanome::palette();
    QList<int> indices;
    for (const auto &thread : pattern.threads())
        indices << int(chart.indexOf(thread));
    return indices;
}

const QByteArray stitch = QByteArray::fromHex("0100");
// Control 0x01 after the escape byte 0x80, followed by the two move bytes that a colour change
// carries but does not use.
const QByteArray colorChange = QByteArray::fromHex("80010000");

} // namespace

class TestJefReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void records_data();
    void records();
    void colorIndices_data();
    void colorIndices();
    void failures_data();
    void failures();
};

void TestJefReader::records_data()
{
    QTest::addColumn<QByteArray>("records");
    QTest::addColumn<QString>("points");
    QTest::newRow("no records: only the end") << QByteArray() << "E0,0";
    QTest::newRow("stitch pairs with y turned over") << bytesOf({0x05, 0xFB, 0xFF, 0x01}) << "S5,5 S4,4 E4,4";
    // Control 0x02 depends on its move: with (0, 0) it is a trim in place, while in the next row
    // (3, -3) makes it a jump to 3,3 and no trim is added.
    QTest::newRow("trim") << bytesOf({0x01, 0x00, 0x80, 0x02, 0x00, 0x00}) << "S1,0 T1,0 E1,0";
    QTest::newRow("jump") << bytesOf({0x80, 0x02, 0x03, 0xFD}) << "J3,3 E3,3";
    QTest::newRow("colour change ignores its move") << bytesOf({0x80, 0x01, 0x05, 0x05}) << "C0,0 E0,0";
    QTest::newRow("other control ends the records") << bytesOf({0x01, 0x00, 0x80, 0x10, 0x00, 0x00, 0x01, 0x00})
                                                    << "S1,0 E1,0";
    // The two move bytes are missing, so the colour change is dropped without an error, whereas a
    // single odd byte fails, as failures_data shows.
    QTest::newRow("escape cut off at the end is accepted") << bytesOf({0x01, 0x00, 0x80, 0x01}) << "S1,0 E1,0";
}

void TestJefReader::records()
{
    QFETCH(QByteArray, records);
    QFETCH(QString, points);
    QCOMPARE(pointsText(*readWith<JefReader>(jef({3}, records))), points);
}

void TestJefReader::colorIndices_data()
{
    QTest::addColumn<QList<qint32>>("indices");
    QTest::addColumn<QByteArray>("records");
    QTest::addColumn<QString>("points");
    QTest::addColumn<QList<int>>("threads");
    // The first colour change moves to entry 1, which is 0: it turns into a stop (P) and the entry
    // is removed. The second change reaches 7 and stays a colour change, leaving threads 5 and 7.
    QTest::newRow("empty entry reached by a colour change becomes a stop")
        << QList<qint32>{5, 0, 7} << stitch + colorChange + stitch + colorChange + stitch
        << "S1,0 P1,0 S2,0 C2,0 S3,0 E3,0" << QList<int>{5, 7};
    QTest::newRow("two empty entries in a row")
        << QList<qint32>{5, 0, 0, 7} << stitch + colorChange + stitch + colorChange + stitch + colorChange + stitch
        << "S1,0 P1,0 S2,0 P2,0 S3,0 C3,0 S4,0 E4,0" << QList<int>{5, 7};
    // One colour change gets only as far as entry 1, so the 0 at entry 2 is neither turned into a
    // stop nor removed.
    QTest::newRow("empty entry that no colour change reaches stays")
        << QList<qint32>{5, 7, 0} << stitch + colorChange + stitch << "S1,0 C1,0 S2,0 E2,0" << QList<int>{5, 7, -1};
    QTest::newRow("empty first entry stays") << QList<qint32>{0, 4} << stitch + colorChange + stitch
                                             << "S1,0 C1,0 S2,0 E2,0" << QList<int>{-1, 4};
    QTest::newRow("only entry empty") << QList<qint32>{0} << stitch << "S1,0 E1,0" << QList<int>{-1};
    QTest::newRow("colour changes beyond the list") << QList<qint32>{5} << colorChange + colorChange
                                                    << "C0,0 C0,0 E0,0" << QList<int>{5};
    QTest::newRow("negative index counts as positive") << QList<qint32>{-5} << QByteArray() << "E0,0" << QList<int>{5};
    // 84 - 79 is 5. 79 wraps to chart entry 0 and is a real thread, unlike a stored 0, which is an
    // empty entry: the wrap must not come before the test for empty.
    QTest::newRow("indices wrap at 79") << QList<qint32>{84, 79} << QByteArray() << "E0,0" << QList<int>{5, 0};
    QTest::newRow("no colour entries") << QList<qint32>{} << stitch << "S1,0 E1,0" << QList<int>{};
}

void TestJefReader::colorIndices()
{
    QFETCH(QList<qint32>, indices);
    QFETCH(QByteArray, records);
    QFETCH(QString, points);
    QFETCH(QList<int>, threads);
    const auto pattern = readWith<JefReader>(jef(indices, records));
    QCOMPARE(pointsText(*pattern), points);
    QCOMPARE(chartIndices(*pattern), threads);
}

void TestJefReader::failures_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    // Negative indices are read by their absolute value, but the lowest int has no positive
    // counterpart in 32 bits, so it has to be refused.
    QTest::newRow("index of the lowest int") << jef({3, qint32(0x80000000)}) << "JEF color index out of range.";
    QTest::newRow("negative stitch offset") << jef({3}, stitch, -8) << "JEF stitch offset out of range.";
    // The file has 116 + 4 + 2 = 122 bytes, so 123 is the first offset refused. An offset equal to
    // the file size is valid and simply means no records.
    QTest::newRow("stitch offset past the file") << jef({3}, stitch, 123) << "JEF stitch offset out of range.";
    QTest::newRow("odd trailing byte") << jef({3}, stitch + QByteArray(1, '\x01')) << "Unexpected end of file.";
    QTest::newRow("header cut short")
        << jef({}).left(10) << "Unexpected end of file: skip at offset 0x4 (file size 0xa)";
    QTest::newRow("index list cut short")
        << jef({3, 4}).left(IndexListOffset + 4)
        << "Unexpected end of file: readInt32LE at offset 0x78 (file size 0x78)";
}

void TestJefReader::failures()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QCOMPARE(readFailure<JefReader>(bytes), message);
}

QTEST_GUILESS_MAIN(TestJefReader)
#include "tst_jefreader.moc"
