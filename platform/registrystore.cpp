/*
 * Hands out the registry store in use: IniFileRegistryStore, built on first use, or the
 * replacement set through setRegistryStore().
 */
#include "platform/registrystore.h"

#include "platform/inifileregistrystore.h"
#include "platform/replaceable.h"

namespace Platform {

namespace {
Replaceable<RegistryStore, IniFileRegistryStore> installedRegistryStore;
}

RegistryStore &registryStore()
{
    return installedRegistryStore.get();
}

void setRegistryStore(RegistryStore *replacement)
{
    installedRegistryStore.replace(replacement);
}

} // namespace Platform
