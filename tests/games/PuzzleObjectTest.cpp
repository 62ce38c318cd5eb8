// The puzzle board's messages, timer, goals and reset.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "games/MiniGameState.h"
#include "games/PuzzleFixture.h"

namespace oppelby::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// What a solved puzzle1 board sends up, in order. invention1 comes from the 1 in the board's name.
const std::vector<std::string> kSolution = {"totype_patient_incrementstate",
                                            "totype_patient_rundoctorstate",
                                            "showobj_invention1",
                                            "showobj_invention1",
                                            "hideobj_start",
                                            "toobj_invention1_specialeffect_fireworks"};

TEST_F(PuzzleFixture, LoadingPlacesEveryPieceAtItsCellInTheStateOfItsKeyword) {
    // A light moving 10 px a tick with the layers blue and red, and a movable pipe in the last
    // cell.
    const auto board = Board(
        {{"light", 0, 0, 10, 0, false, "blue", {"blue", "red"}}, {"lpipe", 11, 7, 0, 0, true}});
    ASSERT_EQ(board->Pieces().size(), 2u);
    const auto& light = board->Pieces()[0];
    EXPECT_EQ(light->ObjectName(), "puzzlepiece1");
    EXPECT_EQ(light->ObjectType(), "light");
    EXPECT_EQ(light->CurrentState(), "light");
    // Column 0, row 0 lies at (123, 90).
    EXPECT_EQ(light->xpos(), 123);
    EXPECT_EQ(light->ypos(), 90);
    EXPECT_EQ(light->Parent(), board);
    EXPECT_EQ(light->PuzzlePieceInfo()->LayerNames(), (std::vector<std::string>{"blue", "red"}));
    // Column 11 lies at 123 + 48 * 11, which equals 75 + 48 * 12 = 651. Row 7 lies at 90 + 48 * 7
    // = 426.
    EXPECT_EQ(board->Pieces()[1]->xpos(), 75 + 48 * 12);
    EXPECT_EQ(board->Pieces()[1]->ypos(), 90 + 48 * 7);
    ASSERT_EQ(board->StartMementos().size(), 2u);
    EXPECT_EQ(board->StartMementos()[0].m_strName, "puzzlepiece1");
    EXPECT_EQ(board->StartMementos()[0].m_strType, "light");
    EXPECT_EQ(board->StartMementos()[0].m_nXPos, 75);
    EXPECT_EQ(board->StartMementos()[0].m_nYPos, 90);
    EXPECT_TRUE(board->StartMementos()[1].m_bMovable);
    EXPECT_EQ(Log(), "");
}

TEST_F(PuzzleFixture, StartingTwiceRunsOneTimerThatMovesTheMoversEvery100Ms) {
    const auto board = Board({{"light", 0, 0, 10, 0, false, "blue"}});
    const std::size_t timers = m_ptrPlatform->Timers().Count();
    Send(board, "startpuzzle");
    // The command matches in any case, and a second start adds no second timer.
    Send(board, "STARTPUZZLE");
    EXPECT_EQ(m_ptrPlatform->Timers().Count(), timers + 1);
    EXPECT_NE(board->PuzzleUpdateTimerID(), 0u);
    EXPECT_EQ(MiniGames().g_ptrCurrentPuzzle.lock(), board);
    // 1000 ms is ten 100 ms ticks of 10 px each, which gives 123 + 100.
    m_ptrPlatform->AdvanceClock(1000);
    EXPECT_EQ(board->Pieces()[0]->xpos(), 123 + 100);

    // The stop still works wrapped in a toobj_ message. It kills the timer and clears the current
    // puzzle.
    Send(board, "toobj_x_stoppuzzle");
    EXPECT_EQ(board->PuzzleUpdateTimerID(), 0u);
    EXPECT_EQ(m_ptrPlatform->Timers().Count(), timers);
    EXPECT_EQ(MiniGames().g_ptrCurrentPuzzle.lock(), nullptr);
    // With the timer gone, passing time moves nothing.
    m_ptrPlatform->AdvanceClock(1000);
    EXPECT_EQ(board->Pieces()[0]->xpos(), 123 + 100);
}

