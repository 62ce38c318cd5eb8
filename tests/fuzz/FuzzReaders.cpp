// libFuzzer entry points for the readers of the title's files, one executable
// per reader: the build gives each MARROWICK_FUZZ_READER, the name of its row
// below. Each row names the files of the title the input replaces and reads
// them the way the game does, so that any bytes there must neither crash nor
// hang the reader nor break a report.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ReaderFuzzing.h"
#include "app/SettingsFiles.h"
#include "audio/SoundState.h"
#include "data/CanvasFiles.h"
#include "data/DataFiles.h"
#include "data/LoadingPercentages.h"
#include "data/ProductLinks.h"
#include "games/PuzzleFile.h"
#include "games/ShooterFormations.h"
#include "logic/GameLogicLayer.h"
#include "logic/HelpFlags.h"
#include "logic/ScreenKeeper.h"
#include "objects/GlobalReferences.h"
#include "objects/ObjectFactory.h"
#include "objects/RegionFile.h"
#include "platform/AudioDecoder.h"
#include "platform/Surface.h"
#include "script/ScriptFile.h"
#include "tools/ReplayScript.h"

namespace {

using oppelby::DataPath;
using oppelby::fuzzing::ReaderContext;
using oppelby::fuzzing::ReaderTarget;
using oppelby::fuzzing::RealPath;

// The nurse of the first hall has a file of every kind an object reads.
constexpr std::string_view kNurseHeader = "\\Info\\Floor1\\Hall1\\nurseobj.txt";
// This object's header reads children.txt, so the children_file row loads it.
constexpr std::string_view kReminderHeader = "\\Info\\Reminder\\reminderscreen1obj.txt";
// The play area object, which PlayShooter turns on to reach the shooter's files.
constexpr std::string_view kShooterHeader = "\\Info\\shootergame\\playareaobj.txt";
// A painted canvas's place, so the canvas check reads it too.
constexpr std::string_view kPictureFile = "\\Info\\GlobalReferences\\Canvas\\fuzzcanvas.bmp";

// Builds an object from a header with the shared surface and the silent top, then releases it at
// once so that nothing loaded outlives the input. A null object, when the header is refused,
// simply ends the call.
void LoadObject(std::string_view header, const ReaderContext& context) {
    if (const oppelby::GameObjectPtr object =
            oppelby::CreateGameObject(DataPath(header), context.surface, context.top)) {
        object->Release(false);
    }
}

// Eight rows share this loader, because one load of the nurse reads its header and every file it
// names.
void LoadNurse(const ReaderContext& context) {
    LoadObject(kNurseHeader, context);
}

// The shooter reads its cell list, formations and cells when it is turned on.
void PlayShooter(const ReaderContext& context) {
    if (const oppelby::GameObjectPtr area =
            oppelby::CreateGameObject(DataPath(kShooterHeader), context.surface, context.top)) {
        // The cell list, formations and cells are read only on TurnOn. TurnOff and Release then
        // leave nothing running for the next input.
        area->TurnOn();
        area->TurnOff();
        area->Release(false);
    }
}

// InitializeScreenKeeper reads kScreensFile; the keeper is released before the engine scope ends.
void ReadScreens(const ReaderContext& context) {
    oppelby::ScreenKeeper keeper;
    keeper.InitializeScreenKeeper(oppelby::GameLogicLayer::kScreensFile, context.top,
                                  context.surface);
    keeper.Release();
}

// Runs the settings readers one after another. The settings_files row writes the same input into
// all ten of its files.
void ReadSettings(const ReaderContext&) {
    oppelby::ReadStartSettings();
    oppelby::GameWasLeftRunning();
    oppelby::AgeWasAsked();
    oppelby::ReadHelpFlags();
    oppelby::ProductWebPage();
    oppelby::MakerWebSite();
    oppelby::SupportMailAddress();
}

// What the recorder writes of a command must read back as the same line.
void ReadReplay(const ReaderContext&) {
    // The real path of the input file; commands that FormatReplayCommand cannot write are skipped.
    const std::filesystem::path file = RealPath("\\replay.txt");
    for (const oppelby::ReplayCommand& command : oppelby::ReadReplayScript(file).commands) {
        const std::optional<std::string> line = oppelby::FormatReplayCommand(command);
        if (!line) {
            continue;
        }
        // Each formatted line, parsed alone, must give exactly one command with no problems that
        // formats back to the same line. Anything else aborts, and libFuzzer keeps the input as a
        // crash.
        const oppelby::ReplayScript again = oppelby::ParseReplayScript(file, {*line});
        if (!again.problems.empty() || again.commands.size() != 1 ||
            oppelby::FormatReplayCommand(again.commands.front()) != line) {
            std::abort();
        }
    }
}

// The picture is loaded in both pixel formats so that each conversion sees the bytes, and then the
// canvas check reads the same file.
void ReadPicture(const ReaderContext&) {
    const std::filesystem::path real = RealPath(kPictureFile);
    oppelby::Surface::Load(real, oppelby::PixelFormat::Xrgb8888);
    oppelby::Surface::Load(real, oppelby::PixelFormat::Rgb565);
    oppelby::CanvasFileProblem(DataPath(kPictureFile));
}

// Each row holds the name matched against MARROWICK_FUZZ_READER, the data paths that receive the
// input and the function that reads them. FuzzReader writes the files before it calls the
// function.
const ReaderTarget kTargets[] = {
    {"object_header", {kNurseHeader}, LoadNurse},
    {"object_data", {"\\Info\\Floor1\\Hall1\\nursedata.txt"}, LoadNurse},
    {"state_file", {"\\Info\\Floor1\\Hall1\\nursestates.txt"}, LoadNurse},
    {"animation_file", {"\\Info\\Floor1\\Hall1\\nurseanim.txt"}, LoadNurse},
    {"frame_file", {"\\Info\\Floor1\\Hall1\\nurseframes.txt"}, LoadNurse},
    {"sound_file", {"\\Info\\Floor1\\Hall1\\nursesounds.txt"}, LoadNurse},
    {"script_list", {"\\Info\\Floor1\\Hall1\\nursescripts.txt"}, LoadNurse},
    {"script_file", {"\\Info\\Floor1\\Hall1\\nurseclick.txt"}, LoadNurse},
    {"children_file",
     {"\\Info\\Reminder\\children.txt"},
     [](const ReaderContext& context) { LoadObject(kReminderHeader, context); }},
    {"region_file",
     {"\\Info\\fuzzregions.txt"},
     [](const ReaderContext&) { oppelby::ReadRegionFile(DataPath("\\Info\\fuzzregions.txt")); }},
    {"screens_file", {oppelby::GameLogicLayer::kScreensFile}, ReadScreens},
    {"global_sounds",
     {oppelby::kSoundStatesFile},
     [](const ReaderContext&) { oppelby::LoadGlobalSoundStates({}); }},
    {"global_scripts",
     {oppelby::kScriptStatesFile},
     [](const ReaderContext&) { oppelby::LoadGlobalScripts(); }},
    {"global_pictures",
     {oppelby::kPicturesFile},
     [](const ReaderContext&) { oppelby::LoadGlobalPictures(); }},
    {"global_objects",
     {oppelby::kGameObjectsFile},
     [](const ReaderContext& context) {
         // The global objects file with the shared surface, the silent top and an empty last
         // argument.
         oppelby::LoadGlobalObjects(oppelby::kGameObjectsFile, context.surface, context.top, {});
     }},
    {"settings_files",
     {"\\Personalize.txt", "\\DifficultyLevel.txt", "\\GraphicsMode.txt", "\\GameMode.txt",
      "\\DialogMode.txt", "\\GameRunning.txt", "\\HelpSys.txt", "\\ProductPage.txt",
      "\\MakerPage.txt", "\\SupportAddress.txt"},
     ReadSettings},
    {"loading_percentages",
     {oppelby::kLoadingPercentagesFile},
     [](const ReaderContext&) { oppelby::ReadLoadingPercentages(); }},
    {"pen_stamp_lists",
     {oppelby::kPenDataFile},
     [](const ReaderContext&) {
         // This row runs both LoadUndoBuffers and LoadPenTextures.
         oppelby::LoadUndoBuffers();
         oppelby::LoadPenTextures(oppelby::kPenDataFile);
     }},
    {"replay_script", {"\\replay.txt"}, ReadReplay},
    {"cell_list", {"\\Info\\shootergame\\celllist.txt"}, PlayShooter},
    {"shooter_formations", {oppelby::kFormationFile}, PlayShooter},
    {"puzzle_file",
     {"\\Info\\Puzzles\\puzzle1.txt"},
     [](const ReaderContext&) {
         // Only puzzle1.txt is overwritten, and it is read through its data path.
         oppelby::ReadPuzzleFile(DataPath("\\Info\\Puzzles\\puzzle1.txt"));
     }},
    {"picture", {kPictureFile}, ReadPicture},
    {"audio",
     {"\\Info\\fuzzsound.wma"},
     [](const ReaderContext&) { oppelby::DecodeAudioFile(RealPath("\\Info\\fuzzsound.wma")); }},
};

// A linear search by name. An unknown name aborts on the first input, so a build that names no row
// fails at once instead of fuzzing nothing.
const ReaderTarget& ThisTarget() {
    for (const ReaderTarget& target : kTargets) {
        if (target.name == MARROWICK_FUZZ_READER) {
            return target;
        }
    }
    std::abort();
}

}  // namespace

// libFuzzer calls this once per input; any problem has already aborted, so the return is always 0.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    oppelby::fuzzing::FuzzReader(ThisTarget(), data, size);
    return 0;
}
