/*
 * Turns channel masks into divide-then-multiply scales, builds back-surface pixels from those
 * scales, and sets format, scales and key pixel for a bit depth.
 */
#include "render/GraphicsMode.h"

#include <algorithm>
#include <bit>

#include "data/ProcessSettings.h"
#include "render/GraphicsState.h"

namespace oppelby {
namespace {

ChannelScale ScaleOf(std::uint32_t mask) {
    if (mask == 0) {
        return {};
    }
    // shift counts zero bits below the mask; width counts the ones above them. A zero mask keeps
    // the default scale of 1 and 1.
    const int shift = std::countr_zero(mask);
    const int width = std::countr_one(mask >> shift);
    return {std::uint32_t{1} << (8 - std::min(width, 8)), std::uint32_t{1} << shift};
}

std::uint32_t Scale(std::uint8_t value, const ChannelScale& scale) {
    // Dividing drops bits that do not fit. Example: green mask 0x07E0 gives shift 5 and width 6,
    // so 200 becomes 200 / 4 * 32 = 1600.
    return value / scale.divisor * scale.multiplier;
}

}  // namespace

PixelFormatScales ReadPixelFormat(std::uint32_t redMask, std::uint32_t greenMask,
                                  std::uint32_t blueMask) {
    return {ScaleOf(redMask), ScaleOf(greenMask), ScaleOf(blueMask)};
}

std::uint32_t ColorToPixel(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    const PixelFormatScales& scales = Graphics().g_backSurfaceScales;
    // The scaled channels land in separate bit ranges, so adding them combines them.
    return Scale(red, scales.red) + Scale(green, scales.green) + Scale(blue, scales.blue);
}

void SetBackSurfaceDepth(int bitDepth) {
    if (bitDepth == 16) {
        Graphics().g_backSurfaceFormat = PixelFormat::Rgb565;
        Graphics().g_backSurfaceScales = ReadPixelFormat(0xF800, 0x07E0, 0x001F);
    } else {
        Graphics().g_backSurfaceFormat = PixelFormat::Xrgb8888;
        Graphics().g_backSurfaceScales = ReadPixelFormat(0xFF0000, 0x00FF00, 0x0000FF);
    }
    // Set after the scales because ColorToPixel reads them.
    Graphics().g_nColorKey =
        ColorToPixel(kTransparentColor.red, kTransparentColor.green, kTransparentColor.blue);
}

bool UsesKeyedBackEnd() {
    return Settings().g_bUseDirectX;
}

}  // namespace oppelby
