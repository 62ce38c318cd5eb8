// The real Marrowick title as the build lays it out: start-up from StartGame
// to the first frame, and the memory the game holds once every screen has
// been walked (the screen cache keeps five; the rest is global pictures,
// sounds and the mementos of the screens left).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "app/GameSession.h"
#include "app/MainWindow.h"
#include "app/ObjectTypes.h"
#include "data/DataFiles.h"
#include "data/ProcessSettings.h"
#include "platform/Platform.h"
#include "platform/headless/HeadlessPlatform.h"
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

// A copy of the built title, so play never writes into the build.
class TitleCopy {
public:
    TitleCopy()
        : m_root(fs::temp_directory_path() /
                 ("marrowick-bench-title-" + std::to_string(getpid()))) {
        fs::remove_all(m_root);
        fs::create_directories(m_root);
        fs::copy(fs::path(MARROWICK_TITLE_DIR) / "Info", m_root / "Info",
                 fs::copy_options::recursive);
    }
    ~TitleCopy() {
        std::error_code ignored;
        fs::remove_all(m_root, ignored);
    }
    const fs::path& Root() const { return m_root; }

private:
    fs::path m_root;
};

struct TitleWorld {
    TitleWorld() {
        oppelby::InstallPlatform(platform);
        oppelby::SetDataRoot(title.Root());
        oppelby::RegisterAllObjectTypes();
        oppelby::g_strDifficulty = "Easy";
        oppelby::g_nBitDepth = 32;
    }
    ~TitleWorld() { oppelby::InstallPlatform(nullptr); }

    std::shared_ptr<oppelby::HeadlessPlatform> platform =
        std::make_shared<oppelby::HeadlessPlatform>();
    TitleCopy title;
};

void BM_TitleStartToFirstFrame(benchmark::State& state) {
    if (!fs::exists(fs::path(MARROWICK_TITLE_DIR) / "Info" / "screens.txt")) {
        state.SkipWithError("the title folder has not been built");
        return;
    }
    TitleWorld world;
    for (auto _ : state) {
        oppelby::GameSession session(oppelby::MakeMainWindowFactory(world.platform));
        if (!session.StartGame()) {
            state.SkipWithError("the game did not start");
            return;
        }
        session.Layer()->draw();
        state.PauseTiming();
        session.KeepSavedProgress();
        session.ExitGame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TitleStartToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_TitleMemoryAfterWalkingEveryScreen(benchmark::State& state) {
    if (!fs::exists(fs::path(MARROWICK_TITLE_DIR) / "Info" / "screens.txt")) {
        state.SkipWithError("the title folder has not been built");
        return;
    }
    TitleWorld world;
    const fs::path shots = world.title.Root() / "walk";
    for (auto _ : state) {
        const double before = ResidentBytes();
        oppelby::GameSession session(oppelby::MakeMainWindowFactory(world.platform));
        if (!session.StartGame()) {
            state.SkipWithError("the game did not start");
            return;
        }
        const double started = ResidentBytes();
        session.KeepSavedProgress();
        oppelby::WalkScreens(*session.Layer(), shots);
        const double walked = ResidentBytes();
        state.counters["started_MB"] = (started - before) / 1e6;
        state.counters["walked_MB"] = (walked - before) / 1e6;
        session.ExitGame();
    }
}
BENCHMARK(BM_TitleMemoryAfterWalkingEveryScreen)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
