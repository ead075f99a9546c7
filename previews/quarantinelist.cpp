#include "previews/quarantinelist.h"

#include "framework/core/glogstream.h"
#include "framework/core/gsettings.h"
#include "interop/lockfilename.h"
#include "interop/regularfile.h"
#include "platform/abandonedlock.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMutexLocker>
#include <QVariantMap>

#include <signal.h>
#include <unistd.h>

#include <cerrno>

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

// How long a write waits for another process that holds the lock: Qt's own
// stale time. A holder stopped (by a debugger, SIGSTOP) or hung on a disk
// for longer holds the program up no further; the write goes ahead.
constexpr int DefaultStoreLockWaitMs = 30000;

int &storeLockWaitMs()
{
    static int wait = DefaultStoreLockWaitMs;
    return wait;
}

QString keyOfDigest(const QByteArray &digest)
{
    return QString::fromLatin1(digest.toHex());
}

// What another holder's lock says of itself, for the warning of a write
// that waited for it in vain: Qt's owner lines (process id, program, host)
// when it has them, else its size. Only its start is read.
QString describeLockHolder(const QString &lockPath)
{
    const QByteArray name = QFile::encodeName(lockPath);
    const Interop::OpenedFile opened = Interop::openRegularFile(name.toStdString(), true);
    if (opened.fd < 0)
        return QStringLiteral("\"%1\" could not be taken and is gone now").arg(lockPath);
    QByteArray start(1024, '\0');
    const ssize_t got = ::read(opened.fd, start.data(), size_t(start.size()));
    ::close(opened.fd);
    start.resize(got > 0 ? got : 0);
    const QList<QByteArray> lines = start.split('\n');
    bool isNumber = false;
    const qint64 pid = lines.value(0).toLongLong(&isNumber);
    if (!isNumber || pid <= 0 || lines.size() < 2)
        return QStringLiteral("\"%1\" holds %2 bytes and names no process").arg(lockPath).arg(opened.size);
    const bool running = ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
    return QStringLiteral("\"%1\" names process %2 of \"%3\" on \"%4\", which %5")
        .arg(lockPath)
        .arg(pid)
        .arg(QString::fromUtf8(lines.value(1)), QString::fromUtf8(lines.value(2)),
             running ? QStringLiteral("is running") : QStringLiteral("has ended"));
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
        m_lock.setStaleLockTime(DefaultStoreLockWaitMs);
        // While a live process holds the lock, the write waits its turn, as
        // the store's own lock makes every settings write wait: going ahead
        // would drop the entries that process is writing. A holder that
        // died is taken over by Qt; an empty lock one left is removed here.
        const QDeadlineTimer deadline(storeLockWaitMs());
        const std::string lockName = QFile::encodeName(m_lock.fileName()).toStdString();
        for (;;) {
            // Before every try: Qt's own look at the owner, or at its
            // removal lock, would wait for ever on what it cannot take.
            if (const auto obstacle = Interop::findLockObstacle(lockName, m_lock.staleLockTimeAsDuration())) {
                gWarning("QuarantineList") << obstacle->describe().c_str()
                                           << "and is left as it is; the quarantine list is written without its lock";
                return;
            }
            Platform::removeAbandonedLock(m_lock.fileName());
            if (m_lock.tryLock(StoreLockPollMs))
                return;
            if (m_lock.error() != QLockFile::LockFailedError)
                break;
            if (deadline.hasExpired()) {
                gWarning("QuarantineList") << describeLockHolder(m_lock.fileName()).toUtf8().constData()
                                           << "and has not let the quarantine list be written for"
                                           << storeLockWaitMs() << "ms; it is written without its lock";
                return;
            }
        }
        // A lock that cannot be made at all: the change still goes ahead,
        // and a store that cannot be written reports itself through the
        // read-back.
        gWarning("QuarantineList") << "cannot lock the quarantine list, error" << int(m_lock.error());
    }

private:
    QLockFile m_lock;
};

int indexOfHash(const QList<QuarantineList::Entry> &entries, const QString &hex)
{
    for (int i = 0; i < entries.size(); ++i) {
        if (entries.at(i).hash == hex)
            return i;
    }
    return -1;
}

void putEntry(QList<QuarantineList::Entry> &entries, const QuarantineList::Entry &entry)
{
    const int index = indexOfHash(entries, entry.hash);
    if (index < 0)
        entries.append(entry);
    else
        entries[index] = entry;
}

} // namespace

