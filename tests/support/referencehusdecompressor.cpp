/*
 * Expands a Huffman-coded stream with back-references. decompress works block by block: a block
 * starts with its code tables, then a symbol either puts one byte into the window or copies a run
 * from it, and flushWindow passes the window on when it is full and what is left at the end
 * symbol. The bit buffer shows the next 16 bits, so tables are indexed by peeking and only the
 * code's real length is consumed. m_shortTable and ucharBuffer serve the code-length alphabet
 * first and the distances after, which fixes the order of the table loads.
 */
#include "tests/support/referencehusdecompressor.h"

#include "embroidery/ioexception.h"

#include <cstring>

using Embroidery::IOException;

namespace {

// A valid stream pads its last byte; the bit reader still looks 16 bits
// beyond the last bit it uses, that is at most two bytes past the end. More
// than that means the stream was cut off.
constexpr int kLookAheadBytes = 2;

[[noreturn]] void boundsError(const char *array, int index, int limit, const char *routine)
{
    throw IOException(QStringLiteral("HusDecompressor: %1[%2] out of bounds (limit %3) in %4")
                          .arg(QLatin1String(array))
                          .arg(index)
                          .arg(limit)
                          .arg(QLatin1String(routine)));
}

} // namespace

// The buffer reads from m_inputData, so that member must be declared, and so built, before
// m_input; size, mask and window depend on one another in the same way.
ReferenceHusDecompressor::ReferenceHusDecompressor(const QByteArray &input, QByteArray *output, int inputLength,
                                                   int windowBits, int expectedLength)
    : m_inputData(input.left(qMax(0, inputLength)))
    , m_input(&m_inputData)
    , m_output(output)
    , m_windowSize(1 << windowBits)
    , m_windowMask(m_windowSize - 1)
    , m_window(new quint8[size_t(m_windowSize) + 2]())
    , m_expectedLength(expectedLength)
{
    Q_ASSERT(windowBits > 0 && windowBits < 16);
    m_input.open(QIODevice::ReadOnly);
    m_output.open(QIODevice::WriteOnly);
    // A stream almost always fills its expected length: one allocation.
    if (expectedLength > 0)
        output->reserve(expectedLength);
}

ReferenceHusDecompressor::~ReferenceHusDecompressor() = default;

QByteArray ReferenceHusDecompressor::decompressHusSection(const QByteArray &compressed, int compressedLength,
                                                 int expectedLength)
{
    QByteArray output;
    {
        // Ten window bits give 1024 bytes and the mask 1023.
        ReferenceHusDecompressor decompressor(compressed, &output, compressedLength, 10, expectedLength);
        decompressor.decompress();
    }
    return output;
}

// ---- bit input --------------------------------------------------------------

// The next chunk of input, returning its first byte; past the end, zeros
// for the bit reader's look-ahead only.
int ReferenceHusDecompressor::refillChunk()
{
    const qint64 got = m_input.read(reinterpret_cast<char *>(m_chunk), kChunkSize);
    if (got <= 0) {
        // m_chunkLeft stays 0 here, so each further byte asked for comes back to this point: two
        // zeros are handed out, the third request throws.
        if (++m_emptyRefills > kLookAheadBytes)
            throw IOException(QStringLiteral("Unexpected end of compressed data"));
        return 0;
    }
    // The first byte is returned right away, so reading goes on at index 1 with one byte less.
    m_chunkPosition = 1;
    m_chunkLeft = int(got) - 1;
    return m_chunk[0];
}

// ---- code tables ------------------------------------------------------------

int ReferenceHusDecompressor::walkTree(int value, int maxSymbol, int firstBit, const char *routine) const
{
    // A code is at most 16 bits, so a walk that needs more bits than the
    // table leaves over is going round stale nodes of another alphabet.
    for (int bit = firstBit; value > maxSymbol; --bit) {
        if (bit < 0) {
            throw IOException(QStringLiteral("HusDecompressor: tree symbol %1 out of range [0,%2] in %3")
                                  .arg(value)
                                  .arg(maxSymbol)
                                  .arg(QLatin1String(routine)));
        }
        Q_ASSERT(value < kTreeNodeLimit);
        // A value above maxSymbol is a node number; the next bit of the code picks the row that
        // holds its child.
        value = mTreeBuffer[(m_bitBuffer >> bit) & 1][value];
    }
    return value;
}

