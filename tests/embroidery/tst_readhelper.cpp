/*
 * Checks the byte reader on small buffers: how it assembles integers and strings, where its
 * position ends up, and what it reports when the data runs out. Each test wraps its bytes with
 * over() and then compares both the value and the position, since callers that go on after a
 * failed read depend on where the stream stands. Fixed-width reads, seek and skip leave the
 * position alone when they throw, readString does not, and readAvailable returns -1 in place of
 * throwing.
 */
#include "embroidery/ioexception.h"
#include "embroidery/readhelper.h"

#include <QtTest>

using Embroidery::IOException;
using Embroidery::ReadHelper;

class TestReadHelper : public QObject
{
    Q_OBJECT

private:
    static ReadHelper over(const QByteArray &bytes)
    {
        ReadHelper stream;
        stream.setData(bytes);
        return stream;
    }

private Q_SLOTS:
    void failedReadNamesOperationAndKeepsPosition_data();
    void failedReadNamesOperationAndKeepsPosition();
    void integersAssembleFromBytes();
    void seekAndSkipBounds();
    void readString_data();
    void readString();
    void readStringPastTheEndThrows();
    void readAvailable();
    void signConversions();
};

// Each row leaves fewer bytes than the call needs. In the second, the file has 27 bytes and the
// read starts at 26, so one byte of two is there; the message gives both numbers in hex.
void TestReadHelper::failedReadNamesOperationAndKeepsPosition_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("fileSize");
    QTest::addColumn<int>("startAt");
    QTest::addColumn<QString>("message");
    QTest::newRow("int32 over three bytes") << "readInt32LE" << 3 << 0
                                            << "Unexpected end of file: readInt32LE at offset 0x0 (file size 0x3)";
    QTest::newRow("int16 at the last byte") << "readInt16BE" << 0x1b << 0x1a
                                            << "Unexpected end of file: readInt16BE at offset 0x1a (file size 0x1b)";
    QTest::newRow("byte at the end") << "readInt8" << 2 << 2
                                     << "Unexpected end of file: readInt8 at offset 0x2 (file size 0x2)";
    QTest::newRow("data longer than the rest") << "readData" << 4 << 1
                                               << "Unexpected end of file: readData at offset 0x1 (file size 0x4)";
    QTest::newRow("int24 big-endian") << "readInt24BE" << 2 << 0
                                      << "Unexpected end of file: readInt24BE at offset 0x0 (file size 0x2)";
}

void TestReadHelper::failedReadNamesOperationAndKeepsPosition()
{
    QFETCH(QString, operation);
    QFETCH(int, fileSize);
    QFETCH(int, startAt);
    QFETCH(QString, message);
    ReadHelper stream = over(QByteArray(fileSize, '\x01'));
    // Seeking to the very end is allowed, which the "byte at the end" row needs: it starts at 2 in
    // a file of 2 bytes.
    stream.seek(startAt);
    try {
        if (operation == QLatin1String("readInt32LE")) stream.readInt32LE();
        else if (operation == QLatin1String("readInt16BE")) stream.readInt16BE();
        else if (operation == QLatin1String("readInt8")) stream.readInt8();
        else if (operation == QLatin1String("readData")) stream.readData(4);
        else if (operation == QLatin1String("readInt24BE")) stream.readInt24BE();
        QFAIL("no exception");
    } catch (const IOException &e) {
        QCOMPARE(e.message(), message);
    }
    QCOMPARE(stream.pos(), qint64(startAt));
}

void TestReadHelper::integersAssembleFromBytes()
{
    // The same bytes 34 12 give 0x1234 in little-endian order and 0x3412 in big-endian. The widths
    // add up to 18 bytes, so atEnd() below shows that each read consumed exactly its own.
    ReadHelper stream = over(QByteArray::fromHex("3412" "3412" "010203" "010203" "78563412" "12345678"));
    QCOMPARE(stream.readInt16LE(), 0x1234);
    QCOMPARE(stream.readInt16BE(), 0x3412);
    QCOMPARE(stream.readInt24LE(), 0x030201);
    QCOMPARE(stream.readInt24BE(), 0x010203);
    QCOMPARE(stream.readInt32LE(), 0x12345678);
    QCOMPARE(stream.readInt32BE(), 0x12345678);
    QVERIFY(stream.atEnd());

    ReadHelper three = over(QByteArray::fromHex("aabbcc"));
    QVERIFY_THROWS_EXCEPTION(IOException, three.readInt32LE());
    // This works only because the failed four-byte read consumed nothing. The top bit of 0xccbbaa
    // is set and the result is still positive: 24-bit reads do not extend the sign, while the
    // 32-bit read below gives -1.
    QCOMPARE(three.readInt24LE(), 0xccbbaa);
    QCOMPARE(over(QByteArray::fromHex("ffffffff")).readInt32LE(), -1);
}

