#include "objects/ScriptListFile.h"

#include <memory>
#include <string>

#include "core/StringFunctions.h"
#include "core/TextCompare.h"
#include "core/TextWords.h"
#include "data/DataFiles.h"
#include "data/DataReport.h"
#include "objects/GameObject.h"
#include "script/GlobalScripts.h"
#include "script/ScriptFile.h"

namespace oppelby {
namespace {

std::shared_ptr<ScriptState> ReadOwnScript(GameObject& object, const std::string& name,
                                           std::string path) {
    auto script = std::make_shared<ScriptState>();
    script->Name = name;
    if (ContainsIgnoreCase(path, "<object")) {
        path = SF_replace(path, "<objectname>", object.ObjectName());
    }
    const std::string resolved = object.LoadCurrentDirectory(path);
    if (!EqualsIgnoreCase(resolved, "nothing")) {
        script->Parse(ReadScriptFile(resolved, [&object](std::string_view subscript) {
            return object.LoadCurrentDirectory(subscript);
        }));
    }
    return script;
}

}  // namespace

void ReadScriptListFile(GameObject& object, std::string_view rootRelativePath) {
    const std::string listPath = DataPath(rootRelativePath);
    std::unique_ptr<TextStream> file = OpenTextFile(listPath, TextFileMode::Read, false);
    if (!file) {
        return;
    }
    while (!file->AtEndOfStream()) {
        std::string name = file->ReadLine();
        const int nameLine = file->LineNumber();
        // Blank lines between blocks or at the end name no script.
        if (TrimSpaces(name).empty()) {
            continue;
        }
        if (ContainsIgnoreCase(name, "<object")) {
            name = SF_replace(name, "<objectname>", object.ObjectName());
            name = SF_replace(name, "<objecttype>", object.ObjectType());
        }
        if (file->AtEndOfStream()) {
            ReportDataProblem(
                listPath, nameLine,
                "the file ends before the script \"" + name + "\" names its file; it is left out");
            return;
        }
        const std::string secondLine = file->ReadLine();
        if (file->AtEndOfStream()) {
            ReportDataProblem(listPath, nameLine,
                              "the file ends before the third line of the script \"" + name + "\"");
        } else {
            file->ReadLine();
        }
        const bool global = ContainsIgnoreCase(name, "globalscript_");
        const std::string key = global ? SF_remove(name, "globalscript_") : name;
        if (object.ScriptStates().Contains(key)) {
            ReportDataProblem(listPath, nameLine,
                              "a second script is named \"" + key + "\"; the first is kept");
            continue;
        }
        std::shared_ptr<ScriptState> script =
            global ? FindGlobalScript(key) : ReadOwnScript(object, name, secondLine);
        if (!script) {
            ReportDataProblem(listPath, nameLine,
                              "there is no global script \"" + key + "\"; it is left out");
            continue;
        }
        object.ScriptStates().Add(key, script);
    }
}

}  // namespace oppelby
