// SDL surfaces as the SDL-backed files handle them: owned through a
// unique_ptr, in the SDL pixel format of each of our formats, or lent a
// Surface's pixels to hand to SDL without a copy.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/Surface.h"

struct SDL_Surface;

namespace oppelby {

struct SdlSurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};
using SdlSurfacePtr = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;

std::uint32_t SdlPixelFormat(PixelFormat format);

// An SDL surface over frame's own pixels, without its colour key, valid while
// frame lives and keeps its size. Nothing when SDL cannot make one.
SdlSurfacePtr BorrowPixels(const Surface& frame);

}  // namespace oppelby
