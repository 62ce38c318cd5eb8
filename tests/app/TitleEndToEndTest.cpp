// The Marrowick title as the build lays it out, played headless from input
// scripts written from title/README.md: through both floors, the tool box
// filling up, a patient made well, the exit, and a second run.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/DataCheckRun.h"
#include "support/ReplayLines.h"
#include "support/ReplayedGame.h"
#include "support/TempDataRoot.h"

namespace oppelby {
namespace {

namespace fs = std::filesystem;

using ::testing::Contains;
using ::testing::HasSubstr;

// A click in the middle of a thing, as the child gives it.
std::vector<std::string> Click(int x, int y, int waitMs = 400) {
    return testing::ClickAt(x, y, waitMs);
}

// The k-th tool of the tool box, the hand being the first.
std::vector<std::string> Tool(int k) {
    return Click(60 + 85 * k + 40, 540, 200);
}

using testing::Join;

// Where things are (title/README.md and the intro, tools and cursors).
const auto kPlay = Click(636, 354, 3000);
const auto kElevatorDoor = Click(535, 250, 1000);
const auto kFloor2Button = Click(445, 265, 1000);
const auto kFloor1Button = Click(255, 265, 1000);
const auto kToolRoomDoor = Click(380, 260, 2500);
const auto kDoor1 = Click(90, 260, 2500);
const auto kBack = Click(75, 442, 1000);
const auto kPatient = Click(320, 280, 7000);
const auto kLeave = Join({{"key esc", "wait 300"}, Click(315, 378, 300)});
const auto kPuzzleDoor = Click(680, 260, 2500);
const auto kGo = Click(55, 45, 300);

// The middle of a cell of the puzzle board.
std::string Cell(int column, int row) {
    return std::to_string(75 + 48 * (column + 1) + 24) + " " + std::to_string(90 + 48 * row + 24);
}

class TitleEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(fs::path(MARROWICK_TITLE_DIR) / "Info" / "screens.txt")) {
            GTEST_SKIP() << "the title folder has not been built";
        }
        for (const char* folder : {"Info", "InfoEasy"}) {
            fs::copy(fs::path(MARROWICK_TITLE_DIR) / folder, m_root.Path() / folder,
                     fs::copy_options::recursive);
        }
    }

    int Play(const std::string& name, const std::vector<std::string>& lines) {
        return m_game.Play(name, lines, 3);
    }
    std::vector<std::string> Events() const { return m_game.Events(); }
    ::testing::AssertionResult InOrder(const std::vector<std::string>& expected) const {
        return m_game.InOrder(expected);
    }
    std::size_t CountOf(const std::string& event) const { return m_game.CountOf(event); }

    testing::TempDataRoot m_root;
    testing::ReplayedGame m_game{m_root.Path()};
};

TEST_F(TitleEndToEndTest, TheTitleChecksClean) {
    const DataCheckResult result = RunDataCheck(m_root.Path());
    EXPECT_EQ(FormatDataCheckReport(result), "The data check found no problems.\n");
    EXPECT_EQ(result.ExitStatus(), 0);
}

// Through the start prompt: every button face is the title's own, and the
// loading window reaches the full bar on the start-up's last step.
TEST_F(TitleEndToEndTest, TheStartPromptLoadsTheTitleToTheFullBar) {
    EXPECT_EQ(Play("prompt", {"window TallowinPrompt", "wait 300", "move 230 128", "down 230 128",
                              "up 230 128", "window frmDifficultyMenu", "down 205 392",
                              "window Oppelby_Game_Screen", "wait 500", "key esc", "wait 300",
                              "down 315 378", "up 315 378"}),
              0);
    const std::vector<std::string> events = Events();
    const auto last = std::find_if(events.rbegin(), events.rend(), [](const std::string& event) {
        return event.rfind("progress ", 0) == 0;
    });
    ASSERT_NE(last, events.rend()) << ::testing::PrintToString(events);
    EXPECT_EQ(*last, "progress 100% loaded");
    EXPECT_TRUE(InOrder({"window show RoleModel", "window show TallowinPrompt",
                         "window show frmDifficultyMenu", "window show frmProgressBar",
                         "progress 100% loaded", "screen introscreen", "exit"}))
        << ::testing::PrintToString(events);
    EXPECT_EQ(m_root.ReadFile("general.txt"), "");
}

