#include "tools/DataCheckPuzzles.h"

#include <memory>
#include <string>

#include "data/DataFiles.h"
#include "data/DataReport.h"
#include "games/PuzzleFile.h"
#include "games/PuzzleObject.h"
#include "objects/ObjectTables.h"

namespace oppelby {
namespace {

void Quote(std::string& text, std::string_view name) {
    text += '"';
    text += name;
    text += '"';
}

void CheckPieces(const std::string& file, GameObject& looks) {
    const GameObjectPtr doctor = FindGlobalObject("doctor");
    for (const PuzzlePieceBlock& piece : ReadPuzzleFile(DataPath(file)).pieces) {
        const std::string& keyword = piece.memento.m_strType;
        // Without the piece data file no look is checked; with it, a piece of keyword "gear" must
        // be a state of the piece-looks object.
        if (FileExists(DataPath(kPieceDataFile)) && !looks.ObjStates().Contains(keyword)) {
            std::string message = "the piece data file has no state ";
            Quote(message, keyword);
            ReportDataProblem(DataPath(file), piece.line, message + "; the piece cannot be seen");
        }
        // A piece of keyword "gear" needs the doctor state "infogear"; when no global "doctor" is
        // loaded, this check is skipped.
        if (doctor && !doctor->ObjStates().Contains("info" + keyword)) {
            std::string message = "the doctor has no state ";
            Quote(message, "info" + keyword);
            ReportDataProblem(DataPath(file), piece.line,
                              message + " to explain the piece when the medical book clicks it");
        }
    }
}

void CheckInvention(PuzzleObject& board) {
    const std::optional<std::int16_t> number = board.InventionNumber();
    std::string name;
    Quote(name, board.ObjectName());
    if (!number) {
        ReportDataProblem(board.DataFile(), 0,
                          "the puzzle board " + name +
                              " has no whole number after \"Puzzle\" in its name to name the "
                              "invention its solution shows");
        return;
    }
    // The board's parent is taken as its screen, and a board numbered 3 needs a child "invention3"
    // there; when the parent is not a game object, nothing is looked for.
    const auto screen = std::dynamic_pointer_cast<GameObject>(board.Parent());
    const std::string invention = "invention" + std::to_string(*number);
    if (screen && !screen->Children().Contains(invention)) {
        std::string message = "the puzzle board " + name + " shows ";
        Quote(message, invention);
        ReportDataProblem(board.DataFile(), 0,
                          message +
                              " when it is solved, but its screen holds no object of "
                              "that name");
    }
}

}  // namespace

void CheckPuzzleBoard(PuzzleObject& board) {
    if (board.PuzzleFileLine().empty()) {
        return;
    }
    // The looks object is made with the board as its parent and released once both files are
    // checked, so it lasts only for this check.
    const std::shared_ptr<GameObject> self = board.weak_from_this().lock();
    const std::shared_ptr<MasterPuzzlePiece> looks =
        MasterPuzzlePiece::Create("default", "piecelooks", self);
    bool any = false;
    // harder false gives the easy file and true the file for normal and hard; an empty name means
    // the line gives no file for that difficulty, which is skipped without a report.
    for (const bool harder : {false, true}) {
        const std::string file = PuzzleFileFromLine(board.PuzzleFileLine(), board.ObjectName(),
                                                    board.ObjectDirectory(), harder);
        if (file.empty()) {
            continue;
        }
        any = true;
        if (!FileExists(DataPath(file))) {
            ReportDataProblem(board.DataFile(), board.PuzzleFileLineNumber(),
                              "the puzzle file " + file + " for the " +
                                  (harder ? "normal and hard" : "easy") +
                                  " puzzles does not exist");
            continue;
        }
        CheckPieces(file, *looks);
    }
    looks->Release(false);
    if (any) {
        CheckInvention(board);
    }
}

}  // namespace oppelby
