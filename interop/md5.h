// MD5 in plain C++. The previews folder names its files by the MD5 of each
// design's bytes, and the render socket name carries an MD5 of the helper's
// path; the extension, which links no crypto library, hashes with this one.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace Interop {

class Md5
{
public:
    using Digest = std::array<std::uint8_t, 16>;

    void add(const void *data, std::size_t size);
    void add(std::span<const std::uint8_t> bytes) { add(bytes.data(), bytes.size()); }

    // Ends the hash; the object starts over afterwards.
    Digest finish();

    static Digest digest(std::span<const std::uint8_t> bytes);
    // The 32 lower-case hexadecimal digits, high nibble first.
    static std::string hexDigest(std::span<const std::uint8_t> bytes);
    static std::string toHex(const Digest &digest);

private:
    void processBlock(const std::uint8_t *block);

    std::array<std::uint32_t, 4> m_state = {0x67452301u, 0xefcdab89u, 0x98badcfeu, 0x10325476u};
    std::array<std::uint8_t, 64> m_buffer{};
    std::size_t m_buffered = 0;
    std::uint64_t m_length = 0;
};

} // namespace Interop
