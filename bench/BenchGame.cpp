// The running game on the headless platform with the small test title: a
// plain copy of an 800 x 600 frame (the floor of BenchFrame's frames),
// start-up from StartGame to the first frame, and one mouse move over a busy
// screen.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "BenchGameWorld.h"
#include "app/GameSession.h"
#include "app/MainWindow.h"
#include "data/DataFiles.h"
#include "data/ProcessSettings.h"
#include "objects/ObjectFactory.h"
#include "platform/Platform.h"
#include "platform/headless/HeadlessGameWindow.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSprites = 60;
constexpr const char* kSpriteHeader = "\\Info\\floor1hall1\\door1obj.txt";

// The hall with the tool box in use and 60 more sprites spread over it.
void MakeBusy(oppelby::GameSession& session) {
    const std::shared_ptr<oppelby::GameLogicLayer>& layer = session.Layer();
    layer->HandleMessage("cs_floor1hall1");
    const oppelby::GameObjectPtr hall = layer->CurrentScreen();
    for (int i = 0; i < kSprites; ++i) {
        oppelby::GameObjectPtr sprite =
            oppelby::CreateGameObject(oppelby::DataPath(kSpriteHeader), nullptr, hall);
        if (!sprite) {
            return;
        }
        sprite->SetObjectName("sprite" + std::to_string(i));
        sprite->SetXpos(static_cast<std::int16_t>((i % 10) * 75));
        sprite->SetYpos(static_cast<std::int16_t>((i / 10) * 80));
        hall->AddChildObject(sprite);
    }
}

// The floor under any frame: one plain copy of 800 x 600 pixels of 32 bits.
void BM_CopyPlainFrame(benchmark::State& state) {
    std::vector<std::uint32_t> from(800 * 600, 0x00336699);
    std::vector<std::uint32_t> to(800 * 600);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size() * sizeof(std::uint32_t));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CopyPlainFrame)->Unit(benchmark::kMicrosecond);

void BM_StartGameToFirstFrame(benchmark::State& state) {
    oppelby::bench::GameWorld world(fs::path(MARROWICK_FIXTURES_DIR) / "title", "game");
    oppelby::bench::TimeStartToFirstFrame(state, world);
}
BENCHMARK(BM_StartGameToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_MouseMoveOverBusyScreen(benchmark::State& state) {
    oppelby::bench::GameWorld world(fs::path(MARROWICK_FIXTURES_DIR) / "title", "game");
    const auto session = world.NewSession();
    if (!session->StartGame()) {
        state.SkipWithError("the game did not start");
        return;
    }
    MakeBusy(*session);
    int step = 0;
    for (auto _ : state) {
        session->Layer()->MapMouseCoords(100 + step % 600, 100 + step % 400);
        ++step;
    }
    session->KeepSavedProgress();
    session->ExitGame();
}
BENCHMARK(BM_MouseMoveOverBusyScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
