/*
 * Checks how Vp3Reader decodes stitch bytes, places colour blocks, fills threads and rejects bad
 * lengths. DesignSamples::vp3 builds a file from the design's centre and a list of Vp3Block
 * values. Stitch decoding is tested with a block at the origin, so that placement adds no point;
 * placement, threads and damage then have tests of their own.
 */
#include "embroidery/ioexception.h"
#include "embroidery/vp3reader.h"
#include "tests/support/designsamples.h"
#include "tests/support/readertest.h"

#include <QtTest>

using namespace Embroidery;
using DesignSamples::Vp3Block;

namespace {

// One block at the centre of a design centred on the origin: no positioning
// jump, so the points are the stitch bytes alone.
QByteArray centredBlock(const QByteArray &stitches)
{
    Vp3Block block;
    block.stitches = stitches;
    return DesignSamples::vp3(0, 0, {block});
}

} // namespace

class TestVp3Reader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stitchBytes_data();
    void stitchBytes();
    void blockPlacement_data();
    void blockPlacement();
    void blocksGetThreadsAndColourChanges();
    void threadRecord_data();
    void threadRecord();
    void damagedFiles_data();
    void damagedFiles();
};

void TestVp3Reader::stitchBytes_data()
{
    QTest::addColumn<QByteArray>("stitches");
    QTest::addColumn<QString>("points");

    QTest::newRow("stitches are signed and keep their sign") << bytesOf({0x05, 0x05, 0xFF, 0xFE}) << "S5,5 S4,3 E4,3";
    // A cut adds a trim only while the cut flag is clear, so the repeated 0x80 0x03 adds nothing.
    QTest::newRow("second cut escape finds the cut flag set")
        << bytesOf({0x80, 0x03, 0x80, 0x03, 0x05, 0x05}) << "T0,0 S5,5 E5,5";
    // The escape takes two bytes, x and y two each, and two more are passed over, 8 in all. The
    // next pair, 01 01, is then an ordinary stitch from 10,-10 to 11,-9.
    QTest::newRow("long jump trims first, then moves 8 bytes on")
        << bytesOf({0x80, 0x01, 0x00, 0x0A, 0xFF, 0xF6, 0x00, 0x00, 0x01, 0x01}) << "T0,0 J10,-10 S11,-9 E11,-9";
    // The trim before a long jump follows the same flag, which the cut has already set.
    QTest::newRow("jump after a cut adds no trim")
        << bytesOf({0x80, 0x03, 0x80, 0x01, 0x00, 0x01, 0x00, 0x02, 0x00, 0x00}) << "T0,0 J1,2 E1,2";
    QTest::newRow("a stitch clears the cut flag")
        << bytesOf({0x80, 0x03, 0x01, 0x01, 0x80, 0x03}) << "T0,0 S1,1 T1,1 E1,1";
    // 0x80 0x02 leaves the flag set, so the last cut is again a repeat.
    QTest::newRow("other escapes add nothing and keep the cut")
        << bytesOf({0x80, 0x03, 0x80, 0x02, 0x80, 0x03}) << "T0,0 E0,0";
    // From the escape on, five bytes are too few for the jump. The block ends there without an
    // error and without a trim.
    QTest::newRow("long jump in the last five bytes ends the block")
        << bytesOf({0x01, 0x01, 0x80, 0x01, 0x00, 0x05, 0x00}) << "S1,1 E1,1";
    QTest::newRow("odd byte count ignores the last byte") << bytesOf({0x01, 0x02, 0x03}) << "S1,2 E1,2";
    QTest::newRow("no stitch bytes") << QByteArray() << "E0,0";
}

void TestVp3Reader::stitchBytes()
{
    QFETCH(QByteArray, stitches);
    QFETCH(QString, points);
    QCOMPARE(pointsText(*readWith<Vp3Reader>(centredBlock(stitches))), points);
}

void TestVp3Reader::blockPlacement_data()
{
    QTest::addColumn<qint32>("blockX");
    QTest::addColumn<qint32>("blockY");
    QTest::addColumn<QString>("points");
    // Centre (10.0, 5.0) in the pattern's unit: stored as 1000 and -500.
    QTest::newRow("away from the axes: absolute jump") << 250 << 800 << "J12.5,-3 S13.5,-3 E13.5,-3";
    // The block's x is -10 + 10 = 0. The jump is added only when both absolute coordinates differ
    // from 0, so the stitches here count from the origin.
    QTest::newRow("on the y axis: no positioning point") << -1000 << 800 << "S1,0 E1,0";
    QTest::newRow("on the x axis: no positioning point") << 250 << 500 << "S1,0 E1,0";
}

