// Scripts shared by every object, read once at start-up and kept for the run;
// an object's script list names one as "globalscript_<name>".
#pragma once

#include <memory>
#include <string_view>

#include "core/KeyedList.h"
#include "script/ScriptState.h"

namespace oppelby {

extern KeyedList<std::shared_ptr<ScriptState>> g_cGlobalScripts;

// The global script of that name (any case), or none; nothing is reported.
std::shared_ptr<ScriptState> FindGlobalScript(std::string_view name);

}  // namespace oppelby
