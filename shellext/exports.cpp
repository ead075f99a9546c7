// The module's entry points: the two exports the file manager looks up by
// name.
#include "shellext/module.h"

#define SHELLEXT_EXPORT extern "C" __attribute__((visibility("default")))

SHELLEXT_EXPORT Com::HRESULT DllGetClassObject(const Com::GUID &rclsid, const Com::GUID &riid, void **ppv)
{
    return ShellExt::getClassObject(rclsid, riid, ppv);
}

SHELLEXT_EXPORT Com::HRESULT DllCanUnloadNow()
{
    return ShellExt::canUnloadNow();
}

