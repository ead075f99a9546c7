/*
 * Computes an MD5 hash over bytes that may arrive in pieces of any size. Whole 64-byte blocks go
 * through processBlock, which folds them into the running state, and a shorter rest waits in the
 * buffer for the next call. Finishing sends the padding and the length through add as well, so
 * that the last block takes the same path, then writes out the state and resets the object.
 * Between calls the buffer holds fewer than 64 bytes.
 */
#include "interop/md5.h"

#include <algorithm>
#include <cstring>

namespace Interop {

namespace {

constexpr std::uint32_t sineTable[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

constexpr int shifts[64] = {
    7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
    5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
    4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
    6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21,
};

// The count must stay within 1 to 31, since a shift by 32 is undefined; the shifts table holds 4
// to 23.
inline std::uint32_t rotateLeft(std::uint32_t value, int count)
{
    return (value << count) | (value >> (32 - count));
}

// Built byte by byte, so neither the machine's byte order nor the alignment of the pointer
// matters.
inline std::uint32_t loadLittleEndian(const std::uint8_t *p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

} // namespace

void Md5::processBlock(const std::uint8_t *block)
{
    std::uint32_t words[16];
    for (int i = 0; i < 16; ++i)
        words[i] = loadLittleEndian(block + 4 * i);

    std::uint32_t a = m_state[0], b = m_state[1], c = m_state[2], d = m_state[3];
    for (int i = 0; i < 64; ++i) {
        std::uint32_t f;
        int g;
        if (i < 16) {
            f = (b & c) | (~b & d);
            g = i;
        } else if (i < 32) {
            f = (d & b) | (~d & c);
            // Visits the 16 words in another order than the first round: step 16 reads word 1,
            // step 17 word 6.
            g = (5 * i + 1) % 16;
        } else if (i < 48) {
            f = b ^ c ^ d;
            g = (3 * i + 5) % 16;
        } else {
            f = c ^ (b | ~d);
            g = (7 * i) % 16;
        }
        const std::uint32_t rotated = rotateLeft(a + f + sineTable[i] + words[g], shifts[i]);
        // The order matters: each variable is copied before it is overwritten, and b changes last.
        a = d;
        d = c;
        c = b;
        b = b + rotated;
    }
    m_state[0] += a;
    m_state[1] += b;
    m_state[2] += c;
    m_state[3] += d;
}

void Md5::add(const void *data, std::size_t size)
{
    auto bytes = static_cast<const std::uint8_t *>(data);
    m_length += size;
    if (m_buffered > 0) {
        // With 60 bytes waiting and 10 new ones, 4 complete the block and the other 6 end up at
        // the start of the buffer.
        const std::size_t take = std::min(size, m_buffer.size() - m_buffered);
        std::memcpy(m_buffer.data() + m_buffered, bytes, take);
        m_buffered += take;
        bytes += take;
        size -= take;
        if (m_buffered < m_buffer.size())
            return;
        processBlock(m_buffer.data());
        m_buffered = 0;
    }
    for (; size >= 64; bytes += 64, size -= 64)
        processBlock(bytes);
    if (size > 0) {
        std::memcpy(m_buffer.data(), bytes, size);
        m_buffered = size;
    }
}

Md5::Digest Md5::finish()
{
    // Taken before the padding, which add would count into m_length too.
    const std::uint64_t bitLength = m_length * 8;
    static constexpr std::uint8_t padding[64] = {0x80};
    // Pads to 8 bytes short of a block end, with at least the 0x80 byte: 3 waiting bytes get 53,
    // while 60 get 60 more and spill into another block. The most is 64, for 56 waiting, just what
    // the array holds.
    add(padding, m_buffered < 56 ? 56 - m_buffered : 120 - m_buffered);
    std::uint8_t lengthBytes[8];
    for (int i = 0; i < 8; ++i)
        lengthBytes[i] = std::uint8_t(bitLength >> (8 * i));
    // These 8 bytes fill the block exactly, so add processes it and the state is final below.
    add(lengthBytes, sizeof lengthBytes);

    Digest result;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            result[4 * i + j] = std::uint8_t(m_state[i] >> (8 * j));
    *this = Md5();
    return result;
}

Md5::Digest Md5::digest(std::span<const std::uint8_t> bytes)
{
    Md5 md5;
    md5.add(bytes);
    return md5.finish();
}

std::string Md5::hexDigest(std::span<const std::uint8_t> bytes)
{
    return toHex(digest(bytes));
}

std::string Md5::toHex(const Digest &digest)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(32);
    for (std::uint8_t byte : digest) {
        text += digits[byte >> 4];
        text += digits[byte & 0x0f];
    }
    return text;
}

} // namespace Interop
