/*
 * Loads a pen, stamp or eraser bitmap onto a 32-bit surface and checks that its sides fit the
 * texture's 16-bit size fields. It keys the surface with the transparent colour, and only then
 * writes the size and surface into the texture, so every failure leaves the texture untouched.
 */
#include "render/PenTexture.h"

#include <utility>

#include "data/DataFiles.h"
#include "render/GraphicsMode.h"
#include "render/GraphicsState.h"

namespace oppelby {

bool LoadPenTextureBitmap(PenTexture& texture, std::string_view dataPath, std::string& error) {
    const Resolution resolution = ResolveDataPath(dataPath, FileAccess::Read);
    if (!resolution.Ok()) {
        error = "the file does not exist";
        return false;
    }
    // The canvas paints with 32-bit pixels whatever the display's depth.
    std::shared_ptr<Surface> surface =
        Surface::Load(resolution.path, PixelFormat::Xrgb8888, &error);
    if (!surface) {
        return false;
    }
    // A picture of zero width or height is refused before it can become a texture.
    if (surface->Width() < 1 || surface->Height() < 1) {
        error = "the picture has no pixels";
        return false;
    }
    // 0x7FFF is the largest std::int16_t, so the casts below cannot wrap; a picture 40000 pixels
    // wide is refused here.
    if (surface->Width() > 0x7FFF || surface->Height() > 0x7FFF) {
        error = "the picture is too large";
        return false;
    }
    // The colour is mapped through the surface, so the key matches the transparent colour in the
    // surface's own pixel format.
    surface->SetColorKey(surface->MapRgb(kTransparentColor));
    // Surface sides are capped well below the 16-bit limit.
    texture.m_nWidth = static_cast<std::int16_t>(surface->Width());
    texture.m_nHeight = static_cast<std::int16_t>(surface->Height());
    // The surface is moved in last, after every check has passed.
    texture.m_ptrPenTextureDD = std::move(surface);
    return true;
}

}  // namespace oppelby
