#include "render/GraphicsMode.h"

#include <algorithm>
#include <bit>

#include "data/ProcessSettings.h"

namespace oppelby {
namespace {

ChannelScale ScaleOf(std::uint32_t mask) {
    if (mask == 0) {
        return {};
    }
    const int shift = std::countr_zero(mask);
    const int width = std::countr_one(mask >> shift);
    return {std::uint32_t{1} << (8 - std::min(width, 8)), std::uint32_t{1} << shift};
}

std::uint32_t Scale(std::uint8_t value, const ChannelScale& scale) {
    return value / scale.divisor * scale.multiplier;
}

}  // namespace

PixelFormat g_backSurfaceFormat = PixelFormat::Xrgb8888;
PixelFormatScales g_backSurfaceScales = ReadPixelFormat(0xFF0000, 0x00FF00, 0x0000FF);
std::uint32_t g_nColorKey = 0x00C8C8C8;

PixelFormatScales ReadPixelFormat(std::uint32_t redMask, std::uint32_t greenMask,
                                  std::uint32_t blueMask) {
    return {ScaleOf(redMask), ScaleOf(greenMask), ScaleOf(blueMask)};
}

std::uint32_t ColorToPixel(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return Scale(red, g_backSurfaceScales.red) + Scale(green, g_backSurfaceScales.green) +
           Scale(blue, g_backSurfaceScales.blue);
}

void SetBackSurfaceDepth(int bitDepth) {
    if (bitDepth == 16) {
        g_backSurfaceFormat = PixelFormat::Rgb565;
        g_backSurfaceScales = ReadPixelFormat(0xF800, 0x07E0, 0x001F);
    } else {
        g_backSurfaceFormat = PixelFormat::Xrgb8888;
        g_backSurfaceScales = ReadPixelFormat(0xFF0000, 0x00FF00, 0x0000FF);
    }
    g_nColorKey =
        ColorToPixel(kTransparentColor.red, kTransparentColor.green, kTransparentColor.blue);
}

bool UsesKeyedBackEnd() {
    return g_bUseDirectX;
}

}  // namespace oppelby
