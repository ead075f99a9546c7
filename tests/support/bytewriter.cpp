/*
 * Appends numbers, text and raw bytes to one growing array, returning the writer so that calls
 * chain. The wider integer writers break a value down to u8, so the order of those calls sets the
 * byte order, whatever the host's is. The patch calls overwrite in place and need their bytes
 * written before.
 */
#include "tests/support/bytewriter.h"

#include <cstring>

ByteWriter &ByteWriter::u8(int value)
{
    m_data.append(char(value & 0xFF));
    return *this;
}

ByteWriter &ByteWriter::u16le(quint32 value)
{
    return u8(value).u8(value >> 8);
}

ByteWriter &ByteWriter::u16be(quint32 value)
{
    return u8(value >> 8).u8(value);
}

ByteWriter &ByteWriter::u24le(quint32 value)
{
    return u8(value).u8(value >> 8).u8(value >> 16);
}

ByteWriter &ByteWriter::u32le(quint32 value)
{
    return u16le(value & 0xFFFF).u16le(value >> 16);
}

ByteWriter &ByteWriter::u32be(quint32 value)
{
    return u16be(value >> 16).u16be(value & 0xFFFF);
}

ByteWriter &ByteWriter::f32le(float value)
{
    // Copies the float's bits unchanged into an integer, so that the integer writers can order its
    // bytes.
    quint32 bits;
    std::memcpy(&bits, &value, sizeof bits);
    return u32le(bits);
}

ByteWriter &ByteWriter::bytes(std::initializer_list<int> values)
{
    for (int v : values)
        u8(v);
    return *this;
}

ByteWriter &ByteWriter::bytes(const QByteArray &data)
{
    m_data.append(data);
    return *this;
}

ByteWriter &ByteWriter::ascii(const char *text)
{
    // Appending a C string stops at the first NUL, so zeros in the text need fill or bytes.
    m_data.append(text);
    return *this;
}

ByteWriter &ByteWriter::fill(int count, int value)
{
    m_data.append(QByteArray(count, char(value)));
    return *this;
}

ByteWriter &ByteWriter::padTo(int size, int value)
{
    // Data already longer than the size is left whole.
    if (m_data.size() < size)
        fill(size - int(m_data.size()), value);
    return *this;
}

ByteWriter &ByteWriter::patchU32le(int position, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        m_data[position + i] = char((value >> (8 * i)) & 0xFF);
    return *this;
}

ByteWriter &ByteWriter::patchU16le(int position, quint32 value)
{
    m_data[position] = char(value & 0xFF);
    m_data[position + 1] = char((value >> 8) & 0xFF);
    return *this;
}

ByteWriter &ByteWriter::patchU24le(int position, quint32 value)
{
    for (int i = 0; i < 3; ++i)
        m_data[position + i] = char((value >> (8 * i)) & 0xFF);
    return *this;
}
