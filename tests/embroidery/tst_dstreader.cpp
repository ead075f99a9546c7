/*
 * Checks how DstReader turns hand-made DST bytes into a pattern. All tests but the long-file one
 * are tables: a slot ending in _data lists input bytes with the expected result, and the slot of
 * the same name reads each row through readWith. Where points matter, pointsText writes them back
 * as text such as "S1,0", so flags, positions and count are compared in one step.
 */
#include "embroidery/dstreader.h"
#include "tests/support/bytewriter.h"
#include "tests/support/readertest.h"

#include <QtTest>

using namespace Embroidery;

namespace {

// A DST file: the header text padded with blanks to 512 bytes, then records.
QByteArray dst(const QByteArray &header, const QByteArray &records = QByteArray())
{
    // The reader takes records from offset 512 on, so the padding has to stand between the two
    // parts; without it the records would be read as header text.
    return ByteWriter().bytes(header).padTo(512, ' ').bytes(records);
}

} // namespace

// Qt Test runs each private slot as a test, and a slot with a partner ending in _data once per
// row. The names and types in QFETCH have to match those given to addColumn, or the test fails at
// run time.
class TestDstReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void records_data();
    void records();
    void headerFields_data();
    void headerFields();
    void threadLines_data();
    void threadLines();
    void shortFiles_data();
    void shortFiles();
    void everyRecordOfALongFileIsRead();
};

// Each expected point is a letter for its flag followed by the absolute position after the
// record's move.
void TestDstReader::records_data()
{
    QTest::addColumn<QByteArray>("records");
    QTest::addColumn<QString>("points");
    QTest::newRow("x plus one") << bytesOf({0x01, 0x00, 0x03}) << "S1,0";
    QTest::newRow("x minus one") << bytesOf({0x02, 0x00, 0x03}) << "S-1,0";
    QTest::newRow("bit 7 is y minus one") << bytesOf({0x80, 0x00, 0x00}) << "S0,-1";
    QTest::newRow("bit 6 is y plus one") << bytesOf({0x40, 0x00, 0x00}) << "S0,1";
    // With all five plus digits set, the move is 1 + 3 + 9 + 27 + 81 = 121 on both axes, the
    // longest one record can hold.
    QTest::newRow("every plus digit gives 121") << bytesOf({0x55, 0x55, 0x17}) << "S121,121";
    QTest::newRow("every minus digit gives -121") << bytesOf({0xAA, 0xAA, 0x2B}) << "S-121,-121";
    // The first record moves by 9 + 3 to 12, the second by 27 to 39, the third by 81 to 120. Their
    // third bytes lack the low bits 0x03 of other rows and still give stitches.
    QTest::newRow("digits of 3, 9, 27 and 81") << bytesOf({0x04, 0x01, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x04})
                                               << "S12,0 S39,0 S120,0";
    QTest::newRow("moves are relative") << bytesOf({0x01, 0x00, 0x03, 0x41, 0x00, 0x03}) << "S1,0 S2,1";
    QTest::newRow("jump") << bytesOf({0x01, 0x00, 0x83}) << "J1,0";
    QTest::newRow("colour change without move") << bytesOf({0x00, 0x00, 0xC3}) << "C0,0";
    QTest::newRow("colour change that moves") << bytesOf({0x01, 0x00, 0xC3}) << "C1,0";
    QTest::newRow("end record stops reading") << bytesOf({0x01, 0x00, 0xF3, 0x01, 0x00, 0x03}) << "E1,0";
    // The plus and minus bits of each digit cancel out, so the position stays at 0,0, and the end
    // flag wins over the other flag bits. The stitch record behind it is not read.
    QTest::newRow("all bits set is an end without move") << bytesOf({0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x03}) << "E0,0";
    // Each 0x43 record adds a point of its own and switches the mode. The same jump bytes
    // therefore give Q after the first one and J after the second, and the position moves on both
    // times.
    QTest::newRow("sequin mode turns jumps into ejects and back")
        << bytesOf({0x00, 0x00, 0x43, 0x01, 0x00, 0x83, 0x00, 0x00, 0x43, 0x01, 0x00, 0x83}) << "M0,0 Q1,0 M1,0 J2,0";
    // The two bytes left over are too few for a record and are dropped; no end point is added in
    // their place.
    QTest::newRow("no end record: last whole record ends the design")
        << bytesOf({0x01, 0x00, 0x03, 0x01, 0x00}) << "S1,0";
}

void TestDstReader::records()
{
    QFETCH(QByteArray, records);
    QFETCH(QString, points);
    QCOMPARE(pointsText(*readWith<DstReader>(dst("LA:x\r", records))), points);
}

