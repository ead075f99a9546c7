/*
 * Encodes embroidery designs as file bytes for tests. A plan of stitches, jumps, trims and colour
 * changes is made once, then each format's encoder walks the same list and writes its own header,
 * colours and records, mostly through ByteWriter. The low-level builders for VP3, EMD, HUS and VIP
 * also take hand-made parts, whose counts, offsets or lengths a test can set apart from the data.
 * Formats differ in the sign of y, in relative or absolute positions and in whether a trim gets a
 * record at all, so their bytes agree in the design but not in the number of records.
 */
#include "tests/support/designsamples.h"

#include "tests/support/bytewriter.h"
#include "tests/support/husencoder.h"
#include "tests/support/pecsection.h"

#include <QColor>

#include <cmath>

namespace DesignSamples {

namespace {

// The length prefix counts bytes, not characters, as callers pass UTF-8. An empty text still
// writes its two zero length bytes.
void vp3Field(ByteWriter &w, const QByteArray &text)
{
    w.u16be(quint32(text.size())).bytes(text);
}

ByteWriter &u24be(ByteWriter &w, quint32 value)
{
    return w.u8(int(value >> 16)).u8(int(value >> 8)).u8(int(value));
}

// The 64 known bytes of the VIP colour key, kept apart from the reader's
// copy so that a slip in either shows up in the tests.
const QByteArray &vipKey()
{
    static const QByteArray key = QByteArray::fromHex(
        "2e82e46f38a9dcc67bb628acfdaa8a4e762ef0e4251b8a684e92b9b495f03eef"
        "f74024183931bbe153a81fb13a07fbcbe60081500e40e12c73500d91d60a5dd6");
    return key;
}

QByteArray husOrVip(const HusParts &parts, bool isVip)
{
    // A raw part that is not null goes in as it stands, even when empty; otherwise the plain bytes
    // are compressed. Each of the three streams is chosen on its own.
    const QByteArray commands = parts.rawCommands.isNull() ? HusEncoder::compress(parts.commands) : parts.rawCommands;
    const QByteArray xs = parts.rawXs.isNull() ? HusEncoder::compress(parts.xs) : parts.rawXs;
    const QByteArray ys = parts.rawYs.isNull() ? HusEncoder::compress(parts.ys) : parts.rawYs;

    ByteWriter colorList;
    if (isVip)
        colorList.u32le(0).bytes(scrambleVipColors(parts.colors));
    else
        for (int index : parts.colors)
            colorList.u16le(quint32(index));

    // The fixed header is 42 bytes: 12 for magic and counts, 8 for the extents, 12 for the
    // offsets, 8 of filler and 2 more. Three colours put the commands at 42 + 6 = 48 in HUS, and
    // at 42 + 4 + 12 = 58 in VIP, whose list starts with a 32-bit zero.
    const qint32 a = 42 + colorList.size();
    const qint32 x = a + qint32(commands.size());
    const qint32 y = x + qint32(xs.size());
    ByteWriter w;
    // Counts and offsets set in the parts replace the computed ones in the header only; the
    // streams stay where they are. The negative extents are kept as 16-bit two's complement, so
    // -100 is written as 0xFF9C.
    w.u32le(isVip ? 0x0190FC5D : 0x00C8AF5B)
        .i32le(parts.stitchCount.value_or(qint32(parts.commands.size())))
        .i32le(parts.colorCount.value_or(qint32(parts.colors.size())))
        .u16le(100).u16le(80).u16le(-100).u16le(-80)
        .i32le(parts.commandOffset.value_or(a))
        .i32le(parts.xOffset.value_or(x))
        .i32le(parts.yOffset.value_or(y))
        .fill(8)
        .u16le(0)
        .bytes(colorList)
        .bytes(commands)
        .bytes(xs)
        .bytes(ys);
    return w;
}

} // namespace

QByteArray vp3(qint32 centerX, qint32 centerY, const QList<Vp3Block> &blocks)
{
    ByteWriter w;
    w.ascii("%vsm%\0");
    // The text append ended at the NUL after 5 characters, so this adds the one zero that brings
    // the magic to 6 bytes.
    w.fill(6 - w.size());
    vp3Field(w, "Produced by test");
    w.fill(7);
    vp3Field(w, "");
    w.fill(32);
    w.i32be(centerX).i32be(centerY);
    w.fill(27);
    vp3Field(w, "design");
    w.fill(24);
    vp3Field(w, "");
    w.u16be(quint32(blocks.size()));
    for (const Vp3Block &block : blocks) {
        // The body is built apart because its length is written before it. That length leaves out
        // the 3 filler bytes and the length field itself, and lengthAdjust makes it differ from
        // the real size.
        ByteWriter body;
        body.i32be(block.x).i32be(block.y);
        body.u8(int(block.colors.size())).u8(0);
        for (QRgb color : block.colors) {
            u24be(body, color & 0xFFFFFF).u8(0).u16be(0);
        }
        body.u8(0).u8(0);
        vp3Field(body, block.catalogNumber.toUtf8());
        vp3Field(body, block.description.toUtf8());
        vp3Field(body, block.brand.toUtf8());
        body.fill(18).bytes(block.stitches);
        w.fill(3).i32be(body.size() + block.lengthAdjust).bytes(body);
    }
    return w;
}

QByteArray emd(const QByteArray &records)
{
    return ByteWriter().fill(48, 0x20).bytes(records);
}

// Each colour becomes red, green, blue and a zero byte. Every byte is then XORed with the key byte
// at its position and with the scrambled byte before it, so a reader must chain on the scrambled
// bytes, not the plain ones.
QByteArray scrambleVipColors(const QList<int> &colors)
{
    QByteArray plain;
    for (int color : colors)
        plain.append(char(color >> 16)).append(char(color >> 8)).append(char(color)).append('\0');
    QByteArray scrambled(plain.size(), '\0');
    char previous = 0;
    for (qsizetype i = 0; i < plain.size(); ++i) {
        // The 64 key bytes cover 16 colours; from the 17th on only the chaining with the previous
        // byte is left.
        const char key = i < vipKey().size() ? vipKey()[i] : char(0);
        scrambled[i] = char(plain[i] ^ key ^ previous);
        previous = scrambled[i];
    }
    return scrambled;
}

QByteArray hus(const HusParts &parts)
{
    return husOrVip(parts, false);
}

QByteArray vip(const HusParts &parts)
{
    return husOrVip(parts, true);
}

// ---- one design of every format ---------------------------------------------

namespace {

// The design every format encodes: colour blocks of satin-like stitches
// (wide swings with a small drift and some noise, as digitised fills look),
// each reached by a jump and ended by a trim.

constexpr int kBlocks = 3;

QList<Move> stitchPlan(int stitchCount)
{
    QList<Move> moves;
    // A fixed, nonzero seed gives the same plan on every run. Zero would stay zero through the
    // shifts and XORs below.
    quint32 noise = 2463534242u;
    const auto next = [&noise](int range) {
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        // The result lies in -range to range: for 2, the remainder of 5 is 0 to 4, less 2.
        return int(noise % quint32(2 * range + 1)) - range;
    };
    // The division rounds down and each block gets at least one stitch: a count of 10 gives 3
    // blocks of 3, and a count of 0 still gives 3 stitches.
    const int perBlock = qMax(1, stitchCount / kBlocks);
    for (int block = 0; block < kBlocks; ++block) {
        if (block > 0)
            moves.append(Move{Move::ColorChange});
        moves.append(Move{Move::Jump, 100, block % 2 ? -90 : 90});
        int width = 30;
        for (int i = 0; i < perBlock; ++i) {
            // The width wanders by up to 2 a stitch between 8 and 55. With the noise of 3, dx
            // stays within 58 either way and dy within 1 to 5, which fits a signed byte and stays
            // clear of the escape bytes 0x80 and 0x7F.
            width = qBound(8, width + next(2), 55);
            moves.append(Move{Move::Stitch, (i % 2 ? width : -width) + next(3), 3 + next(2)});
        }
        moves.append(Move{Move::Trim});
    }
    return moves;
}

// The two lists run in parallel, one entry for each thread: some formats store RGB, others a chart
// index, and PES version 6 writes both by the same position. Keep them the same length.
const QList<QRgb> kColors = {0xC0102A, 0x1B6E3C, 0x2A4FD0};
const QList<int> kChartIndices = {5, 12, 20};

QByteArray pecStitches(const QList<Move> &moves)
{
    QByteArray out;
    for (const Move &m : moves) {
        switch (m.kind) {
        case Move::Stitch: out += PecSection::move(m.dx, m.dy); break;
        case Move::Jump: out += PecSection::move(m.dx, m.dy, 0x10); break;
        // A trim is a move of zero length marked 0x20, while a jump keeps its distance and is
        // marked 0x10.
        case Move::Trim: out += PecSection::move(0, 0, 0x20); break;
        case Move::ColorChange: out += PecSection::colourChange(); break;
        }
    }
    return out + PecSection::end();
}

PecSection pecSection(const QList<Move> &moves)
{
    PecSection section;
    section.label = "SEED";
    section.colours = {kChartIndices.begin(), kChartIndices.end()};
    section.stitches = pecStitches(moves);
    return section;
}

void pesString(ByteWriter &w, const QByteArray &text)
{
    // The length has one byte, so a text may have at most 255 bytes.
    w.u8(int(text.size())).bytes(text);
}

QByteArray pesVersion6(const QList<Move> &moves)
{
    ByteWriter w;
    w.ascii("#PES0060").u32le(0).fill(4);
    for (const char *text : {"Seed", "Flowers", "Hemloom", "rose", "a seed design"})
        pesString(w, text);
    w.fill(36);
    pesString(w, "seed.png");
    w.fill(24).u16le(0).u16le(0).u16le(0).u16le(quint32(kColors.size()));
    for (int i = 0; i < kColors.size(); ++i) {
        pesString(w, QByteArray::number(kChartIndices[i]));
        w.u8(qRed(kColors[i])).u8(qGreen(kColors[i])).u8(qBlue(kColors[i])).fill(5);
        pesString(w, "Thread");
        pesString(w, "Brother");
        pesString(w, "Embroidery");
    }
    const int pecOffset = w.size();
    // Bytes 8 to 11, right after the 8-character magic, were written as zero; the position of the
    // PEC section is known only once the strings and threads before it are written.
    w.patchU32le(8, quint32(pecOffset));
    return w.bytes(pecSection(moves).bytes());
}

// Balanced ternary: x and y as digits -1, 0, 1 of 1, 3, 9, 27 and 81.
QByteArray dstRecord(int dx, int dy, int kind)
{
    static const int xBits[5][2] = {{0, 0}, {1, 0}, {0, 2}, {1, 2}, {2, 2}}; // byte, bit of +1
    static const int yBits[5][2] = {{0, 6}, {1, 6}, {0, 4}, {1, 4}, {2, 4}};
    // The kind shares the third byte with the digits for 81, which are ORed into it.
    quint8 b[3] = {0, 0, quint8(kind)};
    const auto put = [&b](int value, const int bits[5][2]) {
        for (int digit = 0; digit < 5; ++digit) {
            // C++ gives a negative remainder for a negative value; this brings it to 0, 1 or 2,
            // and 2 then becomes the digit -1 with a carry. So 100 gives 1, 0, -1, 1, 1, which is
            // 1 - 9 + 27 + 81. Five digits reach 121 either way; what is left beyond that is
            // dropped.
            int d = ((value % 3) + 3) % 3;
            if (d == 2)
                d = -1;
            value = (value - d) / 3;
            // The bit for -1 is the one just above the bit for +1.
            if (d != 0)
                b[bits[digit][0]] |= quint8(1 << (bits[digit][1] + (d < 0 ? 1 : 0)));
        }
    };
    put(dx, xBits);
    put(dy, yBits);
    return QByteArray(reinterpret_cast<const char *>(b), 3);
}

QByteArray dst(const QList<Move> &moves)
{
    ByteWriter w;
    w.ascii("LA:SEED DST\rST:0\rCO:2\rAU:Hemloom\r");
    for (int i = 0; i < kColors.size(); ++i)
        w.bytes(QStringLiteral("TC:%1,Thread %2,%3\r").arg(QColor(kColors[i]).name()).arg(i).arg(1000 + i).toLatin1());
    // The records start at byte 512, whatever the length of the header text.
    w.padTo(512, 0x20);
    for (const Move &m : moves) {
        switch (m.kind) {
        case Move::Stitch: w.bytes(dstRecord(m.dx, m.dy, 0x03)); break;
        case Move::Jump: w.bytes(dstRecord(m.dx, m.dy, 0x83)); break;
        case Move::Trim: break;
        case Move::ColorChange: w.bytes(dstRecord(0, 0, 0xC3)); break;
        }
    }
    return w.bytes(dstRecord(0, 0, 0xF3));
}

// The byte-pair formats: a stitch is x and y with y turned over; controls
// start with an escape byte.
struct PairCodes
{
    QByteArray colorChange;
    QByteArray jump; // followed by x and -y
    QByteArray trim;
    QByteArray end;
};

// Deltas are cut to one byte, so they must lie in -128 to 127, and a stitch's x must not equal the
// format's escape byte. An empty code writes nothing, which is how a format leaves out trims or an
// end mark.
QByteArray pairRecords(const QList<Move> &moves, const PairCodes &codes)
{
    ByteWriter w;
    for (const Move &m : moves) {
        switch (m.kind) {
        case Move::Stitch: w.i8(m.dx).i8(-m.dy); break;
        case Move::Jump: w.bytes(codes.jump).i8(m.dx).i8(-m.dy); break;
        case Move::Trim: w.bytes(codes.trim); break;
        case Move::ColorChange: w.bytes(codes.colorChange); break;
        }
    }
    return w.bytes(codes.end);
}

QByteArray xxx(const QList<Move> &moves)
{
    ByteWriter w;
    w.padTo(0x27).u16le(quint32(kColors.size())).padTo(0x100);
    // The explicit lengths keep the zero bytes, at which a plain C string would end.
    w.bytes(pairRecords(moves, {QByteArray("\x7F\x08\0\0", 4), QByteArray("\x7F\x01", 2),
                                 QByteArray("\x7F\x03\0\0", 4), QByteArray("\x7F\x7F\0\0", 4)}));
    // The field in the last four header bytes gets the position just after the end code, so it
    // must be patched before the filler and colours are appended.
    w.patchU32le(0xFC, quint32(w.size()));
    w.fill(6);
    for (QRgb color : kColors)
        w.u32be(color & 0xFFFFFF);
    return w;
}

QByteArray exp(const QList<Move> &moves)
{
    return pairRecords(moves, {QByteArray("\x80\x01\0\0", 4), QByteArray("\x80\x04", 2),
                               QByteArray("\x80\x80\0\0", 4), QByteArray()});
}

QByteArray sew(const QList<Move> &moves)
{
    ByteWriter w;
    w.u16le(quint32(kChartIndices.size()));
    for (int index : kChartIndices)
        w.u16le(quint32(index));
    // The stitches start at this fixed position; the gap after the colour indices is zeros.
    w.padTo(0x1D78);
    return w.bytes(pairRecords(moves, {QByteArray("\x80\x01\0\0", 4), QByteArray("\x80\x02", 2),
                                       QByteArray(), QByteArray("\x80\x08\0\0", 4)}));
}

QByteArray jef(const QList<Move> &moves)
{
    ByteWriter w;
    // The first field is where the stitches start: 4 + 20 + 4 + 88 = 116 bytes, then 4 for each
    // colour, so 128 for three.
    w.u32le(quint32(116 + 4 * kChartIndices.size())).fill(20).i32le(qint32(kChartIndices.size())).fill(88);
    for (int index : kChartIndices)
        w.i32le(index);
    // The trim code has the same bytes as a jump by 0, 0.
    return w.bytes(pairRecords(moves, {QByteArray("\x80\x01\0\0", 4), QByteArray("\x80\x02", 2),
                                       QByteArray("\x80\x02\0\0", 4), QByteArray("\x80\x10\0\0", 4)}));
}

QByteArray emdDesign(const QList<Move> &moves)
{
    return emd(pairRecords(moves, {QByteArray("\x80\x2A", 2), QByteArray("\x80\x80", 2),
                                   QByteArray("\x80\xAD", 2), QByteArray("\x80\xFD", 2)}));
}

HusParts husParts(const QList<Move> &moves, const QList<int> &colors)
{
    HusParts parts;
    parts.colors = colors;
    for (const Move &m : moves) {
        // Indexed by the kind's value, so the order of these codes must follow the order of the
        // kinds in Move.
        static const char commands[] = {char(0x80), char(0x81), char(0x88), char(0x84)};
        parts.commands.append(commands[m.kind]);
        parts.xs.append(char(m.dx));
        parts.ys.append(char(-m.dy));
    }
    // The end command gets zero deltas to keep the three streams equally long. It counts in the
    // default stitch count, which is therefore one more than the number of moves.
    parts.commands.append(char(0x90));
    parts.xs.append('\0');
    parts.ys.append('\0');
    return parts;
}

QByteArray vp3Design(const QList<Move> &moves)
{
    QList<Vp3Block> blocks;
    Vp3Block block;
    // Closes the current block and starts an empty one. Colour and position come from the number
    // of blocks closed before: x is 1000, 3000, 5000, and a fourth block would take the first
    // colour again.
    const auto finish = [&] {
        block.colors = {kColors[blocks.size() % kColors.size()]};
        block.x = 1000 + 2000 * int(blocks.size());
        block.y = -1500;
        blocks.append(block);
        block = Vp3Block();
    };
    for (const Move &m : moves) {
        ByteWriter w;
        switch (m.kind) {
        case Move::Stitch: w.i8(m.dx).i8(m.dy); break;
        case Move::Jump: w.u8(0x80).u8(0x01).i16be(m.dx).i16be(m.dy).u8(0x80).u8(0x02); break;
        case Move::Trim: w.u8(0x80).u8(0x03); break;
        case Move::ColorChange: finish(); break;
        }
        // After a colour change the writer is empty, so nothing is added to the new block.
        block.stitches += w.data();
    }
    finish();
    return vp3(2500, -1000, blocks);
}

// Absolute positions in 1/6 mm.
QByteArray pcs(const QList<Move> &moves)
{
    ByteWriter w;
    w.u8(0x32).u8(0x02).u16le(quint32(kColors.size()));
    for (QRgb color : kColors)
        w.u8(qRed(color)).u8(qGreen(color)).u8(qBlue(color)).u8(0);
    // Trims are taken out first because the record count is written ahead of the records.
    QList<Move> kept;
    for (const Move &m : moves) {
        if (m.kind != Move::Trim)
            kept.append(m);
    }
    w.u16le(quint32(kept.size()));
    int x = 0, y = 0;
    for (const Move &m : kept) {
        x += m.dx;
        y += m.dy;
        const int flags = m.kind == Move::ColorChange ? 0x01 : m.kind == Move::Jump ? 0x04 : 0x00;
        // The running sum is scaled, not each delta, so rounding errors do not add up. A first
        // jump of 100, 90 is stored as 60 and -54, the latter as the 24-bit two's complement
        // 0xFFFFCA.
        w.u8(0).u24le(quint32(std::lround(x * 0.6))).u8(0).u24le(quint32(std::lround(-y * 0.6))).u8(flags);
    }
    return w;
}

QByteArray shv(const QList<Move> &moves)
{
    // Records and the units each block uses; a colour change starts the next block.
    QList<QByteArray> blockRecords(1);
    // A unit is two bytes: a stitch takes one, and a jump, with its two codes and two 16-bit
    // deltas, takes 8 bytes or four units. Both lists must grow together, as the block table is
    // written from the units and the data from the records.
    QList<int> blockUnits(1, 0);
    for (const Move &m : moves) {
        ByteWriter w;
        switch (m.kind) {
        case Move::Stitch:
            w.i8(m.dx).i8(m.dy);
            blockUnits.last() += 1;
            break;
        case Move::Jump:
            w.u8(0x80).u8(0x01).i16be(m.dx).i16be(m.dy).u8(0x80).u8(0x02);
            blockUnits.last() += 4;
            break;
        case Move::Trim: break;
        case Move::ColorChange:
            blockRecords.append(QByteArray());
            blockUnits.append(0);
            break;
        }
        blockRecords.last() += w.data();
    }
    ByteWriter w;
    w.fill(86).u8(4).ascii("SEED").u8(4).u8(4).fill(4 * 2 + 4).u8(int(blockUnits.size())).fill(18);
    for (int i = 0; i < blockUnits.size(); ++i) {
        w.i32be(blockUnits[i]).u8(kChartIndices[i % kChartIndices.size()]);
        // The last table entry has a shorter tail, 7 bytes instead of 9, and the stitch records
        // follow it directly.
        w.fill(i + 1 < blockUnits.size() ? 9 : 7);
    }
    for (const QByteArray &records : blockRecords)
        w.bytes(records);
    return w;
}

} // namespace

QList<Sample> allFormats(int stitchCount)
{
    return formatsOf(stitchPlan(stitchCount));
}

QList<Sample> formatsOf(const QList<Move> &moves)
{
    // VIP stores the colours themselves, where HUS stores chart indices, so it gets the RGB values
    // as plain integers.
    QList<int> rgb;
    for (QRgb color : kColors)
        rgb.append(int(color & 0xFFFFFF));
    PecSection pes1 = pecSection(moves);
    // PES appears twice, and the order matters to sampleOf, which returns the first match: version
    // 1. Its offset of 12 is the 8-character magic plus the 4 bytes of the offset itself.
    return {
        {QStringLiteral("pes"), QByteArray("#PES0001") + ByteWriter().u32le(12).data() + pes1.bytes()},
        {QStringLiteral("pes"), pesVersion6(moves)},
        {QStringLiteral("pec"), pecSection(moves).pecFile()},
        {QStringLiteral("dst"), dst(moves)},
        {QStringLiteral("xxx"), xxx(moves)},
        {QStringLiteral("exp"), exp(moves)},
        {QStringLiteral("sew"), sew(moves)},
        {QStringLiteral("jef"), jef(moves)},
        {QStringLiteral("hus"), hus(husParts(moves, kChartIndices))},
        {QStringLiteral("vp3"), vp3Design(moves)},
        {QStringLiteral("vip"), vip(husParts(moves, rgb))},
        {QStringLiteral("pcs"), pcs(moves)},
        {QStringLiteral("shv"), shv(moves)},
        {QStringLiteral("emd"), emdDesign(moves)},
    };
}

// Encodes every format and picks one by its exact lower-case suffix. An unknown suffix ends the
// program through qFatal, so no empty sample is returned.
QByteArray sampleOf(const QString &suffix, int stitchCount)
{
    for (const Sample &sample : allFormats(stitchCount))
        if (sample.suffix == suffix)
            return sample.bytes;
    qFatal("no sample design for %s", qPrintable(suffix));
}

} // namespace DesignSamples
