// The pens, stamps and eraser of the painting canvas and its undo slots: each
// a bitmap copied onto a keyed surface. The bitmap handle and memory device
// context the pens once carried have no counterpart here; the surface is
// the only copy of the pixels.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Surface.h"

namespace oppelby {

struct PenTexture {
    std::string m_strName;  // the name "changepen" looks for
    std::shared_ptr<Surface> m_ptrPenTextureDD;
    std::int16_t m_nWidth = 0;
    std::int16_t m_nHeight = 0;
    bool m_bIsStamp = false;
    bool m_bIsEraser = false;
};

inline constexpr std::size_t kUndoBufferCount = 5;

// Loads the bitmap at a data path onto the texture's 32-bit surface, keyed
// with the key colour, and takes its size. False, with a short reason, when the file
// is missing or unreadable; the texture is then left as it was.
bool LoadPenTextureBitmap(PenTexture& texture, std::string_view dataPath, std::string& error);

}  // namespace oppelby
