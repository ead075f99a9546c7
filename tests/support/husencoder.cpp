/*
 * Compresses bytes into blocks of Huffman-coded literals and back references. compress() finds the
 * matches and hands tokens to encode(), which adds the end symbol and splits them into blocks.
 * Each block carries its own code tables, written from code lengths alone because canonicalCodes()
 * derives the codes from them. expand() turns tokens straight into bytes, without going through
 * the bit stream.
 */
#include "tests/support/husencoder.h"

#include <QHash>

#include <algorithm>
#include <queue>

namespace {

// Symbols 0 to 255 are literal bytes, 256 to 509 are matches of 3 to 256 bytes (symbol minus 253),
// and 510 ends the stream.
constexpr int kSymbolCount = 511;
constexpr int kEndSymbol = 510;
constexpr int kLengthCodeCount = 19;
constexpr int kDistanceCodeCount = 15;

// Gives 0 for 0, 1 for 1 and 3 for 5; writeBlock uses the result as the distance symbol.
int bitLength(int value)
{
    int bits = 0;
    while (value > 0) {
        ++bits;
        value >>= 1;
    }
    return bits;
}

int lastUsed(const QList<int> &values)
{
    int n = int(values.size());
    while (n > 0 && values[n - 1] == 0)
        --n;
    return n;
}

// Lengths for one alphabet, or the single symbol when only one is used
// (then the stream sends it as a constant and codes take no bits).
struct Alphabet
{
    QList<int> lengths;
    QList<quint32> codes;
    // At least 0 when the alphabet is sent as one constant symbol, -1 when lengths and codes hold
    // a real Huffman code.
    int constant = -1;

    Alphabet(const QList<int> &frequencies)
    {
        int used = 0;
        for (int i = 0; i < frequencies.size(); ++i) {
            if (frequencies[i] > 0) {
                ++used;
                constant = i;
            }
        }
        // Happens for the distances of a block without matches; a constant must still be written.
        if (used == 0)
            constant = 0;
        if (used > 1) {
            constant = -1;
            lengths = HusEncoder::huffmanLengths(frequencies);
            codes = HusEncoder::canonicalCodes(lengths);
        } else {
            // Zero lengths keep the list indexable: writeSymbolLengths then writes zero bits for a
            // constant length code.
            lengths = QList<int>(frequencies.size(), 0);
        }
    }

    void put(HusBitWriter &out, int symbol) const
    {
        if (constant < 0)
            out.putBits(lengths[symbol], codes[symbol]);
    }
};

void writeBlock(HusBitWriter &out, const QList<HusEncoder::Token> &tokens)
{
    QList<int> symbolFrequency(kSymbolCount, 0);
    QList<int> distanceFrequency(kDistanceCodeCount, 0);
    for (const HusEncoder::Token &token : tokens) {
        ++symbolFrequency[token.symbol];
        if (token.symbol >= 256 && token.symbol < kEndSymbol)
            ++distanceFrequency[bitLength(token.distance)];
    }
    const Alphabet symbols(symbolFrequency);
    const Alphabet distances(distanceFrequency);

    // The count has 16 bits, so a block can hold at most 65535 tokens.
    out.putBits(16, quint32(tokens.size()));
    if (symbols.constant >= 0) {
        // With a constant symbol both length tables are sent as empty: a zero count and constant 0
        // for the length codes, then a zero count and the symbol itself.
        out.putBits(5, 0);
        out.putBits(5, 0);
        out.putBits(9, 0);
        out.putBits(9, quint32(symbols.constant));
    } else {
        QList<int> lengthFrequency(kLengthCodeCount, 0);
        // Counts the same sequence that writeSymbolLengths writes later, so that whatever it emits
        // has a code.
        for (const HusEncoder::LengthSymbol &ls : HusEncoder::lengthSymbols(symbols.lengths))
            ++lengthFrequency[ls.symbol];
        const Alphabet lengthCodes(lengthFrequency);
        if (lengthCodes.constant >= 0) {
            out.putBits(5, 0);
            out.putBits(5, quint32(lengthCodes.constant));
        } else {
            HusEncoder::writeShortLengths(out, lengthCodes.lengths, 5, 3);
        }
        HusEncoder::writeSymbolLengths(out, symbols.lengths, lengthCodes.lengths);
    }
    if (distances.constant >= 0) {
        out.putBits(5, 0);
        out.putBits(5, quint32(distances.constant));
    } else {
        HusEncoder::writeShortLengths(out, distances.lengths, 5, -1);
    }

    for (const HusEncoder::Token &token : tokens) {
        symbols.put(out, token.symbol);
        if (token.symbol >= 256 && token.symbol < kEndSymbol) {
            const int bits = bitLength(token.distance);
            distances.put(out, bits);
            // The top bit is implied by the bit length, so the rest suffices. Distance 5 has
            // length 3 and sends 5 - 4 = 1 in two bits; distances 0 and 1 need no extra bits.
            if (bits > 1)
                out.putBits(bits - 1, quint32(token.distance - (1 << (bits - 1))));
        }
    }
}

} // namespace

