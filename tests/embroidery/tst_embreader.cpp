/*
 * Checks what EmbReader::read does around a format's own parse(): it records path and format, and
 * takes colours from a side file next to the design only after the parse has succeeded. A tiny
 * reader defined here stands in for a real format, so the tests depend on no real file layout.
 */
#include "embroidery/embreader.h"
#include "embroidery/ioexception.h"

#include <QtTest>

using namespace Embroidery;

namespace {

// A format of its own for the test: each byte is one stitch to (byte, 0);
// the byte 0xEE fails the read.
class ByteStitchReader : public EmbReader
{
public:
    ByteStitchReader() : EmbReader(QStringLiteral("bst")) {}

protected:
    // Points go straight into the pattern that the caller handed to read(), so those added before
    // an exception stay there.
    void parse() override
    {
        while (!atEnd()) {
            // The comparison with 0xEE relies on readInt8() giving 0 to 255; as a signed value the
            // byte would be -18 and never match.
            const int value = readInt8();
            if (value == 0xEE)
                throw IOException(QStringLiteral("bad byte"));
            m_pattern->addStitchAbsolute(value, 0);
        }
    }
};

// One orange colour record in an ".edr" side file.
bool writeSideFile(const QString &path)
{
    // The file is closed when side goes out of scope, so the bytes are on disk before a reader
    // looks for them.
    QFile side(path);
    return side.open(QIODevice::WriteOnly) && side.write(QByteArray::fromHex("FF800000")) == 4;
}

} // namespace

class TestEmbReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readSetsPathAndFormat();
    void sideFileColoursFollowTheParse();
    void failedParseSkipsSideFiles();
};

void TestEmbReader::readSetsPathAndFormat()
{
    const auto pattern = EmbPattern::create();
    ByteStitchReader reader;
    // The folder need not exist: the design comes from the byte array.
    reader.read(pattern, QByteArray::fromHex("0102"), QStringLiteral("/nowhere/a.bst"));
    QCOMPARE(pattern->path(), QStringLiteral("/nowhere/a.bst"));
    QCOMPARE(pattern->format(), QStringLiteral("bst"));
    QCOMPARE(pattern->pointCount(), 2);
    QCOMPARE(pattern->x(1), 2.0f);
}

void TestEmbReader::sideFileColoursFollowTheParse()
{
    QTemporaryDir dir;
    QVERIFY(writeSideFile(dir.filePath(QStringLiteral("a.edr"))));

    const auto pattern = EmbPattern::create();
    ByteStitchReader reader;
    // a.edr is found because it shares folder and base name with a.bst. Its four bytes make one
    // thread, whose chart names the side file.
    reader.read(pattern, QByteArray::fromHex("01"), dir.filePath(QStringLiteral("a.bst")));
    QCOMPARE(pattern->threads().size(), 1);
    QCOMPARE(pattern->threads().first()->chart(), QStringLiteral("a.edr"));
}

void TestEmbReader::failedParseSkipsSideFiles()
{
    QTemporaryDir dir;
    QVERIFY(writeSideFile(dir.filePath(QStringLiteral("a.edr"))));

    const auto pattern = EmbPattern::create();
    ByteStitchReader reader;
    try {
        reader.read(pattern, QByteArray::fromHex("01EE"), dir.filePath(QStringLiteral("a.bst")));
        QFAIL("no exception");
    } catch (const IOException &e) {
        QCOMPARE(e.message(), QStringLiteral("bad byte"));
    }
    // The stitch from byte 01 was added before 0xEE failed the read and is not taken back. The
    // thread list stays empty although a.edr lies ready.
    QCOMPARE(pattern->pointCount(), 1);
    QVERIFY(pattern->threads().isEmpty());
}

QTEST_GUILESS_MAIN(TestEmbReader)
#include "tst_embreader.moc"
