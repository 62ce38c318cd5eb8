/*
 * Loads a title's data through the engine's own loaders in the order start-up reads it, one unit
 * per file, so reports and message boxes naming no file land on that unit's file. TitleCheck's
 * constructor sets the graphics settings and sends every data problem report to the collector. Run
 * then loads the global lists, the screens, each screen's object file, the music, the loading
 * percentages and the illness script versions, adding checks the loaders do not make. Message
 * boxes the headless platform recorded are handed on around each unit, except those about plain
 * illness scripts start-up has not made yet. CheckTitleData scopes the check so its teardown runs
 * before the problems are read.
 */
#include "tools/DataCheck.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/TextCompare.h"
#include "data/CanvasFiles.h"
#include "data/DataFiles.h"
#include "data/DataReport.h"
#include "data/LoadingPercentages.h"
#include "data/PathTokens.h"
#include "data/PersonPictures.h"
#include "data/ProcessSettings.h"
#include "logic/GameLogicLayer.h"
#include "logic/ScreenKeeper.h"
#include "objects/GlobalReferences.h"
#include "objects/IllnessScripts.h"
#include "objects/ObjectFactory.h"
#include "objects/ObjectTables.h"
#include "platform/headless/HeadlessPlatform.h"
#include "render/GraphicsMode.h"
#include "render/GraphicsState.h"
#include "script/ScriptFile.h"
#include "script/ScriptState.h"
#include "tools/DataCheckObjects.h"

namespace oppelby {
namespace {

// The role model of the start's side window, when the title has one.
constexpr std::string_view kRoleModelFile = "\\Info\\rolemodel\\patientobj.txt";
// What the game logic asks for by name.
constexpr std::array<std::string_view, 3> kNeededScreens = {"introscreen", "tools", "cursors"};
// Looked up among the global objects by CheckNeededNames.
constexpr std::string_view kFirstPointer = "handcursor";

// Every illness script stem needs one file per entry; difficulties is used only in the message
// naming a missing one.
struct IllnessScriptVersion {
    std::string_view suffix;
    std::string_view difficulties;
};
constexpr std::array<IllnessScriptVersion, 2> kIllnessScriptVersions = {{
    {"safemode.txt", "\"Easy\""},
    {"normalmode.txt", "\"Normal\" and \"Hard\""},
}};

// The top of every tree the check loads: what loading sends up goes nowhere.
class SilentTop : public ObjectParent {
public:
    // Answers as the game logic layer so it can stand at the top of a loaded tree, and drops every
    // message sent to it.
    bool IsGameLogicLayer() const override { return true; }
    void HandleMessage(const Message&, const GameObjectPtr&, bool&, bool&) override {}
};

// One check of one title: the reading in the order the start-up reads, each
// part a unit that takes the reports naming no file.
class TitleCheck {
public:
    // The data root is set already.
    TitleCheck(DataCheckCollector& collector, HeadlessPlatform& platform)
        : m_collector(collector), m_platform(platform), m_checks(m_keeper) {
        // The full-screen back-end: pictures keyed, global pictures shared.
        Settings().g_bUseDirectX = true;
        // Set before the back surface below is made from g_backSurfaceFormat.
        SetBackSurfaceDepth(32);
        // Every loader report goes to the collector; one with an empty file name is put on the
        // current unit.
        SetDataProblemSink([this](std::string_view file, int line, std::string_view message) {
            m_collector.Report(file, line, message);
        });
        m_ptrSurface = Surface::Create(800, 600, Graphics().g_backSurfaceFormat);
    }
    // Releases what loading built, then hands on any boxes left. The sink is unhooked last so
    // reports made while releasing still reach the collector.
    ~TitleCheck() {
        m_keeper.Release();
        ReleaseGlobalReferences();
        Tables().g_colAnimatedObjects.Clear();
        PassOnMessageBoxes();
        SetDataProblemSink({});
    }
    TitleCheck(const TitleCheck&) = delete;
    TitleCheck& operator=(const TitleCheck&) = delete;

