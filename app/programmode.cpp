/*
 * Tests the argument count together with the first argument, so a helper switch with a missing or
 * surplus argument, such as "--verify-files" without its list file, falls through to the
 * interactive role.
 */
#include "app/programmode.h"

ProgramMode programMode(const QStringList &arguments)
{
    const qsizetype count = arguments.size();
    if (count == 1 && arguments.first() == QLatin1String("--flushsettings"))
        return ProgramMode::FlushSettings;
    if (count == 1 && arguments.first() == QLatin1String("--probe-gpu"))
        return ProgramMode::ProbeGpu;
    if (count == 2 && arguments.first() == QLatin1String("--verify-files"))
        return ProgramMode::VerifyFiles;
    if ((count == 1 || count == 2) && arguments.first() == QLatin1String("--render-server"))
        return ProgramMode::RenderServer;
    return ProgramMode::Interactive;
}
