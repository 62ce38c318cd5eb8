#include "platform/sdl/SdlGameWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

#include "support/DisplayAvailable.h"

namespace oppelby {
namespace {

using testing::DisplayAvailable;

struct Quadrant {
    int x;
    int y;
    RgbColor color;
};

// Each quarter of the frame in its own colour, so a wrong scale, offset or
// channel order shows.
constexpr Quadrant kQuadrants[] = {{200, 150, {255, 0, 0}},
                                   {600, 150, {0, 255, 0}},
                                   {200, 450, {0, 0, 255}},
                                   {600, 450, {255, 255, 0}}};

std::shared_ptr<Surface> QuadrantFrame(PixelFormat format) {
    auto frame = Surface::Create(GameWindow::kWidth, GameWindow::kHeight, format);
    for (const Quadrant& quadrant : kQuadrants) {
        frame->FillRect({quadrant.x - 200, quadrant.y - 150, 400, 300},
                        frame->MapRgb(quadrant.color));
    }
    return frame;
}

// Where a game-area pixel lands in a letterboxed picture of the given size.
std::pair<int, int> OnScreen(int x, int y, int width, int height) {
    const double scale = std::min(width / 800.0, height / 600.0);
    const double left = (width - 800.0 * scale) / 2;
    const double top = (height - 600.0 * scale) / 2;
    return {static_cast<int>(left + x * scale), static_cast<int>(top + y * scale)};
}

class SdlGameWindowTest : public ::testing::TestWithParam<bool> {};

TEST_P(SdlGameWindowTest, ShowsThePresentedFrame) {
    if (!DisplayAvailable()) {
        GTEST_SKIP() << "no display (DISPLAY unset or SDL_VIDEODRIVER=dummy)";
    }
    const bool keyed = GetParam();
    std::string error;
    auto window = SdlGameWindow::Create(keyed, "Marrowick", &error);
    ASSERT_TRUE(window) << error;
    EXPECT_EQ(window->IsKeyed(), keyed);
    EXPECT_EQ(window->IsFullScreen(), keyed);
    window->SetSystemCursorVisible(false);

    for (PixelFormat format : {PixelFormat::Xrgb8888, PixelFormat::Rgb565}) {
        window->Present(*QuadrantFrame(format));
        auto shown = window->ReadBack();
        ASSERT_TRUE(shown);
        if (!keyed) {
            ASSERT_EQ(shown->Width(), GameWindow::kWidth);
            ASSERT_EQ(shown->Height(), GameWindow::kHeight);
        }
        for (const Quadrant& quadrant : kQuadrants) {
            const auto [x, y] = OnScreen(quadrant.x, quadrant.y, shown->Width(), shown->Height());
            const RgbColor got = shown->GetRgb(shown->GetPixel(x, y));
            // SDL widens 16-bit channels its own way, a step short of ours at most.
            const int slack = format == PixelFormat::Xrgb8888 ? 0 : 4;
            EXPECT_LE(std::abs(got.red - quadrant.color.red), slack)
                << quadrant.x << "," << quadrant.y;
            EXPECT_LE(std::abs(got.green - quadrant.color.green), slack) << quadrant.x;
            EXPECT_LE(std::abs(got.blue - quadrant.color.blue), slack) << quadrant.x;
        }
    }

    window->ToggleFullScreen();
    EXPECT_EQ(window->IsFullScreen(), false);
    window->ToggleFullScreen();
    EXPECT_EQ(window->IsFullScreen(), keyed);
    window->SetSystemCursorVisible(true);
}

std::string BackEndName(const ::testing::TestParamInfo<bool>& param) {
    return param.param ? "Keyed" : "Plain";
}

INSTANTIATE_TEST_SUITE_P(BothBackEnds, SdlGameWindowTest, ::testing::Values(true, false),
                         BackEndName);

}  // namespace
}  // namespace oppelby
