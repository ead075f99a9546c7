/*
 * Checks how PES and bare PEC embroidery files become a pattern, by building whole files in memory
 * and reading them back. PesDesign lays out the header its magic calls for, patches in the offset
 * of the PEC section and appends that section; a test changes a few fields and reads the bytes.
 * readPes calls PesReader directly, so an IOException reaches the test, while
 * EmbroideryIO::readByteArray turns it into a null pattern and a log message. The expected threads
 * and names show which source won: the header's own records, or the colour numbers and label of
 * the PEC section.
 */
#include "embroidery/embroideryio.h"
#include "embroidery/ioexception.h"
#include "embroidery/pesreader.h"
#include "framework/core/glogserver.h"
#include "tests/support/bytewriter.h"
#include "tests/support/pecsection.h"
#include "tests/support/recordinglogsink.h"

#include <QtTest>

using namespace Embroidery;

namespace {

// A length byte and the bytes: the string fields of every PES version.
QByteArray field(const QByteArray &bytes)
{
    // The size is cut to one byte, so text longer than 255 bytes would carry a false length.
    // field("5") gives 01 35.
    return char(bytes.size()) + bytes;
}

// A version 11 string in its UTF-16 form: FF, FE FF, the unit count, units.
QByteArray utf16Field(const QString &text)
{
    ByteWriter w;
    // The count is in UTF-16 units, not bytes, and has one byte to fit in. The three letters of
    // version11Utf16Strings become FF FE FF 03 52 00 F6 00 73 00: three units in six bytes.
    w.bytes({0xFF, 0xFE, 0xFF}).u8(int(text.size()));
    for (QChar c : text)
        w.u16le(c.unicode());
    return w;
}

// The strings hold their encoded form, length byte included, so a test can put a padded or UTF-16
// string into a single field. Brand and chart come last so that an initialiser list can stop after
// the description and keep their defaults.
struct ThreadRecord
{
    QByteArray catalogNumber;
    int red;
    int green;
    int blue;
    QByteArray description;
    QByteArray brand = field("Brother");
    QByteArray chart = field("Embroidery");
};

// In hex these colours are c8 0a 14 and 0a 96 1e, the values in headerThreads.
// brokenHeaderFailsTheRead_data counts on the two records taking 39 and 34 bytes, so a change of
// text here shifts its offsets.
const ThreadRecord tulip = {field("5"), 200, 10, 20, field("Tulip Red")};
const ThreadRecord leaf = {field("7"), 10, 150, 30, field("Leaf")};

// A PES design in the layout its magic names, fields given already encoded.
struct PesDesign
{
    QByteArray magic;
    QByteArray name = field("Rose");
    QByteArray category = field("Flowers");
    QByteArray author = field("Ann");
    QByteArray keywords = field("spring");
    QByteArray comments = field("note");
    QByteArray hoopName = field("100x100");
    QByteArray imageFile = field("rose.png");
    QList<int> patternCounts = {0, 0, 0};
    // The count written before the records; -1 writes the number of records.
    int threadCount = -1;
    QList<ThreadRecord> threads = {tulip, leaf};
    // The length of 6 is passed because the literal contains NUL bytes, at which a plain
    // conversion would stop.
    QByteArray objectMarker = QByteArray("\xFF\xFF\x00\x00\x07\x00", 6) + "CEmbOne";
    PecSection pec = defaultPec();
    QByteArray trailer;

    static PecSection defaultPec()
    {
        PecSection pec;
        pec.label = "";
        pec.colours = {5, 7};
        pec.stitches = PecSection::move(10, 0) + PecSection::colourChange() + PecSection::move(0, 10)
                       + PecSection::end();
        return pec;
    }

