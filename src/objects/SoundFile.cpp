/*
 * Fills a game object's sound states from its sound file, after making sure the object has its
 * sound player. A block whose name or file line holds "globalsound_" binds a shared sound, found
 * by the rest of that line. Any other block makes an object-owned SoundState, initialised from the
 * resolved path and given its loop line, and loads it at once when the options hold "load". A
 * named file that does not exist is reported, but the state is still added, and a duplicate key is
 * reported with the first kept.
 */
#include "objects/SoundFile.h"

#include <optional>

#include "core/SplitMessage.h"
#include "core/StringFunctions.h"
#include "core/TextCompare.h"
#include "core/TextWords.h"
#include "data/DataFiles.h"
#include "data/DataReport.h"
#include "data/RecordReader.h"
#include "objects/GameObject.h"
#include "objects/ObjectTables.h"

namespace oppelby {
namespace {

constexpr std::string_view kGlobalSound = "globalsound_";
// The name, the sound file, the loop line and the options.
constexpr RecordShape kSoundRecord{4, "the sound", true, "the lines it lacks are empty"};

// Each word is split again by SplitMessage, and only its first piece is compared,
// case-insensitively, with "load".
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
    RecordReader file(DataPath(rootRelativePath));
    object.EnsureSoundPlayer();
    const std::string& path = file.Path();
    while (const std::optional<Record> record = file.NextRecord(kSoundRecord)) {
        const Record& lines = *record;
        const std::string& name = lines[0];
        const int nameLine = lines.FirstLine();
        const std::string soundFile = SF_replace(lines[1], "<objectname>", object.ObjectName());
        std::shared_ptr<SoundState> sound;
        std::string key = name;
        if (ContainsIgnoreCase(name, kGlobalSound) || ContainsIgnoreCase(soundFile, kGlobalSound)) {
            // When both lines hold the prefix, the name line wins.
            const bool byName = ContainsIgnoreCase(name, kGlobalSound);
            const std::string globalName = SF_remove(byName ? name : soundFile, kGlobalSound);
            sound = FindGlobalSoundState(globalName);
            if (!sound) {
                ReportDataProblem(path, nameLine,
                                  "no global sound is named \"" + globalName + "\"");
                continue;
            }
            // When the prefix is in the name, the key is the shared sound's own name. When it is
            // in the file line, the block's name stays the key: name "click" with file
            // "globalsound_Click" binds "click" to the shared "Click".
            if (byName) {
                key = sound->Name;
            }
        } else {
            sound = std::make_shared<SoundState>();
            sound->Name = name;
            // shared_from_this requires that the object is already owned by a shared_ptr.
            sound->SetParent(std::static_pointer_cast<SoundOwner>(object.shared_from_this()));
            sound->Initialize(DataPath(object.LoadCurrentDirectory(soundFile)), false);
            sound->SetLoopState(lines[2]);
            // The game plays on without it; the sound state stays, silent.
            if (TrimSpaces(soundFile).empty()) {
                // In a block cut short, the empty file line is just the shape's filling, so only
                // an empty file line written out in the file is reported.
                if (!lines.CutShort()) {
                    ReportDataProblem(path, lines.LineNumber(1),
                                      "the sound \"" + name + "\" names no file");
                }
            } else if (!sound->IsAvailable()) {
                ReportDataProblem(path, lines.LineNumber(1),
                                  "the sound file " + sound->Sound + " does not exist");
            }
            if (OptionsLoad(lines[3])) {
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
