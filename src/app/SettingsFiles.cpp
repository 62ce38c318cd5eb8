#include "app/SettingsFiles.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/TextCompare.h"
#include "data/CanvasFiles.h"
#include "data/DataFiles.h"
#include "data/DataReport.h"
#include "data/PersonPictures.h"
#include "data/ProcessSettings.h"
#include "data/RecordReader.h"
#include "objects/SavedProgress.h"

namespace oppelby {
namespace {

// The first line of a settings file, or empty when it is missing or empty.
std::string FirstLine(std::string_view name) {
    // The name is joined under the data root with a backslash, so "GameMode.txt" becomes
    // DataPath("\\GameMode.txt").
    const std::string path = DataPath('\\' + std::string(name));
    if (!FileExists(path)) {
        return {};
    }
    RecordReader file(path);
    // Only the first line counts; a file with no line at all gives an empty string, the same as a
    // missing file.
    std::optional<DataLine> line = file.NextLine();
    return line ? std::move(line->text) : std::string();
}

void WriteSetting(std::string_view name, std::string_view value) {
    // A file that cannot be opened is skipped without a report; only a failed close is reported,
    // with its reason.
    std::unique_ptr<TextStream> file =
        OpenTextFile(DataPath('\\' + std::string(name)), TextFileMode::Write, true);
    if (!file) {
        return;
    }
    file->WriteLine(value);
    if (!file->Close()) {
        ReportWarning("The setting " + std::string(name) +
                      " could not be saved: " + file->Failure());
    }
}

void ReportUnknownSetting(std::string_view name, std::string_view value, std::string_view used) {
    ReportDataProblem(DataPath('\\' + std::string(name)), 1,
                      '"' + std::string(value) + "\" is not a setting it knows; " +
                          std::string(used) + " is used");
}

void ReadPersonalize() {
    const std::string value = FirstLine("Personalize.txt");
    if (EqualsIgnoreCase(value, "on")) {
        Settings().g_bPersonalize = true;
    } else if (EqualsIgnoreCase(value, "off") || value.empty()) {
        Settings().g_bPersonalize = false;
    } else {
        Settings().g_bPersonalize = false;
        ReportUnknownSetting("Personalize.txt", value, "\"Off\"");
    }
}

void ReadDifficulty() {
    const std::string value = FirstLine("DifficultyLevel.txt");
    // The stored value takes a fixed spelling, so "HARD" is kept as "Hard".
    if (EqualsIgnoreCase(value, "Easy")) {
        Settings().g_strDifficulty = "Easy";
    } else if (EqualsIgnoreCase(value, "Hard")) {
        Settings().g_strDifficulty = "Hard";
    } else {
        // Every other value, including an empty one, becomes lower-case "normal"; SaveOptions
        // writes that back as "Normal".
        Settings().g_strDifficulty = "normal";
        if (!value.empty() && !EqualsIgnoreCase(value, "Normal")) {
            ReportUnknownSetting("DifficultyLevel.txt", value, "\"Normal\"");
        }
    }
}

void ReadGraphicsMode() {
    const std::string value = FirstLine("GraphicsMode.txt");
    // The match is exact: only "16" gives 16, while " 16" or "24" give 32 and are reported.
    Settings().g_nBitDepth = value == "16" ? 16 : 32;
    if (!value.empty() && value != "16" && value != "32") {
        ReportUnknownSetting("GraphicsMode.txt", value, "32");
    }
}

void ReadGameMode() {
    const std::string path = DataPath("\\GameMode.txt");
    if (!FileExists(path)) {
        // A missing file is first created as "Normal". If that write fails, FirstLine reads empty
        // and safe mode stays off without a report.
        WriteSetting("GameMode.txt", "Normal");
    }
    const std::string value = FirstLine("GameMode.txt");
    Settings().g_bSafeMode = EqualsIgnoreCase(value, "Safe");
    if (!value.empty() && !Settings().g_bSafeMode && !EqualsIgnoreCase(value, "Normal")) {
        ReportUnknownSetting("GameMode.txt", value, "\"Normal\"");
    }
}

}  // namespace

bool ReadStartSettings() {
    ReadPersonalize();
    // Personalize must be read before the picture check, which may switch the photo off again.
    CheckPersonPicturesAtStart();
    ReadDifficulty();
    ReadGraphicsMode();
    ReadGameMode();
    // The file's own choice is taken before the next lines overwrite both settings, because the
    // caller needs it.
    const bool chosenSafe = Settings().g_bSafeMode;
    // The start prompt always plays at "Easy" in safe mode, whatever the files say.
    Settings().g_strDifficulty = "Easy";
    Settings().g_bSafeMode = true;
    return chosenSafe;
}

void SaveOptions() {
    WriteSetting("personalize.txt", Settings().g_bPersonalize ? "On" : "Off");
    // Any depth other than 32 is written as "16".
    WriteSetting("GraphicsMode.txt", Settings().g_nBitDepth == 32 ? "32" : "16");
    // This normalises the difficulty to one of three spellings, so the lower-case "normal" set by
    // ReadDifficulty is saved as "Normal".
    const char* difficulty = EqualsIgnoreCase(Settings().g_strDifficulty, "Easy")   ? "Easy"
                             : EqualsIgnoreCase(Settings().g_strDifficulty, "Hard") ? "Hard"
                                                                                    : "Normal";
    WriteSetting("DifficultyLevel.txt", difficulty);
}

void ResetGameData() {
    const std::string_view files[] = {kSavedProgressFile, "Helpsys.txt", "GameMode.txt",
                                      "DifficultyLevel.txt", "DialogMode2.txt"};
    for (std::string_view name : files) {
        DeleteFileIfExists(DataPath('\\' + std::string(name)));
    }
    // Painted canvases are blanked only for title ids 5 and 10; for other titles a reset only
    // deletes files.
    if (Settings().g_nTitleId == 5 || Settings().g_nTitleId == 10) {
        BlankPaintedCanvases();
    }
}

void WriteGameRunning(bool running) {
    WriteSetting("GameRunning.txt", running ? "On" : "Off");
}

bool GameWasLeftRunning() {
    // A missing file reads empty and counts as a clean end.
    return EqualsIgnoreCase(FirstLine("GameRunning.txt"), "on");
}

bool AgeWasAsked() {
    return FileExists(DataPath("\\DialogMode.txt"));
}

void WriteAgeAsked() {
    WriteSetting("DialogMode.txt", "On");
}

void WriteSafeGameMode() {
    WriteSetting("GameMode.txt", "Safe");
}

}  // namespace oppelby
