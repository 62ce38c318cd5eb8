// The puzzle board with 40 movers: one 100 ms tick (motion and every
// encounter test), and drawing the board into a frame, with the title's
// piece looks.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "BenchData.h"
#include "app/EngineScope.h"
#include "data/DataFiles.h"
#include "data/ProcessSettings.h"
#include "games/PuzzleObject.h"
#include "objects/ObjectFactory.h"
#include "platform/Surface.h"
#include "render/GraphicsMode.h"
#include "render/GraphicsState.h"

namespace {

namespace fs = std::filesystem;

using oppelby::bench::WriteLines;

// The board holds 40 movers plus 20 other pieces. The load check expects exactly 60.
constexpr int kMovers = 40;
constexpr int kOtherPieces = 20;

// Builds the 23 positional lines of one piece record. Only the type, speed, movable flag (written
// as "True" or "False"), column, row and state vary; every other line is fixed.
std::vector<std::string> Piece(const std::string& type, int column, int row, int speed,
                               bool movable, const std::string& state) {
    return {"-",
            "piece",
            type,
            std::to_string(speed),
            "0",
            "0",
            "0",
            "1",
            movable ? "True" : "False",
            "0",
            "0",
            std::to_string(column),
            std::to_string(row),
            "20",
            state,
            "True",
            "-",
            "-",
            "-",
            "-",
            "-",
            "endlayers",
            "-"};
}

// The title's piece data and a board of 40 movers among pipes and blockers.
class PuzzleWorld {
public:
    // Copies the piece data from the built title folder, so the title must exist. Both benchmarks
    // check for its screens.txt before constructing this.
    PuzzleWorld()
        : m_root(fs::temp_directory_path() /
                 ("marrowick-bench-puzzle-" + std::to_string(getpid()))) {
        const fs::path pieces = fs::path("Info") / "GlobalReferences" / "PuzzlePieces";
        fs::create_directories(m_root / pieces);
        fs::copy(fs::path(MARROWICK_TITLE_DIR) / pieces, m_root / pieces,
                 fs::copy_options::recursive);
        std::vector<std::string> puzzle = {"bench", "1", "all", "all", "-", "-"};
        // Mover i goes to column i % 12 and row i / 12, so mover 39 lands at column 3, row 3, and
        // the movers fill rows 0 to 3.
        for (int index = 0; index < kMovers; ++index) {
            for (const std::string& line :
                 Piece("light", index % 12, index / 12, 1, false, "yellow")) {
                puzzle.push_back(line);
            }
        }
        const char* others[] = {"lpipe", "reverselpipe", "spipe", "solidobstacle"};
        // The other pieces cycle through the four types and start at row 4. Piece 19 lands at
        // column 7, row 5, so they never share a cell with a mover.
        for (int index = 0; index < kOtherPieces; ++index) {
            for (const std::string& line :
                 Piece(others[index % 4], index % 12, 4 + index / 12, 0, true, "-")) {
                puzzle.push_back(line);
            }
        }
        puzzle.push_back("-");
        puzzle.push_back("endobjectdefinitions");
        WriteLines(m_root / "Info" / "Puzzles" / "puzzle1.txt", puzzle);
        const fs::path room = m_root / "Info" / "Room";
        WriteLines(room / "boardobj.txt", {"puzzle", "puzzle1", "0", "0", "576", "384",
                                           "<CurrentDirectory>\\boarddata.txt", "nothing", ""});
        // The sixth line names the puzzle file through <ObjectName>. The board's header names it
        // "puzzle1", matching the puzzle1.txt written above.
        WriteLines(room / "boarddata.txt", {"nothing", "nothing", "nothing", "nothing", "nothing",
                                            "\\Info\\Puzzles\\<ObjectName>.txt"});
    }
    ~PuzzleWorld() {
        std::error_code ignored;
        fs::remove_all(m_root, ignored);
    }
    const fs::path& Root() const { return m_root; }

private:
    fs::path m_root;
};

// m_scope is a member, so it is built before the constructor body loads the board and destroyed
// after the destructor body releases it. The settings and back-surface depth are set before the
// board loads.
class RunningBoard {
public:
    explicit RunningBoard(const PuzzleWorld& world) {
        oppelby::SetDataRoot(world.Root());
        oppelby::Settings().g_bHarderPuzzles = true;
        oppelby::SetBackSurfaceDepth(32);
        // dynamic_pointer_cast yields null when loading fails or the object is not a PuzzleObject.
        // Callers test Board() before use.
        m_board = std::dynamic_pointer_cast<oppelby::PuzzleObject>(oppelby::CreateGameObject(
            oppelby::DataPath("\\Info\\Room\\boardobj.txt"), nullptr, nullptr));
        if (m_board) {
            m_board->TurnOn();
        }
    }
    ~RunningBoard() {
        if (m_board) {
            m_board->TurnOff();
            m_board->Release(false);
        }
    }
    RunningBoard(const RunningBoard&) = delete;
    RunningBoard& operator=(const RunningBoard&) = delete;

    oppelby::PuzzleObject* Board() const { return m_board.get(); }

private:
    oppelby::EngineScope m_scope;
    std::shared_ptr<oppelby::PuzzleObject> m_board;
};

void BM_PuzzleTickOf40Movers(benchmark::State& state) {
    if (!fs::exists(fs::path(MARROWICK_TITLE_DIR) / "Info" / "screens.txt")) {
        state.SkipWithError("the title folder has not been built");
        return;
    }
    const PuzzleWorld world;
    const RunningBoard running(world);
    if (!running.Board() || running.Board()->Pieces().size() != kMovers + kOtherPieces) {
        state.SkipWithError("the board did not load");
        return;
    }
    // Each tick continues from the state the previous iteration left, so the pieces keep moving
    // across iterations.
    for (auto _ : state) {
        running.Board()->UpdateGameData();
    }
}
BENCHMARK(BM_PuzzleTickOf40Movers)->Unit(benchmark::kMicrosecond);

void BM_PuzzleDrawingTheBoard(benchmark::State& state) {
    if (!fs::exists(fs::path(MARROWICK_TITLE_DIR) / "Info" / "screens.txt")) {
        state.SkipWithError("the title folder has not been built");
        return;
    }
    const PuzzleWorld world;
    const RunningBoard running(world);
    if (!running.Board()) {
        state.SkipWithError("the board did not load");
        return;
    }
    // The frame is created after the board is running, using the format Graphics() holds once
    // RunningBoard has set a depth of 32.
    const auto back = oppelby::Surface::Create(800, 600, oppelby::Graphics().g_backSurfaceFormat);
    for (auto _ : state) {
        running.Board()->RefreshDirectXDD(*back, 0, 0);
        // Passing the pixels to DoNotOptimize keeps the drawing from being treated as unused.
        benchmark::DoNotOptimize(back->Pixels());
    }
}
BENCHMARK(BM_PuzzleDrawingTheBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
