// The puzzle board: a grid of 12 x 8 cells of 48 pixels on which pieces lie.
// While the puzzle runs, a 100 ms timer moves the movers of light and matter
// and lets every piece a mover meets act on it: pipes and mirrors turn it,
// state pipes change its matter, obstacles and blockers stop it, filters and
// factories take away or add layers, and a goal ends its run. A mover that
// reaches a goal with the layers the goal asks for solves the puzzle: the
// patients and the invention of the screen are told. The child drags the
// movable pieces from cell to cell, places new ones picked from a pie menu
// (the pointer's kind is the piece keyword) and, holding the medical book,
// clicks a piece to hear the doctor explain it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/MasterPuzzlePiece.h"
#include "games/PuzzleFile.h"
#include "objects/PuzzlePieceMemento.h"
#include "objects/TypedGameObject.h"

namespace oppelby {

class PuzzleObject : public TypedGameObject {
public:
    // Board geometry in screen pixels, whatever the board's own position:
    // cell k lies in column k mod 12 and row k div 12, at x 75 + 48 (column + 1)
    // and y 90 + 48 row.
    static constexpr int kCellSize = 48;
    static constexpr int kBoardOffsetX = 75;
    static constexpr int kBoardOffsetY = 90;
    static constexpr int kCellCount = kPuzzleColumns * kPuzzleRows;
    static constexpr std::uint32_t kTickMs = 100;

    ~PuzzleObject() override;

    void LoadObject(const ObjectLoadArguments& arguments, std::int16_t& width,
                    std::int16_t& height) override;
    void TurnOn() override;
    void TurnOff() override;
    // Also releases the pieces, which hold the board as their parent.
    void Release(bool finalRelease) override;
    void HandleMessage(const Message& message, const GameObjectPtr& child, bool& verifyMode,
                       bool& isValid) override;
    void UpdateGameObject(std::int16_t x, std::int16_t y, std::string_view action) override;
    // The board, its placement area, grid and pieces, the cell a held piece
    // would drop into, and the sparkles of pieces that just acted.
    void RefreshDirectXDD(Surface& surface, std::int32_t offsetX, std::int32_t offsetY) override;
    void Refresh(Surface& surface, std::int32_t offsetX, std::int32_t offsetY) override;

    // One tick of the puzzle: motion, then encounters.
    void UpdateGameData();
    // The running timer's id; 0 while the puzzle does not run.
    TimerId PuzzleUpdateTimerID() const { return m_nPuzzleUpdateTimerID; }

    // The top-left corner of the cell in a column and row.
    static std::int16_t CellX(int column) {
        return static_cast<std::int16_t>(kBoardOffsetX + kCellSize * (column + 1));
    }
    static std::int16_t CellY(int row) {
        return static_cast<std::int16_t>(kBoardOffsetY + kCellSize * row);
    }
    // The cell holding the point, if any.
    static std::optional<int> CellAt(std::int32_t x, std::int32_t y);

    const std::vector<std::shared_ptr<MasterPuzzlePiece>>& Pieces() const { return m_cPieces; }
    const std::vector<PuzzlePieceMemento>& StartMementos() const { return m_cStartMementos; }
    const std::array<std::string, 6>& Header() const { return m_cHeader; }
    std::optional<int> HoverCell() const { return m_ptrHoverCell; }
    const std::shared_ptr<MasterPuzzlePiece>& Selected() const { return m_ptrSelected; }
    bool Dragging() const { return m_bDragging; }
    bool PlacingTool() const { return m_bPlacingTool; }
    bool PatientTold() const { return m_bPatientTold; }
    // The board's data file, and its line naming the puzzle file as written
    // (empty, and line 0, when it has none).
    const std::string& DataFile() const { return m_strDataFile; }
    const std::string& PuzzleFileLine() const { return m_strPuzzleFileLine; }
    int PuzzleFileLineNumber() const { return m_nPuzzleFileLineNumber; }
    // The number after the first "Puzzle" of the board's name (of the whole
    // name without one) that names its invention; none when it is not a whole number.
    std::optional<std::int16_t> InventionNumber() const;

private:
    struct Sparkle {
        std::int32_t x = 0;
        std::int32_t y = 0;
        std::uint64_t startMs = 0;
    };
    enum class Encounter { GoesOn, EndsTick };

    void ReadPuzzleFileOfBoard(const std::string& dataFileName);
    std::shared_ptr<MasterPuzzlePiece> MakePiece(const std::string& keyword);
    void StartPuzzle();
    void StopPuzzle();
    void ResetPuzzle();
    void PlacePieceAtGrid(MasterPuzzlePiece& piece) const;
    // The look of the piece's keyword, or of its keyword and state of matter
    // ("matterliquid") where the piece data has one.
    static void ShowLook(MasterPuzzlePiece& piece);
    const PuzzlePieceMemento* StartMementoOf(const std::string& name) const;

    // The rules of the tick.
    Encounter Act(MasterPuzzlePiece& mover, MasterPuzzlePiece& piece);
    void HaltWithBeep(PuzzlePieceMemento& values, bool stopPuzzle);
    void GoalReached(MasterPuzzlePiece& mover, PuzzlePieceMemento& values, MasterPuzzlePiece& goal);
    void Solved();
    void Highlight(const MasterPuzzlePiece& piece);
    void TellParent(const std::string& message);
    void TellInner(const std::string& message);

    // The mouse.
    void PickUp(std::int16_t x, std::int16_t y);
    void PlaceNewPiece(std::string_view action);
    void Drop();
    void ExplainPiecesAt(std::int16_t x, std::int16_t y);

    // Drawing.
    void DrawBoard(Surface& surface, bool keyed);

    std::vector<std::shared_ptr<MasterPuzzlePiece>> m_cPieces;
    std::vector<PuzzlePieceMemento> m_cStartMementos;
    std::optional<int> m_ptrHoverCell;
    std::shared_ptr<MasterPuzzlePiece> m_ptrSelected;
    // Where the dragged piece was picked up, for a drop that finds no cell.
    std::int16_t m_nDragOriginX = 0;
    std::int16_t m_nDragOriginY = 0;
    bool m_bDragging = false;
    bool m_bPlacingTool = false;
    std::int16_t m_nPieceCount = 0;
    bool m_bPatientTold = false;
    TimerId m_nPuzzleUpdateTimerID = 0;
    std::array<std::string, 6> m_cHeader;
    std::string m_strDataFile;
    std::string m_strPuzzleFileLine;
    int m_nPuzzleFileLineNumber = 0;
    std::vector<Sparkle> m_cSparkles;
};

// The puzzle timer's callback: a tick of the current board when the id is its timer's.
void PuzzleTimerProc(TimerId id);

}  // namespace oppelby
