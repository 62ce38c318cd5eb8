/*
 * Checks that the recorder writes each input command as a script line, turning the time between
 * arrivals into wait lines, and that the parser reads the same commands back. It also checks that
 * recording stops after Close and that an unwritable place is refused.
 */
#include "tools/ReplayRecorder.h"

#include <gtest/gtest.h>

#include "support/TempDataRoot.h"

namespace oppelby {
namespace {

// Formats each parsed command back into its canonical line, writing "?" where the formatter
// refuses one, so whole scripts compare as text.
std::vector<std::string> Lines(const ReplayScript& script) {
    std::vector<std::string> lines;
    for (const ReplayCommand& command : script.commands) {
        lines.push_back(FormatReplayCommand(command).value_or("?"));
    }
    return lines;
}

// Recorded play reads back as the same commands, with the time between them
// as waits; the file grows line by line while play goes on.
TEST(ReplayRecorder, WritesWhatTheParserReadsBack) {
    testing::TempDataRoot root;
    const std::filesystem::path file = root.Path() / "recorded.txt";
    std::string error;
    // 5000 is the recorder's starting time, so the first move at 5000 gets no wait before it.
    auto recorder = ReplayRecorder::Create(file, "marrowick --record", 5000, &error);
    ASSERT_TRUE(recorder) << error;

    EXPECT_TRUE(recorder->Record(5000, ReplayCommand::Move(5, 6)));
    EXPECT_TRUE(recorder->Record(5040, ReplayCommand::Down(5, 6, true)));
    // Points outside the game are clamped into it: -20 becomes 0 and 900 becomes 599.
    EXPECT_TRUE(recorder->Record(5040, ReplayCommand::Move(-20, 900)));  // dragged out
    EXPECT_TRUE(recorder->Record(5100, ReplayCommand::Up(799, 599)));
    // A space key cannot be written, so Record returns false and writes nothing. The next wait
    // still counts from 5100, which gives 200.
    EXPECT_FALSE(recorder->Record(5200, ReplayCommand::Key(' ')));  // its time goes on
    EXPECT_TRUE(recorder->Record(5300, ReplayCommand::Key(27)));
    // A time earlier than the last one adds no wait. The next gap counts from 5300, which gives
    // 3700 before 9000.
    EXPECT_TRUE(recorder->Record(5290, ReplayCommand::Focus(false)));  // the clock went back
    EXPECT_TRUE(recorder->Record(9000, ReplayCommand::Focus(true)));
    EXPECT_TRUE(recorder->Record(9000, ReplayCommand::Answer(MessageBoxAnswer::No)));
    // A path with blanks is written as it stands, after a wait of 1 from 9000.
    EXPECT_TRUE(recorder->Record(9001, ReplayCommand::Choose("/home/kid/My Photos/me.jpg")));
    EXPECT_TRUE(recorder->Record(9001, ReplayCommand::Choose(std::nullopt)));
    EXPECT_TRUE(recorder->Record(9001, ReplayCommand::Shot("end.png")));
    EXPECT_TRUE(recorder->Record(9500, ReplayCommand::Quit()));

    const std::vector<std::string> expected = {
        "move 5 6",       "wait 40",
        "down 5 6 right", "move 0 599",
        "wait 60",        "up 799 599",
        "wait 200",       "key esc",
        "focus lost",     "wait 3700",
        "focus gained",   "answer no",
        "wait 1",         "choose /home/kid/My Photos/me.jpg",
        "choose cancel",  "shot end.png",
        "wait 499",       "quit"};
    const ReplayScript whileOpen = ReadReplayScript(file);
    EXPECT_TRUE(whileOpen.problems.empty());
    EXPECT_EQ(Lines(whileOpen), expected);

    EXPECT_TRUE(recorder->Close());
    // Record fails once the recorder is closed.
    EXPECT_FALSE(recorder->Record(9600, ReplayCommand::Quit()));
    const std::string text = root.ReadFile("recorded.txt");
    // The file opens with a comment header naming the command line, and every line ends in CR LF.
    EXPECT_TRUE(text.starts_with("# Input script written by marrowick --record\r\nmove 5 6\r\n"))
        << text;
    EXPECT_TRUE(text.ends_with("wait 499\r\nquit\r\n")) << text;
    EXPECT_EQ(Lines(ReadReplayScript(file)), expected);
}

TEST(ReplayRecorder, AnUnwritablePlaceIsRefused) {
    testing::TempDataRoot root;
    std::string error;
    // Create fails when the folder does not exist, and it fills the error text.
    EXPECT_FALSE(ReplayRecorder::Create(root.Path() / "missing" / "x.txt", "test", 0, &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace oppelby
