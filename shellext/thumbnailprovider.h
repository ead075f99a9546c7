#pragma once

#include "shellext/comtypes.h"
#include "shellext/streamdata.h"

#include <atomic>
#include <string>

namespace ShellExt {

// The thumbnail object: takes the design stream once, then hands out its
// preview with a transparent border, at the preview's own size. When it has
// none, IHemloomFailureDescription says why (the reader's message, nothing
// to draw), so that the host can tell its user.
class ThumbnailProvider final : public Com::IInitializeWithStream,
                                public Com::IThumbnailProvider,
                                public Com::IHemloomFailureDescription
{
public:
    ThumbnailProvider();

    Com::HRESULT QueryInterface(Com::REFIID riid, void **ppv) override;
    Com::ULONG AddRef() override;
    Com::ULONG Release() override;

    Com::HRESULT Initialize(Com::IStream *stream, Com::DWORD mode) override;
    Com::HRESULT GetThumbnail(std::uint32_t cx, Com::HBITMAP *phbmp, Com::WTS_ALPHATYPE *pdwAlpha) override;

    // Why the last GetThumbnail gave no bitmap, when that is known.
    Com::HRESULT GetDescription(char16_t **description) override;

private:
    ~ThumbnailProvider();

    std::atomic<Com::ULONG> m_references{1};
    StreamData m_streamData;
    std::string m_failure;
};

} // namespace ShellExt
