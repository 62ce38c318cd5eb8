// Finding the objects and sounds shared by every screen (the doctor, the
// pointers, the clicks), kept in objects/ObjectTables.h. Global pictures live
// with the pictures (render/GlobalPictures.h).
#pragma once

#include <memory>
#include <string_view>

#include "audio/SoundState.h"
#include "objects/GameObject.h"

namespace oppelby {

// The first entry of that name (any case), or none; nothing is reported.
GameObjectPtr FindGlobalObject(std::string_view name);
std::shared_ptr<SoundState> FindGlobalSoundState(std::string_view name);
// Whether an object counts as global: always false while g_bReleasing is set,
// so the shutdown can release global objects for good.
bool IsGlobalObjectName(std::string_view name);

}  // namespace oppelby
