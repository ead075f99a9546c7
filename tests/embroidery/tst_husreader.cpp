/*
 * Checks how HusReader turns a HUS design into points and threads, and which message it gives for
 * a damaged one. Each case starts as a HusParts with one byte stream for the commands, one for the
 * x steps and one for the y steps. DesignSamples::hus packs it into file bytes, and readWith or
 * readFailure runs the reader on them. Points are compared as short text such as S1,-1, a letter
 * for the kind and the summed position. The last test rebuilds the points with a plain float loop
 * instead and compares bit patterns, so even rounding has to agree.
 */
#include "embroidery/embthreadhus.h"
#include "embroidery/husreader.h"
#include "embroidery/ioexception.h"
#include "tests/support/designsamples.h"
#include "tests/support/readertest.h"
#include "tests/support/recordinglogsink.h"

#include <QtTest>

#include <bit>
#include <functional>

using namespace Embroidery;
using DesignSamples::HusParts;

// Test tables keep their cells as QVariant, so HusParts needs a meta type before addColumn and
// QFETCH can use it. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(DesignSamples::HusParts)

namespace {

// Sets just the three streams; the other fields keep the defaults of HusParts until a test changes
// them. Byte i of each stream belongs to record i, with x and y as signed steps from the point
// before.
HusParts streams(const QByteArray &commands, const QByteArray &xs, const QByteArray &ys)
{
    HusParts parts;
    parts.commands = commands;
    parts.xs = xs;
    parts.ys = ys;
    return parts;
}

} // namespace

// QtTest runs each private slot as a test, except that a slot ending in _data fills the table for
// the slot of the same name, which then runs once per row.
class TestHusReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void records_data();
    void records();
    void unknownCommandsWarnOncePerValue();
    void colorsComeFromTheChart();
    void damagedFiles_data();
    void damagedFiles();
    void designsReadInTurnDoNotMix();
    void pointsEqualStepByStepFloatSums_data();
    void pointsEqualStepByStepFloatSums();
};

void TestHusReader::records_data()
{
    QTest::addColumn<HusParts>("parts");
    QTest::addColumn<QString>("points");

    // Steps add up and y is negated: 1 and 0xFF (-1) in the y stream give -1 and then 0, while x
    // runs 1, 3, 6. The end point repeats the last position.
    QTest::newRow("stitch, jump and colour change turn y over")
        << streams(bytesOf({0x80, 0x81, 0x84}), bytesOf({1, 2, 3}), bytesOf({1, 0xFF, 0})) << "S1,-1 J3,0 C6,0 E6,0";
    QTest::newRow("x 0xFF and y 0x01 move by (-1, -1)") << streams(bytesOf({0x80}), bytesOf({0xFF}), bytesOf({0x01})) << "S-1,-1 E-1,-1";
    // Command 0x88 with a zero step gives one point. With a step, as in the next row, it gives a
    // jump to the new position and a trim there, so one record becomes two points.
    QTest::newRow("trim without a move is only a trim")
        << streams(bytesOf({0x80, 0x88}), bytesOf({2, 0}), bytesOf({0, 0})) << "S2,0 T2,0 E2,0";
    QTest::newRow("trim with a move jumps first") << streams(bytesOf({0x88}), bytesOf({5}), bytesOf({5})) << "J5,-5 T5,-5 E5,-5";
    // The 0x90 record still applies its own step: x goes from 3 to 6 before its end point is set,
    // and the usual closing end point follows at the same place.
    QTest::newRow("trims with and without moves in a row, then the end")
        << streams(bytesOf({0x88, 0x88, 0x88, 0x80, 0x88, 0x90}), bytesOf({1, 2, 0, 0, 0, 3}), bytesOf({0, 0, 0, 1, 1, 0}))
        << "J1,0 T1,0 J3,0 T3,0 T3,0 S3,-1 J3,-2 T3,-2 E6,-2 E6,-2";

    HusParts early = streams(QByteArray(10, char(0x80)), QByteArray(10, 1), QByteArray(10, 0));
    early.commands[4] = char(0x90);
    QTest::newRow("0x90 ends the records with a second end point")
        << early << "S1,0 S2,0 S3,0 S4,0 E5,0 E5,0";

    // With a count of 2 the third command has no x or y to go with it and is not taken as a
    // record: a 0x90 read there would add a second end point.
    HusParts commandsOneLonger = streams(bytesOf({0x80, 0x80, 0x90}), bytesOf({1, 1}), bytesOf({1, 1}));
    commandsOneLonger.stitchCount = 2;
    QTest::newRow("command stream may hold N + 1 bytes") << commandsOneLonger << "S1,-1 S2,-2 E2,-2";

    HusParts empty = streams({}, {}, {});
    QTest::newRow("no stitches: only the end") << empty << "E0,0";
    HusParts emptyAxes = streams(bytesOf({0x80}), {}, {});
    emptyAxes.stitchCount = 0;
    QTest::newRow("no stitches, one command byte") << emptyAxes << "E0,0";
}

