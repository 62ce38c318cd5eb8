/*
 * Checks command-line parsing on its own, then runs the built program as a child process: which
 * option lines parse and which are refused with a reason, what a headless run leaves in its data
 * root, the help and version text, which folders an installed copy reads and writes, and the exit
 * statuses. The process tests start the executable through the shell, either discarding its output
 * (RunGame) or reading it through a pipe (RunForOutput); both give -1 when the process did not
 * exit normally. The tests that play the title each copy it into a fresh TempDataRoot of their
 * own.
 */
#include "app/CommandLine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/TempDataRoot.h"

namespace oppelby {
namespace {

using Arguments = std::vector<std::string>;

TEST(CommandLine, ReadsTheKnownOptions) {
    // The parse result holds either options or an error, and the seed's decimal text ends up as an
    // unsigned number.
    CommandLineParse parse = ParseCommandLine({"--root", "/data", "--headless", "--seed", "42"});
    ASSERT_TRUE(parse.options);
    EXPECT_EQ(parse.options->root, "/data");
    EXPECT_TRUE(parse.options->headless);
    EXPECT_EQ(parse.options->seed, 42u);
    // An empty command line still parses, so the options can be read without a check, and headless
    // is off unless asked for.
    EXPECT_FALSE(ParseCommandLine({}).options->headless);
    // The author's mode is this flag's alone.
    EXPECT_FALSE(ParseCommandLine({}).options->author);
    // The author flag is accepted beside --headless and --replay; the refused list below shows it
    // rejected beside --check-data, --record and --walk.
    EXPECT_TRUE(ParseCommandLine({"--author", "--headless", "--replay", "p"}).options->author);
}

TEST(CommandLine, RejectsWrongLinesWithAReason) {
    // Each line fails for its own reason: an unknown option, an option without its value, a seed
    // that is not a whole non-negative number (a trailing letter counts), a stray argument, a
    // replay without --headless or a record with it, --walk or --out alone, a walk mixed with a
    // replay, or author mode combined with data checks, recording or the walk.
    const Arguments wrong[] = {
        {"--fullscreen"},
        {"--root"},
        {"--seed"},
        {"--seed", "x"},
        {"--seed", "-1"},
        {"--seed", "12z"},
        {"extra"},
        {"--replay", "play.txt"},
        {"--record", "play.txt", "--headless"},
        {"--walk"},
        {"--out", "shots"},
        {"--walk", "--out", "shots", "--headless", "--replay", "p"},
        {"--author", "--check-data"},
        {"--author", "--record", "play.txt"},
        {"--author", "--walk", "--out", "shots"},
    };
    for (const auto& arguments : wrong) {
        CommandLineParse parse = ParseCommandLine(arguments);
        // No line in the list is empty, so arguments[0] is in range; printing it names the line
        // that parsed when it should not have.
        EXPECT_FALSE(parse.options) << arguments[0];
        EXPECT_FALSE(parse.error.empty());
    }
}

// The exit code of the built program, or -1 when it did not exit normally, for example when a
// signal ended it.
int RunGame(const std::string& arguments) {
    // The arguments are pasted into the shell line unquoted, so any path passed in must be free of
    // spaces and shell characters.
    std::string command = std::string(MARROWICK_EXECUTABLE) + " " + arguments + " >/dev/null 2>&1";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Program, StartsAndEndsCleanlyLeavingAnEmptyEventLog) {
    testing::TempDataRoot root;
    root.CopyFixtureTree("title");
    // A leftover line from an earlier run: a clean run must start the event log afresh rather than
    // append to it.
    root.WriteFile("general.txt", "stale line\r\n");
    EXPECT_EQ(RunGame("--headless --seed 1 --root " + root.Path().string()), 0);
    EXPECT_EQ(root.ReadFile("general.txt"), "");
    // Off with a CRLF is what the program writes when it has ended.
    EXPECT_EQ(root.ReadFile("GameRunning.txt"), "Off\r\n");
}

TEST(Program, AFolderWithoutATitleStartsReportsAndEnds) {
    testing::TempDataRoot root;
    // Nothing was copied into this root; the program still exits with 0 and puts the reason into
    // general.txt.
    EXPECT_EQ(RunGame("--headless --seed 1 --root " + root.Path().string()), 0);
    EXPECT_THAT(root.ReadFile("general.txt"), ::testing::HasSubstr("no screen named"));
    EXPECT_EQ(root.ReadFile("GameRunning.txt"), "Off\r\n");
}

TEST(Program, TheScreenWalkSavesEveryScreenAndLeavesTheProgress) {
    testing::TempDataRoot root;
    root.CopyFixtureTree("title");
    // Progress saved beforehand; the walk must leave it byte for byte.
    root.WriteFile("userdata.txt", "begin\r\nend\r\n");
    const std::string out = (root.Path() / "shots").string();
    EXPECT_EQ(RunGame("--headless --walk --out " + out + " --root " + root.Path().string()), 0);
    for (const char* screen : {"introscreen", "floor1hall1", "elevator", "reminderscreen3"}) {
        EXPECT_TRUE(std::filesystem::exists(root.Path() / "shots" / (std::string(screen) + ".png")))
            << screen;
    }
    EXPECT_FALSE(std::filesystem::exists(root.Path() / "shots" / "tools.png"));
    EXPECT_EQ(root.ReadFile("userdata.txt"), "begin\r\nend\r\n");
}

// The program's output and exit status for a command line.
std::pair<std::string, int> RunForOutput(const std::string& command) {
    std::string output;
    // Standard error is joined to standard output, so messages from either stream land in the text
    // returned.
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) {
        return {"", -1};
    }
    std::array<char, 256> chunk{};
    // Each fgets call reads at most 255 characters plus the terminator, so a longer line arrives
    // in several chunks that are simply appended.
    while (std::fgets(chunk.data(), static_cast<int>(chunk.size()), pipe) != nullptr) {
        output += chunk.data();
    }
    // pclose waits for the child and gives its wait status, decoded the same way as in RunGame.
    const int status = ::pclose(pipe);
    return {output, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

TEST(Program, HelpAndVersionPrintAndEndWithStatusZero) {
    const auto [help, helpStatus] = RunForOutput(std::string(MARROWICK_EXECUTABLE) + " --help");
    EXPECT_EQ(helpStatus, 0);
    EXPECT_THAT(help, ::testing::StartsWith("Usage: marrowick [--root DIR]"));
    EXPECT_THAT(help, ::testing::HasSubstr("--version"));
    const auto [version, versionStatus] =
        RunForOutput(std::string(MARROWICK_EXECUTABLE) + " --version");
    EXPECT_EQ(versionStatus, 0);
    // MatchesRegex must match the whole output: the name, two dotted numbers and one newline,
    // nothing more.
    EXPECT_THAT(version, ::testing::MatchesRegex("marrowick [0-9]+\\.[0-9]+\n"));
}

TEST(Program, AnInstalledProgramPlaysTheInstalledTitleAndWritesInThePlayersFolder) {
    testing::TempDataRoot machine;
    // A small machine tree: the program under usr/bin and the title under usr/share/marrowick,
    // laid out as an installed copy.
    const std::filesystem::path program = machine.Path() / "usr" / "bin" / "marrowick";
    const std::filesystem::path data = machine.Path() / "usr" / "share" / "marrowick";
    std::filesystem::create_directories(program.parent_path());
    std::filesystem::create_directories(data);
    std::filesystem::copy_file(MARROWICK_EXECUTABLE, program);
    std::filesystem::copy(std::filesystem::path(MARROWICK_FIXTURES_DIR) / "title", data,
                          std::filesystem::copy_options::recursive);
    const std::filesystem::path home = machine.Path() / "home";
    // With XDG_DATA_HOME removed and HOME pointed into the tree, the XDG base directory rule puts
    // the player's data in HOME/.local/share/marrowick.
    const auto [output, status] = RunForOutput("env -u XDG_DATA_HOME HOME=" + home.string() + " " +
                                               program.string() + " --headless --seed 1");
    EXPECT_EQ(status, 0) << output;
    EXPECT_EQ(machine.ReadFile("home/.local/share/marrowick/GameRunning.txt"), "Off\r\n");
    EXPECT_EQ(machine.ReadFile("home/.local/share/marrowick/general.txt"), "");
    // ReadFile gives "<missing>" for an absent file, so neither the data folder nor the program's
    // folder was written to.
    EXPECT_EQ(machine.ReadFile("usr/share/marrowick/GameRunning.txt"), "<missing>");
    EXPECT_EQ(machine.ReadFile("usr/bin/GameRunning.txt"), "<missing>");
}

TEST(Program, AWrongCommandLineEndsWithStatusTwo) {
    // Status 2 stands for a command line that cannot be used, whether the option is unknown or the
    // root folder does not exist; --help still ends with 0.
    EXPECT_EQ(RunGame("--no-such-option"), 2);
    EXPECT_EQ(RunGame("--headless --root /no/such/folder"), 2);
    EXPECT_EQ(RunGame("--help"), 0);
}

}  // namespace
}  // namespace oppelby