void TestReadHelper::seekAndSkipBounds()
{
    ReadHelper stream = over(QByteArray(5, 'x'));
    stream.seek(5);
    QVERIFY(stream.atEnd());
    // A skip of zero is valid even at the end, where a skip of one throws.
    stream.skip(0);
    QVERIFY_THROWS_EXCEPTION(IOException, stream.skip(1));
    QVERIFY_THROWS_EXCEPTION(IOException, stream.seek(6));
    QVERIFY_THROWS_EXCEPTION(IOException, stream.seek(-1));
    stream.seek(1);
    // Position 0 would be in range, but a negative skip is refused whatever its target.
    QVERIFY_THROWS_EXCEPTION(IOException, stream.skip(-1));
    try {
        stream.seek(6);
    } catch (const IOException &e) {
        // The offset is the position before the seek, not the 6 that was asked for.
        QCOMPARE(e.message(), QStringLiteral("Unexpected end of file: seek at offset 0x1 (file size 0x5)"));
    }
    QCOMPARE(stream.pos(), qint64(1));
}

void TestReadHelper::readString_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("consumed");
    // The zero byte is consumed but not returned: three letters, four bytes.
    QTest::newRow("zero byte ends the text") << QByteArray("ABC\0DEF", 7) << 20 << "ABC" << 4;
    QTest::newRow("length limit, no terminator") << QByteArray("ABCDEF") << 3 << "ABC" << 3;
    QTest::newRow("exactly the last bytes") << QByteArray("ABC") << 3 << "ABC" << 3;
    QTest::newRow("non-positive length reads nothing") << QByteArray("ABC") << 0 << "" << 0;
    // The limit counts bytes, not characters: four letters take five bytes here.
    QTest::newRow("utf-8 text") << QByteArray("Gr\xc3\xbc\x6e") << 5 << QString::fromUtf8("Gr\xc3\xbcn") << 5;
}

void TestReadHelper::readString()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, maxLength);
    QFETCH(QString, text);
    QFETCH(int, consumed);
    ReadHelper stream = over(bytes);
    QCOMPARE(stream.readString(maxLength), text);
    QCOMPARE(stream.pos(), qint64(consumed));
}

void TestReadHelper::readStringPastTheEndThrows()
{
    ReadHelper stream = over(QByteArray("AB"));
    try {
        stream.readString(5);
        QFAIL("no exception");
    } catch (const IOException &e) {
        // The two bytes present are consumed before the failure, so the message names offset 2 and
        // the stream is at its end.
        QCOMPARE(e.message(), QStringLiteral("Unexpected end of file: readString at offset 0x2 (file size 0x2)"));
    }
    QVERIFY(stream.atEnd());
}

void TestReadHelper::readAvailable()
{
    ReadHelper stream = over(QByteArray("abcdef"));
    stream.seek(2);
    char buffer[10] = {};
    QCOMPARE(stream.readAvailable(buffer, 10), qint64(4));
    QCOMPARE(QByteArray(buffer, 4), QByteArray("cdef"));
    // At the end the result is -1, not 0, so a loop that waits for 0 would not stop.
    QCOMPARE(stream.readAvailable(buffer, 10), qint64(-1));
    stream.seek(0);
    QCOMPARE(stream.readAvailable(buffer, -1), qint64(-1));
    QCOMPARE(stream.pos(), qint64(0));
}

void TestReadHelper::signConversions()
{
    QCOMPARE(ReadHelper::toInt8(0x80), -128);
    // Only the low eight bits count: 0x17F becomes 0x7F, which is 127.
    QCOMPARE(ReadHelper::toInt8(0x17F), 127);
    QCOMPARE(ReadHelper::toInt16(0xFFFF), -1);
    QCOMPARE(ReadHelper::toInt24(0x800000), -8388608);
    QCOMPARE(ReadHelper::toInt24(0x7FFFFF), 8388607);
    // The high byte comes first and is cut to eight bits: FF and FE make 0xFFFE, which is -2. In
    // the other order the result would be -257.
    QCOMPARE(ReadHelper::int16FromBytes(0x1FF, 0xFE), -2);
}

QTEST_GUILESS_MAIN(TestReadHelper)
#include "tst_readhelper.moc"
