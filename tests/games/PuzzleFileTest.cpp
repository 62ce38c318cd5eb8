// Where a board finds its puzzle file, and puzzle files that are missing,
// short or wrong: each problem reported with its line, the rest loaded.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "games/PuzzleFixture.h"

namespace oppelby::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// One row of the table: the sixth line of the board's data file, the harder-puzzles setting, and
// the file path that should come out, which is empty when the line names no puzzle.
struct PathCase {
    const char* line;
    bool harder;
    const char* expected;
};

class PuzzleFilePathTest : public ::testing::TestWithParam<PathCase> {};

// The easy folder is put in before the tokens are resolved, so only a path
// written from the data root reaches it.
TEST_P(PuzzleFilePathTest, TheLineOfTheDataFileNamesTheFile) {
    const PathCase& c = GetParam();
    // Resolves for a board named puzzle3 whose current directory is \Info\Room\.
    EXPECT_EQ(PuzzleFileFromLine(c.line, "puzzle3", "\\Info\\Room\\", c.harder), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PuzzleFilePathTest,
    ::testing::Values(
        PathCase{"\\Info\\Puzzles\\<ObjectName>.txt", true, "\\Info\\Puzzles\\puzzle3.txt"},
        PathCase{"\\Info\\Puzzles\\<objectname>.txt", false, "\\InfoEasy\\Puzzles\\puzzle3.txt"},
        PathCase{"\\info\\info\\p.txt", false, "\\InfoEasy\\info\\p.txt"},
        PathCase{"<CurrentDirectory>\\p.txt", false, "\\Info\\Room\\p.txt"},
        PathCase{"<GlobalDirectory>\\p.txt", false, "\\Info\\GlobalReferences\\p.txt"},
        PathCase{"nothing", false, ""}, PathCase{"  UNUSED ", true, ""}, PathCase{"", true, ""}));

TEST_F(PuzzleFixture, TheEasyBoardComesFromTheParallelFolder) {
    // The normal file holds two pieces and the easy one a single goal, so the piece count shows
    // which file was read.
    m_root.WriteFile("Info/Puzzles/puzzle1.txt", PuzzleText({{"lpipe", 1, 1}, {"spipe", 2, 2}}));
    m_root.WriteFile("InfoEasy/Puzzles/puzzle1.txt", PuzzleText({{"goal", 3, 3}}));
    Settings().g_bHarderPuzzles = false;
    const auto easy = LoadBoard("puzzle1", "\\Info\\Puzzles\\<ObjectName>.txt");
    ASSERT_EQ(easy->Pieces().size(), 1u);
    EXPECT_EQ(easy->Pieces()[0]->ObjectType(), "goal");
    Settings().g_bHarderPuzzles = true;
    const auto normal = LoadBoard("puzzle1", "\\Info\\Puzzles\\<ObjectName>.txt");
    EXPECT_EQ(normal->Pieces().size(), 2u);
    EXPECT_EQ(Log(), "");
}

TEST_F(PuzzleFixture, AMissingPuzzleFileIsReportedOnTheDataFilesLineAndTheBoardStillWorks) {
    Settings().g_bHarderPuzzles = true;
    // The sixth line names a file that was never written.
    const auto board = LoadBoard("puzzle1", "\\Info\\Puzzles\\gone.txt");
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->Pieces().empty());
    // The report points at the data file's sixth line, where the path was written, rather than at
    // the puzzle file.
    EXPECT_THAT(Log(), HasSubstr("boarddata.txt:6: the puzzle file \\Info\\Puzzles\\gone.txt does "
                                 "not exist"));
    // The problem goes to the event log only; no message box is shown.
    EXPECT_TRUE(m_ptrPlatform->ShownMessageBoxes().empty());
    // These calls only need to return: a board without pieces still takes a start, a tick and a
    // click.
    Send(board, "startpuzzle");
    m_ptrPlatform->AdvanceClock(300);
    board->UpdateGameObject(200, 200, "handmouseclick");
}

// As with "nothing" there: a board without a puzzle.
TEST_F(PuzzleFixture, ADataFileWithoutTheSixthLineMakesABoardWithoutPieces) {
    // A data file of only four lines, so the line naming the puzzle is missing. The empty log
    // shows that this is not reported.
    m_root.WriteFile(
        "Info/puzzle1/boardobj.txt",
        "puzzle\r\npuzzle1\r\n0\r\n0\r\n800\r\n600\r\n<CurrentDirectory>\\boarddata.txt"
        "\r\nnothing\r\n\r\n");
    m_root.WriteFile("Info/puzzle1/boarddata.txt", "nothing\r\nnothing\r\nnothing\r\nnothing\r\n");
    const GameObjectPtr board =
        CreateGameObject(Data("\\Info\\puzzle1\\boardobj.txt"), nullptr, m_ptrTop);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(Log(), "");
    board->Release(false);
}

