// What the platform layer keeps for one engine scope: the platform the game
// runs on, the open trace and the decoded sounds shared between players.
#pragma once

#include <memory>

#include "core/InstalledState.h"
#include "platform/Platform.h"
#include "platform/SoundCache.h"
#include "platform/TextStream.h"

namespace oppelby {

struct PlatformState {
    std::shared_ptr<Platform> platform;
    std::unique_ptr<TextStream> trace;
    SoundCache sounds;
};

inline PlatformState& CurrentPlatformState() {
    return InstalledState<PlatformState>::Get();
}

}  // namespace oppelby
