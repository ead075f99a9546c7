/*
 * Moves a cursor through bytes held in memory and assembles integers, byte blocks and text from
 * them. Reads check the remaining length before the cursor advances, and a shortfall ends in fail,
 * which throws with the current offset. The multi-byte reads differ only in byte order and width.
 */
#include "embroidery/readhelper.h"

#include "embroidery/ioexception.h"

namespace Embroidery {

void ReadHelper::setData(const QByteArray &bytes)
{
    m_data = bytes;
    // The pointers lead into m_data, which keeps the bytes alive, so they must be set again
    // whenever it changes.
    m_start = reinterpret_cast<const uchar *>(m_data.constData());
    m_cur = m_start;
    m_end = m_start + m_data.size();
}

void ReadHelper::fail(const char *operation) const
{
    throw IOException(QStringLiteral("Unexpected end of file: %1 at offset 0x%2 (file size 0x%3)")
                          .arg(QLatin1String(operation))
                          .arg(pos(), 0, 16)
                          .arg(size(), 0, 16));
}

void ReadHelper::seek(int offset)
{
    // An offset equal to the size is allowed and puts the cursor at the end.
    if (offset < 0 || offset > size())
        fail("seek");
    m_cur = m_start + offset;
}

void ReadHelper::skip(int n)
{
    require(n, "skip");
    m_cur += n;
}

int ReadHelper::readInt24LE()
{
    require(3, "readInt24LE");
    // The result is never negative: FF FF FF gives 16777215. Callers wanting a signed value pass
    // it through toInt24, which gives -1.
    const int value = m_cur[0] | (m_cur[1] << 8) | (m_cur[2] << 16);
    m_cur += 3;
    return value;
}

int ReadHelper::readInt24BE()
{
    require(3, "readInt24BE");
    const int value = (m_cur[0] << 16) | (m_cur[1] << 8) | m_cur[2];
    m_cur += 3;
    return value;
}

int ReadHelper::readInt32LE()
{
    require(4, "readInt32LE");
    // Unsigned shifts keep a top byte of 0x80 or more out of the sign bit until the final
    // conversion.
    const quint32 value = quint32(m_cur[0]) | (quint32(m_cur[1]) << 8) | (quint32(m_cur[2]) << 16)
                          | (quint32(m_cur[3]) << 24);
    m_cur += 4;
    return int(value);
}

int ReadHelper::readInt32BE()
{
    require(4, "readInt32BE");
    const quint32 value = (quint32(m_cur[0]) << 24) | (quint32(m_cur[1]) << 16) | (quint32(m_cur[2]) << 8)
                          | quint32(m_cur[3]);
    m_cur += 4;
    return int(value);
}

QByteArray ReadHelper::readData(int n)
{
    require(n, "readData");
    QByteArray bytes(reinterpret_cast<const char *>(m_cur), n);
    m_cur += n;
    return bytes;
}

QString ReadHelper::readString(int maxLength)
{
    // A length of zero or less reads nothing and does not throw, unlike skip and readData.
    if (maxLength <= 0)
        return QString();
    const uchar *first = m_cur;
    for (int i = 0; i < maxLength; ++i) {
        if (m_cur < m_start || m_cur >= m_end) {
            // Text that runs out before a zero byte or maxLength leaves the cursor at the end, so
            // the error reports the file size as its offset.
            m_cur = m_end;
            fail("readString");
        }
        if (*m_cur == 0) {
            const QString text = QString::fromUtf8(reinterpret_cast<const char *>(first), m_cur - first);
            ++m_cur;
            return text;
        }
        ++m_cur;
    }
    return QString::fromUtf8(reinterpret_cast<const char *>(first), m_cur - first);
}

} // namespace Embroidery
