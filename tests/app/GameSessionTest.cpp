#include "app/GameSession.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/ProcessSettings.h"
#include "platform/headless/HeadlessGameWindow.h"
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
