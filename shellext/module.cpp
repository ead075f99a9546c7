/*
 * Hands out the class factories by class id and keeps the two counts that decide whether the
 * module may be unloaded. The objects raise and lower the first count themselves, and lockServer()
 * moves the second. The factories are static and appear in neither, so holding one does not keep
 * the module loaded.
 */
#include "shellext/module.h"

#include "shellext/previewhandler.h"
#include "shellext/thumbnailprovider.h"

namespace ShellExt {

std::atomic<std::int32_t> &objectCount()
{
    static std::atomic<std::int32_t> count{0};
    return count;
}

std::atomic<std::int32_t> &serverLockCount()
{
    static std::atomic<std::int32_t> count{0};
    return count;
}

Com::HRESULT lockServer(bool lock)
{
    std::atomic<std::int32_t> &locks = serverLockCount();
    if (lock) {
        ++locks;
        return Com::S_OK;
    }
    // Kept apart from the object count, so that an unlock without its lock
    // cannot take an object's place in it.
    std::int32_t held = locks.load();
    // A failed exchange reloads held, so the test against 0 runs on the current value: 1 becomes
    // 0, and 0 stays 0.
    while (held > 0 && !locks.compare_exchange_weak(held, held - 1)) {
    }
    return Com::S_OK;
}

Com::HRESULT getClassObject(const Com::GUID &rclsid, const Com::GUID &riid, void **ppv)
{
    static ClassFactory<ThumbnailProvider> thumbnailFactory;
    static ClassFactory<PreviewHandler> previewFactory;
    Com::IClassFactory *factory = nullptr;
    if (rclsid == Interop::thumbnailProviderClassId)
        factory = &thumbnailFactory;
    else if (rclsid == Interop::previewHandlerClassId)
        factory = &previewFactory;
    else {
        if (ppv)
            *ppv = nullptr;
        return Com::CLASS_E_CLASSNOTAVAILABLE;
    }
    if (!ppv)
        return Com::E_POINTER;
    return factory->QueryInterface(riid, ppv);
}

Com::HRESULT canUnloadNow()
{
    return objectCount().load() == 0 && serverLockCount().load() == 0 ? Com::S_OK : Com::S_FALSE;
}

} // namespace ShellExt
