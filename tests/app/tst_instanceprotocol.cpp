/*
 * Pins down the exact formats by which a second start of the program reaches a running one: the
 * instance key, the framed hello message, the block recording the primary, and the list of file
 * names. parts() supplies one fixed set of key inputs, and the tests vary single fields of it to
 * see which ones change the key. The other tests compare raw bytes as well as round trips, so a
 * change of layout on both the writing and the reading side still fails.
 */
#include "app/instanceprotocol.h"

#include <QtTest>

#include <cstring>

using namespace InstanceProtocol;

class TestInstanceProtocol : public QObject
{
    Q_OBJECT

private slots:
    void keyNamesUserNotVersionOrPath();
    void helloBytesOnTheWire();
    void rejectedHellos_data();
    void rejectedHellos();
    void blockRecordsThePrimary();
    void fileListRoundTrip();
    void fileListDecodesOnlyNames_data();
    void fileListDecodesOnlyNames();
};

namespace {

KeyParts parts()
{
    KeyParts p;
    p.applicationName = QStringLiteral("hemloomZidididaz");
    p.organizationName = QStringLiteral("Hemloom");
    p.applicationVersion = QStringLiteral("1.0.0");
    p.applicationFilePath = QStringLiteral("/opt/Hemloom/bin/hemloomZidididaz");
    p.userName = QStringLiteral("ada");
    // With these flags the version and the file path stay out of the key, while the user name goes
    // in.
    p.options = PerUser | IgnoreVersion | IgnorePath;
    return p;
}

} // namespace

void TestInstanceProtocol::keyNamesUserNotVersionOrPath()
{
    const QString key = instanceKey(parts());
    QCOMPARE(key.size(), 44);
    QVERIFY(!key.contains(QLatin1Char('/')));

    KeyParts otherInstallation = parts();
    otherInstallation.applicationVersion = QStringLiteral("2.0.0");
    otherInstallation.applicationFilePath = QStringLiteral("/home/ada/hemloomZidididaz");
    QCOMPARE(instanceKey(otherInstallation), key);

    KeyParts otherUser = parts();
    otherUser.userName = QStringLiteral("bob");
    QVERIFY(instanceKey(otherUser) != key);

    // Dropping the two ignore flags brings version and path back in, so the same inputs must give
    // another key.
    KeyParts withVersion = parts();
    withVersion.options = PerUser;
    QVERIFY(instanceKey(withVersion) != key);
}

void TestInstanceProtocol::helloBytesOnTheWire()
{
    const QString key = instanceKey(parts());
    const QByteArray hello = helloBody(key, KindSecondStart, 0);
    // The length adds up as 4 bytes of key length, 44 of key, 1 of kind, 4 of instance number and
    // 2 of checksum.
    QCOMPARE(hello.size(), 55);
    QCOMPARE(headerFrame(hello.size()), QByteArray::fromHex("0000000000000037"));
    QCOMPARE(hello.left(4), QByteArray::fromHex("0000002c"));
    QCOMPARE(hello.mid(4, 44), key.toLatin1());
    QCOMPARE(hello.mid(48, 5), QByteArray::fromHex("0100000000"));
    // The header is eight bytes, most significant first: 0x37 is 55, the length of the body that
    // follows.
    QCOMPARE(readHeader(QByteArray::fromHex("0000000000000037")), std::optional<qint64>(55));

    const std::optional<Hello> parsed = parseHello(hello, key);
    QVERIFY(parsed);
    QCOMPARE(parsed->kind, qint8(KindSecondStart));
    QCOMPARE(parsed->instanceNumber, 0u);
}

