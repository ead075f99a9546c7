#include "framework/core/gsettingsbase.h"

#include <QMutexLocker>
#include <QRecursiveMutex>
#include <QSettings>

QString GSettingsBase::iniFilePath;

namespace {

// Serialises bulk removals of settings objects across threads.
QRecursiveMutex &settingsMutex()
{
    static QRecursiveMutex mutex;
    return mutex;
}

} // namespace

GSettingsBase::GSettingsBase()
    : m_settings(iniFilePath.isEmpty() ? new QSettings() : new QSettings(iniFilePath, QSettings::IniFormat))
{
    // Only the application's own user-scope store counts; no system-wide or
    // organisation-wide values leak in.
    m_settings->setFallbacksEnabled(false);
}

GSettingsBase::~GSettingsBase()
{
    delete m_settings;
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
