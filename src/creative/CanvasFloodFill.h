// The canvas's flood fill on 32-bit pixels in place: the 4-connected area of
// pixels whose red, green and blue each lie within 25 of the seed's, inside
// one rectangle of the picture. Runs of pixels wait on an explicit stack, so
// a long winding area cannot exhaust the call stack.
#pragma once

#include <cstddef>
#include <cstdint>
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
    // Pixels of one row found near the seed's colour and not yet painted when
    // queued, touching a painted run of the row next to it; only what lies
    // beyond that run needs looking at on its row.
    struct PaintedRun {
        int y;
        int left;
        int right;
    };
    struct Pending {
        PaintedRun run;
        PaintedRun from;
        // How many runs were painted when it was queued: none since means
        // none of it can have been painted.
        std::int32_t spreads;
    };

    // Each channel in its own 16-bit lane with its top bit set: subtracting
    // the lower bound keeps that bit when the channel is not below it, and
    // the upper bound less the channel keeps it when it is not above.
    static std::uint64_t Lanes(std::uint32_t pixel) {
        return (pixel & 0xFFu) | std::uint64_t{pixel & 0xFF00u} << 8 |
               std::uint64_t{pixel & 0xFF0000u} << 16;
    }
    bool Near(std::uint32_t pixel) const {
        const std::uint64_t lanes = Lanes(pixel);
        const std::uint64_t notBelow = (lanes | kLaneTops) - m_nLowLanes;
        const std::uint64_t notAbove = (m_nHighLanes | kLaneTops) - lanes;
        return (notBelow & notAbove & kLaneTops) == kLaneTops;
    }
    template <bool PaintIsNear>
    std::size_t FillRuns(const FillPixels& area, std::uint32_t paint);
    template <bool PaintIsNear>
    std::size_t Spread(const FillPixels& area, std::uint32_t paint, PaintedRun run,
                       const Pending& pending);
    template <bool PaintIsNear>
    void QueueRunsOf(const FillPixels& area, int row, int left, int right, const PaintedRun& from);

    static constexpr std::uint64_t kLaneTops = 0x0000800080008000u;

    // Stored and read field by field: a run is mostly popped right after it
    // is pushed, and whole-record copies would stall on the way through memory.
    void Push(int y, int left, int right, const PaintedRun& from) {
        if (m_nPending + kPendingFields > m_cPending.size()) {
            m_cPending.resize(m_cPending.size() * 2 + 256 * kPendingFields);
        }
        std::int32_t* at = m_cPending.data() + m_nPending;
        at[0] = y;
        at[1] = left;
        at[2] = right;
        at[3] = from.y;
        at[4] = from.left;
        at[5] = from.right;
        at[6] = m_nSpreads;
        m_nPending += kPendingFields;
    }
    Pending Pop() {
        m_nPending -= kPendingFields;
        const std::int32_t* at = m_cPending.data() + m_nPending;
        return {{at[0], at[1], at[2]}, {at[3], at[4], at[5]}, at[6]};
    }

    RgbColor m_seed{};
    // The lowest and highest near value of each channel, in lanes.
    std::uint32_t m_nLowPixel = 0;
    std::uint32_t m_nHighPixel = 0;
    std::uint64_t m_nLowLanes = 0;
    std::uint64_t m_nHighLanes = 0;
    // One byte a pixel of the rectangle: painted by this fill. Kept while
    // filling only when the paint is near the seed's colour; otherwise made
    // from the painted runs when first asked for.
    mutable std::vector<std::uint8_t> m_bFilled;
    std::vector<PaintedRun> m_cPainted;
    int m_nFilledWidth = 0;
    int m_nFilledHeight = 0;
    // A stack of runs; grown by hand, so pushing stays a store and an increment.
    static constexpr std::size_t kPendingFields = 7;
    std::int32_t m_nSpreads = 0;
    std::vector<std::int32_t> m_cPending;
    std::size_t m_nPending = 0;
};

}  // namespace oppelby
