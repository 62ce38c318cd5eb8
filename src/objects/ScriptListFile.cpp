/*
 * Fills a game object's script states from its script list file. In each block's name,
 * "<objectname>" and "<objecttype>" are filled in first. A name containing "globalscript_" takes a
 * shared script, found by the rest of the name, while any other name is parsed from its own file
 * by ReadOwnScript. A key already present, or a missing global script, is reported and skipped.
 */
#include "objects/ScriptListFile.h"

#include <memory>
#include <optional>
#include <string>

#include "core/StringFunctions.h"
#include "core/TextCompare.h"
#include "core/TextWords.h"
#include "data/DataFiles.h"
#include "data/DataReport.h"
#include "data/RecordReader.h"
#include "objects/GameObject.h"
#include "script/ScriptFile.h"
#include "script/ScriptTables.h"

namespace oppelby {
namespace {

// The name, the script file and a line of no use, which the last block of a
// file may lack without losing anything.
constexpr RecordShape kScriptRecord{3, "the script", true, "it is left out", 1};

// Returns a state carrying the name in every case. When the path resolves to "nothing", the state
// is left unparsed. Subscripts named inside the script resolve through the same object's current
// directory.
std::shared_ptr<ScriptState> ReadOwnScript(GameObject& object, const std::string& name,
                                           std::string path) {
    auto script = std::make_shared<ScriptState>();
    script->Name = name;
    if (ContainsIgnoreCase(path, "<object")) {
        path = SF_replace(path, "<objectname>", object.ObjectName());
    }
    const std::string resolved = object.LoadCurrentDirectory(path);
    if (!IsNothing(resolved)) {
        script->Parse(ReadScriptFile(resolved, [&object](std::string_view subscript) {
            return object.LoadCurrentDirectory(subscript);
        }));
    }
    return script;
}

}  // namespace

void ReadScriptListFile(GameObject& object, std::string_view rootRelativePath) {
    RecordReader file(DataPath(rootRelativePath));
    const std::string& listPath = file.Path();
    while (const std::optional<Record> lines = file.NextRecord(kScriptRecord)) {
        // A block cut short at the file's end ends the reading, and that block is left out as the
        // record shape states.
        if (lines->CutShort()) {
            return;
        }
        std::string name = (*lines)[0];
        const int nameLine = lines->FirstLine();
        if (ContainsIgnoreCase(name, "<object")) {
            name = SF_replace(name, "<objectname>", object.ObjectName());
            name = SF_replace(name, "<objecttype>", object.ObjectType());
        }
        const bool global = ContainsIgnoreCase(name, "globalscript_");
        // "globalscript_Door" gives the key "Door", which is then looked up among the shared
        // scripts.
        const std::string key = global ? SF_remove(name, "globalscript_") : name;
        // The check comes before loading, so a duplicate's script file is never read.
        if (object.ScriptStates().Contains(key)) {
            ReportDataProblem(listPath, nameLine,
                              "a second script is named \"" + key + "\"; the first is kept");
            continue;
        }
        std::shared_ptr<ScriptState> script =
            global ? FindGlobalScript(key) : ReadOwnScript(object, name, (*lines)[1]);
        if (!script) {
            ReportDataProblem(listPath, nameLine,
                              "there is no global script \"" + key + "\"; it is left out");
            continue;
        }
        object.ScriptStates().Add(key, script);
    }
}

}  // namespace oppelby
