#include "tests/support/settingssandbox.h"

#include "framework/core/gsettingsbase.h"

#include <QCoreApplication>
#include <QSettings>

namespace {

void pointStoresAt(const QString &folder)
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
}

} // namespace

SettingsSandbox::SettingsSandbox()
    : m_previousConfigHome(qgetenv("XDG_CONFIG_HOME"))
{
    if (!m_dir.isValid())
        qFatal("SettingsSandbox: cannot create a temporary folder");
    // Both the explicit paths and the environment: Qt reads XDG_CONFIG_HOME
    // only once, so the paths are what counts after the first store.
    pointStoresAt(m_dir.path());
    GSettingsBase::setIniFile(QString());
}

SettingsSandbox::~SettingsSandbox()
{
    // Back to the test run's own folder; without one the stores stay pointed
    // at the removed folder rather than at the user's real settings.
    if (!m_previousConfigHome.isEmpty())
        pointStoresAt(QFile::decodeName(m_previousConfigHome));
    GSettingsBase::setIniFile(QString());
}

QString SettingsSandbox::nativeStorePath() const
{
    return m_dir.path() + QLatin1Char('/') + QCoreApplication::organizationName() + QLatin1Char('/')
           + QCoreApplication::applicationName() + QStringLiteral(".conf");
}
