#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

// Reads one entry of a backup archive (ZIP, stored or deflated). A backup may
// come from anywhere: the sizes in the archive's directory are checked against
// the archive and a limit before anything is allocated, and inflating stops at
// the declared size, so a small archive cannot make the program hold more
// than the limit.
class BackupArchiveReader
{
public:
    // Larger than any real library file by far.
    static constexpr qint64 DefaultEntrySizeLimit = 256 * 1024 * 1024;

    enum class Status {
        Read, // data() holds the entry (possibly empty)
        Missing, // no such entry, or no archive directory at all
        Invalid, // the entry is there but too large, lies about its sizes or is damaged
    };

    // The device must stay open and seekable while the reader is used.
    explicit BackupArchiveReader(QIODevice &archive, qint64 entrySizeLimit = DefaultEntrySizeLimit);

    Status read(const QString &entryName);
    const QByteArray &data() const { return m_data; }

private:
    struct Entry
    {
        quint16 flags = 0;
        quint16 method = 0;
        quint32 crc = 0;
        quint32 compressedSize = 0;
        quint32 size = 0;
        quint32 localHeaderOffset = 0;
    };

    bool findDirectory();
    bool findEntry(const QByteArray &name, Entry &entry);
    Status readEntry(const Entry &entry);
    QByteArray readAt(qint64 offset, qint64 size);

    QIODevice &m_archive;
    qint64 m_entrySizeLimit;
    qint64 m_archiveSize = 0;
    qint64 m_directoryOffset = -1;
    qint64 m_directorySize = 0;
    QByteArray m_data;
};
