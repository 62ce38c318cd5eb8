/*
 * Flood-fills a 32-bit pixel area from a seed pixel by scanlines: pending runs are popped, grown
 * sideways and painted, and the open stretches above and below them are pushed. Fill picks one of
 * two instantiations. When the paint is itself near the seed colour, a per-pixel byte map keeps
 * painted pixels from counting as open again; otherwise painted pixels already fail the nearness
 * test, and only the painted runs are listed. Filled later reports which pixels were painted, and
 * m_nSpreads counts painted runs so a pending run can skip its recheck.
 */
#include "creative/CanvasFloodFill.h"

#include <algorithm>
#include <bit>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace oppelby {
namespace {

std::uint32_t PixelAt(const std::uint8_t* row, int x) {
    std::uint32_t pixel;
    std::memcpy(&pixel, row + static_cast<std::size_t>(x) * 4, sizeof(pixel));
    return pixel;
}

// Packs the seed's channels shifted by by, each clamped to 0..255, as 0x00RRGGBB: with by = -10 a
// channel of 5 gives 0, and with +10 a channel of 250 gives 255.
std::uint32_t Bound(RgbColor seed, int by) {
    const auto channel = [by](std::uint8_t value) {
        return static_cast<std::uint32_t>(std::clamp(value + by, 0, 255));
    };
    return channel(seed.red) << 16 | channel(seed.green) << 8 | channel(seed.blue);
}

}  // namespace

std::size_t CanvasFloodFill::Fill(const FillPixels& area, int seedX, int seedY, RgbColor colour) {
    // The previous fill's state is reset first, so Filled describes only this fill, even after an
    // early return.
    m_bFilled.clear();
    m_cPainted.clear();
    m_nFilledWidth = std::max(area.width, 0);
    m_nFilledHeight = std::max(area.height, 0);
    m_nPending = 0;
    m_nSpreads = 0;
    if (seedX < 0 || seedY < 0 || seedX >= area.width || seedY >= area.height) {
        return 0;
    }
    const std::uint32_t seed =
        PixelAt(area.pixels + static_cast<std::size_t>(seedY) * area.pitch, seedX);
    // Bits 16-23 of the pixel are red, 8-15 green and 0-7 blue; the top byte is ignored here.
    m_seed = {static_cast<std::uint8_t>(seed >> 16), static_cast<std::uint8_t>(seed >> 8),
              static_cast<std::uint8_t>(seed)};
    // Transparent areas cannot be filled.
    if (m_seed == kTransparentColor) {
        return 0;
    }
    m_nLowPixel = Bound(m_seed, -kFillTolerance);
    // The upper bound's top byte is 0xFF and the lower bound's is 0, so the byte-wise range test
    // in QueueRunsOf accepts any top byte.
    m_nHighPixel = Bound(m_seed, kFillTolerance) | 0xFF000000u;
    m_nLowLanes = Lanes(m_nLowPixel);
    m_nHighLanes = Lanes(m_nHighPixel & 0x00FFFFFFu);
    const std::uint32_t paint = std::uint32_t{colour.red} << 16 | std::uint32_t{colour.green} << 8 |
                                std::uint32_t{colour.blue};
    // The seed run has no parent: its from row is -1, which no real row equals, so both
    // neighbouring rows are searched over the whole run.
    Push(seedY, seedX, seedX, {-1, 0, -1});
    // Paint that is not near the seed's colour marks its own pixels as done,
    // so only paint near it needs the map of painted pixels while spreading.
    if (Near(paint)) {
        // One byte per pixel, row by row at the area's width; 0 means not yet painted.
        m_bFilled.assign(
            static_cast<std::size_t>(m_nFilledWidth) * static_cast<std::size_t>(m_nFilledHeight),
            0);
        return FillRuns<true>(area, paint);
    }
    return FillRuns<false>(area, paint);
}

bool CanvasFloodFill::Filled(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_nFilledWidth || y >= m_nFilledHeight) {
        return false;
    }
    // In the far-paint case only runs were recorded; the map is built from them on the first query
    // and reused afterwards.
    if (m_bFilled.empty() && !m_cPainted.empty()) {
        m_bFilled.assign(
            static_cast<std::size_t>(m_nFilledWidth) * static_cast<std::size_t>(m_nFilledHeight),
            0);
        for (const PaintedRun& run : m_cPainted) {
            std::memset(
                m_bFilled.data() +
                    static_cast<std::size_t>(run.y) * static_cast<std::size_t>(m_nFilledWidth) +
                    static_cast<std::size_t>(run.left),
                1, static_cast<std::size_t>(run.right - run.left + 1));
        }
    }
    const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(m_nFilledWidth) +
                           static_cast<std::size_t>(x);
    // An empty map (nothing painted, or an early return) fails the size check and answers false.
    return at < m_bFilled.size() && m_bFilled[at] != 0;
}

