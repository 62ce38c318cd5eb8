#include "app/CommandLine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempDataRoot.h"

namespace oppelby {
namespace {

using Arguments = std::vector<std::string>;

TEST(CommandLine, ReadsTheKnownOptions) {
    CommandLineParse parse = ParseCommandLine({"--root", "/data", "--headless", "--seed", "42"});
    ASSERT_TRUE(parse.options);
    EXPECT_EQ(parse.options->root, "/data");
    EXPECT_TRUE(parse.options->headless);
    EXPECT_EQ(parse.options->seed, 42u);
    EXPECT_FALSE(ParseCommandLine({}).options->headless);
}

TEST(CommandLine, RejectsWrongLinesWithAReason) {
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
    };
    for (const auto& arguments : wrong) {
        CommandLineParse parse = ParseCommandLine(arguments);
        EXPECT_FALSE(parse.options) << arguments[0];
        EXPECT_FALSE(parse.error.empty());
    }
}

int RunGame(const std::string& arguments) {
    std::string command = std::string(MARROWICK_EXECUTABLE) + " " + arguments + " >/dev/null 2>&1";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Program, StartsAndEndsCleanlyLeavingAnEmptyEventLog) {
    testing::TempDataRoot root;
    root.CopyFixtureTree("title");
    root.WriteFile("general.txt", "stale line\r\n");
    EXPECT_EQ(RunGame("--headless --seed 1 --root " + root.Path().string()), 0);
    EXPECT_EQ(root.ReadFile("general.txt"), "");
    EXPECT_EQ(root.ReadFile("GameRunning.txt"), "Off\r\n");
}

TEST(Program, AFolderWithoutATitleStartsReportsAndEnds) {
    testing::TempDataRoot root;
    EXPECT_EQ(RunGame("--headless --seed 1 --root " + root.Path().string()), 0);
    EXPECT_THAT(root.ReadFile("general.txt"), ::testing::HasSubstr("no screen named"));
    EXPECT_EQ(root.ReadFile("GameRunning.txt"), "Off\r\n");
}

TEST(Program, TheScreenWalkSavesEveryScreenAndLeavesTheProgress) {
    testing::TempDataRoot root;
    root.CopyFixtureTree("title");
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

TEST(Program, AWrongCommandLineEndsWithStatusTwo) {
    EXPECT_EQ(RunGame("--no-such-option"), 2);
    EXPECT_EQ(RunGame("--headless --root /no/such/folder"), 2);
    EXPECT_EQ(RunGame("--help"), 0);
}

}  // namespace
}  // namespace oppelby
