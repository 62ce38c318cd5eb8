// A data root with the shared piece data (one 48 x 48 look for every piece
// keyword) and puzzle boards made from puzzle files written by the test,
// under a recording top-of-tree parent.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "games/PuzzleObject.h"
#include "objects/GlobalReferences.h"
#include "objects/ObjectFactory.h"
#include "platform/Surface.h"
#include "support/DataRootFixture.h"
#include "support/RecordingParent.h"

namespace oppelby::testing {

// What PieceBlock writes for one piece. The defaults give a still, unmovable piece with no state,
// no layers and the sub-type "-".
struct PieceSpec {
    PieceSpec(std::string pieceType, int pieceColumn, int pieceRow, int pieceVelocityX = 0,
              int pieceVelocityY = 0, bool pieceMovable = false, std::string pieceState = "",
              std::vector<std::string> pieceLayers = {}, std::string pieceSubType = "-")
        : type(std::move(pieceType)),
          column(pieceColumn),
          row(pieceRow),
          velocityX(pieceVelocityX),
          velocityY(pieceVelocityY),
          movable(pieceMovable),
          state(std::move(pieceState)),
          layers(std::move(pieceLayers)),
          subType(std::move(pieceSubType)) {}

    std::string type;
    int column;
    int row;
    int velocityX;
    int velocityY;
    bool movable;
    std::string state;
    std::vector<std::string> layers;
    std::string subType;
};

// One block of a puzzle file.
inline std::string PieceBlock(const PieceSpec& piece) {
    std::string text = "-\r\npiece\r\n" + piece.type + "\r\n" + std::to_string(piece.velocityX) +
                       "\r\n" + std::to_string(piece.velocityY) + "\r\n0\r\n0\r\n1\r\n" +
                       (piece.movable ? "True" : "False") + "\r\n0\r\n0\r\n" +
                       std::to_string(piece.column) + "\r\n" + std::to_string(piece.row) +
                       "\r\n20\r\n" + (piece.state.empty() ? "-" : piece.state) + "\r\nTrue\r\n" +
                       piece.subType + "\r\n-\r\n-\r\ntag\r\n-\r\n";
    // One line per layer, closed by endlayers and "-".
    for (const std::string& layer : piece.layers) {
        text += layer + "\r\n";
    }
    return text + "endlayers\r\n-\r\n";
}

// Six header lines: "puzzle", 1, the rows, the columns and two "-" lines. The default rows 0 to 7
// and columns 0 to 11 match the 12 by 8 grid that CellAt reports.
inline std::string PuzzleText(const std::vector<PieceSpec>& pieces, const std::string& rows = "0 7",
                              const std::string& columns = "0 11") {
    std::string text = "puzzle\r\n1\r\n" + rows + "\r\n" + columns + "\r\n-\r\n-\r\n";
    for (const PieceSpec& piece : pieces) {
        text += PieceBlock(piece);
    }
    // Tests that append blocks search for this closing "-" and endobjectdefinitions pair, so that
    // they can cut the text before it or insert there.
    return text + "-\r\nendobjectdefinitions\r\n";
}

class PuzzleFixture : public DataRootFixture {
protected:
    // Each keyword gets a state in piecestates.txt below. A keyword left out, such as
    // greenfactory, loads with a report that its state is missing.
    static constexpr const char* kKeywords[] = {
        "default",
        "light",
        "matter",
        "lpipe",
        "reverselpipe",
        "spipe",
        "leftmirror",
        "rightmirror",
        "solidtoliquidpipe",
        "liquidtogaspipe",
        "gastoliquidpipe",
        "liquidtosolidpipe",
        "solidobstacle",
        "solidliquidobstacle",
        "allobstacle",
        "BlueBlocker",
        "YellowBlocker",
        "RedBlocker",
        "AllBlocker",
        "obstacle",
        "obstaclerock",
        "BlueAdder",
        "BlueSubtractor",
        "goal",
        "redfactory",
        "redfilter",
        "bluefactory",
        "bluefilter",
        "matterliquid",
    };

