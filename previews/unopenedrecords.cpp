/*
 * Keeps two hashes in step: a path key filed in the one stands in its digest's set in the other,
 * and a set that runs empty is dropped.
 */
#include "previews/unopenedrecords.h"

void UnopenedRecords::insert(const QByteArray &pathKey, const QByteArray &digest)
{
    // Without this, a key moved to another digest would still be returned for its old one.
    remove(pathKey);
    m_digestOfPath.insert(pathKey, digest);
    m_pathsOfDigest[digest].insert(pathKey);
}

void UnopenedRecords::remove(const QByteArray &pathKey)
{
    const auto filed = m_digestOfPath.constFind(pathKey);
    if (filed == m_digestOfPath.cend())
        return;
    const auto paths = m_pathsOfDigest.find(*filed);
    if (paths != m_pathsOfDigest.end()) {
        paths->remove(pathKey);
        if (paths->isEmpty())
            m_pathsOfDigest.erase(paths);
    }
    // Erased last, because the lookup above reads the digest through this iterator.
    m_digestOfPath.erase(filed);
}

QList<QByteArray> UnopenedRecords::takeDigest(const QByteArray &digest)
{
    const QSet<QByteArray> paths = m_pathsOfDigest.take(digest);
    for (const QByteArray &pathKey : paths)
        m_digestOfPath.remove(pathKey);
    return paths.values();
}

void UnopenedRecords::clear()
{
    m_digestOfPath.clear();
    m_pathsOfDigest.clear();
}