    // Writes the three pattern counts, then the thread count and the records. A non-zero count
    // ends the block at once, so a reader that still looked for records would take the bytes that
    // follow for a thread count.
    void writeThreadBlock(ByteWriter &w) const
    {
        for (int count : patternCounts)
            w.u16le(count);
        if (patternCounts != QList<int>{0, 0, 0})
            return;
        // A threadCount set by hand may disagree with the list: 257 with no records, or 2 with a
        // single one, makes the header announce threads that are not there.
        w.u16le(threadCount < 0 ? int(threads.size()) : threadCount);
        for (const ThreadRecord &t : threads) {
            // For tulip this is 2 bytes of catalogue number, 3 of colour and 5 of filler, then 10,
            // 8 and 11 for the three strings: 39 in all.
            w.bytes(t.catalogNumber).u8(t.red).u8(t.green).u8(t.blue).fill(5, 0x11);
            w.bytes(t.description).bytes(t.brand).bytes(t.chart);
        }
    }

    QByteArray bytes() const
    {
        ByteWriter w;
        w.bytes(magic);
        // A bare PEC file has neither an offset nor a header; the section follows the magic
        // directly.
        if (magic == "#PEC0001")
            return w.bytes(pec.bytes()).bytes(trailer);
        // The digits after the first four characters pick the layout: "0056" gives 56. The letters
        // before them are not checked, so "#pes0060" still gets a full version 6 header, and
        // "#PES0099" gets the five strings but no thread block.
        const int version = magic.mid(4).toInt();
        w.u32le(0); // the PEC offset, known at the end of the header
        if (version >= 40) {
            w.fill(4, 0x22);
            w.bytes(name).bytes(category).bytes(author).bytes(keywords).bytes(comments);
        }
        if (version == 110) {
            // The filler is non-zero, so a reader that is off by a byte goes visibly wrong: one
            // that stopped a byte early before the image name would take 0x33 as its length and
            // read 51 bytes.
            w.fill(14, 0x33).bytes(hoopName).fill(46, 0x33).bytes(imageFile).fill(34, 0x33);
            writeThreadBlock(w);
            w.fill(2, 0x44).bytes(objectMarker);
        } else if (version == 100 || version == 90) {
            // Versions 9 and 10 differ only in the gap after the hoop name, 30 bytes against 38;
            // in version 11 it is 46.
            w.fill(14, 0x33).bytes(hoopName).fill(version == 100 ? 38 : 30, 0x33).bytes(imageFile).fill(34, 0x33);
            writeThreadBlock(w);
        } else if (version == 80) {
            w.fill(38, 0x33).bytes(imageFile).fill(26, 0x33);
            writeThreadBlock(w);
        } else if (version == 70 || version == 60) {
            w.fill(36, 0x33).bytes(imageFile).fill(24, 0x33);
            writeThreadBlock(w);
        } else if (version >= 50 && version <= 56) {
            w.fill(24, 0x33).bytes(imageFile).fill(24, 0x33);
            writeThreadBlock(w);
        }
        w.fill(20, 0x55); // the design's other blocks, which the reader passes over
        // The offset field starts right after the magic, and the size at this point is where the
        // PEC section will begin. It must be patched before the section is added. With magic
        // "#PES0060" and the default fields the value is 215.
        w.patchU32le(int(magic.size()), quint32(w.size()));
        return w.bytes(pec.bytes()).bytes(trailer);
    }
};

QSharedPointer<EmbPattern> readPes(const QByteArray &bytes)
{
    const auto pattern = EmbPattern::create();
    PesReader reader;
    reader.read(pattern, bytes, QStringLiteral("/none/design.pes"));
    return pattern;
}

// Threads as "description #rrggbb".
QStringList describe(const QList<QSharedPointer<EmbThread>> &threads)
{
    QStringList out;
    for (const auto &thread : threads)
        out << thread->description() + QLatin1Char(' ') + thread->colorName();
    return out;
}

// The first pair comes from the header records, the second from the chart entries for the PEC
// colour numbers 5 and 7. Both text and colour differ, so a failed comparison shows which source a
// thread was taken from.
const QStringList headerThreads{"Tulip Red #c80a14", "Leaf #0a961e"};
const QStringList chartThreads{"Red #ed171f", "Magenta #913697"};

using Metadata = QMap<QString, QString>;

// Holds only the version and the five header strings. Hoop name and image file are added through
// with(), since not every version reports them.
Metadata description(const QString &version)
{
    return {{"version", version}, {"name", "Rose"},   {"category", "Flowers"},
            {"author", "Ann"},    {"keywords", "spring"}, {"comments", "note"}};
}

// The map is taken by value, so the caller's map stays as it was and calls can be nested. A key
// that is already there gets the new value.
Metadata with(Metadata map, const QString &key, const QString &value)
{
    map.insert(key, value);
    return map;
}

} // namespace