    void SetUp() override {
        DataRootFixture::SetUp();
        // Opens the log that Log() reads, so that loading problems can be checked.
        OpenEventLog();
        const std::string folder = "Info/GlobalReferences/PuzzlePieces/";
        // <CurrentDirectory> here is the PuzzlePieces folder, where the states file and the
        // animation file are written next.
        m_root.WriteFile(folder + "piecedata.txt",
                         "<CurrentDirectory>\\piecestates.txt\r\n<CurrentDirectory>\\pieceanim.txt"
                         "\r\nnothing\r\nnothing\r\nnothing\r\n");
        std::string states;
        for (const char* keyword : kKeywords) {
            // Every state runs the animation "shown".
            states += std::string(keyword) + "\r\nnothing\r\nshown\r\nnothing\r\n-\r\n-\r\n";
        }
        m_root.WriteFile(folder + "piecestates.txt", states);
        // The single animation "shown" draws frame "p" from pieces.bmp.
        m_root.WriteFile(folder + "pieceanim.txt",
                         "<CurrentDirectory>\\pieces.bmp\r\n<CurrentDirectory>\\pieceframes.txt\r\n"
                         "shown\r\n0\r\nnonloop\r\nnone\r\np\r\nstatedone\r\n");
        // Frame "p" is the whole 48 x 48 sheet, taken from its top-left corner.
        m_root.WriteFile(folder + "pieceframes.txt",
                         "p\r\nnothing\r\nstable\r\nstable\r\n0\r\n0\r\n48\r\n48\r\n-\r\n");
        // The sheet is filled with kPieceColor, so any piece that is drawn shows as a solid square
        // of that color.
        const auto sheet = Surface::Create(48, 48, PixelFormat::Xrgb8888);
        sheet->Fill(sheet->MapRgb(kPieceColor));
        sheet->SaveBitmap(m_root.Path() / "Info/GlobalReferences/PuzzlePieces/pieces.bmp");
    }

    void TearDown() override {
        // Each board is turned off, which kills any puzzle timer, before it is released. The list
        // is then emptied.
        for (const auto& board : m_cBoards) {
            board->TurnOff();
            board->Release(false);
        }
        m_cBoards.clear();
        ReleaseGlobalReferences();
        DataRootFixture::TearDown();
    }

    // A board named name whose data file's sixth line is puzzleLine, from a
    // header in \Info\<name>\; the puzzle file, when given, is written to
    // \Info\Puzzles\<name>.txt.
    std::shared_ptr<PuzzleObject> LoadBoard(const std::string& name, const std::string& puzzleLine,
                                            bool turnOn = true) {
        const std::string folder = "Info/" + name + "/";
        // The seventh line of this header points at boarddata.txt in the same folder.
        m_root.WriteFile(folder + "boardobj.txt",
                         "puzzle\r\n" + name +
                             "\r\n0\r\n0\r\n800\r\n600\r\n<CurrentDirectory>\\boarddata.txt\r\n"
                             "nothing\r\n\r\n");
        m_root.WriteFile(
            folder + "boarddata.txt",
            "nothing\r\nnothing\r\nnothing\r\nnothing\r\nnothing\r\n" + puzzleLine + "\r\n");
        // The cast gives null when the created object is not a PuzzleObject. A null board is
        // neither kept nor turned on.
        auto board = std::dynamic_pointer_cast<PuzzleObject>(
            CreateGameObject(Data("\\Info\\" + name + "\\boardobj.txt"), nullptr, m_ptrTop));
        if (board) {
            m_cBoards.push_back(board);
            if (turnOn) {
                board->TurnOn();
            }
        }
        return board;
    }

    // Always writes the file under \Info\Puzzles and sets harder puzzles, so the path is not moved
    // to \InfoEasy. <ObjectName> then resolves to name.
    std::shared_ptr<PuzzleObject> Board(const std::vector<PieceSpec>& pieces,
                                        const std::string& name = "puzzle1") {
        m_root.WriteFile("Info/Puzzles/" + name + ".txt", PuzzleText(pieces));
        Settings().g_bHarderPuzzles = true;
        return LoadBoard(name, "\\Info\\Puzzles\\<ObjectName>.txt");
    }

    void Send(const std::shared_ptr<PuzzleObject>& board, const std::string& message) {
        bool verifyMode = false;
        bool isValid = false;
        board->HandleMessage(message, nullptr, verifyMode, isValid);
    }

    std::uint64_t Beeps() const { return m_ptrPlatform->BeepsSounded(); }
    std::string Log() const { return EventLogText(); }

    static constexpr RgbColor kPieceColor{30, 60, 200};
    // Stands above every board and records the messages the boards pass up.
    std::shared_ptr<RecordingParent> m_ptrTop = std::make_shared<RecordingParent>();
    // Every board LoadBoard made, so that TearDown can turn each one off and release it.
    std::vector<std::shared_ptr<PuzzleObject>> m_cBoards;
};

}  // namespace oppelby::testing
