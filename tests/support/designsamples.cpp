#include "tests/support/designsamples.h"

#include "tests/support/bytewriter.h"
#include "tests/support/husencoder.h"

namespace DesignSamples {

namespace {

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
    const QByteArray commands = parts.rawCommands.isNull() ? HusEncoder::compress(parts.commands) : parts.rawCommands;
    const QByteArray xs = parts.rawXs.isNull() ? HusEncoder::compress(parts.xs) : parts.rawXs;
    const QByteArray ys = parts.rawYs.isNull() ? HusEncoder::compress(parts.ys) : parts.rawYs;

    ByteWriter colorList;
    if (isVip)
        colorList.u32le(0).bytes(scrambleVipColors(parts.colors));
    else
        for (int index : parts.colors)
            colorList.u16le(quint32(index));

    const qint32 a = 42 + colorList.size();
    const qint32 x = a + qint32(commands.size());
    const qint32 y = x + qint32(xs.size());
    ByteWriter w;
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

QByteArray scrambleVipColors(const QList<int> &colors)
{
    QByteArray plain;
    for (int color : colors)
        plain.append(char(color >> 16)).append(char(color >> 8)).append(char(color)).append('\0');
    QByteArray scrambled(plain.size(), '\0');
    char previous = 0;
    for (qsizetype i = 0; i < plain.size(); ++i) {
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

} // namespace DesignSamples
