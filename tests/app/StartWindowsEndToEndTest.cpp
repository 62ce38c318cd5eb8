// The windows before play, played headless from input scripts on the test
// title: the age asked once, the options with their reset, the safe-mode
// question after a game that did not end cleanly, the prompt's small
// buttons and links, and a second game on the same folder refused.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/InstanceLock.h"
#include "support/ReplayLines.h"
#include "support/ReplayedGame.h"
#include "support/TempDataRoot.h"

namespace oppelby {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// Every click in these scripts waits the same 100 ms after it, so a window has time to react
// before the next script line runs.
std::vector<std::string> Click(int x, int y) {
    return testing::ClickAt(x, y, 100);
}

using testing::Join;

// Where the buttons are, in each window's own pixels.
const std::vector<std::string> kPrompt = {"window TallowinPrompt", "wait 100"};
// Each constant is a list of script lines built once. Join chains the lists in order. A click list
// follows the window list that names the window it lands in, since its coordinates are that
// window's own.
const auto kPlay = Click(230, 128);
const auto kWebPage = Click(230, 206);
const auto kOptions = Click(230, 362);
const auto kMinimize = Click(371, 25);
const auto kBeep = Click(403, 25);
const auto kClose = Click(435, 25);
const std::vector<std::string> kAge = {"window frmDifficultyMenu"};
const auto kEightPlus = Click(100, 289);
const auto kAgeOk = Click(205, 392);
const auto kAgeClose = Click(386, 25);
const std::vector<std::string> kOptionsDialog = {"window frmOptionsMenu"};
const auto kHard = Click(320, 129);
const auto kResetYes = Click(118, 261);
const auto kOptionsOk = Click(205, 332);
const std::vector<std::string> kSafeMode = {"window frmSafeMode", "wait 100"};
const auto kNormalMode = Click(100, 303);
const auto kSafeModeOk = Click(226, 402);
const std::vector<std::string> kGame = {"window Oppelby_Game_Screen", "wait 200"};
// Presses Escape and then clicks on the game screen. In the first test, the last events after this
// are "msg exitgame" and "exit".
const std::vector<std::string> kLeaveGame = {"key esc", "wait 100", "down 320 350", "up 320 350"};

// Each test gets a fresh temporary data root seeded from the "title" fixture tree, and a
// ReplayedGame pointed at that root.
class StartWindowsEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override { m_root.CopyFixtureTree("title"); }

    int Play(const std::string& name, const std::vector<std::string>& lines) {
        return m_game.Play(name, lines);
    }
    std::vector<std::string> Events() const { return m_game.Events(); }
    ::testing::AssertionResult InOrder(const std::vector<std::string>& expected) const {
        return m_game.InOrder(expected);
    }

    // m_root is declared before m_game, so members initialise in that order and m_root.Path() is
    // ready when m_game is built from it.
    testing::TempDataRoot m_root;
    testing::ReplayedGame m_game{m_root.Path()};
};

// Two runs share one root. The first answers the age dialog. The second has no age step in its
// script, and DialogMode.txt left at "On" by the first run is what lets it go straight on.
TEST_F(StartWindowsEndToEndTest, TheFirstPlayAsksTheAgeOnceAndStillPlaysEasy) {
    EXPECT_EQ(Play("first", Join({kPrompt, kPlay, kAge, kEightPlus, kAgeOk, kGame, kLeaveGame})),
              0);
    EXPECT_TRUE(InOrder(
        {"window show RoleModel", "window show TallowinPrompt", "window hide TallowinPrompt",
         "window show frmDifficultyMenu", "window hide frmDifficultyMenu", "window hide RoleModel",
         "window show frmProgressBar", "progress 6% loaded", "window hide frmProgressBar",
         "screen introscreen", "window show Oppelby_Game_Screen", "msg exitgame", "exit"}))
        << ::testing::PrintToString(Events());
    EXPECT_EQ(m_root.ReadFile("DialogMode.txt"), "On\r\n");
    // The age chose "Hard" and the file says so, but the prompt's safe mode
    // made the game play at "Easy".
    EXPECT_EQ(m_root.ReadFile("DifficultyLevel.txt"), "Hard\r\n");
    // Leaving the game normally sets this back to "Off". The safe-mode test below writes "On" here
    // to act out a game that did not end cleanly.
    EXPECT_EQ(m_root.ReadFile("GameRunning.txt"), "Off\r\n");

    EXPECT_EQ(Play("second", Join({kPrompt, kPlay, kGame, kLeaveGame})), 0);
    EXPECT_THAT(Events(), Not(Contains("window show frmDifficultyMenu")));
    EXPECT_THAT(Events(), Contains("screen introscreen"));
    EXPECT_EQ(m_root.ReadFile("DifficultyLevel.txt"), "Easy\r\n");
}