template <bool PaintIsNear>
std::size_t CanvasFloodFill::FillRuns(const FillPixels& area, std::uint32_t paint) {
    const auto width = static_cast<std::size_t>(area.width);
    std::size_t painted = 0;
    while (m_nPending > 0) {
        const Pending pending = Pop();
        // Other runs may have painted some of it since: each stretch still
        // unpainted is spread on its own.
        const std::uint8_t* row =
            area.pixels + static_cast<std::size_t>(pending.run.y) * area.pitch;
        const std::uint8_t* filled =
            PaintIsNear ? m_bFilled.data() + static_cast<std::size_t>(pending.run.y) * width
                        : nullptr;
        const auto unpainted = [&](int column) {
            return PaintIsNear ? filled[column] == 0 : PixelAt(row, column) != paint;
        };
        // Each Spread bumps m_nSpreads, so a matching count means nothing was painted since this
        // run's count was taken, and the run is spread whole. Otherwise it is spread whole only if
        // every pixel is still unpainted.
        bool untouched = pending.spreads == m_nSpreads;
        for (int column = pending.run.left; !untouched && column <= pending.run.right; ++column) {
            if (!unpainted(column)) {
                break;
            }
            untouched = column == pending.run.right;
        }
        if (untouched) {
            painted += Spread<PaintIsNear>(area, paint, pending.run, pending);
            continue;
        }
        // Partly painted: each maximal stretch of unpainted pixels is spread on its own; run 2..9
        // with 5..6 painted spreads 2..4 and 7..9.
        int column = pending.run.left;
        while (column <= pending.run.right) {
            while (column <= pending.run.right && !unpainted(column)) {
                ++column;
            }
            const int start = column;
            while (column <= pending.run.right && unpainted(column)) {
                ++column;
            }
            if (start < column) {
                painted +=
                    Spread<PaintIsNear>(area, paint, {pending.run.y, start, column - 1}, pending);
            }
        }
    }
    return painted;
}

// Paints the stretch, grown to either side where it ends at the queued run's
// ends, and queues what touches it above and below.
template <bool PaintIsNear>
[[gnu::always_inline]] inline std::size_t CanvasFloodFill::Spread(const FillPixels& area,
                                                                  std::uint32_t paint,
                                                                  PaintedRun run,
                                                                  const Pending& pending) {
    const int y = run.y;
    std::uint8_t* row = area.pixels + static_cast<std::size_t>(y) * area.pitch;
    std::uint8_t* filled = PaintIsNear ? m_bFilled.data() + static_cast<std::size_t>(y) *
                                                                static_cast<std::size_t>(area.width)
                                       : nullptr;
    const auto open = [&](int column) {
        return (!PaintIsNear || filled[column] == 0) && Near(PixelAt(row, column));
    };
    // Only an end that coincides with the queued run's end can grow; an inner end of a split
    // stretch lies next to painted pixels.
    if (run.left == pending.run.left) {
        // Growth stops at the area's edge and at the first pixel that is painted or not near the
        // seed.
        while (run.left > 0 && open(run.left - 1)) {
            --run.left;
        }
    }
    if (run.right == pending.run.right) {
        while (run.right + 1 < area.width && open(run.right + 1)) {
            ++run.right;
        }
    }
    // The row is painted before its neighbours are queued, so in the far-paint case these pixels
    // already fail open() for later runs.
    for (int column = run.left; column <= run.right; ++column) {
        std::memcpy(row + static_cast<std::size_t>(column) * 4, &paint, sizeof(paint));
    }
    ++m_nSpreads;
    if constexpr (PaintIsNear) {
        for (int column = run.left; column <= run.right; ++column) {
            filled[column] = 1;
        }
    } else {
        // Far paint needs no map while spreading; the run is kept so Filled can build one later.
        m_cPainted.push_back(run);
    }
    const PaintedRun& from = pending.from;
    for (const int next : {y - 1, y + 1}) {
        if (next < 0 || next >= area.height) {
            continue;
        }
        // Example: the parent covered 3..8 of row y-1 and this run grew to 0..10, so only 0..2 and
        // 9..10 of that row are searched.
        if (next != from.y) {
            QueueRunsOf<PaintIsNear>(area, next, run.left, run.right, run);
            continue;
        }
        // The run it came from is painted: only what lies beyond it is new.
        if (run.left < from.left) {
            QueueRunsOf<PaintIsNear>(area, next, run.left, std::min(run.right, from.left - 1), run);
        }
        if (run.right > from.right) {
            QueueRunsOf<PaintIsNear>(area, next, std::max(run.left, from.right + 1), run.right,
                                     run);
        }
    }
    return static_cast<std::size_t>(run.right - run.left + 1);
}

