// The drawing back-end in use and its pixel format: the keyed back-end
// composes frames on a back surface and keys out RGB(200, 200, 200); the
// plain window back-end copies pictures unchanged.
#pragma once

#include <cstdint>

#include "platform/Surface.h"

namespace oppelby {

// The back surface's format: 32-bit, or RGB565 in the 16-bit mode.
extern PixelFormat g_backSurfaceFormat;
// The pixel value of the key colour in that format.
extern std::uint32_t g_nColorKey;

// Chooses the format for a bit depth (16 gives RGB565, anything else 32-bit) and sets g_nColorKey.
void SetBackSurfaceDepth(int bitDepth);
// Whether pictures are drawn keyed (the DirectDraw-style back-end) or copied unchanged.
bool UsesKeyedBackEnd();

}  // namespace oppelby
