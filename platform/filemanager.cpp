#include "platform/filemanager.h"

#include "platform/freedesktopfilemanager.h"
#include "platform/replaceable.h"

namespace Platform {

namespace {
Replaceable<FileManager, FreedesktopFileManager> installed;
}

FileManager &fileManager()
{
    return installed.get();
}

void setFileManager(FileManager *replacement)
{
    installed.replace(replacement);
}

} // namespace Platform
