/*
 * Appends three fixed names to the data folder; the disk is neither read nor changed.
 */
#include "library/libraryfilepaths.h"

LibraryFilePaths libraryFilePaths(const QString &dataFolder)
{
    const QString prefix = dataFolder + QLatin1Char('/');
    return {prefix + QStringLiteral("hemloom-zidididaz.hlml"), prefix + QStringLiteral("hemloom-zidididaz.xml"),
            prefix + QStringLiteral("hemloom-zidididaz.xml.old")};
}
