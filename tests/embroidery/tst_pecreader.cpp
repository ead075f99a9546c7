/*
 * Checks how PecReader decodes the label, colour list and stitch stream of a PEC file, and the
 * text form of its graphics. PecSection builds the bytes, and readPec runs the reader directly, so
 * an IOException reaches the test. Stitch bytes are signed steps that add up to positions, short
 * ones in a single byte and long ones in two, whose lead byte can also mark a jump or trim. The
 * truncation test sends the same cut file through EmbroideryIO too, where the failure is logged
 * and no pattern comes back.
 */
#include "embroidery/embroideryio.h"
#include "embroidery/ioexception.h"
#include "embroidery/pecreader.h"
#include "framework/core/glogserver.h"
#include "tests/support/pecsection.h"
#include "tests/support/recordinglogsink.h"

#include <QtTest>

using namespace Embroidery;

namespace {

// The reader as the factory makes it, run directly so failures arrive as
// exceptions and nothing is normalised.
QSharedPointer<EmbPattern> readPec(const QByteArray &bytes)
{
    const auto pattern = EmbPattern::create();
    PecReader reader(QStringLiteral("pec"));
    reader.read(pattern, bytes, QStringLiteral("/none/design.pec"));
    return pattern;
}

// Points as "flag:x,y" with S stitch, J jump, T trim, C colour change, E end.
QString describePoints(const QSharedPointer<EmbPattern> &pattern)
{
    QStringList out;
    for (int i = 0; i < pattern->pointCount(); ++i) {
        // The flag's number picks the letter, so the order of this string must follow the flag
        // values. X marks values these tests do not expect, and a flag of 8 or more would index
        // past the end.
        out << QStringLiteral("%1:%2,%3")
                   .arg(QStringLiteral("SJTXECXX").at(pattern->flag(i)))
                   .arg(pattern->x(i))
                   .arg(pattern->y(i));
    }
    return out.join(QLatin1Char(' '));
}

// Exposes the unused helpers of the reader to the test.
class GraphicReader : public PecReader
{
public:
    GraphicReader() : PecReader(QStringLiteral("pec")) {}
    void readGraphicsOf(const QSharedPointer<EmbPattern> &pattern, const QByteArray &bytes, int count, int size,
                        int bytesPerRow)
    {
        // The helper is called without read(), so the data and the target pattern must be put in
        // place first: it takes its bytes from one and stores its text in the other.
        setData(bytes);
        m_pattern = pattern;
        readPecGraphics(count, size, bytesPerRow);
    }

protected:
    void parse() override {}
};

} // namespace

class TestPecReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stitchRecords_data();
    void stitchRecords();
    void label_data();
    void label();
    void colourListUsesBrotherChart_data();
    void colourListUsesBrotherChart();
    void longestColourList();
    void shortColourListReadsIndexZero();
    void truncation_data();
    void truncation();
    void graphicsAsText();
};

void TestPecReader::stitchRecords_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QString>("points");
    QTest::newRow("short positive") << QByteArray::fromHex("0A05" "FF") << "S:10,5 E:10,5";
    // A short step holds 7 bits in two's complement, which gives a range of -64 to 63: 0x7F is 127
    // - 128 = -1 and 0x40 is 64 - 128 = -64.
    QTest::newRow("short 0x7F is -1, 0x40 is -64") << QByteArray::fromHex("7F40" "FF") << "S:-1,-64 E:-1,-64";
    // A lead byte with its top bit set starts a 12-bit step: the low four bits come first, then
    // the next byte. 0x9F 0xFF gives 0xFFF, which is -1, and bit 0x10 of the lead byte marks the
    // jump. x and y choose their length separately, so a short y may follow.
    QTest::newRow("long x with jump mark") << QByteArray::fromHex("9FFF" "02" "FF") << "J:-1,2 E:-1,2";
    QTest::newRow("long x 2047 without marks") << QByteArray::fromHex("87FF" "00" "FF") << "S:2047,0 E:2047,0";
    QTest::newRow("long x -2048") << QByteArray::fromHex("8800" "00" "FF") << "S:-2048,0 E:-2048,0";
    QTest::newRow("long y after short x") << QByteArray::fromHex("01" "8FFE" "FF") << "S:1,-2 E:1,-2";
    QTest::newRow("jump mark on the y lead byte") << QByteArray::fromHex("01" "9001" "FF") << "J:1,1 E:1,1";
    // Bit 0x20 of a lead byte is the trim mark. The trim is set at the old position 5,5, before
    // the step (3, 4) is applied as a jump to 8,9.
    QTest::newRow("trim alone: trim in place, then jump")
        << QByteArray::fromHex("0505" "A003" "04" "FF") << "S:5,5 T:5,5 J:8,9 E:8,9";
    QTest::newRow("trim mark on the y lead byte") << QByteArray::fromHex("01" "A001" "FF") << "T:0,0 J:1,1 E:1,1";
    QTest::newRow("jump and trim give a jump only") << QByteArray::fromHex("B003" "B004" "FF") << "J:3,4 E:3,4";
    QTest::newRow("colour change skips its third byte")
        << QByteArray::fromHex("0101" "FEB002" "0101" "FF") << "S:1,1 C:1,1 S:2,2 E:2,2";
    // Only 0xFE followed by 0xB0 is a colour change. Here the second byte is 0x12, so the step is
    // 0xE12 = 3602 - 4096 = -494. Both marks are set in 0xFE, and as in the row with 0xB0 bytes
    // the jump wins.
    QTest::newRow("FE without B0 is a long x record") << QByteArray::fromHex("FE12" "00" "FF")
                                                      << "J:-494,0 E:-494,0";
    QTest::newRow("stream of only the end record") << QByteArray::fromHex("FF") << "E:0,0";
    QTest::newRow("moves add up") << QByteArray::fromHex("0A0A" "760A" "FF") << "S:10,10 S:0,20 E:0,20";
}

