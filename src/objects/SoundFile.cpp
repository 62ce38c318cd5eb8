#include "objects/SoundFile.h"

#include "core/SplitMessage.h"
#include "core/StringFunctions.h"
#include "core/TextCompare.h"
#include "core/TextWords.h"
#include "data/DataFiles.h"
#include "data/DataReport.h"
#include "objects/GameObject.h"
#include "objects/GlobalTables.h"

namespace oppelby {
namespace {

constexpr std::string_view kGlobalSound = "globalsound_";

bool OptionsLoad(std::string_view options) {
    for (const std::string& word : SplitWords(options)) {
        const std::vector<std::string> pieces = SplitMessage(word);
        if (!pieces.empty() && EqualsIgnoreCase(pieces[0], "load")) {
            return true;
        }
    }
    return false;
}

}  // namespace

void ReadSoundFile(GameObject& object, std::string_view rootRelativePath) {
    const std::string path = DataPath(rootRelativePath);
    std::unique_ptr<TextStream> file = OpenTextFile(path, TextFileMode::Read, false);
    object.EnsureSoundPlayer();
    if (!file) {
        return;
    }
    while (!file->AtEndOfStream()) {
        const std::string name = file->ReadLine();
        const int nameLine = file->LineNumber();
        // Blank lines between blocks or at the end name no sound.
        if (TrimSpaces(name).empty()) {
            continue;
        }
        std::string lines[3];
        bool cutOff = false;
        for (std::string& line : lines) {
            cutOff = cutOff || file->AtEndOfStream();
            line = cutOff ? std::string() : file->ReadLine();
        }
        if (cutOff) {
            ReportDataProblem(path, nameLine, "the sound \"" + name + "\" is cut off");
        }
        const std::string soundFile = SF_replace(lines[0], "<objectname>", object.ObjectName());
        std::shared_ptr<SoundState> sound;
        std::string key = name;
        if (ContainsIgnoreCase(name, kGlobalSound) || ContainsIgnoreCase(soundFile, kGlobalSound)) {
            const bool byName = ContainsIgnoreCase(name, kGlobalSound);
            const std::string globalName = SF_remove(byName ? name : soundFile, kGlobalSound);
            sound = FindGlobalSoundState(globalName);
            if (!sound) {
                ReportDataProblem(path, nameLine,
                                  "no global sound is named \"" + globalName + "\"");
                continue;
            }
            if (byName) {
                key = sound->Name;
            }
        } else {
            sound = std::make_shared<SoundState>();
            sound->Name = name;
            sound->SetParent(std::static_pointer_cast<SoundOwner>(object.shared_from_this()));
            sound->Initialize(DataPath(object.LoadCurrentDirectory(soundFile)), false);
            sound->SetLoopState(lines[1]);
            // The game plays on without it; the sound state stays, silent.
            if (TrimSpaces(soundFile).empty()) {
                if (!cutOff) {
                    ReportDataProblem(path, nameLine + 1,
                                      "the sound \"" + name + "\" names no file");
                }
            } else if (!sound->IsAvailable()) {
                ReportDataProblem(path, nameLine + 1,
                                  "the sound file " + sound->Sound + " does not exist");
            }
            if (OptionsLoad(lines[2])) {
                sound->LoadSound();
            }
        }
        if (!object.SoundStates().Add(key, sound)) {
            ReportDataProblem(path, nameLine,
                              "a second sound is named \"" + key + "\"; the first is kept");
        }
    }
}

}  // namespace oppelby
