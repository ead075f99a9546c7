#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>

// The records whose file a request for their design could not open, while
// their failure stands: by path key, the design's digest, and by digest, its
// path keys. Every preview result asks for the records of its digest, and a
// library can hold tens of thousands of records whose folder is away: the
// index by digest keeps that ask independent of how many there are. Not
// thread-safe; the request queue holds its lock around every call.
class UnopenedRecords
{
public:
    // Files the path key under the digest, in place of any digest it had.
    void insert(const QByteArray &pathKey, const QByteArray &digest);
    // Forgets the path key; nothing when it is not filed.
    void remove(const QByteArray &pathKey);
    // Forgets and returns the path keys filed under the digest.
    QList<QByteArray> takeDigest(const QByteArray &digest);
    void clear();

    bool contains(const QByteArray &pathKey) const { return m_digestOfPath.contains(pathKey); }
    qsizetype size() const { return m_digestOfPath.size(); }

private:
    QHash<QByteArray, QByteArray> m_digestOfPath;
    QHash<QByteArray, QSet<QByteArray>> m_pathsOfDigest;
};
