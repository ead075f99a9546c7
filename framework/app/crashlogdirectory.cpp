/*
 * Builds the crash folder's path from the user's temporary folder and the application name, which
 * must therefore be set before the first call.
 */
#include "framework/app/crashlogdirectory.h"

#include "framework/core/glogstream.h"
#include "platform/privatefolder.h"

#include <QCoreApplication>

QString crashLogDirectory()
{
    const QString userTemp = Platform::userTempFolder();
    if (userTemp.isEmpty()) {
        gWarning("GApplication") << "no private temporary folder for crash dumps";
        return QString();
    }
    return userTemp + QLatin1Char('/') + QCoreApplication::applicationName().toLower() + QStringLiteral("-crashlogs");
}
