// What the script layer keeps for one engine scope: the scripts shared by
// every object, read once at start-up; an object's script list names one as
// "globalscript_<name>".
#pragma once

#include <memory>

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

}  // namespace oppelby
