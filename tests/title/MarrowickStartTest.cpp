// The Marrowick title as the build lays it out, played headless: the intro
// screen's buttons, the doctor's first help, the tool box and the exit dialog
// answer as their data says, and nothing in them is reported as a data problem.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "support/ReplayedGame.h"
#include "support/TempDataRoot.h"

namespace oppelby {
namespace {

using Rgb = std::array<int, 3>;

// Each test plays a fresh copy of the built title's data folders inside a temporary root.
class MarrowickStartTest : public ::testing::Test {
protected:
    // The title folder lies beside the program; play a copy, since play
    // writes settings and progress into it.
    void SetUp() override {
        // MARROWICK_EXECUTABLE is the built program, and its folder holds the title data.
        const auto title = std::filesystem::path(MARROWICK_EXECUTABLE).parent_path();
        // InfoEasy holds the easy puzzles.
        for (const char* folder : {"Info", "InfoEasy"}) {
            // std::filesystem::copy throws if a folder is missing, which fails the test during
            // setup.
            std::filesystem::copy(title / folder, m_root.Path() / folder,
                                  std::filesystem::copy_options::recursive);
        }
    }

    // The script lines are replayed against the copied title, and the replay's exit status is
    // returned.
    int Play(const std::vector<std::string>& lines) { return m_game.Play("script", lines, 5); }
    ::testing::AssertionResult InOrder(const std::vector<std::string>& expected) const {
        // Succeeds when the expected events show up in this order in the replay's record.
        return m_game.InOrder(expected);
    }
    // Reads an RGB pixel from a screenshot that the script saved with "shot".
    Rgb PixelOf(const std::string& shot, int x, int y) const { return m_game.PixelOf(shot, x, y); }

    // Must be declared before m_game, because m_game is built from this root's path.
    testing::TempDataRoot m_root;
    testing::ReplayedGame m_game{m_root.Path()};
};

// Reference colours sampled from the title's art: the exit dialog panel, a tool tile, and the play
// button unlit and lit.
constexpr Rgb kPanel{255, 248, 225};
constexpr Rgb kToolTile{255, 250, 230};
constexpr Rgb kPlayGreen{60, 180, 70};
constexpr Rgb kPlayLit{100, 215, 100};

// The script hovers and clicks play at 700,330, clicks the book at 295,415 and its tile at
// 185,540, answers Esc with No at 485,378, and then answers Esc with Yes at 315,378.
TEST_F(MarrowickStartTest, PlayLeadsToTheHallWhereTheDoctorHelpsAndTheToolBoxWaits) {
    const int status =
        Play({"wait 300",
              "shot intro.png",
              "move 700 330",
              "wait 100",
              "shot lit.png",
              "down 700 330",
              "up 700 330",
              "wait 300",
              "shot hall.png",
              "# the medical book goes into the tool box; clicking it there takes it",
              "move 295 415",
              "down 295 415",
              "up 295 415",
              "wait 300",
              "move 185 540",
              "down 185 540",
              "up 185 540",
              "wait 300",
              "# Esc asks; No goes on playing; Esc and Yes leave",
              "key esc",
              "wait 200",
              "shot asked.png",
              "down 485 378",
              "up 485 378",
              "wait 200",
              "shot declined.png",
              "key esc",
              "wait 200",
              "down 315 378",
              "up 315 378",
              "wait 200"});
    // An exit status of 0 means the Yes answer closed the game normally.
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(InOrder({"screen introscreen", "sound play \\info\\doodle.wma",
                         "msg cs_floor1hall1", "screen floor1hall1",
                         "sound play \\Info\\GlobalReferences\\Doctor\\Sounds\\helpmedicalbook.wma",
                         "msg tool_medicalbook", "msg toscreen_tools_addglobalobj_medicalbooktool",
                         "msg cursor_medicalbook", "msg exitondemand", "msg endexitondemand",
                         "msg hidetype_dialog", "msg exitondemand", "msg exitgame", "exit"}));

    EXPECT_EQ(PixelOf("intro.png", 530, 395), kPlayGreen);
    EXPECT_EQ(PixelOf("lit.png", 530, 395), kPlayLit) << "the button lights up under the pointer";
    EXPECT_EQ(PixelOf("hall.png", 130, 560), kToolTile) << "the hand tool in the tool box";
    EXPECT_EQ(PixelOf("hall.png", 740, 453), (Rgb{255, 255, 255})) << "the doctor's white coat";
    EXPECT_EQ(PixelOf("asked.png", 570, 320), kPanel) << "the exit dialog is up";
    EXPECT_NE(PixelOf("declined.png", 570, 320), kPanel) << "and gone after No";
    // An empty general.txt means that play logged no data problem.
    EXPECT_EQ(m_root.ReadFile("general.txt"), "");
}

// Clicks "how to play" at 630,480 and then leaves through Esc and Yes at 315,378.
TEST_F(MarrowickStartTest, HowToPlayOpensTheTutorial) {
    EXPECT_EQ(Play({"wait 300", "down 630 480", "up 630 480", "wait 300", "key esc", "wait 200",
                    "down 315 378", "up 315 378", "wait 200"}),
              0);
    EXPECT_TRUE(InOrder({"screen introscreen", "msg cs_tutorial1", "screen tutorial1", "exit"}));
    EXPECT_EQ(m_root.ReadFile("general.txt"), "");
}

}  // namespace
}  // namespace oppelby