void ReferenceHusDecompressor::loadBuffers(int nn, int nbit, int special)
{
    const int n = getBits(nbit);
    if (n == 0) {
        // A count of 0 means a single symbol: every slot yields it, and its length of 0 makes
        // decoding it consume no bits.
        const quint16 constant = quint16(getBits(nbit));
        std::memset(ucharBuffer, 0, size_t(nn));
        std::fill(std::begin(m_shortTable), std::end(m_shortTable), constant);
        return;
    }
    int i = 0;
    while (i < n) {
        int length = m_bitBuffer >> 13;
        if (length == 7) {
            // Lengths from 7 on continue in unary: one more per further 1-bit.
            for (unsigned mask = 1u << 12; mask & m_bitBuffer; mask >>= 1)
                ++length;
        }
        // Bits 111110 mean length 9: three bits for 7, two more ones, and the closing zero, which
        // makes the 9 - 3 = 6 bits consumed here.
        fillBits(length < 7 ? 3 : length - 3);
        if (i >= nn)
            boundsError("ucharBuffer", i, nn, "loadBuffers");
        ucharBuffer[i++] = quint8(length);
        // With special 3, two bits after the third length tell how many zero lengths follow. The
        // distance table passes -1, which i cannot equal.
        if (i == special) {
            for (int zeros = getBits(2); zeros > 0; --zeros) {
                if (i >= nn)
                    boundsError("ucharBuffer", i, nn, "loadBuffers");
                ucharBuffer[i++] = 0;
            }
        }
    }
    while (i < nn)
        ucharBuffer[i++] = 0;
    initTrees(nn, ucharBuffer, kShortTableBits, m_shortTable, 1 << kShortTableBits);
}

void ReferenceHusDecompressor::anotherInterestingTreeRoutine()
{
    const int n = getBits(9);
    if (n == 0) {
        const quint16 constant = quint16(getBits(9));
        std::memset(ucharBufferBig, 0, sizeof ucharBufferBig);
        std::fill(std::begin(m_symbolTable), std::end(m_symbolTable), constant);
        return;
    }
    int i = 0;
    while (i < n) {
        // The lengths of the main alphabet are themselves coded, with the table that loadBuffers
        // has just built, so that call must come first.
        int c = m_shortTable[m_bitBuffer >> 8];
        if (c > kLengthCodeCount - 1)
            c = walkTree(c, kLengthCodeCount - 1, 7, "anotherInterestingTreeRoutine");
        fillBits(ucharBuffer[c]);
        if (c <= 2) {
            // Codes 0 to 2 are runs of unused symbols: one, 3 to 18, or 20 to 531. The longest can
            // pass the end of the array, hence the check in the loop.
            int zeros = c == 0 ? 1 : c == 1 ? getBits(4) + 3 : getBits(9) + 20;
            for (; zeros > 0; --zeros) {
                if (i > kSymbolCount - 1)
                    boundsError("ucharBufferBig", i, kSymbolCount, "anotherInterestingTreeRoutine");
                ucharBufferBig[i++] = 0;
            }
        } else {
            // Codes 3 to 18 stand for lengths 1 to 16. Here i is below n, which nine bits limit to
            // 511, the size of the array.
            ucharBufferBig[i++] = quint8(c - 2);
        }
    }
    while (i < kSymbolCount)
        ucharBufferBig[i++] = 0;
    initTrees(kSymbolCount, ucharBufferBig, kSymbolTableBits, m_symbolTable, 1 << kSymbolTableBits);
}

