/*
 * Converts text between UTF-8 and UTF-16, one code point at a time and without ever failing.
 * Towards UTF-16, each code point is decoded and checked, then written as one unit or a surrogate
 * pair. Towards UTF-8, pairs are joined first and lone surrogates replaced, so the encoder gets
 * only valid code points. Malformed input therefore does not survive a round trip.
 */
#include "interop/utf16text.h"

#include <cstdint>

namespace Interop {

namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

// Decodes one code point at `pos`, advancing it; malformed input (bad lead,
// missing or bad continuation, overlong form, surrogate, beyond U+10FFFF)
// consumes one byte and gives U+FFFD.
char32_t decodeUtf8(std::string_view text, std::size_t &pos)
{
    // Plain char may be signed; without the cast, bytes from 0x80 up could turn negative and pass
    // for ASCII.
    const auto byteAt = [&](std::size_t i) { return std::uint8_t(text[i]); };
    const std::uint8_t lead = byteAt(pos);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    int continuation;
    char32_t codePoint;
    char32_t smallest;
    if ((lead & 0xE0) == 0xC0) {
        continuation = 1, codePoint = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        continuation = 2, codePoint = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        continuation = 3, codePoint = lead & 0x07, smallest = 0x10000;
    } else {
        ++pos;
        return replacementCharacter;
    }
    // The remaining size counts the lead byte too, so a three-byte form with two bytes left (2 <=
    // 2) is cut short.
    if (text.size() - pos <= std::size_t(continuation)) {
        ++pos;
        return replacementCharacter;
    }
    for (int i = 1; i <= continuation; ++i) {
        const std::uint8_t next = byteAt(pos + i);
        if ((next & 0xC0) != 0x80) {
            // Only the lead is consumed, so the byte that broke the sequence is decoded afresh: E2
            // 41 42 gives U+FFFD, "A", "B".
            ++pos;
            return replacementCharacter;
        }
        codePoint = codePoint << 6 | (next & 0x3F);
    }
    // C0 80 would decode to 0, below the two-byte minimum of 0x80; it is refused and ends up as
    // two U+FFFD.
    if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        ++pos;
        return replacementCharacter;
    }
    pos += continuation + 1;
    return codePoint;
}

void appendUtf8(std::string &out, char32_t codePoint)
{
    if (codePoint < 0x80) {
        out += char(codePoint);
    } else if (codePoint < 0x800) {
        out += char(0xC0 | codePoint >> 6);
        out += char(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += char(0xE0 | codePoint >> 12);
        out += char(0x80 | (codePoint >> 6 & 0x3F));
        out += char(0x80 | (codePoint & 0x3F));
    } else {
        out += char(0xF0 | codePoint >> 18);
        out += char(0x80 | (codePoint >> 12 & 0x3F));
        out += char(0x80 | (codePoint >> 6 & 0x3F));
        out += char(0x80 | (codePoint & 0x3F));
    }
}

} // namespace

std::u16string utf8ToUtf16(std::string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t codePoint = decodeUtf8(text, pos);
        if (codePoint < 0x10000) {
            out += char16_t(codePoint);
        } else {
            // U+1F600 leaves 0xF600 after the subtraction: the upper bits 0x3D give D83D, the
            // lower ten bits 0x200 give DE00.
            out += char16_t(0xD800 + ((codePoint - 0x10000) >> 10));
            out += char16_t(0xDC00 + ((codePoint - 0x10000) & 0x3FF));
        }
    }
    return out;
}

std::string utf16ToUtf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00
            && text[i + 1] <= 0xDFFF) {
            appendUtf8(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            // Steps over the low surrogate just used, which would otherwise be seen as unpaired
            // and add a U+FFFD.
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            appendUtf8(out, replacementCharacter);
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

} // namespace Interop
