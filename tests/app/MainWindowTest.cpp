#include "app/MainWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/GameSession.h"
#include "data/ProcessSettings.h"
#include "platform/PngWriter.h"
#include "platform/sdl/SdlPlatform.h"
#include "support/DisplayAvailable.h"
#include "support/TempDataRoot.h"

namespace oppelby {
namespace {

using testing::DisplayAvailable;

// The fixture title started on a real display: the window shows its intro
// screen, scaled to the display as the full-screen back-end does.
TEST(MainWindowOnDisplay, ShowsTheIntroScreenOfTheTitle) {
    if (!DisplayAvailable()) {
        GTEST_SKIP() << "no display (DISPLAY unset or SDL_VIDEODRIVER=dummy)";
    }
    testing::TempDataRoot root;
    root.CopyFixtureTree("title");
    std::string error;
    std::shared_ptr<SdlPlatform> platform = SdlPlatform::Create(&error);
    ASSERT_TRUE(platform) << error;

    std::shared_ptr<Surface> shot;
    {
        GameSession session(platform, root.Path(), MakeMainWindowFactory(platform));
        Settings().g_strDifficulty = "Easy";
        Settings().g_nBitDepth = 32;
        ASSERT_TRUE(session.StartGame());
        EXPECT_TRUE(Settings().g_bUseDirectX);
        auto* window = static_cast<SdlGameWindow*>(session.Window().get());
        platform->SetTimer(600, [&](TimerId) {
            shot = window->ReadBack();
            platform->RequestQuit();
        });
        platform->Run();
        session.ExitGame();
    }

    ASSERT_TRUE(shot);
    EXPECT_TRUE(SavePng(*shot, std::filesystem::path(MARROWICK_BUILD_DIR) / "window-intro.png"));
    // A point of the background and one of the play button, scaled as shown.
    const double scale = std::min(shot->Width() / 800.0, shot->Height() / 600.0);
    const double left = (shot->Width() - 800.0 * scale) / 2;
    const double top = (shot->Height() - 600.0 * scale) / 2;
    const auto colorAt = [&](int x, int y) {
        return shot->GetRgb(
            shot->GetPixel(static_cast<int>(left + x * scale), static_cast<int>(top + y * scale)));
    };
    const RgbColor background = colorAt(60, 60);
    EXPECT_EQ((std::array<int, 3>{background.red, background.green, background.blue}),
              (std::array<int, 3>{30, 90, 200}));
    const RgbColor button = colorAt(400, 450);
    EXPECT_EQ((std::array<int, 3>{button.red, button.green, button.blue}),
              (std::array<int, 3>{250, 210, 40}));
}

}  // namespace
}  // namespace oppelby
