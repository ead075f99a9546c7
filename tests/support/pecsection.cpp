/*
 * Writes the PEC section front to back through a ByteWriter, with fixed fields up to the stitch
 * stream, whose moves the static helpers encode.
 */
#include "tests/support/pecsection.h"

#include "tests/support/bytewriter.h"

QByteArray PecSection::bytes() const
{
    ByteWriter w;
    w.ascii("LA:").bytes(label.left(16)).fill(16 - int(qMin<qsizetype>(label.size(), 16)), ' ');
    w.bytes(QByteArray("\r") + QByteArray(11, ' ')).fill(3, 0xFF).u8(0xFF).u8(0x00).fill(12, 0x20);
    w.u8(int(colours.size()) - 1);
    for (int colour : colours)
        w.u8(colour);
    w.padTo(514, 0x20);
    w.fill(14, 0);
    w.bytes(stitches);
    return w;
}

QByteArray PecSection::pecFile() const
{
    return QByteArray("#PEC0001") + bytes();
}

QByteArray PecSection::longMove(int x, int y, int marks)
{
    ByteWriter w;
    // Twelve-bit two's complement, high bits first: x = -100 gives 8F 9C, or AF 9C with the trim
    // mark.
    w.u8(0x80 | marks | ((x >> 8) & 0x0F)).u8(x & 0xFF);
    w.u8(0x80 | ((y >> 8) & 0x0F)).u8(y & 0xFF);
    return w;
}

QByteArray PecSection::move(int x, int y, int marks)
{
    // Seven signed bits leave bit 7 clear, which tells this form from the long one: -3 becomes 7D.
    if (marks || x < -64 || x > 63 || y < -64 || y > 63)
        return longMove(x, y, marks);
    ByteWriter w;
    w.u8(x & 0x7F).u8(y & 0x7F);
    return w;
}
