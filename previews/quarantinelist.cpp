#include "previews/quarantinelist.h"

#include "framework/core/glogstream.h"
#include "framework/core/gsettings.h"
#include "platform/abandonedlock.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QMutexLocker>
#include <QVariantMap>

namespace {

const QString QuarantineKey = QStringLiteral("diagnostics/quarantine");
const QString HashKey = QStringLiteral("hash");
const QString PathKey = QStringLiteral("path");
const QString SizeKey = QStringLiteral("size");
const QString MtimeKey = QStringLiteral("mtime");

// How often a write looks again at a lock another process holds. Qt's own
// wait doubles its pauses up to seconds, and a process writing entry after
// entry (a scan, or two helpers) frees the lock for moments only.
constexpr int StoreLockPollMs = 50;

QString keyOfDigest(const QByteArray &digest)
{
    return QString::fromLatin1(digest.toHex());
}

// Keeps other processes of the program from changing the stored list between
// this process's reload and its write, which would lose their entries. The
// lock sits beside the settings file under a name of its own: the store's
// own lock is taken inside each write.
class StoreWriteLock
{
public:
    explicit StoreWriteLock(const QString &settingsFile = GSettings().fileName())
        : m_lock(settingsFile + QStringLiteral(".quarantine.lock"))
    {
        // The store's folder appears only with its first write.
        QDir().mkpath(QFileInfo(settingsFile).absolutePath());
        m_lock.setStaleLockTime(30000);
        // While a live process holds the lock, the write waits its turn, as
        // the store's own lock makes every settings write wait: going ahead
        // would drop the entries that process is writing. A holder that
        // died is taken over by Qt; an empty lock one left is removed here.
        for (;;) {
            Platform::removeAbandonedLock(m_lock.fileName());
            if (m_lock.tryLock(StoreLockPollMs))
                return;
            if (m_lock.error() != QLockFile::LockFailedError)
                break;
        }
        // A lock that cannot be made at all: the change still goes ahead,
        // and a store that cannot be written reports itself through the
        // read-back.
        gWarning("QuarantineList") << "cannot lock the quarantine list, error" << int(m_lock.error());
    }

private:
    QLockFile m_lock;
};

} // namespace

QuarantineList &QuarantineList::instance()
{
    static QuarantineList list;
    return list;
}

QuarantineList::QuarantineList()
{
    load();
}

QuarantineList::~QuarantineList() = default;

bool QuarantineList::containsHash(const QByteArray &digest)
{
    QMutexLocker locker(&mutex);
    return indexOfHash(keyOfDigest(digest)) >= 0;
}

bool QuarantineList::add(const Entry &entry)
{
    QMutexLocker locker(&mutex);
    StoreWriteLock storeLock;
    load();
    Entry added = entry;
    added.hash = entry.hash.toLower();
    const int index = indexOfHash(added.hash);
    if (index < 0)
        m_entries.append(added);
    else
        m_entries[index] = added;
    writeStoredList(toVariantList());

    const QVariantList stored = readStoredList();
    for (const QVariant &element : stored) {
        if (element.toMap().value(HashKey).toString() == added.hash)
            return true;
    }
    return false;
}

void QuarantineList::updatePath(const QByteArray &digest, const QString &path)
{
    QMutexLocker locker(&mutex);
    StoreWriteLock storeLock;
    load();
    const int index = indexOfHash(keyOfDigest(digest));
    if (index < 0 || m_entries.at(index).path == path)
        return;
    m_entries[index].path = path;
    writeStoredList(toVariantList());
}

QList<QuarantineList::Entry> QuarantineList::entries()
{
    QMutexLocker locker(&mutex);
    return m_entries;
}

void QuarantineList::reload()
{
    QMutexLocker locker(&mutex);
    load();
}

QVariantList QuarantineList::readStoredList()
{
    // Anything else would convert too: a text into one element per character.
    const QVariant stored = GSettings().value(QuarantineKey, QVariant());
    if (stored.typeId() != QMetaType::QVariantList)
        return {};
    return stored.toList();
}

void QuarantineList::writeStoredList(const QVariantList &list)
{
    GSettings settings;
    settings.setValue(QuarantineKey, QVariant(list));
    settings.sync();
}

void QuarantineList::load()
{
    m_entries.clear();
    const QVariantList stored = readStoredList();
    for (const QVariant &element : stored) {
        const QVariantMap map = element.toMap();
        Entry entry;
        entry.hash = map.value(HashKey).toString().toLower();
        entry.path = map.value(PathKey).toString();
        entry.size = map.value(SizeKey).toLongLong();
        entry.mtime = map.value(MtimeKey).toLongLong();
        m_entries.append(entry);
    }
}

int QuarantineList::indexOfHash(const QString &hex) const
{
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).hash == hex)
            return i;
    }
    return -1;
}

QVariantList QuarantineList::toVariantList() const
{
    QVariantList list;
    list.reserve(m_entries.size());
    for (const Entry &entry : m_entries) {
        QVariantMap map;
        map.insert(HashKey, entry.hash);
        map.insert(PathKey, entry.path);
        map.insert(SizeKey, entry.size);
        map.insert(MtimeKey, entry.mtime);
        list.append(map);
    }
    return list;
}
