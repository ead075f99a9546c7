#pragma once

#include "shellext/comtypes.h"
#include "shellext/streamdata.h"

#include <span>
#include <string>

namespace ShellExt {

// Largest side of a decoded preview, in pixels.
inline constexpr int maxBitmapSide = 8192;

// A zeroed (transparent) bitmap, or null when a side is out of 1..8192 or
// memory is short.
Com::HBITMAP createBitmap(int width, int height);

// The PNG as 32-bit B, G, R, A pixels, with the colours multiplied by alpha
// when `premultiplied`; null for anything that does not decode or is larger
// than 8192 pixels on a side (checked before any pixel memory is taken).
Com::HBITMAP decodePngToBitmap(std::span<const std::uint8_t> png, bool premultiplied);

// The design's preview as a bitmap: from the previews folder when it is
// there, else from the render helper. Null, with one log line saying why,
// when no image can be had; `failure` then says why in words for the user
// when that is known (the reader's message, nothing to draw), else empty.
Com::HBITMAP renderDesignBitmap(const StreamData &streamData, bool premultiplied, std::string *failure = nullptr);

// A copy of the bitmap with a transparent border of (max(w, h) + 10) / 20
// pixels on every side; the source stays the caller's.
Com::HBITMAP padThumbnail(const Com::Bitmap *bitmap);

// Paints the preview pane: the window colour everywhere, then the bitmap
// (premultiplied) centred inside a margin, made smaller to fit, never larger.
void paintPreview(const Com::Bitmap *bitmap, Com::PaintSurface &surface);

} // namespace ShellExt