// The age dialog's own close button is pressed instead of picking an age. DialogMode still becomes
// "On", but the difficulty reads "Normal", where the first test's 8+ choice gave "Hard".
TEST_F(StartWindowsEndToEndTest, ClosingTheAgeDialogCountsAsOk) {
    EXPECT_EQ(Play("close", Join({kPrompt, kPlay, kAge, kAgeClose, kGame, kLeaveGame})), 0);
    EXPECT_TRUE(InOrder({"window hide frmDifficultyMenu", "screen introscreen", "exit"}))
        << ::testing::PrintToString(Events());
    EXPECT_EQ(m_root.ReadFile("DialogMode.txt"), "On\r\n");
    EXPECT_EQ(m_root.ReadFile("DifficultyLevel.txt"), "Normal\r\n");
}

// userdata.txt and DialogMode2.txt are written first so the test can see what a reset deletes:
// both end up missing while DialogMode.txt stays. The second options visit only presses OK, yet a
// second "reset" follows it, so the earlier choice stayed set.
TEST_F(StartWindowsEndToEndTest, AResetChosenStaysChosenAndResetsAgainAtTheNextOk) {
    m_root.WriteFile("userdata.txt", "begin\r\nend\r\n");
    m_root.WriteFile("DialogMode.txt", "On\r\n");
    m_root.WriteFile("DialogMode2.txt", "On\r\n");
    EXPECT_EQ(
        Play("options", Join({kPrompt, kOptions, kOptionsDialog, kResetYes, kHard, kOptionsOk,
                              kPrompt, kOptions, kOptionsDialog, kOptionsOk, kPrompt, kClose})),
        0);
    EXPECT_TRUE(InOrder({"window hide TallowinPrompt", "window show frmOptionsMenu", "reset",
                         "window hide frmOptionsMenu", "window show TallowinPrompt",
                         "window show frmOptionsMenu", "reset", "window show TallowinPrompt"}))
        << ::testing::PrintToString(Events());
    EXPECT_EQ(m_game.CountOf("reset"), 2u);
    EXPECT_EQ(m_root.ReadFile("userdata.txt"), "<missing>");
    EXPECT_EQ(m_root.ReadFile("DialogMode2.txt"), "<missing>");
    EXPECT_EQ(m_root.ReadFile("DialogMode.txt"), "On\r\n");
    // Ending from the prompt saves the options and never says a game ran.
    EXPECT_EQ(m_root.ReadFile("DifficultyLevel.txt"), "Hard\r\n");
    EXPECT_EQ(m_root.ReadFile("GameRunning.txt"), "<missing>");
    // The run ends with the prompt's close button rather than by leaving a game, so no "exit"
    // event is expected.
    EXPECT_THAT(Events(), Not(Contains("exit")));
}

// Both cases run on the same root. GameRunning and GameMode are rewritten before each, so the
// second case does not start from what the first one saved. The "safe" case only presses OK and
// gets "Safe". The "normal" case picks normal mode first.
TEST_F(StartWindowsEndToEndTest, AGameLeftRunningOffersSafeModeInsteadOfThePrompt) {
    struct Case {
        std::string name;
        std::vector<std::string> choice;
        std::string gameMode;
    };
    for (const Case& each :
         {Case{"safe", {}, "Safe\r\n"}, Case{"normal", kNormalMode, "Normal\r\n"}}) {
        // Tags any failure inside the loop with the case name, since both cases run the same
        // assertions.
        SCOPED_TRACE(each.name);
        m_root.WriteFile("GameRunning.txt", "On\r\n");
        m_root.WriteFile("GameMode.txt", "Normal\r\n");
        EXPECT_EQ(
            Play(each.name,
                 Join({kSafeMode, {"shot safe.png"}, each.choice, kSafeModeOk, kPrompt, kClose})),
            0);
        EXPECT_TRUE(InOrder({"window show RoleModel", "window show frmSafeMode",
                             "window hide frmSafeMode", "window show TallowinPrompt"}))
            << ::testing::PrintToString(Events());
        EXPECT_EQ(m_root.ReadFile("GameMode.txt"), each.gameMode);
        // No game is played in either case, so the "On" written at the top of the loop is still
        // there.
        EXPECT_EQ(m_root.ReadFile("GameRunning.txt"), "On\r\n");
    }
    // A family that chose safe mode is not asked again.
    m_root.WriteFile("GameMode.txt", "Safe\r\n");
    // GameRunning is still "On" from the loop, so only GameMode "Safe" explains why the prompt
    // comes straight up.
    EXPECT_EQ(Play("chosen", Join({kPrompt, kClose})), 0);
    EXPECT_THAT(Events(), Not(Contains("window show frmSafeMode")));
}

