#pragma once

// The real render helper for a benchmark: the built executable, started as
// the file-manager extension starts it, in private folders of its own that
// go with the object.

#include "framework/core/gsettingsbase.h"
#include "interop/rendersocket.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>

class BenchRenderHelper
{
public:
    // Starts the helper under the user's socket name with `nameSuffix`
    // appended; false (with a message) when its socket did not appear.
    bool start(const QString &nameSuffix)
    {
        for (const char *folder : {"run", "config", "data", "tmp", "appdata/previews"})
            QDir(m_root.path()).mkpath(QString::fromLatin1(folder));
        const QString ini = m_root.filePath(QStringLiteral("settings.ini"));
        QSettings(ini, QSettings::IniFormat)
            .setValue(QStringLiteral("applicationDataPath"), m_root.filePath(QStringLiteral("appdata")));
        GSettingsBase::setIniFile(ini);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_root.filePath(QStringLiteral("run"))));

        const QString pipeName = QString::fromStdString(Interop::defaultRenderSocketName()) + nameSuffix;
        m_socketPath = QString::fromStdString(Interop::renderSocketPath(pipeName.toStdString()));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_root.filePath(QStringLiteral("run")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_root.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_root.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("TMPDIR"), m_root.filePath(QStringLiteral("tmp")));
        environment.insert(QStringLiteral("VLM_TEST_SETTINGS_INI"), ini);
        m_process.setProcessEnvironment(environment);
        m_process.start(QStringLiteral(HLM_PROGRAM_PATH), {QStringLiteral("--render-server"), pipeName});
        QElapsedTimer wait;
        wait.start();
        while (!QFile::exists(m_socketPath) && wait.elapsed() < 10000)
            QThread::msleep(5);
        if (QFile::exists(m_socketPath))
            return true;
        std::fprintf(stderr, "the helper did not start\n");
        return false;
    }

    ~BenchRenderHelper()
    {
        m_process.terminate();
        m_process.waitForFinished(10000);
    }

    QString socketPath() const { return m_socketPath; }
    QProcess &process() { return m_process; }

private:
    QTemporaryDir m_root;
    QProcess m_process;
    QString m_socketPath;
};
