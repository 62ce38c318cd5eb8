// The one object above all screens: it owns the screen keeper, knows the
// screen shown now and the one before, keeps the two overlays drawn over every
// screen ("tools" and "cursors"), chooses the cursor object, plays the title
// music, answers every message the objects pass up, maps the mouse onto the
// screens and composes the frame every 50 ms.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "audio/SoundState.h"
#include "core/Message.h"
#include "logic/HelpFlags.h"
#include "logic/ScreenKeeper.h"
#include "objects/GameObject.h"
#include "objects/ObjectParent.h"
#include "platform/GameWindow.h"
#include "platform/Surface.h"
#include "platform/TimerQueue.h"
#include "render/FrameComposer.h"

namespace oppelby {

// What the layer asks of the program around it.
struct GameLogicServices {
    // Runs the shutdown; the game ends after the current event.
    std::function<void()> exitGame;
    // Treats the game as no longer the active application (as after "buynow").
    std::function<void()> deactivate;
};

class GameLogicLayer : public ObjectParent, public std::enable_shared_from_this<GameLogicLayer> {
public:
    static constexpr std::uint32_t kFrameIntervalMs = 50;
    static constexpr std::int16_t kMusicRestartFrames = 3500;
    // The screens file and the title music, root-relative.
    static constexpr std::string_view kScreensFile = "\\Info\\screens.txt";
    static constexpr std::string_view kMusicFile = "\\info\\doodle.wma";

    GameLogicLayer();
    ~GameLogicLayer() override;
    GameLogicLayer(const GameLogicLayer&) = delete;
    GameLogicLayer& operator=(const GameLogicLayer&) = delete;

    const std::string& ObjectType() const { return m_strObjectType; }
    void SetObjectType(std::string type) { m_strObjectType = std::move(type); }
    bool IsGameLogicLayer() const override { return true; }

    // surface: what the screens' pictures are made for; window: where each frame goes.
    void Initialize(std::shared_ptr<Surface> surface, std::shared_ptr<GameWindow> window,
                    GameLogicServices services);
    void TurnOn();
    void TurnOff();
    void Release();

    void HandleMessage(const Message& message, const GameObjectPtr& child, bool& verifyMode,
                       bool& isValid) override;
    // The same, not in verify mode.
    void HandleMessage(const Message& message, const GameObjectPtr& child = nullptr);

    // Mouse input in whole pixels of the 800 x 600 game area.
    void MapMouseClick(std::int32_t x, std::int32_t y);
    void MapMouseCoords(std::int32_t x, std::int32_t y);
    void MapMouseDrag(std::int32_t x, std::int32_t y);
    void HandleIdleTime() {}

    // One frame: the current screen, the tool box when in use, the cursors.
    void draw();
    void drawDD();
    // Brings the back surface up to the last frame drawn and shows it.
    void ShowComposedFrame();

    // Pause or resume the title music when the program loses or regains activation.
    void PauseSound();
    void PlaySound();

    // Looks at the state of play (tests, tools).
    const GameObjectPtr& CurrentScreen() const { return m_ptrCurrentScreen; }
    const GameObjectPtr& PreviousScreen() const { return m_ptrPreviousScreen; }
    const GameObjectPtr& ToolsScreen() const { return m_ptrToolsScreen; }
    const GameObjectPtr& CursorsScreen() const { return m_ptrCursorsScreen; }
    const GameObjectPtr& Cursor() const { return m_ptrCursor; }
    const GameObjectPtr& PersonCursor() const { return m_ptrPersonCursor; }
    const std::shared_ptr<SoundState>& Music() const { return m_ptrMusic; }
    const std::shared_ptr<ScreenKeeper>& Keeper() const { return m_ptrScreenKeeper; }
    const std::string& ToolsMode() const { return m_strToolsMode; }
    const std::string& CursorKind() const { return m_strCursorKind; }
    const std::string& PreviousCursorKind() const { return m_strPreviousCursorKind; }
    bool SkipScreenClick() const { return m_bSkipScreenClick; }
    bool ExitOnDemand() const { return m_bExitOnDemand; }
    const HelpFlags& Help() const { return m_help; }
    bool FloorDonePending() const { return m_bFloorDonePending; }
    bool DemoDonePending() const { return m_bDemoDonePending; }
    bool GameReset() const { return m_bGameReset; }
    std::int16_t FrameCount() const { return m_nFrameCount; }
    TimerId MainTimerID() const { return m_nMainTimerID; }
    const std::shared_ptr<Surface>& BackSurface() const { return m_ptrBackSurface; }