// Writes the low n bits of value, highest first; n of 0 writes nothing.
void HusBitWriter::putBits(int n, quint32 value)
{
    for (int bit = n - 1; bit >= 0; --bit) {
        m_pending = (m_pending << 1) | ((value >> bit) & 1);
        if (++m_pendingCount == 8) {
            m_bytes.append(char(m_pending));
            m_pending = 0;
            m_pendingCount = 0;
        }
    }
}

// Pads the last byte with zero bits on the right. It works on a copy, so the writer's own state is
// unchanged.
QByteArray HusBitWriter::finish() const
{
    QByteArray bytes = m_bytes;
    if (m_pendingCount > 0)
        bytes.append(char(m_pending << (8 - m_pendingCount)));
    return bytes;
}

// Builds a Huffman tree by joining the two lightest nodes and takes each symbol's depth as its
// length. If the deepest exceeds the limit, the weights are flattened and the tree is built again.
// A lone used symbol gets length 0, which is why Alphabet treats that case as a constant.
QList<int> HusEncoder::huffmanLengths(const QList<int> &frequencies, int limit)
{
    QList<int> weights = frequencies;
    for (;;) {
        // Nodes 0..n-1 are the symbols; parents follow.
        const int n = int(weights.size());
        QList<int> parent(2 * n, -1);
        using Item = std::pair<qint64, int>;
        std::priority_queue<Item, std::vector<Item>, std::greater<Item>> queue;
        for (int i = 0; i < n; ++i) {
            if (weights[i] > 0)
                queue.push({weights[i], i});
        }
        int next = n;
        while (queue.size() > 1) {
            const Item a = queue.top();
            queue.pop();
            const Item b = queue.top();
            queue.pop();
            parent[a.second] = next;
            parent[b.second] = next;
            queue.push({a.first + b.first, next++});
        }
        QList<int> lengths(n, 0);
        int longest = 0;
        for (int i = 0; i < n; ++i) {
            if (weights[i] == 0)
                continue;
            int depth = 0;
            for (int node = i; parent[node] >= 0; node = parent[node])
                ++depth;
            lengths[i] = depth;
            longest = std::max(longest, depth);
        }
        if (longest <= limit)
            return lengths;
        // Halving rounds up, so a used symbol never drops to 0. The weights approach 1, where the
        // tree is balanced; the limit must allow that depth, 9 for 511 used symbols.
        for (int &w : weights) {
            if (w > 0)
                w = (w + 1) / 2;
        }
    }
}

// Codes of one length are consecutive in symbol order, and shorter codes come first. Lengths 2, 1,
// 2 give the codes 10, 0, 11. Lengths must not exceed 16.
QList<quint32> HusEncoder::canonicalCodes(const QList<int> &lengths)
{
    int count[18] = {};
    for (int len : lengths)
        ++count[len];
    // Unused symbols must not take up code space.
    count[0] = 0;
    quint32 nextCode[18] = {};
    quint32 code = 0;
    for (int len = 1; len <= 16; ++len) {
        code = (code + quint32(count[len - 1])) << 1;
        nextCode[len] = code;
    }
    QList<quint32> codes(lengths.size(), 0);
    for (int i = 0; i < lengths.size(); ++i) {
        if (lengths[i] > 0)
            codes[i] = nextCode[lengths[i]]++;
    }
    return codes;
}

void HusEncoder::writeShortLengths(HusBitWriter &out, const QList<int> &lengths, int nbit, int special)
{
    const int n = lastUsed(lengths);
    out.putBits(nbit, quint32(n));
    int i = 0;
    while (i < n) {
        const int len = lengths[i++];
        // Lengths up to 6 fit in three bits. Longer ones are a run of ones closed by a zero: 7 is
        // 1110 and 8 is 11110.
        if (len <= 6)
            out.putBits(3, quint32(len));
        else
            out.putBits(len - 3, (1u << (len - 3)) - 2);
        // Once this many lengths are written, two bits tell how many zero lengths follow and are
        // skipped, even if none do. A special of -1 never matches.
        if (i == special) {
            int zeros = 0;
            while (zeros < 3 && i + zeros < n && lengths[i + zeros] == 0)
                ++zeros;
            out.putBits(2, quint32(zeros));
            i += zeros;
        }
    }
}

