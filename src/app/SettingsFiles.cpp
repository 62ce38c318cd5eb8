#include "app/SettingsFiles.h"

#include <string>
#include <string_view>

#include "core/TextCompare.h"
#include "data/DataFiles.h"
#include "data/DataReport.h"
#include "data/PathTokens.h"
#include "data/ProcessSettings.h"
#include "platform/WholeFile.h"

namespace oppelby {
namespace {

constexpr std::string_view kCanvasFolder = "Canvas\\";
constexpr std::string_view kBlankCanvas = "GlobalCanvas.bmp";

// The first line of a settings file, or empty when it is missing or empty.
std::string FirstLine(std::string_view name) {
    const std::string path = DataPath("\\" + std::string(name));
    if (!FileExists(path)) {
        return {};
    }
    std::unique_ptr<TextStream> file = OpenTextFile(path, TextFileMode::Read, false);
    return file && !file->AtEndOfStream() ? file->ReadLine() : std::string();
}

void WriteSetting(std::string_view name, std::string_view value) {
    std::unique_ptr<TextStream> file =
        OpenTextFile(DataPath("\\" + std::string(name)), TextFileMode::Write, true);
    if (!file) {
        return;
    }
    file->WriteLine(value);
    if (!file->Close()) {
        ReportWarning("The setting " + std::string(name) + " could not be saved");
    }
}

void ReportUnknownSetting(std::string_view name, std::string_view value, std::string_view used) {
    ReportDataProblem(DataPath("\\" + std::string(name)), 1,
                      "\"" + std::string(value) + "\" is not a setting it knows; " +
                          std::string(used) + " is used");
}

void ReadPersonalize() {
    const std::string value = FirstLine("Personalize.txt");
    if (EqualsIgnoreCase(value, "on")) {
        g_bPersonalize = true;
    } else if (EqualsIgnoreCase(value, "off") || value.empty()) {
        g_bPersonalize = false;
    } else {
        g_bPersonalize = false;
        ReportUnknownSetting("Personalize.txt", value, "\"Off\"");
    }
}

void ReadDifficulty() {
    const std::string value = FirstLine("DifficultyLevel.txt");
    if (EqualsIgnoreCase(value, "Easy")) {
        g_strDifficulty = "Easy";
    } else if (EqualsIgnoreCase(value, "Hard")) {
        g_strDifficulty = "Hard";
    } else {
        g_strDifficulty = "normal";
        if (!value.empty() && !EqualsIgnoreCase(value, "Normal")) {
            ReportUnknownSetting("DifficultyLevel.txt", value, "\"Normal\"");
        }
    }
}

void ReadGraphicsMode() {
    const std::string value = FirstLine("GraphicsMode.txt");
    g_nBitDepth = value == "16" ? 16 : 32;
    if (!value.empty() && value != "16" && value != "32") {
        ReportUnknownSetting("GraphicsMode.txt", value, "32");
    }
}

void ReadGameMode() {
    const std::string path = DataPath("\\GameMode.txt");
    if (!FileExists(path)) {
        WriteSetting("GameMode.txt", "Normal");
    }
    const std::string value = FirstLine("GameMode.txt");
    g_bSafeMode = EqualsIgnoreCase(value, "Safe");
    if (!value.empty() && !g_bSafeMode && !EqualsIgnoreCase(value, "Normal")) {
        ReportUnknownSetting("GameMode.txt", value, "\"Normal\"");
    }
}

// Copies the blank canvas over every painted one.
void BlankCanvases() {
    const std::string folder = DataPath(std::string(kGlobalDirectory) + std::string(kCanvasFolder));
    const Resolution blank = ResolveDataPath(folder + std::string(kBlankCanvas), FileAccess::Read);
    std::string error;
    const std::optional<std::string> bytes =
        blank.Ok() ? ReadWholeFile(blank.path, &error) : std::nullopt;
    if (!bytes) {
        ReportWarning("The blank canvas " + folder + std::string(kBlankCanvas) +
                      " cannot be read; the painted pictures are kept");
        return;
    }
    for (const std::string& name : ListDataFolder(folder)) {
        if (!ContainsIgnoreCase(name, ".bmp") || EqualsIgnoreCase(name, kBlankCanvas)) {
            continue;
        }
        const Resolution painted = ResolveDataPath(folder + name, FileAccess::Write);
        if (!painted.Ok() || !ReplaceWholeFile(painted.path, *bytes, &error)) {
            ReportWarning("The picture " + folder + name + " could not be blanked: " + error);
        }
    }
}

}  // namespace

void ReadStartSettings() {
    ReadPersonalize();
    ReadDifficulty();
    ReadGraphicsMode();
    ReadGameMode();
    // The start prompt always plays at "Easy" in safe mode, whatever the files say.
    g_strDifficulty = "Easy";
    g_bSafeMode = true;
}

void SaveOptions() {
    WriteSetting("personalize.txt", g_bPersonalize ? "On" : "Off");
    WriteSetting("GraphicsMode.txt", g_nBitDepth == 32 ? "32" : "16");
    const char* difficulty = EqualsIgnoreCase(g_strDifficulty, "Easy")   ? "Easy"
                             : EqualsIgnoreCase(g_strDifficulty, "Hard") ? "Hard"
                                                                         : "Normal";
    WriteSetting("DifficultyLevel.txt", difficulty);
}

void ResetGameData() {
    for (const char* name : {"userdata.txt", "Helpsys.txt", "GameMode.txt", "DifficultyLevel.txt",
                             "DialogMode2.txt"}) {
        DeleteFileIfExists(DataPath("\\" + std::string(name)));
    }
    if (g_nTitleId == 5 || g_nTitleId == 10) {
        BlankCanvases();
    }
}

void WriteGameRunning(bool running) {
    WriteSetting("GameRunning.txt", running ? "On" : "Off");
}

bool GameWasLeftRunning() {
    return EqualsIgnoreCase(FirstLine("GameRunning.txt"), "on");
}

}  // namespace oppelby
