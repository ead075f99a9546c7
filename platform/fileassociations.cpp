/*
 * Gives the process one shared FileAssociations, with the MIME-based one as the default type, and
 * lets callers put another in its place.
 */
#include "platform/fileassociations.h"

#include "platform/mimefileassociations.h"
#include "platform/replaceable.h"

namespace Platform {

namespace {
Replaceable<FileAssociations, MimeFileAssociations> installedFileAssociations;
}

FileAssociations &fileAssociations()
{
    return installedFileAssociations.get();
}

void setFileAssociations(FileAssociations *replacement)
{
    installedFileAssociations.replace(replacement);
}

} // namespace Platform
