// What the mini-game folder keeps for one engine scope: the current play area
// of each kind, which its window timer's callback looks for. The references
// are weak, so a timer tick never keeps a released play area alive.
#pragma once

#include <memory>

#include "core/InstalledState.h"

namespace oppelby {

class PlayAreaObject;

struct MiniGameState {
    std::weak_ptr<PlayAreaObject> g_ptrCurrentBobbler;
    std::weak_ptr<PlayAreaObject> g_ptrCurrentBlinker;
    std::weak_ptr<PlayAreaObject> g_ptrCurrentShooter;
};

inline MiniGameState& MiniGames() {
    return InstalledState<MiniGameState>::Get();
}

}  // namespace oppelby
