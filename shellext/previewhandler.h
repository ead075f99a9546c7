/*
 * Holds the state of one preview between the host's calls, behind four interfaces that share a
 * single reference count. The nested painter is a member and refers back to its handler, so the
 * two live and end together. Of the pointers kept here, only the site is held by a reference.
 */
#pragma once

#include "shellext/comtypes.h"
#include "shellext/streamdata.h"

#include <atomic>

namespace ShellExt {

// The preview-pane object: renders the design once per stream into a
// premultiplied bitmap and paints it in a child window of the pane.
class PreviewHandler final : public Com::IInitializeWithStream,
                             public Com::IPreviewHandler,
                             public Com::IOleWindow,
                             public Com::IObjectWithSite
{
public:
    PreviewHandler();

    Com::HRESULT QueryInterface(Com::REFIID riid, void **ppv) override;
    Com::ULONG AddRef() override;
    Com::ULONG Release() override;

    Com::HRESULT Initialize(Com::IStream *stream, Com::DWORD mode) override;

    Com::HRESULT SetWindow(Com::HWND hwnd, const Com::RECT *prc) override;
    Com::HRESULT SetRect(const Com::RECT *prc) override;
    Com::HRESULT DoPreview() override;
    Com::HRESULT Unload() override;
    Com::HRESULT SetFocus() override;
    Com::HRESULT QueryFocus(Com::HWND *phwnd) override;
    Com::HRESULT TranslateAccelerator(Com::MSG *pmsg) override;

    Com::HRESULT GetWindow(Com::HWND *phwnd) override;
    Com::HRESULT ContextSensitiveHelp(bool enter) override;

    Com::HRESULT SetSite(Com::IUnknown *site) override;
    Com::HRESULT GetSite(Com::REFIID riid, void **ppv) override;

private:
    // Private, so that the object can end only through Release().
    ~PreviewHandler();

    // Paints the child window from the cached bitmap.
    class Painter final : public Com::Window::Painter
    {
    public:
        explicit Painter(PreviewHandler &handler) : m_handler(handler) {}
        void paint(Com::PaintSurface &surface) override;

    private:
        PreviewHandler &m_handler;
    };

    // Starts at 1 for the creator; ClassFactory::CreateInstance drops that one after its
    // QueryInterface.
    std::atomic<Com::ULONG> m_references{1};
    StreamData m_streamData;
    Com::HWND m_parent = nullptr;
    Com::RECT m_rect;
    // Null until DoPreview has created it and again after Unload, which the other methods test
    // before using it.
    Com::HWND m_child = nullptr;
    Com::HBITMAP m_bitmap = nullptr;
    Com::IUnknown *m_site = nullptr;
    // Only stores the reference, so passing *this during construction is fine.
    Painter m_painter{*this};
};

} // namespace ShellExt