void TestHusReader::records()
{
    QFETCH(HusParts, parts);
    QFETCH(QString, points);
    QCOMPARE(pointsText(*readWith<HusReader>(DesignSamples::hus(parts))), points);
}

void TestHusReader::unknownCommandsWarnOncePerValue()
{
    RecordingLogSink sink;
    const auto pattern = readWith<HusReader>(DesignSamples::hus(streams(bytesOf({0x82, 0x82, 0x83}), bytesOf({1, 1, 1}), bytesOf({0, 0, 0}))));
    QCOMPARE(pointsText(*pattern), QStringLiteral("J1,0 J2,0 J3,0 E3,0"));
    const QStringList warnings = sink.recordsContaining(QStringLiteral("Unknown stitch command"));
    QCOMPARE(warnings.size(), 2);
    QVERIFY(warnings[0].contains(QLatin1String("| HusReader ")));
    QVERIFY(warnings[0].endsWith(QLatin1String("Unknown stitch command \"0x82\" - reading it as a jump \n")));
    QVERIFY(warnings[1].endsWith(QLatin1String("Unknown stitch command \"0x83\" - reading it as a jump \n")));
}

void TestHusReader::colorsComeFromTheChart()
{
    HusParts parts = streams(bytesOf({0x80, 0x84, 0x80}), bytesOf({1, 0, 1}), bytesOf({0, 0, 0}));
    parts.colors = {28, 0};
    const auto threads = readWith<HusReader>(DesignSamples::hus(parts))->threads();
    const auto chart = EmbThreadHus::palette();
    QCOMPARE(threads.size(), 2);
    QCOMPARE(threads[0], chart[28]);
    // Name and colour are pinned as well, because comparing with chart[28] alone would still pass
    // if the entries of the chart itself were shifted.
    QCOMPARE(threads[0]->description(), QStringLiteral("Light Brown"));
    QCOMPARE(threads[0]->color(), qRgb(175, 90, 10));
    QCOMPARE(threads[1], chart[0]);
}

void TestHusReader::damagedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");

    const HusParts valid = streams(bytesOf({0x80, 0x80}), bytesOf({1, 2}), bytesOf({3, 4}));
    // Each call changes a fresh copy of the valid design, so no damage carries over to the next
    // row. The result is file bytes, which some rows then cut with left().
    const auto with = [&valid](auto change) {
        HusParts parts = valid;
        change(parts);
        return DesignSamples::hus(parts);
    };

    QTest::newRow("stitch count above ten million")
        << with([](HusParts &p) { p.stitchCount = 10000001; }) << "Invalid number of stitches.";
    // The sum is 0x80000000, the lowest signed 32-bit value but 2147483648 when unsigned, so the
    // upper limit of ten million catches it.
    QTest::newRow("negative stitch count read unsigned")
        << with([](HusParts &p) { p.stitchCount = 0x7FFFFFFF + 1u; }) << "Invalid number of stitches.";
    QTest::newRow("negative colour count")
        << with([](HusParts &p) { p.colorCount = -1; }) << "Invalid number of colors.";
    QTest::newRow("header ends inside the 8 bytes at 32") << with([](HusParts &) {}).left(36) << "Unexpected end of file.";
    QTest::newRow("colour list cut short") << with([](HusParts &p) { p.colorCount = 100; }).left(42)
                                           << "Unexpected end of file: readInt16LE at offset 0x2a (file size 0x2a)";
    QTest::newRow("colour index 29")
        << with([](HusParts &p) { p.colors = {3, 29}; }) << "HUS thread index out of range.";
    QTest::newRow("commands not right after the colour list")
        << with([](HusParts &p) { p.commandOffset = 44; }) << "HUS section offsets out of range.";
    QTest::newRow("x section before the commands")
        << with([](HusParts &p) { p.xOffset = 41; }) << "HUS section offsets out of range.";
    QTest::newRow("y section past the end")
        << with([](HusParts &p) { p.yOffset = 100000; }) << "HUS section offsets out of range.";
    QTest::newRow("x stream one short") << with([](HusParts &p) { p.xs = bytesOf({1}); }) << "HUS stitch count mismatch.";
    QTest::newRow("all streams longer than N")
        << with([](HusParts &p) { p.stitchCount = 1; }) << "HusDecompressor: decompressed output exceeds expected length 1";
    // One byte per stream gets through expansion even at a count of 0 and is refused only when the
    // lengths are compared with the count. The row after this one has two x bytes, one more than
    // expansion allows, and so fails earlier with a different message.
    QTest::newRow("no stitches but three stream bytes")
        << DesignSamples::hus([] {
               HusParts p = streams(bytesOf({0x80}), bytesOf({1}), bytesOf({1}));
               p.stitchCount = 0;
               return p;
           }())
        << "HUS stitch count mismatch.";
    QTest::newRow("no stitches cannot expand without limit")
        << DesignSamples::hus([] {
               HusParts p = streams({}, bytesOf({1, 2}), {});
               p.stitchCount = 0;
               return p;
           }())
        << "HusDecompressor: decompressed output exceeds expected length 1";
    QTest::newRow("command section cut off")
        << with([](HusParts &p) { p.rawCommands = QByteArray(""); }) << "Unexpected end of compressed data";
}