// Qt Test runs the private slots as tests, except init and the _data methods, which supply the
// rows for the slot they are named after. The class has no data members, so each row builds its
// own design and pattern.
class TestPesReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test function and each data row, so a level mask changed by one of them
    // does not carry over into the next.
    void init() { GLogServer::setLevelMask(0x7fffffff); }

    void versionRows_data();
    void versionRows();
    void magicEndsAtNul();
    void pecLabelReplacesName_data();
    void pecLabelReplacesName();
    void pes_v5_nul_padded_description();
    void nonZeroPatternCountsFallBackToChart_data();
    void nonZeroPatternCountsFallBackToChart();
    void headerThreadsMergeWithColourList_data();
    void headerThreadsMergeWithColourList();
    void brokenHeaderFailsTheRead_data();
    void brokenHeaderFailsTheRead();
    void version11Rejected_data();
    void version11Rejected();
    void version11NonZeroPatternCounts();
    void version11Utf16Strings();
    void version11DescriptionNamesChartEntry_data();
    void version11DescriptionNamesChartEntry();
    void version11TrailingColourTable_data();
    void version11TrailingColourTable();
};

// Versions 9 to 11 report hoop name and image file, 6 to 8 only the image file, 4 and 5.x just the
// five strings, older ones the version alone. PesDesign does write an image name for 5.x, so those
// rows also check that it is passed over without becoming metadata. Header threads are expected
// from version 5 on; below that the chart supplies them.
void TestPesReader::versionRows_data()
{
    QTest::addColumn<QByteArray>("magic");
    QTest::addColumn<Metadata>("metadata");
    QTest::addColumn<QStringList>("threads");
    const Metadata v9 = with(with(description("9"), "hoop_name", "100x100"), "image_file", "rose.png");
    QTest::newRow("11") << QByteArray("#PES0110")
                        << with(with(description("11"), "hoop_name", "100x100"), "image_file", "rose.png")
                        << headerThreads;
    QTest::newRow("10") << QByteArray("#PES0100")
                        << with(with(description("10"), "hoop_name", "100x100"), "image_file", "rose.png")
                        << headerThreads;
    QTest::newRow("9") << QByteArray("#PES0090") << v9 << headerThreads;
    QTest::newRow("8") << QByteArray("#PES0080") << with(description("8"), "image_file", "rose.png")
                       << headerThreads;
    QTest::newRow("7") << QByteArray("#PES0070") << with(description("7"), "image_file", "rose.png")
                       << headerThreads;
    QTest::newRow("6") << QByteArray("#PES0060") << with(description("6"), "image_file", "rose.png")
                       << headerThreads;
    QTest::newRow("5.6") << QByteArray("#PES0056") << description("5.6") << headerThreads;
    QTest::newRow("5.5") << QByteArray("#PES0055") << description("5.5") << headerThreads;
    QTest::newRow("5") << QByteArray("#PES0050") << description("5") << headerThreads;
    QTest::newRow("4") << QByteArray("#PES0040") << description("4") << chartThreads;
    QTest::newRow("3") << QByteArray("#PES0030") << Metadata{{"version", "3"}} << chartThreads;
    QTest::newRow("2.2") << QByteArray("#PES0022") << Metadata{{"version", "2.2"}} << chartThreads;
    QTest::newRow("2") << QByteArray("#PES0020") << Metadata{{"version", "2"}} << chartThreads;
    QTest::newRow("1") << QByteArray("#PES0001") << Metadata{{"version", "1"}} << chartThreads;
    QTest::newRow("bare pec") << QByteArray("#PEC0001") << Metadata{} << chartThreads;
    // PesDesign writes header strings for this magic and the next, yet no metadata is expected:
    // the magic has to match exactly, case included. The PEC section is still found through the
    // offset.
    QTest::newRow("unknown magic") << QByteArray("#PES0099") << Metadata{} << chartThreads;
    QTest::newRow("magic in lower case") << QByteArray("#pes0060") << Metadata{} << chartThreads;
}

