/*
 * Builds each log line in a fixed stack buffer, then passes it to the installed sink or standard
 * error; sinkMutex guards both that step and replacing the sink.
 */
#include "shellext/debuglog.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace ShellExt {

namespace {

constexpr std::size_t lineCapacity = 1024;
constexpr char prefix[] = "[hemloomShellExt] ";

std::mutex sinkMutex;
std::function<void(std::string_view)> &installedSink()
{
    static std::function<void(std::string_view)> sink;
    return sink;
}

} // namespace

void debugLog(const char *format, ...)
{
    char line[lineCapacity];
    const std::size_t prefixLength = sizeof prefix - 1;
    std::memcpy(line, prefix, prefixLength);
    // Room is kept for the line end and the terminator.
    const std::size_t room = lineCapacity - prefixLength - 1;
    va_list arguments;
    va_start(arguments, format);
    const int written = std::vsnprintf(line + prefixLength, room, format, arguments);
    va_end(arguments);
    // vsnprintf returns the uncut length. The prefix takes 18 bytes, so room is 1005 and length is
    // at most 1022, which leaves two bytes for line end and terminator.
    std::size_t length = prefixLength + (written < 0 ? 0 : std::min<std::size_t>(std::size_t(written), room - 1));
    // A cut must not leave half a UTF-8 character behind.
    if (written >= 0 && std::size_t(written) >= room) {
        while (length > prefixLength && (std::uint8_t(line[length - 1]) & 0xC0) == 0x80)
            --length;
        if (length > prefixLength && std::uint8_t(line[length - 1]) >= 0xC0)
            --length;
    }
    line[length++] = '\n';
    line[length] = '\0';

    std::lock_guard lock(sinkMutex);
    // The sink runs under the lock on a view of the local buffer: it must copy what it keeps and
    // must not call debugLog.
    if (installedSink())
        installedSink()(std::string_view(line, length));
    else
        std::fputs(line, stderr);
}

void setDebugLogSink(std::function<void(std::string_view line)> sink)
{
    std::lock_guard lock(sinkMutex);
    installedSink() = std::move(sink);
}

} // namespace ShellExt
