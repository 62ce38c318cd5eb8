/*
 * Checks the shooter play area: its cell layout, the fire cooldown, hits in both directions, enemy
 * sway and fire rate, and a single shot's flight. The helpers index Cells by the layout the
 * turn-on test asserts: enemies first in formation order, then ten shots, then the ship last.
 * StopFiring sets each enemy's fire chance to 0, so random enemy shots cannot disturb a test.
 */
#include <gtest/gtest.h>

#include <string>

#include "games/CellObject_Shooter.h"
#include "games/CellObject_Shot.h"
#include "games/PlayAreaFixture.h"
#include "games/PlayAreaObject_Shtr.h"

namespace oppelby {
namespace {

class ShooterTest : public testing::PlayAreaFixture {
protected:
    // The cells: the two enemies of the formation, ten shots, the ship.
    static CellObject_Shot& Shot(PlayAreaObject_Shtr& area, std::size_t number) {
        // With the two-point formation, shot 1 is at index 2 and shot 10 at index 11, and the ship
        // sits at index 12 of the 13 cells.
        return static_cast<CellObject_Shot&>(
            *area.Cells().at(static_cast<std::size_t>(area.FormationSize()) + number - 1));
    }
    static CellObject_Shooter& Enemy(PlayAreaObject_Shtr& area, std::size_t number) {
        return static_cast<CellObject_Shooter&>(*area.Cells().at(number - 1));
    }
    static CellObject& Ship(PlayAreaObject_Shtr& area) { return *area.Cells().back(); }
    static void StopFiring(PlayAreaObject_Shtr& area) {
        for (std::size_t i = 1; i <= static_cast<std::size_t>(area.FormationSize()); ++i) {
            Enemy(area, i).SetFireChance(0);
        }
    }
};

TEST_F(ShooterTest, TurnOnBuildsEnemiesShotsAndShipInvisible) {
    auto area = LoadArea<PlayAreaObject_Shtr>();
    area->TurnOn();
    ASSERT_EQ(area->FormationSize(), 2);
    // 13 = 2 enemies + 10 shots + 1 ship. Enemy goals come from the formation file, and every cell
    // is hidden until the game starts.
    ASSERT_EQ(area->Cells().size(), 13U);
    EXPECT_EQ(Enemy(*area, 1).ObjectName(), "cell21");
    EXPECT_EQ(Enemy(*area, 2).ObjectType(), "cell2");
    EXPECT_EQ(Enemy(*area, 2).XGoal, 200);
    EXPECT_EQ(Enemy(*area, 2).YGoal, 50);
    EXPECT_FALSE(Enemy(*area, 1).IsGoodCell());
    EXPECT_EQ(Shot(*area, 10).ObjectName(), "shot10");
    EXPECT_EQ(Ship(*area).ObjectName(), "cell111");
    EXPECT_EQ(Ship(*area).YGoal, 535);
    EXPECT_TRUE(Ship(*area).IsGoodCell());
    for (const auto& cell : area->Cells()) {
        EXPECT_FALSE(cell->Visible());
    }
    EXPECT_EQ(area->Lives(), 2);
}

TEST_F(ShooterTest, AClickFiresAFreeShotAndArmsTheCooldown) {
    auto area = StartArea<PlayAreaObject_Shtr>();
    StopFiring(*area);
    // Five ticks run the cooldown down from 5 to 0.
    for (int tick = 0; tick < 5; ++tick) {
        area->UpdateGameData();
    }
    ASSERT_EQ(area->FireCooldown(), 0);
    // The click fires shot 1 as a good shot and arms the cooldown at 5. After one tick the shot
    // sits at the mouse's x, 250, and the ship's y, 535.
    area->UpdateGameObject(250, 400, "handmouseclick");
    EXPECT_EQ(area->FireCooldown(), 5);
    EXPECT_EQ(Ship(*area).LastSoundState(), "fire");
    EXPECT_TRUE(Shot(*area, 1).Visible());
    EXPECT_TRUE(Shot(*area, 1).IsGoodCell());
    area->UpdateGameData();
    EXPECT_EQ(Shot(*area, 1).xpos(), 250);
    EXPECT_EQ(Shot(*area, 1).ypos(), 535);

    // With all ten shots in flight nothing leaves and the cooldown stays unarmed.
    for (std::size_t number = 1; number <= 10; ++number) {
        Shot(*area, number).SetVisible(true);
    }
    for (int tick = 0; tick < 5; ++tick) {
        area->UpdateGameData();
        // Visibility is forced again after each tick because a shot can hide itself during the
        // update. With no free shot the click fires nothing, and the cooldown stays at 0.
        for (std::size_t number = 1; number <= 10; ++number) {
            Shot(*area, number).SetVisible(true);
        }
    }
    ASSERT_EQ(area->FireCooldown(), 0);
    area->UpdateGameObject(250, 400, "handmouseclick");
    EXPECT_EQ(area->FireCooldown(), 0);
}

TEST_F(ShooterTest, AShipShotHitsEnemiesByTheRules) {
    for (const std::int16_t title : {std::int16_t{1}, std::int16_t{10}}) {
        SCOPED_TRACE(title);
        // Title 1 gives normal rules, where the hit enemy vanishes and the win comes on the next
        // tick. Title 10 gives advanced rules, where the enemy shows "bad" and the win comes 45
        // ticks later.
        Settings().g_nTitleId = title;
        m_ptrScreen->messages.clear();
        auto area = StartArea<PlayAreaObject_Shtr>();
        StopFiring(*area);
        // Only enemy 1 stays in play, so its hit decides the game.
        Enemy(*area, 2).SetVisible(false);
        area->UpdateGameData();  // the enemy takes its place at (100, 50)
        CellObject_Shot& shot = Shot(*area, 1);
        shot.SetVisible(true);
        shot.SetGoal(105, 65);
        shot.Reset();
        shot.SetGoodCell(true);
        area->UpdateGameData();  // the shot takes its place
        area->UpdateGameData();  // its top-right corner is on the swaying enemy
        CellObject_Shooter& enemy = Enemy(*area, 1);
        EXPECT_EQ(enemy.LastSoundState(), "hit");
        EXPECT_TRUE(shot.GettingDestroyed());
        if (title == 1) {
            EXPECT_FALSE(enemy.Visible());
            EXPECT_FALSE(Heard("subgame_won"));
            area->UpdateGameData();
            EXPECT_TRUE(Heard("subgame_won"));
        } else {
            EXPECT_EQ(enemy.CurrentState(), "bad");
            EXPECT_TRUE(enemy.Visible());
            int ticks = 0;
            while (!Heard("subgame_won") && ticks < 100) {
                area->UpdateGameData();
                ++ticks;
            }
            EXPECT_EQ(ticks, 45);
        }
        // Only the play button from turn-on is heard; the end of the game shows no second one.
        EXPECT_EQ(HeardTimes("showobj_Play1"), 1);
    }
}

TEST_F(ShooterTest, AnEnemyShotHitsTheShipOnce) {
    auto area = StartArea<PlayAreaObject_Shtr>();
    StopFiring(*area);
    area->UpdateGameData();  // the ship takes its place at (400, 535)
    area->UpdateGameData();  // the unfired shots have hidden themselves
    // An enemy shot at (405, 500) is bad, unlike a ship shot.
    area->EnemyFire(405, 500);
    CellObject_Shot& shot = Shot(*area, 1);
    ASSERT_TRUE(shot.Visible());
    EXPECT_FALSE(shot.IsGoodCell());
    EXPECT_EQ(shot.CurrentState(), "bad");
    int ticks = 0;
    // The loop ends on the first change in lives, and the counted ticks follow the trace below.
    while (area->Lives() == 2 && ticks < 10) {
        area->UpdateGameData();
        ++ticks;
    }
    // Placed at 500, then 512, 524: its bottom corners reach the ship at 544.
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(Ship(*area).LastSoundState(), "hit");
    EXPECT_TRUE(shot.GettingDestroyed());
    // It shows its "bad" look on one more tick, cannot hit again, and is gone on the next.
    area->UpdateGameData();
    EXPECT_TRUE(shot.Visible());
    area->UpdateGameData();
    // The hit cost exactly one life even though the shot stayed visible for one more tick.
    EXPECT_EQ(area->Lives(), 1);
    EXPECT_FALSE(shot.Visible());

    // A shot from 530 starts closer to the ship; losing the last life clears every cell, and still
    // only one play button is heard.
    area->EnemyFire(405, 530);
    for (ticks = 0; !Heard("subgame_lost") && ticks < 10; ++ticks) {
        area->UpdateGameData();
    }
    EXPECT_EQ(area->Lives(), 0);
    EXPECT_TRUE(Heard("subgame_lost"));
    EXPECT_TRUE(area->Cells().empty());
    EXPECT_EQ(HeardTimes("showobj_Play1"), 1);
}

TEST_F(ShooterTest, EnemiesSwayAndFireAboutOnceIn150Ticks) {
    auto area = StartArea<PlayAreaObject_Shtr>();
    CellObject_Shooter& enemy = Enemy(*area, 1);
    // At speed 4 the offset climbs by 4 per update to 152 at update 38, then turns back to 148,
    // while y stays at 50.
    enemy.SetSwaySpeed(4);
    std::vector<std::int16_t> offsets;
    for (int tick = 0; tick < 40; ++tick) {
        offsets.push_back(enemy.SwayOffset());
        enemy.Update();
    }
    EXPECT_EQ(offsets[1], 4);
    EXPECT_EQ(offsets[38], 152);
    EXPECT_EQ(offsets[39], 148);
    EXPECT_EQ(enemy.ypos(), 50);

    int fired = 0;
    // 30000 updates at about one shot in 150 give about 200 shots, and 150 to 260 brackets that.
    // The shots are hidden before each update so a free shot is always there.
    for (int tick = 0; tick < 30000; ++tick) {
        for (std::size_t number = 1; number <= 10; ++number) {
            // Every shot is hidden so that any shot fired reuses shot 1.
            Shot(*area, number).SetVisible(false);
        }
        enemy.Update();
        fired += Shot(*area, 1).Visible() ? 1 : 0;
    }
    EXPECT_GT(fired, 150);
    EXPECT_LT(fired, 260);
}

TEST_F(ShooterTest, AGoodShotFliesUpAndVanishesAfterFortyFiveTicks) {
    CellObject_Shot shot;
    // A standalone 4 x 10 good shot leaving the ship's height of 535.
    shot.SetWidth(4);
    shot.SetHeight(10);
    shot.SetGoal(100, 535);
    shot.SetGoodCell(true);
    shot.Reset();
    int ticks = 0;
    while (shot.Visible() && ticks < 100) {
        shot.Update();
        ++ticks;
    }
    // The shot hides on the 46th update after travelling 540, which is 45 steps of 12.
    EXPECT_EQ(ticks, 46);
    EXPECT_EQ(shot.Travelled(), 540);
}

}  // namespace
}  // namespace oppelby
