#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtEndian>

#include <cstring>

// Expands one compressed section of a HUS or VIP design: block-wise
// static-Huffman LZ77 with a 1024-byte window. Literals and match lengths
// share a 511-symbol alphabet (510 ends the stream), match distances are sent
// as bit lengths (15 symbols), and the code lengths of the big alphabet are
// themselves Huffman-coded (19 symbols). Every malformed table or stream
// throws Embroidery::IOException naming the routine where it went wrong.
//
// Speed: most symbols go through a fast loop that keeps its state in
// registers and refills a 64-bit bit buffer with one unaligned load per one
// or two symbols; codes of up to 12 bits resolve in one table lookup that
// gives the symbol and its code length together, for most matches with the
// distance code and its extra bits (in long blocks two short literals at a
// time). Whatever that loop leaves (long codes, damaged tables, the input's
// last bytes, the end) is decoded one symbol at a time by bit position. The output goes directly
// into the output array, whose last window of bytes serves as the
// dictionary. Output still counts as written one window (1024 bytes) at a
// time: the expected-length check runs at those points, and after an error
// the output holds exactly the windows completed before it.
class HusDecompressor
{
public:
    // expectedLength limits the output; 0 or less means no limit. The input
    // bytes must outlive the decompressor.
    HusDecompressor(QByteArrayView input, QByteArray *output, int inputLength, int windowBits, int expectedLength);
    ~HusDecompressor();

    HusDecompressor(const HusDecompressor &) = delete;
    HusDecompressor &operator=(const HusDecompressor &) = delete;

    // Expands the whole stream into the output; returns at the end symbol.
    void decompress();

    // The readers' entry point: one section with a 1024-byte window.
    static QByteArray decompressHusSection(QByteArrayView compressed, int compressedLength, int expectedLength);

private:
    static constexpr int kSymbolCount = 511;     // literals, match lengths, end
    static constexpr int kEndSymbol = 510;
    static constexpr int kLengthCodeCount = 19;  // code-length alphabet
    static constexpr int kDistanceCodeCount = 15;
    static constexpr int kSymbolTableBits = 12;
    static constexpr int kShortTableBits = 8;
    static constexpr int kTreeNodeLimit = 1021;
    static constexpr int kLongestMatch = 256;
    // Room kept after the output for one more symbol: a longest match, and
    // the bytes a word-wise match copy writes past its end.
    static constexpr int kCopySlack = 8;
    static constexpr int kOutputRoom = kLongestMatch + kCopySlack;

    // A lookup table entry: the code length in the low six bits (so that the
    // entry itself can be the shift count that consumes the code), the symbol
    // or tree node above them. Length 0 means "not known from the table": a
    // tree node to walk, or a table whose lengths no longer describe it (a
    // constant fill, or stale entries kept when no code was sent); the length
    // then comes from the alphabet's length list.
    static constexpr int kEntryLengthBits = 6;
    static constexpr quint16 kEntryLengthMask = (1u << kEntryLengthBits) - 1;
    static quint16 entry(int value, int length) { return quint16((value << kEntryLengthBits) | length); }
    static int entryValue(quint16 e) { return e >> kEntryLengthBits; }
    static int entryLength(quint16 e) { return e & kEntryLengthMask; }

    // Two literals whose codes fit together in the table's bits decode in
    // one lookup: their code lengths' sum in the low six bits (the shift
    // count again), then the first and the second literal; 0 where the
    // table's bits do not start with two literals. Worth making only for
    // blocks of many symbols whose literal codes are short.
    static constexpr int kPairBlockSymbols = 2048;
    // Blocks shorter than this (the command section of most designs is a
    // few dozen long runs) decode one symbol at a time: building the fast
    // loop's tables would cost more than it saves.
    static constexpr int kFastBlockSymbols = 256;
    void buildLiteralPairs();
    // The distance code looked up together with its extra bits: the bits
    // both take in the low six bits (so that the entry can be the shift
    // count), the extra bits' count in the next four, the distance they add
    // to above; 0 where the code needs the slow path.
    void buildDistanceTable();
    // The symbol and, for a match, its distance code and extra bits, in one
    // lookup of the table's bits: the bits all take in the low six bits (the
    // shift count; the extra bits come last), then the kind: 0 for a
    // literal, the match length less 2, or kSeparateDistance for a match
    // whose distance code does not fit in the table's bits (the shift count
    // then covers only the symbol's code). Above them the literal; for a
    // match, what the value of all the bits it takes (codes and extra bits,
    // read as one number) adds to for its distance, modulo the window; or
    // for kSeparateDistance the match length. kSeparateDistance with length
    // 0 is a code that needs the slow path.
    static constexpr int kFastKindShift = 6;
    static constexpr quint32 kFastKindMask = 0xFFu << kFastKindShift;
    static constexpr quint32 kSeparateDistance = 0xFF;
    static constexpr int kFastValueShift = 14;
    static constexpr int kFastWindowBitsLimit = 32 - kFastValueShift;
    void buildFastTable();
    // Whether the current code makes pairs common enough to pay for their table.
    bool pairsWorthBuilding() const;