void TestPesReader::versionRows()
{
    QFETCH(QByteArray, magic);
    // The alias is needed here: the comma in QMap<QString, QString> would split the macro's
    // arguments.
    QFETCH(Metadata, metadata);
    QFETCH(QStringList, threads);
    PesDesign design;
    design.magic = magic;
    RecordingLogSink sink;
    const auto pattern = EmbroideryIO::readByteArray(QStringLiteral("/none/design.pes"), design.bytes());
    QVERIFY(pattern);
    QCOMPARE(pattern->metadata(), metadata);
    QCOMPARE(describe(pattern->threads()), threads);
    // Two moves, a colour change and the end make four points. The moves are relative and land on
    // (10, 0) and (10, 10), so the rectangle has no width and does not take in the origin.
    QCOMPARE(pattern->pointCount(), 4);
    QCOMPARE(pattern->boundingRect(), QRectF(QPointF(10, 0), QPointF(10, 10)));
    // Even an unknown magic is read without leaving a log record.
    QCOMPARE(sink.records(), QStringList{});
}

void TestPesReader::magicEndsAtNul()
{
    // With a NUL at index 5 the magic is "#PES0" and the PEC offset follows
    // at offset 6.
    PecSection pec;
    pec.label = "NUL MAGIC";
    ByteWriter w;
    w.bytes(QByteArray("#PES0\0", 6)).u32le(0).fill(10, 0x20);
    // Six bytes of magic, four of offset and ten of filler put the PEC section at 20. A reader
    // that always consumed eight bytes for the magic would miss the first two bytes of the offset.
    w.patchU32le(6, quint32(w.size()));
    w.bytes(pec.bytes());
    const auto pattern = readPes(w);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE(pattern->metadata(), (Metadata{{"name", "NUL MAGIC"}}));
}

void TestPesReader::pecLabelReplacesName_data()
{
    QTest::addColumn<QByteArray>("magic");
    QTest::addColumn<QByteArray>("label");
    QTest::addColumn<QString>("name");
    // Letter case tells the sources apart: ROSE can only come from the PEC label, Rose only from
    // the header.
    QTest::newRow("label replaces the header name") << QByteArray("#PES0060") << QByteArray("ROSE") << "ROSE";
    QTest::newRow("blank label keeps it") << QByteArray("#PES0060") << QByteArray("") << "Rose";
    QTest::newRow("version 11, label") << QByteArray("#PES0110") << QByteArray("ROSE") << "ROSE";
    // Two spaces count as a blank label and must not replace the header's name.
    QTest::newRow("version 11, blank label") << QByteArray("#PES0110") << QByteArray("  ") << "Rose";
}

void TestPesReader::pecLabelReplacesName()
{
    QFETCH(QByteArray, magic);
    QFETCH(QByteArray, label);
    QFETCH(QString, name);
    PesDesign design;
    design.magic = magic;
    design.pec.label = label;
    QCOMPARE(readPes(design.bytes())->name(), name);
}

