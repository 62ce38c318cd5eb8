// The data check as the program runs it: in an engine scope of its own on a
// headless platform, so the game or test around it keeps its state.
#pragma once

#include <filesystem>

#include "tools/DataCheck.h"

namespace oppelby {

DataCheckResult RunDataCheck(const std::filesystem::path& root);

}  // namespace oppelby
