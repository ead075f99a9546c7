/*
 * Gives the process one shared FileManager, with the freedesktop one as the default type, and lets
 * callers replace it.
 */
#include "platform/filemanager.h"

#include "platform/freedesktopfilemanager.h"
#include "platform/replaceable.h"

namespace Platform {

namespace {
Replaceable<FileManager, FreedesktopFileManager> installedFileManager;
}

FileManager &fileManager()
{
    return installedFileManager.get();
}

void setFileManager(FileManager *replacement)
{
    installedFileManager.replace(replacement);
}

} // namespace Platform
