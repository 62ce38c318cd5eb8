// One tick of the puzzle board: what each piece does to a mover that covers it.
#include <gtest/gtest.h>

#include "games/PuzzleFixture.h"

namespace oppelby::testing {
namespace {

// One row of the encounter table: the type names of the piece and the mover, the mover's starting
// state and per-tick velocity, and what one UpdateGameData call must leave behind. For example,
// the lpipe row starts a blue light moving down at (0, 10). It expects the light to leave moving
// right at (10, 0), still blue and 58 to the right of the piece, with no beep, the puzzle still
// running and a highlight sound.
struct EncounterCase {
    const char* piece;
    const char* mover;
    const char* state;
    int velocityX;
    int velocityY;
    // What becomes of the mover.
    int afterVelocityX;
    int afterVelocityY;
    const char* afterState;
    // Offset of the mover from the piece after the tick. On a turn, 58 is the 48-pixel piece plus
    // the gap of 10, and 0 means the mover sits on the piece.
    int dx;  // the mover's place after the tick, against the piece's
    int dy;
    // How many times Beeps() grows during the one tick.
    int beeps;
    // True when the tick leaves the board's puzzle update timer id at 0.
    bool stopsPuzzle;
    // True when the board's last sound state is highlight2 after the tick.
    bool highlights;
};

// Lets gtest name a failing row as, say, "goal meets light blue" instead of dumping the struct's
// bytes.
void PrintTo(const EncounterCase& c, std::ostream* out) {
    *out << c.piece << " meets " << c.mover << " " << c.state;
}

// Gives each row the PuzzleFixture helpers Board, Send and Beeps, and hands the row over through
// GetParam.
class PuzzleEncounterTest : public PuzzleFixture,
                            public ::testing::WithParamInterface<EncounterCase> {};

// The mover starts one step before the piece, so the motion of the tick
// brings it exactly onto the piece.
TEST_P(PuzzleEncounterTest, ThePieceActsOnTheMoverByItsRow) {
    const EncounterCase& c = GetParam();
    // Both entries are placed on cell 4, 3. Only the piece's entry gets true and a zero velocity,
    // while the mover gets the row's velocity and state.
    const auto board = Board(
        {{c.mover, 4, 3, c.velocityX, c.velocityY, false, c.state}, {c.piece, 4, 3, 0, 0, true}});
    ASSERT_NE(board, nullptr);
    const auto& mover = board->Pieces().at(0);
    const auto& piece = board->Pieces().at(1);
    // Steps the mover back by one tick's velocity, so with velocity (10, 0) it starts 10 left of
    // the piece. The casts keep the 16-bit position type.
    mover->SetXpos(static_cast<std::int16_t>(piece->xpos() - c.velocityX));
    mover->SetYpos(static_cast<std::int16_t>(piece->ypos() - c.velocityY));
    // The puzzle is started before the beep count is read, so a beep caused by starting is not
    // charged to the tick.
    Send(board, "startpuzzle");
    const std::uint64_t beepsBefore = Beeps();

    // Exactly one tick, run directly rather than through the platform clock, so the row's numbers
    // describe that one step.
    board->UpdateGameData();

    const PuzzlePieceMemento& values = *mover->PuzzlePieceInfo();
    EXPECT_EQ(values.m_nVelocityX, c.afterVelocityX);
    EXPECT_EQ(values.m_nVelocityY, c.afterVelocityY);
    EXPECT_EQ(values.m_strState, c.afterState);
    EXPECT_EQ(mover->xpos() - piece->xpos(), c.dx);
    EXPECT_EQ(mover->ypos() - piece->ypos(), c.dy);
    EXPECT_EQ(Beeps() - beepsBefore, static_cast<std::uint64_t>(c.beeps));
    // A stopped puzzle shows as a timer id of 0, so this comparison yields the row's stopsPuzzle
    // flag.
    EXPECT_EQ(board->PuzzleUpdateTimerID() == 0, c.stopsPuzzle);
    EXPECT_EQ(board->LastSoundState() == "highlight2", c.highlights);
}

// Pieces are 48 pixels; turns leave a gap of 10 and go on at 10 a tick.
INSTANTIATE_TEST_SUITE_P(
    EveryRow, PuzzleEncounterTest,
    ::testing::Values(
        EncounterCase{"lpipe", "light", "blue", 0, 10, 10, 0, "blue", 58, 0, 0, false, true},
        EncounterCase{"leftmirror", "light", "red", 0, -10, 10, 0, "red", 58, 0, 0, false, true},
        EncounterCase{"reverselpipe", "light", "blue", 10, 0, 0, 10, "blue", 0, 58, 0, false, true},
        EncounterCase{"rightmirror", "light", "blue", 10, 0, 0, 10, "blue", 0, 58, 0, false, true},
        EncounterCase{"spipe", "light", "blue", 10, 0, 0, -10, "blue", 0, -58, 0, false, true},
        EncounterCase{"solidtoliquidpipe", "matter", "solid", 10, 0, 10, 0, "liquid", 58, 0, 0,
                      false, false},
        EncounterCase{"solidtoliquidpipe", "matter", "gas", 10, 0, 0, 0, "gas", 0, 0, 1, true,
                      false},
        EncounterCase{"solidobstacle", "matter", "solid", 10, 0, 0, 0, "solid", 0, 0, 1, true,
                      false},
        EncounterCase{"solidobstacle", "matter", "liquid", 10, 0, 10, 0, "liquid", 0, 0, 0, false,
                      false},
        EncounterCase{"solidliquidobstacle", "matter", "liquid", 10, 0, 0, 0, "liquid", 0, 0, 1,
                      true, false},
        EncounterCase{"solidliquidobstacle", "matter", "gas", 10, 0, 10, 0, "gas", 0, 0, 0, false,
                      false},
        EncounterCase{"allobstacle", "matter", "gas", 10, 0, 0, 0, "gas", 0, 0, 1, true, false},
        EncounterCase{"liquidtogaspipe", "matter", "liquid", 0, 10, 0, 10, "gas", 48, 10, 0, false,
                      false},
        EncounterCase{"liquidtogaspipe", "matter", "solid", 10, 0, 0, 0, "solid", 0, 0, 1, true,
                      false},
        EncounterCase{"gastoliquidpipe", "matter", "gas", 10, 0, 10, 0, "liquid", 0, 0, 0, false,
                      false},
        EncounterCase{"gastoliquidpipe", "matter", "solid", 10, 0, 0, 0, "solid", 0, 0, 1, false,
                      false},
        EncounterCase{"liquidtosolidpipe", "matter", "liquid", 10, 0, 10, 0, "solid", 0, 0, 0,
                      false, false},
        EncounterCase{"liquidtosolidpipe", "matter", "gas", 10, 0, 0, 0, "gas", 0, 0, 1, false,
                      false},
        EncounterCase{"BlueBlocker", "light", "blue", 10, 0, 10, 0, "blue", 0, 0, 0, false, false},
        EncounterCase{"BlueBlocker", "light", "red", 10, 0, 0, 0, "red", 0, 0, 1, false, false},
        EncounterCase{"YellowBlocker", "light", "Yellow", 10, 0, 10, 0, "Yellow", 0, 0, 0, false,
                      false},
        EncounterCase{"RedBlocker", "light", "blue", 10, 0, 0, 0, "blue", 0, 0, 1, false, false},
        EncounterCase{"AllBlocker", "light", "blue", 10, 0, 0, 0, "blue", 0, 0, 1, false, false},
        EncounterCase{"obstaclerock", "matter", "solid", 0, 10, 0, 0, "solid", 0, 0, 1, false,
                      false},
        EncounterCase{"BlueAdder", "light", "red", 10, 0, 10, 0, "red", 0, 0, 0, false, false},
        EncounterCase{"redfactory", "light", "blue", 10, 0, 10, 0, "blue", 0, 0, 0, false, true},
        EncounterCase{"goal", "light", "blue", 10, 0, 0, 0, "blue", 0, 0, 1, true, true}));

// Where the piece data has a look for a state of matter, the mover shows it.
TEST_F(PuzzleFixture, MatterLooksLikeItsStateWhereThePieceDataHasTheLook) {
    const auto board =
        Board({{"matter", 4, 3, 0, 0, false, "solid"}, {"solidtoliquidpipe", 4, 3, 0, 0, true}});
    const auto& ice = board->Pieces()[0];
    EXPECT_EQ(ice->CurrentState(), "matter");
    // One tick over the solidtoliquidpipe makes the solid liquid, and the look becomes the mover's
    // name with the state added. The solid start showed the bare name.
    board->UpdateGameData();
    EXPECT_EQ(ice->CurrentState(), "matterliquid");
    // resetpuzzle puts back the starting look, not the liquid one.
    Send(board, "resetpuzzle");
    EXPECT_EQ(ice->CurrentState(), "matter");
}

TEST_F(PuzzleFixture, AMoverThatMeetsNothingTravelsOnPastTheBoardAndTheScreen) {
    // A single light at column 11, moving 100 a tick, with no piece to meet.
    const auto board = Board({{"light", 11, 0, 100, 0, false, "blue"}});
    const auto& mover = board->Pieces().at(0);
    const std::int16_t start = mover->xpos();
    for (int tick = 0; tick < 3; ++tick) {
        board->UpdateGameData();
    }
    // Three ticks of 100 add exactly 300. Nothing clamps or wraps the position at the edge, and it
    // ends beyond x 800.
    EXPECT_EQ(mover->xpos(), start + 300);
    EXPECT_GT(mover->xpos(), 800);
}

TEST_F(PuzzleFixture, AGasTurnedLiquidInAPipeIsStoppedThereOnTheNextTick) {
    const auto board = Board({{"matter", 4, 3, 0, 0, false, "gas"}, {"gastoliquidpipe", 4, 3}});
    // The first tick has no velocity, so it only turns the gas into liquid while it sits on the
    // pipe.
    board->UpdateGameData();
    EXPECT_EQ(board->Pieces()[0]->PuzzlePieceInfo()->m_strState, "liquid");
    const std::uint64_t beeps = Beeps();
    // Gives the mover velocity 10 and steps it back 10, so the second tick brings the liquid onto
    // the same pipe again, where it halts with one beep.
    board->Pieces()[0]->PuzzlePieceInfo()->m_nVelocityX = 10;
    board->Pieces()[0]->SetXpos(static_cast<std::int16_t>(board->Pieces()[0]->xpos() - 10));
    board->UpdateGameData();
    EXPECT_EQ(Beeps(), beeps + 1);
    EXPECT_EQ(board->Pieces()[0]->PuzzlePieceInfo()->m_nVelocityX, 0);
}

// A mover halted by a blocker rests on it; it beeped once, not at every tick.
TEST_F(PuzzleFixture, AMoverHaltedWithoutAStopBeepsOnceAndRestsThere) {
    const auto board = Board({{"light", 4, 3, 0, 0, false, "red"}, {"BlueBlocker", 4, 3}});
    board->Pieces()[0]->PuzzlePieceInfo()->m_nVelocityX = 10;
    board->Pieces()[0]->SetXpos(static_cast<std::int16_t>(board->Pieces()[0]->xpos() - 10));
    Send(board, "startpuzzle");
    const std::uint64_t beeps = Beeps();
    // A whole second of clock time runs the puzzle timer many times, yet only the first halt
    // beeps.
    m_ptrPlatform->AdvanceClock(1000);
    EXPECT_EQ(Beeps(), beeps + 1);
    // Unlike a stopping row, the blocker leaves the puzzle timer running.
    EXPECT_NE(board->PuzzleUpdateTimerID(), 0u);
    EXPECT_EQ(board->Pieces()[0]->xpos(), board->Pieces()[1]->xpos());
}

TEST_F(PuzzleFixture, AFactoryAddsItsLayerOnceAndEndsTheTickWhileTheMoverCoversIt) {
    // The blocker after the factory in the list waits while the factory ends each tick.
    const auto board = Board({{"light", 4, 3, 0, 0, false, "red", {"blue"}},
                              {"redfactory", 4, 3},
                              {"AllBlocker", 4, 3}});
    const auto& values = *board->Pieces()[0]->PuzzlePieceInfo();
    const std::uint64_t beeps = Beeps();
    // Two ticks with the mover resting on the factory. The layer list shows red added once, after
    // the blue it started with, and the blocker caused no beep.
    board->UpdateGameData();
    board->UpdateGameData();
    EXPECT_EQ(values.LayerNames(), (std::vector<std::string>{"blue", "red"}));
    EXPECT_EQ(Beeps(), beeps);
}

TEST_F(PuzzleFixture, AFilterTakesItsLayerAwayAndHighlightsOnlyWhenOneWasThere) {
    const auto board =
        Board({{"light", 4, 3, 0, 0, false, "red", {"red", "blue", "red"}}, {"redfilter", 4, 3}});
    // Only one of the two red layers is taken, so the list goes from red, blue, red to blue, red.
    // The highlight sounds because a red layer was there.
    board->UpdateGameData();
    EXPECT_EQ(board->Pieces()[0]->PuzzlePieceInfo()->LayerNames(),
              (std::vector<std::string>{"blue", "red"}));
    EXPECT_EQ(board->LastSoundState(), "highlight2");
}

// The lpipe in column 3 sends a mover that comes from the left on to the
// cell to its right, at 10 a tick.
TEST_F(PuzzleFixture, ALightEnteringAnLPipeLeavesAtTheCellToItsRight) {
    const auto board = Board({{"light", 2, 3, 10, 0, false, "blue"}, {"lpipe", 3, 3}});
    const auto& mover = board->Pieces()[0];
    Send(board, "startpuzzle");
    // Steps the clock one tick at a time until the mover reaches the left edge of cell 4. The cap
    // of 5 ticks stops a mover that never gets there from looping forever.
    for (int tick = 0; tick < 5 && mover->xpos() < PuzzleObject::CellX(4); ++tick) {
        m_ptrPlatform->AdvanceClock(PuzzleObject::kTickMs);
    }
    // Checked after the tick that first reached cell 4: the mover is then 10 past that edge, on
    // the same row, and the turn was highlighted.
    EXPECT_EQ(mover->xpos(), PuzzleObject::CellX(4) + 10);
    EXPECT_EQ(mover->ypos(), PuzzleObject::CellY(3));
    EXPECT_EQ(board->LastSoundState(), "highlight2");
}

}  // namespace
}  // namespace oppelby::testing
