// The piece keywords of the puzzle board: which pieces travel, and which
// keywords the board has a rule for.
#pragma once

#include <string>
#include <string_view>

namespace oppelby {

// A mover of light or of matter: any keyword holding "light" or "matter".
bool IsMoverKeyword(std::string_view keyword);
// A keyword the board knows: a mover, a pipe, mirror, obstacle, blocker,
// adder or subtractor, a filter or factory of a named layer, or a goal.
bool IsKnownPieceKeyword(std::string_view keyword);
// The layer a filter takes away or a factory adds: the text before "filter"
// or "factory" ("redfactory" gives "red"); empty for other keywords.
std::string LayerOfFilterOrFactory(std::string_view keyword);

}  // namespace oppelby