void TestPecReader::stitchRecords()
{
    QFETCH(QByteArray, stream);
    QFETCH(QString, points);
    PecSection pec;
    pec.stitches = stream;
    QCOMPARE(describePoints(readPec(pec.pecFile())), points);
}

void TestPecReader::label_data()
{
    QTest::addColumn<QByteArray>("label");
    QTest::addColumn<QString>("name");
    QTest::newRow("blank padded") << QByteArray("ROSE") << "ROSE";
    QTest::newRow("all blanks") << QByteArray("") << "";
    // The explicit length keeps the bytes after the NUL in the array; without it the text would
    // stop there and the row would not test what follows a NUL.
    QTest::newRow("starts with NUL") << QByteArray("\0ROSE", 5) << "";
    QTest::newRow("cut at NUL") << QByteArray("AB\0CD", 5) << "AB";
    QTest::newRow("utf-8") << QByteArray("R\xC3\xB6se") << QString::fromUtf8("R\xC3\xB6se");
    QTest::newRow("all sixteen bytes") << QByteArray("ABCDEFGHIJKLMNOP") << "ABCDEFGHIJKLMNOP";
}

void TestPecReader::label()
{
    QFETCH(QByteArray, label);
    QFETCH(QString, name);
    PecSection pec;
    pec.label = label;
    const auto pattern = readPec(pec.pecFile());
    QCOMPARE(pattern->name(), name);
    // An empty label must leave no entry behind, not an entry with empty text.
    QCOMPARE(pattern->metadata().contains(QStringLiteral("name")), !name.isEmpty());
}

void TestPecReader::colourListUsesBrotherChart_data()
{
    QTest::addColumn<QList<int>>("indices");
    QTest::addColumn<QStringList>("descriptions");
    QTest::newRow("one colour") << QList<int>{5} << QStringList{"Red"};
    // The chart is used modulo 65: 65 and 130 leave 0 and 66 leaves 1. Likewise 255 = 3 * 65 + 60
    // in the next row.
    QTest::newRow("65 and 130 wrap to entry 0, 66 to entry 1")
        << QList<int>{65, 130, 66} << QStringList{"Unknown", "Unknown", "Prussian Blue"};
    QTest::newRow("255 is entry 60") << QList<int>{255} << QStringList{"Lemon Yellow"};
    QTest::newRow("repeats keep their order") << QList<int>{7, 5, 7} << QStringList{"Magenta", "Red", "Magenta"};
}

void TestPecReader::colourListUsesBrotherChart()
{
    QFETCH(QList<int>, indices);
    QFETCH(QStringList, descriptions);
    PecSection pec;
    pec.colours = indices;
    const auto threads = readPec(pec.pecFile())->threads();
    QStringList got;
    for (const auto &thread : threads) {
        got << thread->description();
        QCOMPARE(thread->brand(), QStringLiteral("Brother"));
    }
    QCOMPARE(got, descriptions);
    // Of the rows above only 7, 5, 7 meets this condition.
    if (indices.size() == 3 && indices[0] == indices[2])
        QVERIFY(threads[0] == threads[2]); // the shared chart entry itself
}

void TestPecReader::longestColourList()
{
    // n = 255: 256 indices, and the stitches still start at offset 528.
    PecSection pec;
    pec.colours.clear();
    for (int i = 0; i < 256; ++i)
        pec.colours << i;
    pec.stitches = PecSection::move(3, 4) + PecSection::end();
    const auto pattern = readPec(pec.pecFile());
    QCOMPARE(pattern->threads().size(), 256);
    QCOMPARE(pattern->threads().at(255)->description(), QStringLiteral("Lemon Yellow"));
    QCOMPARE(describePoints(pattern), QStringLiteral("S:3,4 E:3,4"));
}

