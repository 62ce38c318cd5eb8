// The one window the game is played in, as the game logic layer sees it: it
// shows each composed 800 x 600 frame and hands mouse, key, activation and
// close events back in game-area pixels. SDL and headless implementations.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/Surface.h"

namespace oppelby {

// Positions are whole pixels of the 800 x 600 game area; any mouse button
// counts. A key is its character (Esc is 27, F2 and F3 are kF2 and kF3). Unset callbacks are
// skipped.
struct GameWindowEvents {
    std::function<void(int x, int y)> onMousePress;
    std::function<void(int x, int y)> onMouseMove;
    std::function<void(int x, int y)> onMouseRelease;
    std::function<void(int character)> onKey;
    std::function<void(bool active)> onActivation;
    std::function<void()> onCloseRequested;
};

// The game window's name in traces and input scripts.
inline constexpr std::string_view kGameWindowName = "Oppelby_Game_Screen";

class GameWindow {
public:
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 600;
    static constexpr int kEscape = 27;
    // Keys that type no character come after the single-byte range: the
    // author's inspector and bug report keys.
    static constexpr int kF2 = 0x102;
    static constexpr int kF3 = 0x103;

    virtual ~GameWindow() = default;

    virtual void Present(const Surface& frame) = 0;
    // Shows frame, which differs from the frame shown before only inside the
    // changed rectangles, so only those need to reach the display.
    virtual void PresentChanged(const Surface& frame, const std::vector<PixelRect>& changed) {
        (void)changed;
        Present(frame);
    }
    // A frame is due. A window that no one watches may wait with it until its
    // picture is asked for; compose then brings the frame up to date and
    // presents it. Others compose it at once.
    virtual void PresentOnDemand(std::function<void()> compose) { compose(); }
    virtual void SetSystemCursorVisible(bool visible) = 0;
    virtual void ToggleFullScreen() = 0;
    virtual bool IsFullScreen() const = 0;
    // In front of the other windows, and no longer minimised.
    virtual void Raise() {}

    void SetEventHandlers(GameWindowEvents events) { m_events = std::move(events); }

protected:
    // Each handler is called through a copy, so one that replaces the handlers
    // does not destroy itself while it runs.
    void DeliverMousePress(int x, int y) { Call(m_events.onMousePress, x, y); }
    void DeliverMouseMove(int x, int y) { Call(m_events.onMouseMove, x, y); }
    void DeliverMouseRelease(int x, int y) { Call(m_events.onMouseRelease, x, y); }
    void DeliverKey(int character) { Call(m_events.onKey, character); }
    void DeliverActivation(bool active) { Call(m_events.onActivation, active); }
    void DeliverCloseRequested() { Call(m_events.onCloseRequested); }

private:
    template <typename Handler, typename... Args>
    static void Call(const Handler& handler, Args... args) {
        if (handler) {
            Handler copy = handler;
            copy(args...);
        }
    }

    GameWindowEvents m_events;
};

}  // namespace oppelby