    // Global objects load before the screens because CheckNeededNames looks up the first pointer
    // among them.
    void Run() {
        ReadGlobalReferences();
        Unit(GameLogicLayer::kScreensFile, [this] {
            m_keeper.InitializeScreenKeeper(GameLogicLayer::kScreensFile, m_ptrTop, m_ptrSurface);
            CheckNeededNames();
        });
        Unit(kGameObjectsFile, [this] {
            m_checks.CheckGlobalObjects();
            m_checks.CheckGlobalPicturesAndSounds();
        });
        Unit(kCanvasBitmap, [] { CheckPaintedCanvases(); });
        Unit(std::string(kGlobalDirectory) + "images\\person\\" + std::string(kSuitFile),
             [] { CheckPersonPictures(); });
        // Each screen's header file is its own unit. Capturing header by reference holds because
        // Unit calls read at once.
        for (const auto& entry : m_keeper.ScreenInfos()) {
            const std::string header = entry.value.m_strScreenFilePath;
            Unit(header, [this, &header] { CheckObjectFile(header, m_ptrTop); });
        }
        // Must follow the screen loop: only CheckObjectFile sets m_bHasPaintingRoom.
        if (m_bHasPaintingRoom) {
            Unit(kGameObjectsFile, [this] { CheckPenPointers(); });
        }
        // Optional file, loaded with no parent.
        if (FileExists(DataPath(kRoleModelFile))) {
            Unit(kRoleModelFile, [this] { CheckObjectFile(kRoleModelFile, nullptr); });
        }
        Unit(GameLogicLayer::kMusicFile, [this] { CheckMusic(); });
        Unit(kLoadingPercentagesFile, [] { ReadLoadingPercentages(); });
        Unit(kIllnessScriptFolder, [this] { CheckIllnessScriptVersions(); });
    }

private:
    // Boxes shown before BeginUnit go to the previous unit and those shown during read go to this
    // one, hence one pass on each side.
    template <typename Read>
    void Unit(std::string_view file, const Read& read) {
        PassOnMessageBoxes();
        m_collector.BeginUnit(DataPath(file));
        read();
        PassOnMessageBoxes();
    }

    // In the order of LoadGlobalReferences, one unit for each list.
    void ReadGlobalReferences() {
        Unit(kSoundStatesFile, [] { LoadGlobalSoundStates({}); });
        Unit(kScriptStatesFile, [] { LoadGlobalScripts(); });
        Unit(kPicturesFile, [] { LoadGlobalPictures(); });
        Unit(kCanvasBitmap, [] { LoadUndoBuffers(); });
        Unit(kPenDataFile, [] { LoadPenTextures(kPenDataFile); });
        Unit(kStampDataFile, [] { LoadPenTextures(kStampDataFile); });
        Unit(kGameObjectsFile,
             [this] { LoadGlobalObjects(kGameObjectsFile, m_ptrSurface, m_ptrTop, {}); });
        // Set after the game objects load and before the hotspot objects load, matching that
        // order.
        Tables().g_ptrGlobalCanvas = FindGlobalObject("GlobalCanvas");
        Unit(kHotspotObjectsFile,
             [this] { LoadGlobalObjects(kHotspotObjectsFile, m_ptrSurface, m_ptrTop, {}); });
    }

    void CheckNeededNames() {
        for (std::string_view screen : kNeededScreens) {
            if (!m_keeper.DoesScreenExist(screen)) {
                ReportDataProblem(
                    DataPath(GameLogicLayer::kScreensFile), 0,
                    "no screen is named \"" + std::string(screen) + "\", which the game shows");
            }
        }
        if (!FindGlobalObject(kFirstPointer)) {
            ReportDataProblem(DataPath(kGameObjectsFile), 0,
                              "no global object is named \"" + std::string(kFirstPointer) +
                                  "\", the pointer the game starts with");
        }
    }

    // The canvas asks the game logic for a pointer named after the pen, its
    // footprint and the fill; a pointer that is no global object leaves the
    // child without one.
    void CheckPenPointers() {
        // With no pen textures nothing is checked, not even the fill pointer.
        if (Graphics().g_aPenTextures.empty()) {
            return;
        }
        // A texture "pen1" needs pen1cursor, pen1Smallcursor and pen1Medcursor; one named "crayon"
        // only crayoncursor; floodfillsmallcursor is always needed.
        std::vector<std::pair<std::string, std::string>> needed = {{"floodfillsmall", "the fill"}};
        for (const auto& pen : Graphics().g_aPenTextures) {
            const std::string& name = pen->m_strName;
            const std::string what = "the pen \"" + name + "\"";
            needed.emplace_back(name, what);
            if (ContainsIgnoreCase(name, "pen") || ContainsIgnoreCase(name, "stamp")) {
                needed.emplace_back(name + "Small", what);
                needed.emplace_back(name + "Med", what);
            }
        }
        for (const auto& [kind, what] : needed) {
            if (!FindGlobalObject(kind + "cursor")) {
                ReportDataProblem(DataPath(kGameObjectsFile), 0,
                                  "no global object is named \"" + kind +
                                      "cursor\", the pointer the canvas shows for " + what);
            }
        }
    }

    // A null object leaves nothing to walk. A created one is released once it is checked.
    void CheckObjectFile(std::string_view header, const std::shared_ptr<ObjectParent>& parent) {
        const GameObjectPtr object = CreateGameObject(DataPath(header), m_ptrSurface, parent);
        if (object) {
            // Once a canvas is found the flag stays set for the rest of the run.
            m_bHasPaintingRoom = m_bHasPaintingRoom || HoldsCanvas(*object);
            m_checks.CheckTree(object);
            object->Release(false);
        }
    }

    // Searches the whole subtree depth first, comparing the type without regard to case.
    static bool HoldsCanvas(const GameObject& object) {
        if (EqualsIgnoreCase(object.ObjectType(), "canvasobject")) {
            return true;
        }
        for (const auto& child : object.Children()) {
            if (HoldsCanvas(*child.value)) {
                return true;
            }
        }
        return false;
    }

