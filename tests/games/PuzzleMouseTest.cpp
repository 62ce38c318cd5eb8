// The child's mouse on the puzzle board: the cell under the pointer, dragging
// pieces, placing new ones and the medical book.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "games/PuzzleFixture.h"
#include "objects/ObjectTables.h"

namespace oppelby::testing {
namespace {

using ::testing::ElementsAre;

// The middle of a cell.
std::int16_t MidX(int column) {
    // 24 is half the 48-pixel side of a cell.
    return static_cast<std::int16_t>(PuzzleObject::CellX(column) + 24);
}
std::int16_t MidY(int row) {
    return static_cast<std::int16_t>(PuzzleObject::CellY(row) + 24);
}

// The doctor as the board's explanations reach him.
class RecordingDoctor : public GameObject {
public:
    // Keeps each message's text and ignores the sender and both flags.
    void HandleMessage(const Message& message, const GameObjectPtr&, bool&, bool&) override {
        heard.push_back(message.Text());
    }
    std::vector<std::string> heard;
};

TEST_F(PuzzleFixture, TheHoverCellIsTheCellUnderThePointerAndStaysWhenItLeavesTheBoard) {
    const auto board = Board({});
    // The values fit 48 px cells from (123, 90), 12 columns by 8 rows. (698, 473) is column (698 -
    // 123) / 48 = 11 and row (473 - 90) / 48 = 7, so it is cell 7 * 12 + 11 = 95. 699 and 474 fall
    // one pixel past the last column and row.
    EXPECT_EQ(PuzzleObject::CellAt(123, 90), 0);
    EXPECT_EQ(PuzzleObject::CellAt(122, 90), std::nullopt);
    EXPECT_EQ(PuzzleObject::CellAt(698, 473), 95);
    EXPECT_EQ(PuzzleObject::CellAt(699, 300), std::nullopt);
    EXPECT_EQ(PuzzleObject::CellAt(300, 474), std::nullopt);
    // No cell has been hovered yet, so a pointer off the board leaves none.
    board->UpdateGameObject(10, 10, "handmouseover");
    EXPECT_EQ(board->HoverCell(), std::nullopt);
    // Column 3, row 2 is cell 2 * 12 + 3 = 27.
    board->UpdateGameObject(MidX(3), MidY(2), "handmouseover");
    EXPECT_EQ(board->HoverCell(), 27);
    board->UpdateGameObject(750, 550, "handmouseover");
    EXPECT_EQ(board->HoverCell(), 27);
}

TEST_F(PuzzleFixture, AMovablePieceIsPickedUpFollowsThePointerAndDropsIntoTheCellClicked) {
    const auto board = Board({{"lpipe", 2, 2, 0, 0, true}, {"light", 5, 5, 0, 0, false, "blue"}});
    const auto& pipe = board->Pieces()[0];
    // The light is not movable, so clicking it starts no drag.
    board->UpdateGameObject(MidX(5), MidY(5), "handmouseclick");
    EXPECT_FALSE(board->Dragging());

    board->UpdateGameObject(MidX(2), MidY(2), "handmouseclick");
    EXPECT_TRUE(board->Dragging());
    EXPECT_EQ(board->Selected(), pipe);
    // While held, the piece follows the pointer to the pixel, not to a cell.
    board->UpdateGameObject(400, 300, "handmouseover");
    EXPECT_EQ(pipe->xpos(), 400);
    EXPECT_EQ(pipe->ypos(), 300);
    // The drop snaps to the top-left corner of the cell under the click.
    board->UpdateGameObject(MidX(7), MidY(4), "handmouseclick");
    EXPECT_FALSE(board->Dragging());
    EXPECT_EQ(board->Selected(), nullptr);
    EXPECT_EQ(pipe->xpos(), PuzzleObject::CellX(7));
    EXPECT_EQ(pipe->ypos(), PuzzleObject::CellY(4));
    // The start memento keeps the place from the file.
    EXPECT_EQ(board->StartMementos()[0].m_nGridPosX, 2);
}

// Moving the pointer off the board keeps the last cell: the drop goes there.
TEST_F(PuzzleFixture, ADropOffTheBoardGoesToTheLastCellHovered) {
    const auto board = Board({{"lpipe", 2, 2, 0, 0, true}});
    board->UpdateGameObject(MidX(2), MidY(2), "handmouseclick");
    board->UpdateGameObject(MidX(9), MidY(1), "handmouseover");
    // The last hovered cell (9, 1) is kept when the pointer moves off the board, and the drop uses
    // it.
    board->UpdateGameObject(760, 560, "handmouseover");
    board->UpdateGameObject(760, 560, "handmouseclick");
    EXPECT_EQ(board->Pieces()[0]->xpos(), PuzzleObject::CellX(9));
    EXPECT_EQ(board->Pieces()[0]->ypos(), PuzzleObject::CellY(1));
}

TEST_F(PuzzleFixture, APieceHeldAsThePointerIsPlacedInTheCellClickedAndTheHandComesBack) {
    const auto board = Board({{"light", 0, 0, 0, 0, false, "blue"}});
    // The text before "mouseover" names what the pointer holds, and a piece keyword switches the
    // board to placing.
    board->UpdateGameObject(MidX(4), MidY(4), "lpipemouseover");
    EXPECT_TRUE(board->PlacingTool());
    // The new piece is numbered after the one from the file, gets a movable start memento at its
    // cell, and the board asks the top to remove the held tool.
    board->UpdateGameObject(MidX(6), MidY(3), "lpipemouseclick");

    ASSERT_EQ(board->Pieces().size(), 2u);
    const auto& placed = board->Pieces()[1];
    EXPECT_EQ(placed->ObjectType(), "lpipe");
    EXPECT_EQ(placed->ObjectName(), "puzzlepiece2");
    EXPECT_EQ(placed->CurrentState(), "lpipe");
    EXPECT_EQ(placed->xpos(), PuzzleObject::CellX(6));
    EXPECT_EQ(placed->ypos(), PuzzleObject::CellY(3));
    EXPECT_TRUE(placed->ObjectOn());
    EXPECT_FALSE(board->PlacingTool());
    EXPECT_EQ(board->Selected(), nullptr);
    ASSERT_EQ(board->StartMementos().size(), 2u);
    const PuzzlePieceMemento& memento = board->StartMementos()[1];
    EXPECT_EQ(memento.m_strName, "puzzlepiece2");
    EXPECT_TRUE(memento.m_bMovable);
    EXPECT_EQ(memento.m_nXPos, PuzzleObject::CellX(6));
    EXPECT_EQ(memento.m_nGridPosX, 6);
    EXPECT_EQ(memento.m_nGridPosY, 3);
    EXPECT_THAT(m_ptrTop->messages, ElementsAre("removeobj_currenttool"));
}

// A mover the child placed comes back to the cell it was placed in.
TEST_F(PuzzleFixture, APlacedMoverIsResetToTheCellItWasPlacedIn) {
    const auto board = Board({});
    // A pointer named matterCURSOR places a piece too.
    board->UpdateGameObject(MidX(4), MidY(4), "matterCURSORmouseover");
    board->UpdateGameObject(MidX(4), MidY(4), "matterCURSORmouseclick");
    ASSERT_EQ(board->Pieces().size(), 1u);
    // Moves the placed piece away, so that the reset has to bring it back.
    board->Pieces()[0]->SetXpos(700);
    Send(board, "resetpuzzle");
    EXPECT_EQ(board->Pieces()[0]->xpos(), PuzzleObject::CellX(4));
    EXPECT_EQ(board->Pieces()[0]->ypos(), PuzzleObject::CellY(4));
}

TEST_F(PuzzleFixture, APieceHeldWithNoCellEverHoveredGoesBackToTheMenu) {
    const auto board = Board({});
    // (20, 20) is off the grid and no cell was hovered before, so there is nowhere to place. The
    // tool is still removed.
    board->UpdateGameObject(20, 20, "lpipemouseover");
    board->UpdateGameObject(20, 20, "lpipemouseclick");
    EXPECT_TRUE(board->Pieces().empty());
    EXPECT_FALSE(board->PlacingTool());
    EXPECT_THAT(m_ptrTop->messages, ElementsAre("removeobj_currenttool"));
}

// A tool of the tool box is no piece: it is neither placed nor taken away.
TEST_F(PuzzleFixture, AToolHeldOverTheBoardPlacesNothingAndStaysInHand) {
    const auto board = Board({});
    // thermometer is none of the piece keywords, so nothing is placed and no message goes up.
    board->UpdateGameObject(MidX(1), MidY(1), "thermometermouseover");
    board->UpdateGameObject(MidX(1), MidY(1), "thermometermouseclick");
    EXPECT_TRUE(board->Pieces().empty());
    EXPECT_EQ(m_ptrTop->messages, std::vector<std::string>{});
}

// After the hand comes back, a click picks up instead of placing a piece "hand".
TEST_F(PuzzleFixture, TheHandOverTheBoardEndsPlacing) {
    const auto board = Board({});
    board->UpdateGameObject(MidX(1), MidY(1), "lpipemouseover");
    // The hand replaces the held piece, so the click after it is a pick-up, which finds nothing in
    // cell (1, 1).
    board->UpdateGameObject(MidX(1), MidY(1), "handmouseover");
    EXPECT_FALSE(board->PlacingTool());
    board->UpdateGameObject(MidX(1), MidY(1), "handmouseclick");
    EXPECT_TRUE(board->Pieces().empty());
}

TEST_F(PuzzleFixture, TheMedicalBookOnAPieceHasTheDoctorExplainIt) {
    // Registered as a global object named doctor, which is where the board's explanation goes.
    const auto doctor = std::make_shared<RecordingDoctor>();
    doctor->SetObjectName("doctor");
    Tables().g_cGlobalObjects.Add("doctor", doctor);
    const auto board = Board({{"spipe", 3, 3, 0, 0, true}});
    board->UpdateGameObject(MidX(3), MidY(3), "medicalbookmouseover");
    EXPECT_FALSE(board->PlacingTool());
    // The board sets the hand cursor and sends the doctor runstate_info followed by the piece's
    // keyword. The movable spipe is not picked up.
    board->UpdateGameObject(MidX(3), MidY(3), "medicalbookmouseclick");
    EXPECT_THAT(m_ptrTop->messages, ElementsAre("cursor_hand"));
    EXPECT_THAT(doctor->heard, ElementsAre("runstate_infospipe"));
    EXPECT_FALSE(board->Dragging());
    // The checks above are EXPECTs, so this line is reached even after a failure and the doctor
    // never stays registered for later tests.
    Tables().g_cGlobalObjects.Clear();
}

}  // namespace
}  // namespace oppelby::testing
