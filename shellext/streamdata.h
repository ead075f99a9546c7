#pragma once

#include "interop/renderprotocol.h"
#include "shellext/comtypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ShellExt {

// The design file as the file manager handed it over: filled by a
// successful Initialize, cleared by the preview handler's Unload.
struct StreamData
{
    std::u16string name; // bare file name, no folders
    std::vector<std::uint8_t> bytes;
    bool initialized = false;

    void clear();
};

// Largest design file the extension accepts: the render request's limit.
inline constexpr std::uint64_t maxDesignBytes = Interop::maxRenderDataBytes;

// The Initialize of both classes: refuses a second stream, a switched-off
// extension, a stream without a name or with a name that is no design, a
// stated size of 0 or above the limit, and a stream that delivers more than
// the limit. On every refusal the record keeps nothing of the call.
Com::HRESULT readDesignStream(StreamData &record, Com::IStream *stream);

} // namespace ShellExt
