#include "render/GraphicsMode.h"

#include "data/ProcessSettings.h"

namespace oppelby {

PixelFormat g_backSurfaceFormat = PixelFormat::Xrgb8888;
std::uint32_t g_nColorKey = 0x00C8C8C8;

void SetBackSurfaceDepth(int bitDepth) {
    g_backSurfaceFormat = bitDepth == 16 ? PixelFormat::Rgb565 : PixelFormat::Xrgb8888;
    std::shared_ptr<Surface> probe = Surface::Create(1, 1, g_backSurfaceFormat);
    g_nColorKey = probe->MapRgb(kTransparentColor);
}

bool UsesKeyedBackEnd() {
    return g_bUseDirectX;
}

}  // namespace oppelby
