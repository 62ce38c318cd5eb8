// A window of the start of the program beside the game window: the
// role-model side window, the start prompt, its dialogs and the loading
// window. Each is a borderless window showing one picture the program
// composes; it hands back presses, moves, releases and a close in its own
// pixels. The shaped kind shows only the pixels that are not the key colour
// where the desktop can, and a key-coloured square where it cannot. Showing,
// hiding and minimising are traced as "window show|hide|minimize NAME".
#pragma once

#include <functional>
#include <string>

#include "platform/Surface.h"

namespace oppelby {

struct AppWindowStyle {
    // Names the window in traces and input scripts.
    std::string name;
    std::string caption;
    int width = 0;
    int height = 0;
    // Key colour pixels are see-through.
    bool shaped = false;
};

// Unset callbacks are skipped.
struct AppWindowEvents {
    std::function<void(int x, int y)> onMousePress;
    std::function<void(int x, int y)> onMouseMove;
    std::function<void(int x, int y)> onMouseRelease;
    std::function<void()> onCloseRequested;
};

class AppWindow {
public:
    explicit AppWindow(AppWindowStyle style) : m_style(std::move(style)) {}
    virtual ~AppWindow() = default;
    AppWindow(const AppWindow&) = delete;
    AppWindow& operator=(const AppWindow&) = delete;

    const std::string& Name() const { return m_style.name; }
    const AppWindowStyle& Style() const { return m_style; }
    int Width() const { return m_style.width; }
    int Height() const { return m_style.height; }

    void Show();
    void Hide();
    void Minimize();
    // In front of the other windows, and no longer minimised.
    void Raise();
    bool IsVisible() const { return m_bVisible; }

    // The top-left corner on the desktop.
    void MoveTo(int left, int top);
    int Left() const { return m_nLeft; }
    int Top() const { return m_nTop; }

    // The picture the window shows from now on: the window's size, key colour
    // see-through in a shaped window.
    virtual void Present(const Surface& picture) = 0;
    // Whether the desktop cut the window to its picture's shape.
    virtual bool IsShapedOnDesktop() const { return false; }

    void SetEventHandlers(AppWindowEvents events) { m_events = std::move(events); }

protected:
    virtual void ShowOnDesktop(bool visible) = 0;
    virtual void MinimizeOnDesktop() = 0;
    virtual void RaiseOnDesktop() {}
    virtual void MoveOnDesktop(int left, int top) = 0;

    // Each handler is called through a copy, so one that replaces the handlers
    // does not destroy itself while it runs.
    void DeliverMousePress(int x, int y) { Call(m_events.onMousePress, x, y); }
    void DeliverMouseMove(int x, int y) { Call(m_events.onMouseMove, x, y); }
    void DeliverMouseRelease(int x, int y) { Call(m_events.onMouseRelease, x, y); }
    void DeliverCloseRequested() { Call(m_events.onCloseRequested); }

private:
    template <typename Handler, typename... Args>
    static void Call(const Handler& handler, Args... args) {
        if (handler) {
            Handler copy = handler;
            copy(args...);
        }
    }

    AppWindowStyle m_style;
    AppWindowEvents m_events;
    bool m_bVisible = false;
    int m_nLeft = 0;
    int m_nTop = 0;
};

}  // namespace oppelby