// Builds the decoding table from code lengths alone: codes up to tableBits long fill table slots
// directly, longer ones continue from their slot through nodes in mTreeBuffer.
void ReferenceHusDecompressor::initTrees(int nchar, const quint8 *lengths, int tableBits, quint16 *table, int tableSize)
{
    quint32 count[17] = {};
    for (int i = 0; i < nchar; ++i) {
        if (lengths[i] > 16) {
            throw IOException(QStringLiteral("HusDecompressor: code length %1 at charBuffer[%2] exceeds 16 in initTrees")
                                  .arg(lengths[i])
                                  .arg(i));
        }
        ++count[lengths[i]];
    }
    // A code of length len takes 2^(16 - len) of the 65536 possible 16-bit values. Lengths 1, 2
    // and 2 take 32768 + 16384 + 16384 and fill it exactly.
    quint32 codeSpace = 0;
    for (int len = 1; len <= 16; ++len)
        codeSpace += count[len] << (16 - len);
    if (codeSpace > 65536) {
        throw IOException(
            QStringLiteral("HusDecompressor: Huffman tree oversubscribed (code space %1 > 65536) in initTrees").arg(codeSpace));
    }
    if (codeSpace != 65536 && codeSpace != 0)
        throw IOException(QStringLiteral("HusDecompressor: Huffman tree not full (code space check failed) in initTrees"));

    // Canonical code: the first code of each length, and how many table
    // slots (or, past the table, code values) one code of that length covers.
    quint16 start[18];
    // start has 18 entries because the loop below also writes the start after length 16.
    quint16 weight[17];
    start[1] = 0;
    for (int len = 1; len <= 16; ++len)
        start[len + 1] = quint16(start[len] + (count[len] << (16 - len)));
    const int jut = 16 - tableBits;
    // Short lengths are rescaled from 16-bit code values to table slots: in a 12-bit table a code
    // of length 3 covers 2^9 = 512 slots. Longer lengths keep 16-bit values.
    for (int len = 1; len <= tableBits; ++len) {
        start[len] = quint16(start[len] >> jut);
        weight[len] = quint16(1u << (tableBits - len));
    }
    for (int len = tableBits + 1; len <= 16; ++len)
        weight[len] = quint16(1u << (16 - len));

    // Slots of long codes must be 0, since 0 means that no node hangs there yet. If the short
    // codes fill the table, this start has wrapped to 0 and nothing needs clearing.
    const int firstLongSlot = start[tableBits + 1] >> jut;
    if (firstLongSlot != 0) {
        for (int i = firstLongSlot; i < (1 << tableBits); ++i) {
            if (i >= tableSize)
                boundsError("buffer", i, tableSize, "initTrees");
            table[i] = 0;
        }
    }

    // Nodes are numbered from nchar upwards, so a value tells by its size whether it is a symbol
    // or a node; walkTree relies on that.
    int nextNode = nchar;
    for (int ch = 0; ch < nchar; ++ch) {
        const int len = lengths[ch];
        if (len == 0)
            continue;
        const int code = start[len];
        const int next = code + weight[len];
        if (len <= tableBits) {
            if (next > tableSize)
                boundsError("buffer", next - 1, tableSize, "initTrees");
            for (int i = code; i < next; ++i)
                table[i] = quint16(ch);
        } else {
            // The top tableBits select the slot and the remaining bits the branches: a 14-bit code
            // in a 12-bit table goes through two nodes, by bits 3 and 2.
            const int index = code >> jut;
            if (index >= tableSize)
                boundsError("buffer", index, tableSize, "initTrees");
            quint16 *slot = &table[index];
            for (int bit = 15 - tableBits; bit >= 16 - len; --bit) {
                if (*slot == 0) {
                    if (nextNode > kTreeNodeLimit - 1)
                        boundsError("mTreeBuffer", nextNode, kTreeNodeLimit, "initTrees");
                    // mTreeBuffer is shared by the tables and keeps nodes of earlier ones, so a
                    // new node needs both children reset.
                    mTreeBuffer[0][nextNode] = 0;
                    mTreeBuffer[1][nextNode] = 0;
                    *slot = quint16(nextNode++);
                }
                slot = &mTreeBuffer[(code >> bit) & 1][*slot];
            }
            *slot = quint16(ch);
        }
        // Codes of one length follow each other in symbol order, so the next symbol of this length
        // starts where this one ended.
        start[len] = quint16(next);
    }
}

