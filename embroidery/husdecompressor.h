#pragma once

#include "embroidery/qbytearraywrapper.h"

#include <QByteArray>
#include <QString>

#include <memory>

// Expands one compressed section of a HUS or VIP design: block-wise
// static-Huffman LZ77 with a 1024-byte window. Literals and match lengths
// share a 511-symbol alphabet (510 ends the stream), match distances are sent
// as bit lengths (15 symbols), and the code lengths of the big alphabet are
// themselves Huffman-coded (19 symbols). Every malformed table or stream
// throws Embroidery::IOException naming the routine where it went wrong.
class HusDecompressor
{
public:
    // expectedLength limits the output; 0 or less means no limit.
    HusDecompressor(const QByteArray &input, QByteArray *output, int inputLength, int windowBits,
                    int expectedLength);
    ~HusDecompressor();

    HusDecompressor(const HusDecompressor &) = delete;
    HusDecompressor &operator=(const HusDecompressor &) = delete;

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

    // The bit reader and the window run once or more per output byte: their
    // common paths are inline, the rare ones (refill, flush) are not.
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
    QByteArrayWrapper m_input;
    QByteArrayWrapper m_output;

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

inline int HusDecompressor::nextInputByte()
{
    if (m_chunkLeft == 0)
        return refillChunk();
    --m_chunkLeft;
    return m_chunk[m_chunkPosition++];
}

inline void HusDecompressor::fillBits(int n)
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

inline int HusDecompressor::getBits(int n)
{
    const int value = m_bitBuffer >> (16 - n);
    fillBits(n);
    return value;
}

inline void HusDecompressor::putByte(quint8 byte)
{
    m_window[m_windowPosition++] = byte;
    if (m_windowPosition == m_windowSize)
        flushWindow();
}