QuarantineList &QuarantineList::instance()
{
    static QuarantineList list;
    return list;
}

QuarantineList::QuarantineList()
    : m_entries(entriesOf(readStoredList()))
{
}

QuarantineList::~QuarantineList() = default;

bool QuarantineList::containsHash(const QByteArray &digest)
{
    QMutexLocker locker(&mutex);
    return indexOfHash(m_entries, keyOfDigest(digest)) >= 0;
}

bool QuarantineList::add(const Entry &entry)
{
    Entry added = entry;
    added.hash = entry.hash.toLower();
    {
        QMutexLocker locker(&mutex);
        putEntry(m_entries, added);
    }
    // The store is changed without the list's mutex: the workers that ask
    // the list do not wait for another process's lock or a slow disk.
    QMutexLocker writing(&writeMutex);
    StoreWriteLock storeLock;
    QList<Entry> stored = entriesOf(readStoredListFromTheFile());
    putEntry(stored, added);
    writeStoredList(toVariantList(stored));
    takeOver(stored);

    const QVariantList readBack = readStoredListFromTheFile();
    for (const QVariant &element : readBack) {
        if (element.toMap().value(HashKey).toString() == added.hash)
            return true;
    }
    return false;
}

void QuarantineList::updatePath(const QByteArray &digest, const QString &path)
{
    // The preview workers ask this for every request of a quarantined
    // design: where the list in memory has the path already, no lock is
    // taken, the store is not read and nothing waits.
    const QString hex = keyOfDigest(digest);
    const auto needsChange = [&hex, &path](const QList<Entry> &entries) {
        const int index = indexOfHash(entries, hex);
        return index >= 0 && entries.at(index).path != path;
    };
    if (!needsChange(entries()))
        return;
    QMutexLocker writing(&writeMutex);
    StoreWriteLock storeLock;
    QList<Entry> stored = entriesOf(readStoredListFromTheFile());
    if (needsChange(stored)) {
        stored[indexOfHash(stored, hex)].path = path;
        writeStoredList(toVariantList(stored));
    }
    takeOver(stored);
}

QList<QuarantineList::Entry> QuarantineList::entries()
{
    QMutexLocker locker(&mutex);
    return m_entries;
}

void QuarantineList::reload()
{
    const QList<Entry> stored = entriesOf(readStoredList());
    QMutexLocker locker(&mutex);
    m_entries = stored;
}

QVariantList QuarantineList::readStoredListFromTheFile()
{
    // A sync makes Qt parse the file again, should its parsed copy of it be
    // older than the file: a change built on that copy would put back the
    // list it holds.
    GSettings().sync();
    return readStoredList();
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

void QuarantineList::takeOver(const QList<Entry> &stored)
{
    QMutexLocker locker(&mutex);
    // Entries another thread has added meanwhile stay until it has
    // written them: entries are never removed.
    QList<Entry> entries = stored;
    for (const Entry &entry : std::as_const(m_entries)) {
        if (indexOfHash(entries, entry.hash) < 0)
            entries.append(entry);
    }
    m_entries = entries;
}

QList<QuarantineList::Entry> QuarantineList::entriesOf(const QVariantList &stored)
{
    QList<Entry> entries;
    for (const QVariant &element : stored) {
        const QVariantMap map = element.toMap();
        Entry entry;
        entry.hash = map.value(HashKey).toString().toLower();
        entry.path = map.value(PathKey).toString();
        entry.size = map.value(SizeKey).toLongLong();
        entry.mtime = map.value(MtimeKey).toLongLong();
        entries.append(entry);
    }
    return entries;
}

QVariantList QuarantineList::toVariantList(const QList<Entry> &entries)
{
    QVariantList list;
    list.reserve(entries.size());
    for (const Entry &entry : entries) {
        QVariantMap map;
        map.insert(HashKey, entry.hash);
        map.insert(PathKey, entry.path);
        map.insert(SizeKey, entry.size);
        map.insert(MtimeKey, entry.mtime);
        list.append(map);
    }
    return list;
}

void QuarantineList::setStoreLockWait(int milliseconds)
{
    storeLockWaitMs() = milliseconds;
}

int QuarantineList::defaultStoreLockWait()
{
    return DefaultStoreLockWaitMs;
}
