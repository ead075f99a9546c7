/*
 * Checks how VipReader restores scrambled thread colours, follows section offsets, decodes stitch
 * commands and rejects damaged files. The tests fill a HusParts with commands, x and y moves and
 * colours, and DesignSamples::vip turns it into file bytes; fields such as colorCount or xOffset
 * override what the header says, to make it disagree with the data. Warnings are caught by a
 * RecordingLogSink, which has to exist before the file is read.
 */
#include "embroidery/ioexception.h"
#include "embroidery/vipreader.h"
#include "tests/support/bytewriter.h"
#include "tests/support/designsamples.h"
#include "tests/support/readertest.h"
#include "tests/support/recordinglogsink.h"

#include <QtTest>

using namespace Embroidery;
using DesignSamples::HusParts;

namespace {

// Two stitches in each of `blocks` colour blocks.
HusParts blocksOfTwoStitches(int blocks)
{
    // The commands, xs and ys run in parallel, one byte each per record, and must stay equally
    // long. Blocks after the first open with 0x84, a colour change, in place of a plain 0x80.
    HusParts parts;
    for (int i = 0; i < blocks; ++i) {
        parts.commands.append(i == 0 ? "\x80\x80" : "\x84\x80", 2);
        parts.xs.append("\x01\x01", 2);
        // The explicit length is needed, as a zero byte would end a plain C string at once.
        parts.ys.append("\x00\x00", 2);
    }
    return parts;
}

// Makes colours that differ from each other, as 0xRRGGBB. Entry 1 is 0x0FFE03 and entry 17 is
// 0xFFEE33. Red is masked because it passes 255 from entry 18 on; blue is not, so count must not
// exceed 86.
QList<int> rainbow(int count)
{
    QList<int> colors;
    for (int i = 0; i < count; ++i)
        colors.append(((i * 0x0F) & 0xFF) << 16 | (255 - i) << 8 | (i * 3));
    return colors;
}

} // namespace

class TestVipReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void colorsAreUnscrambled_data();
    void colorsAreUnscrambled();
    void recordsAndSectionsAtTheirOffset();
    void unknownCommandsWarnInTheVipCategory();
    void damagedFiles_data();
    void damagedFiles();
};

void TestVipReader::colorsAreUnscrambled_data()
{
    QTest::addColumn<int>("colorCount");
    QTest::addColumn<int>("threadCount");
    QTest::addColumn<int>("warnings");
    QTest::newRow("no colours") << 0 << 0 << 0;
    QTest::newRow("three colours") << 3 << 3 << 0;
    QTest::newRow("sixteen colours: every key byte known") << 16 << 16 << 0;
    // Only 16 colours can be restored; further ones are left without a thread instead of getting a
    // wrong colour.
    QTest::newRow("seventeen colours: the last has no thread") << 17 << 16 << 1;
    QTest::newRow("sixty-four colours warn once") << 64 << 16 << 1;
}

void TestVipReader::colorsAreUnscrambled()
{
    QFETCH(int, colorCount);
    QFETCH(int, threadCount);
    QFETCH(int, warnings);
    RecordingLogSink sink;
    // Keeps one block even for no colours, so the design still has stitches.
    HusParts parts = blocksOfTwoStitches(qMax(1, colorCount));
    parts.colors = rainbow(colorCount);
    const auto pattern = readWith<VipReader>(DesignSamples::vip(parts));

    const auto threads = pattern->threads();
    QCOMPARE(threads.size(), threadCount);
    for (int i = 0; i < threadCount; ++i) {
        // The colours in parts carry no alpha, while the thread's colour is opaque.
        QCOMPARE(threads[i]->color(), QRgb(0xFF000000 | parts.colors[i]));
        QVERIFY(threads[i]->description().isEmpty() && threads[i]->catalogNumber().isEmpty());
        QVERIFY(threads[i]->brand().isEmpty() && threads[i]->chart().isEmpty());
    }
    const QStringList logged = sink.recordsContaining(QStringLiteral("colours past the 16th are unknown"));
    QCOMPARE(logged.size(), warnings);
    if (warnings > 0)
        QVERIFY(logged.first().contains(QLatin1String("| VipReader ")));
}

