// The real Marrowick title as the build lays it out, each figure beside its
// floor: start-up from StartGame to the first frame beside decoding once
// every picture and sound the first screen holds; the memory the game holds
// once every screen has been walked beside the bytes of the decoded pictures
// and sounds it holds then (the screen cache keeps five; the rest is global
// pictures, sounds and the mementos of the screens left); a headless replay
// of random moves and clicks in virtual seconds per wall second; and the
// whole title's replay.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "BenchGameWorld.h"
#include "app/GameSession.h"
#include "app/MainWindow.h"
#include "app/Program.h"
#include "data/DataFiles.h"
#include "data/ProcessSettings.h"
#include "logic/GameLogicLayer.h"
#include "objects/ObjectTables.h"
#include "platform/AudioDecoder.h"
#include "platform/Platform.h"
#include "platform/PlatformState.h"
#include "platform/Surface.h"
#include "platform/headless/HeadlessPlatform.h"
#include "render/GraphicsState.h"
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

bool TitleBuilt(benchmark::State& state) {
    if (!fs::exists(fs::path(MARROWICK_TITLE_DIR) / "Info" / "screens.txt")) {
        state.SkipWithError("the title folder has not been built");
        return false;
    }
    return true;
}

// The pictures the game holds: every object's in the trees given, and the global pictures.
struct HeldPictures {
    std::set<const oppelby::Surface*> surfaces;
    std::set<std::string> files;
    double bytes = 0;

    void Add(const std::shared_ptr<oppelby::Surface>& surface, const std::string& file) {
        if (surface && surfaces.insert(surface.get()).second) {
            bytes += static_cast<double>(surface->Pitch()) * surface->Height();
            files.insert(file);
        }
    }
    void AddTree(const oppelby::GameObjectPtr& object) {
        if (!object) {
            return;
        }
        Add(object->PictureSurface(), object->PictureName());
        for (const auto& child : object->Children()) {
            AddTree(child.value);
        }
    }
    void AddGame(oppelby::GameLogicLayer& layer) {
        // First, so the objects that show them do not take their place under another name.
        for (const auto& picture : oppelby::Graphics().g_cGlobalPictures) {
            Add(picture.value->m_ptrPictureDD, picture.value->m_strObjectPicture);
        }
        AddTree(layer.CurrentScreen());
        AddTree(layer.ToolsScreen());
        AddTree(layer.CursorsScreen());
        if (layer.Keeper()) {
            for (const auto& entry : layer.Keeper()->ScreenCache()) {
                AddTree(entry.value->m_ptrGameObject);
            }
        }
        for (const auto& global : oppelby::Tables().g_cGlobalObjects) {
            AddTree(global.value);
        }
    }
};

// The floor under start-up: decoding once every picture and sound the game
// holds at its first frame.
void BM_TitleDecodeWhatStartUpHolds(benchmark::State& state) {
    if (!TitleBuilt(state)) {
        return;
    }
    oppelby::bench::GameWorld world(MARROWICK_TITLE_DIR, "decode");
    std::vector<fs::path> pictures;
    std::vector<fs::path> sounds;
    {
        const auto session = world.NewSession();
        if (!session->StartGame()) {
            state.SkipWithError("the game did not start");
            return;
        }
        session->Layer()->draw();
        HeldPictures held;
        held.AddGame(*session->Layer());
        for (const std::string& file : held.files) {
            const oppelby::Resolution found =
                oppelby::ResolveDataPath(oppelby::DataPath(file), oppelby::FileAccess::Read);
            if (found.Ok()) {
                pictures.push_back(found.path);
            }
        }
        sounds = oppelby::CurrentPlatformState().sounds.HeldFiles();
        session->KeepSavedProgress();
        session->ExitGame();
    }
    for (auto _ : state) {
        for (const fs::path& file : pictures) {
            benchmark::DoNotOptimize(oppelby::Surface::Load(file, oppelby::PixelFormat::Xrgb8888));
        }
        for (const fs::path& file : sounds) {
            benchmark::DoNotOptimize(oppelby::DecodeAudioFile(file));
        }
    }
    state.counters["pictures"] = static_cast<double>(pictures.size());
    state.counters["sounds"] = static_cast<double>(sounds.size());
}
BENCHMARK(BM_TitleDecodeWhatStartUpHolds)->Unit(benchmark::kMillisecond);

// Random moves, clicks and drags over the whole title from a fixed seed.
std::vector<std::string> RandomPlay(int virtualSeconds) {
    std::mt19937 random(2024);
    const auto between = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    std::vector<std::string> lines{"wait 500"};
    int x = 400;
    int y = 300;
    for (int elapsed = 0; elapsed < virtualSeconds * 1000;) {
        const int kind = between(0, 99);
        if (kind < 70) {
            x = std::clamp(x + between(-60, 60), 0, 799);
            y = std::clamp(y + between(-60, 60), 0, 599);
            lines.push_back("move " + std::to_string(x) + " " + std::to_string(y));
        } else if (kind < 85) {
            lines.push_back("down " + std::to_string(x) + " " + std::to_string(y));
            lines.push_back("up " + std::to_string(x) + " " + std::to_string(y));
        }
        const int waits[] = {10, 30, 50, 70, 120, 400};
        const int wait = waits[between(0, 5)];
        lines.push_back("wait " + std::to_string(wait));
        elapsed += wait;
    }
    return lines;
}

void BM_TitleReplayVirtualSecondsPerWallSecond(benchmark::State& state) {
    if (!TitleBuilt(state)) {
        return;
    }
    constexpr int kVirtualSeconds = 600;
    oppelby::bench::GameWorld world(MARROWICK_TITLE_DIR, "replay");
    const fs::path script = world.Root() / "random-play.txt";
    {
        std::ofstream out(script, std::ios::binary);
        for (const std::string& line : RandomPlay(kVirtualSeconds)) {
            out << line << "\r\n";
        }
    }
    for (auto _ : state) {
        oppelby::RunProgram("marrowick", {"--root", world.Root().string(), "--headless", "--seed",
                                          "7", "--replay", script.string()});
    }
    state.counters["virtual_s_per_wall_s"] = benchmark::Counter(
        static_cast<double>(kVirtualSeconds) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TitleReplayVirtualSecondsPerWallSecond)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);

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
        HeldPictures held;
        held.AddGame(*session->Layer());
        const double sounds =
            static_cast<double>(oppelby::CurrentPlatformState().sounds.HeldBytes());
        state.counters["started_MB"] = (started - before) / 1e6;
        state.counters["walked_MB"] = (walked - before) / 1e6;
        state.counters["decoded_pictures_MB"] = held.bytes / 1e6;
        state.counters["decoded_sounds_MB"] = sounds / 1e6;
        state.counters["walked_per_decoded"] = (walked - before) / (held.bytes + sounds);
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
