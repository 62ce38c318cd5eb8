/*
 * Keeps the game window's inputs as timed input-script lines and writes them out as a numbered
 * report folder under the data folder's BugReports. The constructor takes its copy of the saved
 * progress and help flags before play can change them. Record appends one step per input.
 * ScriptLines turns the steps into a header, wait lines for the time between steps and a closing
 * shot line. Write picks the first free folder number and writes the script, the two copies where
 * they existed, a readme and the frame as a PNG. It stops at the first failure, and every file it
 * makes is noted with the data file resolver.
 */
#include "tools/BugReport.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <system_error>

#include "data/DataFiles.h"
#include "objects/SavedProgress.h"
#include "platform/GameWindow.h"
#include "platform/PngWriter.h"
#include "platform/WholeFile.h"

namespace oppelby {
namespace {

constexpr std::string_view kHelpFlagsFile = "HelpSys.txt";
constexpr std::string_view kReadmeFile = "README.txt";
// Folder names are this number printed with "%04d", so reports run from 0001 to 9999.
constexpr int kMostReports = 9999;
// The largest signed 32-bit value, so no wait line exceeds it: a gap of 4294967296 ms becomes
// waits of 2147483647, 2147483647 and 2.
constexpr std::uint64_t kLongestWait = std::numeric_limits<std::int32_t>::max();

// Returns nothing when the path does not resolve or is not a regular file, such as a missing file
// or a folder. The error_code overload keeps is_regular_file from throwing.
std::optional<std::string> ReadDataFile(std::string_view rootRelative) {
    const Resolution where = ResolveDataPath(DataPath(rootRelative), FileAccess::Read);
    std::error_code error;
    if (!where.Ok() || !std::filesystem::is_regular_file(where.path, error)) {
        return std::nullopt;
    }
    return ReadWholeFile(where.path);
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) {
        // Every line ends in CR LF, the last one too; an empty list gives an empty string.
        bytes += line + "\r\n";
    }
    return bytes;
}

// A folder of the data folder, made when missing, never through a link.
bool MakeDataFolder(std::string_view rootRelative, std::string* error) {
    const Resolution where = ResolveDataPath(DataPath(rootRelative), FileAccess::Write);
    if (!where.Ok()) {
        *error = "cannot make " + std::string(rootRelative);
        return false;
    }
    std::error_code failure;
    // create_directory is true only when it made the folder, and only then is the folder noted.
    // With no error and nothing made, is_directory accepts a folder that already exists and
    // rejects a file of that name.
    if (std::filesystem::create_directory(where.path, failure)) {
        DataFileResolver().NoteCreated(where.path);
    } else if (failure || !std::filesystem::is_directory(where.path, failure)) {
        *error = "cannot make " + where.path.string();
        return false;
    }
    return true;
}

// error must not be null. When resolution fails, nothing has set it, so the general message fills
// it; a message from ReplaceWholeFile is kept.
bool WriteDataFile(std::string_view rootRelative, std::string_view bytes, std::string* error) {
    const Resolution where = ResolveDataPath(DataPath(rootRelative), FileAccess::Write);
    if (!where.Ok() || !ReplaceWholeFile(where.path, bytes, error, where.within)) {
        if (error->empty()) {
            *error = "cannot write " + std::string(rootRelative);
        }
        return false;
    }
    DataFileResolver().NoteCreated(where.path);
    return true;
}

}  // namespace

// Read here, before play, so the report holds the files play started from. A file missing now
// stays empty and is left out of every report.
BugReport::BugReport(std::uint64_t startMs, std::uint64_t seed)
    : m_nStartMs(startMs),
      m_nSeed(seed),
      m_strSavedProgress(ReadDataFile("\\" + std::string(kSavedProgressFile))),
      m_strHelpFlags(ReadDataFile("\\" + std::string(kHelpFlagsFile))) {}

void BugReport::Record(std::uint64_t atMs, const ReplayCommand& command) {
    // F2 and F3 are the author's own keys, kept out so a replay neither opens the inspector nor
    // asks for another report.
    if (command.kind == ReplayCommandKind::Key &&
        (command.character == GameWindow::kF2 || command.character == GameWindow::kF3)) {
        return;
    }
    ReplayCommand written = command;
    // Coordinates are clamped into the window: x = -5 becomes 0 and x = kWidth becomes kWidth - 1.
    // A command FormatReplayCommand cannot write is dropped.
    written.x = std::clamp(written.x, 0, GameWindow::kWidth - 1);
    written.y = std::clamp(written.y, 0, GameWindow::kHeight - 1);
    if (std::optional<std::string> line = FormatReplayCommand(written)) {
        m_cSteps.push_back({atMs, std::move(*line)});
    }
}

