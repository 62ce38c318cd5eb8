/*
 * Checks the behaviour that the bobbler, blinker and shooter play areas share: tick timing per
 * difficulty, which area of a kind ticks, how message verbs match, selection and acceptance,
 * children added by the area, reports for unusable shooter data, animation registration and unique
 * shooter cell names. Tests drive an area with Send for messages, UpdateGameData for one tick,
 * UpdateGameObject for the mouse and RunFor for the virtual clock. PlayAreaTest adds a sink that
 * collects data-problem reports into m_cReports, and its TearDown removes that sink before the
 * fixture's own teardown.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "data/DataReport.h"
#include "games/MiniGameState.h"
#include "games/PlayAreaFixture.h"
#include "games/PlayAreaObject_Bkr.h"
#include "games/PlayAreaObject_Bob.h"
#include "games/PlayAreaObject_Shtr.h"
#include "objects/ObjectTables.h"
#include "platform/Platform.h"

namespace oppelby {
namespace {

class PlayAreaTest : public testing::PlayAreaFixture {
protected:
    void CaptureReports() {
        // Each report is stored as "file:line: message", and checks search it for a substring.
        SetDataProblemSink([this](std::string_view file, int line, std::string_view message) {
            m_cReports.push_back(std::string(file) + ":" + std::to_string(line) + ": " +
                                 std::string(message));
        });
    }
    void TearDown() override {
        // The sink lambda captures this, so it is removed before the fixture goes.
        SetDataProblemSink({});
        PlayAreaFixture::TearDown();
    }
    std::vector<std::string> m_cReports;
};

TEST_F(PlayAreaTest, EachKindTicksAtTheIntervalOfTheDifficulty) {
    // A tick shows as the bobbler's first cell leaving the corner, the
    // blinker's ball moving, the shooter's cooldown running down.
    const auto ticked = [](PlayAreaObject& area) {
        // The blinker's ball starts at y 300, and the shooter's cooldown starts at 5 and counts
        // down per tick. The bobbler's first cell is moved to the corner below, so any move counts
        // as a tick.
        if (auto* blinker = dynamic_cast<PlayAreaObject_Bkr*>(&area)) {
            return blinker->Ball()->ypos() != 300;
        }
        if (auto* shooter = dynamic_cast<PlayAreaObject_Shtr*>(&area)) {
            return shooter->FireCooldown() != 5;
        }
        return area.Cells().front()->xpos() != 0;
    };
    struct Case {
        const char* difficulty;
        std::uint32_t bobbler, blinker, shooter;
    };
    // Intervals are in milliseconds, in the order bobbler, blinker, shooter; for example, on Easy
    // the blinker ticks every 75 ms.
    for (const Case& c : {Case{"Easy", 100, 75, 60}, Case{"hard", 75, 50, 50}}) {
        Settings().g_strDifficulty = c.difficulty;
        const std::uint32_t intervals[] = {c.bobbler, c.blinker, c.shooter};
        for (std::size_t kind = 0; kind < 3; ++kind) {
            SCOPED_TRACE(::testing::Message() << c.difficulty << " kind " << kind);
            // A new area is built on each pass, so the timer count checked at the end covers only
            // what this pass left running.
            const std::shared_ptr<PlayAreaObject> area =
                kind == 0   ? std::shared_ptr<PlayAreaObject>(StartArea<PlayAreaObject_Bob>())
                : kind == 1 ? std::shared_ptr<PlayAreaObject>(StartArea<PlayAreaObject_Bkr>())
                            : std::shared_ptr<PlayAreaObject>(StartArea<PlayAreaObject_Shtr>());
            area->Cells().front()->SetXpos(0);
            area->Cells().front()->SetYpos(0);
            ASSERT_NE(area->GameUpdateTimerID(), 0U);
            // One millisecond short must not tick and the last millisecond must: on Easy the
            // blinker's ball stays at 300 after 74 ms and moves at 75 ms.
            RunFor(intervals[kind] - 1);
            EXPECT_FALSE(ticked(*area));
            RunFor(1);
            EXPECT_TRUE(ticked(*area));
            // TurnOff must both clear the area's timer id and leave no platform timer running.
            area->TurnOff();
            EXPECT_EQ(area->GameUpdateTimerID(), 0U);
            EXPECT_EQ(CurrentPlatform().Timers().Count(), 0U);
        }
    }
}

TEST_F(PlayAreaTest, OnlyTheCurrentPlayAreaOfAKindTicks) {
    auto first = StartArea<PlayAreaObject_Bkr>();
    auto second = StartArea<PlayAreaObject_Bkr>();
    // The area started last becomes the current blinker, and only it moves, from 300 to 310, after
    // 75 ms.
    EXPECT_EQ(MiniGames().g_ptrCurrentBlinker.lock(), second);
    RunFor(75);
    EXPECT_EQ(first->Ball()->ypos(), 300);
    EXPECT_EQ(second->Ball()->ypos(), 310);
    // A tick whose id is another's does nothing, nor one after the release.
    PlayAreaTimerProc(PlayAreaObject::Kind::Blinker, first->GameUpdateTimerID());
    EXPECT_EQ(second->Ball()->ypos(), 310);
    const TimerId id = second->GameUpdateTimerID();
    // Release stops the timer, and a later call with that stale id must do nothing.
    second->Release(false);
    EXPECT_FALSE(CurrentPlatform().Timers().IsRunning(id));
    PlayAreaTimerProc(PlayAreaObject::Kind::Blinker, id);
    std::weak_ptr<PlayAreaObject> gone = second;
    // Every owning reference is dropped: the fixture's list, the screen's children and the local
    // pointer. The weak_ptr then expires only if the current-blinker registration holds no strong
    // reference.
    m_cAreas.pop_back();
    m_ptrScreen->Children().Clear();
    second.reset();
    // The registration never kept it alive.
    EXPECT_TRUE(gone.expired());
    // The clock keeps running after the area is gone, so a timer still aimed at it would show
    // here.
    RunFor(500);
}

// "startgame_now" does not start the game, while "STARTGAME" does, so start compares the whole
// text regardless of case. "please_stopgame" stops the game because it contains the verb. The play
// button shows twice, once at turn-on and once at the stop.
TEST_F(PlayAreaTest, StartIsAnEqualityTestTheOtherVerbsContainment) {
    auto area = LoadArea<PlayAreaObject_Bob>();
    area->TurnOn();
    Send(*area, "startgame_now");
    EXPECT_TRUE(area->Stopped());
    Send(*area, "STARTGAME");
    EXPECT_FALSE(area->Stopped());
    area->UpdateGameObject(5, 5, "handmousedrag");
    Send(*area, "please_stopgame");
    EXPECT_TRUE(area->Stopped());
    EXPECT_EQ(HeardTimes("showobj_Play1"), 2);
    // A stop hides every cell.
    for (const auto& cell : area->Cells()) {
        EXPECT_FALSE(cell->Visible());
    }
    // Stopped: ticks and the mouse do nothing.
    const std::int16_t x = area->Cells().front()->xpos();
    // While stopped, neither a tick nor a click may move a cell or cost one of the 5 lives.
    area->UpdateGameData();
    area->UpdateGameObject(5, 5, "handmouseclick");
    EXPECT_EQ(area->Cells().front()->xpos(), x);
    EXPECT_EQ(area->Lives(), 5);
}

TEST_F(PlayAreaTest, SelectionAndAcceptance) {
    auto area = StartArea<PlayAreaObject_Bob>();
    CellObject& cell3 = *area->Cells()[2];
    cell3.ProcessState("bad");
    // Everything after "select" is stored, the "-big" tail included.
    Send(*area, "selectcell3-big");
    EXPECT_EQ(area->Selected(), "cell3-big");
    // The mouse's action carries the selection in front.
    area->UpdateGameObject(700, 500, "handmouseover");
    // The action state must begin with "not", then the selection, then the mouse verb.
    EXPECT_EQ(area->CurrActionState().rfind("notcell3-bighandmouseover", 0), 0U)
        << area->CurrActionState();
    // A second selection resets the cells named by the head of the first.
    Send(*area, "selectcell5");
    EXPECT_EQ(cell3.CurrentState(), "default");
    EXPECT_EQ(area->Selected(), "cell5");

    // The head "nobody" matches no cell, so acceptance removes nothing; the selection is cut back
    // to "nobody".
    Send(*area, "selectnobody-x");
    Send(*area, "acceptedcell");
    EXPECT_EQ(area->Cells().size(), 30U);
    EXPECT_EQ(area->Selected(), "nobody");

    // Accepting a real cell removes it from Cells and Children (30 to 29) and clears the
    // selection.
    Send(*area, "selectcell5-y");
    Send(*area, "acceptedcell");
    EXPECT_EQ(area->Cells().size(), 29U);
    EXPECT_FALSE(area->Children().Contains("cell5"));
    EXPECT_EQ(area->Selected(), "");
    EXPECT_FALSE(Heard("subgamedone"));
    // Selecting and accepting each remaining cell in turn empties the list; "subgamedone" is heard
    // only once no cell is left.
    while (!area->Cells().empty()) {
        Send(*area, "select" + area->Cells().front()->ObjectName());
        Send(*area, "acceptedcell");
    }
    EXPECT_TRUE(Heard("subgamedone"));
}

TEST_F(PlayAreaTest, OwnChildrenAreKeptButNeverDrawn) {
    auto area = LoadArea<PlayAreaObject_Bob>();
    auto own = std::make_shared<GameObject>();
    own->SetObjectName("note");
    // A child added this way lands in OwnChildren and not in the Children the area draws.
    area->AddChildObject(own);
    EXPECT_EQ(area->OwnChildren().size(), 1U);
    EXPECT_FALSE(area->Children().Contains("note"));
}

TEST_F(PlayAreaTest, AShooterWithoutUsableDataReportsItAndStaysStopped) {
    struct Case {
        const char* name;
        std::function<void(testing::TempDataRoot&)> damage;
        const char* report;
    };
    const Case cases[] = {
        {"no cell list",
         [](testing::TempDataRoot& root) {
             std::filesystem::remove(root.Path() / "Info/testgame/area/celllist.txt");
         },
         "celllist.txt does not exist"},
        {"a short cell list",
         [](testing::TempDataRoot& root) {
             root.WriteFile("Info/testgame/area/celllist.txt",
                            "\\Info\\testgame\\shipdata.txt\r\n");
         },
         "the cell list names 1 files"},
        {"no formation file",
         [](testing::TempDataRoot& root) {
             std::filesystem::remove(root.Path() / "Info/shooterdata.txt");
         },
         "formation file does not exist"},
        {"nonsense formations",
         [](testing::TempDataRoot& root) { root.WriteFile(kFormation, "* * x\r\n"); },
         "holds no formation"},
        {"a cut-off cell file",
         [](testing::TempDataRoot& root) {
             root.WriteFile("Info/testgame/area/cells.txt", "unused\r\nunused\r\n");
         },
         "the cell path, is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one data root, so the files are rewritten before each case applies its
        // single piece of damage.
        WriteCellFiles();
        m_root.WriteFile(kFormation, "100 50 200 50 *\r\n");
        c.damage(m_root);
        // Reports are cleared and the sink installed before loading, so only this case's reports
        // are checked.
        m_cReports.clear();
        CaptureReports();
        auto area = LoadArea<PlayAreaObject_Shtr>();
        area->TurnOn();
        Send(*area, "startgame");
        // Each kind of damage must leave the area unplayable, stopped and without cells, and a
        // tick or a click afterwards must not win the game.
        EXPECT_FALSE(area->Playable());
        EXPECT_TRUE(area->Stopped());
        EXPECT_TRUE(area->Cells().empty());
        area->UpdateGameData();
        area->UpdateGameObject(100, 100, "handmouseclick");
        bool reported = false;
        for (const std::string& report : m_cReports) {
            reported = reported || report.find(c.report) != std::string::npos;
        }
        // On failure the first report received is printed, or "no report".
        EXPECT_TRUE(reported) << (m_cReports.empty() ? "no report" : m_cReports.front());
        EXPECT_FALSE(Heard("subgame_won"));
    }
}

TEST_F(PlayAreaTest, CellsLeavingTheGameStopTheirAnimation) {
    // The look becomes a looping two-frame animation, so each cell is listed in
    // g_colAnimatedObjects while it is in the game.
    m_root.WriteFile("Info/testgame/cellanim.txt",
                     testing::PlayAreaLines({"<CurrentDirectory>\\cell.bmp",
                                             "<CurrentDirectory>\\cellframes.txt", "look", "100",
                                             "loop", "none", "f1 f2", "statedone", "badlook", "0",
                                             "nonloop", "none", "f2", "statedone"}));
    auto area = StartArea<PlayAreaObject_Bob>();
    const auto& animated = Tables().g_colAnimatedObjects;
    EXPECT_EQ(animated.Count(), 30U);
    Send(*area, "selectcell1");
    // Accepting one cell takes it off the animated list: 30 to 29.
    Send(*area, "acceptedcell");
    EXPECT_EQ(animated.Count(), 29U);
    // Hiding the bad cells lets the next tick win, and the win must deregister all of them.
    for (const auto& cell : area->Cells()) {
        cell->SetVisible(cell->ObjectType() != "bad");
    }
    area->UpdateGameData();
    ASSERT_TRUE(Heard("subgame_won"));
    EXPECT_EQ(animated.Count(), 0U);
    area->TurnOff();
    // A fresh turn-on registers a full set of 30 again.
    area->TurnOn();
    EXPECT_EQ(animated.Count(), 30U);
}

TEST_F(PlayAreaTest, RepeatedShooterCellNamesAreMadeUniqueSoEveryEnemyIsDrawn) {
    // Enemies come from eleven files: the first enemy from the eleventh is
    // "cell1" "11", the ship's name.
    std::string list = "\\Info\\testgame\\shipdata.txt\r\n";
    for (int file = 0; file < 10; ++file) {
        list += "\\Info\\testgame\\enemydata.txt\r\n";
    }
    m_root.WriteFile("Info/testgame/area/celllist.txt",
                     list + "\\Info\\testgame\\shotdata.txt\r\n");
    std::string formation;
    for (int point = 0; point < 11; ++point) {
        // Eleven points along y 50 at x 50, 110, up to 650, one for each enemy file.
        formation += std::to_string(50 + point * 60) + " 50 ";
    }
    m_root.WriteFile(kFormation, formation + "*\r\n");
    bool renamed = false;
    // Several seeds are tried because a repeated name depends on the random draw; at least one
    // layout must produce a name renamed with "n2".
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        Random().FixSeed(seed);
        auto area = LoadArea<PlayAreaObject_Shtr>();
        area->TurnOn();
        // 22 = 11 enemies + 10 shots + 1 ship. Children having the same count shows that no
        // repeated name replaced another child.
        ASSERT_EQ(area->Cells().size(), 22U);
        EXPECT_EQ(area->Children().Count(), 22U);
        for (const auto& cell : area->Cells()) {
            renamed = renamed || cell->ObjectName().find("n2") != std::string::npos;
        }
    }
    EXPECT_TRUE(renamed);
}

}  // namespace
}  // namespace oppelby