    // Missing music is reported; music that exists must decode.
    void CheckMusic() {
        const std::string music = DataPath(GameLogicLayer::kMusicFile);
        if (FileExists(music)) {
            m_checks.CheckSoundFile(music);
        } else {
            ReportDataProblem(music, 0,
                              "the title music does not exist; the game plays without it");
        }
    }

    // Start-up copies one version over each plain script, which therefore
    // need not exist yet; the versions must.
    void CheckIllnessScriptVersions() {
        // Subscript paths are resolved against the illness script folder.
        const auto resolveSubscript = [](std::string_view path) {
            return ResolvePathTokens(kIllnessScriptFolder, path);
        };
        for (std::string_view stem : kIllnessScriptStems) {
            const std::string plain = std::string(kIllnessScriptFolder) + std::string(stem);
            for (const IllnessScriptVersion& version : kIllnessScriptVersions) {
                // For a stem X this checks X followed by "safemode.txt" and by "normalmode.txt" in
                // the folder; the message names X.txt as the file start-up copies over.
                const std::string file = plain + std::string(version.suffix);
                if (!FileExists(DataPath(file))) {
                    ReportDataProblem(DataPath(file), 0,
                                      "the file does not exist: start-up has no version for " +
                                          std::string(version.difficulties) + " to copy over " +
                                          plain + ".txt");
                    // A missing version is reported and skipped; the other version is still parsed
                    // and checked.
                    continue;
                }
                ScriptState script;
                script.Parse(ReadScriptFile(file, resolveSubscript));
                m_checks.CheckLooseScript(script);
            }
        }
    }

    // A plain illness script that start-up has not made yet is not missing.
    bool NamesMissingPlainIllnessScript(std::string_view text) const {
        // Matches box text of the form "File <path> not found".
        constexpr std::string_view kBefore = "File ";
        constexpr std::string_view kAfter = " not found";
        // The size test rejects text where prefix and suffix overlap: "File not found" has 14
        // characters, fewer than 5 + 10, and would otherwise make a negative-length substr.
        if (!text.starts_with(kBefore) || !text.ends_with(kAfter) ||
            text.size() < kBefore.size() + kAfter.size()) {
            return false;
        }
        // Made root-relative so it compares with folder, stem and ".txt" without regard to case.
        const std::string file = m_collector.RootRelative(
            text.substr(kBefore.size(), text.size() - kBefore.size() - kAfter.size()));
        for (std::string_view stem : kIllnessScriptStems) {
            if (EqualsIgnoreCase(file,
                                 std::string(kIllnessScriptFolder) + std::string(stem) + ".txt")) {
                return true;
            }
        }
        return false;
    }

    // m_nBoxesPassedOn keeps its place between calls, so each recorded box is handed on at most
    // once.
    void PassOnMessageBoxes() {
        const auto& boxes = m_platform.ShownMessageBoxes();
        for (; m_nBoxesPassedOn < boxes.size(); ++m_nBoxesPassedOn) {
            const std::string text = boxes[m_nBoxesPassedOn].text;
            if (!NamesMissingPlainIllnessScript(text)) {
                m_collector.MessageBoxShown(text);
            }
        }
    }

    DataCheckCollector& m_collector;
    HeadlessPlatform& m_platform;
    std::shared_ptr<ObjectParent> m_ptrTop = std::make_shared<SilentTop>();
    std::shared_ptr<Surface> m_ptrSurface;
    ScreenKeeper m_keeper;
    // Built from m_keeper, which is declared above it and so constructed first.
    DataCheckObjects m_checks;
    std::size_t m_nBoxesPassedOn = 0;
    // A screen holds a canvas the child paints on.
    bool m_bHasPaintingRoom = false;
};

}  // namespace

// The collector takes its root from g_strAppPath, so it is made after SetDataRoot.
DataCheckResult CheckTitleData(const std::filesystem::path& root, HeadlessPlatform& platform) {
    SetDataRoot(root);
    DataCheckCollector collector(Settings().g_strAppPath);
    {
        // The inner scope runs TitleCheck's destructor, which hands on the last boxes and unhooks
        // the sink, before Problems is read.
        TitleCheck check(collector, platform);
        check.Run();
    }
    return DataCheckResult{collector.Problems()};
}

std::string FormatDataCheckReport(const DataCheckResult& result) {
    std::string text;
    for (const DataProblem& problem : result.problems) {
        text += problem.file + ":" + std::to_string(problem.line) + ": " + problem.message + "\n";
    }
    const std::size_t count = result.problems.size();
    if (count == 0) {
        text += "The data check found no problems.\n";
    } else {
        // 1 gives "1 problem." and 3 gives "3 problems.".
        text += "The data check found " + std::to_string(count) +
                (count == 1 ? " problem.\n" : " problems.\n");
    }
    return text;
}

}  // namespace oppelby
