// The author's live reload on the headless platform: a saved change to a file
// of the screen in play loads the screen again in place, as the child left
// it, and a change that breaks the data shows its problems over the game
// while the old screen plays on.
#include "tools/LiveReload.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/DataCheckRun.h"
#include "app/GameSession.h"
#include "core/RandomService.h"
#include "data/ProcessSettings.h"
#include "platform/headless/HeadlessGameWindow.h"
#include "support/DataRootFixture.h"
#include "tools/AuthorMode.h"

namespace oppelby {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

constexpr RgbColor kIntroBackground{30, 90, 200};
constexpr RgbColor kPlayButton{250, 210, 40};
const std::string kButtonFrames = "Info/introscreen/playbuttonframes.txt";
const std::string kButtonScript = "Info/introscreen/playbuttonclick.txt";

class LiveReloadTest : public testing::DataRootFixture {
protected:
    void SetUp() override {
        m_root.CopyFixtureTree("title");
        m_ptrSession =
            std::make_unique<GameSession>(m_ptrPlatform, m_root.Path(), [this](bool, std::string*) {
                m_ptrWindow = std::make_shared<HeadlessGameWindow>();
                return m_ptrWindow;
            });
        Settings().g_strDifficulty = "Easy";
        Settings().g_nBitDepth = 32;
        Random().FixSeed(7);
        const std::filesystem::path root = m_root.Path();
        m_ptrAuthor = std::make_unique<AuthorMode>(
            m_ptrPlatform->CreateFileWatcher(), [root] { return RunDataCheck(root).problems; }, 7);
        m_ptrSession->SetInputObserver(
            [this](const ReplayCommand& command) { m_ptrAuthor->OnInput(command); });
        ASSERT_TRUE(m_ptrSession->StartGame());
        ASSERT_TRUE(m_ptrAuthor->Begin(m_ptrSession->Layer()));
        m_ptrPlatform->AdvanceClock(200);
    }

    void TearDown() override {
        m_ptrAuthor.reset();
        m_ptrSession.reset();
    }

    // What an editor's save does: the file is written, the system tells of it.
    void Save(const std::string& relative, std::string_view bytes) {
        m_ptrPlatform->FileNotifications().NoteChanged(m_root.WriteFile(relative, bytes));
    }

    RgbColor Shown(int x, int y) const {
        const std::shared_ptr<Surface> frame = m_ptrWindow->LastFrame();
        return frame ? frame->GetRgb(frame->GetPixel(x, y)) : RgbColor{};
    }

    void Click(int x, int y) {
        m_ptrWindow->InjectMousePress(x, y);
        m_ptrWindow->InjectMouseRelease(x, y);
    }

    const GameLogicLayer& Layer() const { return *m_ptrSession->Layer(); }

