#include "platform/sdl/SdlGameWindow.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/sdl/SdlPlatform.h"
#include "support/DisplayAvailable.h"
#include "support/RealDisplay.h"

namespace oppelby {
namespace {

using testing::DisplayAvailable;
using testing::DisplayStep;
using testing::ScreenSample;

struct GamePoint {
    int x;
    int y;
    RgbColor color;
};

constexpr RgbColor kRed{255, 0, 0};

// Each quarter of the frame in its own colour, so a wrong scale, offset,
// crop or channel order shows: the middle of each quarter and the game's
// four corners.
constexpr GamePoint kQuadrantPoints[] = {
    {200, 150, kRed}, {600, 150, {0, 255, 0}}, {200, 450, {0, 0, 255}}, {600, 450, {255, 255, 0}},
    {2, 2, kRed},     {797, 2, {0, 255, 0}},   {2, 597, {0, 0, 255}},   {797, 597, {255, 255, 0}}};

std::shared_ptr<Surface> QuadrantFrame(PixelFormat format) {
    auto frame = Surface::Create(GameWindow::kWidth, GameWindow::kHeight, format);
    frame->FillRect({0, 0, 400, 300}, frame->MapRgb(kRed));
    frame->FillRect({400, 0, 400, 300}, frame->MapRgb({0, 255, 0}));
    frame->FillRect({0, 300, 400, 300}, frame->MapRgb({0, 0, 255}));
    frame->FillRect({400, 300, 400, 300}, frame->MapRgb({255, 255, 0}));
    return frame;
}

// SDL widens 16-bit channels its own way, a step short of ours at most; the
// steps after the first two show the 16-bit frame.
constexpr int kSlack = 4;

PixelRect WholeDisplay(const Surface& capture) {
    return {0, 0, capture.Width(), capture.Height()};
}

// The frame scaled over area between black bars.
std::string FillsArea(const Surface& capture, const PixelRect& area) {
    std::vector<ScreenSample> samples = testing::LetterboxBars(area);
    for (const GamePoint& point : kQuadrantPoints) {
        samples.push_back(testing::Letterboxed(point.x, point.y, point.color, area));
    }
    return testing::MismatchedSamples(capture, samples, kSlack);
}

// The frame at its own size with its top left corner at (left, top).
std::string ShowsTheFrameAt(const Surface& capture, int left, int top) {
    std::vector<ScreenSample> samples;
    for (const GamePoint& point : kQuadrantPoints) {
        samples.push_back({left + point.x, top + point.y, point.color});
    }
    return testing::MismatchedSamples(capture, samples, kSlack);
}

// The frame at its own size wherever the window was put: its top left
// corner is the first red pixel.
std::string ShowsTheFrameUnscaled(const Surface& capture) {
    for (int y = 0; y < capture.Height(); ++y) {
        for (int x = 0; x < capture.Width(); ++x) {
            const RgbColor color = capture.GetRgb(capture.GetPixel(x, y));
            if (color.red >= 255 - kSlack && color.green <= kSlack && color.blue <= kSlack) {
                return ShowsTheFrameAt(capture, x, y);
            }
        }
    }
    return "no frame on the display";
}

// Where a window manager of a kiosk might put the window: neither the
// frame's size nor the display's, and not 4:3.
constexpr PixelRect kPlacedByOthers{0, 0, 1100, 700};

class SdlGameWindowTest : public ::testing::TestWithParam<bool> {};

// Run on a display with and without a window manager (see tests/CMakeLists.txt):
// without one, full screen is the window's own doing. The window follows a
// size it is given from outside: the renderer letterboxes the frame in it, the
// plain window centres it.
TEST_P(SdlGameWindowTest, ShowsTheWholeFrameOnTheDisplay) {
    if (!DisplayAvailable()) {
        GTEST_SKIP() << "no display (DISPLAY unset or SDL_VIDEODRIVER=dummy)";
    }
    const bool keyed = GetParam();
    std::string error;
    std::shared_ptr<SdlPlatform> platform = SdlPlatform::Create(&error);
    ASSERT_TRUE(platform) << error;
    auto window = SdlGameWindow::Create(keyed, "Marrowick", &error);
    ASSERT_TRUE(window) << error;
    EXPECT_EQ(window->IsKeyed(), keyed);
    EXPECT_EQ(window->IsFullScreen(), keyed);
    window->SetSystemCursorVisible(false);
    platform->AttachGameWindow(window.get());

    const auto fillsDisplay = [](const Surface& capture) {
        return FillsArea(capture, WholeDisplay(capture));
    };
    const auto placeByOthers = [] {
        EXPECT_TRUE(testing::PlaceWindow("Marrowick", kPlacedByOthers));
    };
    std::vector<DisplayStep> steps;
    for (PixelFormat format : {PixelFormat::Xrgb8888, PixelFormat::Rgb565}) {
        auto frame = QuadrantFrame(format);
        steps.push_back({format == PixelFormat::Xrgb8888 ? "frame-32" : "frame-16",
                         [&window, frame] { window->Present(*frame); },
                         keyed ? std::function(fillsDisplay) : ShowsTheFrameUnscaled});
    }
    if (keyed) {
        const auto toggle = [&window] { window->ToggleFullScreen(); };
        steps.push_back({"windowed", toggle, ShowsTheFrameUnscaled});
        steps.push_back({"windowed-placed-by-others", placeByOthers, [](const Surface& capture) {
                             return FillsArea(capture, kPlacedByOthers);
                         }});
        steps.push_back({"full-screen-again", toggle, fillsDisplay});
    } else {
        steps.push_back({"plain-placed-by-others", placeByOthers, [](const Surface& capture) {
                             // Centred in the window.
                             return ShowsTheFrameAt(
                                 capture, kPlacedByOthers.x + (kPlacedByOthers.width - 800) / 2,
                                 kPlacedByOthers.y + (kPlacedByOthers.height - 600) / 2);
                         }});
    }
    const std::vector<std::string> complaints = testing::RunDisplaySteps(*platform, steps);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(complaints[i], "") << steps[i].name;
    }
    EXPECT_EQ(window->IsFullScreen(), keyed);

    window->SetSystemCursorVisible(true);
    platform->AttachGameWindow(nullptr);
}

std::string BackEndName(const ::testing::TestParamInfo<bool>& param) {
    return param.param ? "Keyed" : "Plain";
}

INSTANTIATE_TEST_SUITE_P(BothBackEnds, SdlGameWindowTest, ::testing::Values(true, false),
                         BackEndName);

}  // namespace
}  // namespace oppelby
