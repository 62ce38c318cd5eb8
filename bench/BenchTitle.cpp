// The real Marrowick title as the build lays it out: start-up from StartGame
// to the first frame, the memory the game holds once every screen has been
// walked (the screen cache keeps five; the rest is global pictures, sounds and
// the mementos of the screens left), and the whole title's replay.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "BenchGameWorld.h"
#include "app/GameSession.h"
#include "app/MainWindow.h"
#include "app/Program.h"
#include "data/DataFiles.h"
#include "data/ProcessSettings.h"
#include "platform/Platform.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/WholeTitlePlay.h"
#include "tools/ScreenWalk.h"

namespace {

namespace fs = std::filesystem;

// The resident set of this process, in bytes.
double ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

void BM_TitleStartToFirstFrame(benchmark::State& state) {
    if (!fs::exists(fs::path(MARROWICK_TITLE_DIR) / "Info" / "screens.txt")) {
        state.SkipWithError("the title folder has not been built");
        return;
    }
    oppelby::bench::GameWorld world(MARROWICK_TITLE_DIR, "title");
    oppelby::bench::TimeStartToFirstFrame(state, world);
}
BENCHMARK(BM_TitleStartToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_TitleMemoryAfterWalkingEveryScreen(benchmark::State& state) {
    if (!fs::exists(fs::path(MARROWICK_TITLE_DIR) / "Info" / "screens.txt")) {
        state.SkipWithError("the title folder has not been built");
        return;
    }
    oppelby::bench::GameWorld world(MARROWICK_TITLE_DIR, "title");
    const fs::path shots = world.Root() / "walk";
    for (auto _ : state) {
        const double before = ResidentBytes();
        const auto session = world.NewSession();
        if (!session->StartGame()) {
            state.SkipWithError("the game did not start");
            return;
        }
        const double started = ResidentBytes();
        session->KeepSavedProgress();
        oppelby::WalkScreens(*session->Layer(), shots);
        const double walked = ResidentBytes();
        state.counters["started_MB"] = (started - before) / 1e6;
        state.counters["walked_MB"] = (walked - before) / 1e6;
        session->ExitGame();
    }
}
BENCHMARK(BM_TitleMemoryAfterWalkingEveryScreen)->Unit(benchmark::kMillisecond)->Iterations(1);

// The whole title played from its replay (tests/support/WholeTitlePlay.h), as
// the end-to-end test plays it: how many seconds of play pass per second of
// wall time, headless, with every frame drawn.
void BM_TitleWholePlayReplay(benchmark::State& state) {
    if (!fs::exists(fs::path(MARROWICK_TITLE_DIR) / "Info" / "screens.txt")) {
        state.SkipWithError("the title folder has not been built");
        return;
    }
    oppelby::testing::WholeTitlePlay play;
    const oppelby::testing::PlayLines lines = play.Lines();
    const double virtualSeconds =
        static_cast<double>(oppelby::testing::WholeTitlePlay::WaitedMs(lines)) / 1000.0;
    for (auto _ : state) {
        state.PauseTiming();
        oppelby::bench::GameWorld world(MARROWICK_TITLE_DIR, "whole");
        const fs::path script = world.Root() / "whole.txt";
        {
            std::ofstream out(script);
            for (const std::string& line : lines) {
                out << line << '\n';
            }
        }
        state.ResumeTiming();
        const auto started = std::chrono::steady_clock::now();
        const int status =
            oppelby::RunProgram("marrowick", {"--root", world.Root().string(), "--headless",
                                              "--seed", "3", "--replay", script.string()});
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - started;
        if (status != 0) {
            state.SkipWithError("the replay failed");
            return;
        }
        state.counters["virtual_s"] = virtualSeconds;
        state.counters["virtual_s_per_wall_s"] = virtualSeconds / wall.count();
    }
}
BENCHMARK(BM_TitleWholePlayReplay)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
