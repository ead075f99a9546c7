// The one request and the one reply that travel on a render-socket
// connection between the file-manager extension (client) and the render
// helper (server). All integers are little-endian.
//
// Request: u8 version (1), u32 name length in UTF-16 units (at most 260),
//          the bare file name in UTF-16LE, u32 data length (at most 64 MiB),
//          the design file's bytes.
// Reply:   u8 version (1), u8 status, u32 payload length (at most 16 MiB),
//          the payload: the PNG when the status is ok; why, when the status
//          is failed and the helper knows (RenderFailure); nothing otherwise.
//          A client that does not know the reasons takes them for a failed
//          reply's PNG, which it drops as it drops every payload but ok's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Interop {

inline constexpr std::uint8_t renderProtocolVersion = 1;
inline constexpr std::uint32_t maxRenderNameUnits = 260;
inline constexpr std::uint32_t maxRenderDataBytes = 64u * 1024 * 1024;
inline constexpr std::uint32_t maxRenderPngBytes = 16u * 1024 * 1024;
// Version, name length and data length of a request.
inline constexpr std::size_t renderRequestFixedBytes = 9;
inline constexpr std::size_t renderReplyHeaderBytes = 6;

// The reply's status byte. A client passes unknown values on unchanged, so
// replies carry the raw byte; these are the values the server sends.
enum class RenderReplyStatus : std::uint8_t {
    Ok = 0,
    Unsupported = 1, // not a design suffix, no reader, or a length over its limit
    Failed = 2, // reading or rendering failed, or the PNG was empty or too long
    Quarantined = 3, // the design's digest is on the quarantine list
    VersionMismatch = 4, // the request's version byte was not 1
};

// The server's log name of a status: "ok", "unsupported", "failed",
// "quarantined"; empty for any other value.
std::string_view renderReplyStatusName(std::uint8_t status);

// Outcome of parsing the bytes that have arrived so far on a connection.
// Both parsers are meant to run again over the whole buffer after every
// arrival; they only read the fixed header fields, so that is cheap.
enum class RenderParse {
    NeedMore,
    Complete,
    VersionMismatch, // decided on the first byte (request) or first two (reply)
    Oversize, // decided as soon as the offending length field is complete
};

struct RenderRequest
{
    std::uint8_t version = 0;
    std::uint32_t nameLength = 0; // UTF-16 units
    std::span<const std::uint8_t> nameBytes; // UTF-16LE, 2 × nameLength bytes
    std::uint32_t dataLength = 0;
    std::size_t dataOffset = 0; // 9 + 2 × nameLength
    std::span<const std::uint8_t> data;

    std::u16string name() const;
};

// Fills `request` on Complete; its spans point into `received`. Bytes after
// a complete request are not part of it.
RenderParse parseRenderRequest(std::span<const std::uint8_t> received, RenderRequest &request);

// The size of the whole request once both its length fields have arrived
// and are within their limits; nothing before that, or when a length is over
// its limit (parseRenderRequest says Oversize then).
std::optional<std::size_t> renderRequestBytes(std::span<const std::uint8_t> received);

// The whole request, or nothing when the name or the data is over its limit.
std::optional<std::vector<std::uint8_t>> encodeRenderRequest(std::u16string_view name,
                                                             std::span<const std::uint8_t> data);

struct RenderReply
{
    std::uint8_t version = 0;
    std::uint8_t status = 0;
    std::uint32_t payloadLength = 0;
    std::span<const std::uint8_t> payload;
};

// On Complete fills the whole record (the payload points into `received`);
// on VersionMismatch only version and status. Bytes after a complete reply
// are not part of it.
RenderParse parseRenderReply(std::span<const std::uint8_t> received, RenderReply &reply);

// Writes the six header bytes of a reply; false, writing nothing, when the
// buffer is shorter than six bytes or payloadLength is over its limit.
bool writeRenderReplyHeader(std::span<std::uint8_t> buffer, std::uint8_t status, std::uint32_t payloadLength);

// A whole reply; nothing when the payload is over its limit. The payload
// goes out only with status ok (the PNG) and failed (its RenderFailure):
// every other status carries a length of 0.
std::optional<std::vector<std::uint8_t>> encodeRenderReply(RenderReplyStatus status,
                                                           std::span<const std::uint8_t> payload = {});

// Why the helper could not draw a design, as the payload of a failed reply:
// u8 reason, then the reader's message in UTF-8 (at most 1024 bytes; none
// for NothingToDraw). A helper that does not know why sends no payload.
enum class RenderFailureReason : std::uint8_t {
    Unreadable = 1, // the reader refused the design; the message is its own, and may be empty
    NothingToDraw = 2, // read, but no stitch leaves its point
};
inline constexpr std::size_t maxRenderFailureMessageBytes = 1024;

struct RenderFailure
{
    RenderFailureReason reason = RenderFailureReason::Unreadable;
    std::string message;
};

// The payload; a longer message is cut to its limit at a character boundary.
std::vector<std::uint8_t> encodeRenderFailure(const RenderFailure &failure);
// Nothing for an empty payload, an unknown reason or a message over its limit.
std::optional<RenderFailure> parseRenderFailure(std::span<const std::uint8_t> payload);

} // namespace Interop
