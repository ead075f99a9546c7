// The module's entry points: the two exports the file manager looks up by
// name, and the hooks run when the module is loaded and unloaded.
#include "shellext/module.h"
#include "shellext/renderhelperclient.h"

#define SHELLEXT_EXPORT extern "C" __attribute__((visibility("default")))

SHELLEXT_EXPORT Com::HRESULT DllGetClassObject(const Com::GUID &rclsid, const Com::GUID &riid, void **ppv)
{
    return ShellExt::getClassObject(rclsid, riid, ppv);
}

SHELLEXT_EXPORT Com::HRESULT DllCanUnloadNow()
{
    return ShellExt::canUnloadNow();
}

// Helpers started from here that have ended by now are collected, so that
// none stays behind as a zombie child of the file manager once the module
// is gone; running ones keep running.
__attribute__((destructor)) static void moduleUnloaded()
{
    ShellExt::reapEndedHelpers();
}
