/*
 * Reads a game object's states and checks the names they refer to. ReadStateFile reads the first
 * name line itself, so that "nothing" or an empty file can be handled. It then hands each name
 * line to ReadRecord for the rest of its block and adds an ObjState holding the name, sound,
 * animation and script. CheckStateNames looks those names up in the object's sound, animation and
 * script states, so it is meaningful only after all three have been read.
 */
#include "objects/StateFile.h"

#include <optional>

#include "core/TextCompare.h"
#include "core/TextWords.h"
#include "data/DataFiles.h"
#include "data/DataReport.h"
#include "data/RecordReader.h"
#include "objects/GameObject.h"

namespace oppelby {
namespace {

// The name, the sound, animation and script states, and two lines of no use.
constexpr RecordShape kStateRecord{6, "the state", true, "its missing lines count as \"nothing\""};

}  // namespace

void ReadStateFile(GameObject& object, std::string_view rootRelativePath) {
    RecordReader file(DataPath(rootRelativePath));
    std::optional<DataLine> name = file.NextLine();
    if (name && IsNothing(name->text)) {
        // When the first line is "nothing", the object has no states and no report is made.
        return;
    }
    // Blank lines before, between or after blocks are not state names.
    if (name && TrimSpaces(name->text).empty()) {
        name = file.NextNonBlankLine();
    }
    // "nothing" says an object has no states; an empty file says nothing.
    if (!name && file.IsOpen()) {
        ReportDataProblem(file.Path(), 0,
                          "the state file is empty, so " + object.ObjectName() +
                              " has no states; write \"nothing\" for an object without "
                              "states");
    }
    for (; name; name = file.NextNonBlankLine()) {
        const Record lines = file.ReadRecord(std::move(*name), kStateRecord);
        const auto field = [&lines](std::size_t index) {
            // Lines missing from a short last block read as "nothing": a block with only a name
            // and a sound line gets "nothing" for both animation and script.
            return lines.Has(index) ? lines[index] : std::string("nothing");
        };
        auto state = std::make_shared<ObjState>(ObjState{lines[0], field(1), field(2), field(3)});
        // Add refuses a second state of the same name, so the first stays and the second is only
        // reported.
        if (!object.ObjStates().Add(lines[0], state)) {
            ReportDataProblem(file.Path(), lines.FirstLine(),
                              "a second state is named \"" + lines[0] + "\"; the first is kept");
        }
    }
}

void CheckStateNames(GameObject& object, std::string_view stateFile) {
    for (const auto& entry : object.ObjStates()) {
        const ObjState& state = *entry.value;
        const std::string& sound = state.SoundState;
        if (!IsNothing(sound) && !EqualsIgnoreCase(sound, "unchanged") &&
            !object.SoundStates().Contains(sound)) {
            ReportDataProblem(stateFile, 0,
                              "the state \"" + state.Name + "\" of " + object.ObjectName() +
                                  " names the sound state \"" + sound +
                                  "\", which it does not have");
        }
        const std::string& animation = state.AnimationState;
        // An object without a picture has no animations to check against.
        if (!object.NoPicture() && !IsNothing(animation) &&
            !EqualsIgnoreCase(animation, "unchanged") &&
            !EqualsIgnoreCase(animation, "terminate") &&
            !object.AnimationStates().Contains(animation)) {
            ReportDataProblem(stateFile, 0,
                              "the state \"" + state.Name + "\" of " + object.ObjectName() +
                                  " names the animation state \"" + animation +
                                  "\", which it does not have");
        }
        const std::string& script = state.ScriptState;
        // Scripts accept only "nothing" as an exception, not "unchanged".
        if (!IsNothing(script) && !object.ScriptStates().Contains(script)) {
            ReportDataProblem(stateFile, 0,
                              "the state \"" + state.Name + "\" of " + object.ObjectName() +
                                  " names the script \"" + script + "\", which it does not have");
        }
    }
}

}  // namespace oppelby