// One puzzle runs at a time: the board that ran is stopped for good.
TEST_F(PuzzleFixture, AnotherBoardStartingKillsTheTimerOfTheFirst) {
    m_root.WriteFile("Info/Puzzles/puzzle2.txt",
                     PuzzleText({{"light", 0, 0, 10, 0, false, "blue"}}));
    const auto first = Board({{"light", 0, 0, 10, 0, false, "blue"}});
    const auto second = LoadBoard("puzzle2", "\\Info\\Puzzles\\<ObjectName>.txt");
    const std::size_t timers = m_ptrPlatform->Timers().Count();
    Send(first, "startpuzzle");
    const TimerId firstTimer = first->PuzzleUpdateTimerID();
    // Starting the second board kills the first one's timer and makes the second the current
    // puzzle.
    Send(second, "startpuzzle");
    EXPECT_EQ(first->PuzzleUpdateTimerID(), 0u);
    EXPECT_FALSE(m_ptrPlatform->Timers().IsRunning(firstTimer));
    EXPECT_EQ(m_ptrPlatform->Timers().Count(), timers + 1);
    EXPECT_EQ(MiniGames().g_ptrCurrentPuzzle.lock(), second);
    // One tick moves only the second light, to 123 + 10 = 133.
    m_ptrPlatform->AdvanceClock(100);
    EXPECT_EQ(first->Pieces()[0]->xpos(), 123);
    EXPECT_EQ(second->Pieces()[0]->xpos(), 133);
    // A tick of a timer that is not the current board's does nothing.
    PuzzleTimerProc(firstTimer);
    EXPECT_EQ(first->Pieces()[0]->xpos(), 123);
}

TEST_F(PuzzleFixture, TurningOffStopsThePuzzleAndATickAfterReleaseDoesNothing) {
    const auto board = Board({{"light", 0, 0, 10, 0, false, "blue"}});
    Send(board, "startpuzzle");
    // TurnOff kills the timer, and TurnOn does not restart it; only startpuzzle does.
    board->TurnOff();
    EXPECT_EQ(board->PuzzleUpdateTimerID(), 0u);
    board->TurnOn();
    EXPECT_EQ(board->PuzzleUpdateTimerID(), 0u);
    Send(board, "startpuzzle");
    const TimerId timer = board->PuzzleUpdateTimerID();
    // Release empties the pieces and kills the timer, so the update, the stale tick and the clock
    // below send nothing up.
    board->Release(false);
    EXPECT_TRUE(board->Pieces().empty());
    EXPECT_FALSE(m_ptrPlatform->Timers().IsRunning(timer));
    board->UpdateGameData();
    PuzzleTimerProc(timer);
    m_ptrPlatform->AdvanceClock(500);
    EXPECT_EQ(m_ptrTop->messages, std::vector<std::string>{});
}

TEST_F(PuzzleFixture, AGoalReachedWithItsLayersSolvesThePuzzle) {
    // The light starts one cell, 48 px, left of the goal and moves 10 px a tick. Its layers are
    // the ones the goal asks for, in another order.
    const auto board = Board({{"light", 4, 3, 10, 0, false, "blue", {"blue", "red"}},
                              {"goal", 5, 3, 0, 0, false, "", {"red", "blue"}}});
    Send(board, "startpuzzle");
    m_ptrPlatform->AdvanceClock(1000);
    // Within the ten ticks the light reaches the goal, and the board sends the solution, hides
    // itself and stops its timer.
    EXPECT_EQ(m_ptrTop->messages, kSolution);
    EXPECT_FALSE(board->Visible());
    EXPECT_EQ(board->PuzzleUpdateTimerID(), 0u);
    EXPECT_EQ(board->Pieces()[0]->xpos(), board->Pieces()[1]->xpos());
    EXPECT_TRUE(board->PatientTold());
}

// A mover's layers, a goal's layers and its sub-type, and whether the two on one cell solve the
// puzzle.
struct GoalCase {
    std::vector<std::string> mover;
    std::vector<std::string> goal;
    const char* subType;
    bool solves;
};

class PuzzleGoalTest : public PuzzleFixture, public ::testing::WithParamInterface<GoalCase> {};

TEST_P(PuzzleGoalTest, TheLayersDecide) {
    const GoalCase& c = GetParam();
    const auto board = Board({{"light", 4, 3, 0, 0, false, "blue", c.mover},
                              {"goal", 4, 3, 0, 0, true, "", c.goal, c.subType}});
    board->UpdateGameData();
    // A solution both sends messages up and hides the board.
    EXPECT_EQ(m_ptrTop->messages.empty(), !c.solves);
    EXPECT_EQ(board->Visible(), !c.solves);
}

// Without "Ordered" any order matches; with it, written in any case, the order must agree too.
// Layer names match in any case, two empty lists match, and a mover with a layer left over fails.
INSTANTIATE_TEST_SUITE_P(
    OrderedAndNot, PuzzleGoalTest,
    ::testing::Values(GoalCase{{"blue", "red"}, {"red", "blue"}, "-", true},
                      GoalCase{{"blue", "red"}, {"red", "blue"}, "Ordered", false},
                      GoalCase{{"red", "blue"}, {"RED", "Blue"}, "ordered", true},
                      GoalCase{{}, {}, "-", true},
                      GoalCase{{"blue", "red", "red"}, {"blue", "red"}, "-", false},
                      // Each layer the goal asks for needs its own layer of the mover.
                      GoalCase{{"blue", "blue"}, {"blue", "red"}, "-", false}));

