#pragma once

#include "platform/filemanager.h"

namespace Platform {

// Asks the session's file manager over D-Bus (org.freedesktop.FileManager1)
// to select the files; where no file manager answers, the folder is opened
// with the desktop's handler for folders instead.
class FreedesktopFileManager : public FileManager
{
public:
    bool showItems(const QString &folder, const QStringList &paths) override;
};

} // namespace Platform
