// A window of the start (role model, prompt, dialogs, loading window) without
// a display: it keeps its last picture for screenshots and takes input
// from the replay tool and tests. A shaped window is never cut to its shape.
#pragma once

#include <memory>

#include "platform/AppWindow.h"
#include "platform/headless/HeadlessInputTarget.h"

namespace oppelby {

class HeadlessAppWindow : public AppWindow, public HeadlessInputTarget {
public:
    explicit HeadlessAppWindow(AppWindowStyle style) : AppWindow(std::move(style)) {}

    void Present(const Surface& picture) override;

    void InjectMousePress(int x, int y) override { DeliverMousePress(x, y); }
    void InjectMouseMove(int x, int y) override { DeliverMouseMove(x, y); }
    void InjectMouseRelease(int x, int y) override { DeliverMouseRelease(x, y); }
    void InjectKey(int) override {}
    void InjectActivation(bool) override {}
    void InjectCloseRequest() override { DeliverCloseRequested(); }
    std::shared_ptr<Surface> LastFrame() const override { return m_ptrLastPicture; }

    int MinimizeCount() const { return m_nMinimized; }

protected:
    void ShowOnDesktop(bool) override {}
    void MinimizeOnDesktop() override { ++m_nMinimized; }
    void MoveOnDesktop(int, int) override {}

private:
    std::shared_ptr<Surface> m_ptrLastPicture;
    int m_nMinimized = 0;
};

}  // namespace oppelby
