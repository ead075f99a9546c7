#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QString>

#include <memory>

// The straightforward HUS and VIP section decoder, kept as the yardstick of
// the library's fast one: it pulls bits through a 16-bit buffer byte by byte,
// stages output in the window and writes it through a QBuffer. The tests and
// the fuzzer compare the two on every stream; both must give the same bytes
// and the same errors.
class ReferenceHusDecompressor
{
public:
    // expectedLength limits the output; 0 or less means no limit.
    ReferenceHusDecompressor(const QByteArray &input, QByteArray *output, int inputLength, int windowBits,
                    int expectedLength);
    ~ReferenceHusDecompressor();

    ReferenceHusDecompressor(const ReferenceHusDecompressor &) = delete;
    ReferenceHusDecompressor &operator=(const ReferenceHusDecompressor &) = delete;

    // Expands the whole stream into the output; returns at the end symbol.
    void decompress();

    // The readers' entry point: one section with a 1024-byte window.
    static QByteArray decompressHusSection(const QByteArray &compressed, int compressedLength,
                                           int expectedLength);

private:
    static constexpr int kSymbolCount = 511;     // literals, match lengths, end
    static constexpr int kEndSymbol = 510;
    static constexpr int kLengthCodeCount = 19;  // code-length alphabet
    static constexpr int kDistanceCodeCount = 15;
    static constexpr int kSymbolTableBits = 12;
    static constexpr int kShortTableBits = 8;
    static constexpr int kTreeNodeLimit = 1021;
    static constexpr int kChunkSize = 512;

    void fillBits(int n);
    int getBits(int n);
    int nextInputByte();
    int refillChunk();
    void loadBuffers(int nn, int nbit, int special);
    void anotherInterestingTreeRoutine();
    void initTrees(int nchar, const quint8 *lengths, int tableBits, quint16 *table, int tableSize);
    // Follows tree nodes below a table entry, one bit at a time from firstBit
    // downwards, until the value is a symbol no larger than maxSymbol.
    int walkTree(int value, int maxSymbol, int firstBit, const char *routine) const;
    void putByte(quint8 byte);
    void flushWindow();

    QByteArray m_inputData;
    QBuffer m_input;
    QBuffer m_output;

    int m_windowSize;
    int m_windowMask;
    std::unique_ptr<quint8[]> m_window;
    int m_windowPosition = 0;

    quint16 m_symbolTable[1 << kSymbolTableBits];
    quint16 m_shortTable[1 << kShortTableBits];
    quint8 ucharBufferBig[kSymbolCount];
    quint8 ucharBuffer[kLengthCodeCount];
    quint16 mTreeBuffer[2][kTreeNodeLimit];

    int m_blockRemaining = 0;
    quint16 m_bitBuffer = 0;
    quint8 m_pendingByte = 0;
    int m_pendingCount = 0;

    quint8 m_chunk[kChunkSize];
    int m_chunkPosition = 0;
    int m_chunkLeft = 0;
    int m_emptyRefills = 0;

    int m_expectedLength;
    qint64 m_totalWritten = 0;
};

inline int ReferenceHusDecompressor::nextInputByte()
{
    if (m_chunkLeft == 0)
        return refillChunk();
    --m_chunkLeft;
    return m_chunk[m_chunkPosition++];
}

inline void ReferenceHusDecompressor::fillBits(int n)
{
    while (n > m_pendingCount) {
        n -= m_pendingCount;
        m_bitBuffer = quint16((m_bitBuffer << m_pendingCount) + (m_pendingByte >> (8 - m_pendingCount)));
        m_pendingByte = quint8(nextInputByte());
        m_pendingCount = 8;
    }
    m_pendingCount -= n;
    m_bitBuffer = quint16((m_bitBuffer << n) + (m_pendingByte >> (8 - n)));
    m_pendingByte = quint8(m_pendingByte << n);
}

inline int ReferenceHusDecompressor::getBits(int n)
{
    const int value = m_bitBuffer >> (16 - n);
    fillBits(n);
    return value;
}

inline void ReferenceHusDecompressor::putByte(quint8 byte)
{
    m_window[m_windowPosition++] = byte;
    if (m_windowPosition == m_windowSize)
        flushWindow();
}