void TestPecReader::shortColourListReadsIndexZero()
{
    // The file ends inside the colour list: the indices it lacks read as 0,
    // and the read fails only where the stitches should begin.
    PecSection pec;
    pec.colours = {5, 7, 9};
    // The cut leaves 58 bytes, and the first colour index is the last of them. So 5 is still read
    // as Red, while 7 and 9 are lost and come out as entry 0, Unknown. 58 is also the 0x3a in the
    // message.
    const QByteArray cut = pec.pecFile().left(8 + 50);
    // Created here and not through readPec, because the threads added before the exception are
    // checked afterwards and readPec would not return the pattern.
    const auto pattern = EmbPattern::create();
    PecReader reader(QStringLiteral("pec"));
    try {
        reader.read(pattern, cut, QString());
        QFAIL("no exception");
    } catch (const IOException &e) {
        QCOMPARE(e.message(), QStringLiteral("Unexpected end of file: skip at offset 0x3a (file size 0x3a)"));
    }
    QStringList got;
    for (const auto &thread : pattern->threads())
        got << thread->description();
    QCOMPARE(got, (QStringList{"Red", "Unknown", "Unknown"}));
}

void TestPecReader::truncation_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("message");
    QTest::newRow("inside the magic") << 5 << "Unexpected end of file: skip at offset 0x0 (file size 0x5)";
    QTest::newRow("inside the label") << 20 << "Unexpected end of file: readData at offset 0xb (file size 0x14)";
    // The stitch stream begins at 8 + 528 = 536, and this file is one byte shorter. The failing
    // skip starts earlier, at 522, because it has to reach the start of the stream in one go.
    QTest::newRow("before the stitches") << 8 + 527 << "Unexpected end of file: skip at offset 0x20a (file size 0x217)";
    QTest::newRow("stream without end record")
        << 8 + 528 + 2 << "Unexpected end of file: readInt8 at offset 0x21a (file size 0x21a)";
    // The four stream bytes are the short move and the two bytes of the long x, so the read fails
    // at the first byte of y.
    QTest::newRow("long record cut after its x") << 8 + 528 + 4
                                                 << "Unexpected end of file: readInt8 at offset 0x21c (file size 0x21c)";
}

void TestPecReader::truncation()
{
    QFETCH(int, length);
    QFETCH(QString, message);
    PecSection pec;
    pec.stitches = PecSection::move(1, 1) + PecSection::longMove(300, 300) + PecSection::end();
    const QByteArray cut = pec.pecFile().left(length);
    try {
        readPec(cut);
        QFAIL("no exception");
    } catch (const IOException &e) {
        QCOMPARE(e.message(), message);
    }
    GLogServer::setLevelMask(0x7fffffff);
    RecordingLogSink sink;
    // The same bytes now go through the general entry point, which must catch the exception,
    // return an empty result and log the reader's message exactly once.
    QVERIFY(!EmbroideryIO::readByteArray(QStringLiteral("cut.pec"), cut));
    QCOMPARE(sink.messages(QStringLiteral("EmbroideryIO::readByteArray")).size(), 1);
    QVERIFY(sink.contains(message));
}

void TestPecReader::graphicsAsText()
{
    // Bits are drawn from the lowest up, so 0x01 marks the left end of its eight columns and 0x80
    // the right end. With 2 bytes per row, four bytes make two rows of 16, and no line break
    // follows the last.
    QCOMPARE(PecReader::graphicToText(QByteArray::fromHex("0180" "FF00"), 2),
             QStringLiteral("#              #\n########        "));
    QCOMPARE(PecReader::graphicToText(QByteArray::fromHex("05"), 1, QLatin1Char('x'), QLatin1Char('.')),
             QStringLiteral("x.x....."));

    // Two whole blocks of two bytes, the third is cut short and not stored.
    const auto pattern = EmbPattern::create();
    GraphicReader reader;
    // At 2 bytes per graphic the three asked for need 6 bytes, but there are 5. Each block becomes
    // two rows of one byte, and the single 0x03 left over must not create a third entry.
    reader.readGraphicsOf(pattern, QByteArray::fromHex("0100" "FF01" "03"), 3, 2, 1);
    QCOMPARE(pattern->metadata(), (QMap<QString, QString>{{"pec_graphic_0", "#       \n        "},
                                                          {"pec_graphic_1", "########\n#       "}}));
}

QTEST_GUILESS_MAIN(TestPecReader)
#include "tst_pecreader.moc"
