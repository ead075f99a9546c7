#include "embroidery/husdecompressor.h"
#include "embroidery/ioexception.h"
#include "tests/support/designsamples.h"
#include "tests/support/husencoder.h"
#include "tests/support/referencehusdecompressor.h"

#include <QtTest>

#include <cstring>
#include <memory>
#include <new>

using Embroidery::IOException;
using Token = HusEncoder::Token;
using Tokens = QList<HusEncoder::Token>;

Q_DECLARE_METATYPE(Tokens)

namespace {

Tokens literals(const QByteArray &bytes)
{
    Tokens tokens;
    for (char c : bytes)
        tokens.append(HusEncoder::literal(uchar(c)));
    return tokens;
}

// Bytes that repeat no 3-byte sequence soon, so nothing matches by accident.
QByteArray noisyBytes(int count, quint32 seed = 12345)
{
    QByteArray bytes;
    quint32 state = seed;
    for (int i = 0; i < count; ++i) {
        state = state * 1103515245u + 12345u;
        bytes.append(char(state >> 24));
    }
    return bytes;
}

// Literals whose frequencies double from one to the next: the rarest get
// 15-bit codes, longer than the 12-bit lookup table, so decoding walks the tree.
Tokens skewedLiterals()
{
    Tokens tokens;
    for (int symbol = 0; symbol < 14; ++symbol) {
        for (int k = 0; k < (1 << symbol); ++k)
            tokens.append(HusEncoder::literal('a' + symbol));
    }
    return tokens;
}

QString failure(const QByteArray &stream, int expectedLength = 0)
{
    try {
        HusDecompressor::decompressHusSection(stream, int(stream.size()), expectedLength);
    } catch (const IOException &e) {
        return e.message();
    }
    return QStringLiteral("no error");
}

// Start of a hand-made block: its symbol count, a code-length alphabet sent
// as one constant, and the big alphabet as one constant symbol.
void constantTables(HusBitWriter &out, int blockSymbols, int symbol)
{
    out.putBits(16, quint32(blockSymbols));
    out.putBits(5, 0);
    out.putBits(5, 0);
    out.putBits(9, 0);
    out.putBits(9, quint32(symbol));
}

// What a decoder makes of a stream: its output (after an error, what it
// had written) and its error message.
struct Outcome
{
    QByteArray output;
    QString error;
};

// The decompressor is made in memory full of other bytes, so that any state
// it reads before writing changes its output.
template<typename Decompressor>
Outcome decode(const QByteArray &stream, int expectedLength)
{
    Outcome outcome;
    const auto storage = std::make_unique<unsigned char[]>(sizeof(Decompressor));
    std::memset(storage.get(), 0x11, sizeof(Decompressor));
    Decompressor *const decompressor =
        new (storage.get()) Decompressor(stream, &outcome.output, int(stream.size()), 10, expectedLength);
    try {
        decompressor->decompress();
    } catch (const IOException &e) {
        outcome.error = e.message();
    }
    decompressor->~Decompressor();
    return outcome;
}

// The first differing stream (output or error) between the fast decoder and
// the reference; empty when they agree on all.
QString firstDifference(const QList<QByteArray> &streams, int expectedLength)
{
    for (const QByteArray &stream : streams) {
        const Outcome fast = decode<HusDecompressor>(stream, expectedLength);
        const Outcome reference = decode<ReferenceHusDecompressor>(stream, expectedLength);
        if (fast.output != reference.output || fast.error != reference.error) {
            return QStringLiteral("stream %1: %2 bytes \"%3\" against %4 bytes \"%5\"")
                .arg(QString::fromLatin1(stream.toHex()))
                .arg(fast.output.size())
                .arg(fast.error)
                .arg(reference.output.size())
                .arg(reference.error);
        }
    }
    return {};
}

// A short stream with every feature: two blocks, codes longer than the
// lookup table (literal frequencies in a Fibonacci series give 13-bit codes
// with few symbols), matches of every distance class, completed windows.
QByteArray featureStream()
{
    Tokens tokens;
    int previous = 1;
    int frequency = 1;
    for (int symbol = 0; symbol < 14; ++symbol) {
        for (int k = 0; k < frequency; ++k)
            tokens.append(HusEncoder::literal('a' + symbol));
        frequency += std::exchange(previous, frequency);
    }
    tokens << literals(noisyBytes(60)) << HusEncoder::match(256, 1023) << HusEncoder::match(3, 0)
           << HusEncoder::match(17, 4000) << HusEncoder::match(40, 5);
    return HusEncoder::encode(tokens, 1000);
}

// The compressed sections of a HUS design, as its header points at them.
QList<QByteArray> husSections(const QByteArray &file)
{
    const auto at = [&](int offset) { return qFromLittleEndian<qint32>(file.constData() + offset); };
    const int commands = at(0x14);
    const int xs = at(0x18);
    const int ys = at(0x1C);
    return {file.mid(commands, xs - commands), file.mid(xs, ys - xs), file.mid(ys)};
}

} // namespace

