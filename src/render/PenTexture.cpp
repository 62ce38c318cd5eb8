#include "render/PenTexture.h"

#include <utility>

#include "data/DataFiles.h"
#include "render/GraphicsMode.h"

namespace oppelby {

std::vector<std::shared_ptr<PenTexture>> g_aPenTextures;
std::array<std::shared_ptr<PenTexture>, kUndoBufferCount> g_aUndoBuffers;

bool LoadPenTextureBitmap(PenTexture& texture, std::string_view dataPath, std::string& error) {
    const Resolution resolution = ResolveDataPath(dataPath, FileAccess::Read);
    if (!resolution.Ok()) {
        error = "the file does not exist";
        return false;
    }
    std::shared_ptr<Surface> surface = Surface::Load(resolution.path, g_backSurfaceFormat, &error);
    if (!surface) {
        return false;
    }
    surface->SetColorKey(g_nColorKey);
    // Surface sides are capped well below the 16-bit limit.
    texture.m_nWidth = static_cast<std::int16_t>(surface->Width());
    texture.m_nHeight = static_cast<std::int16_t>(surface->Height());
    texture.m_ptrPenTextureDD = std::move(surface);
    return true;
}

}  // namespace oppelby
