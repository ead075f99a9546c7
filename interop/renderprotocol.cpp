/*
 * Encodes and parses the request and the reply of a render connection, and the failure reason a
 * reply may carry. The parsers take whatever has arrived so far, check that a field is there
 * before reading it, and hold each length against its limit before waiting for the bytes it
 * announces. What they hand out are views into the received buffer, so that buffer must outlive
 * the record and stay unchanged.
 */
#include "interop/renderprotocol.h"

#include <algorithm>
#include <array>

namespace Interop {

namespace {

// Does no bounds check: the caller must have made sure that four bytes stand at the offset.
std::uint32_t readU32(std::span<const std::uint8_t> bytes, std::size_t offset)
{
    return std::uint32_t(bytes[offset]) | std::uint32_t(bytes[offset + 1]) << 8
        | std::uint32_t(bytes[offset + 2]) << 16 | std::uint32_t(bytes[offset + 3]) << 24;
}

void appendU32(std::vector<std::uint8_t> &out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(std::uint8_t(value >> (8 * i)));
}

} // namespace

std::string_view renderReplyStatusName(std::uint8_t status)
{
    // Indexed by the status value, so the order must follow RenderReplyStatus.
    static constexpr std::array<std::string_view, 4> names = {"ok", "unsupported", "failed", "quarantined"};
    return status < names.size() ? names[status] : std::string_view();
}

std::u16string RenderRequest::name() const
{
    std::u16string text;
    text.reserve(nameLength);
    // Low byte first: 0x41 0x00 gives the letter A.
    for (std::size_t i = 0; i + 1 < nameBytes.size(); i += 2)
        text += char16_t(nameBytes[i] | nameBytes[i + 1] << 8);
    return text;
}

RenderParse parseRenderRequest(std::span<const std::uint8_t> received, RenderRequest &request)
{
    if (received.empty())
        return RenderParse::NeedMore;
    // Judged before more is waited for, since the layout of another version is unknown here.
    if (received[0] != renderProtocolVersion)
        return RenderParse::VersionMismatch;
    if (received.size() < 5)
        return RenderParse::NeedMore;
    const std::uint32_t nameLength = readU32(received, 1);
    if (nameLength > maxRenderNameUnits)
        return RenderParse::Oversize;
    // A name of 3 units puts the data at 9 + 6 = 15, with the data length in bytes 11 to 14, right
    // before it.
    const std::size_t dataOffset = renderRequestFixedBytes + 2 * std::size_t(nameLength);
    if (received.size() < dataOffset)
        return RenderParse::NeedMore;
    const std::uint32_t dataLength = readU32(received, dataOffset - 4);
    if (dataLength > maxRenderDataBytes)
        return RenderParse::Oversize;
    // Cannot wrap below zero, as the check above made sure that at least dataOffset bytes are
    // there.
    if (received.size() - dataOffset < dataLength)
        return RenderParse::NeedMore;

    // The record is written only from here on; with any other outcome it keeps what it held.
    request.version = received[0];
    request.nameLength = nameLength;
    request.nameBytes = received.subspan(5, 2 * std::size_t(nameLength));
    request.dataLength = dataLength;
    request.dataOffset = dataOffset;
    request.data = received.subspan(dataOffset, dataLength);
    return RenderParse::Complete;
}

// Takes the same steps as parseRenderRequest but does not wait for the data: a name of 3 units and
// 100 data bytes give 115 as soon as 15 bytes are in.
std::optional<std::size_t> renderRequestBytes(std::span<const std::uint8_t> received)
{
    if (received.size() < 5 || received[0] != renderProtocolVersion)
        return std::nullopt;
    const std::uint32_t nameLength = readU32(received, 1);
    if (nameLength > maxRenderNameUnits)
        return std::nullopt;
    const std::size_t dataOffset = renderRequestFixedBytes + 2 * std::size_t(nameLength);
    if (received.size() < dataOffset)
        return std::nullopt;
    const std::uint32_t dataLength = readU32(received, dataOffset - 4);
    if (dataLength > maxRenderDataBytes)
        return std::nullopt;
    return dataOffset + dataLength;
}

std::optional<std::vector<std::uint8_t>> encodeRenderRequest(std::u16string_view name,
                                                             std::span<const std::uint8_t> data)
{
    // Compared at full size, before the casts to 32 bits below could cut a length short.
    if (name.size() > maxRenderNameUnits || data.size() > maxRenderDataBytes)
        return std::nullopt;
    std::vector<std::uint8_t> request;
    request.reserve(renderRequestFixedBytes + 2 * name.size() + data.size());
    request.push_back(renderProtocolVersion);
    appendU32(request, std::uint32_t(name.size()));
    for (char16_t unit : name) {
        // Keeps the low byte; the high one follows, whatever the machine's byte order.
        request.push_back(std::uint8_t(unit));
        request.push_back(std::uint8_t(unit >> 8));
    }
    appendU32(request, std::uint32_t(data.size()));
    request.insert(request.end(), data.begin(), data.end());
    return request;
}

RenderParse parseRenderReply(std::span<const std::uint8_t> received, RenderReply &reply)
{
    // The status of a reply in another version is still worth reporting, so
    // a mismatch waits for the second byte.
    if (received.size() < 2)
        return RenderParse::NeedMore;
    if (received[0] != renderProtocolVersion) {
        // Nothing else is set, so the payload fields keep their former values.
        reply.version = received[0];
        reply.status = received[1];
        return RenderParse::VersionMismatch;
    }
    if (received.size() < renderReplyHeaderBytes)
        return RenderParse::NeedMore;
    const std::uint32_t payloadLength = readU32(received, 2);
    if (payloadLength > maxRenderPngBytes)
        return RenderParse::Oversize;
    if (received.size() - renderReplyHeaderBytes < payloadLength)
        return RenderParse::NeedMore;

    reply.version = received[0];
    reply.status = received[1];
    reply.payloadLength = payloadLength;
    reply.payload = received.subspan(renderReplyHeaderBytes, payloadLength);
    return RenderParse::Complete;
}

bool writeRenderReplyHeader(std::span<std::uint8_t> buffer, std::uint8_t status, std::uint32_t payloadLength)
{
    if (buffer.size() < renderReplyHeaderBytes || payloadLength > maxRenderPngBytes)
        return false;
    buffer[0] = renderProtocolVersion;
    buffer[1] = status;
    for (int i = 0; i < 4; ++i)
        buffer[2 + i] = std::uint8_t(payloadLength >> (8 * i));
    return true;
}

std::optional<std::vector<std::uint8_t>> encodeRenderReply(RenderReplyStatus status,
                                                           std::span<const std::uint8_t> payload)
{
    // Dropped before the limit is checked, so a payload too long for its limit still gives a valid
    // reply under these statuses.
    if (status != RenderReplyStatus::Ok && status != RenderReplyStatus::Failed)
        payload = {};
    if (payload.size() > maxRenderPngBytes)
        return std::nullopt;
    std::vector<std::uint8_t> reply(renderReplyHeaderBytes);
    // The result needs no check: the vector already has the header's six bytes, and the length was
    // checked above.
    writeRenderReplyHeader(reply, std::uint8_t(status), std::uint32_t(payload.size()));
    reply.insert(reply.end(), payload.begin(), payload.end());
    return reply;
}

std::vector<std::uint8_t> encodeRenderFailure(const RenderFailure &failure)
{
    std::vector<std::uint8_t> payload{std::uint8_t(failure.reason)};
    std::size_t length = std::min(failure.message.size(), maxRenderFailureMessageBytes);
    // A cut must not leave half a character behind.
    if (length < failure.message.size()) {
        // Looks at the first byte left out: a UTF-8 continuation byte there means the cut splits a
        // character. After 1023 ASCII bytes and a two-byte character, length goes from 1024 to
        // 1023, which drops its lead byte too.
        while (length > 0 && (std::uint8_t(failure.message[length]) & 0xC0) == 0x80)
            --length;
    }
    payload.insert(payload.end(), failure.message.begin(), failure.message.begin() + std::ptrdiff_t(length));
    return payload;
}

std::optional<RenderFailure> parseRenderFailure(std::span<const std::uint8_t> payload)
{
    // The empty test must come first, or size() - 1 would wrap around.
    if (payload.empty() || payload.size() - 1 > maxRenderFailureMessageBytes)
        return std::nullopt;
    // The cast takes any byte, as the enum is based on uint8_t; the comparison below then refuses
    // unknown values.
    const auto reason = RenderFailureReason(payload[0]);
    if (reason != RenderFailureReason::Unreadable && reason != RenderFailureReason::NothingToDraw)
        return std::nullopt;
    return RenderFailure{reason, std::string(payload.begin() + 1, payload.end())};
}

} // namespace Interop
