#pragma once

#include <QString>

namespace Platform {

// Which program the desktop opens files of a type with.
class FileAssociations
{
public:
    virtual ~FileAssociations() = default;
    // Full path of the default program for files with this suffix (given
    // without the dot), or empty when there is none.
    virtual QString executableForSuffix(const QString &suffix) = 0;
};

// The process-wide associations: this desktop's unless a test installed others.
FileAssociations &fileAssociations();
void setFileAssociations(FileAssociations *replacement);

} // namespace Platform
