// A piece of the puzzle board: a pipe, mirror, obstacle, filter, factory,
// goal or mover, told apart only by its object type, the piece keyword. Its
// puzzle values are its PuzzlePieceInfo; its looks are the states of the one
// piece data file that every piece shares, one state per keyword.
#pragma once

#include <memory>
#include <string_view>

#include "objects/TypedGameObject.h"

namespace oppelby {

// Where every piece is loaded from, under the data root.
inline constexpr std::string_view kPieceDataFile =
    "\\info\\globalreferences\\puzzlepieces\\piecedata.txt";

class MasterPuzzlePiece : public TypedGameObject {
public:
    // A piece loaded from the piece data file, in the state "default", with
    // the board as its parent. A missing piece data file was reported by the
    // board; the piece is then made without looks.
    static std::shared_ptr<MasterPuzzlePiece> Create(std::string_view keyword,
                                                     std::string_view name,
                                                     const std::shared_ptr<GameObject>& board);
};

}  // namespace oppelby
