#include "platform/volumes.h"

#include "platform/replaceable.h"
#include "platform/storageinfovolumes.h"

namespace Platform {

namespace {
Replaceable<Volumes, StorageInfoVolumes> installed;
}

Volumes &volumes()
{
    return installed.get();
}

void setVolumes(Volumes *replacement)
{
    installed.replace(replacement);
}

} // namespace Platform
