#include "platform/fileassociations.h"

#include "platform/mimefileassociations.h"
#include "platform/replaceable.h"

namespace Platform {

namespace {
Replaceable<FileAssociations, MimeFileAssociations> installed;
}

FileAssociations &fileAssociations()
{
    return installed.get();
}

void setFileAssociations(FileAssociations *replacement)
{
    installed.replace(replacement);
}

} // namespace Platform
