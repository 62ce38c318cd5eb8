/*
 * Keeps a copy of each presented picture for LastFrame.
 */
#include "platform/headless/HeadlessAppWindow.h"

namespace oppelby {

void HeadlessAppWindow::Present(const Surface& picture) {
    m_ptrLastPicture = picture.Clone(picture.Format());
}

}  // namespace oppelby
