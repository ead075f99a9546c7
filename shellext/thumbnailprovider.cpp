/*
 * Turns a design stream into a padded bitmap for the shell. Initialize fills m_streamData,
 * GetThumbnail renders from it and lends m_failure to the renderer for a message, and
 * GetDescription returns that message as UTF-16, so the calls build on each other in that order.
 * The object starts with one reference and deletes itself on the last Release.
 */
#include "shellext/thumbnailprovider.h"

#include "interop/utf16text.h"
#include "shellext/designbitmap.h"
#include "shellext/module.h"

#include <cstring>

namespace ShellExt {

ThumbnailProvider::ThumbnailProvider()
{
    ++objectCount();
}

ThumbnailProvider::~ThumbnailProvider()
{
    --objectCount();
}

Com::HRESULT ThumbnailProvider::QueryInterface(Com::REFIID riid, void **ppv)
{
    // Each cast yields the address of its own base subobject, which differs between the three
    // interfaces.
    static const InterfaceEntry<ThumbnailProvider> table[] = {
        {&Com::IID_IInitializeWithStream,
         [](ThumbnailProvider *o) -> void * { return static_cast<Com::IInitializeWithStream *>(o); }},
        {&Com::IID_IThumbnailProvider,
         [](ThumbnailProvider *o) -> void * { return static_cast<Com::IThumbnailProvider *>(o); }},
        {&Com::IID_IHemloomFailureDescription,
         [](ThumbnailProvider *o) -> void * { return static_cast<Com::IHemloomFailureDescription *>(o); }},
    };
    return searchInterfaces(this, table, riid, ppv);
}

Com::ULONG ThumbnailProvider::AddRef()
{
    return ++m_references;
}

Com::ULONG ThumbnailProvider::Release()
{
    // Kept in a local, as m_references is gone after delete this.
    const Com::ULONG left = --m_references;
    if (left == 0)
        delete this;
    return left;
}

Com::HRESULT ThumbnailProvider::Initialize(Com::IStream *stream, Com::DWORD)
{
    return readDesignStream(m_streamData, stream);
}

Com::HRESULT ThumbnailProvider::GetThumbnail(std::uint32_t, Com::HBITMAP *phbmp, Com::WTS_ALPHATYPE *pdwAlpha)
{
    if (!phbmp || !pdwAlpha)
        return Com::E_POINTER;
    *phbmp = nullptr;
    if (Com::HBITMAP bitmap = renderDesignBitmap(m_streamData, false, &m_failure)) {
        *phbmp = padThumbnail(bitmap);
        // The padded result has to be a separate bitmap, as its source ends here.
        Com::deleteBitmap(bitmap);
    }
    *pdwAlpha = Com::WTSAT_ARGB;
    return *phbmp ? Com::S_OK : Com::E_FAIL;
}

Com::HRESULT ThumbnailProvider::GetDescription(char16_t **description)
{
    if (!description)
        return Com::E_POINTER;
    *description = nullptr;
    if (m_failure.empty())
        return Com::S_FALSE;
    const std::u16string text = Interop::utf8ToUtf16(m_failure);
    // Room for the terminating null too: 5 units take 12 bytes.
    const std::size_t bytes = (text.size() + 1) * sizeof(char16_t);
    *description = static_cast<char16_t *>(Com::taskMemAlloc(bytes));
    if (!*description)
        return Com::E_OUTOFMEMORY;
    std::memcpy(*description, text.c_str(), bytes);
    return Com::S_OK;
}

} // namespace ShellExt
