// What the script layer keeps for one engine scope: the scripts shared by
// every object, read once at start-up; an object's script list names one as
// "globalscript_<name>".
#pragma once

#include <memory>
#include <string_view>

#include "core/InstalledState.h"
#include "core/KeyedList.h"
#include "script/ScriptState.h"

namespace oppelby {

struct ScriptTables {
    KeyedList<std::shared_ptr<ScriptState>> g_cGlobalScripts;
};

inline ScriptTables& Scripts() {
    return InstalledState<ScriptTables>::Get();
}

// The global script of that name (any case), or none; nothing is reported.
inline std::shared_ptr<ScriptState> FindGlobalScript(std::string_view name) {
    return Scripts().g_cGlobalScripts.FindOrNull(name);
}

}  // namespace oppelby
