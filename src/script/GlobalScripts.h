// Finding the scripts shared by every object (script/ScriptTables.h).
#pragma once

#include <memory>
#include <string_view>

#include "core/KeyedList.h"
#include "script/ScriptState.h"

namespace oppelby {

// The global script of that name (any case), or none; nothing is reported.
std::shared_ptr<ScriptState> FindGlobalScript(std::string_view name);

}  // namespace oppelby
