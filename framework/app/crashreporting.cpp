/*
 * Prepares the crash folder, then installs the handler with it.
 */
#include "framework/app/crashreporting.h"

#include "framework/app/crashlogdirectory.h"
#include "framework/core/glogstream.h"
#include "platform/crashhandler.h"
#include "platform/privatefolder.h"

#include <QCoreApplication>

void installCrashReporting()
{
    const QString folder = crashLogDirectory();
    // An empty path was already reported by crashLogDirectory, so it goes on to the handler
    // without a second warning.
    if (!folder.isEmpty() && !Platform::ensurePrivateFolder(folder))
        gWarning("GApplication") << "cannot create the crash folder" << folder;
    Platform::installCrashHandler(folder, QCoreApplication::applicationFilePath(), QStringLiteral("--report-crash"));
}
