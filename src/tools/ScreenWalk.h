// The screen walk (--walk): every screen of the title in turn, turned on,
// drawn with the overlays as play would draw it, saved as NAME.png, turned
// off. For authors checking how their screens look, and for tests.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "logic/GameLogicLayer.h"

namespace oppelby {

struct ScreenWalkResult {
    std::vector<std::string> saved;     // names of the screens saved
    std::vector<std::string> problems;  // what could not be drawn or saved
};

ScreenWalkResult WalkScreens(GameLogicLayer& layer, const std::filesystem::path& outFolder);

}  // namespace oppelby
