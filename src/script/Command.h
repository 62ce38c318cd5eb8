// One node of a parsed script: a block of statements, a conditional with its
// branches, one branch with its condition, or an action line for the owning
// object to carry out.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "script/ScriptLine.h"
#include "script/ScriptTarget.h"
#include "script/ScriptVariable.h"

namespace oppelby {

class Command {
public:
    // "begin", "if", "boolif1", "boolelseif1", "boolelse1" or "action".
    std::string m_strKind;
    // An action's whole line, or a branch's condition; empty for "begin" and "if".
    std::string m_strLine;
    std::vector<std::shared_ptr<Command>> m_ptrChildCommands;
    // Where the statement begins: a data path and its 1-based line, so that
    // what is found in the tree later can be reported where the author wrote it.
    std::string m_strFile;
    int m_nLine = 0;

    // Parses one statement starting at the 1-based line position and leaves
    // position on its last line. context tells a statement that an enclosing
    // conditional asked it for a branch. Scripts that break the rules are
    // reported and parsed only as far as their lines go.
    void Parse(const std::vector<ScriptLine>& script, int& position, std::string& context);

    // "true" when a branch ran (or an if is done), "false" when a branch's
    // condition failed, empty for the other kinds.
    std::string Execute(const ScriptVariables& variables, ScriptTarget& obj) const;

private:
    struct ParseRun;

    // False when nothing could be parsed (no line left or nesting too deep).
    bool ParseStatement(ParseRun& run, int& position, std::string& context, int depth);
    void ParseBranch(ParseRun& run, int& position, std::string& context, int depth);
    void ParseBlock(ParseRun& run, int& position, std::string& context, int depth);
    void ParseConditional(ParseRun& run, int& position, std::string& context, int depth);
    void ParseAction(ParseRun& run, int position);
    bool ParseChild(ParseRun& run, int& position, std::string& context, int depth);

    std::string ExecuteBranch(const ScriptVariables& variables, ScriptTarget& obj) const;
    void ExecuteChildren(const ScriptVariables& variables, ScriptTarget& obj) const;
};

}  // namespace oppelby
