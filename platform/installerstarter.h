#pragma once

#include <QString>
#include <QStringList>

namespace Platform {

// Hands a downloaded installer package to the system's installer, which
// runs on its own while the program ends. Here the installer is the command
// named by the environment variable HLM_INSTALLER_COMMAND (a program path or
// name), started detached with the installer's arguments.
class InstallerStarter
{
public:
    virtual ~InstallerStarter() = default;
    // Whether `program` names something that can be started, asked before
    // the program closes its windows for the installation.
    virtual bool canStart(const QString &program) const = 0;
    // The program and its arguments as formed by installerCommandLine.
    // False when nothing could be started.
    virtual bool startDetached(const QString &program, const QStringList &arguments) = 0;
};

InstallerStarter &installerStarter();
// Null restores this machine's starter.
void setInstallerStarter(InstallerStarter *replacement);

// The installer program of this machine ("msiexec.exe" on the system the
// package format comes from); empty when none is configured.
QString installerProgram();

} // namespace Platform
