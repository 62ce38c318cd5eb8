// What the engine itself knows of picture files: whether a JPEG or GIF is
// whole before a decoder sees it, and the 24-bit Windows bitmap it writes.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/ColorHex.h"

namespace oppelby {

// Decoders stop at the end of the data and show whatever they got, so a cut
// file would load as a half-grey picture unless caught first.
bool JpegIsWhole(std::string_view bytes);
bool GifIsWhole(std::string_view bytes);

// The width and height a bitmap, JPEG, GIF or PNG file says it has, read
// from its header before any decoder makes room for the pixels; none when
// the header does not say (a decoder then refuses the file anyway).
struct PictureSides {
    std::int64_t width = 0;
    std::int64_t height = 0;
};
std::optional<PictureSides> DeclaredPictureSides(std::string_view bytes);

// A 24-bit bitmap file, bottom-up with rows padded to four bytes.
std::string EncodeBitmap24(int width, int height,
                           const std::function<RgbColor(int x, int y)>& pixelAt);

}  // namespace oppelby