// ---- output -----------------------------------------------------------------

void ReferenceHusDecompressor::flushWindow()
{
    // The total is checked before writing, so a window that passes the limit adds nothing to the
    // output: with limit 1500, the second full window of 1024 makes 2048 and throws.
    m_totalWritten += m_windowPosition;
    if (m_expectedLength > 0 && m_expectedLength < m_totalWritten) {
        throw IOException(
            QStringLiteral("HusDecompressor: decompressed output exceeds expected length %1").arg(m_expectedLength));
    }
    if (m_output.write(reinterpret_cast<const char *>(m_window.get()), m_windowPosition) != m_windowPosition)
        throw IOException(QStringLiteral("Failed to write decompressed data"));
    // Only the position goes back; the bytes stay, because later matches copy from them.
    m_windowPosition = 0;
}

// ---- the stream -------------------------------------------------------------

void ReferenceHusDecompressor::decompress()
{
    std::memset(m_symbolTable, 0, sizeof m_symbolTable);
    std::memset(m_shortTable, 0, sizeof m_shortTable);
    std::memset(ucharBufferBig, 0, sizeof ucharBufferBig);
    std::memset(ucharBuffer, 0, sizeof ucharBuffer);
    std::memset(mTreeBuffer, 0, sizeof mTreeBuffer);
    m_blockRemaining = 0;
    m_bitBuffer = 0;
    m_pendingByte = 0;
    m_pendingCount = 0;
    // Primes the 16-bit buffer, as getBits and the table lookups take their value from it before
    // refilling.
    fillBits(16);

    for (;;) {
        if (m_blockRemaining == 0) {
            m_blockRemaining = getBits(16);
            loadBuffers(kLengthCodeCount, 5, 3);
            anotherInterestingTreeRoutine();
            loadBuffers(kDistanceCodeCount, 5, -1);
        }
        // A stored count of 0 wraps to 65535 here, so such a block holds 65536 symbols.
        m_blockRemaining = (m_blockRemaining - 1) & 0xFFFF;

        int symbol = m_symbolTable[m_bitBuffer >> (16 - kSymbolTableBits)];
        if (symbol > kEndSymbol)
            symbol = walkTree(symbol, kEndSymbol, 15 - kSymbolTableBits, "decompress");
        fillBits(ucharBufferBig[symbol]);

        if (symbol < 256) {
            putByte(quint8(symbol));
            continue;
        }
        if (symbol == kEndSymbol) {
            if (m_windowPosition > 0)
                flushWindow();
            return;
        }

        // Symbols 256 to 509 mean lengths 3 to 256.
        int length = symbol - 253;
        // The decoded value is a bit count, not the distance: 4 means 8 plus three extra bits, so
        // 8 to 15.
        int distanceBits = m_shortTable[m_bitBuffer >> (16 - kShortTableBits)];
        if (distanceBits > kDistanceCodeCount - 1)
            distanceBits = walkTree(distanceBits, kDistanceCodeCount - 1, 15 - kShortTableBits, "decompress");
        fillBits(ucharBuffer[distanceBits]);
        // Distance 0 is the byte just written.
        const int distance = distanceBits == 0 ? 0 : (1 << (distanceBits - 1)) + getBits(distanceBits - 1);
        // The mask wraps a negative index: distance 0 at position 0 gives 1023 in a 1024-byte
        // window, the last byte before the flush.
        int from = (m_windowPosition - distance - 1) & m_windowMask;
        // Copying byte by byte lets a match read what it has just written; distance 0 with length
        // 5 repeats the last byte five times.
        for (; length > 0; --length) {
            putByte(m_window[from]);
            from = (from + 1) & m_windowMask;
        }
    }
}