    // The saved progress is left as it was at turn-off (a screen walk).
    void KeepSavedProgress() { m_bKeepSavedProgress = true; }

    // Drawn over each composed frame before it is shown: the author's tools.
    void SetFrameOverlay(std::function<void(Surface& frame)> overlay) {
        m_frameOverlay = std::move(overlay);
    }
    // The current screen loaded again from its files in its place, as the
    // child left it where its objects still exist; the other screens, the
    // overlays and the cursor are kept. For the author's live reload.
    void ReloadCurrentScreen();

    // Shows a screen by name as a screen change does, without the overlays'
    // tool mode or help: for the screen walk.
    GameObjectPtr ShowScreenForWalk(std::string_view name);

private:
    void DrawFrame(bool onDemand);
    // One row of the global messages; the rows are tried in order and the
    // first that matches decides.
    struct MessageRow;
    static const MessageRow kMessageRows[];

    void ChangeScreen(const std::string& name);
    void GiveOneTimeHelp(const std::string& name);
    void SendToCurrentScreen(const Message& message);
    static void Send(const GameObjectPtr& target, const Message& message);
    void ChangeCursor(const std::string& kind);
    void PaintCursor(const Message& message);
    void HandleToolMessage(const Message& message);
    void HandleToScreen(const Message& message);
    void ReturnFromSubgame(const Message& message);
    void HandleSubgame(const Message& message);
    void ResetTools(const char* removal);
    void HideObjectOnCurrentScreen(const Message& message, const GameObjectPtr& child);
    void GoToPreviousScreen();
    void RemoveCurrentTool();
    void ResetGame();
    void ShowValueScreen();
    void OpenProductPage();
    void ExitGame();
    void StopMusic();
    void StartFrameTimer();
    void KillFrameTimer();
    void MoveCursors(std::int32_t x, std::int32_t y, bool withPersonCursor);
    // A move with or without the button down: screenAction names it for the
    // tool box and the current screen ("mouseover" or "mousedrag").
    void MapMouseMove(std::int32_t x, std::int32_t y, std::string_view screenAction);
    // The action on one screen at a point, as a user event of that screen.
    static void UserAction(const GameObjectPtr& screen, std::int32_t x, std::int32_t y,
                           const std::string& action);

    std::string m_strObjectType = "GameLogic";
    std::shared_ptr<ScreenKeeper> m_ptrScreenKeeper;
    GameObjectPtr m_ptrCurrentScreen;
    GameObjectPtr m_ptrPreviousScreen;
    GameObjectPtr m_ptrToolsScreen;
    GameObjectPtr m_ptrCursorsScreen;
    GameObjectPtr m_ptrCursor;
    GameObjectPtr m_ptrPersonCursor;
    std::shared_ptr<SoundState> m_ptrMusic;
    std::string m_strToolsMode = "off";
    std::string m_strCursorKind = "hand";
    std::string m_strPreviousCursorKind;
    bool m_bSkipScreenClick = false;
    bool m_bExitOnDemand = false;
    HelpFlags m_help;
    bool m_bFloorDonePending = false;
    bool m_bDemoDonePending = false;
    bool m_bGameReset = false;
    bool m_bKeepSavedProgress = false;
    // Once the shutdown is asked for, nothing more is done before the game ends.
    bool m_bExiting = false;
    std::shared_ptr<Surface> m_hSurface;
    // The 800 x 600 picture each frame is composed on before it is shown.
    std::shared_ptr<Surface> m_ptrBackSurface;
    FrameComposer m_frameComposer;
    std::shared_ptr<GameWindow> m_ptrWindow;
    GameLogicServices m_services;
    TimerId m_nMainTimerID = 0;
    std::int16_t m_nFrameCount = 0;
    std::function<void(Surface& frame)> m_frameOverlay;
};

}  // namespace oppelby
