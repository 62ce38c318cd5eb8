// The windows before play on a real display: the safe-mode dialog beside the
// role model, then the prompt, the options, the age dialog and the loading
// window, each where it was put. With MARROWICK_SCREENSHOTS naming a folder,
// each is also saved there as a picture (the README's pictures come from it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/MainWindow.h"
#include "app/StartWindows.h"
#include "platform/PngWriter.h"
#include "platform/sdl/SdlPlatform.h"
#include "support/DisplayAvailable.h"
#include "support/RealDisplay.h"
#include "support/TempDataRoot.h"

namespace oppelby {
namespace {

namespace fs = std::filesystem;

using testing::DisplayAvailable;
using testing::DisplayStep;

// The part of the display around the windows, saved when asked for.
void SaveShot(const Surface& capture, const std::string& name, const PixelRect& around) {
    const char* folder = std::getenv("MARROWICK_SCREENSHOTS");
    if (folder == nullptr || *folder == '\0') {
        return;
    }
    auto picture = Surface::Create(around.width, around.height, PixelFormat::Xrgb8888);
    picture->Blit(capture, around, 0, 0, false);
    SavePng(*picture, fs::path(folder) / (name + ".png"));
}

// The window's own background just inside its frame, at the bottom left.
DisplayStep Shows(const std::string& name, std::function<void()> action,
                  std::function<AppWindow*()> window, RgbColor background) {
    return {name, std::move(action), [name, window, background](const Surface& capture) {
                AppWindow* shown = window();
                if (shown == nullptr || !shown->IsVisible()) {
                    return name + " is not shown";
                }
                const PixelRect around{std::max(0, shown->Left() - 170),
                                       std::max(0, shown->Top() - 10), shown->Width() + 180,
                                       shown->Height() + 20};
                SaveShot(capture, name, around);
                return testing::MismatchedSamples(
                    capture, {{shown->Left() + 8, shown->Top() + shown->Height() - 8, background}}, 0);
            }};
}

TEST(StartWindowsOnDisplay, EveryWindowBeforePlayShowsWhereItWasPut) {
    if (!DisplayAvailable()) {
        GTEST_SKIP() << "no display (DISPLAY unset or SDL_VIDEODRIVER=dummy)";
    }
    const fs::path title = fs::path(MARROWICK_TITLE_DIR) / "Info";
    testing::TempDataRoot root;
    if (fs::exists(title / "screens.txt")) {
        fs::copy(title, root.Path() / "Info", fs::copy_options::recursive);
    } else {
        root.CopyFixtureTree("title");
    }
    root.WriteFile("GameRunning.txt", "On\r\n");
    std::string error;
    std::shared_ptr<SdlPlatform> platform = SdlPlatform::Create(&error);
    ASSERT_TRUE(platform) << error;

    std::vector<std::string> complaints;
    {
        GameSession session(platform, root.Path(), MakeMainWindowFactory(platform));
        StartWindows windows(session, *platform);
        std::unique_ptr<ProgressWindow> progress;
        const RgbColor orange{255, 192, 128};
        std::vector<DisplayStep> steps;
        steps.push_back(Shows(
            "safe-mode", [&windows] { ASSERT_TRUE(windows.Open()); },
            [&windows] {
                return windows.SafeMode() ? &windows.SafeMode()->Dialog().Window() : nullptr;
            },
            orange));
        steps.push_back(Shows(
            "prompt", [&windows] { windows.SafeMode()->Dialog().PointerPressed(226, 402); },
            [&windows] { return &windows.Prompt()->Dialog().Window(); }, orange));
        steps.push_back(Shows(
            "options", [&windows] { windows.Prompt()->Dialog().PointerPressed(230, 362); },
            [&windows] {
                return windows.Options() ? &windows.Options()->Dialog().Window() : nullptr;
            },
            orange));
        steps.push_back(Shows(
            "age",
            [&windows] {
                windows.Options()->Dialog().PointerPressed(205, 332);
                windows.Prompt()->Dialog().PointerPressed(230, 128);
            },
            [&windows] { return windows.Age() ? &windows.Age()->Dialog().Window() : nullptr; },
            orange));
        steps.push_back(Shows(
            "loading",
            [&] {
                windows.Age()->Dialog().Hide();
                DialogLinks links{"The Marrowick Makers", "https://www.marrowick.org/makers/", "",
                                  ""};
                progress =
                    ProgressWindow::Create(*platform, std::make_shared<DialogFonts>(), links);
                progress->Window().MoveTo(300, 250);
                progress->TurnOnProgressBar();
                for (int tick = 0; tick < 20; ++tick) {
                    progress->RegisterTick();
                }
            },
            [&progress] { return progress ? &progress->Window() : nullptr; }, {128, 255, 128}));
        complaints = testing::RunDisplaySteps(*platform, steps);
        EXPECT_TRUE(windows.RoleModel() != nullptr);
        windows.Finish();
    }
    EXPECT_EQ(complaints, (std::vector<std::string>(5, "")));
}

}  // namespace
}  // namespace oppelby