class TestHusDecompressor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTrip_data();
    void roundTrip();
    void compressedBytesRoundTrip();
    void constantBlockTakesNoBits();
    void expectedLengthStopsAtTheCrossingFlush_data();
    void expectedLengthStopsAtTheCrossingFlush();
    void damagedStreams_data();
    void damagedStreams();
    void agreesWithReference_data();
    void agreesWithReference();
};

void TestHusDecompressor::roundTrip_data()
{
    QTest::addColumn<Tokens>("tokens");
    QTest::addColumn<int>("blockSymbols");

    QTest::newRow("empty stream") << Tokens() << 65535;
    QTest::newRow("a few literals") << literals("Rose") << 65535;
    QTest::newRow("distance 0 repeats the byte just written")
        << (literals("A") << HusEncoder::match(3, 0) << literals("B") << HusEncoder::match(5, 0)) << 65535;
    QTest::newRow("shortest and longest matches")
        << (literals("xyz") << HusEncoder::match(3, 2) << HusEncoder::match(256, 0)) << 65535;
    QTest::newRow("exactly one window of literals") << literals(noisyBytes(1024)) << 65535;
    QTest::newRow("matches across window flushes")
        << (literals(noisyBytes(1000)) << HusEncoder::match(256, 999) << HusEncoder::match(256, 300)
            << HusEncoder::match(200, 1023))
        << 65535;
    QTest::newRow("distance above 1023 wraps in the window")
        << (literals(noisyBytes(1030)) << HusEncoder::match(10, 1024 + 5) << HusEncoder::match(4, 4000)
            << HusEncoder::match(4, 1024 + 2))
        << 65535;
    QTest::newRow("a match reaching before the first byte finds zeros")
        << (literals(noisyBytes(20)) << HusEncoder::match(12, 30) << literals(noisyBytes(100, 99))
            << HusEncoder::match(4, 2) << literals(noisyBytes(20, 7)))
        << 65535;
    QTest::newRow("block boundaries every 7 symbols")
        << (literals(noisyBytes(40)) << HusEncoder::match(9, 17) << literals("end")) << 7;
    QTest::newRow("one symbol per block") << (literals("ab") << HusEncoder::match(4, 1)) << 1;
    QTest::newRow("codes longer than the table walk the tree") << skewedLiterals() << 65535;
    // Matches with a 7-bit code, and distance codes of 1 to 8 bits: the
    // longer ones no longer fit the lookup table's bits with the match code.
    // The first match reaches 3 bytes back modulo the window.
    Tokens rareMatches = skewedLiterals() << literals(noisyBytes(200)) << HusEncoder::match(5, 1024 + 3);
    for (int distanceBits = 8; distanceBits >= 1; --distanceBits) {
        const int count = qMax(1, 128 >> distanceBits);
        for (int k = 0; k < count; ++k)
            rareMatches << HusEncoder::match(5, (1 << (distanceBits - 1)) + k % 3);
    }
    rareMatches << skewedLiterals();
    QTest::newRow("match and distance codes longer than the table together") << rareMatches << 65535;
    // Nearly every symbol a match of one length (a 1-bit code), the rarest
    // distance codes longer than the distance table's 8 bits.
    Tokens longDistanceCodes = literals(noisyBytes(1100));
    for (int distanceBits = 11; distanceBits >= 1; --distanceBits) {
        for (int k = 0; k < (1 << (11 - distanceBits)); ++k)
            longDistanceCodes << HusEncoder::match(4, (1 << (distanceBits - 1)) + k % 2);
    }
    longDistanceCodes << literals(noisyBytes(30, 5));
    QTest::newRow("distance codes longer than the distance table") << longDistanceCodes << 65535;
}

