/*
 * Checks the blinker play area: the wall, ball and paddle built at turn-on, the paddle following
 * the mouse on the next tick, lost balls and lives, brick hits under normal and advanced rules,
 * and the replay verb. OnlyBrick leaves one visible brick at (100, 100), and BallOnBrick puts the
 * ball inside it moving up, so the next UpdateGameData makes a hit. Title 1 is used for normal
 * rules; the fixture's default title gives the advanced ones.
 */
#include <gtest/gtest.h>

#include <string>

#include "games/PlayAreaFixture.h"
#include "games/PlayAreaObject_Bkr.h"

namespace oppelby {
namespace {

class BlinkerTest : public testing::PlayAreaFixture {
protected:
    // Every brick but the first is hidden; that one is at (100, 100).
    static CellObject& OnlyBrick(PlayAreaObject_Bkr& area) {
        // Every brick is hidden first, so only the chosen one can be hit.
        for (const auto& cell : area.Cells()) {
            cell->SetVisible(false);
        }
        CellObject& brick = *area.Cells().front();
        brick.SetVisible(true);
        brick.SetXpos(100);
        brick.SetYpos(100);
        return brick;
    }
    // The ball's corner on the brick at (100, 100), moving up.
    static void BallOnBrick(PlayAreaObject_Bkr& area) {
        // (110, 110) lies inside the 20 x 20 brick at (100, 100), and -10 moves the ball upward.
        area.Ball()->SetXpos(110);
        area.Ball()->SetYpos(110);
        area.Ball()->SetVDisposition(-10);
    }
};

TEST_F(BlinkerTest, TurnOnBuildsTheWallTheBallAndThePaddle) {
    auto area = LoadArea<PlayAreaObject_Bkr>();
    area->TurnOn();
    // 32 bricks on a 50-step grid starting at x 100, plus the ball and the paddle, make the 34
    // children.
    ASSERT_EQ(area->Cells().size(), 32U);
    for (const auto& brick : area->Cells()) {
        EXPECT_EQ(brick->ObjectType(), "cell1");
        EXPECT_EQ((brick->xpos() - 100) % 50, 0);
        EXPECT_EQ(brick->ypos() % 50, 0);
    }
    ASSERT_TRUE(area->Ball() && area->Paddle());
    EXPECT_EQ(area->Ball()->xpos(), 300);
    EXPECT_EQ(area->Paddle()->ypos(), 550);
    EXPECT_TRUE(area->Paddle()->IsGoodCell());
    EXPECT_EQ(area->Children().Count(), 34U);
    EXPECT_EQ(area->PlayState(), PlayAreaObject_Bkr::kPlaying);
}

TEST_F(BlinkerTest, TheMouseMovesThePaddleOnTheNextTick) {
    auto area = StartArea<PlayAreaObject_Bkr>();
    // The mouse position is only stored; the paddle stays at 350 until the tick.
    area->UpdateGameObject(420, 300, "handmouseover");
    EXPECT_EQ(area->Paddle()->xpos(), 350);
    area->UpdateGameData();
    EXPECT_EQ(area->Paddle()->xpos(), 420);
    EXPECT_EQ(area->Paddle()->ypos(), 550);
}

TEST_F(BlinkerTest, ALostBallCostsALifeAndWaitsForRestart) {
    struct Case {
        std::int16_t livesBefore;
        bool lost;
    };
    for (const Case& c : {Case{3, false}, Case{2, false}, Case{1, true}}) {
        SCOPED_TRACE(c.livesBefore);
        m_ptrScreen->messages.clear();
        auto area = StartArea<PlayAreaObject_Bkr>();
        // Areas start with 3 lives, so removing 3 - livesBefore sets the count; y 590 is below the
        // paddle, and the next tick loses the ball.
        area->DecrementLife(static_cast<std::int16_t>(3 - c.livesBefore));
        area->Ball()->SetXpos(300);
        area->Ball()->SetYpos(590);
        area->UpdateGameData();
        EXPECT_EQ(area->Lives(), c.livesBefore - 1);
        EXPECT_EQ(Heard("subgame_lost"), c.lost);
        EXPECT_EQ(Heard("showobj_replay"), !c.lost);
        // The end of a blinker game shows no play button: it stopped first.
        EXPECT_EQ(HeardTimes("showobj_Play1"), 1);
        if (c.lost) {
            continue;
        }
        // After a loss that is not the last, the ball goes back to (300, 300) and the area waits.
        // Ticks do nothing until "restartgame", after which the ball moves to 310.
        EXPECT_EQ(area->Ball()->xpos(), 300);
        EXPECT_EQ(area->Ball()->ypos(), 300);
        EXPECT_EQ(area->PlayState(), PlayAreaObject_Bkr::kWaitingForReplay);
        area->UpdateGameData();
        EXPECT_EQ(area->Ball()->ypos(), 300);  // waiting: the tick does nothing
        Send(*area, "restartgame");
        area->UpdateGameData();
        EXPECT_EQ(area->Ball()->ypos(), 310);
    }
}

TEST_F(BlinkerTest, NormalRulesAHitBrickVanishesAndTheWinComesOnTheNextTick) {
    // Under normal rules the brick vanishes at once with a "bounce" sound. The win comes only on
    // the following tick, and then every child is removed.
    Settings().g_nTitleId = 1;
    auto area = StartArea<PlayAreaObject_Bkr>();
    CellObject& brick = OnlyBrick(*area);
    BallOnBrick(*area);
    area->UpdateGameData();
    EXPECT_FALSE(brick.Visible());
    EXPECT_EQ(brick.LastSoundState(), "bounce");
    EXPECT_FALSE(Heard("subgame_won"));
    area->UpdateGameData();
    EXPECT_TRUE(Heard("subgame_won"));
    EXPECT_EQ(HeardTimes("showobj_Play1"), 1);
    EXPECT_TRUE(area->Children().Empty());
}

TEST_F(BlinkerTest, AdvancedRulesAHitBrickStaysFortySixTicks) {
    auto area = StartArea<PlayAreaObject_Bkr>();
    // Under advanced rules the brick turns "bad" and stays visible for 46 ticks; the ball is held
    // at (400, 300) so nothing else happens.
    auto& brick = static_cast<CellObject_Blinker&>(OnlyBrick(*area));
    BallOnBrick(*area);
    area->UpdateGameData();
    EXPECT_EQ(brick.CurrentState(), "bad");
    int ticks = 0;
    while (brick.Visible() && ticks < 100) {
        // Keep the ball in play and away from the paddle.
        area->Ball()->SetXpos(400);
        area->Ball()->SetYpos(300);
        area->UpdateGameData();
        ++ticks;
    }
    EXPECT_EQ(ticks, 46);
    EXPECT_FALSE(Heard("subgame_won"));
    area->UpdateGameData();
    EXPECT_TRUE(Heard("subgame_won"));
}

TEST_F(BlinkerTest, ReplayAndRestartAreTestedBeforeSelect) {
    auto area = StartArea<PlayAreaObject_Bkr>();
    // The text contains "replay", so it is handled as a replay rather than a selection: the area
    // waits for replay and the selection stays empty.
    Send(*area, "select_replaygame");
    EXPECT_EQ(area->PlayState(), PlayAreaObject_Bkr::kWaitingForReplay);
    EXPECT_EQ(area->Selected(), "");
}

}  // namespace
}  // namespace oppelby
