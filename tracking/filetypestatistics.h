#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

// File-name suffixes met by one library scan: picks out the design files of a
// walk and counts the embroidery-related types and the frequent unfamiliar
// ones for the usage statistics. One per scan engine, used on one thread.
class FileTypeStatistics
{
public:
    FileTypeStatistics();

    // Starts a new walk: the suffixes of the patterns ("*.pes" gives "pes")
    // join the design suffixes, the counts and the design-file list are
    // emptied and the scan timer starts again.
    void setDesignExtensions(const QStringList &patterns);
    // Classifies every path by its suffix; touches no file.
    void addFiles(const QStringList &paths);
    // The design files since the last reset, in the order they were added.
    QStringList designFiles() const { return m_foundDesignFiles; }

    // Reports the library's size, the scan time and the counted types.
    void submit(int numFolders, int numFiles) const;

private:
    // The lower-case text after the last dot of the file name; empty when the
    // name has no dot or its only dot comes first. Both "/" and "\" separate.
    static QString suffixOf(const QString &path);
    void submitUnlistedTypes() const;

    QHash<QString, int> m_typeCounts;
    QHash<QString, int> m_unlistedTypeCounts;
    QSet<QString> m_commonTypes;
    QSet<QString> m_designExtensions;
    QStringList m_foundDesignFiles;
    QElapsedTimer m_syncTimer;
};