TEST_F(PuzzleFixture, WrongPiecesAreReportedWithTheirLinesAndTheRestIsLoaded) {
    std::string text = PuzzleText({}, "2 5", "bananas");
    text = text.substr(0, text.find("-\r\nendobjectdefinitions"));
    text += PieceBlock({"teapot", 1, 1});  // from line 7; its keyword on line 9
    text += PieceBlock({"lpipe", 12, 0});  // its column on line 41
    text += PieceBlock({"spipe", 4, -1});
    // Column 11 and row 7 are the last cell of the grid, so this is the one block that loads.
    text += PieceBlock({"goal", 11, 7, 0, 0, false, "-", {"blue"}});
    text += "-\r\nendobjectdefinitions\r\n";
    m_root.WriteFile("Info/Puzzles/puzzle1.txt", text);
    Settings().g_bHarderPuzzles = true;
    const auto board = LoadBoard("puzzle1", "\\Info\\Puzzles\\<ObjectName>.txt");
    ASSERT_EQ(board->Pieces().size(), 1u);
    EXPECT_EQ(board->Pieces()[0]->ObjectType(), "goal");
    // The first piece that loads is numbered 1, even though three blocks before it were rejected.
    EXPECT_EQ(board->Pieces()[0]->ObjectName(), "puzzlepiece1");
    const std::string log = Log();
    EXPECT_THAT(log, HasSubstr("puzzle1.txt:4: \"bananas\" is no placement area"));
    EXPECT_THAT(log, HasSubstr("puzzle1.txt:9: \"teapot\" is no piece the puzzle board knows"));
    EXPECT_THAT(log, HasSubstr("puzzle1.txt:41: the piece \"lpipe\" at column 12, row 0 lies "
                               "outside the board"));
    EXPECT_THAT(log, HasSubstr("the piece \"spipe\" at column 4, row -1 lies outside"));
}

TEST_F(PuzzleFixture, APuzzleFileCutShortKeepsThePiecesBeforeTheCut) {
    struct Cut {
        std::string text;
        std::string report;
        std::size_t pieces;
    };
    const std::string whole =
        PuzzleText({{"lpipe", 1, 1}, {"spipe", 2, 2, 0, 0, false, "", {"a"}}});
    const std::size_t second = whole.find("spipe");
    // Each cut keeps the pieces whose blocks end before it. The header cut keeps none, the two
    // cuts inside spipe keep lpipe, and the cut before the closing lines keeps both.
    const std::vector<Cut> cuts = {
        {"puzzle\r\n1\r\n",
         "puzzle1.txt:1: the file ends inside the puzzle file's six header lines", 0},
        {whole.substr(0, second + 20), "the file ends inside the piece \"spipe\"", 1},
        {whole.substr(0, whole.find("endlayers", second)),
         "the file ends inside the layers of the piece \"spipe\"", 1},
        {whole.substr(0, whole.find("-\r\nendobjectdefinitions")),
         "the file ends without the line \"endobjectdefinitions\"", 2},
    };
    Settings().g_bHarderPuzzles = true;
    for (const Cut& cut : cuts) {
        ResetReportedProblems();
        m_root.WriteFile("Info/Puzzles/puzzle1.txt", cut.text);
        const auto board = LoadBoard("puzzle1", "\\Info\\Puzzles\\<ObjectName>.txt");
        // The report text is printed when the count is wrong, telling which cut failed.
        EXPECT_EQ(board->Pieces().size(), cut.pieces) << cut.report;
        EXPECT_THAT(Log(), HasSubstr(cut.report));
    }
}

TEST_F(PuzzleFixture, NumbersAndFlagsThatDoNotReadAreReported) {
    std::string block = PieceBlock({"light", 1, 1, 0, 0, false, "blue"});
    block.replace(block.find("\r\n0\r\n0\r\n1\r\n") + 2, 1, "fast");  // acceleration X
    block.replace(block.find("False"), 5, "maybe");
    std::string text = PuzzleText({});
    text.insert(text.find("-\r\nendobjectdefinitions"), block);
    m_root.WriteFile("Info/Puzzles/puzzle1.txt", text);
    Settings().g_bHarderPuzzles = true;
    const auto board = LoadBoard("puzzle1", "\\Info\\Puzzles\\<ObjectName>.txt");
    ASSERT_EQ(board->Pieces().size(), 1u);
    // A flag that does not read leaves the piece not movable, and the piece still loads.
    EXPECT_FALSE(board->StartMementos()[0].m_bMovable);
    const std::string log = Log();
    EXPECT_THAT(log, HasSubstr("puzzle1.txt:12: \"fast\" is"));
    EXPECT_THAT(log, HasSubstr("puzzle1.txt:15: \"maybe\" is neither \"True\" nor \"False\""));
}

TEST_F(PuzzleFixture, APieceWithoutALookInThePieceDataIsReported) {
    // greenfactory is absent from the fixture's keywords, so the piece data has no state for it.
    m_root.WriteFile("Info/Puzzles/puzzle1.txt", PuzzleText({{"greenfactory", 1, 1}}));
    Settings().g_bHarderPuzzles = true;
    const auto board = LoadBoard("puzzle1", "\\Info\\Puzzles\\<ObjectName>.txt");
    // The piece still loads without its look, and its keyword is not reported as unknown to the
    // board.
    EXPECT_EQ(board->Pieces().size(), 1u);
    EXPECT_THAT(Log(),
                HasSubstr("puzzle1.txt:9: the piece data file has no state \"greenfactory\""));
    EXPECT_THAT(Log(), Not(HasSubstr("no piece the puzzle board knows")));
}

}  // namespace
}  // namespace oppelby::testing
