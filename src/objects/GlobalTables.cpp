#include "objects/GlobalTables.h"

#include "data/ProcessSettings.h"
#include "objects/ObjectTables.h"

namespace oppelby {

GameObjectPtr FindGlobalObject(std::string_view name) {
    const GameObjectPtr* found = Tables().g_cGlobalObjects.Find(name);
    return found ? *found : nullptr;
}

std::shared_ptr<SoundState> FindGlobalSoundState(std::string_view name) {
    const std::shared_ptr<SoundState>* found = Tables().g_cGlobalSoundStates.Find(name);
    return found ? *found : nullptr;
}

bool IsGlobalObjectName(std::string_view name) {
    // No reference is taken: an object asks this from its own destructor.
    return !Settings().g_bReleasing && Tables().g_cGlobalObjects.Contains(name);
}

}  // namespace oppelby
