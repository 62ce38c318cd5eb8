// The puzzle board drawn by both back-ends: placement area, grid, pieces and
// the cell a held piece would drop into.
#include <gtest/gtest.h>

#include "games/PuzzleFixture.h"

namespace oppelby::testing {
namespace {

class PuzzleDrawingTest : public PuzzleFixture, public ::testing::WithParamInterface<bool> {
protected:
    RgbColor At(int x, int y) const { return m_ptrBack->GetRgb(m_ptrBack->GetPixel(x, y)); }

    // Clears to black first, so every pixel the board does not draw reads {0, 0, 0}. The test
    // parameter picks the keyed back-end when true and the plain window one when false.
    void Draw(PuzzleObject& board) {
        m_ptrBack->Fill(0);
        if (GetParam()) {
            board.RefreshDirectXDD(*m_ptrBack, 0, 0);
        } else {
            board.Refresh(*m_ptrBack, 0, 0);
        }
    }

    // The same 800 x 600 size as the board header that LoadBoard writes.
    std::shared_ptr<Surface> m_ptrBack = Surface::Create(800, 600, PixelFormat::Xrgb8888);
};

TEST_P(PuzzleDrawingTest, TheGridThePlacementAreaAndThePiecesAreDrawn) {
    // One movable lpipe at column 2, row 1, with the placement area given by the rows "3 4" and
    // the columns "all".
    m_root.WriteFile("Info/Puzzles/puzzle1.txt",
                     PuzzleText({{"lpipe", 2, 1, 0, 0, true}}, "3 4", "all"));
    Settings().g_bHarderPuzzles = true;
    const auto board = LoadBoard("puzzle1", "\\Info\\Puzzles\\<ObjectName>.txt");
    Draw(*board);

    const int pieceX = PuzzleObject::CellX(2) + 20;
    const int pieceY = PuzzleObject::CellY(1) + 20;
    EXPECT_TRUE(At(pieceX, pieceY) == kPieceColor);
    // The left edge of cell (5, 6) carries a grid line, while its inside stays black because row 6
    // lies outside the placement rows.
    const RgbColor grid = At(PuzzleObject::CellX(5), PuzzleObject::CellY(6) + 20);
    EXPECT_FALSE(grid == (RgbColor{0, 0, 0}));
    EXPECT_TRUE(At(PuzzleObject::CellX(5) + 20, PuzzleObject::CellY(6) + 20) ==
                (RgbColor{0, 0, 0}));
    // Row 3 is inside the placement area, so its cell is shaded with strong red and green.
    const RgbColor shaded = At(PuzzleObject::CellX(5) + 20, PuzzleObject::CellY(3) + 20);
    EXPECT_GT(shaded.red, 100);
    EXPECT_GT(shaded.green, 100);
    EXPECT_TRUE(At(PuzzleObject::CellX(5) + 20, PuzzleObject::CellY(5) + 20) ==
                (RgbColor{0, 0, 0}));
    // x 40 lies left of the first column, so nothing is drawn there.
    EXPECT_TRUE(At(40, 300) == (RgbColor{0, 0, 0}));

    // A dragged piece is drawn at the pointer, its cell under the pointer framed.
    board->UpdateGameObject(static_cast<std::int16_t>(pieceX), static_cast<std::int16_t>(pieceY),
                            "handmouseclick");
    // The first click picked up the movable piece. Hovering 10 px inside cell (8, 6) carries it
    // there, so 30 px in falls on the piece and 2 px down falls on the green frame.
    board->UpdateGameObject(PuzzleObject::CellX(8) + 10, PuzzleObject::CellY(6) + 10,
                            "handmouseover");
    Draw(*board);
    EXPECT_FALSE(At(pieceX, pieceY) == kPieceColor);
    EXPECT_TRUE(At(PuzzleObject::CellX(8) + 30, PuzzleObject::CellY(6) + 30) == kPieceColor);
    const RgbColor frame = At(PuzzleObject::CellX(8) + 24, PuzzleObject::CellY(6) + 2);
    EXPECT_GT(frame.green, frame.red);
    EXPECT_GT(frame.green, frame.blue);

    // A hidden board draws nothing, not even the piece being held.
    board->SetVisible(false);
    Draw(*board);
    EXPECT_TRUE(At(PuzzleObject::CellX(8) + 30, PuzzleObject::CellY(6) + 30) ==
                (RgbColor{0, 0, 0}));
}

// Runs every test once per back-end, named by the lambda below.
INSTANTIATE_TEST_SUITE_P(BothBackEnds, PuzzleDrawingTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             return param.param ? "Keyed" : "PlainWindow";
                         });

}  // namespace
}  // namespace oppelby::testing