void TestHusDecompressor::roundTrip()
{
    QFETCH(Tokens, tokens);
    QFETCH(int, blockSymbols);
    const QByteArray stream = HusEncoder::encode(tokens, blockSymbols);
    const QByteArray expected = HusEncoder::expand(tokens);
    QCOMPARE(HusDecompressor::decompressHusSection(stream, int(stream.size()), 0), expected);
    // The exact length as limit passes too.
    QCOMPARE(HusDecompressor::decompressHusSection(stream, int(stream.size()), int(expected.size()) + 1), expected);
}

void TestHusDecompressor::compressedBytesRoundTrip()
{
    QByteArray data;
    for (int i = 0; i < 5000; ++i)
        data.append(char((i * 7) % 13 + (i / 100)));
    const QByteArray stream = HusEncoder::compress(data, 300);
    QVERIFY(stream.size() < data.size() / 2);
    QCOMPARE(HusDecompressor::decompressHusSection(stream, int(stream.size()), int(data.size())), data);
}

void TestHusDecompressor::constantBlockTakesNoBits()
{
    // Three symbols of constant 65, then a block that ends the stream.
    HusBitWriter out;
    constantTables(out, 3, 65);
    out.putBits(5, 0);
    out.putBits(5, 0);
    constantTables(out, 1, 510);
    out.putBits(5, 0);
    out.putBits(5, 0);
    const QByteArray stream = out.finish();
    QCOMPARE(HusDecompressor::decompressHusSection(stream, int(stream.size()), 0), QByteArray("AAA"));
}

void TestHusDecompressor::expectedLengthStopsAtTheCrossingFlush_data()
{
    QTest::addColumn<int>("outputLength");
    QTest::addColumn<int>("expectedLength");
    QTest::addColumn<int>("writtenBeforeError");
    QTest::newRow("101 bytes against 100") << 101 << 100 << 0;
    QTest::newRow("second window crosses the limit") << 2000 << 1500 << 1024;
}

void TestHusDecompressor::expectedLengthStopsAtTheCrossingFlush()
{
    QFETCH(int, outputLength);
    QFETCH(int, expectedLength);
    QFETCH(int, writtenBeforeError);
    const QByteArray stream = HusEncoder::encode(literals(noisyBytes(outputLength)));
    QByteArray output;
    HusDecompressor decompressor(stream, &output, int(stream.size()), 10, expectedLength);
    try {
        decompressor.decompress();
        QFAIL("no error");
    } catch (const IOException &e) {
        QCOMPARE(e.message(),
                 QStringLiteral("HusDecompressor: decompressed output exceeds expected length %1").arg(expectedLength));
    }
    QCOMPARE(output.size(), writtenBeforeError);
}

