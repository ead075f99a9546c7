/*
 * Feeds hand-made EMD records to the reader and compares the resulting points as text. Each point
 * is a letter with an absolute position, while the stitch and jump bytes hold signed relative
 * moves with y negated. The end point E repeats the last position reached.
 */
#include "embroidery/emdreader.h"
#include "embroidery/ioexception.h"
#include "tests/support/designsamples.h"
#include "tests/support/readertest.h"

#include <QtTest>

using namespace Embroidery;

class TestEmdReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void records_data();
    void records();
    void shortHeaderFails();
};

void TestEmdReader::records_data()
{
    QTest::addColumn<QByteArray>("records");
    QTest::addColumn<QString>("points");

    QTest::newRow("header only: just the end") << QByteArray() << "E0,0";
    // 0xFE and 0xFB are -2 and -5: x goes 5 - 2 = 3, and y goes -5 + 5 = 0.
    QTest::newRow("stitch with y turned over") << bytesOf({0x05, 0x05, 0xFE, 0xFB}) << "S5,-5 S3,0 E3,0";
    QTest::newRow("0x7D between stitches adds nothing") << bytesOf({0x01, 0x00, 0x80, 0x7D, 0x01, 0x00}) << "S1,0 S2,0 E2,0";
    QTest::newRow("jump with its own bytes") << bytesOf({0x80, 0x80, 0x0A, 0xF6}) << "J10,10 E10,10";
    // Both controls take no move bytes, so C and T sit at 2,0 and the next pair is a stitch again.
    QTest::newRow("colour change and trim stay in place")
        << bytesOf({0x02, 0x00, 0x80, 0x2A, 0x80, 0xAD, 0x00, 0x01}) << "S2,0 C2,0 T2,0 S2,-1 E2,-1";
    QTest::newRow("unknown control ends the records") << bytesOf({0x01, 0x00, 0x80, 0x2B, 0x01, 0x00}) << "S1,0 E1,0";
    QTest::newRow("trailing single byte is ignored") << bytesOf({0x01, 0x00, 0x07}) << "S1,0 E1,0";
    QTest::newRow("jump without its data bytes ends the records") << bytesOf({0x01, 0x00, 0x80, 0x80, 0x05}) << "S1,0 E1,0";
}

void TestEmdReader::records()
{
    QFETCH(QByteArray, records);
    QFETCH(QString, points);
    const auto pattern = readWith<EmdReader>(DesignSamples::emd(records));
    QCOMPARE(pointsText(*pattern), points);
    QVERIFY(pattern->threads().isEmpty());
}

void TestEmdReader::shortHeaderFails()
{
    try {
        readWith<EmdReader>(QByteArray(47, ' '));
        // QFAIL returns from the test, so a read that throws nothing cannot pass.
        QFAIL("no error");
    } catch (const IOException &e) {
        QCOMPARE(e.message(), QStringLiteral("Unexpected end of file: skip at offset 0x0 (file size 0x2f)"));
    }
}

QTEST_GUILESS_MAIN(TestEmdReader)
#include "tst_emdreader.moc"
