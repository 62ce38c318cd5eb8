// What the drawing layer keeps for one engine scope: the back surface's
// format and key colour, the canvas's pens, stamps and undo slots, and the
// pictures every screen shares.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/InstalledState.h"
#include "core/KeyedList.h"
#include "render/GlobalPictures.h"
#include "render/GraphicsMode.h"
#include "render/PenTexture.h"

namespace oppelby {

struct GraphicsState {
    // The back surface's format: 32-bit, or RGB565 in the 16-bit mode.
    PixelFormat g_backSurfaceFormat = PixelFormat::Xrgb8888;
    PixelFormatScales g_backSurfaceScales = ReadPixelFormat(0xFF0000, 0x00FF00, 0x0000FF);
    // The pixel value of the key colour in that format.
    std::uint32_t g_nColorKey = 0x00C8C8C8;
    // Pens first, then stamps, in the order of their data files. Data and
    // messages count pens from 1; pen n is g_aPenTextures[n - 1].
    std::vector<std::shared_ptr<PenTexture>> g_aPenTextures;
    // Undo slot n (1 to 5) is g_aUndoBuffers[n - 1]; empty until loaded.
    std::array<std::shared_ptr<PenTexture>, kUndoBufferCount> g_aUndoBuffers;
    KeyedList<std::shared_ptr<PictureReference>> g_cGlobalPictures;
};

inline GraphicsState& Graphics() {
    return InstalledState<GraphicsState>::Get();
}

// The first global picture of that name (any case), or none.
inline std::shared_ptr<PictureReference> FindGlobalPicture(std::string_view name) {
    return Graphics().g_cGlobalPictures.FindOrNull(name);
}

}  // namespace oppelby
