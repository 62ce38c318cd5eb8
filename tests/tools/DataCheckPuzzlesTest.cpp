// The data checker on a puzzle board: both folders of puzzle files, the
// pieces' looks and explanations, and the invention on the board's screen.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/DataReport.h"
#include "games/PuzzleFixture.h"
#include "objects/ObjectTables.h"
#include "tools/DataCheckPuzzles.h"

namespace oppelby::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Puzzle fixture with a screen object of its own, so that a board can be placed among named
// objects before the checker looks at it.
class DataCheckPuzzlesTest : public PuzzleFixture {
protected:
    // Collects every problem the checker reports as one "file:line: message" string, in the order
    // reported. The sink is installed only for the single call to CheckPuzzleBoard.
    std::vector<std::string> Check(PuzzleObject& board) {
        std::vector<std::string> reports;
        SetDataProblemSink(
            [&reports, this](std::string_view file, int line, std::string_view message) {
                // Drops as many leading characters of the file name as Data("") has, so
                // expectations can name files such as "InfoEasy\\Puzzles\\puzzle1.txt" without the
                // fixture's root folder.
                reports.push_back(std::string(file.substr(Data("").size())) + ":" +
                                  std::to_string(line) + ": " + std::string(message));
            });
        CheckPuzzleBoard(board);
        // The lambda holds a reference to the local vector, so it must be removed before Check
        // returns; without this a later report would write into a vector that no longer exists.
        SetDataProblemSink({});
        return reports;
    }

    // The board on a screen that holds the given objects beside it.
    void PutOnScreen(const std::shared_ptr<PuzzleObject>& board,
                     std::initializer_list<const char*> others) {
        // The screen's name is fixed as "room". Each name in the list becomes a bare GameObject,
        // with no states or data, that stands on the screen only to be found by name.
        m_ptrScreen->SetObjectName("room");
        for (const char* name : others) {
            auto other = std::make_shared<GameObject>();
            other->SetObjectName(name);
            m_ptrScreen->Children().Add(name, other);
        }
        // The board is added after the other objects and is given the screen as its parent; the
        // invention check starts from the board and looks at the children of that parent.
        m_ptrScreen->Children().Add(board->ObjectName(), board);
        board->SetParent(m_ptrScreen);
    }

    void TearDown() override {
        // Empties the screen's children before the fixture's own teardown, so the board and the
        // placeholder objects are not kept alive past the test by the screen member.
        m_ptrScreen->Children().Clear();
        PuzzleFixture::TearDown();
    }

    std::shared_ptr<GameObject> m_ptrScreen = std::make_shared<GameObject>();
};

// A board with the piece "goal" and an easy-folder file with "lpipe", standing beside "invention1"
// on its screen, must produce no report at all.
TEST_F(DataCheckPuzzlesTest, ACleanBoardWithBothFoldersAndItsInventionPasses) {
    m_root.WriteFile("InfoEasy/Puzzles/puzzle1.txt", PuzzleText({{"lpipe", 1, 1}}));
    const auto board = Board({{"goal", 2, 2}});
    PutOnScreen(board, {"invention1"});
    EXPECT_THAT(Check(*board), IsEmpty());
}

// The easy file names three pieces. "goal" passes because the doctor has the state "infogoal".
// "greenfactory" draws two reports, one for the piece data file and one for the doctor's
// "infogreenfactory". "teapot" is not a piece. The screen holds "invention2" rather than
// "invention1", which gives the last report.
TEST_F(DataCheckPuzzlesTest, TheOtherFolderThePiecesAndTheInventionAreChecked) {
    const std::string easy = PuzzleText({{"goal", 1, 1}, {"greenfactory", 2, 2}, {"teapot", 3, 3}});
    m_root.WriteFile("InfoEasy/Puzzles/puzzle1.txt", easy);
    const auto board = Board({{"goal", 2, 2}});
    PutOnScreen(board, {"invention2"});
    const auto doctor = std::make_shared<GameObject>();
    doctor->SetObjectName("doctor");
    doctor->ObjStates().Add("infogoal", std::make_shared<ObjState>());
    Tables().g_cGlobalObjects.Add("doctor", doctor);

    const std::vector<std::string> reports = Check(*board);
    // Removes the doctor from the global table before any expectation runs, so a failing
    // expectation cannot leave it in place for later tests.
    Tables().g_cGlobalObjects.Clear();

    EXPECT_THAT(
        reports,
        ElementsAre(
            HasSubstr("InfoEasy\\Puzzles\\puzzle1.txt:55: \"teapot\" is no piece"),
            HasSubstr("InfoEasy\\Puzzles\\puzzle1.txt:32: the piece data file has no state "
                      "\"greenfactory\""),
            HasSubstr("InfoEasy\\Puzzles\\puzzle1.txt:32: the doctor has no state "
                      "\"infogreenfactory\""),
            HasSubstr("boarddata.txt:0: the puzzle board \"puzzle1\" shows \"invention1\" when it "
                      "is solved, but its screen holds no")));
}

TEST_F(DataCheckPuzzlesTest, AMissingFolderIsReportedOnTheDataFilesLine) {
    const auto board = Board({}, "puzzleZ");
    PutOnScreen(board, {});
    EXPECT_THAT(Check(*board),
                ElementsAre(HasSubstr("boarddata.txt:6: the puzzle file \\InfoEasy\\Puzzles\\"
                                      "puzzleZ.txt for the easy puzzles does not exist"),
                            HasSubstr("no whole number after \"Puzzle\"")));
}

}  // namespace
}  // namespace oppelby::testing
