#include "creative/CanvasFloodFill.h"

#include <algorithm>
#include <cstring>

namespace oppelby {
namespace {

std::uint32_t PixelAt(const std::uint8_t* row, int x) {
    std::uint32_t pixel;
    std::memcpy(&pixel, row + static_cast<std::size_t>(x) * 4, sizeof(pixel));
    return pixel;
}

void MarkNear(std::uint8_t (&table)[256], int seed) {
    std::fill(std::begin(table), std::end(table), std::uint8_t{0});
    const int low = std::max(0, seed - kFillTolerance);
    const int high = std::min(255, seed + kFillTolerance);
    std::fill(table + low, table + high + 1, std::uint8_t{1});
}

}  // namespace

std::size_t CanvasFloodFill::Fill(const FillPixels& area, int seedX, int seedY, RgbColor colour) {
    m_bFilled.assign(static_cast<std::size_t>(std::max(area.width, 0)) *
                         static_cast<std::size_t>(std::max(area.height, 0)),
                     0);
    m_nFilledWidth = std::max(area.width, 0);
    m_cPending.clear();
    if (seedX < 0 || seedY < 0 || seedX >= area.width || seedY >= area.height) {
        return 0;
    }
    const std::uint32_t seed =
        PixelAt(area.pixels + static_cast<std::size_t>(seedY) * area.pitch, seedX);
    m_seed = {static_cast<std::uint8_t>(seed >> 16), static_cast<std::uint8_t>(seed >> 8),
              static_cast<std::uint8_t>(seed)};
    // Transparent areas cannot be filled.
    if (m_seed == kTransparentColor) {
        return 0;
    }
    MarkNear(m_bNearRed, m_seed.red);
    MarkNear(m_bNearGreen, m_seed.green);
    MarkNear(m_bNearBlue, m_seed.blue);
    const std::uint32_t paint = std::uint32_t{colour.red} << 16 | std::uint32_t{colour.green} << 8 |
                                std::uint32_t{colour.blue};
    m_cPending.emplace_back(seedX, seedY);
    return FillRuns(area, paint);
}

bool CanvasFloodFill::Filled(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_nFilledWidth) {
        return false;
    }
    const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(m_nFilledWidth) +
                           static_cast<std::size_t>(x);
    return at < m_bFilled.size() && m_bFilled[at] != 0;
}

std::size_t CanvasFloodFill::FillRuns(const FillPixels& area, std::uint32_t paint) {
    const auto width = static_cast<std::size_t>(area.width);
    std::size_t painted = 0;
    while (!m_cPending.empty()) {
        const auto [x, y] = m_cPending.back();
        m_cPending.pop_back();
        std::uint8_t* row = area.pixels + static_cast<std::size_t>(y) * area.pitch;
        std::uint8_t* filled = m_bFilled.data() + static_cast<std::size_t>(y) * width;
        const auto open = [&](int column) {
            const std::uint32_t pixel = PixelAt(row, column);
            return (filled[column] == 0) & m_bNearBlue[pixel & 0xFF] &
                   m_bNearGreen[pixel >> 8 & 0xFF] & m_bNearRed[pixel >> 16 & 0xFF];
        };
        if (!open(x)) {
            continue;  // painted by another run since it was queued
        }
        int left = x;
        while (left > 0 && open(left - 1)) {
            --left;
        }
        int right = x;
        while (right + 1 < area.width && open(right + 1)) {
            ++right;
        }
        for (int column = left; column <= right; ++column) {
            std::memcpy(row + static_cast<std::size_t>(column) * 4, &paint, sizeof(paint));
            filled[column] = 1;
        }
        painted += static_cast<std::size_t>(right - left + 1);
        if (y > 0) {
            QueueRunsOf(area, y - 1, left, right);
        }
        if (y + 1 < area.height) {
            QueueRunsOf(area, y + 1, left, right);
        }
    }
    return painted;
}

// One pending pixel for each run of open pixels of the row between left and right.
void CanvasFloodFill::QueueRunsOf(const FillPixels& area, int row, int left, int right) {
    const std::uint8_t* pixels = area.pixels + static_cast<std::size_t>(row) * area.pitch;
    const std::uint8_t* filled =
        m_bFilled.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(area.width);
    bool inRun = false;
    for (int column = left; column <= right; ++column) {
        const std::uint32_t pixel = PixelAt(pixels, column);
        const bool open = (filled[column] == 0) & m_bNearBlue[pixel & 0xFF] &
                          m_bNearGreen[pixel >> 8 & 0xFF] & m_bNearRed[pixel >> 16 & 0xFF];
        if (open && !inRun) {
            m_cPending.emplace_back(column, row);
        }
        inRun = open;
    }
}

}  // namespace oppelby