// The mouse moves onto the play button and then away, so the two shots show its highlighted and
// plain faces. Then come the beep, web page and minimise buttons, the link near the bottom right
// corner at (430, 440), and close.
TEST_F(StartWindowsEndToEndTest, ThePromptsSmallButtonsAndLinks) {
    EXPECT_EQ(Play("small", Join({kPrompt,
                                  {"move 232 130", "shot lit.png", "move 20 440", "shot plain.png"},
                                  kBeep,
                                  kWebPage,
                                  kMinimize,
                                  Click(430, 440),
                                  kClose})),
              0);
    EXPECT_TRUE(
        InOrder({"beep", "shell https://www.marrowick.org/", "window minimize TallowinPrompt",
                 "shell mailto:support@marrowick.org", "window hide RoleModel"}))
        << ::testing::PrintToString(Events());
    // The play button's highlighted face is drawn without a picture of its own.
    EXPECT_EQ(m_game.PixelOf("lit.png", 100, 104), (std::array<int, 3>{250, 200, 40}));
    EXPECT_EQ(m_game.PixelOf("plain.png", 100, 104), (std::array<int, 3>{40, 80, 170}));
    EXPECT_EQ(m_game.PixelOf("plain.png", 0, 200), (std::array<int, 3>{192, 192, 192}));
    // The play button's hover picture fails to load and is logged, so the highlighted face in
    // lit.png comes from drawing without it.
    EXPECT_THAT(m_root.ReadFile("general.txt"),
                HasSubstr("play_hover.bmp: the button picture cannot be read"));
    // No game is played, yet closing from the prompt still leaves these values saved and
    // GameRunning absent.
    EXPECT_EQ(m_root.ReadFile("DifficultyLevel.txt"), "Easy\r\n");
    EXPECT_EQ(m_root.ReadFile("GameMode.txt"), "Normal\r\n");
    EXPECT_EQ(m_root.ReadFile("GameRunning.txt"), "<missing>");
}

// The role model folder and TimeToLoad.txt are removed. DialogMode is set to "On" so that kPlay
// skips the age dialog and goes straight to loading. Each missing piece is logged, and the start
// goes on.
TEST_F(StartWindowsEndToEndTest, WithoutItsRoleModelAndPercentagesTheStartStillPlays) {
    std::filesystem::remove_all(m_root.Path() / "Info" / "rolemodel");
    std::filesystem::remove(m_root.Path() / "Info" / "TimeToLoad.txt");
    m_root.WriteFile("DialogMode.txt", "On\r\n");
    EXPECT_EQ(
        Play("bare",
             Join({{"window RoleModel", "shot empty.png"}, kPrompt, kPlay, kGame, kLeaveGame})),
        0);
    EXPECT_TRUE(InOrder({"window show RoleModel", "window show TallowinPrompt",
                         "window show frmProgressBar", "screen introscreen", "exit"}))
        << ::testing::PrintToString(Events());
    // An empty square of the key colour where the hero would be.
    EXPECT_EQ(m_game.PixelOf("empty.png", 75, 120), (std::array<int, 3>{200, 200, 200}));
    const std::string log = m_root.ReadFile("general.txt");
    EXPECT_THAT(log, HasSubstr("patientobj.txt: the role model cannot be made"));
    EXPECT_THAT(log, HasSubstr("TimeToLoad.txt: the file is missing"));
}

// The test takes the instance lock on the root's lock file itself and keeps it in scope until the
// end. The ASSERT stops the test if the lock was not held, because then the refusal would not be
// tested. The scripted game exits with 1, shows a message box and writes no files.
TEST_F(StartWindowsEndToEndTest, ASecondGameOnTheFolderIsRefusedAndWritesNothing) {
    InstanceLock::Outcome outcome = InstanceLock::Outcome::Failed;
    const std::unique_ptr<InstanceLock> running =
        InstanceLock::Acquire(m_root.Path() / "Marrowick.lock", &outcome);
    ASSERT_EQ(outcome, InstanceLock::Outcome::Held);
    EXPECT_EQ(Play("second", Join({kPrompt, kPlay})), 1);
    EXPECT_THAT(Events(),
                Contains("msgbox Tallowin:Another version of Tallowin is already running"));
    EXPECT_EQ(m_root.ReadFile("GameMode.txt"), "<missing>");
    EXPECT_EQ(m_root.ReadFile("general.txt"), "<missing>");
}

}  // namespace
}  // namespace oppelby