TEST_F(PuzzleFixture, ThePatientIsToldOfTheFirstSolutionOnlyUntilTheNextTurnOn) {
    const auto board = Board({{"light", 4, 3, 0, 0, false, "blue"}, {"goal", 4, 3, 0, 0, true}});
    // The first solution sends all of kSolution.
    board->UpdateGameData();
    m_ptrTop->messages.clear();
    board->UpdateGameData();
    // A second solution in the same run leaves out incrementstate, the first message.
    EXPECT_EQ(m_ptrTop->messages, std::vector<std::string>(kSolution.begin() + 1, kSolution.end()));
    board->TurnOff();
    // Turning the board off and on again makes the next solution tell the patient once more.
    board->TurnOn();
    m_ptrTop->messages.clear();
    board->UpdateGameData();
    EXPECT_EQ(m_ptrTop->messages, kSolution);
}

TEST_F(PuzzleFixture, ABoardWhoseNameHoldsNoWholeNumberSolvesWithoutAnInvention) {
    m_root.WriteFile("Info/Puzzles/puzzleA.txt", PuzzleText({{"light", 4, 3, 0, 0, false, "blue"},
                                                             {"goal", 4, 3, 0, 0, true}}));
    Settings().g_bHarderPuzzles = true;
    const auto board = LoadBoard("puzzleA", "\\Info\\Puzzles\\<ObjectName>.txt");
    EXPECT_EQ(board->InventionNumber(), std::nullopt);
    board->UpdateGameData();
    // Without an invention number the showobj and toobj invention messages are left out, and the
    // log names the board.
    EXPECT_EQ(m_ptrTop->messages,
              (std::vector<std::string>{"totype_patient_incrementstate",
                                        "totype_patient_rundoctorstate", "hideobj_start"}));
    EXPECT_THAT(Log(), HasSubstr("puzzleA"));
}

TEST_F(PuzzleFixture, TheInventionNumberFollowsTheFirstPuzzleOfTheName) {
    // MyPUZZLE12 gives 12 and a bare 7 gives 7, while puzzle1.5 gives none because its number is
    // not whole.
    const auto board = Board({}, "MyPUZZLE12");
    EXPECT_EQ(board->InventionNumber(), 12);
    const auto plain = Board({}, "7");
    EXPECT_EQ(plain->InventionNumber(), 7);
    const auto fraction = Board({}, "puzzle1.5");
    EXPECT_EQ(fraction->InventionNumber(), std::nullopt);
}

TEST_F(PuzzleFixture, ResetPutsTheMoversBackAndLeavesTheOtherPiecesWhereTheyAre) {
    // A light that can gain a layer from the redfactory in its row, and a pipe moved off its cell
    // by hand.
    const auto board = Board({{"light", 1, 2, 10, 0, false, "blue", {"blue"}},
                              {"redfactory", 6, 2, 0, 0, true},
                              {"lpipe", 9, 5, 0, 0, true}});
    const auto& mover = board->Pieces()[0];
    const auto& pipe = board->Pieces()[2];
    pipe->SetXpos(400);
    Send(board, "startpuzzle");
    // 2500 ms is 25 ticks, which carries the light well past its start; the asserts check that it
    // moved and now carries two layers.
    m_ptrPlatform->AdvanceClock(2500);
    ASSERT_NE(mover->xpos(), PuzzleObject::CellX(1));
    ASSERT_EQ(mover->PuzzlePieceInfo()->LayerNames().size(), 2u);

    // Reset stops the timer and puts movers back at their start cell with their start layers and
    // velocity. It clears the hover cell and the drag, but leaves the pipe at 400.
    Send(board, "resetpuzzle");

    EXPECT_EQ(board->PuzzleUpdateTimerID(), 0u);
    EXPECT_EQ(mover->xpos(), PuzzleObject::CellX(1));
    EXPECT_EQ(mover->ypos(), PuzzleObject::CellY(2));
    EXPECT_EQ(mover->PuzzlePieceInfo()->LayerNames(), std::vector<std::string>{"blue"});
    EXPECT_EQ(mover->PuzzlePieceInfo()->m_nVelocityX, 10);
    EXPECT_EQ(pipe->xpos(), 400);
    EXPECT_EQ(board->HoverCell(), std::nullopt);
    EXPECT_FALSE(board->Dragging());
}

TEST_F(PuzzleFixture, OtherMessagesReachTheInnerObject) {
    const auto board = Board({});
    // A toobj_ message for another object stops at the board, while a message the board does not
    // handle goes up to the top.
    Send(board, "toobj_nobody_x");
    Send(board, "cs_floor1hall1");
    EXPECT_THAT(m_ptrTop->messages, ElementsAre("cs_floor1hall1"));
}

}  // namespace
}  // namespace oppelby::testing