void TestHusDecompressor::damagedStreams_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QString>("message");

    const QByteArray valid = HusEncoder::encode(literals(noisyBytes(2000)));
    QTest::newRow("empty input") << QByteArray() << "Unexpected end of compressed data";
    QTest::newRow("section cut in half") << valid.left(valid.size() / 2) << "Unexpected end of compressed data";
    QTest::newRow("last byte missing") << valid.chopped(1) << "Unexpected end of compressed data";

    {
        HusBitWriter out;
        out.putBits(16, 1);
        HusEncoder::writeShortLengths(out, {17, 1}, 5, 3);
        QTest::newRow("code length 17") << out.finish()
                                        << "HusDecompressor: code length 17 at charBuffer[0] exceeds 16 in initTrees";
    }
    {
        HusBitWriter out;
        out.putBits(16, 1);
        HusEncoder::writeShortLengths(out, {1, 1, 1}, 5, 3);
        QTest::newRow("oversubscribed code")
            << out.finish() << "HusDecompressor: Huffman tree oversubscribed (code space 98304 > 65536) in initTrees";
    }
    {
        HusBitWriter out;
        out.putBits(16, 1);
        HusEncoder::writeShortLengths(out, {1, 2}, 5, 3);
        QTest::newRow("incomplete code")
            << out.finish() << "HusDecompressor: Huffman tree not full (code space check failed) in initTrees";
    }
    {
        HusBitWriter out;
        out.putBits(16, 1);
        out.putBits(5, 20);
        for (int i = 0; i < 20; ++i) {
            out.putBits(3, 1);
            if (i == 2)
                out.putBits(2, 0); // no zero run after the third length
        }
        QTest::newRow("20 code-length codes")
            << out.finish() << "HusDecompressor: ucharBuffer[19] out of bounds (limit 19) in loadBuffers";
    }
    {
        HusBitWriter out;
        constantTables(out, 1, 65);
        out.putBits(5, 16);
        for (int i = 0; i < 16; ++i)
            out.putBits(3, 4);
        QTest::newRow("16 distance codes")
            << out.finish() << "HusDecompressor: ucharBuffer[15] out of bounds (limit 15) in loadBuffers";
    }
    {
        // Code-length symbols 2 and 3 get one bit each; then a run of 512
        // zero lengths (symbol 2, 9 bits of run - 20) overflows the 511.
        HusBitWriter out;
        out.putBits(16, 1);
        HusEncoder::writeShortLengths(out, {0, 0, 1, 1}, 5, 3);
        out.putBits(9, 511);
        out.putBits(1, 0);
        out.putBits(9, 512 - 20);
        QTest::newRow("zero run past 511 lengths") << out.finish()
                                                   << "HusDecompressor: ucharBufferBig[511] out of bounds (limit 511) in "
                                                      "anotherInterestingTreeRoutine";
    }
    {
        // Distance lengths sent as all zero keep the code-length table; a
        // 16-bit code of that table ends on symbol 18, which is no distance
        // code, with no bits left to walk.
        HusBitWriter out;
        out.putBits(16, 1);
        QList<int> lengths;
        for (int len = 1; len <= 15; ++len)
            lengths.append(len);
        lengths << 16 << 0 << 0 << 16;
        HusEncoder::writeShortLengths(out, lengths, 5, 3);
        out.putBits(9, 0);
        out.putBits(9, 256);
        out.putBits(5, 1);
        out.putBits(3, 0);
        out.putBits(16, 0xFFFF);
        QTest::newRow("distance code beyond its alphabet")
            << out.finish() << "HusDecompressor: tree symbol 18 out of range [0,14] in decompress";
    }
}

void TestHusDecompressor::damagedStreams()
{
    QFETCH(QByteArray, stream);
    QFETCH(QString, message);
    QCOMPARE(failure(stream), message);
}

