// Scripts written in a test as their lines, and a parsed tree as a short text
// ("begin(if(boolif1(action),boolelse1(action)))") to compare whole shapes.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "script/Command.h"
#include "script/ScriptLine.h"

namespace oppelby::testing {

inline std::vector<ScriptLine> MakeLines(std::initializer_list<const char*> texts) {
    std::vector<ScriptLine> lines;
    for (const char* text : texts) {
        lines.push_back(ScriptLine{text, "test.txt", static_cast<int>(lines.size()) + 1});
    }
    return lines;
}

inline std::string Shape(const Command& command) {
    std::string shape = command.m_strKind;
    if (command.m_ptrChildCommands.empty()) {
        return shape;
    }
    shape += "(";
    for (const auto& child : command.m_ptrChildCommands) {
        shape += Shape(*child) + (child == command.m_ptrChildCommands.back() ? ")" : ",");
    }
    return shape;
}

}  // namespace oppelby::testing