TEST_F(TitleEndToEndTest, FromTheIntroThroughBothFloorsAndOutWithEsc) {
    EXPECT_EQ(Play("walk", Join({{"wait 500"},
                                 kPlay,
                                 kElevatorDoor,
                                 kFloor2Button,
                                 kDoor1,
                                 kBack,
                                 kToolRoomDoor,
                                 kBack,
                                 kElevatorDoor,
                                 kFloor1Button,
                                 kLeave})),
              0);
    EXPECT_TRUE(InOrder({"screen introscreen", "screen floor1hall1", "screen elevator",
                         "screen floor2hall1", "screen floor2door1", "screen floor2hall1",
                         "screen floor2empty1", "screen floor2hall1", "screen elevator",
                         "screen floor1hall1", "msg exitondemand", "msg exitgame", "exit"}))
        << ::testing::PrintToString(Events());
    EXPECT_THAT(m_root.ReadFile("userdata.txt"), HasSubstr("floor2hall1"));
    EXPECT_EQ(m_root.ReadFile("general.txt"), "");
}

TEST_F(TitleEndToEndTest, TheToolBoxFillsUpAndKnowsWhatItHolds) {
    EXPECT_EQ(Play("tools", Join({{"wait 500"},
                                  kPlay,
                                  Click(295, 416, 2500),
                                  Click(550, 442, 2500),
                                  kToolRoomDoor,
                                  Click(165, 172, 1500),
                                  Click(345, 172, 1500),
                                  Click(255, 345, 1500),
                                  kBack,
                                  kElevatorDoor,
                                  kFloor2Button,
                                  Click(295, 425, 1500),
                                  Click(550, 442, 1500),
                                  kToolRoomDoor,
                                  Click(165, 172, 1500),
                                  Click(345, 172, 1500),
                                  Click(165, 345, 3000),
                                  Click(525, 172, 3000),
                                  kLeave})),
              0);
    EXPECT_TRUE(InOrder({"msg tool_yes_medicalbook", "msg tool_yes_thermometer",
                         "msg tool_yes_icepack", "msg tool_bandage", "msg tool_toomany",
                         "msg tool_medicine", "msg tool_alreadyhavetool"}))
        << ::testing::PrintToString(Events());
    EXPECT_EQ(CountOf("msg tool_toomany"), 1u);
    EXPECT_EQ(m_root.ReadFile("general.txt"), "");
}

TEST_F(TitleEndToEndTest, ThePandaIsMadeWellAndTheSecondRunRemembers) {
    const auto toPanda = Join({{"wait 500"},
                               kPlay,
                               Click(295, 416, 2500),
                               Click(550, 442, 2500),
                               kToolRoomDoor,
                               Click(165, 172, 1500),
                               Click(345, 172, 1500),
                               kBack,
                               kDoor1});
    // Hand 0, medical book 1, thermometer 2, stethoscope 3, medicine 4.
    EXPECT_EQ(Play("panda", Join({toPanda, Tool(2), kPatient, Tool(4), kPatient, Tool(0), kPatient,
                                  kLeave})),
              0);
    EXPECT_THAT(Events(),
                Contains("msg toscreen_floor1hall1_toobj_floor1chart_useraction_wellpatient"))
        << ::testing::PrintToString(Events());
    EXPECT_THAT(m_root.ReadFile("HelpSys.txt"), ::testing::StartsWith("True\r\nTrue\r\nTrue\r\n"));

    // The second run: back in the panda's room she is still well, and the
    // doctor gives no help twice.
    EXPECT_EQ(Play("again", Join({{"wait 500"}, kPlay, kDoor1, {"shot panda.png"}, kLeave})), 0);
    const std::vector<std::string> events = Events();
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [](const std::string& event) {
                                return event.find("help") != std::string::npos &&
                                       event.rfind("sound play", 0) == 0;
                            }),
              0)
        << ::testing::PrintToString(events);
    EXPECT_THAT(m_root.ReadFile("userdata.txt"), HasSubstr("better3"));
    EXPECT_EQ(m_root.ReadFile("general.txt"), "");
}

