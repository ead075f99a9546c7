#pragma once

#include <QByteArray>
#include <QString>

#include <initializer_list>

// Builds design-file bytes in tests, field by field, from a format's layout.
class ByteWriter
{
public:
    ByteWriter &u8(int value);
    ByteWriter &i8(int value) { return u8(value & 0xFF); }
    ByteWriter &u16le(quint32 value);
    ByteWriter &u16be(quint32 value);
    ByteWriter &i16le(int value) { return u16le(quint32(value) & 0xFFFF); }
    ByteWriter &i16be(int value) { return u16be(quint32(value) & 0xFFFF); }
    ByteWriter &u24le(quint32 value);
    ByteWriter &u32le(quint32 value);
    ByteWriter &u32be(quint32 value);
    ByteWriter &i32le(qint32 value) { return u32le(quint32(value)); }
    ByteWriter &i32be(qint32 value) { return u32be(quint32(value)); }
    ByteWriter &f32le(float value);
    ByteWriter &bytes(std::initializer_list<int> values);
    ByteWriter &bytes(const QByteArray &data);
    ByteWriter &ascii(const char *text);
    ByteWriter &fill(int count, int value = 0);
    // Pads with the given byte until the data is `size` bytes long.
    ByteWriter &padTo(int size, int value = 0);
    // Overwrites bytes at an earlier position (for offsets known only later).
    ByteWriter &patchU32le(int position, quint32 value);
    ByteWriter &patchU16le(int position, quint32 value);
    ByteWriter &patchU24le(int position, quint32 value);

    int size() const { return int(m_data.size()); }
    const QByteArray &data() const { return m_data; }
    operator QByteArray() const { return m_data; }

private:
    QByteArray m_data;
};
