#include "objects/GlobalTables.h"

#include "data/ProcessSettings.h"

namespace oppelby {

ObjectList g_cGlobalObjects;
KeyedList<std::shared_ptr<SoundState>> g_cGlobalSoundStates;

GameObjectPtr FindGlobalObject(std::string_view name) {
    const GameObjectPtr* found = g_cGlobalObjects.Find(name);
    return found ? *found : nullptr;
}

std::shared_ptr<SoundState> FindGlobalSoundState(std::string_view name) {
    const std::shared_ptr<SoundState>* found = g_cGlobalSoundStates.Find(name);
    return found ? *found : nullptr;
}

bool IsGlobalObjectName(std::string_view name) {
    // No reference is taken: an object asks this from its own destructor.
    return !g_bReleasing && g_cGlobalObjects.Contains(name);
}

}  // namespace oppelby
