/*
 * Builds a puzzle piece for a board. When the piece data file is present, it loads it as a 300 by
 * 300 piece at depth 1 under the board. Without the file, it only names the piece and ties it to
 * the board and the board's drawing surface.
 */
#include "games/MasterPuzzlePiece.h"

#include <string>

#include "data/DataFiles.h"

namespace oppelby {
namespace {

constexpr std::int16_t kPieceDepth = 1;
constexpr std::int16_t kPieceSize = 300;

}  // namespace

std::shared_ptr<MasterPuzzlePiece> MasterPuzzlePiece::Create(
    std::string_view keyword, std::string_view name, const std::shared_ptr<GameObject>& board) {
    auto piece = std::make_shared<MasterPuzzlePiece>();
    const std::string dataFile = DataPath(kPieceDataFile);
    // The board is dereferenced in both branches, so it must not be null.
    if (!FileExists(dataFile)) {
        piece->SetObjectType(std::string(keyword));
        piece->SetObjectName(std::string(name));
        piece->SetParent(board);
        piece->SetDrawingSurface(board->DrawingSurface());
        return piece;
    }
    ObjectLoadArguments arguments;
    arguments.objType = std::string(keyword);
    arguments.objName = std::string(name);
    arguments.dataFileName = dataFile;
    arguments.depth = kPieceDepth;
    arguments.Parent = board;
    arguments.width = kPieceSize;
    arguments.height = kPieceSize;
    arguments.Children = "nothing";
    arguments.preferences = "unused";
    arguments.DrawingSurfaceNew = board->DrawingSurface();
    // Passed by reference; the values that loading leaves here are not kept.
    std::int16_t width = kPieceSize;
    std::int16_t height = kPieceSize;
    piece->LoadObject(arguments, width, height);
    return piece;
}

}  // namespace oppelby
