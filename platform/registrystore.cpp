#include "platform/registrystore.h"

#include "platform/inifileregistrystore.h"
#include "platform/replaceable.h"

namespace Platform {

namespace {
Replaceable<RegistryStore, IniFileRegistryStore> installed;
}

RegistryStore &registryStore()
{
    return installed.get();
}

void setRegistryStore(RegistryStore *replacement)
{
    installed.replace(replacement);
}

} // namespace Platform
