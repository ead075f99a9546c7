/*
 * Gets a design's picture as a 32-bit bitmap and fits it to a thumbnail or a preview pane.
 * renderDesignBitmap looks for a cached PNG by content digest, then asks the render helper; both
 * results go through decodePngToBitmap, which allocates with createBitmap. padThumbnail and
 * paintPreview only read the bitmap they are given, so the caller still has to free it.
 * paintPreview needs colours already multiplied by alpha, so its bitmap must be decoded with
 * `premultiplied` set.
 */
#include "shellext/designbitmap.h"

#include "interop/rendersocket.h"
#include "interop/utf16text.h"
#include "shellext/debuglog.h"
#include "shellext/renderhelperclient.h"
#include "shellext/shellextsettings.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ShellExt {

namespace {

// The pane's background: the system's window colour, white here.
constexpr std::uint8_t windowColour[4] = {0xFF, 0xFF, 0xFF, 0xFF};

std::uint8_t *pixelAt(Com::Bitmap *bitmap, int x, int y)
{
    return bitmap->pixels + (std::size_t(y) * std::size_t(bitmap->width) + std::size_t(x)) * 4;
}

// Rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100. The result never exceeds
// alpha, which the blending in paintPreview relies on.
std::uint8_t multiplied(std::uint8_t colour, std::uint8_t alpha)
{
    return std::uint8_t((unsigned(colour) * alpha + 127) / 255);
}

// The fixed message of an incomplete reply, with what it is about.
std::string messageOf(const HelperReply &reply)
{
    std::string text = reply.message;
    if (!reply.detail.empty())
        text += ": " + reply.detail;
    return text;
}

// Why the helper gave no preview, in words for the user: for the design,
// the reasons the program's own tiles give; else what failed on the way.
std::string describeFailure(const HelperReply &reply)
{
    if (!reply.complete) {
        std::string text = messageOf(reply);
        if (reply.errorCode != 0)
            text += std::string(" (") + std::strerror(int(reply.errorCode)) + ")";
        return text;
    }
    switch (Interop::RenderReplyStatus(reply.status)) {
    case Interop::RenderReplyStatus::Unsupported:
        return "the design's format or size is not supported";
    case Interop::RenderReplyStatus::Quarantined:
        return "the design stopped the preview maker before and is not read again";
    case Interop::RenderReplyStatus::Failed:
        // A failed reply may carry no details; the empty text then stands for an unknown reason.
        if (!reply.failure)
            return {};
        if (reply.failure->reason == Interop::RenderFailureReason::NothingToDraw)
            return "the design has nothing to draw";
        if (reply.failure->message.empty())
            return "the design could not be read";
        return "the design could not be read: " + reply.failure->message;
    default:
        return {};
    }
}

} // namespace

Com::HBITMAP createBitmap(int width, int height)
{
    if (width < 1 || height < 1 || width > maxBitmapSide || height > maxBitmapSide)
        return nullptr;
    // The side limit keeps this at 8192 × 8192 × 4 = 268435456 bytes at most, so the product
    // cannot overflow. The pixels follow the two size fields in the same block, so one free
    // releases everything.
    const std::size_t pixelBytes = std::size_t(width) * std::size_t(height) * 4;
    auto bitmap = static_cast<Com::HBITMAP>(Com::taskMemAlloc(sizeof(Com::Bitmap) + pixelBytes));
    if (!bitmap)
        return nullptr;
    bitmap->width = width;
    bitmap->height = height;
    std::memset(bitmap->pixels, 0, pixelBytes);
    return bitmap;
}

Com::HBITMAP decodePngToBitmap(std::span<const std::uint8_t> png, bool premultiplied)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size()))
        return nullptr;
    if (image.width < 1 || image.height < 1 || image.width > unsigned(maxBitmapSide)
        || image.height > unsigned(maxBitmapSide)) {
        // Once opened, the image holds memory inside libpng, so the early returns from here on
        // have to free it.
        png_image_free(&image);
        return nullptr;
    }
    // Makes libpng convert whatever the PNG holds, grey or palette included, to four 8-bit
    // channels, so a row takes width × 4 bytes. It has to be set between the two libpng calls,
    // because the first one fills in the file's own format.
    image.format = PNG_FORMAT_BGRA;
    Com::HBITMAP bitmap = createBitmap(int(image.width), int(image.height));
    if (!bitmap) {
        png_image_free(&image);
        return nullptr;
    }
    if (!png_image_finish_read(&image, nullptr, bitmap->pixels, png_int_32(image.width * 4), nullptr)) {
        png_image_free(&image);
        Com::deleteBitmap(bitmap);
        return nullptr;
    }
    // libpng delivers this format with colours not multiplied by alpha. Only the three colour
    // channels change; pixel[3] is the alpha itself.
    if (premultiplied) {
        std::uint8_t *pixel = bitmap->pixels;
        for (std::size_t i = 0, count = std::size_t(bitmap->width) * std::size_t(bitmap->height); i < count;
             ++i, pixel += 4) {
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = multiplied(pixel[channel], pixel[3]);
        }
    }
    return bitmap;
}

