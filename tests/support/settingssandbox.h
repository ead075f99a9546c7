#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// Points the process's per-user settings store at a private temporary folder
// while it lives, so tests never read or write the user's real settings.
// Create it before the first settings object of the test.
class SettingsSandbox
{
public:
    SettingsSandbox();
    ~SettingsSandbox();

    QString folder() const { return m_dir.path(); }
    // The file behind the native store for the application's current
    // organisation and application names.
    QString nativeStorePath() const;

private:
    QTemporaryDir m_dir;
    QByteArray m_previousConfigHome;
};
