/*
 * Pins down the bytes and limits of the render request and reply. A request is version 1, a name
 * length in UTF-16 units, the name, a data length and the data; a reply is version 1, a status, a
 * payload length and the payload, with little-endian 32-bit lengths. The parsers get what has been
 * received so far and answer NeedMore until they can decide, but refuse a wrong version or an
 * excessive length before the content arrives. A Failed reply can carry a payload of its own, a
 * reason byte and a message, which has a separate encoder and parser.
 */
#include "interop/renderprotocol.h"

#include <QtTest>

using Interop::RenderParse;

namespace {

std::vector<std::uint8_t> bytes(std::initializer_list<int> values)
{
    std::vector<std::uint8_t> out;
    for (int value : values)
        out.push_back(std::uint8_t(value));
    return out;
}

// Lowest byte first: 260, which is 0x104, becomes 04 01 00 00.
void appendU32(std::vector<std::uint8_t> &out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(std::uint8_t(value >> (8 * i)));
}

// A request header with the given lengths and as many data bytes as wanted.
std::vector<std::uint8_t> requestHead(std::uint32_t nameLength, std::uint32_t dataLength)
{
    std::vector<std::uint8_t> out{1};
    appendU32(out, nameLength);
    // Two bytes for each UTF-16 unit of the name. No data bytes follow the data length, so a
    // parser given this head must judge by the announced length alone.
    out.insert(out.end(), 2 * std::size_t(nameLength), 'a');
    appendU32(out, dataLength);
    return out;
}

// Cuts a message off as if the rest had not arrived yet. count must not exceed the size, or
// resize() would add zero bytes.
std::vector<std::uint8_t> firstBytes(std::vector<std::uint8_t> all, std::size_t count)
{
    all.resize(count);
    return all;
}

} // namespace

// Lets Qt Test store these types in the data columns and fetch them again.
Q_DECLARE_METATYPE(std::vector<std::uint8_t>)
Q_DECLARE_METATYPE(Interop::RenderParse)

class TestRenderProtocol : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void requestRoundTripsWholeAndByteByByte();
    void parseRequestPrefix_data();
    void parseRequestPrefix();
    void encodeRequestRefusesOverLimits();
    void parseReply_data();
    void parseReply();
    void replyRoundTripsAndKeepsPayloadOnlyWhenOkOrFailed();
    void failureReasons_data();
    void failureReasons();
    void failureMessageIsCutAtACharacter();
    void replyHeaderRefusesOverLimits();
};

void TestRenderProtocol::requestRoundTripsWholeAndByteByByte()
{
    const std::u16string name = u"R\u00f6se.pes";
    const std::vector<std::uint8_t> data = bytes({0, 1, 2, 0xff, 0x80});
    auto encoded = Interop::encodeRenderRequest(name, data);
    QVERIFY(encoded);
    // The fixed part is 9 bytes: one for the version and four for each length. With 8 name units
    // and 5 data bytes that makes 30.
    QCOMPARE(encoded->size(), 9 + 2 * name.size() + data.size());
    // The name starts at offset 5, after the version and its length. Its second unit, U+00F6,
    // therefore has its low byte at offset 7.
    QCOMPARE((*encoded)[5], std::uint8_t('R'));
    QCOMPARE((*encoded)[7], std::uint8_t(0xf6));
    encoded->push_back(0x55); // bytes after the request are not part of it

    Interop::RenderRequest request;
    // Taken only after push_back(), which may move the vector's storage and would leave an earlier
    // span dangling.
    std::span<const std::uint8_t> all(*encoded);
    // The vector holds 31 bytes with the extra one, so this tries the prefixes of 0 to 29 bytes,
    // each short of the 30-byte request.
    for (std::size_t size = 0; size < encoded->size() - 1; ++size)
        QCOMPARE(Interop::parseRenderRequest(all.first(size), request), RenderParse::NeedMore);
    QCOMPARE(Interop::parseRenderRequest(all, request), RenderParse::Complete);
    QVERIFY(request.name() == name);
    QCOMPARE(request.dataOffset, 9 + 2 * name.size());
    // With both end iterators given, std::equal also compares the lengths, so the extra byte would
    // be noticed if it had slipped into the data.
    QVERIFY(std::equal(request.data.begin(), request.data.end(), data.begin(), data.end()));
}

