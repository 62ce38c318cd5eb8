/*
 * Checks the replay script parser and its formatter. Command words and keywords are read in any
 * case, blanks and tabs separate words, "#" starts a comment, and each command keeps its source
 * line number. Each bad line gives one problem, prefixed with the script path and line, and the
 * good lines around it are still read. FormatReplayCommand writes the canonical form and returns
 * nullopt for any command whose line would not parse back to the same command.
 */
#include "tools/ReplayScript.h"

#include <gtest/gtest.h>

#include "support/TempDataRoot.h"

namespace oppelby {
namespace {

// The path is never opened; ParseReplayScript uses it only to prefix problems.
const std::filesystem::path kScript = "play/script.txt";

// A good line read back in the form the recorder writes.
std::string Canonical(const ReplayCommand& command) {
    return FormatReplayCommand(command).value_or("<cannot be written>");
}

TEST(ReplayScript, ReadsEveryCommandInAnyCaseWithBlanksAndComments) {
    struct Case {
        const char* line;
        const char* canonical;
    };
    // A one-character key keeps its case ("key E" stays E), while esc is lowercased. Choose keeps
    // the blanks inside a path but drops the trailing comment and blanks. A down with no button
    // means left.
    const Case cases[] = {
        {"wait 40", "wait 40"},
        {"WAIT\t0", "wait 0"},
        {"wait 2147483647", "wait 2147483647"},
        {"  move   0\t599   # bottom left", "move 0 599"},
        {"Move 799 0", "move 799 0"},
        {"down 10 20", "down 10 20 left"},
        {"down 10 20 LEFT", "down 10 20 left"},
        {"down 10 20 Right", "down 10 20 right"},
        {"up 10 20#released", "up 10 20"},
        {"key esc", "key esc"},
        {"key ESC", "key esc"},
        {"key q", "key q"},
        {"key E", "key E"},
        {"focus Lost", "focus lost"},
        {"focus gained", "focus gained"},
        {"answer OK", "answer ok"},
        {"answer yes", "answer yes"},
        {"answer no", "answer no"},
        {"choose /home/kid/My Photos/me 1.jpg   # with blanks",
         "choose /home/kid/My Photos/me 1.jpg"},
        {"choose Cancel", "choose cancel"},
        {"shot hall.png", "shot hall.png"},
        {"QUIT", "quit"},
        {"Window TallowinPrompt", "window TallowinPrompt"},
        {"MESSAGE subgame_won", "message subgame_won"},
    };
    for (const Case& c : cases) {
        const ReplayScript script = ParseReplayScript(kScript, {"# header", "", c.line});
        ASSERT_TRUE(script.problems.empty()) << c.line << ": " << script.problems.front();
        ASSERT_EQ(script.commands.size(), 1u) << c.line;
        EXPECT_EQ(Canonical(script.commands[0]), c.canonical) << c.line;
        EXPECT_EQ(script.commands[0].line, 3) << c.line;
    }

    const ReplayScript keys = ParseReplayScript(kScript, {"key esc", "key a", "choose cancel"});
    ASSERT_EQ(keys.commands.size(), 3u);
    // esc maps to character 27, and a cancelled choose has no path.
    EXPECT_EQ(keys.commands[0].character, 27);
    EXPECT_EQ(keys.commands[1].character, 'a');
    EXPECT_EQ(keys.commands[2].path, std::nullopt);
    // AddressesWindows becomes true once any window line appears.
    EXPECT_FALSE(keys.AddressesWindows());
    EXPECT_TRUE(ParseReplayScript(kScript, {"wait 1", "window frmSafeMode"}).AddressesWindows());
}

TEST(ReplayScript, NamesTheProblemOfEachBadLine) {
    struct Case {
        const char* line;
        const char* problem;
    };
    // Numbers must be whole decimal integers. Waits range over 0..2147483647, and game-window
    // points over 0..799 by 0..599. Up takes no button, so a third word on it is trailing.
    const Case cases[] = {
        {"jump 1 2", "unknown command \"jump\""},
        {"wait", "wait: missing milliseconds"},
        {"wait soon", "wait: bad milliseconds \"soon\": not a whole number"},
        {"wait 12ms", "wait: bad milliseconds \"12ms\": not a whole number"},
        {"wait 1.5", "wait: bad milliseconds \"1.5\": not a whole number"},
        {"wait -1", "wait: milliseconds -1 is out of range 0..2147483647"},
        {"wait 2147483648", "wait: milliseconds 2147483648 is out of range 0..2147483647"},
        {"move 10", "move: missing y"},
        {"move 800 0", "move: x 800 is out of range 0..799"},
        {"down 0 600", "down: y 600 is out of range 0..599"},
        {"up -1 5", "up: x -1 is out of range 0..799"},
        {"down 1 2 middle", "down: bad button \"middle\": left or right"},
        {"up 1 2 left", "up: trailing words \"left\""},
        {"key", "key: missing key: esc, f2, f3 or one character"},
        {"key enter", "key: bad key \"enter\": esc, f2, f3 or one character"},
        {"key a b", "key: trailing words \"b\""},
        {"focus", "focus: missing focus change: lost or gained"},
        {"focus away", "focus: bad focus change \"away\": lost or gained"},
        {"answer maybe", "answer: bad answer \"maybe\": ok, yes or no"},
        {"answer", "answer: missing answer: ok, yes or no"},
        {"choose   # nothing chosen", "choose: missing path: a file or cancel"},
        {"shot", "shot: missing file for the screenshot"},
        {"shot my hall.png", "shot: trailing words \"hall.png\""},
        {"quit now please", "quit: trailing words \"now please\""},
        {"window", "window: missing window name"},
        {"window frm Safe", "window: trailing words \"Safe\""},
        {"message", "message: missing message"},
        {"message cs floor1hall1", "message: trailing words \"floor1hall1\""},
    };
    for (const Case& c : cases) {
        const ReplayScript script = ParseReplayScript(kScript, {"", c.line});
        EXPECT_TRUE(script.commands.empty()) << c.line;
        ASSERT_EQ(script.problems.size(), 1u) << c.line;
        EXPECT_EQ(script.problems[0], "play/script.txt:2: " + std::string(c.problem)) << c.line;
    }
}

// The windows of the start may be larger than the game: the photo wizard's
// outline window is 620 pixels high.
TEST(ReplayScript, PointsInAWindowOfTheStartMayLieBeyondTheGamesSize) {
    // After a window line naming another window, x may reach 1599 (the range in the problem
    // message) and y 615 is accepted. Switching back to the game screen restores the game's
    // limits.
    const ReplayScript script =
        ParseReplayScript(kScript, {"window frmPartitionPicture", "down 790 615", "move 1600 0",
                                    "window Oppelby_Game_Screen", "up 0 600"});
    // The three good lines are the two window lines and the down; the move and the up become
    // problems.
    ASSERT_EQ(script.commands.size(), 3u);
    EXPECT_EQ(script.commands[1].y, 615);
    EXPECT_EQ(script.problems,
              (std::vector<std::string>{"play/script.txt:3: move: x 1600 is out of range 0..1599",
                                        "play/script.txt:5: up: y 600 is out of range 0..599"}));
}

// CR LF lines, comments and blank lines among good and bad ones: every
// problem is named with its line, and the good lines are still read.
TEST(ReplayScript, ReadsAFileAndReportsAllItsProblems) {
    const std::filesystem::path fixture =
        std::filesystem::path(MARROWICK_FIXTURES_DIR) / "tools" / "problems.txt";
    const ReplayScript script = ReadReplayScript(fixture);
    const std::string name = fixture.string();
    EXPECT_EQ(script.problems,
              (std::vector<std::string>{name + ":4: move: x 900 is out of range 0..799",
                                        name + ":6: unknown command \"click\"",
                                        name + ":9: answer: bad answer \"maybe\": ok, yes or no"}));
    std::vector<int> lines;
    for (const ReplayCommand& command : script.commands) {
        lines.push_back(command.line);
    }
    EXPECT_EQ(lines, (std::vector<int>{3, 7, 10, 11}));

    const ReplayScript missing = ReadReplayScript("no/such/script.txt");
    EXPECT_EQ(missing.problems,
              std::vector<std::string>{"no/such/script.txt:0: cannot read the script"});
}

TEST(ReplayScript, RefusesToWriteWhatItCouldNotReadBack) {
    // None of these would read back as the same command. Blanks, "#" or a tab would split the
    // words or start a comment, 13 is not a key the parser names, the points lie outside the game,
    // "CANCEL" would read as a cancelled choice, and an empty name would be a missing word.
    const ReplayCommand unwritable[] = {
        ReplayCommand::Key(' '),
        ReplayCommand::Key('#'),
        ReplayCommand::Key('\t'),
        ReplayCommand::Key(13),
        ReplayCommand::Move(800, 0),
        ReplayCommand::Down(0, -1),
        ReplayCommand::Choose("my #1 photo.jpg"),
        ReplayCommand::Choose(" leading blank.jpg"),
        ReplayCommand::Choose("CANCEL"),
        ReplayCommand::Choose(""),
        ReplayCommand::Shot("my hall.png"),
        ReplayCommand::Shot(""),
    };
    for (std::size_t at = 0; at < std::size(unwritable); ++at) {
        EXPECT_EQ(FormatReplayCommand(unwritable[at]), std::nullopt) << "case " << at;
    }
}

}  // namespace
}  // namespace oppelby
