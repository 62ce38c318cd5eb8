// A title started on the headless platform for the benchmarks: a copy of its
// Info tree in the temporary folder (so play never writes into the source),
// and sessions over it with the settings a family's first start leaves.
#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include <unistd.h>

#include "app/GameSession.h"
#include "app/MainWindow.h"
#include "data/ProcessSettings.h"
#include "platform/Platform.h"
#include "platform/headless/HeadlessPlatform.h"

namespace oppelby::bench {

class GameWorld {
public:
    // titleFolder holds the title's Info folder (and InfoEasy, the easy puzzles); tag names the
    // copy.
    GameWorld(const std::filesystem::path& titleFolder, const std::string& tag)
        : m_root(std::filesystem::temp_directory_path() /
                 ("marrowick-bench-" + tag + "-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root);
        for (const char* folder : {"Info", "InfoEasy"}) {
            if (std::filesystem::exists(titleFolder / folder)) {
                std::filesystem::copy(titleFolder / folder, m_root / folder,
                                      std::filesystem::copy_options::recursive);
            }
        }
    }
    ~GameWorld() {
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    const std::filesystem::path& Root() const { return m_root; }

    // A session in a scope of its own, not started yet.
    std::unique_ptr<GameSession> NewSession() const {
        auto session =
            std::make_unique<GameSession>(platform, m_root, MakeMainWindowFactory(platform));
        Settings().g_strDifficulty = "Easy";
        Settings().g_nBitDepth = 32;
        return session;
    }

    std::shared_ptr<HeadlessPlatform> platform = std::make_shared<HeadlessPlatform>();

private:
    std::filesystem::path m_root;
};

// Each iteration starts the game from StartGame to its first frame shown; the
// shutdown after it is not timed.
inline void TimeStartToFirstFrame(benchmark::State& state, GameWorld& world) {
    for (auto _ : state) {
        const auto session = world.NewSession();
        if (!session->StartGame()) {
            state.SkipWithError("the game did not start");
            return;
        }
        session->Layer()->draw();
        session->Layer()->ShowComposedFrame();
        state.PauseTiming();
        session->KeepSavedProgress();
        session->ExitGame();
        state.ResumeTiming();
    }
}

}  // namespace oppelby::bench
