// The running game from start-up to shutdown: the engine scope that holds its
// state, the start-up sequence that builds it (settings, illness scripts,
// event log, graphics, the global sounds, the game logic layer, the other
// global references), the main window's events handed to the game logic, and
// the shutdown that takes it all down again.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/EngineScope.h"
#include "logic/GameLogicLayer.h"
#include "objects/GlobalReferences.h"
#include "platform/GameWindow.h"
#include "platform/Platform.h"
#include "tools/ReplayScript.h"

namespace oppelby {

class GameSession {
public:
    // Makes the main window: keyed for the scaled full-screen back-end,
    // otherwise the plain window; nothing, with error set, when it cannot.
    using WindowFactory =
        std::function<std::shared_ptr<GameWindow>(bool keyed, std::string* error)>;
    // Told of every input event as a command of the input-script format.
    using InputObserver = std::function<void(const ReplayCommand& command)>;

    // Installs the game's own engine scope on the platform, with the data root
    // set; the settings are the scope's defaults until the caller sets them.
    GameSession(std::shared_ptr<Platform> platform, const std::filesystem::path& dataRoot,
                WindowFactory windowFactory);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // False when no window could be made at all; the message was shown.
    bool StartGame();
    // Ends the game after the event being handled: the platform's loop stops
    // and the caller runs ExitGame.
    void RequestExit();
    // Writes "Off" to "GameRunning.txt", saves and releases everything. Runs
    // once, after a start.
    void ExitGame();

    void SetInputObserver(InputObserver observer) { m_inputObserver = std::move(observer); }
    // Told of each step of the start-up, as the loading progress window counts them.
    void SetProgressTick(ProgressTick tick) { m_progressTick = std::move(tick); }
    // Told when the loading is done, before the game logic layer turns on.
    void SetProgressDone(ProgressTick done) { m_progressDone = std::move(done); }
    // For a screen walk: the progress is not saved at the end.
    void KeepSavedProgress();

    const std::shared_ptr<GameLogicLayer>& Layer() const { return m_ptrLayer; }
    const std::shared_ptr<GameWindow>& Window() const { return m_ptrWindow; }
    bool Started() const { return m_bStarted; }

private:
    bool InitGraphics();
    void ConnectWindow();
    void Observe(const ReplayCommand& command) const;
    void TickProgress() const;
    void OnActivation(bool active);

    EngineScope m_scope;
    WindowFactory m_windowFactory;
    InputObserver m_inputObserver;
    ProgressTick m_progressTick;
    ProgressTick m_progressDone;
    std::shared_ptr<GameWindow> m_ptrWindow;
    std::shared_ptr<GameLogicLayer> m_ptrLayer;
    bool m_bDragging = false;
    bool m_bStarted = false;
    bool m_bExited = false;
};

}  // namespace oppelby
