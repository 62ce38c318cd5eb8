/*
 * Keeps the last frame of the headless game window. Full frames are cloned, changed rectangles are
 * patched into the kept copy, and on-demand frames are composed only when LastFrame is read.
 */
#include "platform/headless/HeadlessGameWindow.h"

#include <utility>

namespace oppelby {

void HeadlessGameWindow::Present(const Surface& frame) {
    m_composeLastFrame = nullptr;
    m_ptrLastFrame = frame.Clone(frame.Format());
    if (!m_bCatchingUp) {
        ++m_nPresentCount;
    }
}

void HeadlessGameWindow::PresentChanged(const Surface& frame,
                                        const std::vector<PixelRect>& changed) {
    // A copy someone still holds keeps the picture it had.
    if (!m_ptrLastFrame || m_ptrLastFrame.use_count() > 1 ||
        m_ptrLastFrame->Width() != frame.Width() || m_ptrLastFrame->Height() != frame.Height() ||
        m_ptrLastFrame->Format() != frame.Format()) {
        Present(frame);
        return;
    }
    // A pending composer is dropped, as this frame replaces it.
    m_composeLastFrame = nullptr;
    for (const PixelRect& rect : changed) {
        m_ptrLastFrame->Blit(frame, rect, rect.x, rect.y, false);
    }
    if (!m_bCatchingUp) {
        ++m_nPresentCount;
    }
}

void HeadlessGameWindow::PresentOnDemand(std::function<void()> compose) {
    m_composeLastFrame = std::move(compose);
    ++m_nPresentCount;
}

void HeadlessGameWindow::ToggleFullScreen() {
    m_bFullScreen = !m_bFullScreen;
    ++m_nFullScreenToggles;
}

std::shared_ptr<Surface> HeadlessGameWindow::LastFrame() const {
    if (m_composeLastFrame) {
        const std::function<void()> compose = std::exchange(m_composeLastFrame, nullptr);
        // The flag stops the Present calls made by compose from counting again, since
        // PresentOnDemand has already counted this frame; the composer is taken first so it runs
        // once.
        m_bCatchingUp = true;
        compose();
        m_bCatchingUp = false;
    }
    return m_ptrLastFrame;
}

}  // namespace oppelby
