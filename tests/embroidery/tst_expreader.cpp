/*
 * Feeds raw EXP bytes, with no header before them, to the reader and compares the points as text,
 * y negated as it is read. A second data-driven test expects an error for input that stops inside
 * a record. Unlike an unknown control, which ends the design quietly, a cut record must fail.
 */
#include "embroidery/expreader.h"
#include "tests/support/bytewriter.h"
#include "tests/support/readertest.h"

#include <QtTest>

using namespace Embroidery;

class TestExpReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void records_data();
    void records();
    void truncatedRecords_data();
    void truncatedRecords();
};

void TestExpReader::records_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("points");
    QTest::newRow("empty file is only the end") << QByteArray() << "E0,0";
    // 0x81 and 0x7F are -127 and 127: x goes 5 - 127 = -122, and y goes 5 - 127 = -122.
    QTest::newRow("stitch pairs with y turned over")
        << bytesOf({0x05, 0xFB, 0x81, 0x7F}) << "S5,5 S-122,-122 E-122,-122";
    QTest::newRow("escaped stitch") << bytesOf({0x80, 0x02, 0x03, 0x04}) << "S3,-4 E3,-4";
    // A zero move adds no jump; the next row's nonzero move adds one after the colour change.
    QTest::newRow("colour change without jump") << bytesOf({0x80, 0x01, 0x00, 0x00}) << "C0,0 E0,0";
    QTest::newRow("colour change and jump") << bytesOf({0x80, 0x01, 0x0A, 0xF6}) << "C0,0 J10,10 E10,10";
    QTest::newRow("jump") << bytesOf({0x80, 0x04, 0xF6, 0x0A}) << "J-10,-10 E-10,-10";
    // The two bytes after the trim code are consumed but leave the position at 1,0.
    QTest::newRow("trim ignores its move") << bytesOf({0x01, 0x00, 0x80, 0x80, 0x05, 0x05}) << "S1,0 T1,0 E1,0";
    QTest::newRow("unknown control ends the records")
        << bytesOf({0x01, 0x00, 0x80, 0x03, 0x00, 0x00, 0x01, 0x00}) << "S1,0 E1,0";
}

void TestExpReader::records()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, points);
    const auto pattern = readWith<ExpReader>(bytes);
    QCOMPARE(pointsText(*pattern), points);
    QVERIFY(pattern->threads().isEmpty());
}

void TestExpReader::truncatedRecords_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The first pair is complete, yet the lone 0x01 still makes the whole read fail.
    QTest::newRow("odd trailing byte") << bytesOf({0x05, 0xFB, 0x01});
    QTest::newRow("escape without its data") << bytesOf({0x80, 0x01});
    QTest::newRow("escape with half its data") << bytesOf({0x80, 0x04, 0x01});
    QTest::newRow("single byte") << bytesOf({0x80});
}

void TestExpReader::truncatedRecords()
{
    QFETCH(QByteArray, bytes);
    QCOMPARE(readFailure<ExpReader>(bytes), QStringLiteral("Unexpected end of file"));
}

QTEST_GUILESS_MAIN(TestExpReader)
#include "tst_expreader.moc"
