#include "app/MainWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/GameSession.h"
#include "data/ProcessSettings.h"
#include "platform/sdl/SdlPlatform.h"
#include "support/DisplayAvailable.h"
#include "support/RealDisplay.h"
#include "support/TempDataRoot.h"

namespace oppelby {
namespace {

using testing::DisplayAvailable;
using testing::Letterboxed;
using testing::ScreenSample;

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

    std::vector<std::string> complaints;
    {
        GameSession session(platform, root.Path(), MakeMainWindowFactory(platform));
        Settings().g_strDifficulty = "Easy";
        Settings().g_nBitDepth = 32;
        ASSERT_TRUE(session.StartGame());
        EXPECT_TRUE(Settings().g_bUseDirectX);
        // The intro's background in every corner of the game and its play
        // button, scaled over the display between black bars.
        const auto intro = [](const Surface& capture) {
            const PixelRect display{0, 0, capture.Width(), capture.Height()};
            std::vector<ScreenSample> samples = testing::LetterboxBars(display);
            const RgbColor background{30, 90, 200};
            for (const auto& [x, y] :
                 {std::pair{4, 4}, std::pair{795, 4}, std::pair{4, 595}, std::pair{795, 595}}) {
                samples.push_back(Letterboxed(x, y, background, display));
            }
            samples.push_back(Letterboxed(400, 450, {250, 210, 40}, display));
            return testing::MismatchedSamples(capture, samples, 0);
        };
        complaints = testing::RunDisplaySteps(*platform, {{"window-intro", nullptr, intro}});
        session.ExitGame();
    }
    EXPECT_EQ(complaints, std::vector<std::string>{""});
}

}  // namespace
}  // namespace oppelby
