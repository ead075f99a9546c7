/*
 * With a backslash as separator, "C:/t/a.msi" becomes "C:\t\a.msi"; with "/" it stays unchanged.
 */
#include "framework/updater/installerarguments.h"

QStringList installerArguments(const QString &installerPath, QChar nativeSeparator)
{
    QString native = installerPath;
    native.replace(QLatin1Char('/'), nativeSeparator);
    return {QStringLiteral("/i"), native};
}
