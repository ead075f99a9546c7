/*
 * Takes a design from its stream to a painted child window in the host's pane. Initialize fills
 * m_streamData, SetWindow records the parent, and DoPreview, which needs that parent, renders the
 * bitmap and creates the child. Unload undoes both and drops the data, while parent, rectangle and
 * site stay.
 */
#include "shellext/previewhandler.h"

#include "shellext/designbitmap.h"
#include "shellext/module.h"

namespace ShellExt {

PreviewHandler::PreviewHandler()
{
    ++objectCount();
}

PreviewHandler::~PreviewHandler()
{
    // The child has to go while m_painter and m_bitmap still exist, since its painting uses both.
    Unload();
    if (m_site)
        m_site->Release();
    m_site = nullptr;
    // Comes after the releases above, so that canUnloadNow() cannot see a count of 0 while they
    // still run.
    --objectCount();
}

Com::HRESULT PreviewHandler::QueryInterface(Com::REFIID riid, void **ppv)
{
    // Each base has its own place in the object, so every entry casts to its interface. The first
    // entry also answers for IUnknown.
    static const InterfaceEntry<PreviewHandler> table[] = {
        {&Com::IID_IInitializeWithStream,
         [](PreviewHandler *o) -> void * { return static_cast<Com::IInitializeWithStream *>(o); }},
        {&Com::IID_IPreviewHandler, [](PreviewHandler *o) -> void * { return static_cast<Com::IPreviewHandler *>(o); }},
        {&Com::IID_IOleWindow, [](PreviewHandler *o) -> void * { return static_cast<Com::IOleWindow *>(o); }},
        {&Com::IID_IObjectWithSite, [](PreviewHandler *o) -> void * { return static_cast<Com::IObjectWithSite *>(o); }},
    };
    return searchInterfaces(this, table, riid, ppv);
}

Com::ULONG PreviewHandler::AddRef()
{
    return ++m_references;
}

Com::ULONG PreviewHandler::Release()
{
    // Kept in a local because the members are gone after the delete.
    const Com::ULONG left = --m_references;
    if (left == 0)
        delete this;
    return left;
}

Com::HRESULT PreviewHandler::Initialize(Com::IStream *stream, Com::DWORD)
{
    return readDesignStream(m_streamData, stream);
}

Com::HRESULT PreviewHandler::SetWindow(Com::HWND hwnd, const Com::RECT *prc)
{
    if (!hwnd || !prc)
        return Com::E_INVALIDARG;
    m_parent = hwnd;
    m_rect = *prc;
    // Before DoPreview there is no child, and the values are only stored for its creation.
    if (m_child) {
        m_child->setParent(m_parent);
        m_child->move(m_rect);
    }
    return Com::S_OK;
}

Com::HRESULT PreviewHandler::SetRect(const Com::RECT *prc)
{
    if (!prc)
        return Com::E_INVALIDARG;
    m_rect = *prc;
    if (m_child) {
        m_child->move(m_rect);
        m_child->invalidate();
    }
    return Com::S_OK;
}

Com::HRESULT PreviewHandler::DoPreview()
{
    if (!m_parent)
        return Com::E_UNEXPECTED;
    // Rendering comes before the window, so a design that cannot be rendered leaves no empty child
    // behind. If creating the child fails, the bitmap stays and the next call goes straight to the
    // window.
    if (!m_bitmap) {
        m_bitmap = renderDesignBitmap(m_streamData, true);
        if (!m_bitmap)
            return Com::E_FAIL;
    }
    if (m_child) {
        m_child->invalidate();
        return Com::S_OK;
    }
    m_child = m_parent->createChild(m_rect);
    if (!m_child)
        return Com::E_FAIL;
    // Set before the first invalidate, so that a paint finds its painter.
    m_child->setPainter(&m_painter);
    m_child->invalidate();
    return Com::S_OK;
}

Com::HRESULT PreviewHandler::Unload()
{
    // The child goes before the bitmap its painter reads. Both pointers are reset, which makes a
    // second call, such as the destructor's, harmless.
    if (m_child)
        m_child->destroy();
    m_child = nullptr;
    if (m_bitmap)
        Com::deleteBitmap(m_bitmap);
    m_bitmap = nullptr;
    m_streamData.clear();
    return Com::S_OK;
}

Com::HRESULT PreviewHandler::SetFocus()
{
    if (m_child)
        m_child->focus();
    return Com::S_OK;
}

Com::HRESULT PreviewHandler::QueryFocus(Com::HWND *phwnd)
{
    if (!phwnd)
        return Com::E_INVALIDARG;
    *phwnd = m_parent ? m_parent->focusedWindow() : nullptr;
    // No focus window is a failure, not a success with a null window.
    return *phwnd ? Com::S_OK : Com::E_FAIL;
}

Com::HRESULT PreviewHandler::TranslateAccelerator(Com::MSG *pmsg)
{
    if (!m_site)
        return Com::S_FALSE;
    Com::IPreviewHandlerFrame *frame = nullptr;
    if (!Com::succeeded(m_site->QueryInterface(Com::IID_IPreviewHandlerFrame, reinterpret_cast<void **>(&frame)))
        || !frame)
        return Com::S_FALSE;
    // The frame alone decides about the key; without a site or frame, S_FALSE reports it as not
    // handled.
    const Com::HRESULT result = frame->TranslateAccelerator(pmsg);
    frame->Release();
    return result;
}

Com::HRESULT PreviewHandler::GetWindow(Com::HWND *phwnd)
{
    if (!phwnd)
        return Com::E_INVALIDARG;
    *phwnd = m_parent;
    return Com::S_OK;
}

Com::HRESULT PreviewHandler::ContextSensitiveHelp(bool)
{
    return Com::E_NOTIMPL;
}

Com::HRESULT PreviewHandler::SetSite(Com::IUnknown *site)
{
    // The new site is referenced before the old one is released, so setting the same site again
    // cannot drop its last reference in between. Null just detaches.
    if (site)
        site->AddRef();
    if (m_site)
        m_site->Release();
    m_site = site;
    return Com::S_OK;
}

Com::HRESULT PreviewHandler::GetSite(Com::REFIID riid, void **ppv)
{
    if (!ppv)
        return Com::E_POINTER;
    *ppv = nullptr;
    return m_site ? m_site->QueryInterface(riid, ppv) : Com::E_FAIL;
}

void PreviewHandler::Painter::paint(Com::PaintSurface &surface)
{
    paintPreview(m_handler.m_bitmap, surface);
}

} // namespace ShellExt