void TestPesReader::pes_v5_nul_padded_description()
{
    // Writers pad the strings with NUL bytes up to their stated length; the
    // padding must not be taken for the next field.
    PesDesign design;
    design.magic = "#PES0050";
    design.name = field(QByteArray("Rose\0\0\0\0", 8));
    // The text ends at the first NUL, so "wers" is dropped, but all eight stated bytes are
    // consumed. The author on the next line is nothing but padding, which is why the expected
    // metadata has no author key.
    design.category = field(QByteArray("Flo\0wers", 8));
    design.author = field(QByteArray("\0\0\0", 3));
    // Version 5 does not report this name, yet its full length must be skipped, or the thread
    // block after it would be read from the wrong place.
    design.imageFile = field(QByteArray("a.png\0\0\0", 8));
    ThreadRecord padded = tulip;
    padded.catalogNumber = field(QByteArray("5\0\0", 3));
    padded.description = field(QByteArray("Tulip Red\0\0\0", 12));
    design.threads = {padded, leaf};
    const auto pattern = readPes(design.bytes());
    QCOMPARE(pattern->metadata(), (Metadata{{"version", "5"},
                                            {"name", "Rose"},
                                            {"category", "Flo"},
                                            {"keywords", "spring"},
                                            {"comments", "note"}}));
    QCOMPARE(describe(pattern->threads()), headerThreads);
    QCOMPARE(pattern->threads().first()->catalogNumber(), QStringLiteral("5"));
    QCOMPARE(pattern->threads().first()->brand(), QStringLiteral("Brother"));
    QCOMPARE(pattern->threads().first()->chart(), QStringLiteral("Embroidery"));
}

void TestPesReader::nonZeroPatternCountsFallBackToChart_data()
{
    QTest::addColumn<QByteArray>("magic");
    QTest::addColumn<QList<int>>("counts");
    QTest::newRow("version 5, first count") << QByteArray("#PES0050") << QList<int>{1, 0, 0};
    QTest::newRow("version 7, second count") << QByteArray("#PES0070") << QList<int>{0, 1, 0};
    QTest::newRow("version 10, third count") << QByteArray("#PES0100") << QList<int>{0, 0, 2};
}

void TestPesReader::nonZeroPatternCountsFallBackToChart()
{
    QFETCH(QByteArray, magic);
    QFETCH(QList<int>, counts);
    PesDesign design;
    design.magic = magic;
    design.patternCounts = counts;
    const auto pattern = readPes(design.bytes());
    QCOMPARE(describe(pattern->threads()), chartThreads);
    // The strings stand before the counts and are kept. Version 11 differs:
    // version11NonZeroPatternCounts expects them to be dropped.
    QCOMPARE(pattern->name(), QStringLiteral("Rose"));
}

// When the numbers of records and colours differ, each new colour number takes the next header
// thread and a repeated number reuses its own: 5, 7, 5, 9 give tulip, leaf, tulip, sky. Once the
// records run out the chart steps in, as for 7 in the second row. When the numbers are equal,
// threads and colours are paired by position, so 9, 9 with two records gives both threads.
void TestPesReader::headerThreadsMergeWithColourList_data()
{
    const ThreadRecord sky = {field("9"), 1, 2, 3, field("Sky")};
    QTest::addColumn<QList<ThreadRecord>>("records");
    QTest::addColumn<QList<int>>("colours");
    QTest::addColumn<QStringList>("threads");
    QTest::newRow("three threads for 5, 7, 5, 9")
        << QList<ThreadRecord>{tulip, leaf, sky} << QList<int>{5, 7, 5, 9}
        << QStringList{"Tulip Red #c80a14", "Leaf #0a961e", "Tulip Red #c80a14", "Sky #010203"};
    QTest::newRow("one thread for 5, 7") << QList<ThreadRecord>{tulip} << QList<int>{5, 7}
                                         << QStringList{"Tulip Red #c80a14", "Magenta #913697"};
    QTest::newRow("leftover threads dropped") << QList<ThreadRecord>{tulip, leaf, sky} << QList<int>{9, 9}
                                              << QStringList{"Tulip Red #c80a14", "Tulip Red #c80a14"};
    QTest::newRow("equal numbers keep the header's order")
        << QList<ThreadRecord>{tulip, leaf} << QList<int>{9, 9} << QStringList{"Tulip Red #c80a14", "Leaf #0a961e"};
}

void TestPesReader::headerThreadsMergeWithColourList()
{
    QFETCH(QList<ThreadRecord>, records);
    QFETCH(QList<int>, colours);
    QFETCH(QStringList, threads);
    PesDesign design;
    design.magic = "#PES0060";
    design.threads = records;
    design.pec.colours = colours;
    const auto pattern = readPes(design.bytes());
    QCOMPARE(describe(pattern->threads()), threads);
    const auto list = pattern->threads();
    for (int i = 0; i < colours.size(); ++i) {
        for (int j = 0; j < i; ++j) {
            // This compares shared pointers, so it asks for the same thread object and not just an
            // equal one. Rows paired by position are left out, as there one colour number may
            // stand for two threads.
            if (colours[i] == colours[j] && records.size() != colours.size())
                QVERIFY(list[i] == list[j]);
        }
    }
}

