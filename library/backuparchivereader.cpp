#include "library/backuparchivereader.h"

#include <QIODevice>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>

namespace {

constexpr quint32 EndOfDirectorySignature = 0x06054b50;
constexpr quint32 DirectoryEntrySignature = 0x02014b50;
constexpr quint32 LocalHeaderSignature = 0x04034b50;
constexpr int EndOfDirectorySize = 22;
constexpr int DirectoryEntrySize = 46;
constexpr int LocalHeaderSize = 30;
constexpr int LongestComment = 0xFFFF;

constexpr quint16 EncryptedFlag = 0x1;
constexpr quint16 Stored = 0;
constexpr quint16 Deflated = 8;

quint16 u16At(const QByteArray &bytes, qsizetype offset)
{
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

quint32 u32At(const QByteArray &bytes, qsizetype offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

// Deflate stores incompressible data with a few bytes per 64 KiB block: more
// compressed bytes than that cannot belong to an entry of the declared size.
qint64 largestCompressedSize(qint64 size)
{
    return size + size / 1024 + 1024;
}

// Inflates a raw deflate stream into exactly `size` bytes; empty when the
// stream is damaged or gives more or fewer bytes.
bool inflateExactly(const QByteArray &compressed, qint64 size, QByteArray &data)
{
    // One byte more than declared shows a stream that goes on.
    data = QByteArray(size + 1, Qt::Uninitialized);
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return false;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(compressed.constData()));
    stream.avail_in = uInt(compressed.size());
    stream.next_out = reinterpret_cast<Bytef *>(data.data());
    stream.avail_out = uInt(data.size());
    const int result = inflate(&stream, Z_FINISH);
    const qint64 produced = qint64(stream.total_out);
    inflateEnd(&stream);
    if (result != Z_STREAM_END || produced != size)
        return false;
    data.truncate(size);
    return true;
}

} // namespace

BackupArchiveReader::BackupArchiveReader(QIODevice &archive, qint64 entrySizeLimit)
    : m_archive(archive)
    , m_entrySizeLimit(entrySizeLimit)
{
}

BackupArchiveReader::Status BackupArchiveReader::read(const QString &entryName)
{
    m_data.clear();
    if (m_directoryOffset < 0 && !findDirectory())
        return Status::Missing;
    Entry entry;
    if (!findEntry(entryName.toUtf8(), entry))
        return Status::Missing;
    return readEntry(entry);
}

QByteArray BackupArchiveReader::readAt(qint64 offset, qint64 size)
{
    if (!m_archive.seek(offset))
        return QByteArray();
    return m_archive.read(size);
}

// The end record sits in the last bytes, before a comment of up to 64 KiB.
bool BackupArchiveReader::findDirectory()
{
    m_archiveSize = m_archive.size();
    if (m_archiveSize < EndOfDirectorySize)
        return false;
    const qint64 tailStart = std::max<qint64>(0, m_archiveSize - EndOfDirectorySize - LongestComment);
    const QByteArray tail = readAt(tailStart, m_archiveSize - tailStart);
    for (qsizetype at = tail.size() - EndOfDirectorySize; at >= 0; --at) {
        if (u32At(tail, at) != EndOfDirectorySignature)
            continue;
        const qint64 size = u32At(tail, at + 12);
        const qint64 offset = u32At(tail, at + 16);
        if (offset + size > tailStart + at)
            continue;
        m_directoryOffset = offset;
        m_directorySize = size;
        return true;
    }
    return false;
}

// Walked one record at a time: a directory that claims gigabytes costs no
// more than the records that are there.
bool BackupArchiveReader::findEntry(const QByteArray &name, Entry &entry)
{
    const qint64 end = m_directoryOffset + m_directorySize;
    for (qint64 at = m_directoryOffset; at + DirectoryEntrySize <= end;) {
        const QByteArray record = readAt(at, DirectoryEntrySize);
        if (record.size() != DirectoryEntrySize || u32At(record, 0) != DirectoryEntrySignature)
            return false;
        const qint64 nameSize = u16At(record, 28);
        const qint64 next = at + DirectoryEntrySize + nameSize + u16At(record, 30) + u16At(record, 32);
        if (next > end)
            return false;
        if (nameSize == name.size() && readAt(at + DirectoryEntrySize, nameSize) == name) {
            entry.flags = u16At(record, 8);
            entry.method = u16At(record, 10);
            entry.crc = u32At(record, 16);
            entry.compressedSize = u32At(record, 20);
            entry.size = u32At(record, 24);
            entry.localHeaderOffset = u32At(record, 42);
            return true;
        }
        at = next;
    }
    return false;
}

// The directory's sizes count; they are checked before anything of their
// size is allocated.
BackupArchiveReader::Status BackupArchiveReader::readEntry(const Entry &entry)
{
    if ((entry.flags & EncryptedFlag) || entry.size > m_entrySizeLimit
        || entry.compressedSize > largestCompressedSize(entry.size))
        return Status::Invalid;
    const QByteArray local = readAt(entry.localHeaderOffset, LocalHeaderSize);
    if (local.size() != LocalHeaderSize || u32At(local, 0) != LocalHeaderSignature)
        return Status::Invalid;
    const qint64 dataOffset = qint64(entry.localHeaderOffset) + LocalHeaderSize + u16At(local, 26) + u16At(local, 28);
    if (dataOffset + entry.compressedSize > m_archiveSize)
        return Status::Invalid;
    const QByteArray stored = readAt(dataOffset, entry.compressedSize);
    if (stored.size() != qsizetype(entry.compressedSize))
        return Status::Invalid;

    QByteArray data;
    if (entry.method == Stored) {
        if (entry.compressedSize != entry.size)
            return Status::Invalid;
        data = stored;
    } else if (entry.method != Deflated || !inflateExactly(stored, entry.size, data)) {
        return Status::Invalid;
    }
    if (crc32(0, reinterpret_cast<const Bytef *>(data.constData()), uInt(data.size())) != entry.crc)
        return Status::Invalid;
    m_data = data;
    return Status::Read;
}
