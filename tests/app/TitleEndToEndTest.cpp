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
#include "support/ReplayedGame.h"
#include "support/TempDataRoot.h"

namespace oppelby {
namespace {

namespace fs = std::filesystem;

using ::testing::Contains;
using ::testing::HasSubstr;

// A click in the middle of a thing, as the child gives it.
std::vector<std::string> Click(int x, int y, int waitMs = 400) {
    const std::string at = std::to_string(x) + " " + std::to_string(y);
    return {"move " + at, "down " + at, "up " + at, "wait " + std::to_string(waitMs)};
}

// The k-th tool of the tool box, the hand being the first.
std::vector<std::string> Tool(int k) {
    return Click(60 + 85 * k + 40, 540, 200);
}

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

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

class TitleEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(fs::path(MARROWICK_TITLE_DIR) / "Info" / "screens.txt")) {
            GTEST_SKIP() << "the title folder has not been built";
        }
        fs::copy(fs::path(MARROWICK_TITLE_DIR) / "Info", m_root.Path() / "Info",
                 fs::copy_options::recursive);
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

}  // namespace
}  // namespace oppelby