void TestPesReader::brokenHeaderFailsTheRead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    PesDesign v6;
    v6.magic = "#PES0060";
    const QByteArray whole = v6.bytes();
    const auto hex = [](qsizetype value) { return QString::number(value, 16); };
    // Where the header ends: the reader seeks to the PEC section from there.
    const qsizetype headerEnd = whole.indexOf("LA:") - 20;
    // The thread block: three counts, the thread count, then the two records.
    const qsizetype countAt = headerEnd - 39 - 34 - 2;
    QTest::newRow("header cut inside the thread count")
        << whole.left(countAt + 1)
        << QStringLiteral("Unexpected end of file: readInt16LE at offset 0x%1 (file size 0x%2)")
               .arg(hex(countAt), hex(countAt + 1));
    // Ten bytes of the record and the description's length byte come first, so the text starts at
    // 11. A cut at 13 leaves two of its nine letters, and the error names the start of the text,
    // not the point of the cut.
    QTest::newRow("header cut inside a thread record")
        << whole.left(countAt + 2 + 13)
        << QStringLiteral("Unexpected end of file: readData at offset 0x%1 (file size 0x%2)")
               .arg(hex(countAt + 2 + 11), hex(countAt + 2 + 13));
    const QString badSeek = QStringLiteral("Unexpected end of file: seek at offset 0x%1 (file size 0x%2)")
                                .arg(hex(headerEnd), hex(whole.size()));
    QByteArray farOffset = whole;
    // The offset is little-endian in bytes 8 to 11. A 1 in byte 10 adds 65536, far past the end;
    // the top bit of byte 11, set below, makes the value negative as a signed number. Both
    // messages name the position the seek started from, not its target.
    farOffset[10] = char(0x01);
    QTest::newRow("PEC offset past the end") << farOffset << badSeek;
    QByteArray negative = whole;
    negative[11] = char(0x80);
    QTest::newRow("negative PEC offset") << negative << badSeek;
    // The string read consumes the four bytes it finds before it fails, hence offset 4 and not 0.
    QTest::newRow("magic cut short") << QByteArray("#PES")
                                     << "Unexpected end of file: readString at offset 0x4 (file size 0x4)";
    PesDesign v11;
    v11.magic = "#PES0110";
    QByteArray v11FarOffset = v11.bytes();
    v11FarOffset[10] = char(0x01);
    // A bad offset is no case for the version 11 fallback: the chart colours and the stitches both
    // lie in the section that cannot be reached, so the read fails.
    QTest::newRow("version 11 PEC offset past the end")
        << v11FarOffset
        << QStringLiteral("Unexpected end of file: seek at offset 0x%1 (file size 0x%2)")
               .arg(hex(v11FarOffset.indexOf("LA:") - 20), hex(v11FarOffset.size()));
}

void TestPesReader::brokenHeaderFailsTheRead()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    try {
        readPes(bytes);
        QFAIL("no exception");
    } catch (const IOException &e) {
        QCOMPARE(e.message(), message);
    }
    RecordingLogSink sink;
    QVERIFY(!EmbroideryIO::readByteArray(QStringLiteral("design.pes"), bytes));
    QCOMPARE(sink.messages(QStringLiteral("EmbroideryIO::readByteArray")).size(), 1);
}

