/*
 * Looks the name up in the global script table and gives its pointer, or null.
 */
#include "script/GlobalScripts.h"

#include "script/ScriptTables.h"

namespace oppelby {

std::shared_ptr<ScriptState> FindGlobalScript(std::string_view name) {
    const std::shared_ptr<ScriptState>* found = Scripts().g_cGlobalScripts.Find(name);
    return found ? *found : nullptr;
}

}  // namespace oppelby
