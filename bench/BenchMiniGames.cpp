// One tick of each cell game of the Marrowick title at its fullest: the
// bobbler with 42 cells (30 and four penalty batches), the blinker with its
// wall of 32 bricks, the shooter with a formation of the most points a
// formation keeps and all 10 shots in flight. Each tick is measured alone;
// the README sets it against the game's timer interval (60 to 100 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "BenchGameWorld.h"
#include "app/EngineScope.h"
#include "data/DataFiles.h"
#include "data/ProcessSettings.h"
#include "games/CellObject_Shot.h"
#include "games/PlayAreaObject_Bkr.h"
#include "games/PlayAreaObject_Bob.h"
#include "games/PlayAreaObject_Shtr.h"
#include "games/ShooterFormations.h"
#include "objects/GlobalReferences.h"
#include "objects/ObjectFactory.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

namespace fs = std::filesystem;
using oppelby::CellObject;
using oppelby::GameObjectPtr;

class QuietTop : public oppelby::ObjectParent {
public:
    bool IsGameLogicLayer() const override { return true; }
    void HandleMessage(const oppelby::Message&, const GameObjectPtr&, bool&, bool&) override {}
};

// A sub-game screen of the title loaded and turned on, its game started.
class GameScreen {
public:
    explicit GameScreen(const std::string& screen) {
        oppelby::SetDataRoot(m_world.Root());
        oppelby::Settings().g_bUseDirectX = true;
        oppelby::Settings().g_nTitleId = 1;  // hit cells vanish: the field stays full
        std::string formation;
        for (std::size_t point = 0; point < oppelby::kMaxFormationPoints; ++point) {
            formation += std::to_string(20 + (point % 12) * 50) + " " +
                         std::to_string(20 + (point / 12) * 40) + " ";
        }
        std::ofstream(m_world.Root() / "Info" / "shooterdata.txt") << formation << "*\r\n";
        m_ptrScreen = oppelby::CreateGameObject(
            oppelby::DataPath("\\Info\\" + screen + "\\" + screen + "obj.txt"),
            oppelby::Surface::Create(800, 600, oppelby::PixelFormat::Xrgb8888), m_ptrTop);
        m_ptrScreen->TurnOn();
        GameObjectPtr* area = m_ptrScreen->Children().Find("playarea");
        m_ptrArea = area ? std::dynamic_pointer_cast<oppelby::PlayAreaObject>(*area) : nullptr;
        if (m_ptrArea) {
            bool verifyMode = false;
            bool isValid = false;
            m_ptrArea->HandleMessage("startgame", nullptr, verifyMode, isValid);
        }
    }
    ~GameScreen() {
        if (m_ptrScreen) {
            m_ptrScreen->TurnOff();
            m_ptrScreen->Release(false);
        }
        oppelby::ReleaseGlobalReferences();
    }
    GameScreen(const GameScreen&) = delete;
    GameScreen& operator=(const GameScreen&) = delete;

    template <typename Area>
    Area* As() const {
        return dynamic_cast<Area*>(m_ptrArea.get());
    }

private:
    oppelby::bench::GameWorld m_world{MARROWICK_TITLE_DIR, "minigames"};
    std::shared_ptr<oppelby::HeadlessPlatform> m_ptrPlatform =
        std::make_shared<oppelby::HeadlessPlatform>();
    oppelby::EngineScope m_scope{m_ptrPlatform};
    std::shared_ptr<QuietTop> m_ptrTop = std::make_shared<QuietTop>();
    GameObjectPtr m_ptrScreen;
    std::shared_ptr<oppelby::PlayAreaObject> m_ptrArea;
};

bool TitleBuilt(benchmark::State& state) {
    if (!fs::exists(fs::path(MARROWICK_TITLE_DIR) / "Info" / "bobblergame")) {
        state.SkipWithError("the title folder has not been built");
        return false;
    }
    return true;
}

void BM_BobblerTickWith42Cells(benchmark::State& state) {
    if (!TitleBuilt(state)) {
        return;
    }
    GameScreen screen("bobblergame");
    auto* area = screen.As<oppelby::PlayAreaObject_Bob>();
    // Four clicks on a happy cell bring four batches of three germs.
    for (int click = 0; click < 4; ++click) {
        for (const auto& cell : area->Cells()) {
            cell->SetVisible(false);
        }
        CellObject& happy = *area->Cells().front();
        happy.SetVisible(true);
        happy.SetXpos(100);
        happy.SetYpos(100);
        area->UpdateGameObject(110, 110, "handmouseclick");
    }
    for (const auto& cell : area->Cells()) {
        cell->SetVisible(true);
    }
    for (auto _ : state) {
        area->UpdateGameData();
    }
    state.counters["cells"] = static_cast<double>(area->Cells().size());
}
BENCHMARK(BM_BobblerTickWith42Cells);

void BM_BlinkerTickWith32Bricks(benchmark::State& state) {
    if (!TitleBuilt(state)) {
        return;
    }
    GameScreen screen("blinkergame");
    auto* area = screen.As<oppelby::PlayAreaObject_Bkr>();
    for (auto _ : state) {
        // Below the wall and beside the paddle: every brick is tested, none is hit.
        area->Ball()->SetXpos(650);
        area->Ball()->SetYpos(420);
        area->UpdateGameData();
    }
    state.counters["bricks"] = static_cast<double>(area->Cells().size());
}
BENCHMARK(BM_BlinkerTickWith32Bricks);

void BM_ShooterTickFullFormation10Shots(benchmark::State& state) {
    if (!TitleBuilt(state)) {
        return;
    }
    GameScreen screen("shootergame");
    auto* area = screen.As<oppelby::PlayAreaObject_Shtr>();
    const auto firstShot = static_cast<std::size_t>(area->FormationSize());
    for (auto _ : state) {
        // Every shot just launched from the ship's row: each is tested against every enemy.
        for (std::size_t shot = 0; shot < 10; ++shot) {
            auto& flying = static_cast<oppelby::CellObject_Shot&>(*area->Cells()[firstShot + shot]);
            flying.SetVisible(true);
            flying.SetGoodCell(true);
            flying.SetGoal(static_cast<std::int16_t>(40 + shot * 70), 535);
            flying.Reset();
        }
        area->UpdateGameData();
    }
    state.counters["enemies"] = static_cast<double>(area->FormationSize());
}
BENCHMARK(BM_ShooterTickFullFormation10Shots);

}  // namespace
