// The game window without a display: keeps a copy of the last presented frame
// for screenshots, records what was asked of the window, and lets the replay
// tool and tests deliver input as if a player had given it.
#pragma once

#include <memory>

#include "platform/GameWindow.h"
#include "platform/headless/HeadlessInputTarget.h"

namespace oppelby {

class HeadlessGameWindow : public GameWindow, public HeadlessInputTarget {
public:
    void Present(const Surface& frame) override;
    void PresentChanged(const Surface& frame, const std::vector<PixelRect>& changed) override;
    // Frames are composed only when a screenshot or a test asks for one.
    void PresentOnDemand(std::function<void()> compose) override;
    void SetSystemCursorVisible(bool visible) override { m_bCursorVisible = visible; }
    void ToggleFullScreen() override;
    bool IsFullScreen() const override { return m_bFullScreen; }

    // A copy, so later drawing on the back surface does not change it; nothing
    // until the first frame.
    std::shared_ptr<Surface> LastFrame() const override;
    int PresentCount() const { return m_nPresentCount; }
    bool IsSystemCursorVisible() const { return m_bCursorVisible; }
    int FullScreenToggleCount() const { return m_nFullScreenToggles; }

    void InjectMousePress(int x, int y) override { DeliverMousePress(x, y); }
    void InjectMouseMove(int x, int y) override { DeliverMouseMove(x, y); }
    void InjectMouseRelease(int x, int y) override { DeliverMouseRelease(x, y); }
    void InjectKey(int character) override { DeliverKey(character); }
    void InjectActivation(bool active) override { DeliverActivation(active); }
    void InjectCloseRequest() override { DeliverCloseRequested(); }

private:
    mutable std::shared_ptr<Surface> m_ptrLastFrame;
    mutable std::function<void()> m_composeLastFrame;
    mutable bool m_bCatchingUp = false;
    int m_nPresentCount = 0;
    bool m_bCursorVisible = true;
    // Starts as the keyed back-end does on a display.
    bool m_bFullScreen = true;
    int m_nFullScreenToggles = 0;
};

}  // namespace oppelby
