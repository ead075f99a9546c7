// The small part of the component object model that the file manager and
// this extension speak: result codes, class and interface identifiers, and
// the interfaces with their methods in the order the shell calls them
// through. Written for this extension; the file manager side (and the test
// host) includes the same header.
#pragma once

#include "interop/classids.h"

#include <cstdint>
#include <cstdlib>

namespace Com {

using HRESULT = std::int32_t;
using ULONG = std::uint32_t;
using DWORD = std::uint32_t;
using GUID = Interop::ClassId;
using REFIID = const GUID &;
using REFCLSID = const GUID &;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOTIMPL = HRESULT(0x80004001u);
inline constexpr HRESULT E_NOINTERFACE = HRESULT(0x80004002u);
inline constexpr HRESULT E_POINTER = HRESULT(0x80004003u);
inline constexpr HRESULT E_FAIL = HRESULT(0x80004005u);
inline constexpr HRESULT E_UNEXPECTED = HRESULT(0x8000FFFFu);
inline constexpr HRESULT E_OUTOFMEMORY = HRESULT(0x8007000Eu);
inline constexpr HRESULT E_INVALIDARG = HRESULT(0x80070057u);
inline constexpr HRESULT CLASS_E_NOAGGREGATION = HRESULT(0x80040110u);
inline constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = HRESULT(0x80040111u);
// An object that was handed a stream already.
inline constexpr HRESULT E_ALREADY_INITIALIZED = HRESULT(0x800704DFu);

inline constexpr bool succeeded(HRESULT result) { return result >= 0; }

// Interface identifiers, in the usual values of the shell.
inline constexpr GUID IID_IUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
inline constexpr GUID IID_IClassFactory = {0x00000001, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
inline constexpr GUID IID_IStream = {0x0000000C, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
inline constexpr GUID IID_IInitializeWithStream = {0xB824B49D, 0x22AC, 0x4161, {0xAC, 0x8A, 0x99, 0x16, 0xE8, 0xFA, 0x3F, 0x7F}};
inline constexpr GUID IID_IThumbnailProvider = {0xE357FCCD, 0xA995, 0x4576, {0xB0, 0x1F, 0x23, 0x46, 0x30, 0x15, 0x4E, 0x96}};
inline constexpr GUID IID_IPreviewHandler = {0x8895B1C6, 0xB41F, 0x4C1C, {0xA5, 0x62, 0x0D, 0x56, 0x42, 0x50, 0x83, 0x6F}};
inline constexpr GUID IID_IPreviewHandlerFrame = {0xFEC87AAF, 0x35F9, 0x447A, {0xAD, 0xB7, 0x20, 0x23, 0x44, 0x91, 0xCE, 0x8A}};
inline constexpr GUID IID_IOleWindow = {0x00000114, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
inline constexpr GUID IID_IObjectWithSite = {0xFC4801A3, 0x2BA9, 0x11CF, {0xA2, 0x29, 0x00, 0xAA, 0x00, 0x3D, 0x73, 0x52}};
// The system's error-object interface (GetGUID first, texts as BSTR). No
// object of this extension has that layout, so none answers this id.
inline constexpr GUID IID_IErrorInfo = {0x1CF2B120, 0x547D, 0x101B, {0x8E, 0x65, 0x08, 0x00, 0x2B, 0x2B, 0xD1, 0x19}};
// Made for this extension, not one of the shell's: IHemloomFailureDescription
// below.
inline constexpr GUID IID_IHemloomFailureDescription = {
    0x60E9DE66, 0xD60F, 0x4852, {0xA3, 0xA9, 0x1A, 0xB0, 0x60, 0xA9, 0x86, 0xED}};

class IUnknown
{
public:
    virtual HRESULT QueryInterface(REFIID riid, void **ppv) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    ~IUnknown() = default;
};

class IClassFactory : public IUnknown
{
public:
    virtual HRESULT CreateInstance(IUnknown *outer, REFIID riid, void **ppv) = 0;
    virtual HRESULT LockServer(bool lock) = 0;

protected:
    ~IClassFactory() = default;
};

// Memory that crosses the interface (the stream's name) is allocated and
// freed with these two.
inline void *taskMemAlloc(std::size_t size) { return std::malloc(size); }
inline void taskMemFree(void *memory) { std::free(memory); }

struct STATSTG
{
    char16_t *pwcsName = nullptr; // zero-terminated, from taskMemAlloc, freed by the caller
    std::uint64_t cbSize = 0;
};

inline constexpr DWORD STATFLAG_DEFAULT = 0;
inline constexpr DWORD STATFLAG_NONAME = 1;

class IStream : public IUnknown
{
public:
    // S_OK when `size` bytes were read, S_FALSE when fewer (end of stream).
    virtual HRESULT Read(void *buffer, ULONG size, ULONG *read) = 0;
    virtual HRESULT Stat(STATSTG *statistics, DWORD flags) = 0;

protected:
    ~IStream() = default;
};

class IInitializeWithStream : public IUnknown
{
public:
    virtual HRESULT Initialize(IStream *stream, DWORD mode) = 0;

protected:
    ~IInitializeWithStream() = default;
};

// A 32-bit top-down bitmap, rows of width × 4 bytes in B, G, R, A order, in
// one block from taskMemAlloc: whoever receives one frees it with
// deleteBitmap.
struct Bitmap
{
    std::int32_t width;
    std::int32_t height;
    std::uint8_t pixels[];
};
using HBITMAP = Bitmap *;

inline void deleteBitmap(HBITMAP bitmap) { taskMemFree(bitmap); }

enum WTS_ALPHATYPE : DWORD { WTSAT_UNKNOWN = 0, WTSAT_RGB = 1, WTSAT_ARGB = 2 };

class IThumbnailProvider : public IUnknown
{
public:
    virtual HRESULT GetThumbnail(std::uint32_t cx, HBITMAP *phbmp, WTS_ALPHATYPE *pdwAlpha) = 0;

protected:
    ~IThumbnailProvider() = default;
};

// Why a call failed, in words for the host to show. This model has no
// thread error object that a failing call would leave behind (no
// SetErrorInfo and GetErrorInfo), so an object that can say why its last
// call failed answers this interface of our own itself. It is not the
// system's IErrorInfo, whose first method is GetGUID and whose texts are
// BSTRs: a host that asks for that id gets E_NOINTERFACE.
class IHemloomFailureDescription : public IUnknown
{
public:
    // S_OK with the zero-terminated text from taskMemAlloc, freed by the
    // caller; S_FALSE and null when the object knows no reason.
    virtual HRESULT GetDescription(char16_t **description) = 0;

protected:
    ~IHemloomFailureDescription() = default;
};

struct RECT
{
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
};

// A 32-bit top-down surface of B, G, R, A bytes that a window paints into.
struct PaintSurface
{
    std::int32_t width;
    std::int32_t height;
    std::uint8_t *pixels; // width × height × 4 bytes
};

// A window of the file manager's window system. The file manager owns the
// parent windows it hands out; an extension creates its child windows
// through the parent, and the file manager has them paint their client area
// into a surface of their size.
class Window
{
public:
    virtual Window *createChild(const RECT &rect) = 0;
    virtual void destroy() = 0; // of a child: leaves its parent and frees it
    virtual Window *parent() = 0;
    virtual void setParent(Window *parent) = 0;
    virtual void move(const RECT &rect) = 0;
    virtual RECT rect() = 0;
    virtual void invalidate() = 0;
    virtual void focus() = 0;
    // What paints the window; the extension sets it on its children.
    class Painter
    {
    public:
        virtual void paint(PaintSurface &surface) = 0;

    protected:
        ~Painter() = default;
    };
    virtual void setPainter(Painter *painter) = 0;
    virtual void paint(PaintSurface &surface) = 0;
    // The window of this window system that has the keyboard focus, or null.
    virtual Window *focusedWindow() = 0;

protected:
    ~Window() = default;
};
using HWND = Window *;

struct MSG
{
    HWND hwnd = nullptr;
    std::uint32_t message = 0;
    std::uint64_t wParam = 0;
    std::int64_t lParam = 0;
};

class IPreviewHandler : public IUnknown
{
public:
    virtual HRESULT SetWindow(HWND hwnd, const RECT *prc) = 0;
    virtual HRESULT SetRect(const RECT *prc) = 0;
    virtual HRESULT DoPreview() = 0;
    virtual HRESULT Unload() = 0;
    virtual HRESULT SetFocus() = 0;
    virtual HRESULT QueryFocus(HWND *phwnd) = 0;
    virtual HRESULT TranslateAccelerator(MSG *pmsg) = 0;

protected:
    ~IPreviewHandler() = default;
};

class IPreviewHandlerFrame : public IUnknown
{
public:
    virtual HRESULT TranslateAccelerator(MSG *pmsg) = 0;

protected:
    ~IPreviewHandlerFrame() = default;
};

class IOleWindow : public IUnknown
{
public:
    virtual HRESULT GetWindow(HWND *phwnd) = 0;
    virtual HRESULT ContextSensitiveHelp(bool enter) = 0;

protected:
    ~IOleWindow() = default;
};

class IObjectWithSite : public IUnknown
{
public:
    virtual HRESULT SetSite(IUnknown *site) = 0;
    virtual HRESULT GetSite(REFIID riid, void **ppv) = 0;

protected:
    ~IObjectWithSite() = default;
};

} // namespace Com

// The two exports of the extension module, as the file manager finds them by
// name.
extern "C" {
using DllGetClassObjectFunction = Com::HRESULT(const Com::GUID &rclsid, const Com::GUID &riid, void **ppv);
using DllCanUnloadNowFunction = Com::HRESULT();
}