void TestVp3Reader::blockPlacement()
{
    QFETCH(qint32, blockX);
    QFETCH(qint32, blockY);
    QFETCH(QString, points);
    Vp3Block block;
    block.x = blockX;
    block.y = blockY;
    block.stitches = bytesOf({0x01, 0x00});
    QCOMPARE(pointsText(*readWith<Vp3Reader>(DesignSamples::vp3(1000, -500, {block}))), points);
}

void TestVp3Reader::blocksGetThreadsAndColourChanges()
{
    Vp3Block red;
    red.colors = {0xFF0000};
    red.stitches = bytesOf({0x01, 0x00});
    Vp3Block blue = red;
    blue.colors = {0x0000FF};
    // The same red twice still gives two threads, since threads belong to blocks. Colour changes
    // stand only between blocks, and the position runs on across them.
    const auto pattern = readWith<Vp3Reader>(DesignSamples::vp3(0, 0, {red, blue, red}));
    QCOMPARE(pointsText(*pattern), QStringLiteral("S1,0 C1,0 S2,0 C2,0 S3,0 E3,0"));
    QCOMPARE(threadColors(*pattern), QStringList({"#ff0000", "#0000ff", "#ff0000"}));

    // A design without blocks is valid and holds only the end.
    QCOMPARE(pointsText(*readWith<Vp3Reader>(DesignSamples::vp3(0, 0, {}))), QStringLiteral("E0,0"));
}

void TestVp3Reader::threadRecord_data()
{
    QTest::addColumn<QList<QRgb>>("colors");
    QTest::addColumn<QString>("colorName");
    QTest::newRow("one entry") << QList<QRgb>{0x123456} << "#123456";
    // A thread may list several colours; the reader keeps the last.
    QTest::newRow("the last of two entries") << QList<QRgb>{0x123456, 0xABCDEF} << "#abcdef";
    QTest::newRow("no entries: black") << QList<QRgb>{} << "#000000";
}

void TestVp3Reader::threadRecord()
{
    QFETCH(QList<QRgb>, colors);
    QFETCH(QString, colorName);
    Vp3Block block;
    block.colors = colors;
    block.catalogNumber = QStringLiteral("1801");
    // A letter beyond ASCII shows whether the text is decoded with the right encoding.
    block.description = QStringLiteral("Rosé");
    block.brand = QStringLiteral("Sulky");
    const auto threads = readWith<Vp3Reader>(DesignSamples::vp3(0, 0, {block}))->threads();
    QCOMPARE(threads.size(), 1);
    QCOMPARE(threads[0]->colorName(), colorName);
    QCOMPARE(threads[0]->catalogNumber(), QStringLiteral("1801"));
    QCOMPARE(threads[0]->description(), QStringLiteral("Rosé"));
    QCOMPARE(threads[0]->brand(), QStringLiteral("Sulky"));
    // The record has no chart, so the field stays empty.
    QCOMPARE(threads[0]->chart(), QString());
}

void TestVp3Reader::damagedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");

    // One block is changed from row to row. Each vp3() call builds its bytes at once, so later
    // changes do not touch earlier rows.
    Vp3Block block;
    block.stitches = bytesOf({0x01, 0x01, 0x02, 0x02});
    block.lengthAdjust = -30; // ends inside the thread record
    QTest::newRow("block length before the stitch bytes")
        << DesignSamples::vp3(0, 0, {block}) << "VP3 stitch block length out of range.";
    // This is the last block, so a length one byte too large already reaches past the end of the
    // file.
    block.lengthAdjust = 1;
    QTest::newRow("block length past the end of the file")
        << DesignSamples::vp3(0, 0, {block}) << "VP3 stitch block length out of range.";

    // The stated length is right again, so the following rows fail only because of where they are
    // cut.
    block.lengthAdjust = 0;
    block.brand = QStringLiteral("Madeira");
    const QByteArray whole = DesignSamples::vp3(0, 0, {block});
    // Points just behind the 7 letters of the brand; cutting 3 bytes earlier leaves "Made" while
    // the text's length still asks for all.
    const int brandEnd = int(whole.indexOf("Madeira")) + 7;
    QTest::newRow("thread text cut short") << whole.left(brandEnd - 3) << "Unexpected end of file.";
    QTest::newRow("header cut short") << whole.left(20)
                                      << "Unexpected end of file: skip at offset 0x8 (file size 0x14)";
    // The header announces two blocks, but the file stops where the first one ends. The failing
    // skip therefore starts at the end of the file, which is why arg() puts one number in both
    // places.
    const QByteArray twoBlocks = DesignSamples::vp3(0, 0, {block, block});
    QTest::newRow("second block missing")
        << twoBlocks.left(whole.size())
        << QStringLiteral("Unexpected end of file: skip at offset 0x%1 (file size 0x%1)").arg(whole.size(), 0, 16);
}

void TestVp3Reader::damagedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QCOMPARE(readFailure<Vp3Reader>(bytes), message);
}

QTEST_GUILESS_MAIN(TestVp3Reader)
#include "tst_vp3reader.moc"
