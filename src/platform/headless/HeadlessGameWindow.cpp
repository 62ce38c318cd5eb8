#include "platform/headless/HeadlessGameWindow.h"

namespace oppelby {

void HeadlessGameWindow::Present(const Surface& frame) {
    m_ptrLastFrame = frame.Clone(frame.Format());
    ++m_nPresentCount;
}

void HeadlessGameWindow::ToggleFullScreen() {
    m_bFullScreen = !m_bFullScreen;
    ++m_nFullScreenToggles;
}

}  // namespace oppelby
