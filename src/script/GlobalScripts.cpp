#include "script/GlobalScripts.h"

namespace oppelby {

KeyedList<std::shared_ptr<ScriptState>> g_cGlobalScripts;

std::shared_ptr<ScriptState> FindGlobalScript(std::string_view name) {
    const std::shared_ptr<ScriptState>* found = g_cGlobalScripts.Find(name);
    return found ? *found : nullptr;
}

}  // namespace oppelby
