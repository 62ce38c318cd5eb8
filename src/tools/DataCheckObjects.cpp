/*
 * Checks loaded objects beyond what the loaders check: picture files start like a bitmap, frames
 * lie on their sheet, sounds decode, script messages and names hold and puzzle boards are sound.
 * Objects of the global trees are checked once and remembered, so a screen tree that lists them
 * skips them. Each picture or sound file is looked at once per run, with names compared without
 * regard to case. A play area's cells are loaded only for the check and released afterwards.
 */
#include "tools/DataCheckObjects.h"

#include <optional>
#include <vector>

#include "core/TextCompare.h"
#include "core/TextWords.h"
#include "data/DataFiles.h"
#include "data/DataReport.h"
#include "games/PlayAreaObject.h"
#include "games/PuzzleObject.h"
#include "objects/ObjectTables.h"
#include "platform/AudioDecoder.h"
#include "platform/WholeFile.h"
#include "render/GlobalPictures.h"
#include "render/GraphicsState.h"
#include "tools/DataCheckPuzzles.h"
#include "tools/DataCheckScripts.h"

namespace oppelby {
namespace {

// Every Windows bitmap file begins so.
constexpr std::string_view kBitmapSignature = "BM";

// The objects of a tree, each once, parents before their children. A child
// listed again deeper down (a global object) is not walked twice.
std::vector<GameObjectPtr> TreeObjects(const GameObjectPtr& root) {
    // Depth first with a stack; an object is emitted when popped, before any of its children. Null
    // children and objects already seen, by address, are skipped.
    std::vector<GameObjectPtr> objects;
    std::set<const GameObject*> seen;
    std::vector<GameObjectPtr> pending{root};
    while (!pending.empty()) {
        GameObjectPtr object = std::move(pending.back());
        pending.pop_back();
        if (!object || !seen.insert(object.get()).second) {
            continue;
        }
        for (const auto& child : object->Children()) {
            pending.push_back(child.value);
        }
        objects.push_back(std::move(object));
    }
    return objects;
}

// Frames cut from beyond the sheet's edges show nothing there. A virtual
// frame shows only the sheet's first pixel.
void CheckFramesOnSheet(GameObject& object) {
    const std::shared_ptr<Surface>& sheet = object.PictureSurface();
    if (!sheet) {
        return;
    }
    for (const auto& entry : object.Frames()) {
        const AnimationFrame& frame = *entry.value;
        // On a 64 x 64 sheet a 32 x 32 frame at 40, 0 reaches x = 72 and is reported; one at 32,
        // 32 ends exactly on the edge and passes.
        if (frame.IsVirt || (frame.textureX >= 0 && frame.textureY >= 0 &&
                             frame.textureX + frame.width <= sheet->Width() &&
                             frame.textureY + frame.height <= sheet->Height())) {
            continue;
        }
        ReportDataProblem(frame.SourceFile, frame.SourceLine,
                          "the frame \"" + frame.Name + "\" (" + std::to_string(frame.width) +
                              " x " + std::to_string(frame.height) + " at " +
                              std::to_string(frame.textureX) + ", " +
                              std::to_string(frame.textureY) + ") reaches outside its picture of " +
                              std::to_string(sheet->Width()) + " x " +
                              std::to_string(sheet->Height()) + " pixels");
    }
}

}  // namespace

DataCheckObjects::DataCheckObjects(const ScreenKeeper& keeper) : m_keeper(keeper) {}

void DataCheckObjects::CheckGlobalObjects() {
    for (const auto& entry : Tables().g_cGlobalObjects.Snapshot()) {
        for (const GameObjectPtr& object : TreeObjects(entry.value)) {
            // An object reached from two global trees is checked once.
            if (m_cGlobalTrees.insert(object.get()).second) {
                CheckObject(*object);
            }
        }
    }
}

void DataCheckObjects::CheckTree(const GameObjectPtr& root) {
    for (const GameObjectPtr& object : TreeObjects(root)) {
        // A global object is skipped here, yet its cells are still read below when it is a play
        // area.
        if (!m_cGlobalTrees.contains(object.get())) {
            CheckObject(*object);
        }
        // A play area reads its cells only when it is turned on.
        if (const auto playArea = std::dynamic_pointer_cast<PlayAreaObject>(object)) {
            // Cells are checked on their own, not walked into, and released after.
            for (const GameObjectPtr& cell : playArea->CheckGameData()) {
                CheckObject(*cell);
                cell->Release(false);
            }
        }
    }
}

void DataCheckObjects::CheckLooseScript(const ScriptState& script) {
    CheckScriptMessages(script, m_keeper);
}

void DataCheckObjects::CheckGlobalPicturesAndSounds() {
    for (const auto& entry : Graphics().g_cGlobalPictures) {
        CheckPictureFile(DataPath(entry.value->m_strObjectPicture));
    }
    for (const auto& entry : Tables().g_cGlobalSoundStates) {
        // A missing file is reported by the loader of the list.
        if (entry.value->IsAvailable()) {
            CheckSoundFile(entry.value->Sound);
        }
    }
}

void DataCheckObjects::CheckObject(GameObject& object) {
    const std::string& picture = object.PictureName();
    // A global picture that does not exist is reported by the picture loader.
    if (!object.NoPicture() && !picture.empty() && !IsNothing(picture) &&
        !ContainsIgnoreCase(picture, "globalpicture_")) {
        CheckPictureFile(DataPath(picture));
    }
    CheckFramesOnSheet(object);
    for (const auto& entry : object.SoundStates()) {
        const SoundState& sound = *entry.value;
        // Only sounds that have an owner and are available are decoded.
        if (sound.HasOwner() && sound.IsAvailable()) {
            CheckSoundFile(sound.Sound);
        }
    }
    for (const auto& entry : object.ScriptStates()) {
        CheckScriptMessages(*entry.value, m_keeper);
    }
    CheckScriptNamesOfObject(object);
    if (auto* board = dynamic_cast<PuzzleObject*>(&object)) {
        CheckPuzzleBoard(*board);
    }
}

void DataCheckObjects::CheckPictureFile(std::string_view picture) {
    // A file seen before returns early, so its problem is reported only once.
    if (!FirstLookAt(picture)) {
        return;
    }
    const Resolution file = ResolveDataPath(picture, FileAccess::Read);
    if (!file.Ok()) {
        return;
    }
    const std::optional<std::string> bytes = ReadWholeFile(file.path);
    // An unreadable file is not reported here; only one whose first two bytes are not "BM".
    if (bytes && !bytes->starts_with(kBitmapSignature)) {
        ReportDataProblem(picture, 0, "the picture is not a Windows bitmap");
    }
}

void DataCheckObjects::CheckSoundFile(std::string_view sound) {
    if (!FirstLookAt(sound)) {
        return;
    }
    const Resolution file = ResolveDataPath(sound, FileAccess::Read);
    if (!file.Ok()) {
        return;
    }
    std::string error;
    if (!DecodeAudioFile(file.path, &error)) {
        ReportDataProblem(sound, 0, "the sound cannot be played: " + error);
    }
}

bool DataCheckObjects::FirstLookAt(std::string_view file) {
    // Lowercased, so "A.BMP" and "a.bmp" count as one file.
    return m_cFilesLookedAt.insert(ToLowerAscii(file)).second;
}

}  // namespace oppelby
