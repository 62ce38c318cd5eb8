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
    std::shared_ptr<Surface> surface =
        Surface::Load(resolution.path, Graphics().g_backSurfaceFormat, &error);
    if (!surface) {
        return false;
    }
    surface->SetColorKey(Graphics().g_nColorKey);
    // Surface sides are capped well below the 16-bit limit.
    texture.m_nWidth = static_cast<std::int16_t>(surface->Width());
    texture.m_nHeight = static_cast<std::int16_t>(surface->Height());
    texture.m_ptrPenTextureDD = std::move(surface);
    return true;
}

}  // namespace oppelby