// The owl's workshop on Easy: the arrow down lies in place, the child drags
// the arrow right under it, presses Go, and the light runs to the lamp.
TEST_F(TitleEndToEndTest, TheOwlsPuzzleIsSolvedByDraggingAPieceAndTheLampHelpsHer) {
    m_root.WriteFile("DifficultyLevel.txt", "Easy\r\n");
    EXPECT_EQ(Play("owl", Join({{"wait 500"},
                                kPlay,
                                kToolRoomDoor,
                                kPuzzleDoor,
                                {"shot workshop.png"},
                                {"move " + Cell(7, 7), "down " + Cell(7, 7), "up " + Cell(7, 7),
                                 "wait 200", "move " + Cell(6, 6), "wait 100", "move " + Cell(5, 5),
                                 "wait 100", "shot dragging.png", "down " + Cell(5, 5),
                                 "up " + Cell(5, 5), "wait 200"},
                                kGo,
                                {"wait 7000", "shot solved.png"},
                                kLeave})),
              0);
    EXPECT_TRUE(InOrder({"screen floor1empty1", "screen floor1puzzleroom",
                         "sound play \\Info\\Floor1\\PuzzleRoom\\sounds\\highlight.wma",
                         "sound play \\Info\\Floor1\\PuzzleRoom\\sounds\\owlyay.wma",
                         "sound play \\Info\\GlobalReferences\\Doctor\\Sounds\\better1owl.wma",
                         "msg hideobj_start"}))
        << ::testing::PrintToString(Events());
    // While dragged, the arrow has left its cell and the cell it would drop
    // into is framed; once solved, the lamp shines where the board was.
    EXPECT_EQ(m_game.PixelOf("dragging.png", 469, 436), (std::array<int, 3>{40, 50, 90}));
    EXPECT_EQ(m_game.PixelOf("dragging.png", 366, 331), (std::array<int, 3>{40, 190, 70}));
    EXPECT_EQ(m_game.PixelOf("solved.png", 411, 202), (std::array<int, 3>{255, 200, 40}));
    EXPECT_EQ(m_root.ReadFile("general.txt"), "");
}

// The frog's workshop on Normal: the medical book explains the ice, the
// heater comes from the pie menu to a cell in the ice's way, and the water
// runs through the grate into the pond.
TEST_F(TitleEndToEndTest, TheFrogsPuzzleIsSolvedWithAPieceFromThePieMenu) {
    m_root.WriteFile("DifficultyLevel.txt", "Normal\r\n");
    const auto atCell = [](int column, int row) {
        return std::vector<std::string>{"move " + Cell(column, row), "down " + Cell(column, row),
                                        "up " + Cell(column, row), "wait 300"};
    };
    EXPECT_EQ(Play("frog", Join({{"wait 500"},
                                 kPlay,
                                 Click(295, 416, 2500),
                                 kElevatorDoor,
                                 kFloor2Button,
                                 kToolRoomDoor,
                                 kPuzzleDoor,
                                 Tool(1),
                                 atCell(0, 3),
                                 {"wait 3000"},
                                 Click(475, 45, 300),
                                 {"move " + Cell(2, 2), "wait 100", "shot holding.png"},
                                 atCell(3, 3),
                                 kGo,
                                 {"wait 7000", "shot solved.png"},
                                 kLeave})),
              0);
    EXPECT_TRUE(
        InOrder({"screen floor2puzzleroom", "msg cursor_medicalbook", "msg cursor_hand",
                 "sound play \\Info\\GlobalReferences\\Doctor\\Sounds\\infomatter.wma",
                 "msg cursor_solidtoliquidpipe", "msg removeobj_currenttool", "msg cursor_hand",
                 "sound play \\Info\\Floor2\\PuzzleRoom\\sounds\\frogyay.wma",
                 "sound play \\Info\\GlobalReferences\\Doctor\\Sounds\\better1frog.wma",
                 "msg hideobj_start"}))
        << ::testing::PrintToString(Events());
    // The cell under the held heater is framed; then the pond is full.
    EXPECT_EQ(m_game.PixelOf("holding.png", 75 + 48 * 3 + 2, 90 + 48 * 2 + 2),
              (std::array<int, 3>{40, 190, 70}));
    EXPECT_EQ(m_game.PixelOf("solved.png", 411, 282), (std::array<int, 3>{50, 130, 230}));
    EXPECT_EQ(m_root.ReadFile("general.txt"), "");
}

}  // namespace
}  // namespace oppelby
