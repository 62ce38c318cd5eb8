// The whole Marrowick title played headless in one replay, as a child on Easy
// plays it: every tool found, the twelve patients made well floor by floor,
// the elevator's cup lit, and the celebration; a second run comes back to it.
// The cell games are won by a "message subgame_won" line once their screen
// is up, since a replay cannot aim at cells that move.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/ReplayedGame.h"
#include "support/TempDataRoot.h"

namespace oppelby {
namespace {

namespace fs = std::filesystem;

using Lines = std::vector<std::string>;

Lines Click(int x, int y, int waitMs) {
    const std::string at = std::to_string(x) + " " + std::to_string(y);
    return {"move " + at, "down " + at, "up " + at, "wait " + std::to_string(waitMs)};
}

// The tool box as the child sees it: the hand and then the tools in the order
// found, six at most in view once the arrows show (nine children: the two
// arrows and seven tools); a new tool brings the newest into view.
class ToolBox {
public:
    void Add(const std::string& tool) {
        m_tools.push_back(tool);
        if (Children() > 7) {
            m_first = Children() - 8;
        }
    }
    void Remove(const std::string& tool) {
        m_tools.erase(std::find(m_tools.begin(), m_tools.end(), tool));
    }
    // The clicks that bring the tool into view and pick it.
    Lines Pick(const std::string& tool) {
        Lines lines;
        const int index =
            static_cast<int>(std::find(m_tools.begin(), m_tools.end(), tool) - m_tools.begin());
        EXPECT_LT(index, static_cast<int>(m_tools.size())) << tool << " is not in the tool box";
        const bool scrolling = Children() >= 9;
        while (scrolling && index < m_first) {
            Append(lines, Click(35, 540, 100));
            --m_first;
        }
        while (scrolling && index >= m_first + 6) {
            Append(lines, Click(640, 540, 100));
            ++m_first;
        }
        Append(lines, Click(100 + 85 * (scrolling ? index - m_first : index), 540, 200));
        return lines;
    }
    static void Append(Lines& lines, const Lines& more) {
        lines.insert(lines.end(), more.begin(), more.end());
    }

private:
    int Children() const { return static_cast<int>(m_tools.size()) + 2; }

    std::vector<std::string> m_tools = {"hand"};
    int m_first = 0;
};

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

    void Do(const Lines& more) { ToolBox::Append(m_lines, more); }
    void Take(const std::string& tool, int x, int y) {
        Do(Click(x, y, 1500));
        m_box.Add(tool);
    }
    // A tool on the patient: the thanks take up to six seconds (the panda's last).
    void Use(const std::string& tool) {
        Do(m_box.Pick(tool));
        Do(Click(320, 280, 6000));
    }
    // A tool that leads into a cell game, won as soon as it is up.
    void Play(const std::string& tool) {
        Do(m_box.Pick(tool));
        Do(Click(320, 280, 1500));
        Do({"message subgame_won", "wait 6000"});
    }
    // Into the room behind a door of a hall, the three steps, back to the hall.
    void Cure(int doorX, const std::string& first, const std::string& second,
              const std::string& third) {
        Do(Click(doorX, 260, 2500));
        Play(first);
        Use(second);
        Use(third);
        Do(Click(75, 442, 1500));
    }

    testing::TempDataRoot m_root;
    testing::ReplayedGame m_game{m_root.Path()};
    ToolBox m_box;
    Lines m_lines;
};

const Lines kLeave = {"key esc", "wait 300", "move 315 378", "down 315 378", "up 315 378"};

TEST_F(TitleWholePlayTest, EveryPatientIsMadeWellAndTheCelebrationStaysForTheNextRun) {
    Do({"wait 500"});
    Do(Click(636, 354, 3000));  // the intro's play button
    Take("thermometer", 550, 442);
    Do(Click(380, 260, 2500));  // the tool room
    Take("stethoscope", 165, 172);
    Take("medicine", 345, 172);
    Take("tissue", 255, 345);
    Do(Click(75, 442, 1500));
    // The panda needs no game.
    Do(Click(90, 260, 2500));
    Use("thermometer");
    Use("medicine");
    Use("hand");
    Do(Click(75, 442, 1500));
    Cure(235, "stethoscope", "medicine", "tissue");  // the penguin
    m_box.Remove("tissue");

    Do(Click(535, 250, 1500));  // the elevator
    Do(Click(445, 235, 1500));  // floor 2
    Take("flashlight", 295, 424);
    Take("comb", 550, 442);
    Do(Click(380, 260, 2500));
    Take("toothbrush", 165, 172);
    Take("icepack", 345, 172);
    Take("bandage", 165, 345);
    Take("reflexhammer", 345, 345);
    Do(Click(75, 442, 1500));
    Cure(90, "flashlight", "toothbrush", "icepack");  // the giraffe
    m_box.Remove("icepack");
    Cure(235, "reflexhammer", "bandage", "comb");  // the horse
    m_box.Remove("comb");

    const std::vector<std::vector<std::string>> upper = {
        {"reflexhammer", "thermometer", "hand"},     // the kangaroo
        {"stethoscope", "medicine", "toothbrush"},   // the tiger
        {"thermometer", "bandage", "hand"},          // the cow
        {"flashlight", "reflexhammer", "bandage"},   // bigfoot
        {"stethoscope", "medicine", "hand"},         // the elephant
        {"thermometer", "toothbrush", "medicine"},   // the goat
        {"flashlight", "bandage", "hand"},           // the dog
        {"reflexhammer", "medicine", "thermometer"}  // the cat
    };
    for (int floor = 3; floor <= 4; ++floor) {
        Do(Click(535, 250, 1500));
        Do(Click(floor == 3 ? 255 : 445, 395, 1500));
        for (int door = 0; door < 4; ++door) {
            const auto& tools = upper[static_cast<std::size_t>(4 * (floor - 3) + door)];
            Cure(80 + 135 * door, tools[0], tools[1], tools[2]);
        }
        if (floor == 3) {
            Do(Click(660, 250, 1500));  // floor 3's elevator door
        }
    }
    Do(Click(660, 250, 1500));
    Do(Click(75, 290, 2000));  // the cup on the elevator's board
    Do({"wait 8000", "shot celebration.png"});
    Do(Click(400, 530, 1500));  // back to free play
    Do(kLeave);
    ASSERT_EQ(m_game.Play("whole", m_lines, 3), 0);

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