void TestVipReader::recordsAndSectionsAtTheirOffset()
{
    // The reader seeks to the command section, wherever it starts.
    HusParts parts;
    // These are stitch, jump, colour change, trim and end. Reading stops at 0x90, so the last 0x80
    // adds no point; the second E7,1 is the end the reader itself adds.
    parts.commands = bytesOf({0x80, 0x81, 0x84, 0x88, 0x90, 0x80});
    parts.xs = bytesOf({1, 2, 3, 0, 1, 1});
    // y is negated: 1 gives -1, then 0xFE, which is -2, adds 2 and gives 1.
    parts.ys = bytesOf({1, 0xFE, 0, 0, 0, 0});
    parts.colors = {0x102030};
    QByteArray bytes = DesignSamples::vip(parts);
    // With one colour of four bytes the colour list runs from 46 to 50, where the commands begin.
    const int a = 42 + 4 + 4;
    bytes.insert(a, "gap!", 4);
    // The three section offsets at 20, 24 and 28 move on by the four inserted bytes. Changing the
    // low two bytes is enough while the file stays below 64 KiB.
    for (int field = 20; field < 32; field += 4) {
        const quint32 offset = quint32(uchar(bytes[field])) | quint32(uchar(bytes[field + 1])) << 8;
        bytes.replace(field, 2, ByteWriter().u16le(offset + 4).data());
    }
    QCOMPARE(pointsText(*readWith<VipReader>(bytes)), QStringLiteral("S1,-1 J3,1 C6,1 T6,1 E7,1 E7,1"));
}

void TestVipReader::unknownCommandsWarnInTheVipCategory()
{
    RecordingLogSink sink;
    HusParts parts;
    parts.commands = bytesOf({0xA0, 0xA0});
    parts.xs = bytesOf({1, 1});
    parts.ys = bytesOf({0, 0});
    // Unknown commands keep their moves, and two of the same kind log a single warning.
    QCOMPARE(pointsText(*readWith<VipReader>(DesignSamples::vip(parts))), QStringLiteral("J1,0 J2,0 E2,0"));
    const QStringList warnings = sink.recordsContaining(QStringLiteral("Unknown stitch command"));
    QCOMPARE(warnings.size(), 1);
    QVERIFY(warnings.first().contains(QLatin1String("| VipReader ")));
    QVERIFY(warnings.first().endsWith(QLatin1String("Unknown stitch command \"0xa0\" - reading it as a jump \n")));
}

void TestVipReader::damagedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");

    // Builds a damaged file from a fresh two-stitch design, so a change made for one row cannot
    // reach another.
    const auto with = [](auto change) {
        HusParts parts = blocksOfTwoStitches(1);
        change(parts);
        return DesignSamples::vip(parts);
    };

    QTest::newRow("65 colours") << with([](HusParts &p) { p.colorCount = 65; }) << "Invalid number of colors.";
    QTest::newRow("negative colour count read unsigned")
        << with([](HusParts &p) { p.colorCount = -1; }) << "Invalid number of colors.";
    QTest::newRow("stitch count above ten million")
        << with([](HusParts &p) { p.stitchCount = 10000001; }) << "Invalid number of stitches.";
    // The unsigned 1 avoids signed overflow; the result 0x80000000 is negative when read as a
    // signed offset.
    QTest::newRow("negative command offset")
        << with([](HusParts &p) { p.commandOffset = 0x7FFFFFFF + 1u; }) << "Invalid section offsets.";
    QTest::newRow("x section before the commands")
        << with([](HusParts &p) { p.xOffset = 40; }) << "Invalid section offsets.";
    QTest::newRow("y section past the end")
        << with([](HusParts &p) { p.yOffset = 100000; }) << "Invalid section offsets.";
    {
        ByteWriter shortFile;
        shortFile.u32le(0).u32le(0).u32le(0).fill(8).u32le(32).u32le(32).u32le(32).fill(4);
        QTest::newRow("header ends inside the 8 bytes at 32") << QByteArray(shortFile) << "Unexpected end of file.";
    }
    QTest::newRow("colour list cut short") << with([](HusParts &p) {
        p.colors = {1, 2};
        // The offsets must lie within the 50 bytes kept, or the offset check would fail first. The
        // two colours need 8 bytes from 46 (0x2e), and only 4 are left.
        p.commandOffset = p.xOffset = p.yOffset = 46;
    }).left(50)
                                           << "Unexpected end of file: readData at offset 0x2e (file size 0x32)";
    // N is 2 here, the number of commands; the x and y streams must decode to exactly as many
    // bytes.
    QTest::newRow("y stream shorter than N") << with([](HusParts &p) { p.ys = bytesOf({0}); }) << "Truncated stitch data.";
    QTest::newRow("y stream longer than N")
        << with([](HusParts &p) { p.ys = bytesOf({0, 0, 0}); }) << "HusDecompressor: decompressed output exceeds expected length 2";
    QTest::newRow("command stream longer than N")
        << with([](HusParts &p) {
               p.commands = bytesOf({0x80, 0x80, 0x80});
               // Holds the count at 2 while the command stream decodes to three bytes.
               p.stitchCount = 2;
           })
        << "HusDecompressor: decompressed output exceeds expected length 2";
}

void TestVipReader::damagedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QCOMPARE(readFailure<VipReader>(bytes), message);
}

QTEST_GUILESS_MAIN(TestVipReader)
#include "tst_vipreader.moc"
