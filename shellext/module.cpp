#include "shellext/module.h"

#include "shellext/previewhandler.h"
#include "shellext/thumbnailprovider.h"

namespace ShellExt {

std::atomic<std::int32_t> &objectCount()
{
    static std::atomic<std::int32_t> count{0};
    return count;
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
    return objectCount().load() == 0 ? Com::S_OK : Com::S_FALSE;
}

} // namespace ShellExt
