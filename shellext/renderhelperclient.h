#pragma once

#include "interop/renderprotocol.h"
#include "shellext/streamdata.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ShellExt {

// The MD5 of the design's bytes as 32 lower-case hexadecimal digits: the
// name of its preview in the previews folder.
std::string contentDigest(std::span<const std::uint8_t> bytes);

// True for at least 20 bytes that start with the PNG signature and end with
// an empty IEND chunk: a file the program finished writing.
bool isCompletePng(std::span<const std::uint8_t> bytes);

// The preview of `digest` in `previewsFolder` (which ends with "/"): a
// regular file of 1 byte to 16 MiB that isCompletePng accepts. Nothing, and
// no log line, otherwise. Never writes.
std::optional<std::vector<std::uint8_t>> lookupCachedPreview(const std::string &previewsFolder,
                                                             const std::string &digest);

// The render helper beside this module: its folder and "hemloomZidididaz".
std::string helperPath();

// Who runs a process, as far as the client's trust rules need it. The start
// values are those of a process that could not be asked.
struct TokenIdentity
{
    std::string sid; // "S-1-22-1-<uid>"
    std::uint32_t integrityLevel = 0;
    bool appContainer = true;
};
inline constexpr std::uint32_t mediumIntegrityLevel = 0x2000;

// The identity of this process (`peerSocket` -1) or of the process at the
// other end of a connected socket. This system has no integrity levels or
// sandbox tokens: every process is of medium level and not sandboxed; the
// user comes from the process or from the socket's peer credentials.
// Tests install a replacement; null restores the machine's.
using TokenIdentityQuery = TokenIdentity (*)(int peerSocket);
TokenIdentity queryTokenIdentity(int peerSocket);
void setTokenIdentityQuery(TokenIdentityQuery query);

struct RequestLimits
{
    int connectMilliseconds = 5000;
    int exchangeMilliseconds = 20000;
};

// Lengthens both limits, for the processes a test starts, to the
// milliseconds it holds, but to no more than the longest wait below.
inline constexpr char requestWaitVariable[] = "VLM_TEST_RENDER_HELPER_WAIT_MS";
inline constexpr int longestRequestWaitMilliseconds = 60000;

// The limits of the extension's requests: the defaults, each raised by
// requestWaitVariable where that names a longer wait.
RequestLimits requestLimits();

// What came back from the helper. Incomplete replies carry one of the fixed
// messages, and an errno value after "cannot open the render helper's pipe"
// and "could not start the render helper", or the obstacle in words after
// "the render helper cannot take its lock". A complete reply carries the PNG
// when its status is ok, and why when it is failed and the helper said so.
struct HelperReply
{
    bool complete = false;
    std::uint8_t status = 255;
    std::vector<std::uint8_t> png;
    std::optional<Interop::RenderFailure> failure;
    const char *message = "";
    std::string detail; // what the message is about, when known
    std::uint32_t errorCode = 0;
};

// Sends the design to the render helper serving `socketName` and reads its
// reply, starting the helper at `helperPath` once when nobody serves the
// name (detached: it never becomes a child of this process, and its
// standard streams are /dev/null). Refuses a peer that is not this user, and
// every reply that breaks the protocol's limits. A lock that no helper can
// take (Interop::findLockObstacle) fails the request at once, before a
// helper is started or once the helper started has ended.
HelperReply requestRenderFromHelper(const std::string &helperPath, const std::string &socketName,
                                    const StreamData &streamData, const RequestLimits &limits);

} // namespace ShellExt
