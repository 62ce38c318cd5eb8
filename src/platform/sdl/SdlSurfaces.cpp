#include "platform/sdl/SdlSurfaces.h"

#include <SDL.h>

namespace oppelby {

void SdlSurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

std::uint32_t SdlPixelFormat(PixelFormat format) {
    return format == PixelFormat::Xrgb8888 ? SDL_PIXELFORMAT_XRGB8888 : SDL_PIXELFORMAT_RGB565;
}

SdlSurfacePtr BorrowPixels(const Surface& frame) {
    // SDL only reads through the pointer: the borrowed surface is a blit source.
    return SdlSurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(frame.Pixels()), frame.Width(), frame.Height(),
        frame.BytesPerPixel() * 8, frame.Pitch(), SdlPixelFormat(frame.Format())));
}

}  // namespace oppelby
