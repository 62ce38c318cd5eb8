#include "app/GameSession.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/ProcessSettings.h"
#include "objects/ObjectTables.h"
#include "platform/headless/HeadlessGameWindow.h"
#include "render/GraphicsState.h"
#include "script/ScriptTables.h"
#include "support/DataRootFixture.h"

namespace oppelby {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

class GameSessionTest : public testing::DataRootFixture {
protected:
    void SetUp() override {
        DataRootFixture::SetUp();
        m_root.CopyFixtureTree("title");
    }

    // A session of the fixture title in a scope of its own, with the choices
    // the start prompt makes.
    std::unique_ptr<GameSession> Session(bool keyedWorks, bool plainWorks) {
        auto session = std::make_unique<GameSession>(m_ptrPlatform, m_root.Path(),
                                                     Factory(keyedWorks, plainWorks));
        Settings().g_strDifficulty = "Easy";
        Settings().g_nBitDepth = 32;
        return session;
    }

    // A factory that can make only the windows it is told to.
    GameSession::WindowFactory Factory(bool keyedWorks, bool plainWorks) {
        return [=, this](bool keyed, std::string* error) -> std::shared_ptr<GameWindow> {
            m_cAsked.push_back(keyed);
            if (keyed ? keyedWorks : plainWorks) {
                return std::make_shared<HeadlessGameWindow>();
            }
            *error = "no display";
            return nullptr;
        };
    }

    std::vector<bool> m_cAsked;
};

TEST_F(GameSessionTest, AFailedFullScreenFallsBackToThePlainWindowWithAWarning) {
    const auto session = Session(false, true);
    ASSERT_TRUE(session->StartGame());
    EXPECT_EQ(m_cAsked, (std::vector<bool>{true, false}));
    EXPECT_FALSE(Settings().g_bUseDirectX);
    EXPECT_FALSE(Settings().g_bFullScreen);
    ASSERT_EQ(m_ptrPlatform->ShownMessageBoxes().size(), 1u);
    EXPECT_EQ(m_ptrPlatform->ShownMessageBoxes()[0].caption, "Tallowin");
    EXPECT_THAT(m_ptrPlatform->ShownMessageBoxes()[0].text,
                StartsWith("Warning: Could not initialize DirectX. Trying to initialize in normal "
                           "window mode."));
    // The plain window copies pictures unchanged: the frame is still drawn.
    session->Layer()->draw();
    auto& window = static_cast<HeadlessGameWindow&>(*session->Window());
    ASSERT_TRUE(window.LastFrame());
    session->ExitGame();
    EXPECT_EQ(m_root.ReadFile("GameRunning.txt"), "Off\r\n");
}

TEST_F(GameSessionTest, TheStartTicksOncePerStepWithTheGameLogicMadeAfterTheSounds) {
    const auto session = Session(true, true);
    // Each tick records whether the game logic layer exists yet, how far the
    // sounds, scripts, pictures and objects are loaded, and the canvas.
    std::vector<std::string> ticks;
    session->SetProgressTick([&] {
        ticks.push_back(std::string(session->Layer() ? "L " : "- ") +
                        std::to_string(Tables().g_cGlobalSoundStates.Count()) + " " +
                        std::to_string(Scripts().g_cGlobalScripts.Count()) + " " +
                        std::to_string(Graphics().g_cGlobalPictures.Count()) + " " +
                        std::to_string(Tables().g_cGlobalObjects.Count()) +
                        (Tables().g_ptrGlobalCanvas ? "c" : ""));
    });
    ASSERT_TRUE(session->StartGame());
    const std::vector<std::string> expected = {
        "- 0 0 0 0",                                                       // the start
        "- 1 0 0 0",  "- 2 0 0 0",                                         // one per sound
        "- 2 0 0 0",                                                       // sounds done
        "L 2 1 0 0",                                                       // scripts done
        "L 2 1 1 0",                                                       // pictures done
        "L 2 1 1 1",  "L 2 1 1 2", "L 2 1 1 3", "L 2 1 1 4", "L 2 1 1 5",  // one per object
        "L 2 1 1 6",  "L 2 1 1 7", "L 2 1 1 8", "L 2 1 1 9",               //
        "L 2 1 1 9c",                                                      // the canvas found
    };
    EXPECT_EQ(ticks, expected);
    // The loading window shows one percentage a tick and ends at the last.
    const std::string steps = m_root.ReadFile("Info/TimeToLoad.txt");
    EXPECT_EQ(std::count(steps.begin(), steps.end(), '\n'), std::ssize(ticks));
    session->ExitGame();
}

TEST_F(GameSessionTest, NoWindowAtAllEndsTheStartWithTheGraphicsMessage) {
    const auto session = Session(false, false);
    EXPECT_FALSE(session->StartGame());
    ASSERT_EQ(m_ptrPlatform->ShownMessageBoxes().size(), 2u);
    EXPECT_THAT(m_ptrPlatform->ShownMessageBoxes()[1].text,
                StartsWith("Could not initialize graphics."));
    EXPECT_EQ(m_root.ReadFile("GameRunning.txt"), "Off\r\n");
}

TEST_F(GameSessionTest, TheMainWindowsEventsReachTheGame) {
    const auto session = Session(true, true);
    ASSERT_TRUE(session->StartGame());
    // Held: the session lets go of its window at the end.
    const auto held = std::static_pointer_cast<HeadlessGameWindow>(session->Window());
    HeadlessGameWindow& window = *held;
    EXPECT_FALSE(window.IsSystemCursorVisible());
    window.InjectKey(GameWindow::kEscape);
    EXPECT_TRUE(session->Layer()->ExitOnDemand());
    window.InjectKey('a');
    window.InjectActivation(false);
    EXPECT_FALSE(Settings().g_bAppActive);
    window.InjectActivation(true);
    EXPECT_TRUE(Settings().g_bAppActive);
    // The cursor follows presses, drags and moves alike.
    window.InjectMousePress(400, 450);
    window.InjectMouseMove(410, 455);
    window.InjectMouseRelease(410, 455);
    window.InjectMouseMove(420, 460);
    EXPECT_EQ(session->Layer()->Cursor()->xpos(), 404);
    window.InjectCloseRequest();
    EXPECT_TRUE(m_ptrPlatform->QuitRequested());
    session->ExitGame();
    EXPECT_TRUE(window.IsSystemCursorVisible());
}

}  // namespace
}  // namespace oppelby
