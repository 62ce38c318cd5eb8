/*
 * Checks that the back surface depth decides how colours become pixels, that the colour key
 * follows the same format, and how ReadPixelFormat derives its scales from the channel masks.
 */
#include "render/GraphicsMode.h"

#include <gtest/gtest.h>

#include "app/EngineScope.h"
#include "render/GraphicsState.h"

namespace oppelby {
namespace {

TEST(GraphicsMode, ColorToPixelFollowsTheMasksOfEachDepth) {
    const EngineScope scope;
    struct Case {
        int depth;
        RgbColor color;
        std::uint32_t pixel;
    };
    // At 16 bits, 200 becomes red 200 / 8 = 25, green 200 / 4 = 50 and blue 25, placed by the
    // multipliers 2048 and 32; 7, 3, 7 each fall below their divisor and give 0.
    const Case cases[] = {
        {16, {200, 200, 200}, 25 * 2048 + 50 * 32 + 25},
        {16, {255, 255, 255}, 0xFFFF},
        {16, {7, 3, 7}, 0},
        {32, {200, 200, 200}, 0xC8C8C8},
        {32, {1, 2, 3}, 0x010203},
    };
    for (const auto& c : cases) {
        SetBackSurfaceDepth(c.depth);
        EXPECT_EQ(ColorToPixel(c.color.red, c.color.green, c.color.blue), c.pixel) << c.depth;
        // The key colour agrees with the surfaces of that format.
        EXPECT_EQ(Graphics().g_nColorKey,
                  Surface::Create(1, 1, Graphics().g_backSurfaceFormat)->MapRgb(kTransparentColor));
    }
}

TEST(GraphicsMode, ReadPixelFormatCountsTheMaskBits) {
    // The 565 masks hold 5, 6 and 5 bits, giving divisors 8, 4 and 8, and their shifts of 11, 5
    // and 0 give multipliers 2048, 32 and 1.
    const PixelFormatScales scales = ReadPixelFormat(0xF800, 0x07E0, 0x001F);
    EXPECT_EQ(scales.red.divisor, 8u);
    EXPECT_EQ(scales.red.multiplier, 2048u);
    EXPECT_EQ(scales.green.divisor, 4u);
    EXPECT_EQ(scales.green.multiplier, 32u);
    EXPECT_EQ(scales.blue.divisor, 8u);
    EXPECT_EQ(scales.blue.multiplier, 1u);
}

}  // namespace
}  // namespace oppelby
