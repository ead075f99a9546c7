#pragma once

#include "platform/fileassociations.h"

namespace Platform {

// File associations of a freedesktop desktop: the suffix's MIME type (or
// the nearest of its parent types) whose default application is named in a
// "mimeapps.list", and that application's desktop entry's program.
class MimeFileAssociations : public FileAssociations
{
public:
    QString executableForSuffix(const QString &suffix) override;

    // The program of a desktop entry's Exec line: its first word, unquoted.
    static QString programOfExecLine(const QString &exec);
};

} // namespace Platform
