#include <gtest/gtest.h>

#include <string>

#include "games/PlayAreaFixture.h"
#include "games/PlayAreaObject_Bob.h"

namespace oppelby {
namespace {

class BobblerTest : public testing::PlayAreaFixture {
protected:
    // Every cell but the one at position index is hidden; that one is at (100, 100).
    static CellObject& OnlyCell(PlayAreaObject& area, std::size_t index) {
        for (const auto& cell : area.Cells()) {
            cell->SetVisible(false);
        }
        CellObject& cell = *area.Cells().at(index);
        cell.SetVisible(true);
        cell.SetXpos(100);
        cell.SetYpos(100);
        return cell;
    }
    static void Click(PlayAreaObject& area) { area.UpdateGameObject(110, 110, "handmouseclick"); }
};

TEST_F(BobblerTest, TurnOnBuildsThirtyCellsAndShowsThePlayButton) {
    auto area = LoadArea<PlayAreaObject_Bob>();
    area->TurnOn();
    ASSERT_EQ(area->Cells().size(), 30U);
    EXPECT_EQ(area->CellCount(), 30);
    EXPECT_TRUE(area->Stopped());
    EXPECT_TRUE(Heard("showobj_Play1"));
    for (std::size_t i = 0; i < 30; ++i) {
        const CellObject& cell = *area->Cells()[i];
        EXPECT_EQ(cell.ObjectName(), "cell" + std::to_string(i + 1));
        EXPECT_EQ(cell.ObjectType(), i % 2 == 0 ? "good" : "bad");
        EXPECT_TRUE(area->Children().Contains(cell.ObjectName()));
    }
    // A second turn-on starts one fresh set: every cell is drawn and none is left over.
    area->TurnOff();
    area->TurnOn();
    EXPECT_EQ(area->Cells().size(), 30U);
    EXPECT_EQ(area->Children().Count(), 30U);
}

TEST_F(BobblerTest, ClickingACellFollowsTheRules) {
    struct Case {
        std::int16_t title;
        std::size_t cell;  // position: even positions hold good cells
        bool clickTwice;
        std::int16_t lives;
        std::size_t cells;
        bool visible;
        const char* state;
        const char* sound;
    };
    const Case cases[] = {
        {1, 1, false, 5, 30, false, "default", "hit"},  // normal: a bad cell vanishes
        {10, 1, false, 5, 30, true, "bad", "hit"},      // advanced: it shows "bad" and stays
        {10, 1, true, 4, 33, true, "bad", "owww"},      // advanced: a hit cell again costs a life
        {1, 0, false, 4, 33, true, "default", "owww"},  // a good cell costs a life and adds three
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "title " << c.title << " cell " << c.cell);
        Settings().g_nTitleId = c.title;
        auto area = StartArea<PlayAreaObject_Bob>();
        CellObject& cell = OnlyCell(*area, c.cell);
        Click(*area);
        if (c.clickTwice) {
            Click(*area);
        }
        EXPECT_EQ(area->Lives(), c.lives);
        EXPECT_EQ(area->Cells().size(), c.cells);
        EXPECT_EQ(cell.Visible(), c.visible);
        EXPECT_EQ(cell.CurrentState(), c.state);
        EXPECT_EQ(cell.LastSoundState(), c.sound);
        if (c.cells == 33) {
            EXPECT_EQ(area->Cells()[30]->ObjectName(), "cell31");
            EXPECT_EQ(area->Cells()[32]->ObjectType(), "bad");
        }
    }
}

TEST_F(BobblerTest, NoPenaltyOnceFortyCellsWereMadeAndTheLastLifeEndsTheGame) {
    Settings().g_nTitleId = 1;
    auto area = StartArea<PlayAreaObject_Bob>();
    for (int click = 1; click <= 4; ++click) {
        OnlyCell(*area, 0);
        Click(*area);
    }
    EXPECT_EQ(area->CellCount(), 42);  // 30, 33, 36, 39, 42: the fourth click still added
    EXPECT_EQ(area->Lives(), 1);
    OnlyCell(*area, 0);
    Click(*area);
    EXPECT_EQ(area->Lives(), 0);
    EXPECT_TRUE(area->Cells().empty());
    EXPECT_TRUE(Heard("subgame_lost"));
    EXPECT_TRUE(area->Stopped());
}

TEST_F(BobblerTest, TheGameIsWonOnTheFirstTickWithoutBadCells) {
    for (const std::int16_t title : {std::int16_t{1}, std::int16_t{10}}) {
        SCOPED_TRACE(title);
        Settings().g_nTitleId = title;
        m_ptrScreen->messages.clear();
        auto area = StartArea<PlayAreaObject_Bob>();
        for (const auto& cell : area->Cells()) {
            if (cell->ObjectType() == "bad") {
                if (title == 10) {
                    cell->ProcessState("bad");  // hit, still drifting on screen
                } else {
                    cell->SetVisible(false);
                }
            }
        }
        area->UpdateGameData();
        EXPECT_TRUE(area->Cells().empty());
        // The bobbler's stop takes effect at the end: it shows its play button again.
        ASSERT_EQ(m_ptrScreen->messages.size(), 3U);
        EXPECT_EQ(m_ptrScreen->messages[1], "showobj_Play1");
        EXPECT_EQ(m_ptrScreen->messages[2], "subgame_won");
        // Starting again plays a new game with all its lives, not a won one at once.
        Send(*area, "startgame");
        EXPECT_EQ(area->Cells().size(), 30U);
        EXPECT_EQ(area->Lives(), 5);
        area->UpdateGameData();
        EXPECT_FALSE(area->Cells().empty());
    }
}

TEST_F(BobblerTest, GoodCellsGoneEndsTheGameAsLost) {
    auto area = StartArea<PlayAreaObject_Bob>();
    for (const auto& cell : area->Cells()) {
        cell->SetVisible(cell->ObjectType() == "bad");
    }
    area->UpdateGameData();
    EXPECT_TRUE(Heard("subgame_lost"));
}

}  // namespace
}  // namespace oppelby
