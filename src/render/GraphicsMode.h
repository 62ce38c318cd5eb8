// The drawing back-end in use and its pixel format: the keyed back-end
// composes frames on a back surface and keys out RGB(200, 200, 200); the
// plain window back-end copies pictures unchanged.
#pragma once

#include <cstdint>

#include "platform/Surface.h"

namespace oppelby {

// How one colour channel of 0..255 becomes its bits: divided, then multiplied.
struct ChannelScale {
    std::uint32_t divisor = 1;
    std::uint32_t multiplier = 1;
};

struct PixelFormatScales {
    ChannelScale red;
    ChannelScale green;
    ChannelScale blue;
};

// For a channel mask with s zero bits below its lowest one bit and w one bits
// from there: divisor 2^(8 - w), multiplier 2^s.
PixelFormatScales ReadPixelFormat(std::uint32_t redMask, std::uint32_t greenMask,
                                  std::uint32_t blueMask);
// A colour as a pixel of the back surface.
std::uint32_t ColorToPixel(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

// Chooses the format for a bit depth (16 gives RGB565, anything else 32-bit),
// reads its scales and sets the key colour (render/GraphicsState.h).
void SetBackSurfaceDepth(int bitDepth);
// Whether pictures are drawn keyed (the full-screen back-end) or copied unchanged.
bool UsesKeyedBackEnd();

}  // namespace oppelby
