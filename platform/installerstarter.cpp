#include "platform/installerstarter.h"

#include "platform/replaceable.h"

#include <QProcess>
#include <QStandardPaths>

namespace Platform {

namespace {

class DetachedInstallerStarter : public InstallerStarter
{
public:
    bool canStart(const QString &program) const override
    {
        // A path or a name looked up in PATH, executable by this user.
        return !program.isEmpty() && !QStandardPaths::findExecutable(program).isEmpty();
    }

    bool startDetached(const QString &program, const QStringList &arguments) override
    {
        if (program.isEmpty())
            return false;
        // No working folder: the installer chooses its own.
        return QProcess::startDetached(program, arguments);
    }
};

Replaceable<InstallerStarter, DetachedInstallerStarter> installedInstallerStarter;

} // namespace

InstallerStarter &installerStarter()
{
    return installedInstallerStarter.get();
}

void setInstallerStarter(InstallerStarter *replacement)
{
    installedInstallerStarter.replace(replacement);
}

QString installerProgram()
{
    return qEnvironmentVariable("HLM_INSTALLER_COMMAND");
}

} // namespace Platform
