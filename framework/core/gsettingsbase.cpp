#include "framework/core/gsettingsbase.h"

#include "framework/core/glogstream.h"
#include "interop/lockfilename.h"
#include "interop/regularfile.h"
#include "platform/abandonedlock.h"

#include <QFile>
#include <QMutexLocker>
#include <QRecursiveMutex>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <optional>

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

// What keeps Qt from reading a settings file or taking its lock.
struct SettingsObstacle
{
    QString path;
    QString found; // for the log: "<path>" is ...
    bool isLock = false;
};

std::optional<SettingsObstacle> obstacleOfSettingsFile(const QString &file)
{
    if (!Interop::isRegularFileOrMissing(QFile::encodeName(file).toStdString()))
        return SettingsObstacle{file, QStringLiteral("\"%1\" is no regular file").arg(file), false};
    const auto lock = Interop::findLockObstacle(QFile::encodeName(file + QStringLiteral(".lock")).toStdString());
    if (!lock)
        return std::nullopt;
    return SettingsObstacle{QFile::decodeName(QByteArray::fromStdString(lock->path)),
                            QString::fromStdString(lock->describe()), true};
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
        keptApartForLock = obstacle->isLock;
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
