// The child's mouse on the puzzle board: the cell under the pointer, dragging
// movable pieces from cell to cell, placing a new piece held as the pointer,
// and the medical book's explanations.
#include "core/NumberRules.h"
#include "core/StringFunctions.h"
#include "core/TextCompare.h"
#include "games/PuzzleObject.h"

namespace oppelby {

void PuzzleObject::UpdateGameObject(std::int16_t x, std::int16_t y, std::string_view action) {
    // A script the inner object runs may drop the last other reference to the board.
    const GameObjectPtr keepAlive = weak_from_this().lock();
    if (const std::optional<int> cell = CellAt(x, y)) {
        m_ptrHoverCell = cell;
    }
    const bool over = ContainsIgnoreCase(action, "mouseover");
    const bool click = ContainsIgnoreCase(action, "mouseclick");
    const bool book = ContainsIgnoreCase(action, "medicalbook");
    const bool hand = ContainsIgnoreCase(action, "hand");
    if (m_bDragging && over) {
        if (m_ptrSelected) {
            m_ptrSelected->SetXpos(x);
            m_ptrSelected->SetYpos(y);
        }
        return;
    }
    if (!m_bDragging && !m_bPlacingTool && click && book) {
        ExplainPiecesAt(x, y);
        return;
    }
    if (!m_bDragging && over) {
        // The hand or the book over the board means the child holds no new
        // piece any more; a click would otherwise place a piece named "hand".
        if (!book && !hand) {
            m_bPlacingTool = true;
            return;
        }
        m_bPlacingTool = false;
    }
    if (!m_bDragging && !m_bPlacingTool && click) {
        PickUp(x, y);
        return;
    }
    if (m_bPlacingTool && click) {
        PlaceNewPiece(action);
        return;
    }
    if (m_bDragging && click) {
        Drop();
        m_bDragging = false;
        return;
    }
    TypedGameObject::UpdateGameObject(x, y, action);
}

void PuzzleObject::ExplainPiecesAt(std::int16_t x, std::int16_t y) {
    for (const auto& piece : std::vector(m_cPieces)) {
        if (piece->AreWeOnTheObject(x, y)) {
            TellInner("cursor_hand");
            TellInner("toobj_doctor_runstate_info" + piece->ObjectType());
        }
    }
}

void PuzzleObject::PickUp(std::int16_t x, std::int16_t y) {
    for (const auto& piece : m_cPieces) {
        const std::shared_ptr<PuzzlePieceMemento>& values = piece->PuzzlePieceInfo();
        if (values && values->m_bMovable && piece->AreWeOnTheObject(x, y)) {
            m_ptrSelected = piece;
            m_bDragging = true;
        }
    }
    if (m_ptrSelected) {
        m_nDragOriginX = m_ptrSelected->xpos();
        m_nDragOriginY = m_ptrSelected->ypos();
    }
}

void PuzzleObject::PlaceNewPiece(std::string_view action) {
    const std::string keyword = SF_remove(SF_remove(action, "mouseclick"), "cursor");
    m_bPlacingTool = false;
    const std::shared_ptr<MasterPuzzlePiece> piece = MakePiece(keyword);
    // A tool held over the board is no piece: the board has no look for it,
    // and the tool stays in the child's hand.
    if (!piece->ObjStates().Contains(keyword)) {
        piece->Release(false);
        return;
    }
    // With no cell to drop into, the piece goes back to the menu it came from.
    if (!m_ptrHoverCell) {
        piece->Release(false);
        TellInner("removeobj_currenttool");
        return;
    }
    piece->ProcessState(keyword);
    piece->SetVisible(true);
    piece->TurnOn();
    m_cPieces.push_back(piece);
    m_ptrSelected = piece;
    const int cell = *m_ptrHoverCell;
    Drop();
    PuzzlePieceMemento values;
    values.m_strName = piece->ObjectName();
    values.m_strType = keyword;
    values.m_bMovable = true;
    values.m_nXPos = piece->xpos();
    values.m_nYPos = piece->ypos();
    // The cell's column and row, so that a reset puts a placed mover back there.
    values.m_nGridPosX = static_cast<std::int16_t>(cell % kPuzzleColumns);
    values.m_nGridPosY = static_cast<std::int16_t>(cell / kPuzzleColumns);
    values.m_bVisible = true;
    piece->SetPuzzlePieceInfo(values);
    m_cStartMementos.push_back(std::move(values));
    TellInner("removeobj_currenttool");
}

void PuzzleObject::Drop() {
    if (m_ptrSelected) {
        if (m_ptrHoverCell) {
            m_ptrSelected->SetXpos(CellX(*m_ptrHoverCell % kPuzzleColumns));
            m_ptrSelected->SetYpos(CellY(*m_ptrHoverCell / kPuzzleColumns));
        } else {
            m_ptrSelected->SetXpos(m_nDragOriginX);
            m_ptrSelected->SetYpos(m_nDragOriginY);
        }
    }
    m_bDragging = false;
    m_bPlacingTool = false;
    m_ptrSelected.reset();
}

}  // namespace oppelby