void TestRenderProtocol::parseRequestPrefix_data()
{
    QTest::addColumn<std::vector<std::uint8_t>>("received");
    QTest::addColumn<RenderParse>("outcome");
    QTest::addColumn<qint64>("requestBytes"); // -1: not known yet, or never
    QTest::newRow("nothing yet") << std::vector<std::uint8_t>{} << RenderParse::NeedMore << qint64(-1);
    QTest::newRow("version 2 on the first byte") << bytes({2}) << RenderParse::VersionMismatch << qint64(-1);
    QTest::newRow("version 0 on the first byte") << bytes({0}) << RenderParse::VersionMismatch << qint64(-1);
    // Five bytes are the version and the name length, so the refusal cannot depend on the name
    // itself.
    QTest::newRow("name length 261 before the name")
        << firstBytes(requestHead(261, 0), 5) << RenderParse::Oversize << qint64(-1);
    QTest::newRow("name length 0xffffffff") << bytes({1, 0xff, 0xff, 0xff, 0xff}) << RenderParse::Oversize
                                            << qint64(-1);
    QTest::newRow("name length 260 waits for the name")
        << firstBytes(requestHead(260, 0), 5) << RenderParse::NeedMore << qint64(-1);
    // The whole head takes 13 bytes here, so 11 leave the data length with two of its four bytes.
    QTest::newRow("data length not complete yet")
        << firstBytes(requestHead(2, 100), 11) << RenderParse::NeedMore << qint64(-1);
    QTest::newRow("data length over 64 MiB before the data") << requestHead(3, 64u * 1024 * 1024 + 1)
                                                             << RenderParse::Oversize << qint64(-1);
    // Both lengths are at their limits and still allowed. The total is known as soon as the head
    // is in: 9 fixed bytes, 520 for the name and 64 MiB of data.
    QTest::newRow("data length 64 MiB waits for the data")
        << requestHead(260, 64u * 1024 * 1024) << RenderParse::NeedMore << qint64(9 + 520 + 64 * 1024 * 1024);
    QTest::newRow("empty name and data are complete") << requestHead(0, 0) << RenderParse::Complete << qint64(9);
}

void TestRenderProtocol::parseRequestPrefix()
{
    QFETCH(std::vector<std::uint8_t>, received);
    QFETCH(RenderParse, outcome);
    QFETCH(qint64, requestBytes);
    Interop::RenderRequest request;
    QCOMPARE(Interop::parseRenderRequest(received, request), outcome);
    // The size does not depend on the outcome being Complete: it is there once both lengths have
    // been read and accepted, and -1 stands for its absence.
    const std::optional<std::size_t> size = Interop::renderRequestBytes(received);
    QCOMPARE(size ? qint64(*size) : qint64(-1), requestBytes);
}

void TestRenderProtocol::encodeRequestRefusesOverLimits()
{
    const std::u16string longName(261, u'a');
    QVERIFY(!Interop::encodeRenderRequest(longName, {}));
    // Dropping one character leaves 260, the longest name that is accepted.
    QVERIFY(Interop::encodeRenderRequest(longName.substr(1), {}));
    // The limit is checked on the span's size before anything is copied, so
    // a span that only claims the size is enough (its bytes are never read).
    const std::span<const std::uint8_t> tooLong(reinterpret_cast<const std::uint8_t *>(this),
                                                std::size_t(Interop::maxRenderDataBytes) + 1);
    QVERIFY(!Interop::encodeRenderRequest(u"a.pes", tooLong));
}