void TestPesReader::version11Rejected_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    PesDesign tooMany;
    tooMany.magic = "#PES0110";
    // The count alone has to cause the rejection, as no records stand behind it.
    tooMany.threadCount = 257;
    tooMany.threads = {};
    QTest::newRow("257 threads") << tooMany.bytes() << "PES v11 header colour count is implausible";

    PesDesign badMarker;
    badMarker.magic = "#PES0110";
    // The six leading bytes are unchanged, so the reader has to compare the name as well.
    badMarker.objectMarker = QByteArray("\xFF\xFF\x00\x00\x07\x00", 6) + "CEmbTwo";
    QTest::newRow("no object marker") << badMarker.bytes() << "PES v11 header did not end at the CEmbOne object block";

    PesDesign notUtf16;
    notUtf16.magic = "#PES0110";
    // The third byte is FE where the UTF-16 form has FF. The bytes are set without field(), since
    // a length byte in front would hide the leading FF.
    notUtf16.category = QByteArray::fromHex("FFFEFE0141");
    QTest::newRow("FF without FE FF") << notUtf16.bytes()
                                      << "PES v11 string starts with FF but is not a UTF-16 marker";

    // The header announces two threads, but the PEC section starts after the
    // first: the PEC offset lies where the second record would begin.
    PesDesign intoPec;
    intoPec.magic = "#PES0110";
    intoPec.threads = {tulip};
    intoPec.threadCount = 2;
    intoPec.objectMarker.clear();
    QByteArray bytes = intoPec.bytes();
    const int pecStart = int(bytes.indexOf("LA:"));
    const int recordsEnd = pecStart - 20 - 2;
    bytes.remove(recordsEnd, 22); // no marker and no other blocks: the PEC follows the record
    // Removing the 22 filler bytes moved the PEC section to recordsEnd, so the offset must follow
    // it. Two bytes are enough: the file is far shorter than 65536 bytes and the upper two are
    // already zero.
    bytes[8] = char(recordsEnd & 0xFF);
    bytes[9] = char((recordsEnd >> 8) & 0xFF);
    QTest::newRow("thread list runs into the PEC section")
        << bytes << "PES v11 header thread list ran into the PEC section";
}

// A rejected version 11 header does not fail the read. The strings read before the fault are
// dropped, leaving only the version, the threads come from the chart, and all four points are
// still there.
void TestPesReader::version11Rejected()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    RecordingLogSink sink;
    const auto pattern = EmbroideryIO::readByteArray(QStringLiteral("/none/design.pes"), bytes);
    QVERIFY(pattern);
    QCOMPARE(sink.messages(QStringLiteral("PesReader")),
             QStringList{"PES v11 header rejected, falling back to PEC colours: \"" + reason + "\""});
    QCOMPARE(describe(pattern->threads()), chartThreads);
    QCOMPARE(pattern->metadata(), (Metadata{{"version", "11"}}));
    QCOMPARE(pattern->pointCount(), 4);
}

void TestPesReader::version11NonZeroPatternCounts()
{
    PesDesign design;
    design.magic = "#PES0110";
    design.patternCounts = {0, 3, 0};
    RecordingLogSink sink;
    const auto pattern = EmbroideryIO::readByteArray(QStringLiteral("/none/design.pes"), design.bytes());
    QVERIFY(pattern);
    // Unlike the messages in version11Rejected, this one quotes no reason, but the outcome is the
    // same: chart threads and no metadata beyond the version.
    QCOMPARE(sink.messages(QStringLiteral("PesReader")),
             QStringList{"PES v11 header has non-zero pattern counts, falling back to PEC colours"});
    QCOMPARE(describe(pattern->threads()), chartThreads);
    QCOMPARE(pattern->metadata(), (Metadata{{"version", "11"}}));
}

void TestPesReader::version11Utf16Strings()
{
    PesDesign design;
    design.magic = "#PES0110";
    design.name = utf16Field(QString::fromUtf8("R\xC3\xB6s"));
    design.comments = field(QByteArray("a\0b", 3)); // the length rules, not a NUL
    design.hoopName = field("");
    ThreadRecord thread = tulip;
    thread.description = utf16Field(QStringLiteral("Tulip Red"));
    design.threads = {thread, leaf};
    const auto pattern = readPes(design.bytes());
    QCOMPARE(pattern->name(), QString::fromUtf8("R\xC3\xB6s"));
    // The explicit length keeps the NUL in the expected text; without it the literal would end
    // after "a". Version 5 cuts such a text at the NUL instead.
    QCOMPARE(pattern->metadataValue(QStringLiteral("comments")), QString::fromUtf8("a\0b", 3));
    QVERIFY(!pattern->metadata().contains(QStringLiteral("hoop_name")));
    QCOMPARE(describe(pattern->threads()), headerThreads);
}

