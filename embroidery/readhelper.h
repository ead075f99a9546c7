#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstring>

namespace Embroidery {

// Cursor over a design file's bytes. Every read is checked against the end
// and throws IOException naming the operation, the offset and the file size.
class ReadHelper
{
public:
    void setData(const QByteArray &bytes);

    qint64 size() const { return m_end - m_start; }
    qint64 pos() const { return m_cur - m_start; }
    bool atEnd() const { return m_cur >= m_end; }

    void seek(int offset);
    void skip(int n);

    // The small reads run once or more per stitch: inline.
    int readInt8()
    {
        require(1, "readInt8");
        return *m_cur++;
    }
    int readInt16LE()
    {
        require(2, "readInt16LE");
        const int value = m_cur[0] | (m_cur[1] << 8);
        m_cur += 2;
        return value;
    }
    int readInt16BE()
    {
        require(2, "readInt16BE");
        const int value = (m_cur[0] << 8) | m_cur[1];
        m_cur += 2;
        return value;
    }
    int readInt24LE();
    int readInt24BE();
    int readInt32LE();
    int readInt32BE();
    QByteArray readData(int n);
    // The next n bytes without a copy (valid while this helper holds its data).
    QByteArrayView readView(int n)
    {
        require(n, "readData");
        const QByteArrayView bytes(m_cur, n);
        m_cur += n;
        return bytes;
    }
    // The bytes from the cursor to the end, without a copy (valid while this
    // helper holds its data); the cursor moves to the end.
    QByteArrayView readRest()
    {
        const QByteArrayView rest(m_cur, qMax<qsizetype>(0, m_end - m_cur));
        m_cur = qMax(m_cur, m_end);
        return rest;
    }
    // Reads up to maxLength bytes; a zero byte ends the text early and is
    // consumed. The rest of a fixed-size field is left for the caller to skip.
    QString readString(int maxLength);
    // Copies what is there of the next n bytes; -1 when nothing is left.
    qint64 readAvailable(char *buffer, int n)
    {
        if (n < 0 || m_cur >= m_end)
            return -1;
        const qint64 count = qMin<qint64>(n, m_end - m_cur);
        memcpy(buffer, m_cur, size_t(count));
        m_cur += count;
        return count;
    }

    static int toInt8(int v) { return int(qint8(quint8(v & 0xFF))); }
    static int toInt16(int v) { return int(qint16(quint16(v & 0xFFFF))); }
    static int toInt24(int v) { return (v & 0x800000) ? (v & 0xFFFFFF) - 0x1000000 : (v & 0xFFFFFF); }
    static int int16FromBytes(int high, int low) { return toInt16(((high & 0xFF) << 8) | (low & 0xFF)); }

private:
    [[noreturn]] void fail(const char *operation) const;
    // Throws unless n bytes remain from the cursor.
    void require(qint64 n, const char *operation) const
    {
        if (m_cur < m_start || m_cur > m_end || n < 0 || m_end - m_cur < n)
            fail(operation);
    }

    QByteArray m_data;
    const uchar *m_start = nullptr;
    const uchar *m_cur = nullptr;
    const uchar *m_end = nullptr;
};

} // namespace Embroidery
