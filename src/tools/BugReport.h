// The author's recorded bug reports: the game's input since play began is
// kept as an input script, and a report writes it, the saved progress and
// help flags play started from and a screenshot into a new folder
// "BugReports\NNNN" of the data folder. With those two files put back into a
// copy of the data folder, "--headless --seed N --replay play.txt" plays the
// same game and ends on the same frame, written as replayed.png beside the
// script (README.txt in the folder says so).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/Surface.h"
#include "tools/ReplayScript.h"

namespace oppelby {

class BugReport {
public:
    static constexpr std::string_view kFolder = "\\BugReports";
    static constexpr std::string_view kScriptFile = "play.txt";
    static constexpr std::string_view kScreenshotFile = "shot.png";
    static constexpr std::string_view kReplayedScreenshotFile = "replayed.png";

    // Reads the saved progress and help flags as they are now, before play.
    BugReport(std::uint64_t startMs, std::uint64_t seed);

    // Every input of the game window; the author's own keys are left out.
    void Record(std::uint64_t atMs, const ReplayCommand& command);
    // The lines play.txt would hold if written at nowMs.
    std::vector<std::string> ScriptLines(std::uint64_t nowMs) const;
    // Writes a report of the play until nowMs with frame as its screenshot;
    // its folder's real path, or nothing with error (when given) set.
    std::optional<std::filesystem::path> Write(std::uint64_t nowMs, const Surface& frame,
                                               std::string* error = nullptr) const;

private:
    struct Step {
        std::uint64_t atMs;
        std::string line;
    };

    std::uint64_t m_nStartMs;
    std::uint64_t m_nSeed;
    std::optional<std::string> m_strSavedProgress;
    std::optional<std::string> m_strHelpFlags;
    std::vector<Step> m_cSteps;
};

}  // namespace oppelby
