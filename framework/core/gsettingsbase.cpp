#include "framework/core/gsettingsbase.h"

#include "framework/core/glogstream.h"
#include "interop/lockfilename.h"
#include "interop/regularfile.h"
#include "platform/abandonedlock.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLockFile>
#include <QMutexLocker>
#include <QRecursiveMutex>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <optional>

QString GSettingsBase::iniFilePath;
QString GSettingsBase::keptApartFrom;
GSettingsBase::KeptApartFor GSettingsBase::keptApartCause = GSettingsBase::KeptApartFor::SettingsFile;

namespace {

// Serialises bulk removals of settings objects across threads.
QRecursiveMutex &settingsMutex()
{
    static QRecursiveMutex mutex;
    return mutex;
}

// What keeps Qt from reading a settings file or taking its lock.
struct SettingsObstacle
{
    QString path;
    QString found; // for the log: "<path>" is ...
    GSettingsBase::KeptApartFor cause = GSettingsBase::KeptApartFor::SettingsFile;
};

std::optional<SettingsObstacle> obstacleOfSettingsFile(const QString &file)
{
    if (!Interop::isRegularFileOrMissing(QFile::encodeName(file).toStdString()))
        return SettingsObstacle{file, QStringLiteral("\"%1\" is no regular file").arg(file)};
    const auto lock = Interop::findLockObstacle(QFile::encodeName(file + QStringLiteral(".lock")).toStdString());
    if (!lock)
        return std::nullopt;
    return SettingsObstacle{QFile::decodeName(QByteArray::fromStdString(lock->path)),
                            QString::fromStdString(lock->describe()),
                            lock->inUnwritableFolder ? GSettingsBase::KeptApartFor::LockInUnwritableFolder
                                                     : GSettingsBase::KeptApartFor::Lock};
}

// How long moving the file's time on waits for Qt's lock: Qt's own stale
// time, after which Qt takes the lock over anyway.
constexpr int StoreLockWaitMs = 30000;
constexpr int StoreLockPollMs = 10;

qint64 millisecondsOf(const struct timespec &time)
{
    return qint64(time.tv_sec) * 1000 + time.tv_nsec / 1000000;
}

bool setModificationTimeOf(int fd, qint64 milliseconds)
{
    const struct timespec times[2] = {{0, UTIME_OMIT},
                                      {time_t(milliseconds / 1000), long(milliseconds % 1000) * 1000000}};
    return ::futimens(fd, times) == 0;
}

GSettingsBase::ModificationTimeSetter &modificationTimeSetter()
{
    static GSettingsBase::ModificationTimeSetter setter = setModificationTimeOf;
    return setter;
}

// The times to try, from the nearest, for a move past `milliseconds` that
// the file's filesystem records: most keep fractions of a second, some only
// whole seconds (ext4 made with small inodes, many network filesystems),
// which round a millisecond back down, and FAT only even seconds.
std::array<qint64, 3> movesPast(qint64 milliseconds)
{
    const qint64 nextSecond = (milliseconds / 1000 + 1) * 1000;
    return {milliseconds + 1, nextSecond, nextSecond + 1000};
}

} // namespace

void GSettingsBase::keepApartFromIrregularFiles(const QString &organization, const QStringList &applications)
{
    // Where Qt keeps the user's native settings on this system.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QStringList files{folder + QLatin1Char('/') + organization + QStringLiteral(".conf")};
    for (const QString &application : applications)
        files.append(folder + QLatin1Char('/') + organization + QLatin1Char('/') + application + QStringLiteral(".conf"));
    for (const QString &file : std::as_const(files)) {
        const std::optional<SettingsObstacle> obstacle = obstacleOfSettingsFile(file);
        if (!obstacle)
            continue;
        // Removed when the process ends. Without it, a folder below which
        // nothing can be made: the settings then start empty and stay so.
        static QTemporaryDir apart;
        const QString kept = apart.isValid() ? apart.path() : QStringLiteral("/dev/null");
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, kept);
        gWarning("GSettings") << obstacle->found.toUtf8().constData()
                              << "and is left as it is; the settings of this run are kept in" << kept;
        keptApartFrom = obstacle->path;
        keptApartCause = obstacle->cause;
        return;
    }
}

GSettingsBase::GSettingsBase()
    : m_settings(iniFilePath.isEmpty() ? new QSettings() : new QSettings(iniFilePath, QSettings::IniFormat))
{
    // Only the application's own user-scope store counts; no system-wide or
    // organisation-wide values leak in.
    m_settings->setFallbacksEnabled(false);
}

GSettingsBase::~GSettingsBase()
{
    releaseAbandonedStoreLock();
    // Qt writes the changes as the object goes.
    if (m_changed)
        expireParsedCopies();
    delete m_settings;
}

