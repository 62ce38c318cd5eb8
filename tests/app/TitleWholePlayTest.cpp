// The whole Marrowick title played headless in one replay (support/
// WholeTitlePlay.h): the twelve patients made well floor by floor, the
// elevator's cup lit, and the celebration; a second run comes back to it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/ReplayedGame.h"
#include "support/TempDataRoot.h"
#include "support/WholeTitlePlay.h"

namespace oppelby {
namespace {

namespace fs = std::filesystem;

class TitleWholePlayTest : public ::testing::Test {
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

    testing::TempDataRoot m_root;
    testing::ReplayedGame m_game{m_root.Path()};
};

TEST_F(TitleWholePlayTest, EveryPatientIsMadeWellAndTheCelebrationStaysForTheNextRun) {
    testing::WholeTitlePlay play;
    const testing::PlayLines lines = play.Lines();
    ASSERT_TRUE(play.EveryToolWasThere());
    ASSERT_EQ(m_game.Play("whole", lines, 3), 0);

    const std::vector<std::string> events = m_game.Events();
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [](const std::string& event) {
                                return event.find("useraction_wellpatient") != std::string::npos &&
                                       event.rfind("msg ", 0) == 0;
                            }),
              12)
        << ::testing::PrintToString(events);
    EXPECT_EQ(m_game.CountOf("msg toscreen_elevator_toobj_wellboard_useraction_floordone"), 4u);
    EXPECT_EQ(m_game.CountOf("msg subgame_won"), 11u);
    // The workshops of floors 3 and 4 made the tiger's ice pack and the
    // elephant's tissue; the painting studio the dog's picture.
    EXPECT_TRUE(m_game.InOrder({"screen floor3puzzleroom", "msg hideobj_start",
                                "msg tool_yes_icepack", "screen floor3door2", "screen paintstudio",
                                "msg toscreen_floor1hall1_showobj_picture", "msg tool_yes_picture",
                                "screen floor4puzzleroom", "msg hideobj_start",
                                "msg tool_yes_tissue", "screen floor4door1", "screen floor4door3"}))
        << ::testing::PrintToString(events);
    EXPECT_TRUE(m_game.InOrder({"screen elevator", "msg cs_celebration", "screen celebration",
                                "sound play \\Info\\Celebration\\sounds\\celebration.wma",
                                "msg cs_floor1hall1", "screen floor1hall1"}))
        << ::testing::PrintToString(events);
    EXPECT_EQ(m_game.CountOf("msg tool_toomany"), 0u);
    EXPECT_EQ(m_game.PixelOf("celebration.png", 190, 225), (std::array<int, 3>{255, 245, 200}));
    EXPECT_EQ(m_root.ReadFile("general.txt"), "");

    // The next run: the cup is still lit, and leads to the celebration again.
    EXPECT_EQ(m_game.Play("again",
                          {"wait 500", "move 636 354", "down 636 354", "up 636 354", "wait 3000",
                           "move 535 250", "down 535 250", "up 535 250", "wait 1500", "move 75 290",
                           "down 75 290", "up 75 290", "wait 1500", "key esc", "wait 300",
                           "move 315 378", "down 315 378", "up 315 378"},
                          3),
              0);
    EXPECT_TRUE(m_game.InOrder({"screen elevator", "screen celebration"}))
        << ::testing::PrintToString(m_game.Events());
}

}  // namespace
}  // namespace oppelby
