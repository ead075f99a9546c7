/*
 * Routes volumes() and setVolumes() through one shared holder, so a replacement reaches callers
 * that ask again afterwards.
 */
#include "platform/volumes.h"

#include "platform/replaceable.h"
#include "platform/storageinfovolumes.h"

namespace Platform {

namespace {
Replaceable<Volumes, StorageInfoVolumes> installedVolumes;
}

Volumes &volumes()
{
    return installedVolumes.get();
}

void setVolumes(Volumes *replacement)
{
    installedVolumes.replace(replacement);
}

} // namespace Platform
