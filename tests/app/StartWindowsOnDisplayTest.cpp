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
#include "support/TestPhotos.h"

namespace oppelby {
namespace {

namespace fs = std::filesystem;

using testing::DisplayAvailable;
using testing::DisplayStep;

// The part of the display around the windows, saved when asked for.
void SaveShot(const Surface& capture, const std::string& name, const PixelRect& around) {
    // Saves nothing unless the variable names a non-empty folder. It then copies the `around` part
    // of the capture to the origin of a new surface and writes it as name.png in that folder.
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
    // The window is looked up through the callback only when the check runs, because the options,
    // age and loading windows exist only after an earlier step's action. A missing or hidden
    // window gives "<name> is not shown". Otherwise one sample 8 px inside the bottom-left corner
    // is compared with the expected background.
    return {
        name, std::move(action), [name, window, background](const Surface& capture) {
            AppWindow* shown = window();
            if (shown == nullptr || !shown->IsVisible()) {
                return name + " is not shown";
            }
            // The saved area reaches 170 px left and 10 px above the window, clamped at 0, and is
            // 180 px wider and 20 px taller. For example, a window at left 100 and top 5 gives an
            // area starting at (0, 0).
            const PixelRect around{std::max(0, shown->Left() - 170), std::max(0, shown->Top() - 10),
                                   shown->Width() + 180, shown->Height() + 20};
            SaveShot(capture, name, around);
            return testing::MismatchedSamples(
                capture, {{shown->Left() + 8, shown->Top() + shown->Height() - 8, background}}, 0);
        }};
}

// The built title's Info folder is used when it has screens.txt, and the fixture tree otherwise.
// GameRunning "On" makes the safe-mode dialog come first. Each step's action opens the next
// window, with clicks at the same points as the headless test's buttons.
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

    // Declared outside the block, so the session and windows are destroyed after Finish and before
    // the comparison.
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
                // The age dialog is hidden rather than answered, so no game starts. The test
                // builds the loading window itself, moves it, turns on the bar and gives it 20
                // ticks.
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
    // One empty string per step means all five windows were shown with the expected background.
    EXPECT_EQ(complaints, (std::vector<std::string>(5, "")));
}

// The photo wizard's four stages on the display, with a photo of a face.
TEST(StartWindowsOnDisplay, ThePhotoWizardsStagesShowWhereTheyWerePut) {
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
    const fs::path photo = testing::WritePhoto(*testing::MakeFacePhoto(400, 300),
                                               testing::PhotoKind::Jpeg, root.Path() / "me.jpg");
    std::string error;
    std::shared_ptr<SdlPlatform> platform = SdlPlatform::Create(&error);
    ASSERT_TRUE(platform) << error;
    std::vector<std::string> complaints;
    {
        GameSession session(platform, root.Path(), MakeMainWindowFactory(platform));
        StartWindows windows(session, *platform);
        ASSERT_TRUE(windows.Open());
        // This prompt click must open the photo wizard; the ASSERT stops the test before the steps
        // use it.
        windows.Prompt()->Dialog().PointerPressed(230, 284);
        PhotoWizard* wizard = windows.Wizard();
        ASSERT_NE(wizard, nullptr);
        const RgbColor black{0, 0, 0};
        // Clicks 4 px inside the top-left corner of the button found by its id among the stage's
        // button pictures.
        const auto press = [](PictureDialog& stage, int button) {
            const ButtonPicture* face = stage.Buttons().Find(button);
            stage.PointerPressed(face->x + 4, face->y + 4);
        };
        std::vector<DisplayStep> steps;
        steps.push_back(Shows(
            "wizard-select", [&] { wizard->PictureChosen(photo.string()); },
            [&] { return &wizard->SelectStage().Window(); }, black));
        steps.push_back(Shows(
            "wizard-outline",
            [&] {
                press(wizard->SelectStage(), PhotoWizard::kSelectNext);
                // Eight points around (200, 150) mark out an outline on the photo. Each y is moved
                // down by 131 in the partition stage's window.
                for (const auto& [x, y] :
                     {std::pair{200, 30}, std::pair{290, 60}, std::pair{330, 150},
                      std::pair{290, 240}, std::pair{200, 270}, std::pair{110, 240},
                      std::pair{70, 150}, std::pair{110, 60}}) {
                    wizard->PartitionStage().PointerPressed(x, 131 + y);
                }
            },
            [&] { return &wizard->PartitionStage().Window(); }, black));
        steps.push_back(Shows(
            "wizard-head",
            [&] {
                press(wizard->PartitionStage(), PhotoWizard::kPartitionNext);
                // The head is moved down twice before Next, so the done stage shows the adjusted
                // head.
                press(wizard->HeadStage(), PhotoWizard::kHeadDown);
                press(wizard->HeadStage(), PhotoWizard::kHeadDown);
            },
            [&] { return &wizard->HeadStage().Window(); }, black));
        steps.push_back(Shows(
            "wizard-done", [&] { press(wizard->HeadStage(), PhotoWizard::kHeadNext); },
            [&] { return &wizard->DoneStage().Window(); }, black));
        complaints = testing::RunDisplaySteps(*platform, steps);
        windows.Finish();
    }
    // Four empty strings, one for each wizard stage found shown with a black background.
    EXPECT_EQ(complaints, (std::vector<std::string>(4, "")));
}

}  // namespace
}  // namespace oppelby