// Nonzero lengths become length + 2, and runs of zeros are shortened with symbols 0 to 2. Zeros
// after the last used symbol are left out, as the count written first implies them.
QList<HusEncoder::LengthSymbol> HusEncoder::lengthSymbols(const QList<int> &lengths)
{
    QList<LengthSymbol> out;
    const int n = lastUsed(lengths);
    int i = 0;
    while (i < n) {
        const int len = lengths[i++];
        if (len != 0) {
            out.append({len + 2, 0, 0});
            continue;
        }
        int run = 1;
        while (i < n && lengths[i] == 0) {
            ++i;
            ++run;
        }
        if (run <= 2) {
            for (int k = 0; k < run; ++k)
                out.append({0, 0, 0});
        } else if (run <= 18) {
            // Four extra bits cover runs of 3 to 18; a run of 10 sends 7.
            out.append({1, 4, run - 3});
        } else if (run == 19) {
            // 19 is too long for symbol 1 and too short for symbol 2, so it is sent as one zero
            // and a run of 18.
            out.append({0, 0, 0});
            out.append({1, 4, 15});
        } else {
            out.append({2, 9, run - 20});
        }
    }
    return out;
}

void HusEncoder::writeSymbolLengths(HusBitWriter &out, const QList<int> &lengths, const QList<int> &lengthCodeLengths)
{
    const QList<quint32> codes = canonicalCodes(lengthCodeLengths);
    out.putBits(9, quint32(lastUsed(lengths)));
    for (const LengthSymbol &ls : lengthSymbols(lengths)) {
        out.putBits(lengthCodeLengths[ls.symbol], codes[ls.symbol]);
        out.putBits(ls.extraBits, quint32(ls.extra));
    }
}

QByteArray HusEncoder::encode(const QList<Token> &tokens, int maxBlockSymbols)
{
    QList<Token> all = tokens;
    all.append({kEndSymbol, 0});
    HusBitWriter out;
    // maxBlockSymbols must be positive, or the loop would not advance, and no more than the 16-bit
    // count can hold.
    for (qsizetype first = 0; first < all.size(); first += maxBlockSymbols)
        writeBlock(out, all.mid(first, maxBlockSymbols));
    return out.finish();
}

QByteArray HusEncoder::expand(const QList<Token> &tokens)
{
    QByteArray out;
    for (const Token &token : tokens) {
        if (token.symbol < 256) {
            out.append(char(token.symbol));
            continue;
        }
        // The decoder's window is a 1024-byte ring, so far distances wrap.
        const qsizetype back = (token.distance % 1024) + 1;
        for (int k = 0; k < token.symbol - 253; ++k) {
            // Copying byte by byte lets a match overlap its own output: distance 0 repeats the
            // last byte. Positions before the start read as zero.
            const qsizetype from = out.size() - back;
            out.append(from >= 0 ? out.at(from) : char(0));
        }
    }
    return out;
}

// Greedy search that tries just the latest earlier place with the same three bytes, at most 1024
// back. Six equal bytes become one literal and a match of length 5 with distance 0.
QByteArray HusEncoder::compress(const QByteArray &data, int maxBlockSymbols)
{
    QList<Token> tokens;
    QHash<quint32, qsizetype> lastSeen;
    const auto key = [&](qsizetype i) {
        // Reads three bytes, so callers first check that i + 3 is within the data.
        return quint32(uchar(data[i])) | quint32(uchar(data[i + 1])) << 8 | quint32(uchar(data[i + 2])) << 16;
    };
    qsizetype i = 0;
    while (i < data.size()) {
        int bestLength = 0;
        qsizetype bestFrom = 0;
        if (i + 3 <= data.size()) {
            const auto found = lastSeen.constFind(key(i));
            if (found != lastSeen.constEnd() && i - found.value() <= 1024) {
                int length = 0;
                while (length < 256 && i + length < data.size() && data[found.value() + length] == data[i + length])
                    ++length;
                if (length >= 3) {
                    bestLength = length;
                    bestFrom = found.value();
                }
            }
        }
        const qsizetype step = bestLength > 0 ? bestLength : 1;
        if (bestLength > 0)
            tokens.append(match(bestLength, int(i - bestFrom - 1)));
        else
            tokens.append(literal(uchar(data[i])));
        // Positions inside a match are recorded too, so that later matches can start there.
        for (qsizetype k = i; k < i + step && k + 3 <= data.size(); ++k)
            lastSeen.insert(key(k), k);
        i += step;
    }
    return encode(tokens, maxBlockSymbols);
}
