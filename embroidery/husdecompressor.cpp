#include "embroidery/husdecompressor.h"

#include "embroidery/ioexception.h"

#include <algorithm>

using Embroidery::IOException;

namespace {

[[noreturn]] void boundsError(const char *array, int index, int limit, const char *routine)
{
    throw IOException(QStringLiteral("HusDecompressor: %1[%2] out of bounds (limit %3) in %4")
                          .arg(QLatin1String(array))
                          .arg(index)
                          .arg(limit)
                          .arg(QLatin1String(routine)));
}

} // namespace

HusDecompressor::HusDecompressor(QByteArrayView input, QByteArray *output, int inputLength, int windowBits,
                                 int expectedLength)
    : m_input(reinterpret_cast<const uchar *>(input.data()))
    , m_inputBits(8 * qBound(qint64(0), qint64(inputLength), qint64(input.size())))
    , m_output(output)
    , m_windowSize(1 << windowBits)
    , m_windowMask(m_windowSize - 1)
    , m_expectedLength(expectedLength)
{
    Q_ASSERT(windowBits > 0 && windowBits < 16);
    m_nextWindowEnd = m_windowSize;
    const qint64 inputBytes = m_inputBits >> 3;
    m_tailStart = qMax<qint64>(0, inputBytes - 8);
    // An empty input may have no bytes at all to copy from.
    if (inputBytes > m_tailStart)
        std::memcpy(m_tail, m_input + m_tailStart, size_t(inputBytes - m_tailStart));
}

HusDecompressor::~HusDecompressor() = default;

QByteArray HusDecompressor::decompressHusSection(QByteArrayView compressed, int compressedLength, int expectedLength)
{
    QByteArray output;
    HusDecompressor decompressor(compressed, &output, compressedLength, 10, expectedLength);
    decompressor.decompress();
    return output;
}

// ---- bit input --------------------------------------------------------------

quint64 HusDecompressor::peekWordNearEnd(qint64 bitPosition) const
{
    // The input's last bytes sit in m_tail with zeros after them.
    quint64 word;
    std::memcpy(&word, m_tail + ((bitPosition >> 3) - m_tailStart), sizeof word);
    return qFromBigEndian(word) << (bitPosition & 7);
}

void HusDecompressor::inputEnded()
{
    throw IOException(QStringLiteral("Unexpected end of compressed data"));
}

// ---- code tables ------------------------------------------------------------

int HusDecompressor::walkTree(int value, quint32 bits, int maxSymbol, int firstBit, const char *routine) const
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
        value = mTreeBuffer[(bits >> bit) & 1][value];
    }
    return value;
}

