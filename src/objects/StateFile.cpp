#include "objects/StateFile.h"

#include "core/TextCompare.h"
#include "core/TextWords.h"
#include "data/DataFiles.h"
#include "data/DataReport.h"
#include "objects/GameObject.h"

namespace oppelby {
namespace {

constexpr int kLinesAfterName = 5;

}  // namespace

void ReadStateFile(GameObject& object, std::string_view rootRelativePath) {
    const std::string path = DataPath(rootRelativePath);
    std::unique_ptr<TextStream> file = OpenTextFile(path, TextFileMode::Read, false);
    if (!file || file->AtEndOfStream()) {
        return;
    }
    std::string name = file->ReadLine();
    if (EqualsIgnoreCase(name, "nothing")) {
        return;
    }
    for (;;) {
        // Blank lines before, between or after blocks are not state names.
        while (TrimSpaces(name).empty()) {
            if (file->AtEndOfStream()) {
                return;
            }
            name = file->ReadLine();
        }
        const int nameLine = file->LineNumber();
        std::string fields[kLinesAfterName] = {"nothing", "nothing", "nothing", "", ""};
        for (int field = 0; field < kLinesAfterName; ++field) {
            if (file->AtEndOfStream()) {
                ReportDataProblem(path, nameLine,
                                  "the state \"" + name +
                                      "\" is cut off; its missing lines count as \"nothing\"");
                break;
            }
            fields[field] = file->ReadLine();
        }
        auto state = std::make_shared<ObjState>(ObjState{name, fields[0], fields[1], fields[2]});
        if (!object.ObjStates().Add(name, state)) {
            ReportDataProblem(path, nameLine,
                              "a second state is named \"" + name + "\"; the first is kept");
        }
        if (file->AtEndOfStream()) {
            return;
        }
        name = file->ReadLine();
    }
}

void CheckStateNames(GameObject& object, std::string_view stateFile) {
    for (const auto& entry : object.ObjStates()) {
        const ObjState& state = *entry.value;
        const std::string& sound = state.SoundState;
        if (!EqualsIgnoreCase(sound, "nothing") && !EqualsIgnoreCase(sound, "unchanged") &&
            !object.SoundStates().Contains(sound)) {
            ReportDataProblem(stateFile, 0,
                              "the state \"" + state.Name + "\" of " + object.ObjectName() +
                                  " names the sound state \"" + sound +
                                  "\", which it does not have");
        }
        const std::string& animation = state.AnimationState;
        if (!object.NoPicture() && !EqualsIgnoreCase(animation, "nothing") &&
            !EqualsIgnoreCase(animation, "unchanged") &&
            !EqualsIgnoreCase(animation, "terminate") &&
            !object.AnimationStates().Contains(animation)) {
            ReportDataProblem(stateFile, 0,
                              "the state \"" + state.Name + "\" of " + object.ObjectName() +
                                  " names the animation state \"" + animation +
                                  "\", which it does not have");
        }
        const std::string& script = state.ScriptState;
        if (!EqualsIgnoreCase(script, "nothing") && !object.ScriptStates().Contains(script)) {
            ReportDataProblem(stateFile, 0,
                              "the state \"" + state.Name + "\" of " + object.ObjectName() +
                                  " names the script \"" + script + "\", which it does not have");
        }
    }
}

}  // namespace oppelby
