// The parts of a picture's rows that are not its key colour, as runs of
// pixels, so a keyed copy moves whole runs instead of testing every pixel,
// and a drawer can tell a picture that hides everything under it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace oppelby {

struct PixelRect;

class OpaqueRuns {
public:
    struct Run {
        std::uint16_t start = 0;
        std::uint16_t length = 0;
    };

    // bytesPerPixel is 4 (pixels compared under mask) or 2; width at most 65535.
    OpaqueRuns(const std::uint8_t* pixels, int width, int height, std::size_t pitch,
               int bytesPerPixel, std::uint32_t mask, std::uint32_t key);

    // Copies the runs inside sourceRect (already clipped to the picture) to
    // dest, the destination's pixel for the rect's top left corner.
    void Copy(const std::uint8_t* source, std::size_t sourcePitch, const PixelRect& sourceRect,
              std::uint8_t* dest, std::size_t destPitch) const;
    // Whether every pixel of rect (inside the picture) is not the key colour.
    bool Covers(const PixelRect& rect) const;
    std::size_t HeapBytes() const;

private:
    int m_nBytesPerPixel;
    std::vector<std::uint32_t> m_cRowStarts;  // height + 1 indexes into m_cRuns
    std::vector<Run> m_cRuns;
};

}  // namespace oppelby