    // At least 57 bits from the bit position on, most significant first;
    // zeros past the input's end.
    Q_ALWAYS_INLINE quint64 peekWord(qint64 bitPosition) const;
    quint64 peekWordNearEnd(qint64 bitPosition) const;
    // The 16 bits from the bit position on.
    Q_ALWAYS_INLINE quint32 peekBits() const { return quint32(peekWord(m_bitPosition) >> 48); }
    // Moves the bit position; bits past the input's end are an error.
    void dropBits(int n);
    [[noreturn]] static void inputEnded();
    int getBits(int n);
    void loadBuffers(int nn, int nbit, int special);
    void anotherInterestingTreeRoutine();
    // How many codes of each length an alphabet has, and which symbols have
    // one, in order.
    struct CodeCensus
    {
        quint32 count[17] = {};
        quint16 coded[kSymbolCount];
        int codedCount = 0;
    };
    // Returns whether the lengths gave a code (none: the table is stale).
    bool initTrees(int nchar, const quint8 *lengths, int tableBits, quint16 *table, int tableSize);
    // The same, with the lengths already counted (none above 16).
    bool buildTable(int nchar, const quint8 *lengths, const CodeCensus &census, int tableBits, quint16 *table,
                    int tableSize);
    // Follows tree nodes below a table entry, one bit of `bits` at a time
    // from firstBit downwards, until the value is a symbol no larger than
    // maxSymbol.
    int walkTree(int value, quint32 bits, int maxSymbol, int firstBit, const char *routine) const;
    void expand();
    // Where the fast loop starts and stops.
    struct FastRun
    {
        qint64 bitPosition;
        qint64 total;
        int blockRemaining;
    };
    template<bool Pairs>
    void expandFast(char *out, qint64 checkpoint, FastRun &run) const;
    static void copyMatch(char *to, const char *source, int length);
    // The same, for a match `back` + 1 bytes back, inline for the short ones.
    static void copyShortMatch(char *to, const char *source, int back, int length);
    // Room for one more symbol's output (a longest match).
    void reserveOutput();
    // Counts the output up to `end` as written: the expected-length check.
    void completeOutput(qint64 end);
    // Completes the windows the output has filled and makes room for more.
    void outputCheckpoint();
    // The output length at which a window completes or the room kept for a
    // symbol runs short.
    qint64 nextCheckpoint() const { return qMin(m_nextWindowEnd, m_outCapacity - kOutputRoom + 1); }

    const uchar *m_input;
    qint64 m_inputBits;
    // The input's last (up to) eight bytes, then zeros: words peeked near
    // the end come from here.
    uchar m_tail[16] = {};
    qint64 m_tailStart = 0; // the input byte m_tail begins with
    qint64 m_bitPosition = 0;

    QByteArray *m_output;
    char *m_out = nullptr;
    qint64 m_outCapacity = 0;
    qint64 m_total = 0;
    qint64 m_completed = 0;   // output counted as written
    qint64 m_nextWindowEnd;   // where the current window of output completes

    int m_windowSize;
    int m_windowMask;

    quint16 m_symbolTable[1 << kSymbolTableBits];
    quint16 m_shortTable[1 << kShortTableBits];
    quint32 m_pairTable[1 << kSymbolTableBits];
    quint32 m_distanceTable[1 << kShortTableBits];
    quint32 m_fastTable[1 << kSymbolTableBits];
    int m_longestFastMatch = kLongestMatch; // of the matches m_fastTable holds
    bool m_symbolCodes = false; // whether m_symbolTable holds the current code
    bool m_symbolTableWritten = false; // until then it counts as all zeros
    quint8 ucharBufferBig[kSymbolCount];
    quint8 ucharBuffer[kLengthCodeCount];
    quint16 mTreeBuffer[2][kTreeNodeLimit];

    int m_expectedLength;
};

inline quint64 HusDecompressor::peekWord(qint64 bitPosition) const
{
    const qint64 byte = bitPosition >> 3;
    if (byte + 8 > (m_inputBits >> 3))
        return peekWordNearEnd(bitPosition);
    quint64 word;
    std::memcpy(&word, m_input + byte, sizeof word);
    return qFromBigEndian(word) << (bitPosition & 7);
}

inline int HusDecompressor::getBits(int n)
{
    const int value = int(peekBits() >> (16 - n));
    dropBits(n);
    return value;
}

inline void HusDecompressor::dropBits(int n)
{
    m_bitPosition += n;
    // Peeking may look past the end (a valid stream pads only its last byte),
    // but a bit used from there means the stream was cut off.
    if (m_bitPosition > m_inputBits)
        inputEnded();
}