void HusDecompressor::loadBuffers(int nn, int nbit, int special)
{
    const int n = getBits(nbit);
    if (n == 0) {
        const quint16 constant = quint16(getBits(nbit));
        std::memset(ucharBuffer, 0, size_t(nn));
        std::fill(std::begin(m_shortTable), std::end(m_shortTable), entry(constant, 0));
        return;
    }
    int i = 0;
    while (i < n) {
        const quint32 bits = peekBits();
        int length = int(bits >> 13);
        if (length == 7) {
            // Lengths from 7 on continue in unary: one more per further 1-bit.
            for (quint32 mask = 1u << 12; mask & bits; mask >>= 1)
                ++length;
        }
        dropBits(length < 7 ? 3 : length - 3);
        if (i >= nn)
            boundsError("ucharBuffer", i, nn, "loadBuffers");
        ucharBuffer[i++] = quint8(length);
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

void HusDecompressor::anotherInterestingTreeRoutine()
{
    const int n = getBits(9);
    if (n == 0) {
        const quint16 constant = quint16(getBits(9));
        std::memset(ucharBufferBig, 0, sizeof ucharBufferBig);
        std::fill(std::begin(m_symbolTable), std::end(m_symbolTable), entry(constant, 0));
        m_symbolTableWritten = true;
        m_symbolCodes = false;
        return;
    }
    // The codes are counted while their lengths come in, so that building
    // the table need not scan all 511 lengths again.
    CodeCensus census;
    // The bits in a local window, refilled when a code (up to 16 bits) and
    // its run length (up to 9) might not fit: each length then waits only
    // on the one before it through its table entry.
    qint64 position = m_bitPosition;
    quint64 window = peekWord(position);
    int windowBits = 57;
    const auto take = [&](int bits) {
        position += bits;
        if (position > m_inputBits)
            inputEnded();
        window <<= bits;
        windowBits -= bits;
    };
    int i = 0;
    while (i < n) {
        if (windowBits < 25) {
            window = peekWord(position);
            windowBits = 57;
        }
        const quint16 lengthEntry = m_shortTable[window >> (64 - kShortTableBits)];
        int c = entryValue(lengthEntry);
        int used = entryLength(lengthEntry);
        if (used == 0) {
            if (c > kLengthCodeCount - 1)
                c = walkTree(c, quint32(window >> 48), kLengthCodeCount - 1, 7, "anotherInterestingTreeRoutine");
            used = ucharBuffer[c];
        }
        if (c <= 2) {
            int zeros = 1;
            int runBits = 0;
            if (c != 0) {
                runBits = c == 1 ? 4 : 9;
                zeros = int((window << used) >> (64 - runBits)) + (c == 1 ? 3 : 20);
            }
            take(used + runBits);
            if (i + zeros > kSymbolCount)
                boundsError("ucharBufferBig", kSymbolCount, kSymbolCount, "anotherInterestingTreeRoutine");
            std::memset(ucharBufferBig + i, 0, size_t(zeros));
            i += zeros;
        } else {
            take(used);
            // At most 18 - 2: no code is longer than 16 bits.
            const int length = c - 2;
            ucharBufferBig[i] = quint8(length);
            ++census.count[length];
            census.coded[census.codedCount++] = quint16(i);
            ++i;
        }
    }
    m_bitPosition = position;
    std::memset(ucharBufferBig + i, 0, size_t(kSymbolCount - i));
    // Without a code the table stays as it was, which at first is all zeros;
    // with one every slot is written.
    if (census.codedCount == 0 && !m_symbolTableWritten)
        std::memset(m_symbolTable, 0, sizeof m_symbolTable);
    m_symbolTableWritten = true;
    m_symbolCodes = buildTable(kSymbolCount, ucharBufferBig, census, kSymbolTableBits, m_symbolTable,
                               1 << kSymbolTableBits);
}

bool HusDecompressor::initTrees(int nchar, const quint8 *lengths, int tableBits, quint16 *table, int tableSize)
{
    Q_ASSERT(nchar <= kSymbolCount);
    quint8 longest = 0;
    for (int i = 0; i < nchar; ++i)
        longest = std::max(longest, lengths[i]);
    if (longest > 16) {
        const int i = int(std::find_if(lengths, lengths + nchar, [](quint8 length) { return length > 16; }) - lengths);
        throw IOException(QStringLiteral("HusDecompressor: code length %1 at charBuffer[%2] exceeds 16 in initTrees")
                              .arg(lengths[i])
                              .arg(i));
    }
    CodeCensus census;
    for (int ch = 0; ch < nchar; ++ch) {
        ++census.count[lengths[ch]];
        census.coded[census.codedCount] = quint16(ch);
        census.codedCount += lengths[ch] != 0;
    }
    return buildTable(nchar, lengths, census, tableBits, table, tableSize);
}

bool HusDecompressor::buildTable(int nchar, const quint8 *lengths, const CodeCensus &census, int tableBits,
                                 quint16 *table, int tableSize)
{
    const quint32 *const count = census.count;
    quint32 codeSpace = 0;
    for (int len = 1; len <= 16; ++len)
        codeSpace += count[len] << (16 - len);
    if (codeSpace > 65536) {
        throw IOException(
            QStringLiteral("HusDecompressor: Huffman tree oversubscribed (code space %1 > 65536) in initTrees").arg(codeSpace));
    }
    if (codeSpace != 65536 && codeSpace != 0)
        throw IOException(QStringLiteral("HusDecompressor: Huffman tree not full (code space check failed) in initTrees"));
    if (codeSpace == 0) {
        // No code at all: the table keeps what it held, but every symbol now
        // has length 0, so its entries can no longer carry lengths.
        for (int i = 0; i < tableSize; ++i)
            table[i] &= quint16(~kEntryLengthMask);
        return false;
    }

    // Canonical code: the first code of each length, and how many table
    // slots (or, past the table, code values) one code of that length covers.
    quint16 start[18];
    quint16 weight[17];
    start[1] = 0;
    for (int len = 1; len <= 16; ++len)
        start[len + 1] = quint16(start[len] + (count[len] << (16 - len)));
    const int jut = 16 - tableBits;
    for (int len = 1; len <= tableBits; ++len) {
        start[len] = quint16(start[len] >> jut);
        weight[len] = quint16(1u << (tableBits - len));
    }
    for (int len = tableBits + 1; len <= 16; ++len)
        weight[len] = quint16(1u << (16 - len));

    const int firstLongSlot = start[tableBits + 1] >> jut;
    if (firstLongSlot != 0) {
        for (int i = firstLongSlot; i < (1 << tableBits); ++i) {
            if (i >= tableSize)
                boundsError("buffer", i, tableSize, "initTrees");
            table[i] = 0;
        }
    }

    // Tree nodes are numbered after the alphabet's symbols.
    int nextNode = nchar;
    for (int k = 0; k < census.codedCount; ++k) {
        const int ch = census.coded[k];
        const int len = lengths[ch];
        const int code = start[len];
        const int next = code + weight[len];
        if (len <= tableBits) {
            if (next > tableSize)
                boundsError("buffer", next - 1, tableSize, "initTrees");
            std::fill(table + code, table + next, entry(ch, len));
        } else {
            const int index = code >> jut;
            if (index >= tableSize)
                boundsError("buffer", index, tableSize, "initTrees");
            // The first slot is a table entry, the ones below it plain tree
            // values.
            quint16 *slot = &table[index];
            bool inTable = true;
            for (int bit = 15 - tableBits; bit >= 16 - len; --bit) {
                int node = inTable ? entryValue(*slot) : *slot;
                if (node == 0) {
                    if (nextNode > kTreeNodeLimit - 1)
                        boundsError("mTreeBuffer", nextNode, kTreeNodeLimit, "initTrees");
                    mTreeBuffer[0][nextNode] = 0;
                    mTreeBuffer[1][nextNode] = 0;
                    node = nextNode++;
                    *slot = inTable ? entry(node, 0) : quint16(node);
                }
                slot = &mTreeBuffer[(code >> bit) & 1][node];
                inTable = false;
            }
            *slot = quint16(ch);
        }
        start[len] = quint16(next);
    }
    return true;
}

void HusDecompressor::buildLiteralPairs()
{
    constexpr int tableMask = (1 << kSymbolTableBits) - 1;
    for (int i = 0; i <= tableMask; ++i) {
        const quint16 first = m_symbolTable[i];
        const int firstLength = entryLength(first);
        quint32 pair = 0;
        // Entries with lengths are codes of the current table (see initTrees).
        if (firstLength != 0 && firstLength < kSymbolTableBits && entryValue(first) < 256) {
            const quint16 second = m_symbolTable[(i << firstLength) & tableMask];
            const int secondLength = entryLength(second);
            if (secondLength != 0 && secondLength <= kSymbolTableBits - firstLength && entryValue(second) < 256) {
                pair = quint32(firstLength + secondLength) | (quint32(entryValue(first)) << 8)
                       | (quint32(entryValue(second)) << 16);
            }
        }
        m_pairTable[i] = pair;
    }
}

void HusDecompressor::buildDistanceTable()
{
    for (int i = 0; i < (1 << kShortTableBits); ++i) {
        const quint16 code = m_shortTable[i];
        const int length = entryLength(code);
        // Entries with lengths are codes of the current table (see initTrees).
        if (length == 0) {
            m_distanceTable[i] = 0;
            continue;
        }
        // Distance code d stands for d - 1 extra bits above a leading 1; 0
        // for the byte just written.
        const int d = entryValue(code);
        const int extraBits = d > 1 ? d - 1 : 0;
        const quint32 base = d > 0 ? 1u << (d - 1) : 0u;
        m_distanceTable[i] = quint32(length + extraBits) | quint32(extraBits << 6) | (base << 10);
    }
}

void HusDecompressor::buildFastTable()
{
    constexpr int tableSize = 1 << kSymbolTableBits;
    constexpr quint32 slowPath = kSeparateDistance << kFastKindShift;
    if (!m_symbolCodes) {
        std::fill(std::begin(m_fastTable), std::end(m_fastTable), slowPath);
        return;
    }
    const bool windowFits = m_windowSize <= (1 << kFastWindowBitsLimit);
    m_longestFastMatch = 1;
    int run = 1;
    for (int i = 0; i < tableSize; i += run) {
        const quint16 symbolEntry = m_symbolTable[i];
        const int length = entryLength(symbolEntry);
        const int symbol = entryValue(symbolEntry);
        // Entries without a length are tree nodes (one slot each).
        run = length == 0 ? 1 : 1 << (kSymbolTableBits - length);
        quint32 *const firstSlot = m_fastTable + i;
        if (length == 0 || symbol == kEndSymbol) {
            std::fill(firstSlot, firstSlot + run, slowPath);
            continue;
        }
        if (symbol < 256) {
            std::fill(firstSlot, firstSlot + run, quint32(length) | quint32(symbol) << kFastValueShift);
            continue;
        }
        const int matchLength = symbol - 253;
        m_longestFastMatch = qMax(m_longestFastMatch, matchLength);
        const quint32 separate = quint32(length) | (kSeparateDistance << kFastKindShift)
                                 | quint32(matchLength) << kFastValueShift;
        if (!windowFits) {
            std::fill(firstSlot, firstSlot + run, separate);
            continue;
        }
        // The rest of the table's bits select the distance code: each code of
        // the distance table covers slots of its own when its code fits in them.
        const int restBits = kSymbolTableBits - length;
        int distanceRun = 1;
        for (int k = 0; k < (1 << kShortTableBits); k += distanceRun) {
            const quint32 distanceEntry = m_distanceTable[k];
            const int codeLength = entryLength(m_shortTable[k]);
            distanceRun = codeLength == 0 ? 1 : 1 << (kShortTableBits - codeLength);
            int from, to;
            if (restBits >= kShortTableBits) {
                from = k << (restBits - kShortTableBits);
                to = (k + distanceRun) << (restBits - kShortTableBits);
            } else {
                from = k >> (kShortTableBits - restBits);
                to = (k + distanceRun) >> (kShortTableBits - restBits);
            }
            if (distanceEntry == 0 || codeLength > restBits) {
                // Several codes may share one slot; one entry may also
                // cover several slots.
                std::fill(firstSlot + from, firstSlot + qMax(to, from + 1), separate);
                continue;
            }
            const int used = int(distanceEntry & kEntryLengthMask); // distance code and extra bits
            const int extraBits = int((distanceEntry >> 6) & 15);
            // The loop adds the entry's value to all the bits the match
            // takes, codes included: the codes are the slot's leading bits,
            // the same in every slot of the entry, so their part is taken
            // off the distance's base here, modulo the window.
            const quint32 codes = quint32(i + from) >> (kSymbolTableBits - length - codeLength);
            const quint32 base = ((distanceEntry >> 10) - (codes << extraBits)) & quint32(m_windowMask);
            const quint32 match = quint32(length + used) | quint32(matchLength - 2) << kFastKindShift
                                  | base << kFastValueShift;
            std::fill(firstSlot + from, firstSlot + to, match);
        }
    }
}

bool HusDecompressor::pairsWorthBuilding() const
{
    // The share of the code space held by literals of up to half the table's
    // bits: about the chance that a symbol is such a literal. Only when two
    // in a row are likely do the pairs save more than building them costs.
    constexpr int shortLength = kSymbolTableBits / 2;
    quint32 shortLiterals = 0;
    for (int literal = 0; literal < 256; ++literal) {
        const int length = ucharBufferBig[literal];
        if (length != 0 && length <= shortLength)
            shortLiterals += 1u << (16 - length);
    }
    return shortLiterals >= (1u << 15);
}

// ---- output -----------------------------------------------------------------

void HusDecompressor::reserveOutput()
{
    if (m_outCapacity - m_total >= kOutputRoom)
        return;
    // Most streams fill their expected length and stop: one allocation then.
    qint64 capacity = qMax<qint64>(2 * m_outCapacity, 4096);
    if (m_expectedLength > 0 && m_outCapacity == 0)
        capacity = qint64(m_expectedLength) + kOutputRoom;
    capacity = qMax(capacity, m_total + kOutputRoom);
    m_output->resize(capacity);
    m_out = m_output->data();
    m_outCapacity = capacity;
}

void HusDecompressor::completeOutput(qint64 end)
{
    if (m_expectedLength > 0 && m_expectedLength < end) {
        throw IOException(
            QStringLiteral("HusDecompressor: decompressed output exceeds expected length %1").arg(m_expectedLength));
    }
    m_completed = end;
}

void HusDecompressor::outputCheckpoint()
{
    while (m_total >= m_nextWindowEnd) {
        completeOutput(m_nextWindowEnd);
        m_nextWindowEnd += m_windowSize;
    }
    reserveOutput();
}

// Copies a match of `length` bytes from `source` to `to`, further on in the
// same output. Whole words are copied, so up to kCopySlack bytes past the
// match are overwritten (the output keeps that room; the next symbol
// overwrites them again). Sources closer than a word repeat their bytes.
Q_NEVER_INLINE void HusDecompressor::copyMatch(char *to, const char *source, int length)
{
    const qint64 gap = to - source;
    if (gap >= 8) {
        // Each word read lies wholly before the bytes this copy writes next.
        for (; length > 0; length -= 8, to += 8, source += 8)
            std::memcpy(to, source, 8);
        return;
    }
    if (gap == 1) {
        // The most common short source: one byte repeated, often for the
        // longest match (runs of one command).
        std::memset(to, uchar(*source), size_t(length));
        return;
    }
    // A nearer source repeats a pattern of `gap` bytes: the first word byte
    // by byte, then whole words from a whole number of patterns back, at
    // least a word away.
    for (int k = 0; k < 8; ++k)
        to[k] = source[k];
    static constexpr quint8 kPeriods[8] = {0, 8, 8, 9, 8, 10, 12, 14};
    const int period = kPeriods[gap];
    for (int k = 8; k < length; k += 8)
        std::memcpy(to + k, to + k - period, 8);
}

void HusDecompressor::copyShortMatch(char *to, const char *source, int back, int length)
{
    // Most matches are short and reach back at least a word.
    if (back >= 7 && length <= 8)
        std::memcpy(to, source, 8);
    else
        copyMatch(to, source, length);
}

// ---- the stream -------------------------------------------------------------

void HusDecompressor::decompress()
{
    std::memset(m_shortTable, 0, sizeof m_shortTable);
    std::memset(ucharBufferBig, 0, sizeof ucharBufferBig);
    std::memset(ucharBuffer, 0, sizeof ucharBuffer);
    std::memset(mTreeBuffer, 0, sizeof mTreeBuffer);
    m_symbolTableWritten = false;
    m_bitPosition = 0;
    try {
        reserveOutput();
        expand();
    } catch (...) {
        // Only completed windows count as written.
        m_output->resize(m_completed);
        throw;
    }
    m_output->resize(m_total);
}

namespace {

// bits << (count & 63), with the masking the processor's shift does anyway.
inline quint64 shiftedLeft(quint64 bits, unsigned count)
{
#if defined(__x86_64__) && defined(__GNUC__)
    asm("shlq %%cl, %0" : "+r"(bits) : "c"(count));
    return bits;
#else
    return bits << (count & 63);
#endif
}

} // namespace

// The symbols of a block decoded while the input has a whole word left, the
// output has room before the next checkpoint and no code needs the slow
// path: a tree walk, a table entry without a length, the end symbol or a
// match that reaches before the first byte. Those it leaves, undecoded, to
// expand(). The bits come through a register that a single unaligned load
// refills to at least 56 bits, enough for one symbol with its distance.
template<bool Pairs>
void HusDecompressor::expandFast(char *const out, const qint64 checkpoint, FastRun &run) const
{
    const qint64 inputBytes = m_inputBits >> 3;
    if ((run.bitPosition >> 3) + 8 > inputBytes)
        return;
    const auto load = [](const uchar *from) {
        quint64 word;
        std::memcpy(&word, from, sizeof word);
        return qFromBigEndian(word);
    };
    const uchar *const lastWord = m_input + inputBytes - 8;
    const uchar *in = m_input + (run.bitPosition >> 3);
    quint64 bits = load(in) << (run.bitPosition & 7);
    // How many bits of `bits` are the input's, in the low six bits only:
    // whole table entries are taken off it (their low six bits are the bits
    // a code takes, never more than are held, so nothing borrows from above
    // them), which saves masking every entry.
    quint64 bitCount = 56 - int(run.bitPosition & 7);
    in += 7;
    char *dst = out + run.total;
    char *const dstLimit = out + checkpoint;
    int blockRemaining = run.blockRemaining;
    const int windowMask = m_windowMask;

    // Tops the bits up to at least 56 and returns those held before. The
    // bits past those counted are the input's next bits already, so or-ing
    // the same bits in again changes nothing.
    const auto refill = [&] {
        const quint64 held = bits;
        bits |= load(in) >> (bitCount & 63);
        in += (~bitCount & 63) >> 3;
        bitCount |= 56;
        return held;
    };

    // Takes a literal, or a match that came with its distance, from the
    // front of `bits`; anything else (or a match reaching before the first
    // byte) it leaves, taking nothing, and returns false. Either takes at
    // most 25 bits.
    const auto takeSimple = [&](quint32 fast) {
        const quint32 kind = fast & kFastKindMask;
        if (Q_LIKELY(kind == 0)) {
            *dst++ = char(fast >> kFastValueShift);
        } else if (kind != kFastKindMask) {
            // The entry's value is the distance less the codes' part (see
            // buildFastTable()), so all the bits the match takes are added.
            const int used = int(fast & kEntryLengthMask);
            const int back = int(unsigned(bits >> (64 - used)) + (fast >> kFastValueShift)) & windowMask;
            const qint64 from = (dst - out) - 1 - back;
            if (from < 0)
                return false;
            const int length = int(kind >> kFastKindShift) + 2;
            copyShortMatch(dst, out + from, back, length);
            dst += length;
        } else {
            return false;
        }
        // The entry itself as the shift count: the processor masks it to its
        // low six bits, so the mask stays off the bits' path.
        bits = shiftedLeft(bits, fast);
        bitCount -= fast;
        --blockRemaining;
        return true;
    };

    // Two short literals from the front of the bits held, if they start there.
    const auto takePair = [&](quint64 held) {
        const quint32 pair = m_pairTable[held >> (64 - kSymbolTableBits)];
        if (pair == 0)
            return false;
        dst[0] = char(pair >> 8);
        dst[1] = char(pair >> 16);
        dst += 2;
        bits = shiftedLeft(bits, pair);
        bitCount -= pair;
        blockRemaining -= 2;
        return true;
    };

    // Rounds of a refill and two symbols (or a pair): as many as the block,
    // the output's room (at the longest match per symbol) and the input's
    // words (a round takes at most seven bytes) leave room for run with one
    // count checked, and stop at the first symbol that needs more.
    const auto roundsWithRoom = [&] {
        if (in > lastWord)
            return qint64(0);
        const qint64 forOutput = (dstLimit - dst) / (2 * m_longestFastMatch);
        return qMin(qMin(qint64(blockRemaining / 2), forOutput), (lastWord - in) / 7 + 1);
    };
    bool stopped = false;
    for (qint64 rounds = roundsWithRoom(); rounds > 0 && !stopped; rounds = roundsWithRoom()) {
        do {
            // The first code is looked up in the bits held before the
            // refill, so that the lookup need not wait for the load. They
            // hold at least 14 correct bits (a round takes at most 50),
            // enough for a code from the table.
            const quint64 held = refill();
            if (Pairs && takePair(held))
                continue;
            if (!takeSimple(m_fastTable[held >> (64 - kSymbolTableBits)])
                || !takeSimple(m_fastTable[bits >> (64 - kSymbolTableBits)])) {
                stopped = true;
                break;
            }
        } while (--rounds);
    }

    // The same with every check, up to the limits and the symbols that need
    // a lookup of their own.
    while (dst < dstLimit && blockRemaining >= (Pairs ? 2 : 1) && in <= lastWord) {
        const quint64 held = refill();
        if (Pairs && takePair(held))
            continue;
        const quint32 fast = m_fastTable[held >> (64 - kSymbolTableBits)];
        if (takeSimple(fast)) {
            // At least 31 counted bits are left: room for another without a refill.
            if (dst < dstLimit && blockRemaining > 0)
                takeSimple(m_fastTable[bits >> (64 - kSymbolTableBits)]);
            continue;
        }
        // A match whose distance code is looked up on its own.
        const int length = int(fast >> kFastValueShift);
        if ((fast & kFastKindMask) != kFastKindMask || length == 0)
            break;
        const quint64 afterSymbol = shiftedLeft(bits, fast);
        const quint32 distanceEntry = m_distanceTable[afterSymbol >> (64 - kShortTableBits)];
        if (distanceEntry == 0)
            break;
        const int distanceUsed = int(distanceEntry & 63);
        const int extraBits = int((distanceEntry >> 6) & 15);
        const int distance = int(distanceEntry >> 10)
                             + int(unsigned(afterSymbol >> (64 - distanceUsed)) & ((1u << extraBits) - 1));
        const int back = distance & windowMask;
        const qint64 from = (dst - out) - 1 - back;
        if (from < 0)
            break;
        bits = shiftedLeft(afterSymbol, distanceEntry);
        bitCount -= fast;
        bitCount -= distanceEntry;
        --blockRemaining;
        copyShortMatch(dst, out + from, back, length);
        dst += length;
    }
    run.bitPosition = (in - m_input) * 8 - qint64(bitCount & 63);
    run.total = dst - out;
    run.blockRemaining = blockRemaining;
}

void HusDecompressor::expand()
{
    // The state of the loop lives in locals: output bytes are chars, which
    // may alias anything, so fields would be reloaded after every byte.
    const qint64 inputBits = m_inputBits;
    char *out = m_out;
    qint64 total = m_total;
    qint64 checkpoint = nextCheckpoint();
    int blockRemaining = 0; // symbols left in the current block
    bool fast = false;
    bool pairs = false;
    const int windowMask = m_windowMask;
    qint64 position = m_bitPosition;

    for (;;) {
        if (blockRemaining == 0) {
            m_bitPosition = position;
            // A count of 0 stands for 65536 symbols.
            blockRemaining = getBits(16);
            if (blockRemaining == 0)
                blockRemaining = 65536;
            loadBuffers(kLengthCodeCount, 5, 3);
            anotherInterestingTreeRoutine();
            loadBuffers(kDistanceCodeCount, 5, -1);
            fast = blockRemaining >= kFastBlockSymbols;
            if (fast) {
                buildDistanceTable();
                buildFastTable();
            }
            pairs = blockRemaining >= kPairBlockSymbols && pairsWorthBuilding();
            if (pairs)
                buildLiteralPairs();
            position = m_bitPosition;
        }

        if (fast) {
            FastRun run{position, total, blockRemaining};
            if (pairs)
                expandFast<true>(out, checkpoint, run);
            else
                expandFast<false>(out, checkpoint, run);
            position = run.bitPosition;
            total = run.total;
            blockRemaining = run.blockRemaining;
        }

        if (total < checkpoint && blockRemaining != 0) {
            // One symbol the fast loop left, read by bit position.
            --blockRemaining;
            quint64 window = peekWord(position);
            const quint16 symbolEntry = m_symbolTable[window >> (64 - kSymbolTableBits)];
            int symbol = entryValue(symbolEntry);
            int used = entryLength(symbolEntry);
            if (used == 0) {
                if (symbol > kEndSymbol)
                    symbol = walkTree(symbol, quint32(window >> 48), kEndSymbol, 15 - kSymbolTableBits, "decompress");
                used = ucharBufferBig[symbol];
            }
            window <<= used;
            position += used;
            if (position > inputBits)
                inputEnded();

            if (symbol < 256) {
                out[total++] = char(symbol);
            } else if (symbol == kEndSymbol) {
                m_total = total;
                if (total > m_completed)
                    completeOutput(total);
                return;
            } else {
                const quint16 distanceEntry = m_shortTable[window >> (64 - kShortTableBits)];
                int distanceBits = entryValue(distanceEntry);
                used = entryLength(distanceEntry);
                if (used == 0) {
                    if (distanceBits > kDistanceCodeCount - 1) {
                        distanceBits = walkTree(distanceBits, quint32(window >> 48), kDistanceCodeCount - 1,
                                                15 - kShortTableBits, "decompress");
                    }
                    used = ucharBuffer[distanceBits];
                }
                window <<= used;
                position += used;
                if (position > inputBits)
                    inputEnded();
                // Distance 0 is the byte just written.
                int distance = 0;
                if (distanceBits > 0) {
                    const int extraBits = distanceBits - 1;
                    distance = (1 << extraBits) + int(extraBits == 0 ? 0 : window >> (64 - extraBits));
                    position += extraBits;
                    if (position > inputBits)
                        inputEnded();
                }
                // The dictionary is the last window of output: a distance
                // reaches back modulo the window, and before the first byte
                // finds zeros.
                int length = symbol - 253;
                qint64 from = total - 1 - (distance & windowMask);
                char *to = out + total;
                total += length;
                for (; from < 0 && length > 0; ++from, --length)
                    *to++ = 0;
                if (length > 0)
                    copyMatch(to, out + from, length);
            }
        }
        if (total >= checkpoint) {
            m_total = total;
            outputCheckpoint();
            out = m_out;
            checkpoint = nextCheckpoint();
        }
    }
}