void GSettingsBase::releaseAbandonedStoreLock() const
{
    // Every write takes Qt's lock beside the file; one that a killed process
    // left empty would hold this write up for half a minute.
    Platform::removeAbandonedLock(m_settings->fileName() + QStringLiteral(".lock"));
}

void GSettingsBase::expireParsedCopies() const
{
    // Qt keeps one parsed copy of the file per process and takes it for the
    // file's content while the file has the size and the modification time,
    // to the millisecond, that it noted. It notes them with a look at the
    // file made after reading it, without its lock: when another process
    // replaces the file in between, the copy holds the old file's keys under
    // the new file's size and time, and two writes of one size within a
    // millisecond look like none. A write then merges its changes into that
    // copy under Qt's lock and puts the old keys back, losing what the other
    // process wrote. A modification time moved past any that a copy can
    // have noted, as far as the file's filesystem records it, under Qt's
    // lock so that no write replaces the file meanwhile, makes every copy
    // look changed: the next sync parses the file again, a write under that
    // lock.
    const QString file = m_settings->fileName();
    const QString lockName = file + QStringLiteral(".lock");
    const std::string lockPath = QFile::encodeName(lockName).toStdString();
    QLockFile lock(lockName);
    const QDeadlineTimer deadline(StoreLockWaitMs);
    for (;;) {
        // Before every try: Qt's lock waits for ever on what it can
        // neither take nor clear.
        if (Interop::findLockObstacle(lockPath))
            return;
        if (lock.tryLock(StoreLockPollMs))
            break;
        // Qt's own write waits for the lock too, and takes it over once stale.
        if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired())
            return;
    }
    // Qt looks at the file through a symbolic link (as dotfile managers
    // make them), and its write replaces the link's target: the time that
    // counts is the target's. Only a regular file is opened, so that a link
    // to anything else is never followed.
    const QByteArray name = QFile::encodeName(file);
    struct stat status{};
    if (::stat(name.constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return; // nothing written yet: no copy of it either
    const Interop::OpenedFile opened = Interop::openRegularFile(name.toStdString());
    const auto closeFile = qScopeGuard([fd = opened.fd] {
        if (fd >= 0)
            ::close(fd);
    });
    if (opened.fd >= 0 && ::fstat(opened.fd, &status) == 0) {
        // The time as Qt compares it, to the millisecond.
        const qint64 noted = millisecondsOf(status.st_mtim);
        struct timespec now{};
        ::clock_gettime(CLOCK_REALTIME, &now);
        for (const qint64 moved : movesPast(std::max(millisecondsOf(now), noted))) {
            if (!modificationTimeSetter()(opened.fd, moved))
                break;
            if (::fstat(opened.fd, &status) == 0 && millisecondsOf(status.st_mtim) > noted)
                return;
        }
    }
    gWarning("GSettings") << "cannot renew the time of" << file << "; a change of another process may be undone";
}

void GSettingsBase::setModificationTimeSetter(ModificationTimeSetter setter)
{
    modificationTimeSetter() = setter ? std::move(setter) : ModificationTimeSetter(setModificationTimeOf);
}

bool GSettingsBase::contains(const QString &key) const
{
    return m_settings->contains(key);
}

QVariant GSettingsBase::value(const QString &key, const QVariant &defaultValue) const
{
    return m_settings->value(key, defaultValue);
}

void GSettingsBase::setValue(const QString &key, const QVariant &value)
{
    m_settings->setValue(key, value);
    m_changed = true;
}

void GSettingsBase::remove(const QString &key)
{
    m_settings->remove(key);
    m_changed = true;
}

void GSettingsBase::beginGroup(const QString &name)
{
    m_settings->beginGroup(name);
    m_groups.append(name);
}

void GSettingsBase::endGroup()
{
    // Without an open group QSettings would only complain; there is nothing to close.
    if (m_groups.isEmpty())
        return;
    m_settings->endGroup();
    m_groups.removeLast();
}

void GSettingsBase::sync()
{
    releaseAbandonedStoreLock();
    expireParsedCopies();
    m_settings->sync();
    m_changed = false;
}

QString GSettingsBase::fileName() const
{
    return m_settings->fileName();
}

QStringList GSettingsBase::allKeys() const
{
    QStringList keys = m_settings->allKeys();
    keys.sort(Qt::CaseSensitive);
    return keys;
}

void GSettingsBase::removeAllExcept(const QStringList &keep)
{
    QMutexLocker locker(&settingsMutex());
    const QStringList keys = allKeys();
    for (const QString &key : keys) {
        if (!keep.contains(key, Qt::CaseSensitive))
            remove(key);
    }
}

void GSettingsBase::setIniFile(const QString &path)
{
    iniFilePath = path;
}
