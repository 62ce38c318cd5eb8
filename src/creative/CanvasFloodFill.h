// The canvas's flood fill on 32-bit pixels in place: the 4-connected area of
// pixels whose red, green and blue each lie within 25 of the seed's, inside
// one rectangle of the picture. Runs of pixels wait on an explicit stack, so
// a long winding area cannot exhaust the call stack.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/ColorHex.h"
#include "platform/Surface.h"

namespace oppelby {

// How far each channel may lie from the seed's, both bounds included.
inline constexpr int kFillTolerance = 25;

// The pixels a fill works on: 4 bytes a pixel (blue, green, red, unused),
// rows pitch bytes apart; only columns 0..width-1 and rows 0..height-1 are
// read or written.
struct FillPixels {
    std::uint8_t* pixels = nullptr;
    std::size_t pitch = 0;
    int width = 0;
    int height = 0;
};

class CanvasFloodFill {
public:
    // Paints the area around the seed with the colour and gives the number of
    // pixels painted. A seed outside the rectangle, or on the key colour
    // itself, paints nothing.
    std::size_t Fill(const FillPixels& area, int seedX, int seedY, RgbColor colour);

    // Whether the last fill painted the pixel.
    bool Filled(int x, int y) const;
    // The seed's colour of the last fill.
    RgbColor SeedColour() const { return m_seed; }

private:
    std::size_t FillRuns(const FillPixels& area, std::uint32_t paint);
    void QueueRunsOf(const FillPixels& area, int row, int left, int right);

    RgbColor m_seed{};
    // Per channel, whether a value lies near the seed's.
    std::uint8_t m_bNearRed[256] = {};
    std::uint8_t m_bNearGreen[256] = {};
    std::uint8_t m_bNearBlue[256] = {};
    // One byte a pixel of the rectangle: painted by this fill.
    std::vector<std::uint8_t> m_bFilled;
    int m_nFilledWidth = 0;
    // Pixels of a run yet to be spread, as (column, row).
    std::vector<std::pair<int, int>> m_cPending;
};

}  // namespace oppelby