// Queues each stretch of open pixels of the row between left and right. The
// pixels are tested 64 at a time into a mask without branching, and the
// stretches read off the mask, so short runs cost few mispredicted branches.
template <bool PaintIsNear>
[[gnu::always_inline]] inline void CanvasFloodFill::QueueRunsOf(const FillPixels& area, int row,
                                                                int left, int right,
                                                                const PaintedRun& from) {
    const std::uint8_t* pixels = area.pixels + static_cast<std::size_t>(row) * area.pitch;
    const std::uint8_t* filled = PaintIsNear
                                     ? m_bFilled.data() + static_cast<std::size_t>(row) *
                                                              static_cast<std::size_t>(area.width)
                                     : nullptr;
    const auto open = [&](int column) {
        return (!PaintIsNear || filled[column] == 0) && Near(PixelAt(pixels, column));
    };
    if (right - left < 16) {
        // A few pixels, as in a narrow passage: plain tests cost less than building a mask.
        int column = left;
        while (column <= right) {
            while (column <= right && !open(column)) {
                ++column;
            }
            const int start = column;
            while (column <= right && open(column)) {
                ++column;
            }
            if (start < column) {
                Push(row, start, column - 1, from);
            }
        }
        return;
    }
    // Column where an open stretch began, or -1. It carries over chunk boundaries, so a stretch
    // crossing one is pushed once.
    int runStart = -1;
    for (int base = left; base <= right; base += 64) {
        const int count = std::min(64, right - base + 1);
        std::uint64_t mask = 0;
        int bit = 0;
#ifdef __SSE2__
        // Only the far-paint case takes this path, since it checks pixel bytes alone and not the
        // painted map.
        if constexpr (!PaintIsNear) {
            // Four pixels at a time: each byte within its bounds (the fourth
            // byte's bounds are 0 and 255), then one bit per whole pixel.
            const __m128i low = _mm_set1_epi32(static_cast<int>(m_nLowPixel));
            const __m128i high = _mm_set1_epi32(static_cast<int>(m_nHighPixel));
            const __m128i allSet = _mm_set1_epi32(-1);
            for (; bit + 4 <= count; bit += 4) {
                const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(
                    pixels + static_cast<std::size_t>(base + bit) * 4));
                // Unsigned max(four, low) == four means each byte is at least its low bound, and
                // min(four, high) == four means it is at most its high bound. Comparing with all
                // ones keeps lanes whose four bytes all pass, and movemask takes each lane's sign
                // bit.
                const __m128i inBounds =
                    _mm_and_si128(_mm_cmpeq_epi8(_mm_max_epu8(four, low), four),
                                  _mm_cmpeq_epi8(_mm_min_epu8(four, high), four));
                const int near =
                    _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(inBounds, allSet)));
                mask |= static_cast<std::uint64_t>(static_cast<unsigned>(near)) << bit;
            }
        }
#endif
        for (; bit < count; ++bit) {
            const int column = base + bit;
            const bool unpainted = !PaintIsNear || filled[column] == 0;
            // Bitwise & keeps this branch-free, so Near is evaluated even for painted pixels.
            mask |= static_cast<std::uint64_t>(unpainted & Near(PixelAt(pixels, column))) << bit;
        }
        // Example: with bits 3 to 5 set and base 10, countr_zero finds 3, so the stretch starts at
        // 13; the clear bit at 6 then ends it, and columns 13..15 are pushed.
        int at = 0;
        while (at < count) {
            if (runStart < 0) {
                const std::uint64_t rest = mask >> at;
                if (rest == 0) {
                    break;
                }
                at += std::countr_zero(rest);
                runStart = base + at;
            }
            // Bits past the count are clear, so a stretch ends there unless the chunk is full.
            const std::uint64_t closed = ~mask >> at;
            // All ones up to bit 63 means the chunk is full and open to its end, so the stretch
            // stays open into the next chunk.
            if (closed == 0) {
                break;
            }
            at += std::countr_zero(closed);
            Push(row, runStart, base + at - 1, from);
            runStart = -1;
        }
    }
    // A stretch still open here ran through the last full chunk up to right.
    if (runStart >= 0) {
        Push(row, runStart, right, from);
    }
}

}  // namespace oppelby
