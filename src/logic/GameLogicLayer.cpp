/*
 * Runs the game logic layer's life cycle and its screen changes. Initialize must come first: it
 * builds the screen keeper and the back surface, reads the help flags and loads saved progress.
 * TurnOn then shows the intro screen, starts the looping title music, turns on the tools and
 * cursors overlays, attaches the cursor objects and starts the frame timer. ChangeScreen moves the
 * current screen to previous and frees the old previous, so at most those two screens are held
 * from the keeper. TurnOff saves progress and help, and Release tears everything down. The layer
 * must already be owned by a shared_ptr, since Initialize and the timer use shared_from_this and
 * weak_from_this.
 */
#include "logic/GameLogicLayer.h"

#include "core/TextCompare.h"
#include "data/DataFiles.h"
#include "data/DataReport.h"
#include "data/ProcessSettings.h"
#include "objects/ObjectTables.h"
#include "objects/SavedProgress.h"
#include "platform/Platform.h"
#include "platform/TraceLog.h"
#include "render/GraphicsMode.h"
#include "render/GraphicsState.h"

namespace oppelby {
namespace {

constexpr std::int32_t kMusicVolume = -500;

void TraceScreen(const GameObjectPtr& screen) {
    if (screen) {
        TraceEvent("screen", screen->ObjectName());
    }
}

void TurnOnIfThere(const GameObjectPtr& screen) {
    if (screen) {
        screen->TurnOn();
    }
}

void TurnOffIfThere(const GameObjectPtr& screen) {
    if (screen) {
        screen->TurnOff();
    }
}

// Drawing runs only while the program is the active application.
void FrameTimerProc(const std::weak_ptr<GameLogicLayer>& layer) {
    if (!Settings().g_bAppActive) {
        return;
    }
    // The timer holds only a weak pointer: a tick after the layer is gone does nothing, and the
    // lock keeps the layer alive for the whole draw.
    if (std::shared_ptr<GameLogicLayer> held = layer.lock()) {
        held->draw();
    }
}

}  // namespace

GameLogicLayer::GameLogicLayer() = default;

GameLogicLayer::~GameLogicLayer() {
    // Stops the platform timer so no tick arrives during or after destruction.
    KillFrameTimer();
}

void GameLogicLayer::Initialize(std::shared_ptr<Surface> surface,
                                std::shared_ptr<GameWindow> window, GameLogicServices services) {
    m_ptrWindow = std::move(window);
    m_services = std::move(services);
    if (m_ptrWindow) {
        // The pointer is shown by the cursor objects drawn on the cursors overlay, so the system
        // cursor is hidden here and shown again in TurnOff.
        m_ptrWindow->SetSystemCursorVisible(false);
    }
    m_hSurface = std::move(surface);
    m_ptrScreenKeeper = std::make_shared<ScreenKeeper>();
    // shared_from_this needs an owning shared_ptr to exist already; the keeper gets the layer as
    // its parent along with the picture surface.
    m_ptrScreenKeeper->InitializeScreenKeeper(kScreensFile, shared_from_this(), m_hSurface);
    m_ptrBackSurface =
        Surface::Create(GameWindow::kWidth, GameWindow::kHeight, Graphics().g_backSurfaceFormat);
    m_help = ReadHelpFlags();
    // The keeper is initialized above before the saved progress is loaded into it.
    m_ptrScreenKeeper->LoadGame(kSavedProgressFile);
    m_bFloorDonePending = false;
}

void GameLogicLayer::TurnOn() {
    // Needs Initialize first, because the keeper is used without a null check.
    m_ptrCurrentScreen = m_ptrScreenKeeper->GetScreen("introscreen");
    TraceScreen(m_ptrCurrentScreen);

    m_ptrMusic = std::make_shared<SoundState>();
    m_ptrMusic->Initialize(DataPath(kMusicFile), false);
    if (!m_ptrMusic->IsAvailable()) {
        ReportWarning("The title music " + m_ptrMusic->Sound +
                      " does not exist; the game plays without music");
    }
    // Looping music also gets PlaySound again every kMusicRestartFrames frames in draw; at 50 ms
    // per frame, 3500 frames make 175 s.
    m_ptrMusic->SetLoopState("loop");
    m_ptrMusic->PlaySound();
    double rate = 1.0;
    m_ptrMusic->SetRate(rate);
    std::int32_t volume = kMusicVolume;
    m_ptrMusic->SetVolume(volume);

    TurnOnIfThere(m_ptrCurrentScreen);

    m_ptrToolsScreen = m_ptrScreenKeeper->GetScreen("tools");
    TurnOnIfThere(m_ptrToolsScreen);
    // The tools overlay is turned on but stays undrawn and unclicked until ChangeScreen enters a
    // "room" or "hall" screen.
    m_strToolsMode = "off";
    m_strCursorKind = "hand";

    m_ptrCursorsScreen = m_ptrScreenKeeper->GetScreen("cursors");
    TurnOnIfThere(m_ptrCursorsScreen);
    m_ptrPersonCursor = Settings().g_bPersonalize ? FindGlobalObject("personcursor") : nullptr;
    if (m_ptrPersonCursor && m_ptrCursorsScreen) {
        m_ptrCursorsScreen->AddChildObject(m_ptrPersonCursor);
    }
    m_ptrCursor = FindGlobalObject("handcursor");
    if (m_ptrCursor && m_ptrCursorsScreen) {
        m_ptrCursorsScreen->AddChildObject(m_ptrCursor);
    }
    // Started after the screens and cursors are set, so the first tick draws them all.
    StartFrameTimer();
}

void GameLogicLayer::TurnOff() {
    KillFrameTimer();
    if (m_ptrWindow) {
        m_ptrWindow->SetSystemCursorVisible(true);
    }
    // After "resetgame", or when a screen walk asked to keep the saved progress, the file is not
    // written again; the help flags are written in every case.
    if (!m_bGameReset && !m_bKeepSavedProgress && m_ptrScreenKeeper) {
        m_ptrScreenKeeper->SaveGame(kSavedProgressFile);
    }
    WriteHelpFlags(m_help);
}

// Tears down in dependency order: screens go back to the keeper before the keeper is released. The
// timer is stopped before the back surface is dropped, and a pending frame is shown while the
// surface and window still exist.
void GameLogicLayer::Release() {
    if (m_ptrCurrentScreen) {
        m_ptrCurrentScreen->TurnOff();
        if (m_ptrScreenKeeper) {
            // Only the current screen is saved here; the previous one was already saved when
            // ChangeScreen made it previous.
            m_ptrScreenKeeper->SaveScreen(m_ptrCurrentScreen);
            m_ptrScreenKeeper->FreeToReleaseScreen(m_ptrCurrentScreen);
        }
        m_ptrCurrentScreen.reset();
    }
    TurnOffIfThere(m_ptrPreviousScreen);
    if (m_ptrPreviousScreen && m_ptrScreenKeeper) {
        m_ptrScreenKeeper->FreeToReleaseScreen(m_ptrPreviousScreen);
    }
    m_ptrPreviousScreen.reset();
    TurnOffIfThere(m_ptrToolsScreen);
    m_ptrToolsScreen.reset();
    TurnOffIfThere(m_ptrCursorsScreen);
    m_ptrCursorsScreen.reset();
    if (m_ptrCursor) {
        m_ptrCursor->Release(false);
        m_ptrCursor.reset();
    }
    m_ptrPersonCursor.reset();
    // Cleared before the keeper releases its screens.
    Tables().g_colAnimatedObjects.Clear();
    if (m_ptrScreenKeeper) {
        m_ptrScreenKeeper->Release();
        m_ptrScreenKeeper.reset();
    }
    KillFrameTimer();
    if (m_ptrMusic) {
        m_ptrMusic->StopSound();
        m_ptrMusic.reset();
    }
    if (m_frameComposer.HasPendingFrame()) {
        ShowComposedFrame();
    }
    m_ptrBackSurface.reset();
    m_hSurface.reset();
    m_ptrWindow.reset();
    m_services = {};
}

// Example: with current A and previous P, changing to B turns off and saves A, frees P, and leaves
// previous A and current B. Needs a keeper (after Initialize).
void GameLogicLayer::ChangeScreen(const std::string& name) {
    if (m_ptrCurrentScreen) {
        m_ptrCurrentScreen->TurnOff();
        m_ptrScreenKeeper->SaveScreen(m_ptrCurrentScreen);
    }
    if (m_ptrPreviousScreen) {
        m_ptrScreenKeeper->FreeToReleaseScreen(m_ptrPreviousScreen);
    }
    m_ptrPreviousScreen = m_ptrCurrentScreen;
    m_ptrCurrentScreen = m_ptrScreenKeeper->GetScreen(name);
    TraceScreen(m_ptrCurrentScreen);
    TurnOnIfThere(m_ptrCurrentScreen);

    if (ContainsIgnoreCase(name, "room") || ContainsIgnoreCase(name, "hall")) {
        m_strToolsMode = "on";
        TurnOnIfThere(m_ptrToolsScreen);
    } else {
        m_strToolsMode = "off";
        // Outside rooms and halls the cursor returns to the hand through the message table;
        // ChangeCursor then sets m_bSkipScreenClick.
        HandleMessage("cursor_hand");
    }
    // The hand just given skips one click, and a sub-game entered from a
    // script rather than a click would lose the child's first click to it.
    if (m_ptrCurrentScreen && EqualsIgnoreCase(m_ptrCurrentScreen->ObjectType(), "subgame")) {
        m_bSkipScreenClick = false;
    }
    // Runs after the new screen is on, so the help messages reach it.
    GiveOneTimeHelp(name);
    if (m_bFloorDonePending) {
        // A floor-done state asked for earlier by "playfloordone" plays once on the first screen
        // shown after it.
        SendToCurrentScreen("toobj_doctor_runstate_floordone");
        m_bFloorDonePending = false;
    }
    if (m_bDemoDonePending) {
        SendToCurrentScreen("toobj_doctor_runstate_floordone");
        m_bDemoDonePending = false;
    }  // Kept at every change, not only at exit, so a crash or a kill loses
    // no more than the screen in play.
    if (!m_bGameReset && !m_bKeepSavedProgress) {
        m_ptrScreenKeeper->SaveGame(kSavedProgressFile);
    }
}

// Each help is given at most once per saved game, since its flag lives in m_help, which is read at
// Initialize and written at TurnOff. Several rows can apply to one name, and all of them are sent.
// Example: "floor2door3" contains "door" and none of the excluded parts, so only the patient room
// help is sent.
void GameLogicLayer::GiveOneTimeHelp(const std::string& name) {
    const auto contains = [&name](std::string_view part) { return ContainsIgnoreCase(name, part); };
    struct Help {
        bool applies;
        // A reference into m_help, so setting it through the const array changes the layer's
        // flags.
        bool& given;
        const char* message;
    };
    const Help helps[] = {
        {EqualsIgnoreCase(name, "floor1hall1"), m_help.m_bHelpMedicalBook,
         "toobj_doctor_runstate_helpmedicalbook"},
        {contains("door") && !contains("empty") && !contains("elevator") && !contains("screen"),
         m_help.m_bHelpPatientRoom, "toobj_doctor_runstate_helppatientroom"},
        {contains("empty") && !contains("general"), m_help.m_bHelpToolRoom,
         "toobj_doctor_runstate_helptoolroom"},
        {EqualsIgnoreCase(name, "elevator"), m_help.m_bHelpElevator,
         "toobj_doctor_runstate_helpelevator"},
    };
    for (const Help& help : helps) {
        if (help.applies && !help.given) {
            SendToCurrentScreen(help.message);
            help.given = true;
        }
    }
}

// Unlike ChangeScreen, this frees the old screen at once and leaves previous untouched. It sends
// no cursor change or help and saves no progress.
GameObjectPtr GameLogicLayer::ShowScreenForWalk(std::string_view name) {
    if (m_ptrCurrentScreen) {
        m_ptrCurrentScreen->TurnOff();
        m_ptrScreenKeeper->SaveScreen(m_ptrCurrentScreen);
        m_ptrScreenKeeper->FreeToReleaseScreen(m_ptrCurrentScreen);
    }
    m_ptrCurrentScreen = m_ptrScreenKeeper->GetScreen(name);
    TraceScreen(m_ptrCurrentScreen);
    TurnOnIfThere(m_ptrCurrentScreen);
    m_strToolsMode =
        ContainsIgnoreCase(name, "room") || ContainsIgnoreCase(name, "hall") ? "on" : "off";
    return m_ptrCurrentScreen;
}

void GameLogicLayer::SendToCurrentScreen(const Message& message) {
    Send(m_ptrCurrentScreen, message);
}

void GameLogicLayer::Send(const GameObjectPtr& target, const Message& message) {
    if (!target) {
        return;
    }
    // Held: the message may change which screen the member points to.
    const GameObjectPtr held = target;
    // Each message starts with fresh flags set to false; the answers are not read.
    bool verifyMode = false;
    bool isValid = false;
    held->HandleMessage(message, nullptr, verifyMode, isValid);
}

void GameLogicLayer::PauseSound() {
    if (m_ptrMusic) {
        m_ptrMusic->Pause();
    }
}

void GameLogicLayer::PlaySound() {
    if (m_ptrMusic) {
        m_ptrMusic->PlaySound();
    }
}

void GameLogicLayer::StopMusic() {
    if (m_ptrMusic) {
        m_ptrMusic->StopSound();
    }
}

void GameLogicLayer::StartFrameTimer() {
    // Killing any running timer first keeps a single frame timer.
    KillFrameTimer();
    std::weak_ptr<GameLogicLayer> layer = weak_from_this();
    m_nMainTimerID =
        CurrentPlatform().SetTimer(kFrameIntervalMs, [layer](TimerId) { FrameTimerProc(layer); });
}

void GameLogicLayer::KillFrameTimer() {
    // An id of 0 means no timer is running.
    if (m_nMainTimerID != 0) {
        CurrentPlatform().KillTimer(m_nMainTimerID);
        m_nMainTimerID = 0;
    }
}

}  // namespace oppelby
