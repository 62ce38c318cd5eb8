#include "script/ScriptState.h"

#include "core/TextWords.h"
#include "data/DataReport.h"

namespace oppelby {

void ScriptState::Parse(const std::vector<ScriptLine>& script) {
    m_ptrRootCommand.reset();
    if (script.empty()) {
        return;
    }
    auto root = std::make_shared<Command>();
    int position = 1;
    std::string context;
    root->Parse(script, position, context);
    m_ptrRootCommand = root;
    // An author who forgot the enclosing begin ... end would otherwise lose
    // every line but the first without a word.
    for (std::size_t next = static_cast<std::size_t>(position); next < script.size(); ++next) {
        if (!TrimSpaces(script[next].text).empty()) {
            ReportDataProblem(script[next].file, script[next].line,
                              "this line and those after it follow the script's one "
                              "statement and are not read (a script of several lines is "
                              "written begin ... end)");
            break;
        }
    }
}

std::string ScriptState::Execute(const ScriptVariables& variables, ScriptTarget& obj) {
    // A script may release its own object, and with it this script state,
    // while it runs; the tree stays alive until the run is over.
    const std::shared_ptr<Command> root = m_ptrRootCommand;
    if (!root) {
        return {};
    }
    return root->Execute(variables, obj);
}

}  // namespace oppelby