void TestHusDecompressor::agreesWithReference_data()
{
    QTest::addColumn<QList<QByteArray>>("streams");
    QTest::addColumn<int>("expectedLength");

    QList<QByteArray> designSections;
    for (int stitches : {6, 60, 600}) {
        for (const DesignSamples::Sample &sample : DesignSamples::allFormats(stitches)) {
            if (sample.suffix == QLatin1String("hus") || sample.suffix == QLatin1String("vip"))
                designSections << husSections(sample.bytes);
        }
    }
    QTest::newRow("sections of the sample designs") << designSections << 0;

    const QByteArray stream = featureStream();
    QTest::newRow("every feature, no limit") << QList<QByteArray>{stream} << 0;
    QTest::newRow("every feature, limit crossed in the middle") << QList<QByteArray>{stream} << 1500;

    QList<QByteArray> cut;
    for (qsizetype length = 0; length <= stream.size(); ++length)
        cut << stream.left(length);
    QTest::newRow("every cut of the stream") << cut << 0;

    // One flipped bit damages a table, a code or a distance, wherever it is.
    QList<QByteArray> flipped;
    for (qsizetype bit = 0; bit < 8 * stream.size(); ++bit) {
        QByteArray damaged = stream;
        damaged[bit / 8] = char(damaged[bit / 8] ^ (0x80 >> (bit % 8)));
        flipped << damaged;
    }
    QTest::newRow("every bit flipped in turn") << flipped << 0;
    QTest::newRow("every bit flipped in turn, with a limit") << flipped << 2000;

    // Random bytes: mostly early table errors, sometimes a long constant run.
    QList<QByteArray> noise;
    for (int seed = 0; seed < 300; ++seed)
        noise << noisyBytes(8 + seed % 100, quint32(seed));
    QTest::newRow("noise") << noise << 100000;
    // Lengths sent for the big alphabet, all zero, in the first block: the
    // table was never built and reads as zeros.
    QTest::newRow("first block without codes") << QList<QByteArray>{QByteArray::fromHex("1a03000a805e0500000000")}
                                               << (1 << 16);

    // A block long enough for the decoder to take two literals at a time:
    // whole, limited, cut near its end and damaged in its first bytes.
    Tokens longTokens = skewedLiterals();
    longTokens << literals(noisyBytes(3000, 777)) << HusEncoder::match(40, 5) << literals(QByteArray(500, 'q'));
    const QByteArray longStream = HusEncoder::encode(longTokens);
    QTest::newRow("long block, no limit") << QList<QByteArray>{longStream} << 0;
    QTest::newRow("long block, limit crossed") << QList<QByteArray>{longStream} << 18000;
    QList<QByteArray> longDamaged;
    for (qsizetype length = longStream.size() - 64; length < longStream.size(); ++length)
        longDamaged << longStream.left(length);
    for (qsizetype bit = 0; bit < 8 * 64; ++bit) {
        QByteArray damaged = longStream;
        damaged[bit / 8] = char(damaged[bit / 8] ^ (0x80 >> (bit % 8)));
        longDamaged << damaged;
    }
    QTest::newRow("long block cut or with a bit flipped") << longDamaged << 0;

    // Matches of every length among literals, in blocks of an odd number of
    // symbols: the decoder's runs must stop at each block's end and before
    // the output's room, however long the block's longest match.
    Tokens mixed = literals(noisyBytes(300, 99));
    for (int i = 0; i < 1200; ++i) {
        mixed << HusEncoder::match(3 + (i * 37) % 254, (i * 13) % 1023);
        mixed << literals(noisyBytes(1 + i % 3, quint32(i)));
    }
    const QByteArray mixedStream = HusEncoder::encode(mixed, 301);
    QTest::newRow("matches of every length, odd blocks") << QList<QByteArray>{mixedStream} << 0;
    QTest::newRow("matches of every length, limit crossed") << QList<QByteArray>{mixedStream} << 70001;
}

void TestHusDecompressor::agreesWithReference()
{
    QFETCH(QList<QByteArray>, streams);
    QFETCH(int, expectedLength);
    QCOMPARE(firstDifference(streams, expectedLength), QString());
}

QTEST_GUILESS_MAIN(TestHusDecompressor)
#include "tst_husdecompressor.moc"
