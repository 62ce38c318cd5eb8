// A parsed script: a tree of commands run against the child's action.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "script/Command.h"
#include "script/ScriptLine.h"
#include "script/ScriptTarget.h"
#include "script/ScriptVariable.h"

namespace oppelby {

class ScriptState {
public:
    std::string Name;

    // A script is one statement from its first line; what follows it is not read.
    void Parse(const std::vector<ScriptLine>& script);
    std::string Execute(const ScriptVariables& variables, ScriptTarget& obj);

    // The statement parsed from the first line; none for a script without lines.
    const std::shared_ptr<Command>& Root() const { return m_ptrRootCommand; }

private:
    std::shared_ptr<Command> m_ptrRootCommand;
};

}  // namespace oppelby