void TestHusReader::damagedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QCOMPARE(readFailure<HusReader>(bytes), message);
}

void TestHusReader::designsReadInTurnDoNotMix()
{
    // The expanded streams stay in buffers of the thread from one design to
    // the next: a larger design, a damaged one and a smaller one after it
    // must each read as on their own.
    QByteArray commands(3000, char(0x80));
    QByteArray xs;
    QByteArray ys;
    for (int i = 0; i < 3000; ++i) {
        xs.append(char(i % 7 - 3));
        ys.append(char(i % 5));
    }
    commands[1000] = char(0x84);
    const QByteArray large = DesignSamples::hus(streams(commands, xs, ys));
    const QByteArray small = DesignSamples::hus(streams(bytesOf({0x80, 0x81}), bytesOf({4, 5}), bytesOf({6, 7})));
    HusParts cut = streams(commands, xs, ys);
    // Only the y section is broken; the commands and x steps still expand to 3000 entries, far
    // more than the two of the small design read next.
    cut.rawYs = QByteArray("\x01");
    const QByteArray damaged = DesignSamples::hus(cut);

    const QString largeText = pointsText(*readWith<HusReader>(large));
    QCOMPARE(largeText.count(QLatin1Char(' ')), 3000);
    // The first steps are (-3, 0), (-2, 1) and (-1, 2): x sums to -3, -5, -6 and the negated y to
    // 0, -1, -3.
    QVERIFY2(largeText.startsWith(QLatin1String("S-3,0 S-5,-1 S-6,-3 ")), qPrintable(largeText.left(40)));
    QCOMPARE(readFailure<HusReader>(damaged), QStringLiteral("Unexpected end of compressed data"));
    QCOMPARE(pointsText(*readWith<HusReader>(small)), QStringLiteral("S4,-6 J9,-13 E9,-13"));
    QCOMPARE(pointsText(*readWith<HusReader>(large)), largeText);
}