void TestRenderProtocol::parseReply_data()
{
    QTest::addColumn<std::vector<std::uint8_t>>("received");
    QTest::addColumn<RenderParse>("outcome");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("payloadLength");
    // Unlike a request, a reply of another version is not reported on its first byte, because the
    // status after it is handed on too.
    QTest::newRow("one byte of another version waits for the status") << bytes({2}) << RenderParse::NeedMore << 0 << 0;
    QTest::newRow("another version with its status") << bytes({2, 7}) << RenderParse::VersionMismatch << 7 << 0;
    QTest::newRow("header not yet whole") << bytes({1, 0, 3, 0, 0}) << RenderParse::NeedMore << 0 << 0;
    QTest::newRow("quarantined with no PNG is complete") << bytes({1, 3, 0, 0, 0, 0}) << RenderParse::Complete << 3 << 0;
    // The length bytes 01 00 00 01 read as 0x01000001, one more than 16 MiB. The next row has
    // exactly 0x01000000 and is allowed.
    QTest::newRow("PNG over 16 MiB") << bytes({1, 0, 1, 0, 0, 1}) << RenderParse::Oversize << 0 << 0;
    QTest::newRow("PNG of 16 MiB waits for it") << bytes({1, 0, 0, 0, 0, 1}) << RenderParse::NeedMore << 0 << 0;
    QTest::newRow("stops before the announced PNG") << bytes({1, 0, 3, 0, 0, 0, 9, 9}) << RenderParse::NeedMore << 0 << 0;
    QTest::newRow("bytes beyond the PNG are ignored") << bytes({1, 0, 2, 0, 0, 0, 9, 9, 9}) << RenderParse::Complete << 0 << 2;
    QTest::newRow("unknown status passes unchanged") << bytes({1, 200, 0, 0, 0, 0}) << RenderParse::Complete << 200 << 0;
}

void TestRenderProtocol::parseReply()
{
    QFETCH(std::vector<std::uint8_t>, received);
    QFETCH(RenderParse, outcome);
    QFETCH(int, status);
    QFETCH(int, payloadLength);
    Interop::RenderReply reply;
    QCOMPARE(Interop::parseRenderReply(received, reply), outcome);
    // For the other outcomes the status column is only a filler, so it is not compared.
    if (outcome == RenderParse::Complete || outcome == RenderParse::VersionMismatch)
        QCOMPARE(int(reply.status), status);
    if (outcome == RenderParse::Complete) {
        QCOMPARE(int(reply.payloadLength), payloadLength);
        QCOMPARE(int(reply.payload.size()), payloadLength);
        // The payload is a view into the received bytes just past the 6-byte header, not a copy,
        // so those bytes must outlive the reply.
        QCOMPARE(reply.payload.data(), received.data() + 6);
    }
}

void TestRenderProtocol::replyRoundTripsAndKeepsPayloadOnlyWhenOkOrFailed()
{
    const std::vector<std::uint8_t> png = bytes({0x89, 'P', 'N', 'G'});
    const auto ok = Interop::encodeRenderReply(Interop::RenderReplyStatus::Ok, png);
    QVERIFY(ok);
    QCOMPARE(*ok, bytes({1, 0, 4, 0, 0, 0, 0x89, 'P', 'N', 'G'}));

    const auto failed = Interop::encodeRenderReply(Interop::RenderReplyStatus::Failed, bytes({2}));
    QVERIFY(failed);
    QCOMPARE(*failed, bytes({1, 2, 1, 0, 0, 0, 2}));
    // The PNG is passed in but dropped, and the length is written as 0.
    QCOMPARE(*Interop::encodeRenderReply(Interop::RenderReplyStatus::Quarantined, png), bytes({1, 3, 0, 0, 0, 0}));
    QCOMPARE(*Interop::encodeRenderReply(Interop::RenderReplyStatus::VersionMismatch), bytes({1, 4, 0, 0, 0, 0}));
    QCOMPARE(Interop::renderReplyStatusName(3), std::string_view("quarantined"));
    // 4 is VersionMismatch, as encoded above, yet it has no name: the caller gets an empty string
    // for it.
    QVERIFY(Interop::renderReplyStatusName(4).empty());
}