void TestInstanceProtocol::rejectedHellos_data()
{
    const QString key = instanceKey(parts());
    const QByteArray hello = helloBody(key, KindSecondStart, 0);
    QTest::addColumn<QByteArray>("body");
    QByteArray badChecksum = hello;
    // Index 54 is the last of the 55 bytes, so one flipped bit in the checksum must be enough for
    // a refusal.
    badChecksum[54] = char(badChecksum[54] ^ 0x01);
    QTest::newRow("last byte changed") << badChecksum;
    QTest::newRow("truncated") << hello.left(50);
    QTest::newRow("empty") << QByteArray();
    // Swapping the first character keeps the key at 44 characters, and helloBody() adds a matching
    // checksum, so the refusal has to come from comparing keys.
    QTest::newRow("other key") << helloBody(QString(key).replace(0, 1, QLatin1Char(key.at(0) == u'A' ? 'B' : 'A')),
                                            KindSecondStart, 0);
    QTest::newRow("trailing byte") << hello + '\0';
}

void TestInstanceProtocol::rejectedHellos()
{
    QFETCH(QByteArray, body);
    QVERIFY(!parseHello(body, instanceKey(parts())));
}

void TestInstanceProtocol::blockRecordsThePrimary()
{
    unsigned char block[BlockSize];
    std::memset(block, 0, sizeof block);
    // A freshly zeroed block is a creator that has not reset it yet.
    QVERIFY(!isBlockConsistent(block));
    resetBlock(block);
    QVERIFY(isBlockConsistent(block));
    QCOMPARE(readBlock(block).primaryProcessId, qint64(-1));

    // The block keeps at most 127 bytes of the name, so 200 go in and the first 127 come back.
    const QByteArray longName(200, 'x');
    markPrimary(block, 4242, longName);
    QVERIFY(isBlockConsistent(block));
    BlockFields fields = readBlock(block);
    QVERIFY(fields.primaryRunning);
    QCOMPARE(fields.primaryProcessId, qint64(4242));
    QCOMPARE(fields.primaryUserName, longName.left(127));
    QCOMPARE(addSecondary(block), 1u);

    clearPrimary(block);
    fields = readBlock(block);
    QVERIFY(!fields.primaryRunning);
    // Clearing the primary wipes its name and running flag but keeps the count of secondaries.
    QCOMPARE(fields.secondaryCount, 1u);
    QVERIFY(fields.primaryUserName.isEmpty());
    block[3] = 1; // the checksum covers the padding
    QVERIFY(!isBlockConsistent(block));
}

void TestInstanceProtocol::fileListRoundTrip()
{
    const QStringList files{QStringLiteral("/home/ada/Rose.pes"), QStringLiteral("/home/ada/line\nbreak.dst"),
                            QStringLiteral("/home/ada/Ünïcode.jef")};
    QCOMPARE(decodeFileList(encodeFileList(files)), files);
    QVERIFY(encodeFileList({}).isEmpty());
}

void TestInstanceProtocol::fileListDecodesOnlyNames_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QStringList>("files");
    QTest::newRow("empty") << QByteArray() << QStringList();
    QTest::newRow("separators only") << QByteArray(1000, '\0') << QStringList();
    QTest::newRow("padded with separators") << QByteArray("/a.pes") + QByteArray(1000, '\0') << QStringList{"/a.pes"};
    // The length is passed because the literal holds zero bytes, at which the plain constructor
    // would stop: 2 + 6 + 3 + 6 + 1 = 18.
    QTest::newRow("separators around and between") << QByteArray("\0\0/a.pes\0\0\0/b.dst\0", 18)
                                                 << QStringList{"/a.pes", "/b.dst"};
    QTest::newRow("last name without its separator") << QByteArray("/a.pes\0/b.dst", 13)
                                                    << QStringList{"/a.pes", "/b.dst"};
}

void TestInstanceProtocol::fileListDecodesOnlyNames()
{
    QFETCH(QByteArray, message);
    QFETCH(QStringList, files);
    QCOMPARE(decodeFileList(message), files);
}

QTEST_GUILESS_MAIN(TestInstanceProtocol)
#include "tst_instanceprotocol.moc"
