// The pictures the canvas benchmarks paint on, shared by the engine's side
// and the libraries' side: a 64 x 64 pen (a round shape in key colour) and
// 512 x 512 canvases, blank or with a spiral maze, as 32-bit pixels
// (0x00RRGGBB, blue first in memory).
#pragma once

#include <cstdint>
#include <vector>

namespace oppelby::bench {

inline constexpr std::uint32_t kKeyPixel = 0x00C8C8C8;
inline constexpr int kPenSide = 64;
inline constexpr int kPrintSide = 128;
inline constexpr int kCanvasSide = 512;
inline constexpr std::uint32_t kGround = 0x00646464;
inline constexpr std::uint32_t kWall = 0x00000000;
// The fills alternate between two colours far from the ground and the walls,
// so each fill paints the same area again without resetting the picture.
inline constexpr std::uint32_t kFillColours[2] = {0x00FF0000, 0x000000FF};
inline constexpr int kSeedX = 1;
inline constexpr int kSeedY = 1;

inline std::vector<std::uint32_t> PenPixels() {
    std::vector<std::uint32_t> pixels(kPenSide * kPenSide, kKeyPixel);
    for (int y = 0; y < kPenSide; ++y) {
        for (int x = 0; x < kPenSide; ++x) {
            const int dx = 2 * x - kPenSide + 1;
            const int dy = 2 * y - kPenSide + 1;
            if (dx * dx + dy * dy < kPenSide * kPenSide) {
                pixels[static_cast<std::size_t>(y * kPenSide + x)] = 0x00102030;
            }
        }
    }
    return pixels;
}

// A square spiral wall of one pixel from the border inwards, leaving one
// corridor three pixels wide that winds to the middle.
inline std::vector<std::uint32_t> CanvasPixels(bool maze) {
    std::vector<std::uint32_t> pixels(kCanvasSide * kCanvasSide, kGround);
    if (!maze) {
        return pixels;
    }
    const int dx[4] = {1, 0, -1, 0};
    const int dy[4] = {0, 1, 0, -1};
    int x = 0;
    int y = 0;
    int length = kCanvasSide - 1;
    for (int segment = 0; length > 0; ++segment) {
        for (int step = 0; step < length; ++step) {
            pixels[static_cast<std::size_t>(y * kCanvasSide + x)] = kWall;
            x += dx[segment % 4];
            y += dy[segment % 4];
        }
        if (segment >= 2 && segment % 2 == 0) {
            length -= 4;
        }
    }
    return pixels;
}

}  // namespace oppelby::bench
