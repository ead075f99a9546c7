#pragma once

#include <functional>
#include <string_view>

namespace ShellExt {

// One line of the extension's only log: "[hemloomShellExt] " and the
// formatted text, cut to 1024 bytes with its line end. The extension runs
// inside the file manager, so lines go to its standard error, never to a
// file of ours and never to the user.
[[gnu::format(printf, 1, 2)]] void debugLog(const char *format, ...);

// Receives every line instead of standard error; an empty function restores
// it. For tests.
void setDebugLogSink(std::function<void(std::string_view line)> sink);

} // namespace ShellExt