    std::unique_ptr<GameSession> m_ptrSession;
    std::shared_ptr<HeadlessGameWindow> m_ptrWindow;
    std::unique_ptr<AuthorMode> m_ptrAuthor;
};

TEST_F(LiveReloadTest, ASavedFrameFileReloadsTheScreenInPlaceWithinHalfASecond) {
    const GameObjectPtr before = Layer().CurrentScreen();
    const GameObjectPtr tools = Layer().ToolsScreen();
    const GameObjectPtr cursor = Layer().Cursor();
    // The child moved the button down; the memento keeps that.
    bool verify = false;
    bool valid = false;
    before->HandleMessage("toobj_playbutton_setcoords_300_420", nullptr, verify, valid);
    m_ptrPlatform->AdvanceClock(100);
    EXPECT_EQ(Shown(450, 510), kPlayButton);

    // The frame now sits at x 100 whatever the object's place.
    Save(kButtonFrames, "solid\r\nvirtual\r\n100\r\nstable\r\n0\r\n0\r\n200\r\n100\r\n-\r\n");
    m_ptrPlatform->AdvanceClock(500);

    EXPECT_EQ(m_ptrAuthor->Reload().Reloads(), 1);
    EXPECT_TRUE(m_ptrAuthor->Reload().ProblemsShown().empty());
    ASSERT_TRUE(Layer().CurrentScreen());
    EXPECT_NE(Layer().CurrentScreen(), before);
    EXPECT_EQ(Layer().CurrentScreen()->ObjectName(), "introscreen");
    EXPECT_EQ(Shown(150, 510), kPlayButton);
    EXPECT_EQ(Shown(450, 450), kIntroBackground);
    // The rest of the game is as it was.
    EXPECT_EQ(Layer().ToolsScreen(), tools);
    EXPECT_EQ(Layer().Cursor(), cursor);
    EXPECT_TRUE(before->IsReleased() || before->Children().Empty());
}

TEST_F(LiveReloadTest, ScreensLeftEarlierLeaveTheCacheWithTheirMementosKept) {
    Click(400, 450);  // to the hall
    Click(700, 460);  // to the elevator: the intro screen may now leave the cache
    m_ptrPlatform->AdvanceClock(100);
    ASSERT_EQ(Layer().CurrentScreen()->ObjectName(), "elevator");
    ASSERT_TRUE(Layer().Keeper()->ScreenCache().Contains("introscreen"));

    Save(kButtonFrames, "solid\r\nvirtual\r\n100\r\nstable\r\n0\r\n0\r\n200\r\n100\r\n-\r\n");
    m_ptrPlatform->AdvanceClock(500);

    EXPECT_EQ(m_ptrAuthor->Reload().Reloads(), 1);
    EXPECT_EQ(Layer().CurrentScreen()->ObjectName(), "elevator");
    EXPECT_FALSE(Layer().Keeper()->ScreenCache().Contains("introscreen"));
    EXPECT_TRUE(Layer().Keeper()->Mementos().Contains("introscreen"));
    // The screen just before is kept: going back returns to that very screen.
    EXPECT_TRUE(Layer().Keeper()->ScreenCache().Contains("floor1hall1"));
}

TEST_F(LiveReloadTest, AFileTheGameNeverReadOrWritesItselfReloadsNothing) {
    const GameObjectPtr before = Layer().CurrentScreen();
    Save("Info/notes.txt", "an author's notes\r\n");
    Save("userdata.txt", "begin\r\nend\r\n");
    m_ptrPlatform->AdvanceClock(500);
    EXPECT_EQ(m_ptrAuthor->Reload().Reloads(), 0);
    EXPECT_EQ(Layer().CurrentScreen(), before);
}

TEST_F(LiveReloadTest, ABrokenScriptShowsItsProblemOnScreenAndTheOldScreenPlaysOn) {
    const GameObjectPtr before = Layer().CurrentScreen();
    Save(kButtonScript,
         "begin\r\nif action = not*\r\nelseif action = *mouseclick\r\nmtp "
         "cs_nowhere\r\nendif\r\nend\r\n");
    m_ptrPlatform->AdvanceClock(500);

    EXPECT_EQ(m_ptrAuthor->Reload().Reloads(), 0);
    EXPECT_EQ(Layer().CurrentScreen(), before);
    ASSERT_FALSE(m_ptrAuthor->Reload().ProblemsShown().empty());
    EXPECT_THAT(m_ptrAuthor->Reload().ProblemsShown()[0], HasSubstr("playbuttonclick.txt:4: "));
    EXPECT_THAT(m_ptrAuthor->Reload().ProblemsShown()[0], HasSubstr("nowhere"));
    // The problems lie over the bottom of the frame, the game darkened under them.
    const RgbColor under = Shown(790, 595);
    EXPECT_LT(under.blue, kIntroBackground.blue / 2);

    // The old button still answers as it did.
    Click(400, 450);
    ASSERT_TRUE(Layer().CurrentScreen());
    EXPECT_EQ(Layer().CurrentScreen()->ObjectName(), "floor1hall1");

    // Mended, the problems go and the changed screen is loaded.
    Save(kButtonScript,
         "begin\r\nif action = not*\r\nelseif action = *mouseclick\r\nmtp "
         "cs_elevator\r\nendif\r\nend\r\n");
    m_ptrPlatform->AdvanceClock(500);
    EXPECT_TRUE(m_ptrAuthor->Reload().ProblemsShown().empty());
    EXPECT_EQ(m_ptrAuthor->Reload().Reloads(), 1);
}

}  // namespace
}  // namespace oppelby