Com::HBITMAP renderDesignBitmap(const StreamData &streamData, bool premultiplied, std::string *failure)
{
    if (failure)
        failure->clear();
    if (!streamData.initialized)
        return nullptr;
    const ShellExtSettings settings = readShellExtSettings();
    const std::string digest = contentDigest(streamData.bytes);

    // A cached PNG that does not decode is no failure: the helper is asked as if nothing had been
    // found.
    if (const auto cached = lookupCachedPreview(settings.previewsFolder, digest)) {
        if (Com::HBITMAP bitmap = decodePngToBitmap(*cached, premultiplied))
            return bitmap;
    }

    const std::string helper = helperPath();
    const HelperReply reply = requestRenderFromHelper(helper, Interop::renderSocketName(helper), streamData,
                                                        requestLimits());
    // Set before the checks below, so that both early returns leave the caller the reason.
    if (failure)
        *failure = describeFailure(reply);
    if (!reply.complete) {
        debugLog("render helper: %s (status %u, error %lu)", messageOf(reply).c_str(), unsigned(reply.status),
                 static_cast<unsigned long>(reply.errorCode));
        return nullptr;
    }
    if (reply.status != 0) {
        debugLog("render helper answered status %u for %s", unsigned(reply.status), digest.c_str());
        return nullptr;
    }
    if (isCompletePng(reply.png)) {
        if (Com::HBITMAP bitmap = decodePngToBitmap(reply.png, premultiplied))
            return bitmap;
    }
    debugLog("render helper sent an unreadable PNG for %s", digest.c_str());
    return nullptr;
}

Com::HBITMAP padThumbnail(const Com::Bitmap *bitmap)
{
    if (!bitmap || bitmap->width < 1 || bitmap->height < 1)
        return nullptr;
    // One twentieth of the longer side, rounded: 256 × 100 gives 266 / 20 = 13 and a bitmap of 282
    // × 126. A longer side below 10 gets no border. The border also counts towards createBitmap's
    // limit: a side of 8000 would become 8800, so the result is null.
    const int border = (std::max(bitmap->width, bitmap->height) + 10) / 20;
    Com::HBITMAP padded = createBitmap(bitmap->width + 2 * border, bitmap->height + 2 * border);
    if (!padded)
        return nullptr;
    const std::size_t rowBytes = std::size_t(bitmap->width) * 4;
    for (int row = 0; row < bitmap->height; ++row)
        std::memcpy(pixelAt(padded, border, border + row), bitmap->pixels + row * rowBytes, rowBytes);
    return padded;
}

void paintPreview(const Com::Bitmap *bitmap, Com::PaintSurface &surface)
{
    if (surface.width <= 0 || surface.height <= 0 || !surface.pixels)
        return;
    const std::size_t surfacePixels = std::size_t(surface.width) * std::size_t(surface.height);
    for (std::size_t i = 0; i < surfacePixels; ++i)
        std::memcpy(surface.pixels + 4 * i, windowColour, 4);
    if (!bitmap || bitmap->width <= 0 || bitmap->height <= 0)
        return;

    const int shorter = std::max(0, std::min(surface.width, surface.height));
    // The margin is 10 pixels for a shorter side of 220 and grows with it. A 400 × 400 bitmap on a
    // 440 × 220 surface gets the scale min(1, 420 / 400, 200 / 400) = 0.5, so it is drawn 200 ×
    // 200 at left 120, top 10.
    const int margin = int(std::trunc(shorter * 10.0 / 220.0 + 0.5));
    const double scale = std::min({1.0, std::max(0, surface.width - 2 * margin) / double(bitmap->width),
                                   std::max(0, surface.height - 2 * margin) / double(bitmap->height)});
    const int drawnWidth = int(std::trunc(bitmap->width * scale));
    const int drawnHeight = int(std::trunc(bitmap->height * scale));
    // A very thin bitmap can shrink to nothing: 4000 × 1 at scale 0.105 has a height of 0, and
    // only the background is painted.
    if (drawnWidth <= 0 || drawnHeight <= 0)
        return;
    const int left = (surface.width - drawnWidth) / 2;
    const int top = (surface.height - drawnHeight) / 2;

    // Each target pixel takes the source pixel under its centre, blended
    // over the background with the source's (premultiplied) alpha.
    for (int y = 0; y < drawnHeight; ++y) {
        const int sourceY = std::min(bitmap->height - 1, int((y + 0.5) * bitmap->height / drawnHeight));
        for (int x = 0; x < drawnWidth; ++x) {
            // Drawing 400 pixels as 200, x = 0 takes source pixel 1 and x = 199 takes 399. The min
            // keeps the index inside the row.
            const int sourceX = std::min(bitmap->width - 1, int((x + 0.5) * bitmap->width / drawnWidth));
            const std::uint8_t *source = bitmap->pixels + (std::size_t(sourceY) * bitmap->width + sourceX) * 4;
            std::uint8_t *target = surface.pixels + (std::size_t(top + y) * surface.width + left + x) * 4;
            // Colour 100 with alpha 128 over white gives 100 + (255 × 127 + 127) / 255 = 227, and
            // the alpha channel stays 255. A colour above its alpha could push the sum past 255
            // and wrap in the cast.
            const unsigned keep = 255 - source[3];
            for (int channel = 0; channel < 4; ++channel)
                target[channel] = std::uint8_t(source[channel] + (target[channel] * keep + 127) / 255);
        }
    }
}

} // namespace ShellExt
