/*
 * Checks CanvasFloodFill against a plain search on random pictures, on a long corridor and on
 * edge-case seeds. Picture pads each row with one extra pixel, so Area() hands the fill a stride
 * wider than the width. Fill must paint exactly the 4-connected pixels whose three low channels
 * are each within kFillTolerance of the seed. It returns how many pixels it painted, and Filled(x,
 * y) reports afterwards whether a pixel was in the area.
 */
#include "creative/CanvasFloodFill.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <utility>
#include <vector>

namespace oppelby {
namespace {

// A picture of w by h pixels of four bytes, each row padded by one pixel
// that the fill must never touch.
struct Picture {
    int width;
    int height;
    std::vector<std::uint32_t> pixels;

    // Each row holds w + 1 pixels, so the buffer has (w + 1) * h entries, and At indexes y * (w +
    // 1) + x.
    Picture(int w, int h, std::uint32_t fill)
        : width(w), height(h), pixels(static_cast<std::size_t>((w + 1) * h), fill) {}
    std::uint32_t& At(int x, int y) {
        return pixels[static_cast<std::size_t>(y * (width + 1) + x)];
    }
    // The stride in bytes is (width + 1) * 4, which makes the fill step over the padding pixel at
    // the end of every row.
    FillPixels Area() {
        return {reinterpret_cast<std::uint8_t*>(pixels.data()),
                static_cast<std::size_t>(width + 1) * 4, width, height};
    }
};

// Only the low three bytes are compared; a difference above kFillTolerance in either direction in
// any one of them makes the pixel not near.
bool Near(std::uint32_t pixel, std::uint32_t seed) {
    for (int shift : {0, 8, 16}) {
        const int a = static_cast<int>(pixel >> shift & 0xFF);
        const int b = static_cast<int>(seed >> shift & 0xFF);
        if (a - b > kFillTolerance || b - a > kFillTolerance) {
            return false;
        }
    }
    return true;
}

// The 4-connected area by plain breadth-first search, to compare with.
std::vector<bool> ReferenceArea(Picture& picture, int sx, int sy) {
    std::vector<bool> in(static_cast<std::size_t>(picture.width * picture.height), false);
    // Every pixel is measured against the seed's colour, not the neighbour it was reached from, so
    // a slow ramp of colour cannot creep past the tolerance.
    const std::uint32_t seed = picture.At(sx, sy);
    // The vector is used as a stack; the visiting order does not matter because only membership is
    // compared.
    std::vector<std::pair<int, int>> queue{{sx, sy}};
    in[static_cast<std::size_t>(sy * picture.width + sx)] = true;
    while (!queue.empty()) {
        const auto [x, y] = queue.back();
        queue.pop_back();
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int nx = x + dx;
            const int ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= picture.width || ny >= picture.height) {
                continue;
            }
            const auto at = static_cast<std::size_t>(ny * picture.width + nx);
            if (!in[at] && Near(picture.At(nx, ny), seed)) {
                in[at] = true;
                queue.emplace_back(nx, ny);
            }
        }
    }
    return in;
}

TEST(CanvasFloodFill, FillsExactlyTheConnectedNearArea) {
    std::mt19937 random(11);
    for (int round = 0; round < 40; ++round) {
        const int width = 1 + static_cast<int>(random() % 60);
        const int height = 1 + static_cast<int>(random() % 60);
        Picture picture(width, height, 0x00FFFFFF);
        // Few colours, so areas are large and winding.
        const std::uint32_t palette[] = {0x00646464, 0x00647D64, 0x0064647E, 0x00000000};
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                picture.At(x, y) = palette[random() % 4];
            }
        }
        const int sx = static_cast<int>(random() % static_cast<unsigned>(width));
        const int sy = static_cast<int>(random() % static_cast<unsigned>(height));
        const std::vector<bool> expected = ReferenceArea(picture, sx, sy);
        CanvasFloodFill fill;
        // The fill colour {1, 2, 3} should land as 0x00010203, with the first component in the
        // third byte from the bottom.
        const std::size_t painted = fill.Fill(picture.Area(), sx, sy, {1, 2, 3});
        std::size_t count = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const bool in = expected[static_cast<std::size_t>(y * width + x)];
                count += in ? 1 : 0;
                ASSERT_EQ(fill.Filled(x, y), in) << round << ": " << x << "," << y;
                if (in) {
                    ASSERT_EQ(picture.At(x, y), 0x00010203u);
                }
            }
            // The padding column at x == width must keep its white, which shows the fill respects
            // the stride.
            ASSERT_EQ(picture.At(width, y), 0x00FFFFFFu) << "the padding is never touched";
        }
        EXPECT_EQ(painted, count);
    }
}

TEST(CanvasFloodFill, ALongSpiralNeedsNoDeepStack) {
    // A one-pixel corridor winding through the whole picture.
    const int side = 1024;
    Picture picture(side, side, 0);
    // Even rows are wholly white. Each odd row has one white pixel, alternately at the right and
    // left end, so the white forms a single winding snake.
    for (int y = 0; y < side; y += 2) {
        for (int x = 0; x < side; ++x) {
            picture.At(x, y) = 0x00FFFFFF;
        }
        if (y + 1 < side) {
            picture.At((y / 2) % 2 == 0 ? side - 1 : 0, y + 1) = 0x00FFFFFF;
        }
    }
    CanvasFloodFill fill;
    // There are 512 full rows of 1024 pixels plus 512 one-pixel links, so 512 * 1024 + 512 pixels
    // must be filled without deep recursion.
    EXPECT_EQ(fill.Fill(picture.Area(), 0, 0, {10, 10, 10}),
              static_cast<std::size_t>(side / 2 * side + side / 2));
}

TEST(CanvasFloodFill, KeyColourAndOutsideSeedsFillNothing) {
    Picture picture(8, 8, 0x00C8C8C8);
    CanvasFloodFill fill;
    // A seed in the key colour paints nothing, yet SeedColour still reports what the seed pixel
    // held.
    EXPECT_EQ(fill.Fill(picture.Area(), 3, 3, {1, 1, 1}), 0u);
    EXPECT_EQ(fill.SeedColour(), (RgbColor{200, 200, 200}));
    picture.At(3, 3) = 0x00C8C8C9;  // one off the key is paint
    // Once the seed is off the key, the key pixels around it lie within tolerance of it, so the
    // whole 8 by 8 (64 pixels) is filled; the key colour is refused only as a seed.
    EXPECT_EQ(fill.Fill(picture.Area(), 3, 3, {1, 1, 1}), 64u);
    // Seeds one step outside each edge fill nothing.
    for (const auto& [x, y] : {std::pair{-1, 0}, {0, -1}, {8, 0}, {0, 8}}) {
        EXPECT_EQ(fill.Fill(picture.Area(), x, y, {1, 1, 1}), 0u);
    }
}

}  // namespace
}  // namespace oppelby