std::vector<std::string> BugReport::ScriptLines(std::uint64_t nowMs) const {
    std::vector<std::string> lines{
        "# Bug report written by marrowick --author: put userdata.txt and HelpSys.txt",
        "# of this folder into a copy of the data folder (remove them there when this",
        "# folder has none), then play it with",
        "#   marrowick --headless --seed " + std::to_string(m_nSeed) +
            " --root COPY --replay play.txt",
        "# replayed.png then shows what shot.png shows."};
    // Waits count from the start time. last only grows, so a step timed before the previous one
    // gets no wait and does not move time back.
    std::uint64_t last = m_nStartMs;
    const auto waitUntil = [&lines, &last](std::uint64_t atMs) {
        std::uint64_t passed = atMs > last ? atMs - last : 0;
        last = std::max(last, atMs);
        for (; passed > 0; passed -= std::min(passed, kLongestWait)) {
            lines.push_back("wait " + std::to_string(std::min(passed, kLongestWait)));
        }
    };
    for (const Step& step : m_cSteps) {
        waitUntil(step.atMs);
        lines.push_back(step.line);
    }
    // The final wait brings the replay to the moment of the report before the screenshot is taken.
    waitUntil(nowMs);
    lines.push_back("shot " + std::string(kReplayedScreenshotFile));
    return lines;
}

std::optional<std::filesystem::path> BugReport::Write(std::uint64_t nowMs, const Surface& frame,
                                                      std::string* error) const {
    std::string failure;
    std::string folder;
    // Takes the first number whose path does not resolve for reading: with 0001 and 0002 present
    // the report goes to 0003, and a gap left by a removed folder is filled first.
    for (int number = 1; number <= kMostReports && folder.empty(); ++number) {
        char name[12];
        std::snprintf(name, sizeof name, "%04d", number);
        const std::string candidate = std::string(kFolder) + "\\" + name;
        if (!ResolveDataPath(DataPath(candidate), FileAccess::Read).Ok()) {
            folder = candidate;
        }
    }
    // The failure text reaches the caller only when an error string was given.
    const auto fail = [&error, &failure]() -> std::optional<std::filesystem::path> {
        if (error != nullptr) {
            *error = failure;
        }
        return std::nullopt;
    };
    if (folder.empty()) {
        failure = "the folder BugReports is full";
        return fail();
    }
    // BugReports is made before the numbered folder inside it; either may exist already.
    if (!MakeDataFolder(kFolder, &failure) || !MakeDataFolder(folder, &failure)) {
        return fail();
    }
    const std::string inFolder = folder + "\\";
    // Files are written one after another, so a failure partway leaves the earlier files in the
    // folder.
    if (!WriteDataFile(inFolder + std::string(kScriptFile), Joined(ScriptLines(nowMs)), &failure)) {
        return fail();
    }
    if (m_strSavedProgress &&
        !WriteDataFile(inFolder + std::string(kSavedProgressFile), *m_strSavedProgress, &failure)) {
        return fail();
    }
    if (m_strHelpFlags &&
        !WriteDataFile(inFolder + std::string(kHelpFlagsFile), *m_strHelpFlags, &failure)) {
        return fail();
    }
    const std::vector<std::string> readme{
        "A bug report of marrowick --author: play.txt is the input of the game from its start,",
        "shot.png the frame the author saw, userdata.txt and HelpSys.txt (where the game had",
        "them) the saved progress and help flags the game started from. See play.txt for how",
        "to replay it."};
    if (!WriteDataFile(inFolder + std::string(kReadmeFile), Joined(readme), &failure)) {
        return fail();
    }
    const Resolution shot =
        ResolveDataPath(DataPath(inFolder + std::string(kScreenshotFile)), FileAccess::Write);
    if (!shot.Ok() || !SavePng(frame, shot.path, &failure)) {
        return fail();
    }
    DataFileResolver().NoteCreated(shot.path);
    // The folder's real path, as the resolver gives it for reading.
    return ResolveDataPath(DataPath(folder), FileAccess::Read).path;
}

}  // namespace oppelby
