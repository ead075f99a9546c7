#pragma once

#include <QString>
#include <QStringList>

namespace Platform {

// The desktop's file manager, for showing files to the user.
class FileManager
{
public:
    virtual ~FileManager() = default;
    // Shows a folder with the given files of it selected (paths in native
    // form). False when the desktop could show nothing.
    virtual bool showItems(const QString &folder, const QStringList &paths) = 0;
};

// The process-wide file manager: this desktop's unless a test installed another.
FileManager &fileManager();
void setFileManager(FileManager *replacement);

} // namespace Platform
