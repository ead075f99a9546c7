#pragma once

#include "framework/properties/gfilename.h"

#include <QDir>
#include <QString>

// How both property file forms store a file name: relative to the folder of
// the document, "./" for that folder itself, nothing for an empty name.
inline QString fileNameToText(const GFileName &fileName, const QDir &baseDirectory)
{
    if (fileName.isEmpty())
        return QString();
    const QString relative = baseDirectory.relativeFilePath(fileName.toString());
    // Qt gives "." for the base directory itself.
    return relative.isEmpty() || relative == u"." ? QStringLiteral("./") : relative;
}

// The stored text resolved against the document's folder and cleaned; an
// empty text is an empty name.
inline GFileName fileNameFromText(const QString &text, const QDir &baseDirectory)
{
    if (text.isEmpty())
        return GFileName();
    return GFileName(QDir::cleanPath(baseDirectory.absoluteFilePath(text)));
}
