/*
 * Checks the MD5 class against fixed digests, against Qt's own MD5 for lengths from 0 to 200
 * bytes, and against itself when the input arrives in pieces.
 */
#include "interop/md5.h"

#include <QCryptographicHash>
#include <QtTest>

namespace {
// A view, not a copy: the array must outlive its use. A temporary such as data.mid() lasts until
// the end of the full expression, which is enough for add().
std::span<const std::uint8_t> bytesOf(const QByteArray &data)
{
    return {reinterpret_cast<const std::uint8_t *>(data.constData()), std::size_t(data.size())};
}
} // namespace

class TestMd5 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void knownDigests_data();
    void knownDigests();
    void agreesWithQtAcrossBlockBoundaries();
    void piecewiseEqualsWhole();
};

void TestMd5::knownDigests_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("digest");
    QTest::newRow("empty") << QByteArray() << "d41d8cd98f00b204e9800998ecf8427e";
    QTest::newRow("abc") << QByteArray("abc") << "900150983cd24fb0d6963f7d28e17f72";
    QTest::newRow("message digest") << QByteArray("message digest") << "f96b697d7cb7938d525a2f31aaf161d0";
    QTest::newRow("eighty digits")
        << QByteArray("12345678901234567890123456789012345678901234567890123456789012345678901234567890")
        << "57edf4a22be3c955ac49da2e2107b67a";
}

void TestMd5::knownDigests()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, digest);
    QCOMPARE(QString::fromStdString(Interop::Md5::hexDigest(bytesOf(input))), digest);
}

// Lengths around 55, 56 and 64 bytes take the padding into a second block.
void TestMd5::agreesWithQtAcrossBlockBoundaries()
{
    QByteArray data;
    for (int size = 0; size <= 200; ++size) {
        const QByteArray expected = QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex();
        QCOMPARE(QByteArray::fromStdString(Interop::Md5::hexDigest(bytesOf(data))), expected);
        // Appended after the comparison, so data holds exactly size bytes in each round. As 37 is
        // odd, no byte value repeats within these 200 bytes.
        data.append(char(size * 37 + 11));
    }
}

void TestMd5::piecewiseEqualsWhole()
{
    QByteArray data(1000, '\0');
    for (int i = 0; i < data.size(); ++i)
        data[i] = char(i * 7);
    Interop::Md5 md5;
    // Pieces grow 1, 4, 7 up to 70, then start again at 3, so they fall short of, cross and exceed
    // the 64-byte block. mid() cuts the last piece, asked for as 30 bytes at 987, to the remaining
    // 13.
    for (int start = 0, piece = 1; start < data.size(); start += piece, piece = piece % 70 + 3)
        md5.add(bytesOf(data.mid(start, piece)));
    QCOMPARE(md5.finish(), Interop::Md5::digest(bytesOf(data)));
    // finish() starts the hash over.
    QCOMPARE(Interop::Md5::toHex(md5.finish()), std::string("d41d8cd98f00b204e9800998ecf8427e"));
}

QTEST_APPLESS_MAIN(TestMd5)
#include "tst_md5.moc"