// A description that is a number from 0 to 64 is replaced by the name of that chart entry. The
// rows take both ends of the range and the value just beyond each.
void TestPesReader::version11DescriptionNamesChartEntry_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("description");
    QTest::newRow("5 is Red") << QByteArray("5") << "Red";
    QTest::newRow("0 is Unknown") << QByteArray("0") << "Unknown";
    QTest::newRow("64 is Applique") << QByteArray("64") << "Applique";
    QTest::newRow("65 stays") << QByteArray("65") << "65";
    QTest::newRow("-1 stays") << QByteArray("-1") << "-1";
    QTest::newRow("a name stays") << QByteArray("Red") << "Red";
}

void TestPesReader::version11DescriptionNamesChartEntry()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, description);
    PesDesign design;
    design.magic = "#PES0110";
    ThreadRecord thread = tulip;
    thread.description = field(text);
    design.threads = {thread, leaf};
    const auto threads = readPes(design.bytes())->threads();
    QCOMPARE(threads.first()->description(), description);
    // Only the text comes from the chart, whose Red is #ed171f; the colour stays the one in the
    // record.
    QCOMPARE(threads.first()->colorName(), QStringLiteral("#c80a14"));

    // Versions before 11 keep the text as it stands.
    design.magic = "#PES0060";
    QCOMPARE(readPes(design.bytes())->threads().first()->description(), QString::fromLatin1(text));
}

void TestPesReader::version11TrailingColourTable_data()
{
    QTest::addColumn<QByteArray>("catalogueOfSecond");
    QTest::addColumn<QByteArray>("trailer");
    QTest::addColumn<QStringList>("threads");
    // Threads: a black one with catalogue "5", then the given catalogue, black too;
    // the table gives them 11 22 33 and 44 55 66.
    const QByteArray table = QByteArray::fromHex("112233" "445566" "0000" "0D0500" "0D2A00");
    QTest::newRow("matching table colours the black threads")
        << QByteArray("42") << table << QStringList{"Night #112233", "Day #445566"};
    // One entry that does not fit rules out the whole table: the first thread matches here, yet it
    // stays black too.
    QTest::newRow("catalogue number that is no number")
        << QByteArray("X2") << table << QStringList{"Night #000000", "Day #000000"};
    QTest::newRow("number that differs")
        << QByteArray("43") << table << QStringList{"Night #000000", "Day #000000"};
    QTest::newRow("separator not zero") << QByteArray("42")
                                        << QByteArray::fromHex("112233" "445566" "0001" "0D0500" "0D2A00")
                                        << QStringList{"Night #000000", "Day #000000"};
    QTest::newRow("entry without 0D") << QByteArray("42")
                                      << QByteArray::fromHex("112233" "445566" "0000" "0D0500" "0C2A00")
                                      << QStringList{"Night #000000", "Day #000000"};
}

void TestPesReader::version11TrailingColourTable()
{
    QFETCH(QByteArray, catalogueOfSecond);
    QFETCH(QByteArray, trailer);
    QFETCH(QStringList, threads);
    PesDesign design;
    design.magic = "#PES0110";
    design.threads = {{field("5"), 0, 0, 0, field("Night")}, {field(catalogueOfSecond), 0, 0, 0, field("Day")}};
    design.trailer = trailer;
    QCOMPARE(describe(readPes(design.bytes())->threads()), threads);

    // A thread with a colour of its own keeps it.
    design.threads[1].red = 1;
    const QStringList mixed = describe(readPes(design.bytes())->threads());
    QCOMPARE(mixed.last(), QStringLiteral("Day #010000"));
    QCOMPARE(mixed.first(), threads.first());
}

// Supplies a main without a GUI application. The moc file is included after it because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestPesReader)
#include "tst_pesreader.moc"
