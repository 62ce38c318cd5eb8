// libFuzzer entry point for the script parser: any lines, however far from a
// well-formed script, must parse without reading past the last line, looping
// or overflowing the stack, and the tree must run for any action.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/EngineScope.h"
#include "data/DataState.h"
#include "data/TestingObject.h"
#include "script/ScriptState.h"

namespace {

using oppelby::ScriptLine;

class SilentTarget : public oppelby::ScriptTarget {
public:
    void Interpret(const std::string&, bool&, bool&) override {}
};

std::vector<ScriptLine> SplitLines(std::string_view text) {
    std::vector<ScriptLine> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(
            ScriptLine{std::string(line), "fuzz.txt", static_cast<int>(lines.size()) + 1});
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Each input in a fresh engine scope, whose event log has no event class:
    // it takes the reports and writes nothing.
    const oppelby::EngineScope scope;
    oppelby::DataLayer().g_ptrEventLog = std::make_shared<oppelby::TestingObject>();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    oppelby::ScriptState script;
    script.Parse(SplitLines(text));
    SilentTarget target;
    for (const char* action : {"handmouseclickhead", "nothandmouseover", "nothing", ""}) {
        oppelby::ScriptVariables variables;
        variables.Add("action", oppelby::variable{"action", "string", action});
        script.Execute(variables, target);
    }
    return 0;
}
