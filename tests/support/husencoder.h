#pragma once

#include <QByteArray>
#include <QList>

// Writes bits most significant first, as the HUS decompressor reads them.
class HusBitWriter
{
public:
    // Appends the low n bits of value (n from 0 to 32).
    void putBits(int n, quint32 value);
    // The bytes so far, the last one padded with zero bits.
    QByteArray finish() const;

private:
    QByteArray m_bytes;
    quint32 m_pending = 0;
    int m_pendingCount = 0;
};

// A small encoder of HUS and VIP compressed sections, for building design
// files in tests, seeds and benchmarks. It makes valid streams: one Huffman
// block per `maxBlockSymbols` symbols, each with its own code tables, and
// the one-symbol shortcut wherever an alphabet uses a single symbol.
class HusEncoder
{
public:
    // One symbol of the stream: a literal byte, or a match of 3 to 256 bytes
    // copied from `distance` + 1 bytes back (distance 0 repeats the byte just
    // written). The end symbol is added by `encode`.
    struct Token
    {
        int symbol = 0;
        int distance = 0;
    };
    static Token literal(int byte) { return {byte & 0xFF, 0}; }
    static Token match(int length, int distance) { return {length + 253, distance}; }

    static QByteArray encode(const QList<Token> &tokens, int maxBlockSymbols = 65535);
    // Greedy LZ77 over the last 1024 bytes, then `encode`.
    static QByteArray compress(const QByteArray &data, int maxBlockSymbols = 65535);
    // What the decompressor must produce for the tokens.
    static QByteArray expand(const QList<Token> &tokens);

    // Pieces for streams made by hand (damaged tables and the like).
    // Code lengths for the given symbol frequencies, none longer than limit.
    static QList<int> huffmanLengths(const QList<int> &frequencies, int limit = 16);
    // The canonical code of each symbol for the given lengths.
    static QList<quint32> canonicalCodes(const QList<int> &lengths);
    // A length list of the 19- or 15-symbol alphabet: its count in nbit
    // bits, then each length; after index `special` a 2-bit run of zeros.
    static void writeShortLengths(HusBitWriter &out, const QList<int> &lengths, int nbit, int special);
    // The 511 code lengths, coded with the code-length alphabet.
    static void writeSymbolLengths(HusBitWriter &out, const QList<int> &lengths, const QList<int> &lengthCodeLengths);
    // The code-length alphabet's symbols (with their extra bits) for the 511 lengths.
    struct LengthSymbol
    {
        int symbol;
        int extraBits;
        int extra;
    };
    static QList<LengthSymbol> lengthSymbols(const QList<int> &lengths);
};
