// What a surface hands its fills and copies to while a frame is recorded
// rather than drawn, so the frame's composer can draw again only the parts
// that changed since the frame before.
#pragma once

#include <cstdint>

namespace oppelby {

class Surface;
struct PixelRect;

class DrawRecorder {
public:
    // A copy of sourceRect to destRect; scaled when the sizes differ.
    virtual void RecordCopy(const Surface& source, const PixelRect& sourceRect,
                            const PixelRect& destRect, bool useSourceKey, bool scaled) = 0;
    virtual void RecordFill(const PixelRect& rect, std::uint32_t pixel) = 0;
    // Someone reads or writes the pixels directly: everything recorded so far
    // must be on them first, and the rest of the frame is drawn at once.
    virtual void HandBackPixels() = 0;

protected:
    ~DrawRecorder() = default;
};

}  // namespace oppelby
