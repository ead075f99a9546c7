// Conversions between the UTF-8 of file paths on this system and the UTF-16
// that the render protocol and the socket name's digest are defined over.
#pragma once

#include <string>
#include <string_view>

namespace Interop {

// Malformed sequences become U+FFFD each, so every byte string converts.
std::u16string utf8ToUtf16(std::string_view text);
// Unpaired surrogates become U+FFFD.
std::string utf16ToUtf8(std::u16string_view text);

} // namespace Interop
