// The puzzle file of a puzzle board: six header lines, then one block per
// piece (its keyword, velocity, mass, whether the child may drag it, its
// place on the board, its state, sub-type, tag and layers), up to the line
// "endobjectdefinitions". Where a board finds its file: the sixth line of its
// object data file, written from the data root; at the easier difficulty the
// first "Info" of that path becomes "InfoEasy", so the easy puzzles lie in a
// parallel folder.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "objects/PuzzlePieceMemento.h"

namespace oppelby {

inline constexpr int kPuzzleColumns = 12;
inline constexpr int kPuzzleRows = 8;

struct PuzzlePieceBlock {
    // The values of the block; the name is the board's to give.
    PuzzlePieceMemento memento;
    int line = 0;  // of the piece keyword
};

struct PuzzleFileContents {
    // The third and fourth give the rows and columns of the placement area.
    std::array<std::string, 6> header;
    std::vector<PuzzlePieceBlock> pieces;
};

// The root-relative puzzle file named by a board's data file line, or empty
// when the line is "nothing" or "unused": "<ObjectName>" becomes the board's
// name, the first "Info" becomes "InfoEasy" unless harder puzzles are played,
// and then the path tokens are resolved against the board's folder.
std::string PuzzleFileFromLine(std::string_view line, std::string_view boardName,
                               std::string_view boardDirectory, bool harderPuzzles);

// Reads a puzzle file (a data path). Every problem is reported with its line;
// a piece whose block is cut short, whose keyword the board does not know, or
// which lies outside the 12 x 8 board is left out, and the rest is loaded.
// A file that does not exist is not read; the caller reports it.
PuzzleFileContents ReadPuzzleFile(std::string_view path);

// A placement-area line of the header: "FIRST LAST" (0-based, both included)
// or "all"; first > last, or any other text, is none.
struct PuzzleSpan {
    int first = 0;
    int last = -1;
    bool Empty() const { return last < first; }
};
PuzzleSpan ReadPuzzleSpan(std::string_view line, int count);

}  // namespace oppelby
