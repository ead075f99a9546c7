#pragma once

#include <QString>

// Where the library file lives in a data folder, with the older XML file it
// replaced and the name that file gets once it has been migrated.
struct LibraryFilePaths
{
    QString libraryPath;
    QString legacyXmlPath;
    QString retiredXmlPath;
};

LibraryFilePaths libraryFilePaths(const QString &dataFolder);
