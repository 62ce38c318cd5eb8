// What the object layer keeps for one engine scope: the objects and sounds
// every screen shares, the objects whose animation runs, the global canvas,
// the place of the object that last answered "getcoords", and the object
// types the factory can make.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "audio/SoundState.h"
#include "core/InstalledState.h"
#include "core/KeyedList.h"
#include "objects/GameObject.h"

namespace oppelby {

using ObjectCreator = std::function<GameObjectPtr()>;

struct ObjectTables {
    // Filled once at start-up and kept until shutdown.
    ObjectList g_cGlobalObjects;
    KeyedList<std::shared_ptr<SoundState>> g_cGlobalSoundStates;
    // Objects with a running animation timer, keyed by the decimal text of the timer id.
    KeyedList<GameObjectPtr> g_colAnimatedObjects;
    // The canvas object named "GlobalCanvas", or none.
    GameObjectPtr g_ptrGlobalCanvas;
    // Kept for the canvas, which reads them right after sending "getcoords".
    std::int16_t g_nCoordX = 0;
    std::int16_t g_nCoordY = 0;
    std::int16_t g_nCoordWidth = 0;
    std::int16_t g_nCoordHeight = 0;
    // How often "resetgame" blanked the paintings in this run: a canvas
    // loaded before the last reset never saves its old picture.
    std::uint32_t gameResets = 0;
    // The factory's keywords; the types live in the folders above and register here.
    KeyedList<ObjectCreator> objectTypes;
    // The headers whose objects are being loaded, outermost first: a children
    // file that names an object above it would load it again without end.
    std::vector<std::filesystem::path> headersInLoad;
    // Told of each step a message climbs, before the parent has it: the
    // author's inspector shows the last messages and who took them.
    std::function<void(const GameObject& from, const ObjectParent& to, const Message& message)>
        messageClimbObserver;
};

inline ObjectTables& Tables() {
    return InstalledState<ObjectTables>::Get();
}

// The first entry of that name (any case), or none; nothing is reported.
inline GameObjectPtr FindGlobalObject(std::string_view name) {
    return Tables().g_cGlobalObjects.FindOrNull(name);
}
inline std::shared_ptr<SoundState> FindGlobalSoundState(std::string_view name) {
    return Tables().g_cGlobalSoundStates.FindOrNull(name);
}

}  // namespace oppelby