void TestHusReader::pointsEqualStepByStepFloatSums_data()
{
    QTest::addColumn<HusParts>("parts");

    // Long enough for several groups of records taken at once, and a tail.
    constexpr int kRecords = 53;
    const auto design = [](const std::function<void(int, HusParts &)> &record) {
        HusParts parts = streams(QByteArray(kRecords, char(0x80)), QByteArray(kRecords, 0), QByteArray(kRecords, 0));
        for (int i = 0; i < kRecords; ++i)
            record(i, parts);
        return parts;
    };
    // Static, so that the lambda can use the table without capturing it. A y step of -128 turns
    // into +128, which a signed byte cannot hold, so the value must be widened before it is
    // negated.
    static const int extremes[] = {127, -128, 0, 1, -1, 100, -100, 0, 55};
    QTest::newRow("steps at their extremes, every kind of command")
        << design([](int i, HusParts &p) {
               p.xs[i] = char(extremes[i % 9]);
               p.ys[i] = char(extremes[(i + 4) % 9]);
               static const int commands[] = {0x80, 0x80, 0x81, 0x80, 0x84, 0x82, 0x80};
               p.commands[i] = char(commands[i % 7]);
           });
    // y runs 3, 0, 3, 0 and so on, so every second point tests the sign of an exact zero.
    QTest::newRow("y back at zero from above and below")
        << design([](int i, HusParts &p) { p.ys[i] = char(i % 2 ? 3 : -3); });
    QTest::newRow("trims that move and trims that do not, inside and at the edge of groups")
        << design([](int i, HusParts &p) {
               p.xs[i] = char(i % 5 - 2);
               p.ys[i] = char(i % 3 - 1);
               // The trims at 15, 20 and 33 have a step and add a jump each; the one at 31 gets a
               // zero step below and stays a single point. That makes 53 + 3 points and the end,
               // 57 in all.
               if (i == 15 || i == 20 || i == 31 || i == 33)
                   p.commands[i] = char(0x88);
               if (i == 31)
                   p.xs[i] = p.ys[i] = 0;
           });
    QTest::newRow("a trim in the first group, whole groups after it")
        << design([](int i, HusParts &p) {
               p.xs[i] = char(i % 7 - 3);
               p.ys[i] = char(i % 4 - 2);
               if (i == 3)
                   p.commands[i] = char(0x88);
           });
    QTest::newRow("300 trims that move, each adding a jump")
        << streams(QByteArray(300, char(0x88)), QByteArray(300, char(2)), QByteArray(300, char(-1)));
    // Beyond 2^24 float sums round where integer sums would not.
    constexpr int kFar = 140000;
    // 140000 steps of 127 reach 17780000, beyond 2^24 = 16777216. From the 132105th record on a
    // float cannot hold odd sums, so the rounding of each step carries into the later ones.
    QTest::newRow("far from the origin")
        << streams(QByteArray(kFar, char(0x80)), QByteArray(kFar, char(127)), QByteArray(kFar, char(-127)));
}

void TestHusReader::pointsEqualStepByStepFloatSums()
{
    QFETCH(HusParts, parts);
    const auto pattern = readWith<HusReader>(DesignSamples::hus(parts));

    // The points as a plain loop over the records makes them.
    struct Point
    {
        float x;
        float y;
        int flag;
    };
    QList<Point> expected;
    float x = 0;
    float y = 0;
    // Unlike the reader, this loop does not stop at 0x90 but would make it a jump, so the rows of
    // this test must not contain it. The axis streams must also be as long as the command stream.
    for (qsizetype i = 0; i < parts.commands.size(); ++i) {
        const uchar command = uchar(parts.commands[i]);
        x += float(qint8(parts.xs[i]));
        // Negating each step before adding it keeps a zero y at +0, because 0 + -0 is +0. Negating
        // a finished sum of zero would give -0, which the bit comparison below rejects.
        y += -float(qint8(parts.ys[i]));
        const bool moves = parts.xs[i] != 0 || parts.ys[i] != 0;
        // A trim with a step is a jump at this point; the trim itself is appended below at the
        // same position. Values not named here, such as 0x81 and 0x82, also become jumps.
        const int flag = command == 0x80 ? Stitch : command == 0x84 ? ColorChange : command == 0x88 && !moves ? Trim : Jump;
        expected.append({x, y, flag});
        if (command == 0x88 && moves)
            expected.append({x, y, Trim});
    }
    expected.append({x, y, End});

    QCOMPARE(pattern->pointCount(), int(expected.size()));
    for (int i = 0; i < pattern->pointCount(); ++i) {
        // Compared bit for bit: -0 and +0 differ.
        const auto bits = [](float v) { return std::bit_cast<quint32>(v); };
        if (bits(pattern->x(i)) != bits(expected[i].x) || bits(pattern->y(i)) != bits(expected[i].y)
            || pattern->flag(i) != expected[i].flag) {
            QFAIL(qPrintable(QStringLiteral("point %1: %2,%3 flag %4, expected %5,%6 flag %7")
                                 .arg(i)
                                 .arg(double(pattern->x(i)), 0, 'g', 10)
                                 .arg(double(pattern->y(i)), 0, 'g', 10)
                                 .arg(pattern->flag(i))
                                 .arg(double(expected[i].x), 0, 'g', 10)
                                 .arg(double(expected[i].y), 0, 'g', 10)
                                 .arg(expected[i].flag)));
        }
    }
}

QTEST_GUILESS_MAIN(TestHusReader)
#include "tst_husreader.moc"