void TestRenderProtocol::replyHeaderRefusesOverLimits()
{
    // The filler byte would reveal a header written in part before a refusal.
    std::vector<std::uint8_t> buffer(6, 0xee);
    QVERIFY(!Interop::writeRenderReplyHeader(buffer, 0, Interop::maxRenderPngBytes + 1));
    // Five bytes are one too few for the header.
    QVERIFY(!Interop::writeRenderReplyHeader(std::span(buffer).first(5), 0, 0));
    QCOMPARE(buffer, std::vector<std::uint8_t>(6, 0xee));
    QVERIFY(Interop::writeRenderReplyHeader(buffer, 0, Interop::maxRenderPngBytes));
    QCOMPARE(buffer, bytes({1, 0, 0, 0, 0, 1}));
}

void TestRenderProtocol::failureReasons_data()
{
    QTest::addColumn<std::vector<std::uint8_t>>("payload");
    QTest::addColumn<bool>("known");
    QTest::addColumn<int>("reason");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("no payload: the helper did not say")
        << std::vector<std::uint8_t>{} << false << 0 << QByteArray();
    QTest::newRow("nothing to draw") << bytes({2}) << true << 2 << QByteArray();
    QTest::newRow("the reader's message") << bytes({1, 'b', 'a', 'd'}) << true << 1 << QByteArray("bad");
    QTest::newRow("unreadable without a message") << bytes({1}) << true << 1 << QByteArray();
    QTest::newRow("unknown reason") << bytes({3, 'x'}) << false << 0 << QByteArray();
    // The first byte is the reason and does not count towards the message limit, so a payload may
    // be one byte longer than that limit.
    std::vector<std::uint8_t> longest{1};
    longest.resize(1 + Interop::maxRenderFailureMessageBytes, 'm');
    QTest::newRow("message at its limit") << longest << true << 1
                                          << QByteArray(int(Interop::maxRenderFailureMessageBytes), 'm');
    longest.push_back('m');
    QTest::newRow("message over its limit") << longest << false << 0 << QByteArray();
}

void TestRenderProtocol::failureReasons()
{
    QFETCH(std::vector<std::uint8_t>, payload);
    QFETCH(bool, known);
    QFETCH(int, reason);
    QFETCH(QByteArray, message);
    const std::optional<Interop::RenderFailure> failure = Interop::parseRenderFailure(payload);
    QCOMPARE(failure.has_value(), known);
    if (known) {
        QCOMPARE(int(failure->reason), reason);
        QCOMPARE(QByteArray::fromStdString(failure->message), message);
        // Encoding the parsed failure must give back the same bytes. A refused payload has no
        // failure to encode, so this is checked for known ones only.
        QCOMPARE(Interop::encodeRenderFailure(*failure), payload);
    }
}

void TestRenderProtocol::failureMessageIsCutAtACharacter()
{
    // 1023 bytes, then a two-byte character that would end past the limit.
    const std::string message = std::string(Interop::maxRenderFailureMessageBytes - 1, 'm') + "\xC3\xA4";
    const std::vector<std::uint8_t> payload =
        Interop::encodeRenderFailure({Interop::RenderFailureReason::Unreadable, message});
    // The reason byte and 1023 message bytes. Cutting at 1024 would have kept 0xC3 without its
    // second byte, so the whole character goes.
    QCOMPARE(payload.size(), Interop::maxRenderFailureMessageBytes);
    QCOMPARE(Interop::parseRenderFailure(payload)->message, message.substr(0, message.size() - 2));
}

// No application object is created, as these tests work on byte vectors and need no event loop.
QTEST_APPLESS_MAIN(TestRenderProtocol)
#include "tst_renderprotocol.moc"
