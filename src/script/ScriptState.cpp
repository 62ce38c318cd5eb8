#include "script/ScriptState.h"

namespace oppelby {

void ScriptState::Parse(const std::vector<ScriptLine>&) {}

std::string ScriptState::Execute(const ScriptVariables&, ScriptTarget&) {
    return {};
}

}  // namespace oppelby
