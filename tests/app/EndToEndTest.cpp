// The whole program on the test title, played headless from input scripts:
// what the game did (the trace), what it left on disk, and what it showed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "support/ReplayedGame.h"
#include "support/TempDataRoot.h"

namespace oppelby {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// Each test gets a fresh copy of the title and a ReplayedGame bound to that root; the helpers only
// forward to it.
class EndToEndTest : public ::testing::Test {
protected:
    void SetUp() override { m_root.CopyFixtureTree("title"); }

    int Play(const std::string& name, const std::vector<std::string>& lines) {
        return m_game.Play(name, lines);
    }
    std::vector<std::string> Events() const { return m_game.Events(); }
    ::testing::AssertionResult InOrder(const std::vector<std::string>& expected) const {
        return m_game.InOrder(expected);
    }
    std::array<int, 3> PixelOf(const std::string& shot, int x, int y) const {
        return m_game.PixelOf(shot, x, y);
    }

    testing::TempDataRoot m_root;
    // Declared after m_root, and members are built in declaration order, so the root and its path
    // exist before the game is made from them.
    testing::ReplayedGame m_game{m_root.Path()};
};

// Escape opens the exit dialog and the press at 320 350 answers yes; the test that stays presses
// 480 350 instead.
const std::vector<std::string> kLeaveWithEscAndYes = {"key esc", "wait 100", "down 320 350",
                                                      "up 320 350"};

// The first list is taken by value, so it can be extended and returned without touching the
// caller's list.
std::vector<std::string> Join(std::vector<std::string> first,
                              const std::vector<std::string>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

TEST_F(EndToEndTest, FirstVisitThroughTheHallAndOutWithEsc) {
    // The lines starting with # are taken by the script reader as notes, since the play still ends
    // with status 0.
    const int status = Play(
        "first",
        Join({"wait 200", "shot intro.png", "move 400 450", "down 400 450", "up 400 450",
              "wait 200", "# the medical book goes to the tool box", "down 140 340", "up 140 340",
              "wait 200", "shot hall.png", "# through the door and back", "down 560 300",
              "up 560 300", "wait 200", "down 70 460", "up 70 460", "wait 200", "shot back.png"},
             kLeaveWithEscAndYes));
    EXPECT_EQ(status, 0);

    // Printing the whole trace on failure shows what came instead of the expected order.
    EXPECT_TRUE(InOrder({"screen introscreen", "msg cs_floor1hall1", "screen floor1hall1",
                         "msg tool_medicalbook", "msg tool_yes_medicalbook", "msg cs_floor1door1",
                         "screen floor1door1", "msg screenprevious", "screen floor1hall1",
                         "msg exitondemand", "msg exitgame", "exit"}))
        << ::testing::PrintToString(Events());

    EXPECT_EQ(PixelOf("intro.png", 60, 60), (std::array<int, 3>{30, 90, 200}));
    EXPECT_EQ(PixelOf("intro.png", 400, 450), (std::array<int, 3>{250, 210, 40}));
    EXPECT_EQ(PixelOf("hall.png", 60, 60), (std::array<int, 3>{60, 160, 80}));
    // The book was taken: the hall shows through where it lay.
    EXPECT_EQ(PixelOf("back.png", 140, 340), (std::array<int, 3>{60, 160, 80}));
    // The tool box is drawn over the hall.
    EXPECT_EQ(PixelOf("hall.png", 790, 595), (std::array<int, 3>{90, 60, 30}));

    EXPECT_THAT(m_root.ReadFile("userdata.txt"), HasSubstr("floor1hall1"));
    // One help flag a line; after this run the first two are set and the other three are not.
    EXPECT_EQ(m_root.ReadFile("HelpSys.txt"), "True\r\nTrue\r\nFalse\r\nFalse\r\nFalse\r\n");
    EXPECT_EQ(m_root.ReadFile("GameRunning.txt"), "Off\r\n");
    // Each settings file holds a single CRLF-terminated value after the run.
    EXPECT_EQ(m_root.ReadFile("DifficultyLevel.txt"), "Easy\r\n");
    EXPECT_EQ(m_root.ReadFile("personalize.txt"), "Off\r\n");
    EXPECT_EQ(m_root.ReadFile("GraphicsMode.txt"), "32\r\n");
    EXPECT_EQ(m_root.ReadFile("GameMode.txt"), "Normal\r\n");
    // An empty event log means no warning or error was reported during the run.
    EXPECT_EQ(m_root.ReadFile("general.txt"), "");
}

TEST_F(EndToEndTest, ASecondRunComesBackToTheHallAsItWasLeft) {
    // The first run takes the book and leaves with yes, so the second run starts from what it
    // saved.
    ASSERT_EQ(Play("first", Join({"wait 200", "down 400 450", "up 400 450", "wait 200",
                                  "down 140 340", "up 140 340", "wait 200"},
                                 kLeaveWithEscAndYes)),
              0);
    // Copied before the second Play, whose events then replace what Events() returns.
    const std::vector<std::string> firstRun = Events();
    ASSERT_EQ(
        Play("second", Join({"wait 200", "down 400 450", "up 400 450", "wait 200", "shot hall.png"},
                            kLeaveWithEscAndYes)),
        0);
    EXPECT_EQ(PixelOf("hall.png", 140, 340), (std::array<int, 3>{60, 160, 80}));
    // The doctor's medical-book help was given in the first run only.
    const auto helpSound = [](const std::vector<std::string>& events) {
        return std::count_if(events.begin(), events.end(), [](const std::string& event) {
            // rfind from position 0 only finds the text at the very start, which makes this a
            // starts-with test for sound play events.
            return event.rfind("sound play", 0) == 0 &&
                   event.find("helpmedicalbook") != std::string::npos;
        });
    };
    EXPECT_EQ(helpSound(firstRun), 1);
    EXPECT_EQ(helpSound(Events()), 0);
}

TEST_F(EndToEndTest, NoAtTheExitDialogPlaysOnAndTheScriptsEndClosesTheGame) {
    // The press at 480 350 answers no; the later click at 400 450 shows the game still takes input
    // until the script runs out.
    EXPECT_EQ(Play("stay", {"wait 100", "key esc", "wait 100", "down 480 350", "up 480 350",
                            "wait 100", "down 400 450", "up 400 450", "wait 100"}),
              0);
    EXPECT_TRUE(InOrder({"msg exitondemand", "msg endexitondemand", "msg cs_floor1hall1",
                         "screen floor1hall1", "exit"}))
        << ::testing::PrintToString(Events());
    // Answering no never sends the message that ends the game.
    EXPECT_THAT(Events(), Not(Contains("msg exitgame")));
    // The game still records its end when it is closed by the script running out rather than by
    // the dialog.
    EXPECT_EQ(m_root.ReadFile("GameRunning.txt"), "Off\r\n");
}

TEST_F(EndToEndTest, SwitchingAwayPausesTheMusicAndFreezesTheGame) {
    // Focus changes are scripted like input, and the click made while away still reaches the game.
    EXPECT_EQ(Play("away", {"wait 100", "focus lost", "wait 300", "shot away.png", "move 400 450",
                            "down 400 450", "up 400 450", "wait 300", "shot still.png",
                            "focus gained", "wait 100", "shot back.png"}),
              0);
    // The same music file pauses on focus loss and plays again on return.
    EXPECT_TRUE(InOrder({"sound play \\info\\doodle.wma", "sound pause \\info\\doodle.wma",
                         "sound play \\info\\doodle.wma"}))
        << ::testing::PrintToString(Events());
    // The click still changes the screen, but nothing is drawn until the game
    // is in front again.
    EXPECT_EQ(PixelOf("still.png", 60, 60), (std::array<int, 3>{30, 90, 200}));
    // Once the game is in front again, the next frame shows the hall the click led to.
    EXPECT_EQ(PixelOf("back.png", 60, 60), (std::array<int, 3>{60, 160, 80}));
}

TEST_F(EndToEndTest, TheSixteenBitModeDrawsInFewerColours) {
    m_root.WriteFile("GraphicsMode.txt", "16\r\n");
    // Worked for the blue corner: 30>>3 = 3 and 3*255/31 = 24; 90>>2 = 22 and 22*255/63 = 89;
    // 200>>3 = 25 and 25*255/31 = 205, each rounded down.
    EXPECT_EQ(Play("sixteen", {"wait 100", "shot intro.png"}), 0);
    // RGB(30, 90, 200) kept in 5, 6 and 5 bits, widened again for the screenshot.
    EXPECT_EQ(PixelOf("intro.png", 60, 60), (std::array<int, 3>{24, 89, 205}));
    // The mode read at the start is left in the file as it was.
    EXPECT_EQ(m_root.ReadFile("GraphicsMode.txt"), "16\r\n");
}

TEST_F(EndToEndTest, ADamagedSavedGameStartsANewGameAndIsKeptAside) {
    // A saved game with a repeated begin line cannot be read; the run must move it aside to
    // userdata.txt.bad with the same bytes and start again at the intro screen.
    m_root.WriteFile("userdata.txt", "begin\r\nbegin\r\nfloor1hall1\r\n");
    EXPECT_EQ(Play("damaged", {"wait 100"}), 0);
    EXPECT_EQ(m_root.ReadFile("userdata.txt.bad"), "begin\r\nbegin\r\nfloor1hall1\r\n");
    EXPECT_THAT(Events(), Contains("screen introscreen"));
}

TEST_F(EndToEndTest, AScriptWithMistakesIsNotPlayed) {
    // One wait without a number and one unknown command: the script is refused with status 2
    // before the game starts, so GameRunning.txt is never written.
    EXPECT_EQ(Play("wrong", {"wait soon", "jump 1 2"}), 2);
    EXPECT_EQ(m_root.ReadFile("GameRunning.txt"), "<missing>");
}

}  // namespace
}  // namespace oppelby
