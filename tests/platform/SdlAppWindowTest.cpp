/*
 * Opens a shaped app window and a plain one on a real display, moves and fills them, and samples a
 * screen capture to check each is where it was put. The shaped window's key colour must show only
 * when IsShapedOnDesktop is false. The test is skipped when there is no display.
 */
#include "platform/sdl/SdlAppWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/EngineScope.h"
#include "platform/sdl/SdlPlatform.h"
#include "support/DisplayAvailable.h"
#include "support/RealDisplay.h"

namespace oppelby {
namespace {

using testing::DisplayAvailable;
using testing::DisplayStep;
using testing::ScreenSample;

constexpr RgbColor kRed{255, 0, 0};
constexpr RgbColor kBlue{0, 0, 255};

// Run on a display with and without a window manager (see
// tests/CMakeLists.txt): a shaped window beside a plain one, each where it
// was put. The shaped one shows its key colour only where the display cannot
// cut windows to shape.
TEST(SdlAppWindowOnDisplay, ShapedAndPlainWindowsSideBySide) {
    if (!DisplayAvailable()) {
        GTEST_SKIP() << "no display (DISPLAY unset or SDL_VIDEODRIVER=dummy)";
    }
    std::string error;
    std::shared_ptr<SdlPlatform> platform = SdlPlatform::Create(&error);
    ASSERT_TRUE(platform) << error;
    const EngineScope scope(platform);
    std::shared_ptr<AppWindow> shaped =
        platform->CreateAppWindow({"RoleModel", "Role Model", 100, 160, true}, &error);
    ASSERT_TRUE(shaped) << error;
    std::shared_ptr<AppWindow> plain =
        platform->CreateAppWindow({"TallowinPrompt", "Marrowick", 200, 160, false}, &error);
    ASSERT_TRUE(plain) << error;

    auto figure = Surface::Create(100, 160, PixelFormat::Xrgb8888);
    // The figure is key-coloured everywhere except a red square from (30, 40) to (70, 120).
    figure->Fill(figure->MapRgb(kTransparentColor));
    figure->FillRect({30, 40, 40, 80}, figure->MapRgb(kRed));
    auto prompt = Surface::Create(200, 160, PixelFormat::Xrgb8888);
    prompt->Fill(prompt->MapRgb(kBlue));

    const auto show = [&] {
        shaped->MoveTo(100, 100);
        plain->MoveTo(200, 100);
        shaped->Present(*figure);
        plain->Present(*prompt);
        shaped->Show();
        plain->Show();
    };
    const auto check = [&shaped](const Surface& capture) {
        std::vector<ScreenSample> samples = {
            {150, 180, kRed}, {300, 180, kBlue}, {395, 255, kBlue}};
        std::string wrong = testing::MismatchedSamples(capture, samples, 0);
        // (105, 105) is the shaped window's (5, 5), outside the red square, where the figure holds
        // the key colour.
        const RgbColor corner = capture.GetRgb(capture.GetPixel(105, 105));
        if (shaped->IsShapedOnDesktop() && corner == kTransparentColor) {
            wrong += " the shaped window shows its key colour";
        }
        if (!shaped->IsShapedOnDesktop() && corner != kTransparentColor) {
            wrong += " the unshaped window does not show its key-coloured square";
        }
        return wrong;
    };
    const std::vector<std::string> complaints =
        testing::RunDisplaySteps(*platform, {{"app-windows", show, check}});
    // There is one step, and its empty complaint means every check passed.
    EXPECT_EQ(complaints, std::vector<std::string>{""});
    plain->Hide();
    EXPECT_FALSE(plain->IsVisible());
}

}  // namespace
}  // namespace oppelby
