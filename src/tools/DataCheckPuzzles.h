// What the data checker looks at in a puzzle board beyond what loading it
// reports: the puzzle files of both difficulties (loading reads only the one
// being played), that every piece has a look in the piece data and a line of
// the doctor to explain it, and that the invention its solution shows is on
// its screen.
#pragma once

namespace oppelby {

class PuzzleObject;

void CheckPuzzleBoard(PuzzleObject& board);

}  // namespace oppelby
