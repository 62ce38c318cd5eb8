// What the mini-game folder keeps for one engine scope: the current play area
// of each kind and the current puzzle board, which their window timers'
// callbacks look for. The references are weak, so a timer tick never keeps a
// released play area or board alive.
#pragma once

#include <memory>

#include "core/InstalledState.h"

namespace oppelby {

class PlayAreaObject;
class PuzzleObject;

struct MiniGameState {
    std::weak_ptr<PlayAreaObject> g_ptrCurrentBobbler;
    std::weak_ptr<PlayAreaObject> g_ptrCurrentBlinker;
    std::weak_ptr<PlayAreaObject> g_ptrCurrentShooter;
    // The board whose puzzle runs; none while no puzzle runs.
    std::weak_ptr<PuzzleObject> g_ptrCurrentPuzzle;
};

inline MiniGameState& MiniGames() {
    return InstalledState<MiniGameState>::Get();
}

}  // namespace oppelby
