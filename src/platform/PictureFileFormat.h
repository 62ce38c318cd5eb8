// What the engine itself knows of picture files: whether a JPEG or GIF is
// whole before a decoder sees it, and the 24-bit Windows bitmap it writes.
#pragma once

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

struct PictureSize {
    long long width = 0;
    long long height = 0;
};

// The size a bitmap, JPEG or GIF file's header gives, read before anything
// is decoded, so a picture too large to hold is turned away before its
// pixels take the memory; nothing when the header cannot be read.
std::optional<PictureSize> PictureSizeOf(std::string_view bytes);

// A 24-bit bitmap file, bottom-up with rows padded to four bytes.
std::string EncodeBitmap24(int width, int height,
                           const std::function<RgbColor(int x, int y)>& pixelAt);

}  // namespace oppelby