void TestDstReader::headerFields_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("author");
    QTest::newRow("name is cut to 16 characters")
        << QByteArray("LA:Rose Garden Border Design\r\n") << "Rose Garden Bord" << QString();
    QTest::newRow("name and author are trimmed")
        << QByteArray("LA:   Tulip      \rAU:  Jane Doe \r") << "Tulip" << "Jane Doe";
    QTest::newRow("line feeds separate fields too") << QByteArray("ST:   1234\nAU:Ann\nLA:Iris\n") << "Iris" << "Ann";
    QTest::newRow("separator character is not checked") << QByteArray("LA Daisy\r") << "Daisy" << QString();
    QTest::newRow("empty author leaves no author") << QByteArray("LA:Rose\rAU:   \r") << "Rose" << QString();
    // The explicit length of 19 is needed because a QByteArray made from a plain literal stops at
    // the first NUL, which would leave the hidden author out of the input.
    QTest::newRow("NUL ends the header text") << QByteArray("LA:Rose\r\0AU:Hidden\r", 19) << "Rose" << QString();
    QTest::newRow("lower-case keys are not fields") << QByteArray("la:Rose\rau:Ann\r") << QString() << QString();
}

void TestDstReader::headerFields()
{
    QFETCH(QByteArray, header);
    QFETCH(QString, name);
    QFETCH(QString, author);
    // A record that the header must not swallow.
    const auto pattern = readWith<DstReader>(dst(header, bytesOf({0x01, 0x00, 0x03})));
    QCOMPARE(pattern->name(), name);
    QCOMPARE(pattern->metadata().value(QStringLiteral("author")), author);
    // value() gives an empty string for a missing key too, so only contains() shows that an empty
    // author is not stored at all.
    QCOMPARE(pattern->metadata().contains(QStringLiteral("author")), !author.isEmpty());
    QCOMPARE(pointsText(*pattern), QStringLiteral("S1,0"));
}

void TestDstReader::threadLines_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QStringList>("threads"); // colour|description|catalogue number
    QTest::newRow("three parts make a thread")
        << QByteArray("TC:#ff0000,Red,1001\r") << QStringList{"#ff0000|Red|1001"};
    QTest::newRow("two parts make none") << QByteArray("TC:#ff0000,Red\r") << QStringList();
    QTest::newRow("four parts make none") << QByteArray("TC:#ff0000,Red,1001,x\r") << QStringList();
    QTest::newRow("empty parts count, parts are not trimmed")
        << QByteArray("TC:#00ff00, Green ,\r") << QStringList{"#00ff00| Green |"};
    QTest::newRow("several lines in order")
        << QByteArray("TC:#0000ff,Blue,1\rCP:ignored\rTC:#ffff00,Yellow,2\r")
        << QStringList{"#0000ff|Blue|1", "#ffff00|Yellow|2"};
    QTest::newRow("unreadable colour is black") << QByteArray("TC:nothing,Odd,9\r") << QStringList{"#000000|Odd|9"};
}

void TestDstReader::threadLines()
{
    QFETCH(QByteArray, header);
    QFETCH(QStringList, threads);
    QStringList got;
    for (const auto &thread : readWith<DstReader>(dst(header))->threads()) {
        // The lines give no alpha, so each colour, the black fallback included, must come out
        // fully opaque.
        QCOMPARE(qAlpha(thread->color()), 0xFF);
        QVERIFY(thread->brand().isEmpty() && thread->chart().isEmpty());
        got << thread->colorName() + u'|' + thread->description() + u'|' + thread->catalogNumber();
    }
    QCOMPARE(got, threads);
}

void TestDstReader::shortFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    QTest::newRow("empty file") << QByteArray() << QString();
    // Taken as records, the 0x03 padding would give stitches, so a point count of 0 shows that
    // nothing before offset 512 is read as a record.
    QTest::newRow("100 bytes are only header text")
        << ByteWriter().ascii("LA:Short\r").padTo(100, 0x03).data() << "Short";
    // The 3 key characters and 509 letters fill the header exactly. The name field then ends with
    // the header and is cut to 16 characters.
    QTest::newRow("header without any NUL or line end")
        << ByteWriter().ascii("LA:").padTo(512, 'A').data() << "AAAAAAAAAAAAAAAA";
}

void TestDstReader::shortFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    const auto pattern = readWith<DstReader>(bytes);
    QCOMPARE(pattern->pointCount(), 0);
    QVERIFY(pattern->threads().isEmpty());
    QCOMPARE(pattern->name(), name);
}

void TestDstReader::everyRecordOfALongFileIsRead()
{
    // 600 bytes: 88 after the header are 29 records and one ignored byte.
    const auto pattern = readWith<DstReader>(ByteWriter().bytes(dst("LA:Long\r")).padTo(600, 0x00));
    // Records of three zero bytes carry no move, but each still counts as a stitch.
    QCOMPARE(pattern->pointCount(), 29);
    for (int i = 0; i < 29; ++i)
        QCOMPARE(pattern->flag(i), int(Stitch));
}

// The guiless main needs no display. The .moc include has to follow because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_GUILESS_MAIN(TestDstReader)
#include "tst_dstreader.moc"
