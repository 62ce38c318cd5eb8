// A parsed script: a tree of commands run against the child's action.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/KeyedList.h"
#include "script/ScriptLine.h"
#include "script/ScriptTarget.h"

namespace oppelby {

struct variable {
    std::string m_strName;
    std::string m_strType;
    std::string m_pValue;
};
using ScriptVariables = KeyedList<variable>;

class ScriptState {
public:
    std::string Name;

    void Parse(const std::vector<ScriptLine>& script);
    std::string Execute(const ScriptVariables& variables, ScriptTarget& obj);
};

}  // namespace oppelby
