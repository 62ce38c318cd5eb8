/*
 * Drives one game from start to end: the constructor installs an engine scope and sets the data
 * root, StartGame readies settings, logs and graphics, then loads the global references while the
 * game logic layer is created, and hands the window's events to that layer. Each window event goes
 * first to the optional input observer, as a replay command, and then to the layer. The flags
 * m_bStarted and m_bExited let ExitGame do its work at most once and only after a successful
 * start, so the destructor can call it regardless.
 */
#include "app/GameSession.h"

#include "app/SettingsFiles.h"
#include "core/TextCompare.h"
#include "data/DataFiles.h"
#include "data/DataReport.h"
#include "data/DataState.h"
#include "data/ProcessSettings.h"
#include "data/ProductLinks.h"
#include "data/TestingObject.h"
#include "objects/GameObject.h"
#include "objects/GlobalReferences.h"
#include "objects/IllnessScripts.h"
#include "objects/ObjectTables.h"
#include "platform/TraceLog.h"
#include "render/GraphicsMode.h"
#include "render/GraphicsState.h"

namespace oppelby {
namespace {

std::string DirectXWarning() {
    return "Warning: Could not initialize DirectX. Trying to initialize in normal window mode.\n"
           "If the game does not work properly, please contact " +
           std::string(kSupportAddress) + ".";
}

std::string GraphicsFailure() {
    return "Could not initialize graphics.\nPlease e-mail " + std::string(kSupportAddress) +
           " for help.";
}

}  // namespace

// m_scope is the first member, so the engine state is installed before SetDataRoot writes into it.
GameSession::GameSession(std::shared_ptr<Platform> platform, const std::filesystem::path& dataRoot,
                         WindowFactory windowFactory)
    : m_scope(std::move(platform)), m_windowFactory(std::move(windowFactory)) {
    SetDataRoot(dataRoot);
}

// A session dropped without an explicit exit still shuts down; this does nothing if ExitGame
// already ran or the start failed.
GameSession::~GameSession() {
    ExitGame();
}

bool GameSession::StartGame() {
    Settings().g_bUseDirect3D = false;
    TickProgress();
    WriteGameRunning(true);
    Settings().g_bUseDirectX = true;
    Settings().g_bAppActive = true;
    // Compared without regard to case; any other value, the empty string included, turns the
    // harder puzzles on.
    const bool easy = EqualsIgnoreCase(Settings().g_strDifficulty, "Easy");
    Settings().g_bHarderPuzzles = !easy;
    PutIllnessScriptsInPlace(easy);
    // A log already open is kept, not replaced.
    if (!DataLayer().g_ptrEventLog) {
        OpenEventLog();
    }
    RemoveLeftoverTemporaryFiles();
    // Clears whatever is left from earlier, so the load below starts from empty tables.
    ReleaseGlobalReferences();
    Tables().g_colAnimatedObjects.Clear();
    if (!InitGraphics()) {
        WriteGameRunning(false);
        // Marked exited so ExitGame and the destructor skip the shutdown of a game that never ran.
        m_bExited = true;
        return false;
    }

    // Must come after InitGraphics, which sets the back-surface depth this format follows.
    const std::shared_ptr<Surface> drawingSurface =
        Surface::Create(GameWindow::kWidth, GameWindow::kHeight, Graphics().g_backSurfaceFormat);
    LoadGlobalReferences(
        drawingSurface,
        [this] {
            // The layer is made during the load and kept, and Initialize below relies on it having
            // been made.
            m_ptrLayer = std::make_shared<GameLogicLayer>();
            return m_ptrLayer;
        },
        [this] { TickProgress(); });
    if (m_progressDone) {
        m_progressDone();
    }

    ConnectWindow();
    GameLogicServices services;
    services.exitGame = [this] { RequestExit(); };
    services.deactivate = [this] { OnActivation(false); };
    m_ptrLayer->Initialize(drawingSurface, m_ptrWindow, std::move(services));
    m_ptrLayer->TurnOn();
    m_bStarted = true;
    return true;
}

// Tries the keyed window first; on failure it warns, switches the settings to a plain 32-bit
// window that is not full screen, and tries once more. A second failure shows a message and
// returns false.
bool GameSession::InitGraphics() {
    // The keyed back-end composes in the depth the family chose; the plain
    // window one always tries 32 bits first.
    SetBackSurfaceDepth(Settings().g_nBitDepth);
    std::string error;
    m_ptrWindow = m_windowFactory(true, &error);
    if (m_ptrWindow) {
        return true;
    }
    CurrentPlatform().ShowMessageBox(kEngineMessageCaption, DirectXWarning(),
                                     MessageBoxButtons::Ok);
    Settings().g_bUseDirectX = false;
    Settings().g_bFullScreen = false;
    SetBackSurfaceDepth(32);
    m_ptrWindow = m_windowFactory(false, &error);
    if (m_ptrWindow) {
        return true;
    }
    CurrentPlatform().ShowMessageBox(kEngineMessageCaption, GraphicsFailure(),
                                     MessageBoxButtons::Ok);
    return false;
}

void GameSession::ConnectWindow() {
    GameWindowEvents events;
    // Every handler reports the event before it acts, so a recorder sees input even before the
    // layer exists; Escape asks the layer to exit.
    events.onKey = [this](int character) {
        Observe(ReplayCommand::Key(character));
        if (m_ptrLayer && character == GameWindow::kEscape) {
            m_ptrLayer->HandleMessage("exitondemand");
        }
    };
    events.onMousePress = [this](int x, int y) {
        Observe(ReplayCommand::Down(x, y));
        if (m_ptrLayer) {
            m_ptrLayer->MapMouseClick(x, y);
            // A drag starts only when a layer took the press, while a release always ends it.
            m_bDragging = true;
        }
    };
    events.onMouseMove = [this](int x, int y) {
        Observe(ReplayCommand::Move(x, y));
        if (!m_ptrLayer) {
            return;
        }
        if (m_bDragging) {
            m_ptrLayer->MapMouseDrag(x, y);
        } else {
            m_ptrLayer->MapMouseCoords(x, y);
        }
    };
    events.onMouseRelease = [this](int x, int y) {
        Observe(ReplayCommand::Up(x, y));
        m_bDragging = false;
    };
    events.onActivation = [this](bool active) {
        Observe(ReplayCommand::Focus(active));
        OnActivation(active);
    };
    events.onCloseRequested = [this] {
        Observe(ReplayCommand::Quit());
        // Goes through the platform's quit, so the shutdown runs after the loop returns, not
        // inside the event handler.
        RequestExit();
    };
    m_ptrWindow->SetEventHandlers(std::move(events));
}

// The loading progress window comes with the start windows; until then only
// whoever asked is told of the steps.
void GameSession::TickProgress() const {
    if (m_progressTick) {
        m_progressTick();
    }
}

void GameSession::Observe(const ReplayCommand& command) const {
    if (m_inputObserver) {
        m_inputObserver(command);
    }
}

void GameSession::OnActivation(bool active) {
    // The active flag is updated even before the layer exists, while the sound follows only once
    // it does.
    Settings().g_bAppActive = active;
    if (!m_ptrLayer) {
        return;
    }
    if (active) {
        m_ptrLayer->PlaySound();
    } else {
        m_ptrLayer->PauseSound();
    }
}

void GameSession::KeepSavedProgress() {
    if (m_ptrLayer) {
        m_ptrLayer->KeepSavedProgress();
    }
}

void GameSession::RequestExit() {
    CurrentPlatform().RequestQuit();
}

void GameSession::ExitGame() {
    // A session that never started has nothing to take down or to write.
    if (m_bExited || !m_bStarted) {
        m_bExited = true;
        return;
    }
    m_bExited = true;
    TraceEvent("exit", "");
    WriteGameRunning(false);
    if (m_ptrWindow) {
        // Handlers are removed first, so no event reaches the layer while it is being taken down.
        m_ptrWindow->SetEventHandlers({});
    }
    if (m_ptrLayer) {
        m_ptrLayer->TurnOff();
        m_ptrLayer->Release();
        m_ptrLayer.reset();
    }
    // Set only around the release of the global references, and cleared again after it.
    Settings().g_bReleasing = true;
    ReleaseGlobalReferences();
    Settings().g_bReleasing = false;
    Tables().g_colAnimatedObjects.Clear();
    DataLayer().g_ptrEventLog.reset();
    m_ptrWindow.reset();
    CurrentPlatform().RequestQuit();
}

}  // namespace oppelby
