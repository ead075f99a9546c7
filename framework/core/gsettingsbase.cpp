#include "framework/core/gsettingsbase.h"

#include "framework/core/glogstream.h"
#include "interop/regularfile.h"
#include "platform/abandonedlock.h"

#include <QFile>
#include <QMutexLocker>
#include <QRecursiveMutex>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

QString GSettingsBase::iniFilePath;
QString GSettingsBase::keptApartFrom;
bool GSettingsBase::keptApartForLock = false;

namespace {

// Serialises bulk removals of settings objects across threads.
QRecursiveMutex &settingsMutex()
{
    static QRecursiveMutex mutex;
    return mutex;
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
        // Qt reads a lock it cannot make to learn its owner, and waits for
        // ever on one that is no file: the lock keeps the settings apart too.
        for (const QString &path : {file, file + QStringLiteral(".lock")}) {
            if (Interop::isRegularFileOrMissing(QFile::encodeName(path).toStdString()))
                continue;
            // Removed when the process ends. Without it, a folder below which
            // nothing can be made: the settings then start empty and stay so.
            static QTemporaryDir apart;
            const QString kept = apart.isValid() ? apart.path() : QStringLiteral("/dev/null");
            QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, kept);
            gWarning("GSettings") << path << "is no regular file and is left as it is; the settings of this run are kept"
                                  << "in" << kept;
            keptApartFrom = path;
            keptApartForLock = path != file;
            return;
        }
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
    delete m_settings;
}

void GSettingsBase::releaseAbandonedStoreLock() const
{
    // Every write takes Qt's lock beside the file; one that a killed process
    // left empty would hold this write up for half a minute.
    Platform::removeAbandonedLock(m_settings->fileName() + QStringLiteral(".lock"));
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
}

void GSettingsBase::remove(const QString &key)
{
    m_settings->remove(key);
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
    m_settings->sync();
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
